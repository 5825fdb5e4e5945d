#pragma once

#include <QString>

#include <optional>

namespace denovka {

// The word after a number of days: "den" for 1, "dny" for 2 to 4, "dnů" otherwise (0, 5 and more).
QString dayWord(qint64 days);

// The countdown's title line: "Výročí "Jméno" nastane za 9 dnů", or for the day itself
// "Výročí "Jméno" je aktuální již dnes!".
QString countdownTitle(const QString &name, int remainingDays);

// The age a birthday anniversary celebrates: `text` is a whole decimal number Y (blanks around it
// allowed) with 1850 < Y < the year of the next occurrence. Nothing for any other text.
std::optional<int> birthdayAge(const QString &text, int occurrenceYear);
// The countdown's text line: "Text záznamu: Oslavenec slaví 28. narozeniny" for a birthday,
// "Text záznamu: " and the text otherwise. It is given whole; the panel cuts what does not fit.
QString countdownTextLine(const QString &text, int occurrenceYear);

// The panel's hint while it shows an entry: "Je zobrazeno výročí číslo 2 z 5".
QString anniversaryPositionHint(qsizetype position, qsizetype count);
QString noCurrentAnniversaryCaption(); // "Žádné výročí není aktuální"
QString planLinkText(); // the link to the planner tab at the end of the countdown
QString previousAnniversaryHint(); // "Předchozí výročí", the left arrow's
QString nextAnniversaryHint(); // "Další výročí", the right arrow's
QString anniversaryListHint(); // "Výročí řazena dle abecedy"

} // namespace denovka
