#pragma once

#include <QColor>
#include <QWidget>

namespace denovka {

// A circle as large as the widget's shorter side, centred in it, its outline inside the widget.
// An invalid pen colour leaves out the outline, an invalid brush colour the filling.
class ShapeCircle final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShapeCircle)

public:
    explicit ShapeCircle(QWidget *parent = nullptr);

    void setPenColour(const QColor &colour);
    void setPenWidth(int width);
    void setPenStyle(Qt::PenStyle style);
    void setBrushColour(const QColor &colour);

    QColor penColour() const { return m_penColour; }
    int penWidth() const { return m_penWidth; }
    Qt::PenStyle penStyle() const { return m_penStyle; }
    QColor brushColour() const { return m_brushColour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_penColour = Qt::black;
    int m_penWidth = 1;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    QColor m_brushColour = Qt::white;
};

} // namespace denovka
