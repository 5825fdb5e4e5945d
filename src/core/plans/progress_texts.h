#pragma once

#include <QString>

namespace denovka {

// The progress panel's title line: "Plán "Jméno" probíhá 3. dnem z 14".
QString progressTitle(const QString &name, int day, int length);
// Its text line: "Text záznamu: " and the text, whole; the panel cuts what does not fit.
QString progressTextLine(const QString &text);

// The panel's hint while it shows a plan: "Je zobrazen plán číslo 2 z 5".
QString planPositionHint(qsizetype position, qsizetype count);
QString noRunningPlanCaption(); // "Žádný plán není aktuální"
QString anniversaryLinkText(); // the link to the anniversary tab at the end of the progress panel
QString previousPlanHint(); // "Předchozí plán", the left arrow's
QString nextPlanHint(); // "Další plán", the right arrow's
QString planListHint(); // "Plány řazeny podle abecedy"

} // namespace denovka
