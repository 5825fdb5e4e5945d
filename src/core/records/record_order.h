#pragma once

#include "core/text/system_formats.h"

#include <QCollator>
#include <QList>

#include <algorithm>

namespace denovka {

// Names are ordered as the system's locale orders them, letter case mattering.
inline QCollator nameCollator(const SystemFormats &formats)
{
    QCollator collator{QLocale(formats.collationLocale)};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

template<class Record>
void sortByName(QList<Record> &records, const QCollator &collator)
{
    std::stable_sort(records.begin(), records.end(),
                     [&collator](const Record &a, const Record &b) { return collator.compare(a.name, b.name) < 0; });
}

// Whether the records other than the one at `row` are in order by name.
template<class Record>
bool othersInOrder(const QList<Record> &records, qsizetype row, const QCollator &collator)
{
    const Record *previous = nullptr;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (i == row) {
            continue;
        }
        const Record &other = records.at(i);
        if (previous && collator.compare(previous->name, other.name) > 0) {
            return false;
        }
        previous = &other;
    }
    return true;
}

// Where a stable sort would put the record at `row` when every other record is in order
// (othersInOrder()): its place among the others, behind those of an equal name that stood before
// it and in front of those that stood after it. Found by halving, with the collator's few comparisons.
template<class Record>
qsizetype sortedRowOf(const QList<Record> &records, qsizetype row, const QCollator &collator)
{
    const QString &name = records.at(row).name;
    // The others, as if the record at `row` were not there.
    const auto other = [&records, row](qsizetype i) -> const QString & { return records.at(i < row ? i : i + 1).name; };
    const auto firstWhere = [&other](qsizetype low, qsizetype high, const auto &isAfter) {
        while (low < high) {
            const qsizetype middle = low + (high - low) / 2;
            if (isAfter(other(middle))) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    };
    const qsizetype others = records.size() - 1;
    const qsizetype firstEqual =
        firstWhere(0, others, [&](const QString &otherName) { return collator.compare(otherName, name) >= 0; });
    const qsizetype firstAfter =
        firstWhere(firstEqual, others, [&](const QString &otherName) { return collator.compare(otherName, name) > 0; });
    // Equal names keep their order: those that stood before the row are the first of their run.
    return std::clamp(row, firstEqual, firstAfter);
}

template<class Record>
bool isSortedByName(const QList<Record> &records, const QCollator &collator)
{
    return std::is_sorted(records.begin(), records.end(), [&collator](const Record &a, const Record &b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

} // namespace denovka
