#pragma once

#include <QList>

class QLabel;
class QPoint;
class QString;
class QWidget;

namespace denovka {

// A label of a detail panel in Times, 9 points. One with a text of its own is measured when its
// page is first shown, an empty one when it gets its text: measuring loads the font.
QLabel *addDetailLabel(QWidget *parent, const QString &name, const QString &text, const QPoint &at, bool bold = false);

// Fits `label` to its text and cuts it before its "..." mark when it does not fit in the room up
// to the mark: the label keeps its whole text but ends after the last whole glyph that fits, the
// mark shows and the hinted widgets carry the full text.
void cutAtMark(QLabel *label, QLabel *mark, const QList<QWidget *> &hinted);
// Keeps a label that was cut at its mark cut there, as it was, whatever else changed about it
// (a new colour): while the mark shows, the label ends after the last whole glyph before it.
void keepCutAtMark(QLabel *label, const QLabel *mark);

} // namespace denovka
