#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QString>

namespace denovka {

// What the tab's detail box shows of the selected plan; each value follows its caption.
struct PlanDetails
{
    QString name; // the heading
    QString text; // after "Text:", whole; the box cuts what does not fit
    QString firstDay; // after "První den:", "1.březen 2024"
    QString lastDay; // after "Poslední den:"
};

// A day whose text is no date shows as stored.
PlanDetails planDetails(const RPlan &plan, const SystemFormats &formats, const QDate &today);

// The question before the tab deletes the selected plan, with Yes and No.
QString planDeleteQuestion(const QString &name);

// The info window of the plans of a calendar week; it shows both days as stored.
QString planInfoCaption(qsizetype position, qsizetype count); // "Plán 1 z 3"
QString planInfoHeading(int week, int year); // "Plán 12. týdne roku 2024"
QString planInfoDeleteTitle(); // "Smazat aktuální?", a Yes/No question
QString planInfoDeleteQuestion(); // "Opravdu chcete vymazat aktuální plán?"

} // namespace denovka
