/*
 * Checks how an anniversary moves between the dialog's form and the record of text fields kept for
 * it, and how the record is worded for display. A form becomes a record through
 * anniversaryFromForm() and comes back through formFromAnniversary(); on the way a yearly date
 * loses its year, and a position in the days-ahead list becomes a number of days. Today's date and
 * the formats are passed in as arguments, so the expected values hold on whatever day the tests
 * run. The tests share no state, so their order does not matter.
 */
#include "core/anniversaries/anniversary_details.h"
#include "core/anniversaries/anniversary_form.h"
#include "core/anniversaries/yearless_format.h"

#include <QTest>

using namespace denovka;

// Lets a whole form be a column of storedRecord_data(), since Qt Test keeps its table values by
// metatype. The macro has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(denovka::AnniversaryForm)

namespace {

// Only the short date differs from the Czech formats, so a row that fails points at the date
// pattern and not at another setting.
SystemFormats formats(const QString &shortDate)
{
    SystemFormats result = SystemFormats::czech();
    result.shortDate = shortDate;
    return result;
}

// The position is an index into the days-ahead list, not a number of days: 1 stands for a week.
// Usage 0 is yearly, 1 is one-off. The values follow the member order of AnniversaryForm, which
// this initialisation relies on.
AnniversaryForm form(const QString &name, const QString &text, const QDate &day, int position, int usage)
{
    return AnniversaryForm{name, text, day, position, usage};
}

// One joined text lets a single comparison cover the five fields and shows the whole record when
// it fails. The separator is not escaped, so test values must not contain it.
QString fields(const RVyroci &record)
{
    return QStringList{record.name, record.text, record.date, record.days_ahead, record.usage}.join(u'|');
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data gives the rows to the one
// named without that ending. The two are matched by name alone, so they must be renamed together.
class TestAnniversaryForm : public QObject
{
    Q_OBJECT

private slots:
    void yearless_data();
    void yearless();
    void storedRecord_data();
    void storedRecord();
    void daysAheadBothWays();
    void pastQuestion_data();
    void pastQuestion();
    void formOfStoredRecord();
    void details_data();
    void details();
    void infoTexts();
};

void TestAnniversaryForm::yearless_data()
{
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("yearless");
    // The fifth of March has one digit in both day and month, so d differs from dd and M from MM
    // in the result, and unequal numbers show which field comes first.
    QTest::addColumn<QString>("fifthOfMarch");

    // The sixteen usual formats lose their last separator and year.
    QTest::newRow("d/M/yyyy") << "d/M/yyyy"
                              << "d/M"
                              << "5/3";
    QTest::newRow("d/M/yy") << "d/M/yy"
                            << "d/M"
                            << "5/3";
    QTest::newRow("dd/M/yyyy") << "dd/M/yyyy"
                               << "dd/M"
                               << "05/3";
    QTest::newRow("dd/M/yy") << "dd/M/yy"
                             << "dd/M"
                             << "05/3";
    QTest::newRow("d/MM/yyyy") << "d/MM/yyyy"
                               << "d/MM"
                               << "5/03";
    QTest::newRow("d/MM/yy") << "d/MM/yy"
                             << "d/MM"
                             << "5/03";
    QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy"
                                << "dd/MM"
                                << "05/03";
    QTest::newRow("dd/MM/yy") << "dd/MM/yy"
                              << "dd/MM"
                              << "05/03";
    // The order of the fields must come from the format: 3/5 is the fifth of March here, but would
    // be the third of May under d/M/yyyy.
    QTest::newRow("M/d/yyyy") << "M/d/yyyy"
                              << "M/d"
                              << "3/5";
    QTest::newRow("M/d/yy") << "M/d/yy"
                            << "M/d"
                            << "3/5";
    QTest::newRow("MM/d/yyyy") << "MM/d/yyyy"
                               << "MM/d"
                               << "03/5";
    QTest::newRow("MM/d/yy") << "MM/d/yy"
                             << "MM/d"
                             << "03/5";
    QTest::newRow("M/dd/yyyy") << "M/dd/yyyy"
                               << "M/dd"
                               << "3/05";
    QTest::newRow("M/dd/yy") << "M/dd/yy"
                             << "M/dd"
                             << "3/05";
    QTest::newRow("MM/dd/yyyy") << "MM/dd/yyyy"
                                << "MM/dd"
                                << "03/05";
    QTest::newRow("MM/dd/yy") << "MM/dd/yy"
                              << "MM/dd"
                              << "03/05";
    // Dots and hyphens are cut like slashes: d.M.yyyy loses ".yyyy" and leaves d.M.
    QTest::newRow("d.M.yyyy") << "d.M.yyyy"
                              << "d.M"
                              << "5.3";
    QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy"
                                << "dd.MM"
                                << "05.03";
    QTest::newRow("dd-MM-yy") << "dd-MM-yy"
                              << "dd-MM"
                              << "05-03";

    // Year first, and other forms: month and day, or the two fields joined by the separator.
    QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd"
                                << "MM-dd"
                                << "03-05";
    QTest::newRow("yyyy/M/d") << "yyyy/M/d"
                              << "M/d"
                              << "3/5";
    QTest::newRow("yy.MM.dd") << "yy.MM.dd"
                              << "MM.dd"
                              << "03.05";
    // Neither the blanks after the dots nor the closing dot survive: "MM. dd." becomes MM.dd, so
    // the fifth of March reads 03.05.
    QTest::newRow("yyyy. MM. dd.") << "yyyy. MM. dd."
                                   << "MM.dd"
                                   << "03.05";
    QTest::newRow("d. M. yyyy") << "d. M. yyyy"
                                << "d.M"
                                << "5.3";
    // The dot after the year goes with the year, and the one before it too; a result of "d.M."
    // would fail.
    QTest::newRow("d.M.yyyy.") << "d.M.yyyy."
                               << "d.M"
                               << "5.3";
}

void TestAnniversaryForm::yearless()
{
    QFETCH(QString, shortDate);
    QFETCH(QString, yearless);
    QFETCH(QString, fifthOfMarch);

    const SystemFormats system = formats(shortDate);
    QCOMPARE(yearlessFormat(system), yearless);
    QCOMPARE(formatYearless(QDate(2008, 3, 5), system), fifthOfMarch);
    // The date reader takes it as that day in the current year, a leap year or not.
    for (const QDate &day : {QDate(2023, 12, 31), QDate(2024, 2, 29)}) {
        // The text holds no year, so the reader can take it only from today. From 1 June, 31
        // December lies ahead and 29 February behind, and both must stay in today's year instead
        // of moving to the nearest or the next occurrence.
        const QDate today(day.year(), 6, 1);
        // A text the reader refuses gives a null date here, so the row fails as an ordinary
        // comparison.
        QCOMPARE(parseDate(formatYearless(day, system), system, today).value_or(QDate()), day);
    }
}

void TestAnniversaryForm::storedRecord_data()
{
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<AnniversaryForm>("form");
    // True stands for the edit dialog, false for the new one; the difference shows only where the
    // name or text is empty and the day has to be moved.
    QTest::addColumn<bool>("editDialog");
    QTest::addColumn<QString>("stored"); // name|text|date|days_ahead|usage

    const QString czech = QStringLiteral("d.M.yyyy");
    const QString name = QStringLiteral("Jana");
    const QString text = QStringLiteral("1980");
    const QDate march15(2008, 3, 15);
    const QDate leapDay(2024, 2, 29);

    // Position 0 is stored as 14 days, and usage 0 drops the year, so 15 March 2008 becomes 15.3.
    QTest::newRow("yearly, Czech") << czech << form(name, text, march15, 0, 0) << false
                                   << QStringLiteral("Jana|1980|15.3|14|0");
    // Usage 1 keeps the year, without which the one day meant could not be told; position 1 is
    // stored as 7 days.
    QTest::newRow("one-off, Czech") << czech << form(name, text, march15, 1, 1) << false
                                    << QStringLiteral("Jana|1980|15.3.2008|7|1");
    // A yearly 29 February is stored as the 28th, a day that each year has. The move comes before
    // formatting, so it shows in the month-first pattern too: 2/28.
    QTest::newRow("yearly 29 February, M/d/yyyy") << QStringLiteral("M/d/yyyy") << form(name, text, leapDay, 6, 0)
                                                  << false << QStringLiteral("Jana|1980|2/28|0|0");
    QTest::newRow("yearly 29 February, dd.MM.yyyy") << QStringLiteral("dd.MM.yyyy") << form(name, text, leapDay, 5, 0)
                                                    << false << QStringLiteral("Jana|1980|28.02|1|0");
    // A one-off record names its year, and 2024 has a 29 February, so nothing is moved.
    QTest::newRow("one-off 29 February keeps its day")
        << czech << form(name, text, leapDay, 2, 1) << false << QStringLiteral("Jana|1980|29.2.2024|4|1");
    QTest::newRow("year first") << QStringLiteral("yyyy-MM-dd") << form(name, text, march15, 3, 0) << true
                                << QStringLiteral("Jana|1980|03-15|3|0");

    // Empty name and text become the date text: the picked day's in the new dialog, the stored one's in
    // the edit dialog.
    QTest::newRow("new, empty, 1 May") << czech << form({}, {}, QDate(2024, 5, 1), 4, 0) << false
                                       << QStringLiteral("1.5|1.5|1.5|2|0");
    // The text filled in follows the usage: a one-off record gets the year in its name and text as
    // well.
    QTest::newRow("new, empty, one-off") << czech << form({}, {}, QDate(2024, 5, 1), 4, 1) << false
                                         << QStringLiteral("1.5.2024|1.5.2024|1.5.2024|2|1");
    // The name and text are filled from the picked day before it is moved, giving 29.2, while the
    // date field gets 28.2. The edit row below has 28.2 in all three.
    QTest::newRow("new, empty, 29 February")
        << czech << form({}, {}, leapDay, 0, 0) << false << QStringLiteral("29.2|29.2|28.2|14|0");
    QTest::newRow("edit, empty, 29 February")
        << czech << form({}, {}, leapDay, 0, 0) << true << QStringLiteral("28.2|28.2|28.2|14|0");
    // Name and text are filled in separately: the empty name becomes 15.3, the given text stays.
    QTest::newRow("edit, empty name only")
        << czech << form({}, text, march15, 0, 0) << true << QStringLiteral("15.3|1980|15.3|14|0");
    // Only an empty string counts as missing. The blank is neither trimmed nor replaced.
    QTest::newRow("a blank name is a name")
        << czech << form(QStringLiteral(" "), text, march15, 0, 0) << false << QStringLiteral(" |1980|15.3|14|0");
}

void TestAnniversaryForm::storedRecord()
{
    QFETCH(QString, shortDate);
    QFETCH(AnniversaryForm, form);
    QFETCH(bool, editDialog);
    QFETCH(QString, stored);

    // The table carries a plain bool, turned into the dialog kind here.
    const AnniversaryDialog dialog = editDialog ? AnniversaryDialog::Edit : AnniversaryDialog::New;
    QCOMPARE(fields(anniversaryFromForm(form, dialog, formats(shortDate))), stored);
}

void TestAnniversaryForm::daysAheadBothWays()
{
    const QStringList items = daysAheadItems();
    QCOMPARE(items,
             QStringList({QStringLiteral("2 týdny"), QStringLiteral("Týden"), QStringLiteral("4 dny"),
                          QStringLiteral("3 dny"), QStringLiteral("2 dny"), QStringLiteral("1 den"),
                          QStringLiteral("Jen v aktuální den")}));
    // Listed in the order of the items above, so the index is the position. Adding or moving an
    // item means changing both lists, since the loop checks each pair in both directions: position
    // 1 gives 7, and "7" gives 1.
    const QList<int> days{14, 7, 4, 3, 2, 1, 0};
    for (int position = 0; position < items.size(); ++position) {
        QCOMPARE(daysForPosition(position), days[position]);
        QCOMPARE(positionForDays(QString::number(days[position])), position);
    }
    // A stored value outside the list opens on position 0, and confirming it stores 14.
    for (const char *stored : {"5", "-1", "30", "", "x"}) {
        QCOMPARE(positionForDays(QString::fromLatin1(stored)), 0);
    }
    QCOMPARE(daysForPosition(positionForDays(QStringLiteral("5"))), 14);
    // A position outside 0 to 6 gives 0 days, its day only. This differs from an unknown stored
    // number, which opens on position 0 and so becomes 14.
    QCOMPARE(daysForPosition(7), 0);
    QCOMPARE(daysForPosition(-1), 0);

    QCOMPARE(usageItems(),
             QStringList({QStringLiteral("Používat každoročně"), QStringLiteral("Použít jen v daný rok")}));
    // The limit depends on the dialog: a name of 25 characters fits when editing, but not when the
    // record is first made.
    QCOMPARE(anniversaryNameLimit(AnniversaryDialog::New), 20);
    QCOMPARE(anniversaryNameLimit(AnniversaryDialog::Edit), 25);
    // A form made without arguments already holds the starting texts, so the rule for empty names
    // applies only once they are cleared.
    const AnniversaryForm fresh;
    QCOMPARE(fresh.name, QStringLiteral("Výročí"));
    QCOMPARE(fresh.text, QStringLiteral("Text"));
    QCOMPARE(fresh.daysAheadPosition, 0);
    QCOMPARE(fresh.usage, 0);
}

void TestAnniversaryForm::pastQuestion_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("usage");
    QTest::addColumn<bool>("asked");

    // Today is fixed at 10 June 2024 in pastQuestion(). The rows on either side of it pin the
    // limit: the 9th is asked about, the 10th itself is not.
    QTest::newRow("one-off yesterday") << QDate(2024, 6, 9) << 1 << true;
    // Same day and month as today, a year earlier: the comparison has to include the year.
    QTest::newRow("one-off last year") << QDate(2023, 6, 10) << 1 << true;
    QTest::newRow("one-off today") << QDate(2024, 6, 10) << 1 << false;
    QTest::newRow("one-off tomorrow") << QDate(2024, 6, 11) << 1 << false;
    // A yearly record comes round again, so a day already past this year raises no question.
    QTest::newRow("yearly yesterday") << QDate(2024, 6, 9) << 0 << false;
}

void TestAnniversaryForm::pastQuestion()
{
    QFETCH(QDate, day);
    QFETCH(int, usage);
    QFETCH(bool, asked);
    QCOMPARE(needsPastQuestion(form(QStringLiteral("A"), QStringLiteral("B"), day, 0, usage), QDate(2024, 6, 10)),
             asked);
    QCOMPARE(pastAnniversaryTitle(), QStringLiteral("Zastaralý záznam"));
    QCOMPARE(pastAnniversaryQuestion(), QStringLiteral("Zadaný záznam již v minulosti proběhl. Chcete pokračovat?"));
}

void TestAnniversaryForm::formOfStoredRecord()
{
    const SystemFormats czech = SystemFormats::czech();
    // A common year, needed for the 29 February case below, and a date later than 15 March, so
    // that the yearly record has already passed.
    const QDate today(2023, 6, 10);
    auto formOf = [&](const char *date, const char *daysAhead, const char *usage) {
        return formFromAnniversary(RVyroci{QStringLiteral("Jana"), QStringLiteral("Text"), QString::fromUtf8(date),
                                           QString::fromUtf8(daysAhead), QString::fromUtf8(usage)},
                                   czech, today);
    };

    // The missing year is taken from today, even though 15 March is over by 10 June: the form gets
    // 2023, not 2024. The stored 7 days are found at position 1.
    const AnniversaryForm yearly = formOf("15.3", "7", "0");
    QCOMPARE(yearly.name, QStringLiteral("Jana"));
    QCOMPARE(yearly.day, QDate(2023, 3, 15));
    QCOMPARE(yearly.daysAheadPosition, 1);
    QCOMPARE(yearly.usage, 0);

    // A year in the stored text wins over today's: the day stays in 2008. The stored 0 is the last
    // item, position 6.
    const AnniversaryForm oneOff = formOf("15.3.2008", "0", "1");
    QCOMPARE(oneOff.day, QDate(2008, 3, 15));
    QCOMPARE(oneOff.daysAheadPosition, 6);
    QCOMPARE(oneOff.usage, 1);

    // 2023 has no 29 February, so the form opens on the 28th.
    QCOMPARE(formOf("29.2", "5", "0").day, QDate(2023, 2, 28));
    QCOMPARE(formOf("29.2", "5", "0").daysAheadPosition, 0);
    // No year has a 31 February, so the text gives no date and the form falls back to today.
    QCOMPARE(formOf("31.2", "1", "0").day, today);

    // Confirmed unchanged in the edit dialog, the record comes back as it was, but for a value outside
    // the days-ahead list.
    const RVyroci stored{QStringLiteral("Jana"), QStringLiteral("Text"), QStringLiteral("15.3"), QStringLiteral("5"),
                         QStringLiteral("0")};
    // The date goes from 15.3 to 15 March 2023 and back to 15.3, as the year is dropped again. The
    // 5 days go to position 0 and come back as 14.
    QCOMPARE(fields(anniversaryFromForm(formFromAnniversary(stored, czech, today), AnniversaryDialog::Edit, czech)),
             QStringLiteral("Jana|Text|15.3|14|0"));
}

void TestAnniversaryForm::details_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("daysAhead");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("shown"); // date|days-ahead caption|value|usage

    // The caption keeps its closing blank, because the value follows it on display. Zero days
    // changes both parts: the caption loses "dopředu" and the value is a phrase, not a number.
    QTest::newRow("yearly, its day only") << "15.3"
                                          << "0"
                                          << "0"
                                          << "15.březen|Zobrazovat |jen v daný den|Každoročně";
    QTest::newRow("one-off, 1 day") << "15.3.2008"
                                    << "1"
                                    << "1"
                                    << "15.březen 2008|Zobrazovat dopředu |1 den|Jen v zadaný rok";
    // Czech needs three word forms: 1 den, 2 to 4 dny, 5 dnů. The rows from 1 to 5 cover each of
    // them.
    QTest::newRow("2 days") << "1.1"
                            << "2"
                            << "0"
                            << "1.leden|Zobrazovat dopředu |2 dny|Každoročně";
    QTest::newRow("3 days") << "1.1"
                            << "3"
                            << "0"
                            << "1.leden|Zobrazovat dopředu |3 dny|Každoročně";
    QTest::newRow("4 days") << "1.1"
                            << "4"
                            << "0"
                            << "1.leden|Zobrazovat dopředu |4 dny|Každoročně";
    // 7 and 14 days are worded as weeks here, unlike in the texts checked by infoTexts().
    QTest::newRow("a week") << "24.12"
                            << "7"
                            << "0"
                            << "24.prosinec|Zobrazovat dopředu |týden|Každoročně";
    QTest::newRow("two weeks") << "24.12"
                               << "14"
                               << "0"
                               << "24.prosinec|Zobrazovat dopředu |2 týdny|Každoročně";
    // The details show the stored 5 as it is, although the edit form would open the same record on
    // two weeks.
    QTest::newRow("outside the list") << "24.12"
                                      << "5"
                                      << "0"
                                      << "24.prosinec|Zobrazovat dopředu |5 dnů|Každoročně";
    // The day is shown as stored, 29, even though 2023 lacks it; the form made from the same text
    // moves to the 28th.
    QTest::newRow("29.2 in a common year") << "29.2"
                                           << "0"
                                           << "0"
                                           << "29.únor|Zobrazovat |jen v daný den|Každoročně";
    // A text that is no date is shown unchanged, so the user still sees what the record holds.
    QTest::newRow("no date") << "31.2"
                             << "0"
                             << "0"
                             << "31.2|Zobrazovat |jen v daný den|Každoročně";
}

void TestAnniversaryForm::details()
{
    QFETCH(QString, date);
    QFETCH(QString, daysAhead);
    QFETCH(QString, usage);
    QFETCH(QString, shown);

    const RVyroci record{QStringLiteral("Jana"), QStringLiteral("Text"), date, daysAhead, usage};
    // The year 2023 is what makes the 29.2 row a common-year case; a leap year here would leave
    // that case untested.
    const AnniversaryDetails details = anniversaryDetails(record, SystemFormats::czech(), QDate(2023, 6, 10));
    QCOMPARE(details.name, QStringLiteral("Jana"));
    QCOMPARE(details.text, QStringLiteral("Text"));
    QCOMPARE(QStringList({details.date, details.daysAheadCaption, details.daysAheadValue, details.usage}).join(u'|'),
             shown);
}

void TestAnniversaryForm::infoTexts()
{
    auto withDays = [](const char *days) {
        return RVyroci{QStringLiteral("Jana"), QStringLiteral("Text"), QStringLiteral("1.1"), QString::fromUtf8(days),
                       QStringLiteral("0")};
    };
    // This text counts in days throughout: 7 reads "7 dnů", where the details say "týden".
    QCOMPARE(anniversaryInfoDaysAhead(withDays("7")), QStringLiteral("Zobrazovat dopředu 7 dnů"));
    QCOMPARE(anniversaryInfoDaysAhead(withDays("1")), QStringLiteral("Zobrazovat dopředu 1 den"));
    QCOMPARE(anniversaryInfoDaysAhead(withDays("3")), QStringLiteral("Zobrazovat dopředu 3 dny"));
    QCOMPARE(anniversaryInfoDaysAhead(withDays("0")), QStringLiteral("Zobrazovat jen v aktuální den"));
    // The number is printed as given, so callers count from 1.
    QCOMPARE(anniversaryInfoCaption(1, 3), QStringLiteral("Výročí 1 z 3"));
    QCOMPARE(anniversaryInfoHeading(QDate(2024, 12, 24), SystemFormats::czech()),
             QStringLiteral("Výročí dne 24.12.2024"));
    QCOMPARE(anniversaryDeleteQuestion(QStringLiteral("Jana")),
             QStringLiteral("Opravdu chcete vymazat aktuální výročí?\nNázev výročí: Jana"));
    // A usage that is neither 0 nor 1 reads as one-off, the same as 1.
    RVyroci unusual = withDays("0");
    unusual.usage = QStringLiteral("2");
    QCOMPARE(usageText(unusual), QStringLiteral("Jen v zadaný rok"));
}

// Runs without a GUI application, so no display is needed. The include below brings in the
// meta-object code for the test class, which is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestAnniversaryForm)
#include "test_anniversary_form.moc"
