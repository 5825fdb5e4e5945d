/*
 * Checks the content of the Czech name-day file through the ordinary reader and day search. The
 * file is parsed once into m_calendar, and the language, name and holiday checks query that shared
 * copy without changing it. The last check goes past the parser to the raw bytes, because line
 * ends and encoding can no longer be seen in decoded text.
 */
#include "core/calendar/name_day_file.h"
#include "core/calendar/name_day_search.h"
#include "core/text/windows1250.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace denovka;

// The name-day file shipped beside the executable.
class TestCzechNameDays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesTheLanguage();
    void everyDayButTheFreeOnesHasAName();
    void findsHolidays_data();
    void findsHolidays();
    void isWindows1250WithCrLf();

private:
    NameDayFile m_calendar;
};

// Qt Test runs this once before the other slots and skips them when a check here fails, so they
// can rely on a filled m_calendar.
void TestCzechNameDays::initTestCase()
{
    QString error;
    const std::optional<NameDayFile> calendar = readNameDayFile(QStringLiteral(DENOVKA_CZECH_ZYK), &error);
    QVERIFY2(calendar, qPrintable(error));
    // QVERIFY2 returns from the function on failure, so the optional holds a value here.
    m_calendar = *calendar;
}

void TestCzechNameDays::namesTheLanguage()
{
    QCOMPARE(m_calendar.language, QStringLiteral("Čeština"));
}

void TestCzechNameDays::everyDayButTheFreeOnesHasAName()
{
    // A leap year, so 29.2 is asked for too.
    QStringList withoutName;
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
        // A day with only a holiday starts with " slavíme " and a day with nothing gives an empty
        // fragment, so both are collected.
        if (!nameDayFragmentForDay(m_calendar, dayKey(day), day.year()).startsWith(u" má svátek ")) {
            withoutName << dayKey(day);
        }
    }
    // The whole list is compared in calendar order, so a name missing on another day fails just as
    // a name added to one of these does. 5.7 is not listed because it has a name as well as a
    // holiday.
    QCOMPARE(withoutName,
             (QStringList{QStringLiteral("1.1"), QStringLiteral("1.5"), QStringLiteral("8.5"), QStringLiteral("6.7"),
                          QStringLiteral("28.10"), QStringLiteral("2.11"), QStringLiteral("25.12")}));
}

void TestCzechNameDays::findsHolidays_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("holiday");

    QTest::newRow("1.1") << QStringLiteral("1.1") << QStringLiteral("Nový rok");
    QTest::newRow("1.5") << QStringLiteral("1.5") << QStringLiteral("Svátek práce");
    QTest::newRow("8.5") << QStringLiteral("8.5") << QStringLiteral("Den vítězství");
    QTest::newRow("5.7") << QStringLiteral("5.7") << QStringLiteral("Den slovanských věrozvěstů Cyrila a Metoděje");
    QTest::newRow("6.7") << QStringLiteral("6.7") << QStringLiteral("Den upálení mistra Jana Husa");
    QTest::newRow("28.9") << QStringLiteral("28.9") << QStringLiteral("Den české státnosti");
    QTest::newRow("28.10") << QStringLiteral("28.10")
                           << QStringLiteral("Den vzniku samostatného československého státu");
    QTest::newRow("17.11") << QStringLiteral("17.11")
                           << QStringLiteral("Den boje za svobodu a demokracii a Mezinárodní den studentstva");
    // The holidays that move with Easter come from the year, after the file's own.
    QTest::newRow("Good Friday 2026") << QStringLiteral("3.4") << QStringLiteral("Velký pátek");
    QTest::newRow("Easter Monday 2026") << QStringLiteral("6.4") << QStringLiteral("Velikonoční pondělí");
    QTest::newRow("24.12") << QStringLiteral("24.12") << QStringLiteral("Štědrý den");
    QTest::newRow("25.12") << QStringLiteral("25.12") << QStringLiteral("1. svátek vánoční");
    QTest::newRow("26.12") << QStringLiteral("26.12") << QStringLiteral("2. svátek vánoční");
}

void TestCzechNameDays::findsHolidays()
{
    QFETCH(QString, day);
    QFETCH(QString, holiday);

    // Easter Sunday 2026 is 5.4, so the rows for 3.4 and 6.4 hold only with this year.
    const QString fragment = nameDayFragmentForDay(m_calendar, day, 2026);
    const QString found = QStringLiteral("slavíme ") + holiday;
    // The holiday must end the fragment or be followed by the comma that joins the next one, so a
    // longer holiday that merely begins with the expected text does not pass.
    QVERIFY2(fragment.endsWith(found) || fragment.contains(found + u','), qPrintable(fragment));
}

void TestCzechNameDays::isWindows1250WithCrLf()
{
    QFile file(QStringLiteral(DENOVKA_CZECH_ZYK));
    // Without QIODevice::Text no line ends are translated, so the CR bytes reach the counts below.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count('\n'));
    // Together the two counts rule out a lone CR or LF. The bytes LF CR CR LF hold two of each but
    // only one CR LF pair, so they pass the first comparison and fail this one.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));

    // Czech letters in UTF-8 are a lead byte C3 to C5 and a continuation byte; in Windows-1250 those
    // lead bytes are letters Czech does not use.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        // A plain char may be signed; C3 would then read as -61 and never fall in the range below.
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const auto next = static_cast<unsigned char>(bytes[i + 1]);
        // For example, č is C4 8D in UTF-8 and is caught here, while in Windows-1250 it is the
        // single byte E8.
        QVERIFY2(!(lead >= 0xC3 && lead <= 0xC5 && next >= 0x80 && next <= 0xBF),
                 qPrintable(QStringLiteral("UTF-8 sequence at byte %1").arg(i)));
    }
    QCOMPARE(encodeWindows1250(decodeWindows1250(bytes)), bytes);
}

QTEST_GUILESS_MAIN(TestCzechNameDays)
#include "test_czech_name_days.moc"
