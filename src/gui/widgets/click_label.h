#pragma once

#include <QLabel>

namespace denovka {

// A label that acts on a click, with the hand cursor; a link is underlined too.
class ClickLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickLabel)

public:
    enum Look { Plain, Link };

    ClickLabel(const QString &text, QWidget *parent, Look look = Plain);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace denovka
