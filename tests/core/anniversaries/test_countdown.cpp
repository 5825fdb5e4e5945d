/*
 * Checks how a stored anniversary becomes a countdown entry: the day it next falls on, whether
 * that day is within its days ahead, how the entries are ordered, and which Czech title and text
 * line they get. QtTest calls each _data slot first and then the slot of the same name once per
 * table row, while the plain slots build their lists in place. Today is passed in wherever dates
 * are compared, so the expected values do not depend on the clock. The helpers at the top build
 * formats and records from short texts and turn a countdown into comparable strings.
 */
#include "core/anniversaries/anniversary_dates.h"
#include "core/anniversaries/countdown_texts.h"

#include <QTest>

using namespace denovka;

namespace {

// Starts from the Czech settings and replaces only the short date pattern, so rows with different
// patterns differ in nothing else of the formats.
SystemFormats formats(const QString &shortDate)
{
    SystemFormats result = SystemFormats::czech();
    result.shortDate = shortDate;
    return result;
}

// All four arguments are strings, so swapping two of them would compile unnoticed: days ahead
// comes before usage. The tests below expect usage "0" to be yearly and "1" to be one-off.
RVyroci anniversary(const QString &name, const QString &date, const QString &daysAhead, const QString &usage)
{
    return RVyroci{name, QStringLiteral("Text"), date, daysAhead, usage};
}

// Flattens a countdown into strings such as "Bohouš 1", so that one comparison covers which
// entries came through, their order and their remaining days.
QStringList names(const CurrentAnniversaries &current)
{
    QStringList result;
    for (const CurrentAnniversary &entry : current) {
        result.append(entry.record.name + u' ' + QString::number(entry.remainingDays));
    }
    return result;
}

} // namespace

// QtTest finds the private slots through the meta-object, so a test needs no registration beyond
// its declaration, but a table slot must carry its test's name plus _data.
class TestCountdown : public QObject
{
    Q_OBJECT

private slots:
    void nextOccurrence_data();
    void nextOccurrence();
    void countdownOrder();
    void countdownKeepsRowsAndCopies();
    void sameDateForBothUsages();
    void titles_data();
    void titles();
    void textLines_data();
    void textLines();
};

void TestCountdown::nextOccurrence_data()
{
    // Columns have to exist before the first row, and their names and types must agree with the
    // QFETCH lines in nextOccurrence(). The row lambda streams its values in this same order.
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("daysAhead");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("next"); // invalid: the date does not read
    QTest::addColumn<bool>("current");

    const QString czech = QStringLiteral("d.M.yyyy");
    // Usage comes before days ahead here, the reverse of anniversary(). Both are strings, so a
    // mix-up shows only in the results.
    auto row = [&](const char *name, const QString &shortDate, const char *date, const char *usage,
                   const char *daysAhead, const QDate &today, const QDate &next, bool current) {
        QTest::newRow(name) << shortDate << QString::fromUtf8(date) << QString::fromUtf8(usage)
                            << QString::fromUtf8(daysAhead) << today << next << current;
    };

    // Around the turn of the year.
    row("5 January from 27 December", czech, "5.1", "0", "14", {2023, 12, 27}, {2024, 1, 5}, true);
    // 5 January is 357 days back here, as 2024 is a leap year, against 356 in the row before.
    // Either is far enough for a yearly day to move on to the next January.
    row("5 January from 27 December of a leap year", czech, "5.1", "0", "14", {2024, 12, 27}, {2025, 1, 5}, true);
    // Only 7 days back, so the occurrence stays in this year. The result is then a date before
    // today, which is not current.
    row("3 January from 10 January stays past", czech, "3.1", "0", "14", {2024, 1, 10}, {2024, 1, 3}, false);
    // The switch to next year lies between this row and the next. From 31 December 2023, 14
    // January is 351 days back and becomes 14 January 2024, exactly 14 days ahead; 15 January is
    // 350 days back and stays past.
    row("351 days back moves on", czech, "14.1", "0", "14", {2023, 12, 31}, {2024, 1, 14}, true);
    row("350 days back stays", czech, "15.1", "0", "14", {2023, 12, 31}, {2023, 1, 15}, false);
    // The distance is the 356 days that move a yearly day on, but usage 1 keeps the written year.
    row("one-off in early January never moves", czech, "5.1.2023", "1", "14", {2023, 12, 27}, {2023, 1, 5}, false);
    row("one-off ahead", czech, "30.12.2023", "1", "7", {2023, 12, 27}, {2023, 12, 30}, true);
    // The written year counts for a one-off: the same day and month would be 3 days ahead in 2023,
    // but 2024 puts it out of reach.
    row("one-off in another year", czech, "30.12.2024", "1", "7", {2023, 12, 27}, {2024, 12, 30}, false);

    // Days ahead.
    row("0 days, its day", czech, "15.3", "0", "0", {2024, 3, 15}, {2024, 3, 15}, true);
    row("0 days, the day before", czech, "15.3", "0", "0", {2024, 3, 14}, {2024, 3, 15}, false);
    // The limit is inclusive: 8 March is 7 days before 15 March and counts, while 7 March is 8
    // days before and does not.
    row("7 days, 7 before", czech, "15.3", "0", "7", {2024, 3, 8}, {2024, 3, 15}, true);
    row("7 days, 8 before", czech, "15.3", "0", "7", {2024, 3, 7}, {2024, 3, 15}, false);
    row("7 days, the day after", czech, "15.3", "0", "7", {2024, 3, 16}, {2024, 3, 15}, false);
    row("days ahead with blanks", czech, "15.3", "0", " 7 ", {2024, 3, 8}, {2024, 3, 15}, true);
    // An unreadable number of days does not spoil the date: the occurrence is still found, but the
    // day before it is not current.
    row("days ahead no number", czech, "15.3", "0", "x", {2024, 3, 14}, {2024, 3, 15}, false);
    // The blank before the 0 is ignored, so the record is yearly and moves from 2008 to 2023.
    // Usage "2" in the next row keeps the written year, as a one-off does.
    row("usage with blanks", czech, "24.12.2008", " 0", "7", {2023, 12, 20}, {2023, 12, 24}, true);
    row("usage other than 0 or 1", czech, "24.12.2008", "2", "7", {2023, 12, 20}, {2008, 12, 24}, false);

    // A yearly day is this year's, whatever its text says.
    row("yearly with a year", czech, "24.12.2008", "0", "7", {2023, 12, 20}, {2023, 12, 24}, true);

    // 29 February.
    row("yearly 29.2 in a common year", czech, "29.2", "0", "1", {2023, 2, 27}, {2023, 2, 28}, true);
    row("yearly 29.2 in a leap year", czech, "29.2", "0", "1", {2024, 2, 28}, {2024, 2, 29}, true);
    // 29 February is recognised even when its day and month stand in the other order than the
    // pattern has them, here and in the next row. A common year then puts it on 28 February.
    row("2/29 under a day-first format", czech, "2/29", "0", "1", {2023, 2, 27}, {2023, 2, 28}, true);
    row("29.2 under M/d/yyyy", QStringLiteral("M/d/yyyy"), "29.2", "0", "1", {2023, 2, 27}, {2023, 2, 28}, true);
    row("29.02 under dd.MM.yyyy", QStringLiteral("dd.MM.yyyy"), "29.02", "0", "1", {2023, 2, 27}, {2023, 2, 28}, true);
    row("one-off 29 February 2024", czech, "29.2.2024", "1", "1", {2024, 2, 28}, {2024, 2, 29}, true);
    // With no year in its text, a one-off takes the year of today, 2023, and so lands on 28
    // February as the yearly one does.
    row("one-off yearless 29.2 in a common year", czech, "29.2", "1", "1", {2023, 2, 27}, {2023, 2, 28}, true);
    // Only 29 February gets a substitute day. 30 February exists in no year, so there is no
    // occurrence and the record is not current.
    row("30.2 is no date", czech, "30.2", "0", "14", {2023, 2, 27}, QDate(), false);

    // Other formats.
    row("M/d/yyyy across the year", QStringLiteral("M/d/yyyy"), "1/5", "0", "14", {2023, 12, 27}, {2024, 1, 5}, true);
    row("year first", QStringLiteral("yyyy-MM-dd"), "01-05", "0", "14", {2023, 12, 27}, {2024, 1, 5}, true);
    row("year first, one-off", QStringLiteral("yyyy-MM-dd"), "2024-01-05", "1", "14", {2023, 12, 27}, {2024, 1, 5},
        true);
}

void TestCountdown::nextOccurrence()
{
    QFETCH(QString, shortDate);
    QFETCH(QString, date);
    QFETCH(QString, usage);
    QFETCH(QString, daysAhead);
    QFETCH(QDate, today);
    QFETCH(QDate, next);
    QFETCH(bool, current);

    const RVyroci record = anniversary(QStringLiteral("A"), date, daysAhead, usage);
    // The slot shares its name with the tested function and would hide it, hence the denovka::
    // prefix. value_or() turns a missing occurrence into a null QDate, which equals the QDate() in
    // the table.
    QCOMPARE(denovka::nextOccurrence(record, formats(shortDate), today).value_or(QDate()), next);
    QCOMPARE(isCurrent(record, formats(shortDate), today), current);
    // The list loader has to agree with isCurrent() on every row: a one-record list gives one
    // entry when the record is current and none otherwise.
    QCOMPARE(nacist_lv({record}, formats(shortDate), today).size(), current ? 1 : 0);
}

void TestCountdown::countdownOrder()
{
    const QDate today(2024, 6, 10);
    // In name order, as the anniversary list is kept.
    const AnniversaryList list{
        anniversary(QStringLiteral("Alena"), QStringLiteral("13.6"), QStringLiteral("7"), QStringLiteral("0")),
        anniversary(QStringLiteral("Bohouš"), QStringLiteral("11.6.2024"), QStringLiteral("7"), QStringLiteral("1")),
        anniversary(QStringLiteral("Cyril"), QStringLiteral("13.6"), QStringLiteral("14"), QStringLiteral("0")),
        anniversary(QStringLiteral("Dana"), QStringLiteral("10.6"), QStringLiteral("0"), QStringLiteral("0")),
        anniversary(QStringLiteral("Emil"), QStringLiteral("30.6"), QStringLiteral("14"), QStringLiteral("0")),
        anniversary(QStringLiteral("František"), QStringLiteral("13.6"), QStringLiteral("2"), QStringLiteral("0")),
        anniversary(QStringLiteral("Gita"), QStringLiteral("24.6"), QStringLiteral("14"), QStringLiteral("0")),
    };
    // Emil is 20 days away with 14 allowed and František 3 with 2 allowed, so both drop out, while
    // Gita at exactly 14 stays. Alena and Cyril tie on 3 days and stand in the order of the list.
    const QStringList expected{QStringLiteral("Dana 0"), QStringLiteral("Bohouš 1"), QStringLiteral("Alena 3"),
                               QStringLiteral("Cyril 3"), QStringLiteral("Gita 14")};
    QCOMPARE(names(countdownList(list, SystemFormats::czech(), today)), expected);

    // The list before its sort keeps the list's order.
    const QStringList unsorted{QStringLiteral("Alena 3"), QStringLiteral("Bohouš 1"), QStringLiteral("Cyril 3"),
                               QStringLiteral("Dana 0"), QStringLiteral("Gita 14")};
    QCOMPARE(names(nacist_lv(list, SystemFormats::czech(), today)), unsorted);
}

void TestCountdown::countdownKeepsRowsAndCopies()
{
    const QDate today(2024, 6, 10);
    AnniversaryList list{
        anniversary(QStringLiteral("Alena"), QStringLiteral("20.6"), QStringLiteral("14"), QStringLiteral("0")),
        anniversary(QStringLiteral("Bohouš"), QStringLiteral("1.1"), QStringLiteral("14"), QStringLiteral("0")),
        anniversary(QStringLiteral("Cyril"), QStringLiteral("12.6"), QStringLiteral("14"), QStringLiteral("0")),
    };
    const CurrentAnniversaries current = countdownList(list, SystemFormats::czech(), today);
    // A failed QCOMPARE returns from the slot, so the indexing below is reached only with two
    // entries. Bohouš is missing because 1 January is 161 days back, too few to move on to next
    // year.
    QCOMPARE(current.size(), 2);
    // The row is the index in the source list, not the place in the countdown: Cyril, 2 days away,
    // comes first but carries 2, and Alena, 10 days away, carries 0.
    QCOMPARE(current[0].row, 2);
    QCOMPARE(current[0].next, QDate(2024, 6, 12));
    QCOMPARE(current[1].row, 0);

    // The countdown holds copies: a later change of the list does not reach it.
    list[2].name = QStringLiteral("Změněno");
    QCOMPARE(current[0].record.name, QStringLiteral("Cyril"));
}

// The countdown reads each date text once; its usage still decides where it falls.
void TestCountdown::sameDateForBothUsages()
{
    const QString date = QStringLiteral("5.1.2023");
    // The yearly record stands between two one-off ones with the same text, so an occurrence
    // wrongly reused from a neighbour would change the result.
    const AnniversaryList list{
        anniversary(QStringLiteral("Jednou"), date, QStringLiteral("14"), QStringLiteral("1")),
        anniversary(QStringLiteral("Každý rok"), date, QStringLiteral("14"), QStringLiteral("0")),
        anniversary(QStringLiteral("Znovu jednou"), date, QStringLiteral("14"), QStringLiteral("1")),
    };
    const CurrentAnniversaries current = countdownList(list, SystemFormats::czech(), QDate(2023, 12, 27));
    // Both one-offs stay on 5 January 2023 and are past. The yearly one moves to 2024: 4 days to
    // 31 December plus 5 makes 9.
    QCOMPARE(names(current), QStringList{QStringLiteral("Každý rok 9")});
    QCOMPARE(current[0].next, QDate(2024, 1, 5));
}

void TestCountdown::titles_data()
{
    QTest::addColumn<int>("remainingDays");
    QTest::addColumn<QString>("title");

    // Czech needs three forms of the noun: den for 1, dny for 2 to 4 and dnů from 5 up, and the
    // rows sit on both sides of each change. Zero has a sentence without a number.
    QTest::newRow("today") << 0 << QStringLiteral("Výročí \"Jana\" je aktuální již dnes!");
    QTest::newRow("1") << 1 << QStringLiteral("Výročí \"Jana\" nastane za 1 den");
    QTest::newRow("2") << 2 << QStringLiteral("Výročí \"Jana\" nastane za 2 dny");
    QTest::newRow("4") << 4 << QStringLiteral("Výročí \"Jana\" nastane za 4 dny");
    QTest::newRow("5") << 5 << QStringLiteral("Výročí \"Jana\" nastane za 5 dnů");
    QTest::newRow("9") << 9 << QStringLiteral("Výročí \"Jana\" nastane za 9 dnů");
    QTest::newRow("14") << 14 << QStringLiteral("Výročí \"Jana\" nastane za 14 dnů");
}

void TestCountdown::titles()
{
    QFETCH(int, remainingDays);
    QFETCH(QString, title);
    QCOMPARE(countdownTitle(QStringLiteral("Jana"), remainingDays), title);
}

void TestCountdown::textLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("occurrenceYear");
    QTest::addColumn<QString>("line");

    // A text that is nothing but a year, from 1851 to the year before the occurrence, counts as a
    // birth year, and the line gives the age: 2008 - 1980 = 28. Other texts are shown as they
    // stand.
    const QString birthday = QStringLiteral("Text záznamu: Oslavenec slaví ");
    QTest::newRow("1980 in 2008") << QStringLiteral("1980") << 2008 << birthday + QStringLiteral("28. narozeniny");
    QTest::newRow("1851, the first year")
        << QStringLiteral("1851") << 2008 << birthday + QStringLiteral("157. narozeniny");
    QTest::newRow("born last year") << QStringLiteral("2007") << 2008 << birthday + QStringLiteral("1. narozeniny");
    QTest::newRow("blanks around") << QStringLiteral(" 1980 ") << 2008 << birthday + QStringLiteral("28. narozeniny");
    QTest::newRow("1850 is text") << QStringLiteral("1850") << 2008 << QStringLiteral("Text záznamu: 1850");
    QTest::newRow("the year itself") << QStringLiteral("2008") << 2008 << QStringLiteral("Text záznamu: 2008");
    QTest::newRow("a later year") << QStringLiteral("2010") << 2008 << QStringLiteral("Text záznamu: 2010");
    QTest::newRow("a name with a year") << QStringLiteral("Petr 1980") << 2008
                                        << QStringLiteral("Text záznamu: Petr 1980");
    QTest::newRow("a sign") << QStringLiteral("-1980") << 2008 << QStringLiteral("Text záznamu: -1980");
    // Twenty nines exceed even an unsigned 64-bit integer, so the digits must come out as text and
    // not as a wrapped number.
    QTest::newRow("too long for a number")
        << QStringLiteral("99999999999999999999") << 2008 << QStringLiteral("Text záznamu: 99999999999999999999");
    QTest::newRow("empty") << QString() << 2008 << QStringLiteral("Text záznamu: ");
}

void TestCountdown::textLines()
{
    QFETCH(QString, text);
    QFETCH(int, occurrenceYear);
    QFETCH(QString, line);
    QCOMPARE(countdownTextLine(text, occurrenceYear), line);
}

// Supplies main() with a QCoreApplication, so the test runs without a display. The .moc include
// has to follow the class, because a Q_OBJECT class defined in a .cpp file gets its meta-object
// code that way.
QTEST_GUILESS_MAIN(TestCountdown)
#include "test_countdown.moc"
