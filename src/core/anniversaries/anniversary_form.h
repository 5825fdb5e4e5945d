#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace denovka {

// The two anniversary dialogs differ in their name limit and in when an empty name is filled in.
enum class AnniversaryDialog { New, Edit };

// What the controls of an anniversary dialog hold; a new dialog starts with these values.
struct AnniversaryForm
{
    QString name = QStringLiteral("Výročí");
    QString text = QStringLiteral("Text");
    QDate day; // the picked day
    int daysAheadPosition = 0; // in daysAheadItems()
    int usage = 0; // in usageItems(): 0 every year, 1 only in the given year
};

constexpr int newAnniversaryNameLimit = 20;
constexpr int editAnniversaryNameLimit = 25;
constexpr int anniversaryTextLimit = 100;
int anniversaryNameLimit(AnniversaryDialog dialog);

// The days-ahead list, positions 0 to 6: "2 týdny", "Týden", "4 dny", "3 dny", "2 dny", "1 den",
// "Jen v aktuální den".
QStringList daysAheadItems();
// The stored days of a list position: 14, 7, 4, 3, 2, 1, 0; a position outside the list counts as 0.
int daysForPosition(int position);
// The list position of a stored `days_ahead`; a value that is none of the list's selects position 0.
int positionForDays(const QString &daysAhead);

QString usageGroupTitle(); // "Typ použití"
QStringList usageItems(); // "Používat každoročně", "Použít jen v daný rok"
// The explanation under the text field of what a year of birth as text does.
QString birthYearExplanation();

// A one-off anniversary whose day lies before today is stored only after the user confirms.
bool needsPastQuestion(const AnniversaryForm &form, const QDate &today);
QString pastAnniversaryTitle(); // "Zastaralý záznam", a Yes/No question
QString pastAnniversaryQuestion(); // "Zadaný záznam již v minulosti proběhl. Chcete pokračovat?"

// The record OK stores. A yearly day is written in the yearless format and never on 29 February
// (28 February instead); a one-off day in the short date format. An empty name or text becomes the
// date text: in the new dialog the picked day's (29.2 for a yearly 29 February), in the edit dialog
// the stored day's (28.2).
RVyroci anniversaryFromForm(const AnniversaryForm &form, AnniversaryDialog dialog, const SystemFormats &formats);

// The edit dialog filled from a stored record: its day as the countdown reads it (a yearly one in
// today's year; today when the text is no date), the days-ahead position and the usage.
AnniversaryForm formFromAnniversary(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today);

} // namespace denovka
