#pragma once

#include <QColor>
#include <QWidget>

namespace denovka {

// The disc behind the dial: the ellipse of its rectangle, the start colour at the rim running into
// the end colour in the middle. Outside the ellipse it is transparent; without an end colour the
// disc is flat, without a start colour it is not painted.
class EllipticGradient final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EllipticGradient)

public:
    explicit EllipticGradient(QWidget *parent = nullptr);

    void setColours(const QColor &start, const QColor &end);
    QColor startColour() const { return m_start; }
    QColor endColour() const { return m_end; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_start;
    QColor m_end;
};

} // namespace denovka
