#pragma once

#include "core/calendar/calendar_passes.h"
#include "core/records/record_store.h"

#include <QList>
#include <QString>

#include <functional>

namespace denovka {

// An info window as its callers (the calendar, the task schedule) use it: a hidden list of
// copies of records with their rows in the main list, the copy shown, and the options mark that
// tells the caller the main list may have changed. The window changes the main list directly and
// never writes a file; the caller writes once after its pass when the mark is set.
template<class Record>
class InfoWindowPass
{
public:
    // Forgotten at each showing of the calendar window.
    virtual void clearOptionsMark() = 0;
    // Set once the user has opened the window's options menu.
    virtual bool optionsMark() const = 0;
    // The hidden list.
    virtual void setEntries(const QList<InfoEntry<Record>> &entries) = 0;
    // Shows the copy at `position` modally, centred on the mouse pointer, with the caller's texts.
    virtual void showEntry(qsizetype position, const QString &caption, const QString &heading) = 0;

protected:
    ~InfoWindowPass() = default;
};

// Shows the window once for each entry, in the order given (highest row first, so that a record
// deleted in one showing moves no row still to come), the k-th of n captioned caption(k, n).
// Returns the options mark after the last showing.
template<class Record>
bool runInfoPass(RecordStore &records, InfoWindowPass<Record> &window, const QList<InfoEntry<Record>> &entries,
                 const QString &heading, const std::function<QString(qsizetype, qsizetype)> &caption)
{
    // The entries' rows stay valid to the end of the pass; the lists are put in order after it.
    const RecordStore::OrderHold rowsStay(records);
    window.setEntries(entries);
    const qsizetype count = entries.size();
    for (qsizetype position = 0; position < count; ++position) {
        window.showEntry(position, caption(position + 1, count), heading);
    }
    return window.optionsMark();
}

} // namespace denovka
