/*
 * Checks the text code that stores when a task is due, in both directions and as shown to the
 * user. A WhenChoice is turned into a string by buildWhen and read back by decodeWhen, while
 * displayText and infoDisplayText turn the same string into Czech wording. Tables of examples
 * cover the edges of the code ranges, and two exhaustive tests build on allRepeatChoices to show
 * that the codes survive a round trip and that no other number up to 2400 is accepted. The
 * remaining tests cover one-off dates and days that a month doesn't have.
 */
#include "core/tasks/repeat_code.h"

#include <QTest>

using namespace denovka;

// Lets a choice be a data column, so that QFETCH can take it out again by type.
Q_DECLARE_METATYPE(denovka::WhenChoice)

namespace denovka {

// Shown by QCOMPARE when two choices differ.
char *toString(const WhenChoice &choice)
{
    const QString text = QStringLiteral("type %1, date %2, weekday %3, day %4, quarter %5, month %6")
                             .arg(int(choice.type))
                             .arg(choice.date.toString(Qt::ISODate))
                             .arg(choice.weekday)
                             .arg(choice.day)
                             .arg(choice.quarter)
                             .arg(choice.month);
    return qstrdup(text.toUtf8().constData());
}

} // namespace denovka

namespace {

// Czech formats with only the short date pattern replaced, the one part these tests vary.
SystemFormats formats(const QString &shortDate)
{
    SystemFormats result = SystemFormats::czech();
    result.shortDate = shortDate;
    return result;
}

// Supplies the year for a date stored without one, and the current day for the past-date test.
const QDate today(2024, 6, 15);

// This builder and those below set only the fields their type uses. The others keep their
// defaults, and a decoded choice is compared with one built this way.
WhenChoice everyDay()
{
    return WhenChoice{.type = TaskType::EveryDay};
}

WhenChoice weekday(int item)
{
    return WhenChoice{.type = TaskType::Weekday, .weekday = item};
}

WhenChoice monthly(int day)
{
    return WhenChoice{.type = TaskType::Monthly, .day = day};
}

WhenChoice quarterly(int quarter, int day)
{
    return WhenChoice{.type = TaskType::Quarterly, .day = day, .quarter = quarter};
}

WhenChoice yearly(int month, int day)
{
    return WhenChoice{.type = TaskType::Yearly, .day = day, .month = month};
}

WhenChoice oneOff(const QDate &date)
{
    return WhenChoice{.type = TaskType::OneOff, .date = date};
}

// Every choice the dialogs can make for a repeating task.
QList<WhenChoice> allRepeatChoices()
{
    // Days run to 31 for each month, so 31 February is included: a code may name a day the month
    // lacks. Over the 31 days this gives 31 monthly, 93 quarterly and 372 yearly choices, plus 9
    // weekday items and every day, 506 in all.
    QList<WhenChoice> choices{everyDay()};
    for (int item = 0; item <= 8; ++item) {
        choices.append(weekday(item));
    }
    for (int day = 1; day <= 31; ++day) {
        choices.append(monthly(day));
        for (int quarter = 1; quarter <= 3; ++quarter) {
            choices.append(quarterly(quarter, day));
        }
        for (int month = 1; month <= 12; ++month) {
            choices.append(yearly(month, day));
        }
    }
    return choices;
}

} // namespace

class TestRepeatCode : public QObject
{
    Q_OBJECT

private slots:
    void displayText_data();
    void displayText();
    void infoDisplayText_data();
    void infoDisplayText();
    void weekdayItemsAreTheDisplayTexts();
    void buildWhen_data();
    void buildWhen();
    void decodeWhen_data();
    void decodeWhen();
    void roundTripOfEveryCode();
    void onlyTheTableIsACode();
    void oneOffDate_data();
    void oneOffDate();
    void mimoMesic_data();
    void mimoMesic();
    void isPastOneOff_data();
    void isPastOneOff();
};

// The codes fall into separate ranges: 0 to 8 for the weekday items, 10 plus the day for monthly,
// 100 times the month of the quarter plus the day for quarterly, and 1000 plus 100 times the month
// plus the day for yearly. So 25 is day 15, 215 is day 15 of the second month, and 1229 is 29
// February.
void TestRepeatCode::displayText_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("expected");

    // The stored value also serves as the row name, so a failure names the code. The literals hold
    // Czech letters and are read as UTF-8.
    auto row = [](const char *when, const char *expected) {
        QTest::newRow(when) << QString::fromUtf8(when) << QString::fromUtf8(expected);
    };
    row("vzdy", "Každý den");
    row("0", "Každé pondělí");
    row("1", "Každé úterý");
    row("2", "Každou středu");
    row("3", "Každý čtvrtek");
    row("4", "Každý pátek");
    row("5", "Každou sobotu");
    row("6", "Každou neděli");
    row("7", "Od pondělí do pátku");
    row("8", "O víkendu");
    row("11", "Pokaždé 1. den v měsíci");
    row("25", "Pokaždé 15. den v měsíci");
    row("41", "Pokaždé 31. den v měsíci");
    row("101", "1. den 1. měsíce čtvrtletí");
    row("215", "15. den 2. měsíce čtvrtletí");
    row("331", "31. den 3. měsíce čtvrtletí");
    row("1105", "Pokaždé 5. ledna");
    row("1229", "Pokaždé 29. února");
    // April has 30 days, yet the code is shown as stored. Whether the day exists is a separate
    // question, answered by mimo_mesic.
    row("1431", "Pokaždé 31. dubna");
    row("2231", "Pokaždé 31. prosince");
    row("1710", "Pokaždé 10. července");

    // Dates and damaged values are shown as stored.
    row("24.12.2006", "24.12.2006");
    row("12/24/2006", "12/24/2006");
    row("", "");
    row("Vzdy", "Vzdy");
    row("abc", "abc");
    // From here on the values sit just outside the ranges: 9 and 10 lie between weekday and
    // monthly codes, 42 would be day 32, 100 and 1100 have day 0, and 132, 332, 1132 and 2232 have
    // day 32.
    row("9", "9");
    row("10", "10");
    row("42", "42");
    row("-5", "-5");
    row("25x", "25x");
    row("2 5", "2 5");
    row("100", "100");
    row("132", "132");
    row("332", "332");
    row("1100", "1100");
    row("1132", "1132");
    row("2232", "2232");

    // Codes are integers as every file's integer is read.
    row("025", "Pokaždé 15. den v měsíci");
    row("+25", "Pokaždé 15. den v měsíci");
    row(" 25 ", "Pokaždé 15. den v měsíci");
    row("08", "O víkendu");
    row("01105", "Pokaždé 5. ledna");
    // The leading zero is dropped before the ranges are applied, so this is 215 and not a code of
    // its own.
    row("0215", "15. den 2. měsíce čtvrtletí");
}

void TestRepeatCode::displayText()
{
    QFETCH(QString, when);
    QFETCH(QString, expected);
    QCOMPARE(denovka::displayText(when), expected);
}

// Only Wednesday, Saturday and Sunday differ from displayText, with "Každá středa" in place of
// "Každou středu". The other rows make sure that the rest stays the same.
void TestRepeatCode::infoDisplayText_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *when, const char *expected) {
        QTest::newRow(when) << QString::fromUtf8(when) << QString::fromUtf8(expected);
    };
    row("2", "Každá středa");
    row("5", "Každá sobota");
    row("6", "Každá neděle");
    row("0", "Každé pondělí");
    row("1", "Každé úterý");
    row("3", "Každý čtvrtek");
    row("4", "Každý pátek");
    row("7", "Od pondělí do pátku");
    row("8", "O víkendu");
    row("vzdy", "Každý den");
    row("25", "Pokaždé 15. den v měsíci");
    row("215", "15. den 2. měsíce čtvrtletí");
    row("1105", "Pokaždé 5. ledna");
    row("24.12.2006", "24.12.2006");
    row("132", "132");
}

void TestRepeatCode::infoDisplayText()
{
    QFETCH(QString, when);
    QFETCH(QString, expected);
    QCOMPARE(denovka::infoDisplayText(when), expected);
}

void TestRepeatCode::weekdayItemsAreTheDisplayTexts()
{
    // An item's position in the list is also its stored code, so reordering the list would change
    // the meaning of saved tasks. Items 0 to 6 are Monday to Sunday, 7 is Monday to Friday and 8
    // is the weekend.
    const QStringList items = weekdayItems();
    QCOMPARE(items.size(), 9);
    for (int item = 0; item < items.size(); ++item) {
        QCOMPARE(items[item], denovka::displayText(QString::number(item)));
    }
    // For these lists only the length is checked, not the texts or their order.
    QCOMPARE(taskTypeItems().size(), 6);
    QCOMPARE(monthItems().size(), 12);
    QCOMPARE(quarterItems().size(), 3);
}

// A one-off date is written in the user's short format, so 1 February 2006 has a different stored
// text in each. The repeat codes are plain numbers, taken at the first and last values of their
// ranges.
void TestRepeatCode::buildWhen_data()
{
    QTest::addColumn<WhenChoice>("choice");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("expected");

    const QString czech = QStringLiteral("d.M.yyyy");
    QTest::newRow("one-off, Czech") << oneOff(QDate(2006, 12, 24)) << czech << "24.12.2006";
    QTest::newRow("one-off, two-digit parts") << oneOff(QDate(2006, 2, 1)) << "dd.MM.yyyy"
                                              << "01.02.2006";
    QTest::newRow("one-off, US") << oneOff(QDate(2006, 2, 1)) << "M/d/yyyy"
                                 << "2/1/2006";
    QTest::newRow("one-off, year first") << oneOff(QDate(2006, 2, 1)) << "yyyy-MM-dd"
                                         << "2006-02-01";
    QTest::newRow("every day") << everyDay() << czech << "vzdy";
    QTest::newRow("Monday") << weekday(0) << czech << "0";
    QTest::newRow("weekend") << weekday(8) << czech << "8";
    QTest::newRow("monthly 1") << monthly(1) << czech << "11";
    QTest::newRow("monthly 31") << monthly(31) << czech << "41";
    QTest::newRow("quarter 1, day 1") << quarterly(1, 1) << czech << "101";
    QTest::newRow("quarter 2, day 31") << quarterly(2, 31) << czech << "231";
    QTest::newRow("quarter 3, day 5") << quarterly(3, 5) << czech << "305";
    QTest::newRow("5 January") << yearly(1, 5) << czech << "1105";
    QTest::newRow("29 February") << yearly(2, 29) << czech << "1229";
    QTest::newRow("31 December") << yearly(12, 31) << czech << "2231";
}

void TestRepeatCode::buildWhen()
{
    QFETCH(WhenChoice, choice);
    QFETCH(QString, shortDate);
    QFETCH(QString, expected);
    QCOMPARE(denovka::buildWhen(choice, formats(shortDate)), expected);
}

void TestRepeatCode::decodeWhen_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<WhenChoice>("choice");

    const QString czech = QStringLiteral("d.M.yyyy");
    QTest::newRow("date") << "24.12.2006" << czech << true << oneOff(QDate(2006, 12, 24));
    // Reading is looser than writing: the pattern d.M.yyyy accepts 01.02.2006, although buildWhen
    // would write 1.2.2006 with it.
    QTest::newRow("date with leading zeros") << "01.02.2006" << czech << true << oneOff(QDate(2006, 2, 1));
    QTest::newRow("US date") << "12/24/2006"
                             << "M/d/yyyy" << true << oneOff(QDate(2006, 12, 24));
    QTest::newRow("year-first date") << "2006-12-24"
                                     << "yyyy-MM-dd" << true << oneOff(QDate(2006, 12, 24));
    // A date is read only by the current format. Day and month are not guessed from another
    // layout, so the result is empty.
    QTest::newRow("date of another format") << "12/24/2006" << czech << false << WhenChoice();
    QTest::newRow("30 February") << "30.2.2024" << czech << false << WhenChoice();
    QTest::newRow("vzdy") << "vzdy" << czech << true << everyDay();
    QTest::newRow("Friday") << "4" << czech << true << weekday(4);
    QTest::newRow("monthly 31") << "41" << czech << true << monthly(31);
    QTest::newRow("quarterly") << "231" << czech << true << quarterly(2, 31);
    QTest::newRow("yearly") << "2231" << czech << true << yearly(12, 31);
    QTest::newRow("31 April as stored") << "1431" << czech << true << yearly(4, 31);
    QTest::newRow("empty") << "" << czech << false << WhenChoice();
    QTest::newRow("word") << "zitra" << czech << false << WhenChoice();
    QTest::newRow("negative") << "-5" << czech << false << WhenChoice();
    QTest::newRow("leading zero") << "041" << czech << true << monthly(31);
    QTest::newRow("blanks around") << " 4 " << czech << true << weekday(4);
    // These are Unicode digits for 41. Only ASCII digits count, otherwise this would be read as
    // monthly on day 31.
    QTest::newRow("full-width digits") << QStringLiteral("\uFF14\uFF11") << czech << false << WhenChoice();
    // Equals 2 to the power of 32 plus 41, so a conversion that wrapped at 32 bits would read it
    // as the valid code 41.
    QTest::newRow("beyond int") << "4294967337" << czech << false << WhenChoice();
    QTest::newRow("day 0 of a quarter") << "200" << czech << false << WhenChoice();
    QTest::newRow("day 32 of a quarter") << "132" << czech << false << WhenChoice();
    // Split by the yearly rule this is month 0, day 5. It is also beyond 331, the last quarterly
    // code, so it belongs to no range.
    QTest::newRow("month 0") << "1005" << czech << false << WhenChoice();
    QTest::newRow("day 0 of a month") << "1300" << czech << false << WhenChoice();
}

void TestRepeatCode::decodeWhen()
{
    QFETCH(QString, when);
    QFETCH(QString, shortDate);
    QFETCH(bool, decoded);
    QFETCH(WhenChoice, choice);

    const std::optional<WhenChoice> result = denovka::decodeWhen(when, formats(shortDate), today);
    QCOMPARE(result.has_value(), decoded);
    // For rows that must not decode, the choice column is just a default filler, and reading the
    // empty optional would be undefined.
    if (decoded) {
        QCOMPARE(*result, choice);
    }
}

// Whatever buildWhen writes must come back from decodeWhen as an equal choice, under four date
// patterns. The dates added to the repeat choices are a leap day, the last day of a year, and a
// day and month of one digit each.
void TestRepeatCode::roundTripOfEveryCode()
{
    const QList<SystemFormats> allFormats{formats(QStringLiteral("d.M.yyyy")), formats(QStringLiteral("dd.MM.yyyy")),
                                          formats(QStringLiteral("M/d/yyyy")), formats(QStringLiteral("yyyy-MM-dd"))};
    for (const SystemFormats &f : allFormats) {
        QList<WhenChoice> choices = allRepeatChoices();
        choices.append(oneOff(QDate(2024, 2, 29)));
        choices.append(oneOff(QDate(1999, 12, 31)));
        choices.append(oneOff(QDate(2024, 1, 1)));
        for (const WhenChoice &choice : choices) {
            const QString when = denovka::buildWhen(choice, f);
            const std::optional<WhenChoice> decoded = denovka::decodeWhen(when, f, today);
            QVERIFY2(decoded.has_value(), qPrintable(when));
            QCOMPARE(*decoded, choice);
        }
    }
    // Guards the generator itself: if it returned fewer choices, the loops above would still pass
    // while checking less.
    QCOMPARE(allRepeatChoices().size(), 1 + 9 + 31 * (1 + 3 + 12));
}

// Builds the set of valid codes from the choices and then tries each number from 0 to 2400, past
// the last code 2231. A number must decode exactly when it is in the set. Since displayText
// returns an unknown value unchanged, comparing its result with the input tests the same border a
// second time.
void TestRepeatCode::onlyTheTableIsACode()
{
    QSet<QString> codes;
    const SystemFormats czech = SystemFormats::czech();
    for (const WhenChoice &choice : allRepeatChoices()) {
        codes.insert(denovka::buildWhen(choice, czech));
    }
    for (int v = 0; v <= 2400; ++v) {
        const QString when = QString::number(v);
        QCOMPARE(decodeRepeatCode(when).has_value(), codes.contains(when));
        QCOMPARE(denovka::displayText(when) == when, !codes.contains(when));
    }
}

void TestRepeatCode::oneOffDate_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QDate>("expected"); // invalid: no one-off date

    QTest::newRow("date") << "24.12.2006" << QDate(2006, 12, 24);
    // The missing year is taken from the day passed in, which gives 2024 here.
    QTest::newRow("without year") << "24.12" << QDate(2024, 12, 24);
    QTest::newRow("vzdy") << "vzdy" << QDate();
    QTest::newRow("code") << "1105" << QDate();
    QTest::newRow("damaged") << "24.13.2006" << QDate();
}

void TestRepeatCode::oneOffDate()
{
    QFETCH(QString, when);
    QFETCH(QDate, expected);
    // An empty result becomes an invalid date, which is how the table marks rows without a one-off
    // date.
    QCOMPARE(denovka::oneOffDate(when, SystemFormats::czech(), today).value_or(QDate()), expected);
}

void TestRepeatCode::mimoMesic_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("message"); // empty: the day exists

    auto row = [](const char *name, int day, int month, const char *message) {
        QTest::newRow(name) << day << month << QString::fromUtf8(message);
    };
    // No year is known for a yearly task, so 29 February is allowed and February counts as having
    // 29 days.
    row("29 February", 29, 2, "");
    row("30 February", 30, 2, "Únor nemá 30 dnů.");
    row("31 February", 31, 2, "Únor nemá 31 dnů.");
    row("30 April", 30, 4, "");
    row("31 April", 31, 4, "Duben nemá 31 dnů.");
    row("31 June", 31, 6, "Červen nemá 31 dnů.");
    row("31 September", 31, 9, "Září nemá 31 dnů.");
    row("31 November", 31, 11, "Listopad nemá 31 dnů.");
    row("31 January", 31, 1, "");
    row("31 March", 31, 3, "");
    row("31 May", 31, 5, "");
    row("31 July", 31, 7, "");
    row("31 August", 31, 8, "");
    row("31 October", 31, 10, "");
    row("31 December", 31, 12, "");
    row("32 January", 32, 1, "Leden nemá 32 dnů.");
    row("1 January", 1, 1, "");
}

void TestRepeatCode::mimoMesic()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, message);

    // Both functions must agree: mimo_mesic is true exactly when there is a message. An empty
    // optional becomes a null string, which Qt treats as equal to the empty text in the table.
    QCOMPARE(mimo_mesic(day, month), !message.isEmpty());
    QCOMPARE(yearlyDayCheckMessage(day, month).value_or(QString()), message);
}

void TestRepeatCode::isPastOneOff_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("past");

    const QDate day = today;
    // The date is compared first. Yesterday at 23:59:59 is past although its time of day is later
    // than now, and tomorrow at midnight is not past although its time is earlier.
    QTest::newRow("yesterday, later time") << day.addDays(-1) << QTime(23, 59, 59) << true;
    QTest::newRow("a minute ago") << day << QTime(10, 14, 30) << true;
    QTest::newRow("a second ago") << day << QTime(10, 15, 29) << true;
    QTest::newRow("this second") << day << QTime(10, 15, 30) << false;
    QTest::newRow("a minute ahead") << day << QTime(10, 16, 30) << false;
    QTest::newRow("tomorrow, earlier time") << day.addDays(1) << QTime(0, 0, 0) << false;
}

void TestRepeatCode::isPastOneOff()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(bool, past);

    // The 700 milliseconds are there on purpose. A task set for 10:15:30 must not count as past
    // during that second, so the comparison has to ignore the fraction; 10:15:29 is already past.
    const QDateTime now(today, QTime(10, 15, 30, 700));
    QCOMPARE(denovka::isPastOneOff(date, time, now), past);
}

QTEST_GUILESS_MAIN(TestRepeatCode)
#include "test_repeat_code.moc"
