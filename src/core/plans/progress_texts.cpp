/*
 * Supplies the Czech texts of the progress panel and the plan list, built from the arguments
 * alone. Names and texts go in uncut and numbers as given, so day and position must already count
 * from 1.
 */
#include "core/plans/progress_texts.h"

namespace denovka {

QString progressTitle(const QString &name, int day, int length)
{
    // Plain joining keeps a name such as %1 intact, where chained arg() calls could replace it.
    return QStringLiteral("Plán \"") + name + QStringLiteral("\" probíhá ") + QString::number(day) +
        QStringLiteral(". dnem z ") + QString::number(length);
}

QString progressTextLine(const QString &text)
{
    return QStringLiteral("Text záznamu: ") + text;
}

QString planPositionHint(qsizetype position, qsizetype count)
{
    return QStringLiteral("Je zobrazen plán číslo ") + QString::number(position) + QStringLiteral(" z ") +
        QString::number(count);
}

QString noRunningPlanCaption()
{
    return QStringLiteral("Žádný plán není aktuální");
}

QString anniversaryLinkText()
{
    return QStringLiteral("Přepnout do panelu výročí pro zobrazení aktuálních záznamů");
}

QString previousPlanHint()
{
    return QStringLiteral("Předchozí plán");
}

QString nextPlanHint()
{
    return QStringLiteral("Další plán");
}

QString planListHint()
{
    return QStringLiteral("Plány řazeny podle abecedy");
}

} // namespace denovka
