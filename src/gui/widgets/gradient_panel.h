#pragma once

#include <QColor>
#include <QFrame>

class QPainter;

namespace denovka {

// A panel filled with its main colour at the top running into its secondary colour at the
// bottom; without a secondary colour (an invalid one, clNone) it is flat, without a main colour
// it shows what lies behind it.
class GradientPanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GradientPanel)

public:
    explicit GradientPanel(QWidget *parent = nullptr);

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

// Fills `area` as a gradient panel of these colours fills itself.
void fillGradient(QPainter &painter, const QRect &area, const QColor &main, const QColor &secondary);

} // namespace denovka
