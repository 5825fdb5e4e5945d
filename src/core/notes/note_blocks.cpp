/*
 * Reads and edits notes kept as consecutive blocks in one flat line list. noteBlockLength() is the
 * base of it all: the other functions step from title to title by it or use it to bound a block.
 * Edits change the list in place, so a start index obtained earlier may no longer fit and has to
 * be fetched again with noteStart().
 */
#include "core/notes/note_blocks.h"

#include "core/text/integer_text.h"

#include <algorithm>

namespace denovka {

namespace {

// n + 2 by the block's count, or nothing when the count does not read as a positive number.
std::optional<qsizetype> declaredLength(const QStringList &lines, qsizetype start)
{
    // A title on the very last line has no count line after it.
    if (start + 1 >= lines.size()) {
        return std::nullopt;
    }
    const std::optional<int> count = readInteger(lines.at(start + 1));
    if (!count || *count < 1) {
        return std::nullopt;
    }
    return qsizetype(*count) + 2;
}

QString countLine(const QStringList &textLines)
{
    return QString::number(textLines.size() + 1);
}

} // namespace

qsizetype noteBlockLength(const QStringList &lines, qsizetype start)
{
    if (start < 0 || start >= lines.size()) {
        return 0;
    }
    const qsizetype rest = lines.size() - start;
    // For a valid start the result is at least 1, which is what lets the loops that step by it
    // end. A count of 3 with only two lines left gives min(5, 2) = 2.
    return std::min(declaredLength(lines, start).value_or(rest), rest);
}

QStringList noteTitles(const QStringList &lines)
{
    QStringList titles;
    for (qsizetype position = 0; position < lines.size(); position += noteBlockLength(lines, position)) {
        titles.append(lines.at(position));
    }
    return titles;
}

qsizetype noteStart(const QStringList &lines, qsizetype row)
{
    if (row < 0) {
        return -1;
    }
    qsizetype position = 0;
    // Steps just as noteTitles() does, so a row there and a row here mean the same block.
    for (qsizetype skipped = 0; skipped < row && position < lines.size(); ++skipped) {
        position += noteBlockLength(lines, position);
    }
    return position < lines.size() ? position : -1;
}

QStringList noteTextLines(const QStringList &lines, qsizetype start)
{
    const qsizetype length = noteBlockLength(lines, start);
    if (length <= 2) {
        return {};
    }
    const std::optional<qsizetype> declared = declaredLength(lines, start);
    // Without a count the block is its title and whatever follows; with one, the empty line is no text.
    const qsizetype textCount = declared ? std::min(*declared - 3, length - 2) : length - 2;
    return lines.mid(start + 2, textCount);
}

void completeLastNote(QStringList &lines)
{
    qsizetype position = 0;
    qsizetype last = -1;
    while (position < lines.size()) {
        last = position;
        position += noteBlockLength(lines, position);
    }
    if (last < 0) {
        return;
    }
    // Zero or negative when the block is whole or has no readable count, and then nothing is
    // appended.
    const qsizetype missing = declaredLength(lines, last).value_or(0) - (lines.size() - last);
    for (qsizetype i = 0; i < missing; ++i) {
        lines.append(QString());
    }
}

void appendNote(QStringList &lines, const QString &title, const QStringList &textLines)
{
    completeLastNote(lines);
    lines.reserve(lines.size() + textLines.size() + 3);
    lines.append(title);
    lines.append(countLine(textLines));
    lines.append(textLines);
    lines.append(QString());
}

void replaceNote(QStringList &lines, qsizetype start, const QString &title, const QStringList &textLines)
{
    if (start < 0 || start >= lines.size()) {
        return;
    }
    // Must come before the length is taken; otherwise the last text line of an unfinished block
    // would be kept as its empty line.
    completeLastNote(lines);
    const qsizetype length = noteBlockLength(lines, start);
    // Everything but the last line of the block gives way; that line, the empty one, stays in place.
    const qsizetype kept = length >= 2 ? start + length - 1 : lines.size();
    QStringList changed;
    changed.reserve(lines.size() - length + textLines.size() + 3);
    changed.append(lines.first(start));
    changed.append(title);
    changed.append(countLine(textLines));
    changed.append(textLines);
    // A title alone at the end of the list has no line to keep, so the closing one is added.
    if (kept == lines.size()) {
        changed.append(QString());
    }
    changed.append(lines.sliced(kept));
    lines = std::move(changed);
}

void deleteNote(QStringList &lines, qsizetype start)
{
    lines.remove(start, noteBlockLength(lines, start));
}

} // namespace denovka
