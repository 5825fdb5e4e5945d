#pragma once

#include "core/text/system_formats.h"

#include <QDate>
#include <QString>

namespace denovka {

struct DayTexts
{
    QString todayLine; // "Dnes je " + weekday + " " + short date + "," + today's name days
    QString tomorrowNameDay; // "zítra" + tomorrow's name days
};

// From the name-day fragments of today's and tomorrow's searches by day.
DayTexts dayTexts(const QString &todayFragment, const QString &tomorrowFragment, const QDate &today,
                  const SystemFormats &formats);
// What the main window's date panel shows.
QString datePanelText(const DayTexts &texts);

} // namespace denovka
