/*
 * Words the lines of the calendar window and judges typed years, each from its arguments alone.
 */
#include "core/calendar/calendar_texts.h"

#include "core/calendar/name_day_search.h"

namespace denovka {

namespace {

// Years below this are still being typed.
constexpr int firstFourDigitYear = 1000;

} // namespace

TypedYear checkTypedYear(int value)
{
    // The order matters: 200 is below the range too, but must count as unfinished and not as
    // refused. So 200 gives Incomplete, 1699 OutOfRange and 1700 Accepted.
    if (value < firstFourDigitYear) {
        return TypedYear::Incomplete;
    }
    return isCalendarYear(value) ? TypedYear::Accepted : TypedYear::OutOfRange;
}

bool isCalendarYear(int year)
{
    return year >= firstCalendarYear && year <= lastCalendarYear;
}

QString yearRangeMessage()
{
    // The years are written out in the text, so a change of firstCalendarYear or lastCalendarYear
    // must be made here as well.
    return QStringLiteral("Kalendář je pouze v rozmezí let 1700 a 2200");
}

QString shownMonthText(int year, int month)
{
    // Built on the first call and kept. The month must be 1 to 12: 3 takes index 2, "březen",
    // while 0 or 13 makes at() throw.
    static const std::array<QString, 12> words{
        QStringLiteral("leden"),  QStringLiteral("únor"),   QStringLiteral("březen"),   QStringLiteral("duben"),
        QStringLiteral("květen"), QStringLiteral("červen"), QStringLiteral("červenec"), QStringLiteral("srpen"),
        QStringLiteral("září"),   QStringLiteral("říjen"),  QStringLiteral("listopad"), QStringLiteral("prosinec"),
    };
    return QStringLiteral("Je zobrazen ") + words.at(std::size_t(month - 1)) + QStringLiteral(" roku ") +
        QString::number(year) + u'.';
}

QString loadedLanguageText(const QString &language)
{
    return QStringLiteral("Je načten ") + language + QStringLiteral(". ");
}

QString selectedDayText(const NameDayFile &calendar, const QDate &day)
{
    return selectedDayText(day, nameDayFragmentForDay(calendar, dayKey(day), day.year()));
}

QString selectedDayText(const QDate &day, const QString &fragment)
{
    // The fragment follows the last dot directly, so it has to bring its own leading space; an
    // empty one leaves "28.9.".
    return QString::number(day.day()) + u'.' + QString::number(day.month()) + u'.' + fragment;
}

std::array<Colour, 5> originalCalendarColours()
{
    return {Colour{0x00008000}, Colour{0x0000FFFF}, Colour{0x00739C72}, Colour{0x00C0DCC0}, Colour{0x00F0CAA6}};
}

} // namespace denovka
