/*
 * Checks the way from the program's records to calendar events and back. Repeat codes are turned
 * into recurrences, which are either mapped back to a code or printed as RRULE text. Events built
 * by allDay go through import, which asks planImport what a calendar would add, and the tests read
 * the accepted records and the refused ones from the plan. The export tests look at the event
 * UIDs, which let a later import recognise a record. No state passes between the tests.
 */
#include "core/ical/event_export.h"
#include "core/ical/event_import.h"
#include "core/ical/repeat_rules.h"
#include "core/tasks/task_occurrences.h"

#include <QTest>

using namespace denovka;

namespace {

const QDateTime now(QDate(2027, 6, 15), QTime(12, 0, 0));

// A yearly all-day event, the shape that ends up among the plan's anniversaries. The UID comes
// from the summary, so two events with one summary collide unless the test changes the UID.
CalendarEvent allDay(const QString &summary, const QDate &day, QList<qint64> alarms = {})
{
    CalendarEvent event;
    event.uid = summary + QStringLiteral("@elsewhere");
    event.summary = summary;
    event.allDay = true;
    event.startDate = day;
    // The end date of an all-day event is exclusive: 12 April ends on 13 April.
    event.endDate = day.addDays(1);
    event.alarmOffsets = std::move(alarms);
    Recurrence yearly;
    yearly.frequency = Recurrence::Frequency::Yearly;
    event.recurrence = yearly;
    return event;
}

ImportPlan import(const QList<CalendarEvent> &events, const TaskList &tasks = {},
                  const AnniversaryList &anniversaries = {}, const PlanList &plans = {})
{
    CalendarData data;
    data.events = events;
    return planImport(data, {tasks, anniversaries, plans}, SystemFormats::czech(), now);
}

} // namespace

class TestIcalMapping : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeComesBack();
    void rruleTexts_data();
    void rruleTexts();
    void fieldTexts_data();
    void fieldTexts();
    void daysAheadFromAlarms_data();
    void daysAheadFromAlarms();
    void duplicatesStayOut();
    void stableUids();
    void summary();
};

void TestIcalMapping::everyCodeComesBack()
{
    const SystemFormats formats = SystemFormats::czech();
    QStringList codes{QStringLiteral("vzdy")};
    for (int v = 0; v <= 2231; ++v) {
        const std::optional<WhenChoice> code = decodeRepeatCode(QString::number(v));
        // Yearly codes whose day lies outside their month are left out, such as 1230, which would
        // be 30 February.
        if (code && !(code->type == TaskType::Yearly && mimo_mesic(code->day, code->month))) {
            codes.append(QString::number(v));
        }
    }
    // "vzdy", the weekday codes 0 to 8, days of the month 11 to 41, 31 days for each of three
    // quarter months, and the days of a leap year: 500 codes.
    QCOMPARE(codes.size(), 1 + 9 + 31 + 93 + 366);
    for (const QString &when : codes) {
        const WhenChoice code = *decodeRepeatCode(when);
        // The first day of the rule as an export takes it: any day the code falls on.
        QDate start(2028, 1, 1);
        // Ends because each listed code falls on some day of 2028. Being a leap year, it has the
        // 29 February that 1229 needs; the longest search, for 2231, takes 365 steps.
        while (!fallsOn(code, start)) {
            start = start.addDays(1);
        }
        const std::variant<WhenChoice, QString> back = repeatCodeOf(recurrenceOf(code), start);
        // Checked before std::get, which would throw on the QString alternative; the message names
        // the code that failed.
        QVERIFY2(std::holds_alternative<WhenChoice>(back), qPrintable(when));
        QCOMPARE(buildWhen(std::get<WhenChoice>(back), formats), when);
    }
}

void TestIcalMapping::rruleTexts_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("rrule");
    QTest::newRow("every day") << "vzdy"
                               << "FREQ=DAILY";
    QTest::newRow("Monday") << "0"
                            << "FREQ=WEEKLY;BYDAY=MO";
    QTest::newRow("Sunday") << "6"
                            << "FREQ=WEEKLY;BYDAY=SU";
    QTest::newRow("workdays") << "7"
                              << "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR";
    QTest::newRow("weekend") << "8"
                             << "FREQ=WEEKLY;BYDAY=SA,SU";
    QTest::newRow("monthly 31st") << "41"
                                  << "FREQ=MONTHLY;BYMONTHDAY=31";
    // A quarter code is 100 times the month within the quarter plus the day: 101 gives months 1,
    // 4, 7 and 10, 330 gives 3, 6, 9 and 12.
    QTest::newRow("quarter 1, day 1") << "101"
                                      << "FREQ=MONTHLY;BYMONTH=1,4,7,10;BYMONTHDAY=1";
    QTest::newRow("quarter 3, day 30") << "330"
                                       << "FREQ=MONTHLY;BYMONTH=3,6,9,12;BYMONTHDAY=30";
    QTest::newRow("29 February") << "1229"
                                 << "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29";
    QTest::newRow("31 December") << "2231"
                                 << "FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=31";
}

void TestIcalMapping::rruleTexts()
{
    QFETCH(QString, when);
    QFETCH(QString, rrule);
    QCOMPARE(rruleText(recurrenceOf(*decodeRepeatCode(when))), rrule);
}

void TestIcalMapping::fieldTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("held");
    // The limit counts characters, not bytes: this text has 20 characters but 29 bytes in UTF-8,
    // and still fits into 25.
    QTest::newRow("Czech letters stay") << QStringLiteral("Příliš žluťoučký kůň") << 25
                                        << QStringLiteral("Příliš žluťoučký kůň");
    QTest::newRow("cut to the limit") << QString(30, u'ž') << 25 << QString(25, u'ž');
    // CR and LF each become a space, so the pair leaves two.
    QTest::newRow("line breaks") << QStringLiteral("a\r\nb\nc") << 100 << QStringLiteral("a  b c");
    // The emoji takes two UTF-16 units but gives one question mark, so surrogate pairs are
    // replaced as a whole.
    QTest::newRow("emoji and a smile") << QStringLiteral("Ahoj \U0001F600 ☺") << 100 << QStringLiteral("Ahoj ? ?");
    QTest::newRow("Cyrillic") << QStringLiteral("Москва") << 100 << QStringLiteral("??????");
}

void TestIcalMapping::fieldTexts()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, held);
    QCOMPARE(fieldText(text, limit), held);
}

// The earliest alarm picks the nearest choice of the dialogs that warns no later.
void TestIcalMapping::daysAheadFromAlarms_data()
{
    QTest::addColumn<QList<qint64>>("alarms");
    QTest::addColumn<QString>("daysAhead");
    QTest::newRow("none") << QList<qint64>{} << "0";
    QTest::newRow("at the start") << QList<qint64>{0} << "0";
    // Offsets are seconds from the start, negative before it. An hour does not reach a full day
    // and is rounded up to 1.
    QTest::newRow("an hour before") << QList<qint64>{-3600} << "1";
    QTest::newRow("a day before") << QList<qint64>{-86400} << "1";
    QTest::newRow("five days") << QList<qint64>{-5 * 86400} << "7";
    QTest::newRow("the earliest of two") << QList<qint64>{-86400, -3 * 86400} << "3";
    // No choice in these rows reaches 30 days, so the largest, 14, is taken although it warns
    // later than the alarm.
    QTest::newRow("a month") << QList<qint64>{-30 * 86400} << "14";
    QTest::newRow("after the start") << QList<qint64>{3600} << "0";
}

void TestIcalMapping::daysAheadFromAlarms()
{
    QFETCH(QList<qint64>, alarms);
    QFETCH(QString, daysAhead);
    const ImportPlan plan = import({allDay(QStringLiteral("Eva"), QDate(1990, 4, 12), alarms)});
    QCOMPARE(plan.anniversaries.size(), 1);
    QCOMPARE(plan.anniversaries.first().days_ahead, daysAhead);
    QCOMPARE(plan.anniversaries.first().date, QStringLiteral("12.4"));
}

void TestIcalMapping::duplicatesStayOut()
{
    const CalendarEvent eva = allDay(QStringLiteral("Eva"), QDate(1990, 4, 12));
    CalendarEvent sameUid = allDay(QStringLiteral("Jiná Eva"), QDate(1991, 5, 13));
    sameUid.uid = eva.uid;
    // Equal in all but the UID, so it gets past the UID check and is caught by the comparison of
    // records.
    CalendarEvent sameRecord = eva;
    sameRecord.uid = QStringLiteral("other@elsewhere");
    ImportPlan plan = import({eva, sameUid, sameRecord});
    // The first event wins; the later ones are checked against what the same plan has already
    // accepted.
    QCOMPARE(plan.anniversaries.size(), 1);
    QCOMPARE(plan.refused.size(), 2);
    QCOMPARE(plan.refused.at(0).reason, QStringLiteral("už je v Denovce (stejné UID)"));
    QCOMPARE(plan.refused.at(1).reason, QStringLiteral("stejný záznam už v Denovce je"));

    // A record that was exported carries its identity: the file again finds it, even changed since.
    const AnniversaryList here{{QStringLiteral("Eva"), QStringLiteral("1990"), QStringLiteral("12.4"),
                                QStringLiteral("0"), QStringLiteral("0")}};
    // The day differs from the stored 12.4, so the match can come from the UID alone.
    CalendarEvent exported = allDay(QStringLiteral("Eva"), QDate(1990, 4, 20));
    exported.uid = recordUid(EventOrigin::Anniversary, QStringLiteral("Eva"), 0);
    plan = import({exported}, {}, here);
    QVERIFY(plan.addsNothing());
    QCOMPARE(plan.refused.first().reason, QStringLiteral("už je v Denovce (stejné UID)"));
}

// Records of one name are told apart by their order; a change of other fields keeps the identity.
void TestIcalMapping::stableUids()
{
    const TaskList tasks{{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("vzdy"), QStringLiteral("7:00:00"),
                          QStringLiteral("0")},
                         {QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("vzdy"), QStringLiteral("8:00:00"),
                          QStringLiteral("0")}};
    TaskList changed = tasks;
    changed[0].time = QStringLiteral("9:00:00");
    const AnniversaryList noAnniversaries;
    const PlanList noPlans;
    const auto uids = [&](const TaskList &list) {
        QStringList result;
        for (const CalendarEvent &event :
             exportRecords({list, noAnniversaries, noPlans}, SystemFormats::czech(), now.date(), {}).data.events) {
            result.append(event.uid);
        }
        return result;
    };
    const QStringList first = uids(tasks);
    QCOMPARE(first.size(), 2);
    QVERIFY(first.at(0) != first.at(1));
    QVERIFY(first.at(0).startsWith(QStringLiteral("ukol-")));
    QVERIFY(first.at(0).endsWith(QStringLiteral("@denovka")));
    QCOMPARE(uids(changed), first);
    QCOMPARE(recordUids(tasks, noAnniversaries, noPlans), QSet<QString>(first.cbegin(), first.cend()));
}

void TestIcalMapping::summary()
{
    // Only the list sizes matter here; the untouched plans still appear as 0.
    ImportPlan plan;
    plan.tasks.resize(3);
    plan.anniversaries.resize(2);
    plan.refused.resize(4);
    QCOMPARE(importSummaryText(plan), QStringLiteral("3 úkolů, 2 výročí, 0 plánů; 4 položek nelze převést"));
}

QTEST_GUILESS_MAIN(TestIcalMapping)
#include "test_ical_mapping.moc"
