#include "core/notes/note_order.h"

#include "core/notes/note_blocks.h"
#include "core/text/windows1250.h"

#include <QList>

#include <algorithm>

namespace denovka {

namespace {

struct Block
{
    QByteArray key;
    qsizetype start = 0;
    qsizetype length = 0;
};

// The title as the notes file stores it.
QByteArray noteOrderKey(const QString &title)
{
    return encodeWindows1250(title);
}

} // namespace

void setrid_pozn(QStringList &lines)
{
    completeLastNote(lines);
    QList<Block> blocks;
    for (qsizetype position = 0; position < lines.size();) {
        const qsizetype length = noteBlockLength(lines, position);
        blocks.append(Block{noteOrderKey(lines.at(position)), position, length});
        position += length;
    }
    // QByteArray compares as unsigned bytes, the order the notes file has always had.
    const auto byKey = [](const Block &a, const Block &b) { return a.key < b.key; };
    if (std::is_sorted(blocks.cbegin(), blocks.cend(), byKey)) {
        return;
    }
    std::stable_sort(blocks.begin(), blocks.end(), byKey);
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const Block &block : blocks) {
        sorted.append(lines.sliced(block.start, block.length));
    }
    lines = std::move(sorted);
}

} // namespace denovka
