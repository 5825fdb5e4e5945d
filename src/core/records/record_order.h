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

} // namespace denovka
