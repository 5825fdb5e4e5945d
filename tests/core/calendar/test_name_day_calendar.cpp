/*
 * Checks the calendar object that keeps a loaded name-day file together with the current input,
 * mode and result of a search. Each test loads a file from a fresh temporary directory, then
 * searches either by setting input and mode and calling search, or through the two shortcuts that
 * set both themselves. Signal spies count how often a load or a search is announced. A search
 * result comes in two forms, a full sentence and the bare fragment it is built from.
 */
#include "core/calendar/name_day_calendar.h"
#include "name_day_fixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace denovka;

namespace {

// The QFile destructor closes and flushes the file on return, so a load that follows sees all the
// bytes. When the file cannot be opened the path is returned all the same, and the later load
// fails.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

} // namespace

class TestNameDayCalendar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadsTheFileAndItsLanguage();
    void failedLoadEmptiesTheListsAndKeepsTheLanguage();
    void searches_data();
    void searches();
    void searchesByDayAndByNameSetInputAndMode();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_fixture;
};

// Qt Test calls this before each test function and again for each data row. Assigning the new
// directory destroys the previous one, which removes its files, so no test sees what another
// wrote.
void TestNameDayCalendar::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fixture = writeFile(*m_dir, QStringLiteral("czech.zyk"), test::nameDayFileBytes(test::nameDayFixture));
}

void TestNameDayCalendar::loadsTheFileAndItsLanguage()
{
    NameDayCalendar calendar;
    // The spy must exist before the load, since it records only signals sent after it is
    // connected.
    QSignalSpy loaded(&calendar, &NameDayCalendar::loaded);
    QVERIFY(calendar.load(m_fixture));
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(calendar.getJazyk(), QStringLiteral("Čeština"));
    QCOMPARE(calendar.file().names.size(), 10);
    QCOMPARE(calendar.file().names.constFirst().name, QStringLiteral("Anna"));
    // The marker pair that opens the holiday section is kept in the list and counts as one of the
    // six.
    QCOMPARE(calendar.file().holidays.size(), 6);

    // Another file replaces the first one whole.
    const QString other = writeFile(*m_dir, QStringLiteral("slovak.zyk"),
                                    test::nameDayFileBytes({{QStringLiteral("Slovenčina"), QString()},
                                                            {QStringLiteral("Anna"), QStringLiteral("26.7")}}));
    QVERIFY(calendar.load(other));
    QCOMPARE(loaded.size(), 2);
    QCOMPARE(calendar.getJazyk(), QStringLiteral("Slovenčina"));
    // The first pair gives the language and is not counted as a name, so two pairs leave one
    // entry. Anything above one would mean names of the first file had survived.
    QCOMPARE(calendar.file().names.size(), 1);
    QVERIFY(calendar.file().holidays.isEmpty());
}

void TestNameDayCalendar::failedLoadEmptiesTheListsAndKeepsTheLanguage()
{
    NameDayCalendar calendar;
    QVERIFY(calendar.load(m_fixture));
    // Created after the successful load, so the single signal counted below belongs to the failed
    // one.
    QSignalSpy loaded(&calendar, &NameDayCalendar::loaded);
    QString error;
    QVERIFY(!calendar.load(m_dir->filePath(QStringLiteral("missing.zyk")), &error));
    QVERIFY(!error.isEmpty());
    // The window shows the emptied list.
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(calendar.getJazyk(), QStringLiteral("Čeština"));
    QVERIFY(calendar.file().names.isEmpty());
    QVERIFY(calendar.file().holidays.isEmpty());
    // 1.5 has names and a holiday in the fixture, so the "not found" text proves that the search
    // uses the emptied lists.
    calendar.searchByDay(QDate(2026, 5, 1));
    QCOMPARE(calendar.resultText(), QStringLiteral("Zadaný datum nebyl nalezen"));
}

void TestNameDayCalendar::searches_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("fragment");

    // The mode travels through the table as an int and is cast back to the enum in the test.
    QTest::newRow("by day: names and a holiday") << int(NameDayCalendar::ByDay) << "1.5"
                                                 << "1.5. má svátek Filip a Jakub, slavíme Svátek práce"
                                                 << " má svátek Filip a Jakub, slavíme Svátek práce";
    QTest::newRow("by day: nothing") << int(NameDayCalendar::ByDay) << "2.1"
                                     << "Zadaný datum nebyl nalezen"
                                     << "";
    // The sentence repeats the name as it was typed, here in lower case, and adds the closing dot
    // that the fragment lacks.
    QTest::newRow("by name: two days") << int(NameDayCalendar::ByName) << "marie"
                                       << "marie má svátek 2.2. a 12.9."
                                       << "2.2. a 12.9";
    QTest::newRow("by name: holidays are days only") << int(NameDayCalendar::ByName) << "Nový rok"
                                                     << "Zadané jméno nebylo nalezeno"
                                                     << "";
}

void TestNameDayCalendar::searches()
{
    QFETCH(int, mode);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QString, fragment);

    NameDayCalendar calendar;
    QVERIFY(calendar.load(m_fixture));
    QSignalSpy searched(&calendar, &NameDayCalendar::searched);
    calendar.setInput(input);
    calendar.setMode(NameDayCalendar::Mode(mode));
    // Setting input and mode must not start a search; only the call below does, and it is
    // announced once.
    QVERIFY(searched.isEmpty());
    calendar.search(2026);
    QCOMPARE(searched.size(), 1);
    QCOMPARE(calendar.resultText(), result);
    QCOMPARE(calendar.getTextDoKalendare(), fragment);
}

void TestNameDayCalendar::searchesByDayAndByNameSetInputAndMode()
{
    NameDayCalendar calendar;
    // What the name search window shows before any search.
    QCOMPARE(calendar.input(), QStringLiteral("Anna"));
    QCOMPARE(calendar.mode(), NameDayCalendar::ByName);
    QVERIFY(calendar.resultText().isEmpty());

    QVERIFY(calendar.load(m_fixture));
    // The date is turned into the key 28.9, which becomes the input, and its year decides which
    // Easter holidays apply. The return value is the fragment, without the day in front.
    QCOMPARE(calendar.searchByDay(QDate(2026, 9, 28)),
             QStringLiteral(" má svátek Václav, slavíme Den české státnosti"));
    QCOMPARE(calendar.input(), QStringLiteral("28.9"));
    QCOMPARE(calendar.mode(), NameDayCalendar::ByDay);
    // Coming right after a search by day, this also shows that the shortcut switches the mode back
    // and replaces the earlier input and result.
    QCOMPARE(calendar.searchByName(QStringLiteral("Blanka")), QStringLiteral("30.4"));
    QCOMPARE(calendar.input(), QStringLiteral("Blanka"));
    QCOMPARE(calendar.mode(), NameDayCalendar::ByName);
    QCOMPARE(calendar.resultText(), QStringLiteral("Blanka má svátek 30.4."));
}

QTEST_GUILESS_MAIN(TestNameDayCalendar)
#include "test_name_day_calendar.moc"
