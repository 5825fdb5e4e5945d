#include "gui/widgets/detail_label.h"

#include "gui/widgets/fit_on_show_label.h"
#include "gui/widgets/windows_font.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace denovka {

namespace {

// The text's left edge within the label: frame, contents margins, margin and the effective indent.
int textOffset(const QLabel *label)
{
    const int indent = label->indent() >= 0 ? label->indent()
        : label->frameWidth() > 0           ? QFontMetrics(label->font()).horizontalAdvance(u'x') / 2
                                            : 0;
    return label->contentsRect().left() + label->margin() + indent;
}

// `text` drawn as a label draws it, on a transparent ground, `width` pixels wide.
QImage drawn(const QString &text, const QFont &font, int width)
{
    QImage image(width, QFontMetrics(font).height() + 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return image;
}

bool sameColumn(const QImage &one, const QImage &other, int column)
{
    for (int y = 0; y < one.height(); ++y) {
        if (one.pixel(column, y) != other.pixel(column, y)) {
            return false;
        }
    }
    return true;
}

bool blankColumn(const QImage &image, int column)
{
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(column, y)) != 0) {
            return false;
        }
    }
    return true;
}

// The width of `text` up to its last whole glyph that fits in `room` pixels, found on the pixels
// themselves, as glyphs of a serif font reach over into their neighbours' places. The label ends
// before the first pixel column the glyph left out inks, so it shows no slice of it (a slice of
// "W" reads as a colon); the glyphs kept may lose the one column where their ink ends.
int wholeGlyphsWidth(const QString &text, const QFont &font, int room)
{
    if (room <= 0) {
        return 0;
    }
    const QFontMetricsF metrics(font);
    QList<qsizetype> ends;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = graphemes.toNextBoundary(); end > 0 && end < text.size(); end = graphemes.toNextBoundary()) {
        if (metrics.horizontalAdvance(text.left(end)) > room) {
            break;
        }
        ends.append(end);
    }
    const int width = room + 2;
    const QImage whole = drawn(text, font, width);
    for (auto end = ends.crbegin(); end != ends.crend(); ++end) {
        const QImage kept = drawn(text.left(*end), font, width);
        int firstOther = 0;
        while (firstOther < room && sameColumn(kept, whole, firstOther)) {
            ++firstOther;
        }
        int lastInked = width - 1;
        while (lastInked >= 0 && blankColumn(kept, lastInked)) {
            --lastInked;
        }
        if (lastInked <= firstOther) {
            return firstOther;
        }
    }
    return 0;
}

void cutToWholeGlyphs(QLabel *label, int room)
{
    const int offset = textOffset(label);
    const int trailing = label->width() - label->contentsRect().right() - 1 + label->margin();
    const int glyphs = wholeGlyphsWidth(label->text(), label->font(), room - offset - trailing);
    label->resize(offset + glyphs + trailing, label->height());
}

} // namespace

QLabel *addDetailLabel(QWidget *parent, const QString &name, const QString &text, const QPoint &at, bool bold)
{
    QLabel *label = text.isEmpty() ? new QLabel(parent) : new FitOnShowLabel(text, parent);
    label->setObjectName(name);
    label->setFont(timesFont(9, bold));
    label->move(at);
    return label;
}

void cutAtMark(QLabel *label, QLabel *mark, const QList<QWidget *> &hinted)
{
    label->adjustSize();
    const int room = mark->x() - label->x();
    const bool cut = label->width() > room;
    if (cut) {
        cutToWholeGlyphs(label, room);
    }
    mark->setVisible(cut);
    for (QWidget *widget : hinted) {
        widget->setToolTip(cut ? label->text() : QString());
    }
}

void keepCutAtMark(QLabel *label, const QLabel *mark)
{
    if (!mark->isHidden()) {
        cutToWholeGlyphs(label, mark->x() - label->x());
    }
}

} // namespace denovka
