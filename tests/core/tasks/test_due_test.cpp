/*
 * Checks isTaskDue against written expectations: whether a task falls due in one given second,
 * judged from its date code, its time text and the system's formats. Three table-driven tests feed
 * it: single moments with varying formats, the weekday codes over one week, and the calendar codes
 * over two whole years. Qt Test pairs a test slot with the slot of the same name ending in _data
 * and runs the test once per row built there.
 */
#include "core/tasks/due_test.h"

#include <QTest>

using namespace denovka;

namespace {

// Starts from the Czech formats so that the remaining fields keep their values, then sets AM and
// PM texts, so that 12-hour rows can be written as "2:15:00 PM".
SystemFormats formats(const QString &shortDate, const QString &longTime)
{
    SystemFormats result = SystemFormats::czech();
    result.shortDate = shortDate;
    result.longTime = longTime;
    result.amText = QStringLiteral("AM");
    result.pmText = QStringLiteral("PM");
    return result;
}

Upominka task(const QString &when, const QString &time)
{
    return Upominka{QStringLiteral("Úkol"), QStringLiteral("Text"), when, time, QStringLiteral("0")};
}

// A fixed week: Monday 10 June 2024 .. Sunday 16 June 2024.
const QDate monday(2024, 6, 10);
const QTime alertTime(10, 15, 0);

const char *const weekdayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

} // namespace

class TestDueTest : public QObject
{
    Q_OBJECT

private slots:
    void dueInTheSecond_data();
    void dueInTheSecond();
    void weekdays_data();
    void weekdays();
    void daysOfTwoYears_data();
    void daysOfTwoYears();
};

void TestDueTest::dueInTheSecond_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<bool>("due");

    const QString czechDate = QStringLiteral("d.M.yyyy");
    const QString czechTime = QStringLiteral("H:mm:ss");
    const QDateTime now(monday, alertTime);
    // A row that leaves out a format gets the Czech one; isEmpty() stands for left out, so no row
    // can test an empty format.
    auto row = [&](const char *name, const char *when, const char *time, const QDateTime &moment, bool due,
                   const QString &shortDate = QString(), const QString &longTime = QString()) {
        QTest::newRow(name) << QString::fromUtf8(when) << QString::fromUtf8(time)
                            << (shortDate.isEmpty() ? czechDate : shortDate)
                            << (longTime.isEmpty() ? czechTime : longTime) << moment << due;
    };

    // One-off tasks compare the date as text.
    row("one-off today", "10.6.2024", "10:15:00", now, true);
    // 10:15:00.999 still belongs to the second 10:15:00: the milliseconds must not count.
    row("one-off today, end of the second", "10.6.2024", "10:15:00", now.addMSecs(999), true);
    row("one-off today, a second early", "10.6.2024", "10:15:00", now.addSecs(-1), false);
    row("one-off today, a second late", "10.6.2024", "10:15:00", now.addSecs(1), false);
    row("one-off yesterday", "9.6.2024", "10:15:00", now, false);
    row("one-off tomorrow", "11.6.2024", "10:15:00", now, false);
    // Under d.M.yyyy the day reads 10.6.2024, which differs as text from 10.06.2024, though both
    // name the same day.
    row("one-off with leading zeros", "10.06.2024", "10:15:00", now, false);
    row("one-off, two-digit format", "10.06.2024", "10:15:00", now, true, QStringLiteral("dd.MM.yyyy"));
    row("one-off, US format", "6/10/2024", "10:15:00", now, true, QStringLiteral("M/d/yyyy"));
    row("one-off, year first", "2024-06-10", "10:15:00", now, true, QStringLiteral("yyyy-MM-dd"));
    row("one-off in the format of before", "10.6.2024", "10:15:00", now, false, QStringLiteral("M/d/yyyy"));

    row("vzdy", "vzdy", "10:15:00", now, true);
    row("vzdy on Sunday", "vzdy", "10:15:00", now.addDays(6), true);
    row("vzdy at another time", "vzdy", "10:15:01", now, false);
    // A code is read as every integer of the files is.
    row("monthly with a leading zero", "020", "10:15:00", now, true);
    // A monthly code is 10 plus the day, so 20 means the 10th; blanks around the number do not
    // matter when it is read as an integer.
    row("monthly with blanks around", " 20 ", "10:15:00", now, true);

    // The time is compared as text in the long time format.
    row("time in the 12-hour format", "vzdy", "10:15:00", now.addSecs(4 * 3600), false, QString(),
        QStringLiteral("h:mm:ss AP"));
    // Four hours after 10:15:00 is 14:15:00, which h:mm:ss AP writes as 2:15:00 PM.
    row("time written in the 12-hour format", "vzdy", "2:15:00 PM", now.addSecs(4 * 3600), true, QString(),
        QStringLiteral("h:mm:ss AP"));
    row("morning time, 12-hour format", "vzdy", "10:15:00 AM", now, true, QString(), QStringLiteral("h:mm:ss AP"));
    row("two-digit hours", "vzdy", "9:05:00", QDateTime(monday, QTime(9, 5)), false, QString(),
        QStringLiteral("HH:mm:ss"));
    row("time without seconds", "vzdy", "10:15", now, false);
    // Unlike the code above, the time text is not trimmed before the comparison.
    row("time with spaces", "vzdy", " 10:15:00", now, false);

    // Damaged values never fall due.
    row("empty when", "", "10:15:00", now, false);
    row("word", "zitra", "10:15:00", now, false);
    row("Vzdy", "Vzdy", "10:15:00", now, false);
    row("9", "9", "10:15:00", now, false);
    row("negative", "-10", "10:15:00", now, false);
    // Quarterly codes are 100 times the month within the quarter plus the day: 300 would be day 0
    // of the third month, while 310 below is the 10th of March, June, September and December.
    row("day 0 of a quarter", "300", "10:15:00", now, false);
    // Yearly codes are 1000 plus 100 times the month plus the day, so 1010 has month 0 and 1610
    // below is 10 June.
    row("month 0", "1010", "10:15:00", now, false);
    row("monthly code of the day", "20", "10:15:00", now, true);
    row("quarterly code of the day", "310", "10:15:00", now, true);
    row("yearly code of the day", "1610", "10:15:00", now, true);
}

void TestDueTest::dueInTheSecond()
{
    QFETCH(QString, when);
    QFETCH(QString, time);
    QFETCH(QString, shortDate);
    QFETCH(QString, longTime);
    QFETCH(QDateTime, moment);
    QFETCH(bool, due);

    QCOMPARE(isTaskDue(task(when, time), moment, formats(shortDate, longTime)), due);
}

void TestDueTest::weekdays_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("weekday"); // 0 Monday .. 6 Sunday
    QTest::addColumn<bool>("due");

    for (int code = 0; code <= 8; ++code) {
        for (int weekday = 0; weekday < 7; ++weekday) {
            // Codes 0 to 6 name one weekday, 7 is Monday to Friday and 8 the weekend. For code 8
            // on Saturday (5) both sides of the last comparison are false, which makes it due; for
            // code 7 on Saturday they differ.
            const bool due = code < 7 ? code == weekday : (code == 7) == (weekday < 5);
            QTest::addRow("%d on %s", code, weekdayNames[weekday]) << QString::number(code) << weekday << due;
        }
    }
}

void TestDueTest::weekdays()
{
    QFETCH(QString, when);
    QFETCH(int, weekday);
    QFETCH(bool, due);

    const QDateTime moment(monday.addDays(weekday), alertTime);
    const SystemFormats czech = SystemFormats::czech();
    QCOMPARE(isTaskDue(task(when, QStringLiteral("10:15:00")), moment, czech), due);
    // One second later the same task must no longer be due, so an alert is tied to a single
    // second.
    QVERIFY(!isTaskDue(task(when, QStringLiteral("10:15:00")), moment.addSecs(1), czech));
}

void TestDueTest::daysOfTwoYears_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QList<QDate>>("days"); // every day of 2023 and 2024 on which it falls due

    // Years run in the outer loop and the pairs are given in calendar order, so the list comes out
    // ascending, as the day-by-day search finds it.
    auto inBothYears = [](std::initializer_list<std::pair<int, int>> monthDays) {
        QList<QDate> days;
        for (const int year : {2023, 2024}) {
            for (const auto &[month, day] : monthDays) {
                days.append(QDate(year, month, day));
            }
        }
        return days;
    };
    QList<QDate> firsts;
    for (const int year : {2023, 2024}) {
        for (int month = 1; month <= 12; ++month) {
            firsts.append(QDate(year, month, 1));
        }
    }

    QTest::newRow("41: day 31") << "41"
                                << inBothYears({{1, 31}, {3, 31}, {5, 31}, {7, 31}, {8, 31}, {10, 31}, {12, 31}});
    QTest::newRow("11: day 1") << "11" << firsts;
    // February is left out because it has no 30th in either year; no other day stands in for it.
    QTest::newRow("40: day 30") << "40" << [] {
        QList<QDate> days;
        for (const int year : {2023, 2024}) {
            for (int month = 1; month <= 12; ++month) {
                if (month != 2) {
                    days.append(QDate(year, month, 30));
                }
            }
        }
        return days;
    }();
    QTest::newRow("1229: 29 February") << "1229" << QList<QDate>{QDate(2024, 2, 29)};
    QTest::newRow("1230: 30 February") << "1230" << QList<QDate>();
    QTest::newRow("1431: 31 April") << "1431" << QList<QDate>();
    QTest::newRow("1105: 5 January") << "1105" << inBothYears({{1, 5}});
    QTest::newRow("2231: 31 December") << "2231" << inBothYears({{12, 31}});
    QTest::newRow("101: quarter 1, day 1") << "101" << inBothYears({{1, 1}, {4, 1}, {7, 1}, {10, 1}});
    // The second months of the quarters are February, May, August and November; of these just May
    // and August have 31 days.
    QTest::newRow("231: quarter 2, day 31") << "231" << inBothYears({{5, 31}, {8, 31}});
    QTest::newRow("215: quarter 2, day 15") << "215" << inBothYears({{2, 15}, {5, 15}, {8, 15}, {11, 15}});
    QTest::newRow("331: quarter 3, day 31") << "331" << inBothYears({{3, 31}, {12, 31}});
    QTest::newRow("229: quarter 2, day 29")
        << "229" << QList<QDate>{QDate(2023, 5, 29), QDate(2023, 8, 29), QDate(2023, 11, 29), QDate(2024, 2, 29),
                                 QDate(2024, 5, 29), QDate(2024, 8, 29), QDate(2024, 11, 29)};
    QTest::newRow("one-off") << "24.12.2024" << QList<QDate>{QDate(2024, 12, 24)};
    QTest::newRow("one-off of 29 February") << "29.2.2024" << QList<QDate>{QDate(2024, 2, 29)};
    // 132 lies in the quarterly range, as day 32 of the first month, and so matches no day.
    QTest::newRow("damaged") << "132" << QList<QDate>();
}

void TestDueTest::daysOfTwoYears()
{
    QFETCH(QString, when);
    QFETCH(QList<QDate>, days);

    const SystemFormats czech = SystemFormats::czech();
    const Upominka t = task(when, QStringLiteral("10:15:00"));
    QList<QDate> found;
    // Walks 731 days, 365 and 366, and ends when the year turns to 2025.
    for (QDate day(2023, 1, 1); day.year() <= 2024; day = day.addDays(1)) {
        if (isTaskDue(t, DueMoment(QDateTime(day, alertTime), czech))) {
            found.append(day);
        }
    }
    // Lists compare element by element, so a missing, an extra or a misplaced day fails the row.
    QCOMPARE(found, days);
}

QTEST_GUILESS_MAIN(TestDueTest)
#include "test_due_test.moc"
