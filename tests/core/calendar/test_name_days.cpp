/*
 * Checks reading of name-day files, the text comparison behind the searches, and the searches by
 * day and by name. A file is a run of line pairs: the first gives the language, later ones are
 * names until a marker pair, and from the marker on they are holidays. Reading tests write bytes
 * to a temporary file and compare the parsed lists, while the search tests share one calendar
 * parsed at the start. Searches yield a fragment first, and a second function turns it into the
 * sentence for the user, or into a "not found" text when it is empty.
 */
#include "core/calendar/name_day_file.h"
#include "core/calendar/name_day_search.h"
#include "core/text/system_formats.h"
#include "core/text/windows1250.h"
#include "name_day_fixture.h"
#include "support/fifo_in_place.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace denovka;
using namespace Qt::StringLiterals;

namespace {

// Names and holidays are compared as flat lists of line A, line B, so a table row reads like the file.
QStringList flat(const QList<NameDay> &names)
{
    QStringList lines;
    for (const NameDay &entry : names) {
        // Empty strings are kept, so an entry without a name or a day still takes two places and
        // the pairs stay aligned.
        lines << entry.name << entry.day;
    }
    return lines;
}

QStringList flat(const QList<Holiday> &holidays)
{
    QStringList lines;
    for (const Holiday &holiday : holidays) {
        lines << holiday.name << holiday.day;
    }
    return lines;
}

} // namespace

// Qt Test fills a table from each slot whose name ends in _data and runs the slot of the same name
// without that ending once per row.
class TestNameDays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsPairs_data();
    void readsPairs();
    void readingMissingFileFails();
    void readingAFifoFails();
    void comparesText_data();
    void comparesText();
    void searchesByDay_data();
    void searchesByDay();
    void searchesByName_data();
    void searchesByName();
    void holidaysNeedMoreThanTheMarker_data();
    void holidaysNeedMoreThanTheMarker();
    void writesDayKey_data();
    void writesDayKey();

private:
    // A write failure shows as a failed read in the test.
    QString writeFixture(const QByteArray &bytes) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // Parsed once in initTestCase and only read afterwards. It does not depend on the file on
    // disk, which later tests overwrite.
    NameDayFile m_fixture;
};

// Each call reuses one file name, and WriteOnly truncates what was there, so a caller has to read
// the file before the next call. The file is closed on return, which flushes the bytes for the
// reader.
QString TestNameDays::writeFixture(const QByteArray &bytes) const
{
    const QString path = m_dir->filePath(QStringLiteral("test.zyk"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

void TestNameDays::initTestCase()
{
    // The directory lives as long as the test object, because later tests write into it as well.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const std::optional<NameDayFile> calendar =
        readNameDayFile(writeFixture(test::nameDayFileBytes(test::nameDayFixture)));
    QVERIFY(calendar);
    m_fixture = *calendar;
}

void TestNameDays::readsPairs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("holidays");

    // The literals are split because a hex escape takes in every hex digit that follows. Unsplit,
    // C8 followed by the letter e would be read as one larger number; the same holds for E1 before
    // the c of "práce". An escape before t needs no split, since t is not a hex digit.
    QTest::newRow("names, marker, holidays")
        << QByteArray("\xC8"
                      "e\x9Atina\r\n\r\nAnna\r\n26.7\r\n\r\n[Statni]\r\nSv\xE1tek pr\xE1"
                      "ce\r\n1.5\r\n")
        << QStringLiteral("Čeština") << QStringList{QStringLiteral("Anna"), QStringLiteral("26.7")}
        << QStringList{QString(), QStringLiteral("[Statni]"), QStringLiteral("Svátek práce"), QStringLiteral("1.5")};
    // The first pair gives only its line A, so 1.1 turns up in neither list.
    QTest::newRow("line B of the first pair is ignored")
        << QByteArray("Jazyk\r\n1.1\r\nAnna\r\n26.7\r\n") << QStringLiteral("Jazyk")
        << QStringList{QStringLiteral("Anna"), QStringLiteral("26.7")} << QStringList();
    // Nothing but the marker separates the sections, so even a pair that reads like a holiday
    // stays among the names.
    QTest::newRow("no marker: every later pair is a name")
        << QByteArray("Jazyk\r\n\r\nAnna\r\n26.7\r\nNov\xFD rok\r\n1.1\r\n") << QStringLiteral("Jazyk")
        << QStringList{QStringLiteral("Anna"), QStringLiteral("26.7"), QStringLiteral("Nový rok"),
                       QStringLiteral("1.1")}
        << QStringList();
    // The last pair lacks its line B, which is read as empty instead of the pair being dropped.
    QTest::newRow("odd last line among names")
        << QByteArray("Jazyk\r\n\r\nAnna\r\n26.7\r\nEva\r\n") << QStringLiteral("Jazyk")
        << QStringList{QStringLiteral("Anna"), QStringLiteral("26.7"), QStringLiteral("Eva"), QString()}
        << QStringList();
    QTest::newRow("odd last line among holidays")
        << QByteArray("Jazyk\r\n\r\n\r\n[Statni]\r\nNov\xFD rok\r\n") << QStringLiteral("Jazyk") << QStringList()
        << QStringList{QString(), QStringLiteral("[Statni]"), QStringLiteral("Nový rok"), QString()};
    // An empty line A alone does not make a marker; line B has to be the marker text too.
    QTest::newRow("empty name with a day")
        << QByteArray("Jazyk\r\n\r\n\r\n3.3\r\nAnna\r\n26.7\r\n") << QStringLiteral("Jazyk")
        << QStringList{QString(), QStringLiteral("3.3"), QStringLiteral("Anna"), QStringLiteral("26.7")}
        << QStringList();
    QTest::newRow("empty pair is a name, not the marker")
        << QByteArray("Jazyk\r\n\r\n\r\n\r\nAnna\r\n26.7\r\n") << QStringLiteral("Jazyk")
        << QStringList{QString(), QString(), QStringLiteral("Anna"), QStringLiteral("26.7")} << QStringList();
    QTest::newRow("marker text in line B of a named pair is a name")
        << QByteArray("Jazyk\r\n\r\nAnna\r\n[Statni]\r\n") << QStringLiteral("Jazyk")
        << QStringList{QStringLiteral("Anna"), QStringLiteral("[Statni]")} << QStringList();
    // Once the holiday section is open, a repeated marker pair is stored like any other entry and
    // does not switch back to names.
    QTest::newRow("a second marker is a holiday")
        << QByteArray("Jazyk\r\n\r\n\r\n[Statni]\r\n\r\n[Statni]\r\n") << QStringLiteral("Jazyk") << QStringList()
        << QStringList{QString(), QStringLiteral("[Statni]"), QString(), QStringLiteral("[Statni]")};
    // The marker is recognised even in the first pair, where line B is otherwise ignored. The
    // language is then empty, and Anna lands among the holidays.
    QTest::newRow("marker as the first pair")
        << QByteArray("\r\n[Statni]\r\nAnna\r\n26.7\r\n") << QString() << QStringList()
        << QStringList{QString(), QStringLiteral("[Statni]"), QStringLiteral("Anna"), QStringLiteral("26.7")};
    QTest::newRow("LF line ends") << QByteArray("Jazyk\n\nAnna\n26.7\n") << QStringLiteral("Jazyk")
                                  << QStringList{QStringLiteral("Anna"), QStringLiteral("26.7")} << QStringList();
    // An empty file is read successfully and gives an empty calendar; it is not an error as a
    // missing file is.
    QTest::newRow("empty file") << QByteArray() << QString() << QStringList() << QStringList();
}

void TestNameDays::readsPairs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QFETCH(QStringList, holidays);

    const std::optional<NameDayFile> calendar = readNameDayFile(writeFixture(bytes));
    QVERIFY(calendar);
    QCOMPARE(calendar->language, language);
    // The flat lists are compared whole, so the order and number of entries are checked along with
    // their text.
    QCOMPARE(flat(calendar->names), names);
    QCOMPARE(flat(calendar->holidays), holidays);
}

void TestNameDays::readingMissingFileFails()
{
    QString error;
    QVERIFY(!readNameDayFile(m_dir->filePath(QStringLiteral("missing.zyk")), &error));
    // The reason is compared exactly, so the test depends on the Czech wording and not only on the
    // read having failed.
    QCOMPARE(error, QStringLiteral("Soubor nebo adresář neexistuje"));
}

// Opening a FIFO would wait for a writer for good.
void TestNameDays::readingAFifoFails()
{
    const QString path = m_dir->filePath(QStringLiteral("fifo.zyk"));
    const FifoInPlace fifo(path);
    // If the FIFO could not be made, the read would still fail, but because the path is missing.
    // This check keeps the two cases apart.
    QVERIFY(fifo.made());
    QString error;
    QVERIFY(!readNameDayFile(path, &error));
    QCOMPARE(error, QStringLiteral("Není to obyčejný soubor"));
}

void TestNameDays::comparesText_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("equal") << QStringLiteral("Anna") << QStringLiteral("Anna") << true;
    QTest::newRow("A to Z in any case") << QStringLiteral("ANNA") << QStringLiteral("anna") << true;
    // Only A to Z are folded. Č and č are different characters here, although the rest of the name
    // is equal.
    QTest::newRow("accented letter in another case") << QStringLiteral("Čeněk") << QStringLiteral("čeněk") << false;
    QTest::newRow("accented letter inside") << QStringLiteral("VÁCLAV") << QStringLiteral("Václav") << false;
    // V and v fold, Á matches itself exactly, and CLAV folds to clav, so the two are the same.
    QTest::newRow("plain letters around an exact accent")
        << QStringLiteral("vÁCLAV") << QStringLiteral("VÁclav") << true;
    QTest::newRow("accent against a plain letter") << QStringLiteral("Vaclav") << QStringLiteral("Václav") << false;
    QTest::newRow("prefix") << QStringLiteral("Ann") << QStringLiteral("Anna") << false;
    // Days are compared as text and not as numbers, so 09 is not 9.
    QTest::newRow("leading zero") << QStringLiteral("28.09") << QStringLiteral("28.9") << false;
    // These characters sit just outside A to Z and differ by 0x20, exactly as a capital and its
    // small letter do: @ is 0x40 and ` is 0x60, [ is 0x5B and { is 0x7B. Folding that bit without
    // checking the range would make them equal.
    QTest::newRow("letters next to A to Z") << QStringLiteral("@[") << QStringLiteral("`{") << false;
    QTest::newRow("both empty") << QString() << QString() << true;
}

void TestNameDays::comparesText()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);

    QCOMPARE(sameNameDayText(a, b), same);
    // The comparison must not depend on which side holds the typed text, so each row is tried both
    // ways.
    QCOMPARE(sameNameDayText(b, a), same);
}

void TestNameDays::searchesByDay_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("result");

    // Names are joined with " a ", and a holiday follows after a comma. The sentence is the day, a
    // dot and the fragment, which is why the fragment begins with a space.
    QTest::newRow("two names and a holiday")
        << QStringLiteral("1.5") << QStringLiteral(" má svátek Filip a Jakub, slavíme Svátek práce")
        << QStringLiteral("1.5. má svátek Filip a Jakub, slavíme Svátek práce");
    QTest::newRow("one name") << QStringLiteral("30.4") << QStringLiteral(" má svátek Blanka")
                              << QStringLiteral("30.4. má svátek Blanka");
    // With no names in front, the holiday part starts without the comma.
    QTest::newRow("only a holiday") << QStringLiteral("8.5") << QStringLiteral(" slavíme Den vítězství")
                                    << QStringLiteral("8.5. slavíme Den vítězství");
    QTest::newRow("a name and a holiday")
        << QStringLiteral("28.9") << QStringLiteral(" má svátek Václav, slavíme Den české státnosti")
        << QStringLiteral("28.9. má svátek Václav, slavíme Den české státnosti");
    // An entry with an empty name is still a match. The fragment ends in a space but is not empty,
    // so the sentence is built instead of the "not found" text.
    QTest::newRow("empty name") << QStringLiteral("3.3") << QStringLiteral(" má svátek ")
                                << QStringLiteral("3.3. má svátek ");
    QTest::newRow("leading zero is not found")
        << QStringLiteral("28.09") << QString() << QStringLiteral("Zadaný datum nebyl nalezen");
    // The key carries no final dot; the one in the sentence is added when the result is written.
    QTest::newRow("trailing dot is not found")
        << QStringLiteral("30.4.") << QString() << QStringLiteral("Zadaný datum nebyl nalezen");
    QTest::newRow("a day without names") << QStringLiteral("2.5") << QString()
                                         << QStringLiteral("Zadaný datum nebyl nalezen");
}

void TestNameDays::searchesByDay()
{
    QFETCH(QString, day);
    QFETCH(QString, fragment);
    QFETCH(QString, result);

    // In 2026 the Easter holidays are 3.4 and 6.4, which no row asks for, so only the fixture's
    // own entries can appear.
    const QString found = nameDayFragmentForDay(m_fixture, day, 2026);
    QCOMPARE(found, fragment);
    QCOMPARE(dayResultText(day, found), result);
}

void TestNameDays::searchesByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("result");

    QTest::newRow("exact") << QStringLiteral("Anna") << QStringLiteral("26.7")
                           << QStringLiteral("Anna má svátek 26.7.");
    // The name is found without regard to case, but the sentence repeats it as typed and not as
    // the file spells it.
    QTest::newRow("lower case finds Anna")
        << QStringLiteral("anna") << QStringLiteral("26.7") << QStringLiteral("anna má svátek 26.7.");
    // The dot after 2.2 belongs to the joining text, so the fragment has none at its end and the
    // sentence adds the last one.
    QTest::newRow("two days") << QStringLiteral("Marie") << QStringLiteral("2.2. a 12.9")
                              << QStringLiteral("Marie má svátek 2.2. a 12.9.");
    QTest::newRow("small č does not find Č")
        << QStringLiteral("čeněk") << QString() << QStringLiteral("Zadané jméno nebylo nalezeno");
    QTest::newRow("capital Ě does not find ě")
        << QStringLiteral("ČENĚK") << QString() << QStringLiteral("Zadané jméno nebylo nalezeno");
    // Č and ě are typed exactly as in the file, and only E, N and K differ in case, so this finds
    // what the two rows above do not.
    QTest::newRow("Č with plain letters in another case")
        << QStringLiteral("ČENěK") << QStringLiteral("19.7") << QStringLiteral("ČENěK má svátek 19.7.");
    QTest::newRow("part of a name") << QStringLiteral("Ann") << QString()
                                    << QStringLiteral("Zadané jméno nebylo nalezeno");
    // The text is a holiday of the fixture, but a search by name looks only through the names.
    QTest::newRow("holidays are found only by day")
        << QStringLiteral("Svátek práce") << QString() << QStringLiteral("Zadané jméno nebylo nalezeno");
}

void TestNameDays::searchesByName()
{
    QFETCH(QString, name);
    QFETCH(QString, fragment);
    QFETCH(QString, result);

    const QString found = nameDayFragmentForName(m_fixture, name);
    QCOMPARE(found, fragment);
    // The typed name is passed on with the fragment, since the fragment holds only the days.
    QCOMPARE(nameResultText(name, found), result);
}

void TestNameDays::holidaysNeedMoreThanTheMarker_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fragment");

    // The marker pair is the first holiday entry, so its own line B can be found, but only when the section
    // holds more than the marker.
    QTest::newRow("marker alone") << QByteArray("Jazyk\r\n\r\nAnna\r\n26.7\r\n\r\n[Statni]\r\n") << QString();
    // The marker's line A is empty, so the match adds no text after " slavíme ".
    QTest::newRow("marker and a holiday")
        << QByteArray("Jazyk\r\n\r\nAnna\r\n26.7\r\n\r\n[Statni]\r\nNov\xFD rok\r\n1.1\r\n")
        << QStringLiteral(" slavíme ");
}

void TestNameDays::holidaysNeedMoreThanTheMarker()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fragment);

    const std::optional<NameDayFile> calendar = readNameDayFile(writeFixture(bytes));
    QVERIFY(calendar);
    // The marker text is passed as if it were a day, which matches line B of the marker pair
    // itself.
    QCOMPARE(nameDayFragmentForDay(*calendar, u"[Statni]", 2026), fragment);
}

void TestNameDays::writesDayKey_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");

    // The key is the day, a dot and the month, without leading zeros or a final dot. It has to
    // match line B of the file as text, so another form would find nothing.
    QTest::newRow("one digit each") << QDate(2026, 1, 1) << QStringLiteral("1.1");
    QTest::newRow("two-digit day") << QDate(2026, 9, 28) << QStringLiteral("28.9");
    // With 5 and 10 a swapped day and month would show, as they would not in 1.1.
    QTest::newRow("two-digit month") << QDate(2026, 10, 5) << QStringLiteral("5.10");
    QTest::newRow("leap day") << QDate(2024, 2, 29) << QStringLiteral("29.2");
}

void TestNameDays::writesDayKey()
{
    QFETCH(QDate, date);
    QFETCH(QString, key);

    QCOMPARE(dayKey(date), key);
}

QTEST_GUILESS_MAIN(TestNameDays)
#include "test_name_days.moc"
