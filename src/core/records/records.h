#pragma once

#include <QList>
#include <QString>

namespace denovka {

// Every field is kept as the text stored in its file; the Parts that use a field interpret it.
struct Upominka
{
    QString name;
    QString text;
    QString when; // a date (one-off), "vzdy" or a repeat code
    QString time; // time of day in the long time format
    QString retro_check; // "0": report a missed alert at start, "1": don't
};

struct RVyroci
{
    QString name;
    QString text;
    QString date;
    QString days_ahead;
    QString usage; // "0": every year, "1": only in the given year
};

struct RPlan
{
    QString name;
    QString text;
    QString first_day;
    QString last_day;
};

using TaskList = QList<Upominka>;
using AnniversaryList = QList<RVyroci>;
using PlanList = QList<RPlan>;

} // namespace denovka
