/*
 * Measures and draws a centred label text whose lines follow each other at the font's height. In
 * tight mode textRect and paintEvent break the text with the same helper, to the same contents
 * width, and take the same total height, so the measured rectangle matches the drawn lines; a
 * change to one has to be made in the other. In normal mode QFontMetrics measures and QLabel
 * draws.
 */
#include "gui/widgets/tight_lines_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace denovka {

namespace {

// Has to agree with the wrapping and alignment set in the constructor, or the normal-mode
// rectangle would not match what QLabel draws.
constexpr int labelFlags = Qt::TextWordWrap | Qt::AlignCenter;

// The text broken at words to the width; the lines stand at x 0 until placed.
void breakLines(QTextLayout &layout, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
    }
    layout.endLayout();
}

int tightHeight(const QTextLayout &layout, const QFont &font)
{
    // Three lines in a font 15 pixels high take 45; line spacing would add the leading.
    return layout.lineCount() * QFontMetrics(font).height();
}

int widestLine(const QTextLayout &layout)
{
    qreal widest = 0;
    for (int index = 0; index < layout.lineCount(); ++index) {
        widest = qMax(widest, layout.lineAt(index).naturalTextWidth());
    }
    return qCeil(widest);
}

} // namespace

TightLinesLabel::TightLinesLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
}

void TightLinesLabel::setTightLines(bool tight)
{
    if (tight != m_tight) {
        m_tight = tight;
        update();
    }
}

QRect TightLinesLabel::textRect() const
{
    return textRect(text(), font(), m_tight);
}

QRect TightLinesLabel::textRect(const QString &text, const QFont &font, bool tight) const
{
    const QRect room = contentsRect();
    if (!tight) {
        return QFontMetrics(font).boundingRect(room, labelFlags, text);
    }
    QTextLayout layout(text, font);
    breakLines(layout, room.width());
    const int height = tightHeight(layout, font);
    const int width = widestLine(layout);
    // A text of 60 by 30 in a room of 100 by 40 starts 20 to the right and 5 down. One taller than
    // the room gets a negative offset and starts above it.
    return {room.left() + (room.width() - width) / 2, room.top() + (room.height() - height) / 2, width, height};
}

void TightLinesLabel::paintEvent(QPaintEvent *event)
{
    if (!m_tight) {
        QLabel::paintEvent(event);
        return;
    }
    QTextLayout layout(text(), font());
    breakLines(layout, contentsRect().width());
    const int step = fontMetrics().height();
    const QRect room = contentsRect();
    int top = room.top() + (room.height() - tightHeight(layout, font())) / 2;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        // Only x is set on the line, to centre it by its own width; its vertical place comes from
        // `top` in the draw call.
        line.setPosition(QPointF((room.width() - line.naturalTextWidth()) / 2, 0));
        line.draw(&painter, QPointF(room.left(), top));
        top += step;
    }
}

} // namespace denovka
