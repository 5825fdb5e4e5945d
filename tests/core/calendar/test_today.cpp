/*
 * Checks how Today words a given day from the name-day calendar and how it notices that the date
 * has changed. One name-day file is written and loaded before the first test, and the calendar
 * made from it is shared by all tests, so each search leaves its input and result there for the
 * next one. The wording tests hand a date to Nyni and compare the texts; the clock tests go on to
 * call follow with a second date and read the new-day marker, which is cleared by taking it.
 */
#include "core/calendar/name_day_calendar.h"
#include "core/calendar/today.h"
#include "core/text/system_formats.h"
#include "name_day_fixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace denovka;

class TestToday : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildsDayTexts_data();
    void buildsDayTexts();
    void joinsDatePanelText();
    void followsTheClocksDate_data();
    void followsTheClocksDate();
    void markerIsTakenOnce();
    void todaysSearchIsTheLastOne();

private:
    // Declared before m_nameDays and so destroyed after it: the directory outlives the calendar
    // that was loaded from it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<NameDayCalendar> m_nameDays;
};

// When a check in initTestCase fails, Qt Test runs none of the test functions, so they can
// dereference m_nameDays without looking.
void TestToday::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString path = m_dir->filePath(QStringLiteral("test.zyk"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(test::nameDayFileBytes(test::nameDayFixture));
    // Closing flushes the buffered bytes; load opens the path by itself and could otherwise find a
    // file cut short.
    file.close();
    m_nameDays = std::make_unique<NameDayCalendar>();
    QVERIFY(m_nameDays->load(path));
}

void TestToday::buildsDayTexts_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("todayLine");
    QTest::addColumn<QString>("tomorrowNameDay");

    const QString czechDate = QStringLiteral("d.M.yyyy");
    QTest::newRow("a name today, names and a holiday tomorrow")
        << QDate(2026, 4, 30) << czechDate << QStringLiteral("Dnes je čtvrtek 30.4.2026, svátek má Blanka")
        << QStringLiteral("zítra má svátek Filip a Jakub, slavíme Svátek práce");
    QTest::newRow("names and a holiday today, nothing tomorrow")
        << QDate(2026, 5, 1) << czechDate
        << QStringLiteral("Dnes je pátek 1.5.2026, svátek má Filip a Jakub, slavíme Svátek práce")
        << QStringLiteral("zítra");
    // Without a name or holiday the comma after the date stays, as in "7.5.2026,".
    QTest::newRow("nothing today, only a holiday tomorrow")
        << QDate(2026, 5, 7) << czechDate << QStringLiteral("Dnes je čtvrtek 7.5.2026,")
        << QStringLiteral("zítra slavíme Den vítězství");
    QTest::newRow("only a holiday today")
        << QDate(2026, 5, 8) << czechDate << QStringLiteral("Dnes je pátek 8.5.2026, slavíme Den vítězství")
        << QStringLiteral("zítra");
    // Only the printed date becomes 30.04.2026. Blanka is still found, so the search key cannot be
    // cut out of the printed text.
    QTest::newRow("the date in the system format, the day key without zeros")
        << QDate(2026, 4, 30) << QStringLiteral("dd.MM.yyyy")
        << QStringLiteral("Dnes je čtvrtek 30.04.2026, svátek má Blanka")
        << QStringLiteral("zítra má svátek Filip a Jakub, slavíme Svátek práce");
    QTest::newRow("month-first format") << QDate(2026, 4, 30) << QStringLiteral("M/d/yyyy")
                                        << QStringLiteral("Dnes je čtvrtek 4/30/2026, svátek má Blanka")
                                        << QStringLiteral("zítra má svátek Filip a Jakub, slavíme Svátek práce");
    // The holiday's own name contains "má svátek". Turning each occurrence to "svátek má" would
    // spoil it, so the row expects one turn, the one before Silvestr.
    QTest::newRow("only the first má svátek is turned, tomorrow in the next year")
        << QDate(2025, 12, 31) << czechDate
        << QStringLiteral("Dnes je středa 31.12.2025, svátek má Silvestr, slavíme Den, kdy každý má svátek")
        << QStringLiteral("zítra slavíme Nový rok");
}

void TestToday::buildsDayTexts()
{
    QFETCH(QDate, today);
    QFETCH(QString, shortDate);
    QFETCH(QString, todayLine);
    QFETCH(QString, tomorrowNameDay);

    SystemFormats formats = SystemFormats::czech();
    formats.shortDate = shortDate;
    Today day(*m_nameDays, formats);
    day.Nyni(today);
    QCOMPARE(day.date(), today);
    QCOMPARE(day.texts().todayLine, todayLine);
    QCOMPARE(day.getSvatek_zitra(), tomorrowNameDay);
}

void TestToday::joinsDatePanelText()
{
    const SystemFormats formats = SystemFormats::czech();
    Today day(*m_nameDays, formats);
    day.Nyni(QDate(2026, 4, 30));
    QCOMPARE(datePanelText(day.texts()),
             QStringLiteral("Dnes je čtvrtek 30.4.2026, svátek má Blanka, zítra má svátek Filip a Jakub, slavíme "
                            "Svátek práce"));
}

void TestToday::followsTheClocksDate_data()
{
    QTest::addColumn<QDateTime>("taken");
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<bool>("newDay");

    const QDateTime evening(QDate(2026, 4, 30), QTime(23, 59, 59));
    QTest::newRow("later the same day") << evening << QDateTime(QDate(2026, 4, 30), QTime(23, 59, 59, 999)) << false;
    QTest::newRow("just past midnight") << evening << QDateTime(QDate(2026, 5, 1), QTime(0, 0, 0)) << true;
    QTest::newRow("no tick at midnight, a minute later")
        << evening << QDateTime(QDate(2026, 5, 1), QTime(0, 1, 0)) << true;
    QTest::newRow("past midnight into the next year")
        << QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)) << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1)) << true;
    // Dates are compared, not elapsed time: almost sixteen hours back on 30 April is no new day,
    // while 29 April is one although it lies in the past.
    QTest::newRow("the clock moved back within the day")
        << evening << QDateTime(QDate(2026, 4, 30), QTime(8, 0, 0)) << false;
    QTest::newRow("the clock moved back a day") << evening << QDateTime(QDate(2026, 4, 29), QTime(23, 0, 0)) << true;
    QTest::newRow("the clock moved forward a week (a sleep)")
        << evening << QDateTime(QDate(2026, 5, 7), QTime(9, 30, 0)) << true;
}

void TestToday::followsTheClocksDate()
{
    QFETCH(QDateTime, taken);
    QFETCH(QDateTime, clock);
    QFETCH(bool, newDay);

    const SystemFormats formats = SystemFormats::czech();
    Today today(*m_nameDays, formats);
    today.Nyni(taken.date());
    // Nyni sets the marker too. It is taken here, or the take after follow would return true even
    // in the rows that expect no new day.
    QVERIFY(today.takeNewDayMarker());
    const QString before = today.texts().todayLine;
    // Attached after Nyni, so the count below covers follow alone.
    QSignalSpy taken_(&today, &Today::taken);

    QCOMPARE(today.follow(clock.date()), newDay);
    QCOMPARE(today.date(), clock.date());
    QCOMPARE(today.takeNewDayMarker(), newDay);
    QCOMPARE(taken_.size(), newDay ? 1 : 0);
    QCOMPARE(today.texts().todayLine != before, newDay);
    // Once followed, the same clock date is no new day again.
    QVERIFY(!today.follow(clock.date()));
    QVERIFY(!today.takeNewDayMarker());
}

void TestToday::markerIsTakenOnce()
{
    const SystemFormats formats = SystemFormats::czech();
    Today today(*m_nameDays, formats);
    // Before the first Nyni there is no day to announce.
    QVERIFY(!today.takeNewDayMarker());
    // The same day worded again (another name-day file) marks it too.
    today.Nyni(QDate(2026, 4, 30));
    today.Nyni(QDate(2026, 4, 30));
    // Two calls of Nyni leave one marker, not two: the first take clears it.
    QVERIFY(today.takeNewDayMarker());
    QVERIFY(!today.takeNewDayMarker());
}

void TestToday::todaysSearchIsTheLastOne()
{
    const SystemFormats formats = SystemFormats::czech();
    Today today(*m_nameDays, formats);
    QSignalSpy searched(m_nameDays.get(), &NameDayCalendar::searched);
    today.Nyni(QDate(2026, 4, 30));
    // Nyni searches twice, for tomorrow and for today. The shared calendar keeps the last search,
    // so today's has to come second; the other order would leave 1.5 as the input here.
    QCOMPARE(searched.size(), 2);
    QCOMPARE(m_nameDays->input(), QStringLiteral("30.4"));
    QCOMPARE(m_nameDays->mode(), NameDayCalendar::ByDay);
    QCOMPARE(m_nameDays->resultText(), QStringLiteral("30.4. má svátek Blanka"));
    QCOMPARE(m_nameDays->getTextDoKalendare(), QStringLiteral(" má svátek Blanka"));
}

QTEST_GUILESS_MAIN(TestToday)
#include "test_today.moc"
