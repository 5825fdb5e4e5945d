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

// Where a stable sort would put the record at `row` when every other record is in order already:
// its place among the others, behind those of an equal name that stood before it. -1 when the
// others are out of order themselves, so only a whole sort puts the list right.
template<class Record>
qsizetype sortedRowOf(const QList<Record> &records, qsizetype row, const QCollator &collator)
{
    const QString &name = records.at(row).name;
    const Record *previous = nullptr;
    qsizetype before = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (i == row) {
            continue;
        }
        const Record &other = records.at(i);
        if (previous && collator.compare(previous->name, other.name) > 0) {
            return -1;
        }
        previous = &other;
        const int order = collator.compare(other.name, name);
        if (order < 0 || (order == 0 && i < row)) {
            ++before;
        }
    }
    return before;
}

template<class Record>
bool isSortedByName(const QList<Record> &records, const QCollator &collator)
{
    return std::is_sorted(records.begin(), records.end(), [&collator](const Record &a, const Record &b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

} // namespace denovka
