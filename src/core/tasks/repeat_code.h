#pragma once

#include "core/text/system_formats.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace denovka {

// The six types of the task dialogs' "Typ" group, in the order of its items.
enum class TaskType { OneOff = 0, EveryDay = 1, Weekday = 2, Monthly = 3, Quarterly = 4, Yearly = 5 };

// What the task dialogs let the user choose for `when`. Only the fields of `type` mean anything;
// decoding leaves the others at their defaults, and a dialog keeps its own values for them.
struct WhenChoice
{
    TaskType type = TaskType::OneOff;
    QDate date{}; // OneOff
    int weekday = 0; // Weekday: the weekday list's item, 0 Monday .. 6 Sunday, 7 Monday to Friday, 8 weekend
    int day = 1; // Monthly, Quarterly, Yearly: day of the month, 1..31
    int quarter = 1; // Quarterly: 1 for January, April, July, October .. 3 for March, June, ...; list item + 1
    int month = 1; // Yearly: 1..12; list item + 1

    bool operator==(const WhenChoice &) const = default;
};

// A repeat code: "vzdy", or an integer as readInteger() reads it ("025" is 25) that is 0..8 or whose
// day is 1..31 (and quarter 1..3, month 1..12). Anything else, dates included, is no code.
std::optional<WhenChoice> decodeRepeatCode(const QString &when);

// The date of a one-off task: a `when` that is no repeat code and reads as a date.
std::optional<QDate> oneOffDate(const QString &when, const SystemFormats &formats, const QDate &today);

// Repeat codes first, then a date; nothing for a damaged value.
std::optional<WhenChoice> decodeWhen(const QString &when, const SystemFormats &formats, const QDate &today);

// The stored `when` of a choice whose fields lie in the ranges above.
QString buildWhen(const WhenChoice &choice, const SystemFormats &formats);

// The text shown for `when` in the task list and the missed-alert window: a repeat code's phrase,
// anything else (a date, a damaged value) as stored.
QString displayText(const QString &when);
// The same for the task info window, which words Wednesday, Saturday and Sunday differently.
QString infoDisplayText(const QString &when);

// Whether `day` does not exist in `month` as far as a yearly task is concerned: months have 31,
// 30 or, for February, 29 days, so 29 February passes (it falls due in leap years only). A day
// below 1 or a month outside 1..12 is outside too.
bool mimo_mesic(int day, int month);
// The yearly day check of the dialogs for a month of the month list (1..12): "Únor nemá 30 dnů."
// when mimo_mesic holds, else nothing.
std::optional<QString> yearlyDayCheckMessage(int day, int month);

// The past check of a one-off task: its date before today, or today with a time earlier to the second.
bool isPastOneOff(const QDate &date, const QTime &time, const QDateTime &now);
QString pastOneOffTitle(); // "Zastaralý záznam"
QString pastOneOffQuestion(); // "Zadaný záznam již v minulosti proběhl. Chcete pokračovat?"

// The items of the dialogs' lists, in order: the type group, the weekday list (the Display texts
// of "0".."8"), the month list ("Leden".."Prosinec") and the list of the quarter's months.
QStringList taskTypeItems();
QStringList weekdayItems();
QStringList monthItems();
QStringList quarterItems();

} // namespace denovka
