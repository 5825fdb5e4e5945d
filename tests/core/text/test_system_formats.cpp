/*
 * Checks how dates and times are read and written by the system's format strings. Most cases build
 * their formats with one helper, which starts from the Czech set and swaps in the patterns and
 * markers under test. Data slots fill the tables, and the slots of the same name without the
 * suffix run each row, with an invalid date or time standing for refused input. The round trips
 * join both directions: what the formatter writes, the parser must turn back into the same day or
 * second.
 */
#include "core/text/system_formats.h"

#include <QTest>

using namespace denovka;

namespace {

// Names of days and months stay Czech; just the two patterns and the two markers are replaced. The
// defaults let date tests leave out the time side and let time tests rely on AM and PM.
SystemFormats formats(const QString &shortDate, const QString &longTime = QStringLiteral("H:mm:ss"),
                      const QString &amText = QStringLiteral("AM"), const QString &pmText = QStringLiteral("PM"))
{
    SystemFormats result = SystemFormats::czech();
    result.shortDate = shortDate;
    result.longTime = longTime;
    result.amText = amText;
    result.pmText = pmText;
    return result;
}

// The two-digit years of this day lie in 1974..2073.
const QDate today(2024, 6, 15);

} // namespace

// Several slots bear the names of the functions they test. Inside the class a bare call would find
// the slot, so those calls are written with the denovka:: prefix.
class TestSystemFormats : public QObject
{
    Q_OBJECT

private slots:
    void czech();
    void formatParts_data();
    void formatParts();
    void parseDate_data();
    void parseDate();
    void parseTime_data();
    void parseTime();
    void formatDate_data();
    void formatDate();
    void formatTime_data();
    void formatTime();
    void dateRoundTrip_data();
    void dateRoundTrip();
    void timeRoundTrip_data();
    void timeRoundTrip();
};

void TestSystemFormats::czech()
{
    // The local variable hides the slot of the same name for the rest of the function.
    const SystemFormats czech = SystemFormats::czech();
    QCOMPARE(czech.shortDate, QStringLiteral("d.M.yyyy"));
    QCOMPARE(czech.longTime, QStringLiteral("H:mm:ss"));
    QCOMPARE(czech.weekdayNames.front(), QStringLiteral("pondělí"));
    QCOMPARE(czech.weekdayNames.back(), QStringLiteral("neděle"));
    QCOMPARE(czech.shortWeekdayNames.front(), QStringLiteral("po"));
    // Weekdays start with Monday at index 0, so index 3 is Thursday; months start with January, so
    // index 2 below is March.
    QCOMPARE(czech.shortWeekdayNames[3], QStringLiteral("čt"));
    QCOMPARE(czech.shortWeekdayNames.back(), QStringLiteral("ne"));
    QCOMPARE(czech.monthNames[2], QStringLiteral("březen"));
    QCOMPARE(czech.monthNames.back(), QStringLiteral("prosinec"));
    QCOMPARE(denovka::formatDate(QDate(2006, 12, 24), czech), QStringLiteral("24.12.2006"));
    // The time has no seconds given, so they are 0 and still written as two digits, while the
    // single H leaves the hour 9 unpadded.
    QCOMPARE(denovka::formatTime(QTime(9, 5), czech), QStringLiteral("9:05:00"));
}

void TestSystemFormats::formatParts_data()
{
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<DateOrder>("order");
    QTest::addColumn<QChar>("dateSeparator");
    QTest::addColumn<QChar>("timeSeparator");

    QTest::newRow("Czech") << "d.M.yyyy"
                           << "H:mm:ss" << DateOrder::DayMonthYear << QChar('.') << QChar(':');
    QTest::newRow("two-digit parts") << "dd.MM.yyyy"
                                     << "HH:mm:ss" << DateOrder::DayMonthYear << QChar('.') << QChar(':');
    QTest::newRow("US") << "M/d/yyyy"
                        << "h:mm:ss AP" << DateOrder::MonthDayYear << QChar('/') << QChar(':');
    QTest::newRow("year first") << "yyyy-MM-dd"
                                << "HH.mm.ss" << DateOrder::YearMonthDay << QChar('-') << QChar('.');
    // The separator is the dot alone, not the dot with the space after it. In the time pattern it
    // has to be found behind a leading marker, where the first character that is not a letter is a
    // space.
    QTest::newRow("marker first") << "d. M. yyyy"
                                  << "AP h:mm:ss" << DateOrder::DayMonthYear << QChar('.') << QChar(':');
}

void TestSystemFormats::formatParts()
{
    QFETCH(QString, shortDate);
    QFETCH(QString, longTime);
    QFETCH(DateOrder, order);
    QFETCH(QChar, dateSeparator);
    QFETCH(QChar, timeSeparator);

    const SystemFormats f = formats(shortDate, longTime);
    QCOMPARE(dateOrder(f), order);
    // The prefix is needed here for another reason: the fetched local variables hide the functions
    // of the same name.
    QCOMPARE(denovka::dateSeparator(f), dateSeparator);
    QCOMPARE(denovka::timeSeparator(f), timeSeparator);
}

void TestSystemFormats::parseDate_data()
{
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: refused

    // A default QDate is invalid and equals any other default QDate, so it can stand for refusal
    // in a column of dates.
    const QDate refused;
    // The day taken as today is a parameter that hides the constant of the file, so a row can move
    // the two-digit year window. The text is decoded as UTF-8 because one row holds digits outside
    // ASCII.
    auto row = [](const char *name, const char *shortDate, const QDate &today, const char *text,
                  const QDate &expected) {
        QTest::newRow(name) << QString(shortDate) << today << QString::fromUtf8(text) << expected;
    };

    // Day first, as on Czech systems.
    row("full", "d.M.yyyy", today, "24.12.2006", QDate(2006, 12, 24));
    row("one-digit parts", "d.M.yyyy", today, "1.2.2006", QDate(2006, 2, 1));
    row("leading zeros", "d.M.yyyy", today, "01.02.2006", QDate(2006, 2, 1));
    row("spaces around", "d.M.yyyy", today, "  24.12.2006 ", QDate(2006, 12, 24));
    row("spaces inside", "d.M.yyyy", today, "24. 12. 2006", QDate(2006, 12, 24));
    // One separator may follow the last part, with or without a year, as in 24.12.2006. and 24.12.
    // below.
    row("trailing separator", "d.M.yyyy", today, "24.12.2006.", QDate(2006, 12, 24));
    // A missing year is taken from the day passed as today, here 2024, even when the date lies
    // months ahead of it.
    row("no year", "d.M.yyyy", today, "24.12", QDate(2024, 12, 24));
    row("no year, trailing separator", "d.M.yyyy", today, "24.12.", QDate(2024, 12, 24));
    row("two-digit year", "d.M.yyyy", today, "24.12.06", QDate(2006, 12, 24));
    // A single digit goes through the same window as two digits: 6 is read as 06 and gives 2006.
    row("one-digit year", "d.M.yyyy", today, "24.12.6", QDate(2006, 12, 24));
    row("two-digit year zero", "d.M.yyyy", today, "1.1.00", QDate(2000, 1, 1));
    // The window runs from 50 years before the current year to 49 years after it. For 2024 that is
    // 1974 to 2073, so 74 goes back to 1974 and 73 goes ahead to 2073.
    row("50 years back", "d.M.yyyy", today, "1.1.74", QDate(1974, 1, 1));
    row("49 years ahead", "d.M.yyyy", today, "1.1.73", QDate(2073, 1, 1));
    row("window of 2000", "d.M.yyyy", QDate(2000, 1, 1), "1.1.50", QDate(1950, 1, 1));
    row("window of 2000, ahead", "d.M.yyyy", QDate(2000, 1, 1), "1.1.49", QDate(2049, 1, 1));
    // For 2075 the window is 2025 to 2124 and crosses a century: 24 becomes 2124 and 25 becomes
    // 2025. Adding a fixed 2000 would fail the first of the two.
    row("window of 2075", "d.M.yyyy", QDate(2075, 6, 15), "1.1.24", QDate(2124, 1, 1));
    row("window of 2075, back", "d.M.yyyy", QDate(2075, 6, 15), "1.1.25", QDate(2025, 1, 1));
    row("29.2 leap", "d.M.yyyy", today, "29.2.2024", QDate(2024, 2, 29));
    row("29.2 of 2000", "d.M.yyyy", today, "29.2.2000", QDate(2000, 2, 29));
    // A day that the month lacks is refused, not moved to the last day of the month or into the
    // next one.
    row("29.2 common", "d.M.yyyy", today, "29.2.2023", refused);
    row("29.2 of 1900", "d.M.yyyy", today, "29.2.1900", refused);
    row("29.2 this leap year", "d.M.yyyy", today, "29.2", QDate(2024, 2, 29));
    // The missing year becomes 2023, which has no 29 February; no nearby leap year is searched
    // for.
    row("29.2 this common year", "d.M.yyyy", QDate(2023, 6, 15), "29.2", refused);
    row("30.2", "d.M.yyyy", today, "30.2.2024", refused);
    row("31.4", "d.M.yyyy", today, "31.4.2024", refused);
    row("day 32", "d.M.yyyy", today, "32.1.2024", refused);
    row("day 0", "d.M.yyyy", today, "0.1.2024", refused);
    row("month 0", "d.M.yyyy", today, "1.0.2024", refused);
    row("month 13", "d.M.yyyy", today, "1.13.2024", refused);
    // Four digits are taken as the full year and bypass the window, unlike 00, which gives 2000.
    // QDate has no year 0, so the date is invalid.
    row("year 0", "d.M.yyyy", today, "1.1.0000", refused);
    // Length is limited apart from value: 024 would be a good day as a number, but a day or month
    // has at most two digits. A year of three or five digits is refused as well.
    row("three-digit day", "d.M.yyyy", today, "024.12.2006", refused);
    row("three-digit month", "d.M.yyyy", today, "24.012.2006", refused);
    row("three-digit year", "d.M.yyyy", today, "24.12.206", refused);
    row("five-digit year", "d.M.yyyy", today, "24.12.02006", refused);
    row("letters", "d.M.yyyy", today, "a.b.cccc", refused);
    // The third character of the year is the letter O, not a zero.
    row("letter in the year", "d.M.yyyy", today, "24.12.20O6", refused);
    row("text after", "d.M.yyyy", today, "24.12.2006 x", refused);
    // Qt's own number conversion accepts a leading sign, so a part has to be checked for digits
    // before it is converted.
    row("sign", "d.M.yyyy", today, "+1.2.2006", refused);
    row("minus", "d.M.yyyy", today, "1.-2.2006", refused);
    row("other digits", "d.M.yyyy", today, "٢٤.١٢.٢٠٠٦", refused);
    row("empty", "d.M.yyyy", today, "", refused);
    row("spaces only", "d.M.yyyy", today, "   ", refused);
    row("one part", "d.M.yyyy", today, "24", refused);
    // The trailing separator does not count as a second part, so a day alone stays refused.
    row("one part, trailing separator", "d.M.yyyy", today, "24.", refused);
    row("four parts", "d.M.yyyy", today, "24.12.2006.1", refused);
    // An empty part is forgiven at the end of the text but not in the middle or at the start.
    row("empty part", "d.M.yyyy", today, "24..2006", refused);
    row("leading separator", "d.M.yyyy", today, ".12.2006", refused);
    // The separator must be the one of the format; a slash does not pass where the format has
    // dots.
    row("other separator", "d.M.yyyy", today, "24/12/2006", refused);

    // Two-digit day and month in the format; typing fewer digits is still accepted.
    row("dd.MM full", "dd.MM.yyyy", today, "01.02.2006", QDate(2006, 2, 1));
    row("dd.MM one-digit parts", "dd.MM.yyyy", today, "1.2.2006", QDate(2006, 2, 1));
    row("dd.MM no year", "dd.MM.yyyy", today, "01.02", QDate(2024, 2, 1));
    row("dd.MM 31.4", "dd.MM.yyyy", today, "31.04.2024", refused);

    // Month first.
    row("US full", "M/d/yyyy", today, "12/24/2006", QDate(2006, 12, 24));
    // The first part is the month, so this is 2 January, while 1.2.2006 in the day-first rows is 1
    // February.
    row("US one-digit parts", "M/d/yyyy", today, "1/2/2006", QDate(2006, 1, 2));
    row("US two-digit year", "M/d/yyyy", today, "12/24/06", QDate(2006, 12, 24));
    row("US no year", "M/d/yyyy", today, "12/24", QDate(2024, 12, 24));
    row("US 2/29 leap", "M/d/yyyy", today, "2/29", QDate(2024, 2, 29));
    row("US 2/29 common", "M/d/yyyy", QDate(2023, 6, 15), "2/29", refused);
    // 24 is no month, and the parser does not try the other order to rescue the text.
    row("US day first", "M/d/yyyy", today, "24/12/2006", refused);
    row("US other separator", "M/d/yyyy", today, "12.24.2006", refused);

    // Year first; without the year it is month and day.
    row("ISO full", "yyyy-MM-dd", today, "2006-12-24", QDate(2006, 12, 24));
    row("ISO one-digit parts", "yyyy-MM-dd", today, "2006-1-2", QDate(2006, 1, 2));
    row("ISO two-digit year", "yyyy-MM-dd", today, "06-12-24", QDate(2006, 12, 24));
    // With two parts the year drops out of the front and the rest keep their order, so 12 is the
    // month and 24 the day.
    row("ISO no year", "yyyy-MM-dd", today, "12-24", QDate(2024, 12, 24));
    row("ISO 29 February common", "yyyy-MM-dd", today, "2023-02-29", refused);
    // The order is not guessed from the four-digit part: 2006 stands in the place of the day and
    // is refused.
    row("ISO year last", "yyyy-MM-dd", today, "24-12-2006", refused);
}

void TestSystemFormats::parseDate()
{
    QFETCH(QString, shortDate);
    QFETCH(QDate, today);
    QFETCH(QString, text);
    QFETCH(QDate, expected);

    // An empty optional becomes an invalid date, so accepted and refused rows share one
    // comparison.
    QCOMPARE(denovka::parseDate(text, formats(shortDate), today).value_or(QDate()), expected);
}

void TestSystemFormats::parseTime_data()
{
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("amText");
    QTest::addColumn<QString>("pmText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected"); // invalid: refused

    // A default QTime is invalid and differs from midnight, QTime(0, 0), so a refusal cannot be
    // mistaken for 0:00:00.
    const QTime refused;
    auto row = [](const char *name, const char *longTime, const char *text, const QTime &expected) {
        QTest::newRow(name) << QString(longTime) << QString("AM") << QString("PM") << QString(text) << expected;
    };
    // Fixes a 12-hour pattern and the Czech markers, whose final dots are part of the marker and
    // not a separator.
    auto czechRow = [](const char *name, const char *text, const QTime &expected) {
        QTest::newRow(name) << QString("h:mm:ss AP") << QString("dop.") << QString("odp.") << QString::fromUtf8(text)
                            << expected;
    };

    // 24 hours.
    row("full", "H:mm:ss", "9:05:00", QTime(9, 5));
    row("leading zero", "H:mm:ss", "09:05:07", QTime(9, 5, 7));
    row("no seconds", "H:mm:ss", "9:05", QTime(9, 5));
    row("one-digit minutes", "H:mm:ss", "9:5", QTime(9, 5));
    row("midnight", "H:mm:ss", "0:00:00", QTime(0, 0));
    row("last second", "H:mm:ss", "23:59:59", QTime(23, 59, 59));
    row("spaces around", "H:mm:ss", " 12:30:00 ", QTime(12, 30));
    // 24:00:00 is not read as midnight of the next day; hours end at 23.
    row("hour 24", "H:mm:ss", "24:00:00", refused);
    row("minute 60", "H:mm:ss", "12:60:00", refused);
    row("second 60", "H:mm:ss", "12:00:60", refused);
    row("three-digit hour", "H:mm:ss", "009:05:00", refused);
    row("three-digit minutes", "H:mm:ss", "9:005", refused);
    // Hour and minutes are the least that is accepted; a missing second counts as 0, as in 9:05
    // above.
    row("hour only", "H:mm:ss", "9", refused);
    // Dates forgive a separator at the end, times do not.
    row("trailing separator", "H:mm:ss", "9:05:", refused);
    row("four parts", "H:mm:ss", "9:05:00:00", refused);
    row("letters", "H:mm:ss", "ab:cd:ef", refused);
    row("sign", "H:mm:ss", "-1:00:00", refused);
    row("empty", "H:mm:ss", "", refused);
    row("other separator", "H:mm:ss", "9.05.00", refused);
    // A marker is understood when the pattern has AP; with a 24-hour pattern it is stray text.
    row("marker without AP in the format", "H:mm:ss", "9:05:00 PM", refused);
    row("dot separator", "HH.mm.ss", "09.05.00", QTime(9, 5));

    // 12 hours with a marker.
    row("12 AM", "h:mm:ss AP", "12:00:00 AM", QTime(0, 0));
    // Hour 12 is the first hour of its half-day: 12:30 AM is 0:30 and 12:30 PM is 12:30, while
    // 1:00 PM is 13:00.
    row("12:30 AM", "h:mm:ss AP", "12:30:00 AM", QTime(0, 30));
    row("12 PM", "h:mm:ss AP", "12:30 PM", QTime(12, 30));
    row("1 PM", "h:mm:ss AP", "1:00:00 PM", QTime(13, 0));
    row("last second PM", "h:mm:ss AP", "11:59:59 PM", QTime(23, 59, 59));
    row("AM morning", "h:mm:ss AP", "9:05 AM", QTime(9, 5));
    row("lower case", "h:mm:ss AP", "9:05 pm", QTime(21, 5));
    row("no space", "h:mm:ss AP", "9:05PM", QTime(21, 5));
    // The marker may stand at either end of the text, whatever place the pattern gives it.
    row("marker first", "h:mm:ss AP", "PM 9:05", QTime(21, 5));
    // With a marker the hour must lie in 1 to 12, so 13 PM and 0 AM are refused instead of being
    // corrected.
    row("13 PM", "h:mm:ss AP", "13:00 PM", refused);
    row("0 AM", "h:mm:ss AP", "0:30 AM", refused);
    row("unknown marker", "h:mm:ss AP", "9:05 XM", refused);
    row("two markers", "h:mm:ss AP", "AM 9:05 PM", refused);
    // Without a marker the text is read by the 24-hour clock even though the pattern has AP, so 13
    // is a good hour here.
    row("no marker reads 24 hours", "h:mm:ss AP", "13:00", QTime(13, 0));
    czechRow("Czech PM", "9:05:00 odp.", QTime(21, 5));
    czechRow("Czech AM first", "dop. 9:05", QTime(9, 5));
    czechRow("Czech upper case", "9:05 ODP.", QTime(21, 5));
    // The English markers work beside the configured ones, here dop. and odp.
    czechRow("English marker too", "9:05 PM", QTime(21, 5));
}

void TestSystemFormats::parseTime()
{
    QFETCH(QString, longTime);
    QFETCH(QString, amText);
    QFETCH(QString, pmText);
    QFETCH(QString, text);
    QFETCH(QTime, expected);

    // The date pattern plays no part in the reading of a time; it just fills the first argument.
    QCOMPARE(denovka::parseTime(text, formats("d.M.yyyy", longTime, amText, pmText)).value_or(QTime()), expected);
}

void TestSystemFormats::formatDate_data()
{
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Czech") << "d.M.yyyy" << QDate(2006, 12, 24) << "24.12.2006";
    QTest::newRow("Czech, one digit") << "d.M.yyyy" << QDate(2006, 2, 1) << "1.2.2006";
    QTest::newRow("leading zeros") << "dd.MM.yyyy" << QDate(2006, 2, 1) << "01.02.2006";
    QTest::newRow("US") << "M/d/yyyy" << QDate(2006, 12, 24) << "12/24/2006";
    QTest::newRow("US, one digit") << "M/d/yyyy" << QDate(2006, 2, 1) << "2/1/2006";
    QTest::newRow("year first") << "yyyy-MM-dd" << QDate(2006, 12, 24) << "2006-12-24";
    QTest::newRow("year first, leading zeros") << "yyyy-MM-dd" << QDate(2006, 2, 1) << "2006-02-01";
    // Two digits drop the century, so 2006 is written as 06.
    QTest::newRow("two-digit year") << "d.M.yy" << QDate(2006, 2, 1) << "1.2.06";
    // Four letters pad the year with zeros, which matters for reading back, as a three-digit year
    // is refused by the parser.
    QTest::newRow("early year") << "d.M.yyyy" << QDate(999, 2, 1) << "1.2.0999";
    QTest::newRow("spaces") << "d. M. yyyy" << QDate(2006, 12, 24) << "24. 12. 2006";
    QTest::newRow("quoted text") << "d.M.yyyy 'r.'" << QDate(2006, 12, 24) << "24.12.2006 r.";
    // Inside quotes the d of dne is plain text; without them it would be replaced by the day.
    QTest::newRow("quoted letters") << "'dne' d.M." << QDate(2006, 12, 24) << "dne 24.12.";
    // A quoted dot is copied without its quotes, and two quote marks in a row outside quoted text
    // give one quote mark.
    QTest::newRow("quote marks") << "dd'.'MM''yy" << QDate(2006, 12, 24) << "24.12'06";
    QTest::newRow("invalid date") << "d.M.yyyy" << QDate() << "";
}

void TestSystemFormats::formatDate()
{
    QFETCH(QString, shortDate);
    QFETCH(QDate, date);
    QFETCH(QString, expected);

    QCOMPARE(denovka::formatDate(date, formats(shortDate)), expected);
}

void TestSystemFormats::formatTime_data()
{
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Czech") << "H:mm:ss" << QTime(9, 5) << "9:05:00";
    QTest::newRow("midnight") << "H:mm:ss" << QTime(0, 0) << "0:00:00";
    QTest::newRow("evening") << "H:mm:ss" << QTime(21, 5, 7) << "21:05:07";
    QTest::newRow("leading zeros") << "HH:mm:ss" << QTime(9, 5, 7) << "09:05:07";
    // The 12-hour clock comes from the marker in the pattern, not from the small h: 21:05 stays 21
    // without AP and becomes 9 with it.
    QTest::newRow("h without AP is 24 hours") << "h:mm:ss" << QTime(21, 5) << "21:05:00";
    QTest::newRow("12 AM") << "h:mm:ss AP" << QTime(0, 0) << "12:00:00 AM";
    QTest::newRow("morning") << "h:mm:ss AP" << QTime(9, 5) << "9:05:00 AM";
    QTest::newRow("12 PM") << "h:mm:ss AP" << QTime(12, 30) << "12:30:00 PM";
    QTest::newRow("evening PM") << "h:mm:ss AP" << QTime(21, 5, 7) << "9:05:07 PM";
    // The case of ap in the pattern sets the case of the written marker, although the configured
    // text is PM.
    QTest::newRow("lower-case marker") << "h:mm:ss ap" << QTime(21, 5, 7) << "9:05:07 pm";
    QTest::newRow("two-digit 12 hours") << "hh:mm AP" << QTime(9, 5) << "09:05 AM";
    QTest::newRow("marker first") << "AP h:mm:ss" << QTime(13, 0) << "PM 1:00:00";
    QTest::newRow("invalid time") << "H:mm:ss" << QTime() << "";
}

void TestSystemFormats::formatTime()
{
    QFETCH(QString, longTime);
    QFETCH(QTime, time);
    QFETCH(QString, expected);

    QCOMPARE(denovka::formatTime(time, formats("d.M.yyyy", longTime)), expected);
}

void TestSystemFormats::dateRoundTrip_data()
{
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    // The span of 73414 days takes in 1900 and 2100, which are not leap years, and 2000, which is.
    for (const char *shortDate : {"d.M.yyyy", "dd.MM.yyyy", "M/d/yyyy", "MM/dd/yyyy", "yyyy-MM-dd", "d. M. yyyy"}) {
        QTest::newRow(shortDate) << QString(shortDate) << QDate(1900, 1, 1) << QDate(2100, 12, 31);
    }
    // A two-digit year holds only the century around today.
    QTest::newRow("dd.MM.yy") << QStringLiteral("dd.MM.yy") << QDate(1974, 1, 1) << QDate(2073, 12, 31);
}

void TestSystemFormats::dateRoundTrip()
{
    QFETCH(QString, shortDate);
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    const SystemFormats f = formats(shortDate);
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const QString text = denovka::formatDate(date, f);
        // The fixed day is passed as today, so the two-digit pattern does not depend on the date
        // of the run. The first day that differs ends the row.
        QCOMPARE(denovka::parseDate(text, f, today).value_or(QDate()), date);
    }
}

void TestSystemFormats::timeRoundTrip_data()
{
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("amText");
    QTest::addColumn<QString>("pmText");

    QTest::newRow("H:mm:ss") << "H:mm:ss"
                             << "AM"
                             << "PM";
    QTest::newRow("HH:mm:ss") << "HH:mm:ss"
                              << "AM"
                              << "PM";
    QTest::newRow("HH.mm.ss") << "HH.mm.ss"
                              << "AM"
                              << "PM";
    QTest::newRow("h:mm:ss AP") << "h:mm:ss AP"
                                << "AM"
                                << "PM";
    // This pattern writes the markers in lower case, so the way back needs the parser to ignore
    // case.
    QTest::newRow("hh:mm:ss ap") << "hh:mm:ss ap"
                                 << "AM"
                                 << "PM";
    QTest::newRow("AP h:mm:ss") << "AP h:mm:ss"
                                << "AM"
                                << "PM";
    QTest::newRow("h:mm:ss AP, Czech markers") << "h:mm:ss AP"
                                               << "dop."
                                               << "odp.";
}

void TestSystemFormats::timeRoundTrip()
{
    QFETCH(QString, longTime);
    QFETCH(QString, amText);
    QFETCH(QString, pmText);

    const SystemFormats f = formats("d.M.yyyy", longTime, amText, pmText);
    // Every second of the day is tried, 86400 in all. The loop stops short of 86400 because
    // addSecs would wrap round to midnight there.
    for (int second = 0; second < 24 * 60 * 60; ++second) {
        const QTime time = QTime(0, 0).addSecs(second);
        const QString text = denovka::formatTime(time, f);
        QCOMPARE(denovka::parseTime(text, f).value_or(QTime()), time);
    }
}

QTEST_GUILESS_MAIN(TestSystemFormats)
#include "test_system_formats.moc"
