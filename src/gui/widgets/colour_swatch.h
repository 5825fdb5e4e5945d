#pragma once

#include <QColor>
#include <QFrame>

namespace denovka {

// A small rectangle filled with one colour, pressed with any mouse button while enabled.
class ColourSwatch final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColourSwatch)

public:
    explicit ColourSwatch(QWidget *parent = nullptr);

    // Repaints only when the colour changed.
    void setColour(const QColor &colour);
    QColor colour() const { return m_colour; }

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

} // namespace denovka
