#pragma once

#include <QString>

class QLabel;

namespace denovka::test {

// Empty when `label` is cut cleanly before its "..." mark: the mark shows, the label keeps its
// whole text, ends before the mark with no room there for its next few glyphs, and shows whole glyphs
// only: pixel for pixel what its text up to that glyph shows, which reaches at most one pixel
// column past the label's end (a serif tip); otherwise what is wrong.
QString cutFault(QLabel *label, const QLabel *mark, const QString &fullText);

} // namespace denovka::test
