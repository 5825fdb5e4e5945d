#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QString>

namespace denovka {

// What the tab's detail box shows of the selected anniversary; each value follows its caption.
struct AnniversaryDetails
{
    QString name; // the heading
    QString text; // after "Text:", whole; the box cuts what does not fit
    QString date; // after "Datum:": "15.březen" every year, "15.březen 2008" in one year only
    QString daysAheadCaption; // "Zobrazovat " for its day only, "Zobrazovat dopředu " otherwise
    QString daysAheadValue; // "jen v daný den", "1 den" .. "4 dny", "týden", "2 týdny"
    QString usage; // after "Použít: "
};

// A date text that is no date shows as stored; a days-ahead count outside the list as its number
// and day word ("5 dnů").
AnniversaryDetails anniversaryDetails(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today);

QString usageText(const RVyroci &anniversary); // "Každoročně" or "Jen v zadaný rok"

// The question before the tab deletes the selected anniversary, with Yes and No.
QString anniversaryDeleteQuestion(const QString &name);

// The info window of a calendar day's anniversaries.
QString anniversaryInfoCaption(qsizetype position, qsizetype count); // "Výročí 1 z 3"
QString anniversaryInfoHeading(const QDate &day, const SystemFormats &formats); // "Výročí dne 24.12.2024"
// "Zobrazovat dopředu 7 dnů", "Zobrazovat dopředu 1 den"; "Zobrazovat jen v aktuální den" for 0.
QString anniversaryInfoDaysAhead(const RVyroci &anniversary);
QString anniversaryInfoDeleteTitle(); // "Smazat aktuální?", a Yes/No question
QString anniversaryInfoDeleteQuestion(); // "Opravdu chcete vymazat aktuální výročí?"

} // namespace denovka
