/*
 * Translates the stored `when` text of a task into a typed choice and back, and words it for
 * display. Decoding tries the repeat codes first and a date second, and buildWhen writes the same
 * number ranges that decodeRepeatCode reads, so the two must change together. The display
 * functions decode the text and pick a phrase, falling back to the stored text. The item lists at
 * the end are also lookup tables: their positions correspond to the numbers in a choice. The
 * remaining functions check the day of a yearly task and whether a one-off task is already past.
 */
#include "core/tasks/repeat_code.h"

#include "core/text/integer_text.h"

#include <array>

namespace denovka {

namespace {

const QString everyDayCode = QStringLiteral("vzdy");

bool isDayOfMonth(int day)
{
    return day >= 1 && day <= 31;
}

QString genitiveMonth(int month)
{
    static const std::array<QString, 12> names = {
        QStringLiteral("ledna"),  QStringLiteral("února"),  QStringLiteral("března"),    QStringLiteral("dubna"),
        QStringLiteral("května"), QStringLiteral("června"), QStringLiteral("července"),  QStringLiteral("srpna"),
        QStringLiteral("září"),   QStringLiteral("října"),  QStringLiteral("listopadu"), QStringLiteral("prosince"),
    };
    // The month must be 1..12, which decodeRepeatCode ensures for the yearly codes it accepts.
    return names[month - 1];
}

QString codeText(const QString &when, const QStringList &weekdayTexts)
{
    const std::optional<WhenChoice> code = decodeRepeatCode(when);
    // Dates and damaged values both end here and are shown as stored.
    if (!code) {
        return when;
    }
    const QString day = QString::number(code->day);
    switch (code->type) {
    case TaskType::EveryDay:
        return QStringLiteral("Každý den");
    case TaskType::Weekday:
        // The code itself is the index, so the list passed in needs nine entries in code order.
        return weekdayTexts[code->weekday];
    case TaskType::Monthly:
        return QStringLiteral("Pokaždé ") + day + QStringLiteral(". den v měsíci");
    case TaskType::Quarterly:
        // For "215" this gives day 15 of the 2nd month of each quarter.
        return day + QStringLiteral(". den ") + QString::number(code->quarter) + QStringLiteral(". měsíce čtvrtletí");
    case TaskType::Yearly:
        return QStringLiteral("Pokaždé ") + day + QStringLiteral(". ") + genitiveMonth(code->month);
    case TaskType::OneOff:
        break;
    }
    return when;
}

} // namespace

std::optional<WhenChoice> decodeRepeatCode(const QString &when)
{
    if (when == everyDayCode) {
        return WhenChoice{.type = TaskType::EveryDay};
    }
    const std::optional<int> value = readInteger(when, 0);
    if (!value) {
        return std::nullopt;
    }
    const int v = *value;
    if (v <= 8) {
        return WhenChoice{.type = TaskType::Weekday, .weekday = v};
    }
    // Monthly codes are the day plus 10: "25" is the 15th, and 11..41 cover days 1..31. The values
    // 9 and 10 match no range and decode to nothing.
    if (v > 10 && v < 42) {
        return WhenChoice{.type = TaskType::Monthly, .day = v - 10};
    }
    // Yearly codes are 1000 + month * 100 + day. For 2231, (2231 - 1000) / 100 is month 12 and
    // 2231 % 100 is day 31. The upper bound keeps the month at 12 or less, but 1031 would give
    // month 0, hence the check below. Whether the month has such a day is not tested here: 1230
    // decodes as 30 February.
    if (v > 1000 && v < 2232) {
        const int month = (v - 1000) / 100;
        const int day = v % 100;
        if (month >= 1 && isDayOfMonth(day)) {
            return WhenChoice{.type = TaskType::Yearly, .day = day, .month = month};
        }
        return std::nullopt;
    }
    // Quarterly codes are quarter * 100 + day: 331 is day 31 of the 3rd month. A value such as 200
    // or 250 falls inside the range but has no valid day.
    if (v > 100 && v < 332 && isDayOfMonth(v % 100)) {
        return WhenChoice{.type = TaskType::Quarterly, .day = v % 100, .quarter = v / 100};
    }
    return std::nullopt;
}

std::optional<QDate> oneOffDate(const QString &when, const SystemFormats &formats, const QDate &today)
{
    // Codes take precedence, so a text that could also be read as a date is never treated as a
    // one-off task.
    if (decodeRepeatCode(when)) {
        return std::nullopt;
    }
    return parseDate(when, formats, today);
}

std::optional<WhenChoice> decodeWhen(const QString &when, const SystemFormats &formats, const QDate &today)
{
    if (std::optional<WhenChoice> code = decodeRepeatCode(when)) {
        return code;
    }
    if (const std::optional<QDate> date = parseDate(when, formats, today)) {
        return WhenChoice{.type = TaskType::OneOff, .date = *date};
    }
    return std::nullopt;
}

QString buildWhen(const WhenChoice &choice, const SystemFormats &formats)
{
    switch (choice.type) {
    case TaskType::OneOff:
        return formatDate(choice.date, formats);
    case TaskType::EveryDay:
        return everyDayCode;
    case TaskType::Weekday:
        return QString::number(choice.weekday);
    case TaskType::Monthly:
        return QString::number(choice.day + 10);
    case TaskType::Quarterly:
        return QString::number(choice.quarter * 100 + choice.day);
    case TaskType::Yearly:
        break;
    }
    // 24 December becomes 1000 + 1200 + 24 = "2224".
    return QString::number(1000 + choice.month * 100 + choice.day);
}

QString displayText(const QString &when)
{
    return codeText(when, weekdayItems());
}

QString infoDisplayText(const QString &when)
{
    QStringList texts = weekdayItems();
    // Only these three phrases differ; the indexes are the weekday codes, with Monday as 0.
    texts[2] = QStringLiteral("Každá středa");
    texts[5] = QStringLiteral("Každá sobota");
    texts[6] = QStringLiteral("Každá neděle");
    return codeText(when, texts);
}

bool mimo_mesic(int day, int month)
{
    if (day < 1 || month < 1 || month > 12) {
        return true;
    }
    switch (month) {
    case 2:
        // Each bound is the first day number the month lacks.
        return day >= 30;
    case 4:
    case 6:
    case 9:
    case 11:
        return day >= 31;
    default:
        return day >= 32;
    }
}

std::optional<QString> yearlyDayCheckMessage(int day, int month)
{
    // The month is tested first because mimo_mesic is also true for a month outside 1..12, which
    // would then index past the month list.
    if (month < 1 || month > 12 || !mimo_mesic(day, month)) {
        return std::nullopt;
    }
    return monthItems()[month - 1] + QStringLiteral(" nemá ") + QString::number(day) + QStringLiteral(" dnů.");
}

bool isPastOneOff(const QDate &date, const QTime &time, const QDateTime &now)
{
    if (date != now.date()) {
        return date < now.date();
    }
    // Both times lose their milliseconds, so a task set for 8:00:00 is not yet past at
    // 8:00:00.900.
    const QTime nowSecond(now.time().hour(), now.time().minute(), now.time().second());
    return QTime(time.hour(), time.minute(), time.second()) < nowSecond;
}

QString pastOneOffTitle()
{
    return QStringLiteral("Zastaralý záznam");
}

QString pastOneOffQuestion()
{
    return QStringLiteral("Zadaný záznam již v minulosti proběhl. Chcete pokračovat?");
}

QStringList taskTypeItems()
{
    // The order must follow the values of TaskType.
    return {QStringLiteral("Jednorázový"),    QStringLiteral("Každý den"),          QStringLiteral("Podle dnů v týdnu"),
            QStringLiteral("Jednou měsíčně"), QStringLiteral("Jednou za 3 měsíce"), QStringLiteral("Jednou za rok")};
}

QStringList weekdayItems()
{
    // Positions 0..8 are the stored weekday codes; reordering them would change what existing
    // tasks display.
    return {QStringLiteral("Každé pondělí"), QStringLiteral("Každé úterý"),         QStringLiteral("Každou středu"),
            QStringLiteral("Každý čtvrtek"), QStringLiteral("Každý pátek"),         QStringLiteral("Každou sobotu"),
            QStringLiteral("Každou neděli"), QStringLiteral("Od pondělí do pátku"), QStringLiteral("O víkendu")};
}

QStringList monthItems()
{
    return {QStringLiteral("Leden"),  QStringLiteral("Únor"),   QStringLiteral("Březen"),   QStringLiteral("Duben"),
            QStringLiteral("Květen"), QStringLiteral("Červen"), QStringLiteral("Červenec"), QStringLiteral("Srpen"),
            QStringLiteral("Září"),   QStringLiteral("Říjen"),  QStringLiteral("Listopad"), QStringLiteral("Prosinec")};
}

QStringList quarterItems()
{
    // Position plus 1 is the quarter number that a quarterly code stores in its hundreds.
    return {QStringLiteral("1-4-7-10 (leden,duben,červenec,říjen)"),
            QStringLiteral("2-5-8-11 (únor,květen,srpen,listopad)"),
            QStringLiteral("3-6-9-12 (březen,červen,září,prosinec)")};
}

} // namespace denovka
