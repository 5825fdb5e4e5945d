#pragma once

#include <QColor>
#include <QGroupBox>

namespace denovka {

// A group box filled with its main colour at the top running into its secondary colour at the
// bottom, its frame and title drawn over that; without a main colour it shows what lies behind it.
class GradientGroupBox final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GradientGroupBox)

public:
    explicit GradientGroupBox(const QString &title, QWidget *parent = nullptr);

    // Repaints only when a colour changed.
    void setColours(const QColor &main, const QColor &secondary);
    QColor mainColour() const { return m_main; }
    QColor secondaryColour() const { return m_secondary; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_main;
    QColor m_secondary;
};

} // namespace denovka
