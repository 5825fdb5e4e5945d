#pragma once

#include <QString>
#include <QStringList>

namespace denovka {

// The notes line list (`lbpozn`) is made of note blocks, one after another: the title, the count
// n (text lines + 1), the n - 1 text lines and an empty line. A block is addressed by its start,
// the index of its title line. The functions accept any list: a count that does not read as a
// positive number makes its block take the rest of the list, and nothing reads past the end.

// The lines of the block at `start`: n + 2, or fewer where the list ends first (the last block of
// a file may lack its empty line). 0 when `start` lies outside the list.
qsizetype noteBlockLength(const QStringList &lines, qsizetype start);

// The title list (`lvpozn`), rebuilt from the line list, one title per block in its order.
QStringList noteTitles(const QStringList &lines);

// The current note start of the note at `row` of the title list; -1 when there is no such note.
qsizetype noteStart(const QStringList &lines, qsizetype row);

// The text lines of the block at `start`, in order.
QStringList noteTextLines(const QStringList &lines, qsizetype start);

// Appends a block; a last block that lacks its empty line gets it first, so the new title is never
// taken for that empty line.
void appendNote(QStringList &lines, const QString &title, const QStringList &textLines);
// Replaces the title, the count and the text lines of the block at `start`; its empty line stays.
void replaceNote(QStringList &lines, qsizetype start, const QString &title, const QStringList &textLines);
// Removes the whole block at `start`.
void deleteNote(QStringList &lines, qsizetype start);

// Gives the last block the empty line (or any line) it lacks, so that every block is whole.
void completeLastNote(QStringList &lines);

} // namespace denovka
