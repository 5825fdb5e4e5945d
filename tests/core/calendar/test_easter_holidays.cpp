/*
 * Checks the Czech holidays that move with Easter, first as a plain list for a year and then as
 * part of the day search. The first table compares names and days with known years, including both
 * ends of the range in which Easter can fall. The second builds a small calendar in memory for
 * each row and looks at the order, the duplicates and the case where Easter holidays must stay
 * out.
 */
#include "core/calendar/easter_holidays.h"
#include "core/calendar/name_day_search.h"

#include <QTest>

using namespace denovka;

namespace {

NameDayFile calendarWith(const QList<Holiday> &holidays)
{
    NameDayFile calendar;
    calendar.language = QStringLiteral("Čeština");
    calendar.names = {{QStringLiteral("Hugo"), QStringLiteral("1.4")},
                      {QStringLiteral("Alena"), QStringLiteral("18.4")}};
    // The marker pair comes first, as it does in a calendar read from a file. With an empty
    // argument it stays the only entry, which the search treats as a file without holidays.
    calendar.holidays = {{QString(), QStringLiteral("[Statni]")}};
    calendar.holidays.append(holidays);
    return calendar;
}

} // namespace

class TestEasterHolidays : public QObject
{
    Q_OBJECT

private slots:
    void fallOnTheirDays_data();
    void fallOnTheirDays();
    void joinTheDaySearch_data();
    void joinTheDaySearch();
};

void TestEasterHolidays::fallOnTheirDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("expected");

    const QString friday = QStringLiteral("Velký pátek");
    const QString monday = QStringLiteral("Velikonoční pondělí");
    // Each row lists name, day, name, day in the order of the result. Easter Sunday 2024 is 31.3,
    // so the Friday stays in March and the Monday moves to April.
    QTest::newRow("2024") << 2024 << QStringList{friday, "29.3", monday, "1.4"};
    QTest::newRow("2025") << 2025 << QStringList{friday, "18.4", monday, "21.4"};
    QTest::newRow("2027") << 2027 << QStringList{friday, "26.3", monday, "29.3"};
    QTest::newRow("2038, the latest Easter") << 2038 << QStringList{friday, "23.4", monday, "26.4"};
    QTest::newRow("2285, the earliest Easter") << 2285 << QStringList{friday, "20.3", monday, "23.3"};
    QTest::newRow("2016, the first Good Friday off") << 2016 << QStringList{friday, "25.3", monday, "28.3"};
    // Good Friday is in the list only from 2016 on, so the year before gives the Monday alone.
    QTest::newRow("2015, Monday only") << 2015 << QStringList{monday, "6.4"};
}

void TestEasterHolidays::fallOnTheirDays()
{
    QFETCH(int, year);
    QFETCH(QStringList, expected);

    QStringList found;
    for (const Holiday &holiday : easterHolidays(year)) {
        found << holiday.name << holiday.day;
    }
    QCOMPARE(found, expected);
    // Two days after Friday and one before Monday must be a real Sunday, which the strings above
    // do not show.
    QCOMPARE(easterSunday(year).dayOfWeek(), Qt::Sunday);
}

void TestEasterHolidays::joinTheDaySearch_data()
{
    QTest::addColumn<QList<Holiday>>("fileHolidays");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("fragment");

    const QList<Holiday> plain{{QStringLiteral("Nový rok"), QStringLiteral("1.1")}};
    // Hugo has 1.4, which is also Easter Monday in 2024, so one day brings both a name and a
    // movable holiday.
    QTest::newRow("after the names") << plain << QStringLiteral("1.4") << 2024
                                     << QStringLiteral(" má svátek Hugo, slavíme Velikonoční pondělí");
    QTest::newRow("alone") << plain << QStringLiteral("29.3") << 2024 << QStringLiteral(" slavíme Velký pátek");
    // In 2025 Easter Monday is 21.4, so the same day gives only the name.
    QTest::newRow("only in its year") << plain << QStringLiteral("1.4") << 2025 << QStringLiteral(" má svátek Hugo");
    QTest::newRow("after the file's holiday of the day")
        << QList<Holiday>{{QStringLiteral("Den Alen"), QStringLiteral("18.4")}} << QStringLiteral("18.4") << 2025
        << QStringLiteral(" má svátek Alena, slavíme Den Alen, slavíme Velký pátek");
    // The file's entry differs from the computed one only in the case of V. They count as the same
    // holiday, and the file's spelling is the one shown.
    QTest::newRow("a file that names it is not repeated")
        << QList<Holiday>{{QStringLiteral("velký pátek"), QStringLiteral("18.4")}} << QStringLiteral("18.4") << 2025
        << QStringLiteral(" má svátek Alena, slavíme velký pátek");
    // 1.4.2024 is Easter Monday, yet nothing is added, because the calendar holds no holiday
    // beyond the marker.
    QTest::newRow("a file without holidays gets none")
        << QList<Holiday>{} << QStringLiteral("1.4") << 2024 << QStringLiteral(" má svátek Hugo");
}

void TestEasterHolidays::joinTheDaySearch()
{
    QFETCH(QList<Holiday>, fileHolidays);
    QFETCH(QString, day);
    QFETCH(int, year);
    QFETCH(QString, fragment);

    QCOMPARE(nameDayFragmentForDay(calendarWith(fileHolidays), day, year), fragment);
}

QTEST_GUILESS_MAIN(TestEasterHolidays)
#include "test_easter_holidays.moc"
