#pragma once

#include <QLabel>

namespace denovka {

// A label of fixed text that takes the size of its text when first shown instead of when made:
// measuring loads its font and shapes the text, which labels of a page nobody has opened yet
// need not pay for at start.
class FitOnShowLabel final : public QLabel
{
public:
    FitOnShowLabel(const QString &text, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_fitted = false;
};

} // namespace denovka
