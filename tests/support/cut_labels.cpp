/*
 * Checks a shortened label first by its state and geometry, then by its pixels. What the label
 * shows is compared with renderings of ever longer beginnings of the full text, and the longest
 * that matches tells which glyphs are visible. The width of the glyphs after those then decides
 * whether the gap before the mark is too wide.
 */
#include "support/cut_labels.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTextBoundaryFinder>

namespace denovka::test {

namespace {

QImage rendered(const QLabel *like, const QString &text, int width)
{
    // A hidden sibling, so it takes what the window's style gives its labels.
    QLabel label(text, like->parentWidget());
    label.setFont(like->font());
    label.setPalette(like->palette());
    label.setAutoFillBackground(like->autoFillBackground());
    label.setAlignment(like->alignment());
    label.setMargin(like->margin());
    label.setIndent(like->indent());
    label.resize(width, like->height());
    return label.grab().toImage();
}

// Takes the top right pixel as the background, so the image needs at least one pixel; a column
// past the right edge counts as blank.
bool blankFrom(const QImage &image, int column)
{
    const QRgb background = image.pixel(image.width() - 1, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = column; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

QString cutFault(QLabel *label, const QLabel *mark, const QString &fullText)
{
    if (mark->isHidden()) {
        return QStringLiteral("the mark is hidden");
    }
    if (label->text() != fullText) {
        return QStringLiteral("the label holds \"%1\"").arg(label->text());
    }
    const int end = label->x() + label->width();
    if (end > mark->x()) {
        return QStringLiteral("the label ends at %1, past the mark at %2").arg(end).arg(mark->x());
    }
    const QImage cut = label->grab().toImage();
    const qreal ratio = cut.devicePixelRatio();
    const int width = label->width();
    QList<qsizetype> boundaries;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, fullText);
    // For "abc" this gathers 1, 2 and 3; past the end toNextBoundary() gives -1, which ends the
    // loop.
    for (qsizetype boundary = graphemes.toNextBoundary(); boundary > 0; boundary = graphemes.toNextBoundary()) {
        boundaries.append(boundary);
    }
    // The longest run of whole glyphs that shows exactly so: a trailing space shows as nothing.
    int shown = -1;
    // The full text is not tried, so a boundary always follows `shown` and the measured slice
    // below is never empty.
    for (int i = 0; i + 1 < boundaries.size(); ++i) {
        const QImage whole = rendered(label, fullText.left(boundaries[i]), width + 40);
        // The 40 extra pixels reveal glyphs that cross the label's edge. Columns are device
        // pixels: a label 100 wide at ratio 2 must be blank from column 202 on.
        if (blankFrom(whole, int((width + 1) * ratio)) && whole.copy(0, 0, cut.width(), cut.height()) == cut) {
            shown = i;
        }
    }
    if (shown < 0) {
        return QStringLiteral("the label shows a slice of a glyph");
    }
    // Glyphs that reach into their neighbours' places ("fj") may take the cut back past a few.
    const qsizetype from = boundaries[shown];
    // With 10 boundaries and `shown` at 7, index 10 is capped to 9 and two glyphs are measured
    // instead of three.
    const qsizetype to = boundaries[qMin(shown + 3, int(boundaries.size()) - 1)];
    if (mark->x() - end > QFontMetrics(label->font()).horizontalAdvance(fullText.mid(from, to - from)) + 1) {
        return QStringLiteral("%1 pixels left before the mark, room for more glyphs").arg(mark->x() - end);
    }
    return QString();
}

} // namespace denovka::test
