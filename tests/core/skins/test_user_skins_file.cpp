/*
 * Checks how the user skins file is created, loaded, repaired and saved, working on real files in
 * a temporary directory. A test puts chosen bytes at the path, loads them with a fixed time, and
 * compares the returned list, the messages and what is then on the disk. A wrong line count costs
 * all the skins, while a bad colour costs only that colour; in both cases the damaged file is kept
 * beside the new one. The last test passes the loaded list on to the settings check, which decides
 * by it which slot values are valid.
 */
#include "core/app/settings.h"
#include "core/skins/skin_store.h"
#include "core/skins/start_skin.h"
#include "core/skins/user_skins.h"
#include "core/text/text_file.h"
#include "core/text/windows1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;

namespace {

// Fixed, so the name of a kept copy is known in advance: this time gives the ending
// 20240315-093000.
const QDateTime now(QDate(2024, 3, 15), QTime(9, 30, 0));

// The sample file, as written beside a program started without one: 51 lines of Windows-1250.
const QStringList sampleLines{
    "2",         "",          "Omalovánky", "$00C56A31",  "clSkyBlue", "clBlack",   "$00C56A31", "clGreen",
    "$00F7BE9F", "$00F29766", "clGreen",    "clWhite",    "$005BEEE7", "$005BEEE7", "$00C56A31", "clGreen",
    "$005B6AEE", "clBlack",   "clBlack",    "clBlack",    "clBlack",   "clBlack",   "clWhite",   "$00F2F2F2",
    "clBlack",   "$00E1FFFF", "",           "Růžovááááá", "$00B873F0", "$00F1D9FF", "clBlack",   "$00B873F0",
    "$00642EE2", "$00E160FD", "$00AE3DDA",  "$007744EE",  "clBlack",   "$00DDFFEE", "$00D5FDFF", "$00B873F0",
    "$00642EE2", "$008F9300", "clBlack",    "clBlack",    "clBlack",   "clBlack",   "clBlack",   "clWhite",
    "$00E7B1F8", "clBlack",   "clSkyBlue",
};

// The last line gets its line end too, so the number of "\r\n" equals the number of lines.
QByteArray crLf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encodeWindows1250(line) + "\r\n";
    }
    return bytes;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be read gives empty bytes here, so it differs from any expected content that
// is not empty.
QByteArray fileBytes(const QString &path)
{
    return readFileBytes(path).value_or(QByteArray());
}

// Returns bare file names without the directory; callers put m_dir in front before opening one.
QStringList damagedCopies(const QString &directory)
{
    return QDir(directory).entryList({"denovka.zys.damaged-*"}, QDir::Files);
}

} // namespace

class TestUserSkinsFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. Replacing m_dir removes the
    // previous directory, so a test starts without a skins file unless it writes one.
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath("denovka.zys");
    }

    void aMissingFileIsCreatedWithTheTwoSamples()
    {
        const UserSkinsLoad load = skiny_nahraj(m_path, now);
        QCOMPARE(load.messages, QStringList());
        QCOMPARE(load.error, QString());
        QCOMPARE(load.skins.lines(), sampleLines);
        QCOMPARE(load.skins.count(), 2);
        QCOMPARE(load.skins.name(0), "Omalovánky");
        QCOMPARE(load.skins.name(1), "Růžovááááá");

        // The bytes are checked apart from the lines because reading and writing could share an
        // encoding mistake and still agree. In Windows-1250, "á" is 0xE1, "ů" is 0xF9 and "ž" is
        // 0x9E, one byte for each letter.
        const QByteArray bytes = fileBytes(m_path);
        QCOMPARE(bytes.count("\r\n"), 51);
        QVERIFY(bytes.startsWith("2\r\n\r\nOmalov\xe1nky\r\n$00C56A31\r\nclSkyBlue\r\n"));
        QVERIFY(bytes.contains("\r\n\r\nR\xf9\x9eov\xe1\xe1\xe1\xe1\xe1\r\n$00B873F0\r\n"));
        QVERIFY(bytes.endsWith("\r\n$00E7B1F8\r\nclBlack\r\nclSkyBlue\r\n"));
        QCOMPARE(readLines(m_path), std::optional<QStringList>(sampleLines));
    }

    void aSampleSkinReadsAsItsColours()
    {
        const UserSkinList samples = UserSkinList::samples();
        const std::optional<ColourScheme> colours = samples.colours(0);
        QVERIFY(colours);
        // The digits of "$00C56A31" are taken as the value itself, while a name is looked up:
        // "clSkyBlue" gives 0x00F0CAA6. colourText below returns the stored text without that
        // step.
        QCOMPARE((*colours)[ColourSlot::MenuBar], Colour{0x00C56A31});
        QCOMPARE((*colours)[ColourSlot::SelectedMenuItem], Colour{0x00F0CAA6});
        QCOMPARE((*colours)[ColourSlot::DialMain], Colour{0x005B6AEE});
        QCOMPARE((*colours)[ColourSlot::Centre], Colour{0x00FFFFFF});
        QCOMPARE((*colours)[ColourSlot::DialSecondary], Colour{0x00E1FFFF});
        QCOMPARE(samples.colourText(1, ColourSlot::DialSecondary), "clSkyBlue");
        // An index on either side of the two samples gives no colours and an empty name.
        QCOMPARE(samples.colours(2), std::nullopt);
        QCOMPARE(samples.colours(-1), std::nullopt);
        QCOMPARE(samples.name(2), QString());
    }

    void aWholeFileLoadsAsItIs_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("count");

        QTest::newRow("no skins") << QStringList{"0"} << 0;
        QTest::newRow("the samples") << sampleLines << 2;
        QStringList unusual = sampleLines;
        unusual[1] = "not empty";
        unusual[2] = "";
        unusual[3] = "clgreen";
        unusual[4] = "12345";
        unusual[5] = "$ff";
        QTest::newRow("separator and name not checked, any colour text") << unusual << 2;
    }

    void aWholeFileLoadsAsItIs()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        QVERIFY(writeBytes(m_path, crLf(lines)));

        const UserSkinsLoad load = skiny_nahraj(m_path, now);
        QCOMPARE(load.messages, QStringList());
        QCOMPARE(load.error, QString());
        QCOMPARE(load.skins.lines(), lines);
        QCOMPARE(load.skins.count(), count);
        // Loading a whole file must not rewrite it, so unusual spellings stay byte for byte as
        // they were.
        QCOMPARE(fileBytes(m_path), crLf(lines));
        QVERIFY(damagedCopies(m_dir->path()).isEmpty());
    }

    // A file matches when it has 1 + 25 * count lines. Count 2 needs 51, so 50 or 52 lines fail,
    // and count 3 would need 76. A count that is negative, too large for a number or followed by a
    // space is refused, as is a file without a count line.
    void aFileThatDoesNotMatchItsCountLosesAllSkins_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        QStringList threeOfTwo = sampleLines;
        threeOfTwo[0] = "3";
        QTest::newRow("count 3 with 51 lines") << crLf(threeOfTwo);
        QTest::newRow("a line more") << crLf(sampleLines) + "\r\n";
        QTest::newRow("a line less") << crLf(sampleLines.mid(0, 50));
        QStringList word = sampleLines;
        word[0] = "dva";
        QTest::newRow("count is no number") << crLf(word);
        QStringList spaced = sampleLines;
        spaced[0] = "2 ";
        QTest::newRow("count with a space") << crLf(spaced);
        QTest::newRow("negative count") << QByteArray("-1\r\n");
        QTest::newRow("huge count") << QByteArray("99999999999999999999\r\n");
        QTest::newRow("empty file") << QByteArray();
    }

    void aFileThatDoesNotMatchItsCountLosesAllSkins()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeBytes(m_path, bytes));

        const UserSkinsLoad load = skiny_nahraj(m_path, now);
        // The list left over is the single count line "0", and the same goes to the disk, so the
        // next load finds a whole file.
        QCOMPARE(load.skins.lines(), QStringList{"0"});
        QCOMPARE(load.skins.count(), 0);
        QCOMPARE(load.error, QString());
        // The literals have no comma between them, so they join into one message of two lines.
        QCOMPARE(load.messages,
                 QStringList{"Soubor denovka.zys je poškozen. Všechny uživatelské skiny budou smazány.\n"
                             "Poškozený soubor byl uschován jako denovka.zys.damaged-20240315-093000."});
        QCOMPARE(fileBytes(m_path), QByteArray("0\r\n"));
        QCOMPARE(fileBytes(m_dir->filePath("denovka.zys.damaged-20240315-093000")), bytes);
    }

    // What the file held is what the run works with; the scheme applied before may name skins that
    // are gone, so it goes.
    void theStoreTakesTheLoadedSkinsAndForgetsTheScheme()
    {
        SkinStore store;
        // Gives the store a scheme and skins first, so that the checks below show them being
        // replaced and not merely absent from the start.
        store.currentScheme().store(UserSkinList::samples().colours(0).value());
        store.setUserSkins(UserSkinList::samples());
        // One line with the count 3 falls far short of the 76 needed, so the load ends with no
        // skins.
        QVERIFY(writeBytes(m_path, "3\r\n"));

        const UserSkinsLoad load = store.skiny_nahraj(m_path, now);
        QCOMPARE(load.messages.size(), 1);
        QCOMPARE(store.userSkins(), UserSkinList());
        QCOMPARE(store.currentScheme().colours(), std::nullopt);
        QCOMPARE(store.currentScheme().text(ColourSlot::MenuBar), QString());

        // The load before left a valid file with the count 0. It has to go, or the samples would
        // not be created again.
        QVERIFY(QFile::remove(m_path));
        QVERIFY(store.skiny_nahraj(m_path, now).messages.isEmpty());
        QCOMPARE(store.userSkins(), UserSkinList::samples());
    }

    void aColourThatIsNoColourBecomesGreen()
    {
        QStringList lines = sampleLines;
        lines[25 + 2 + 9] = "ruzova"; // the second skin's base text
        lines[25 + 2 + 10] = "clgreen";
        QVERIFY(writeBytes(m_path, crLf(lines)));

        const UserSkinsLoad load = skiny_nahraj(m_path, now);
        const QStringList copies = damagedCopies(m_dir->path());
        QCOMPARE(copies.size(), 1);
        QCOMPARE(load.messages,
                 QStringList{"Soubor denovka.zys je poškozen. Barvy okna programu mohou být změněny!\n"
                             "Poškozený soubor byl uschován jako " +
                             copies.constFirst() + "."});
        // The copy holds the file as it was before the repair; only the file at the usual path
        // gets the replaced colour.
        QCOMPARE(fileBytes(m_dir->filePath(copies.constFirst())), crLf(lines));
        QStringList repaired = lines;
        repaired[25 + 2 + 9] = "clgreen";
        QCOMPARE(load.skins.lines(), repaired);
        QCOMPARE(fileBytes(m_path), crLf(repaired));
        QCOMPARE(load.skins.colours(1)->operator[](ColourSlot::BaseText), Colour{0x00008000});

        // The repair was written to the disk, so a second load finds nothing to report and gives
        // the same skins.
        const UserSkinsLoad again = skiny_nahraj(m_path, now);
        QCOMPARE(again.messages, QStringList());
        QCOMPARE(again.skins, load.skins);
    }

    void eachBadColourHasItsMessage()
    {
        QStringList lines = sampleLines;
        lines[3] = "";
        lines[25] = "$";
        lines[50] = "clSkyBlu";
        QVERIFY(writeBytes(m_path, crLf(lines)));

        const UserSkinsLoad load = skiny_nahraj(m_path, now);
        QCOMPARE(load.messages.size(), 3);
        // Three bad colours give three messages but one copy, so only the last message names the
        // copy.
        QCOMPARE(load.messages.mid(0, 2),
                 QStringList(2, "Soubor denovka.zys je poškozen. Barvy okna programu mohou být změněny!"));
        QVERIFY(load.messages.last().contains("!\nPoškozený soubor byl uschován jako denovka.zys.damaged-"));
        QCOMPARE(load.skins.lines().at(3), "clgreen");
        QCOMPARE(load.skins.lines().at(25), "clgreen");
        QCOMPARE(load.skins.lines().at(50), "clgreen");
        QCOMPARE(damagedCopies(m_dir->path()).size(), 1);
    }

    void aFileThatCannotBeReadIsReported()
    {
        // A directory under the file's name exists but cannot be read as a file. That is an error
        // and not damage: the list is empty and no message speaks of a repair.
        QVERIFY(QDir(m_dir->path()).mkdir("denovka.zys"));
        const UserSkinsLoad load = skiny_nahraj(m_path, now);
        QCOMPARE(load.skins.lines(), QStringList{"0"});
        // Only the start is compared; the reason after the colon is left open.
        QVERIFY2(load.error.startsWith("Soubor denovka.zys nelze přečíst: "), qPrintable(load.error));
        QCOMPARE(load.messages, QStringList());
    }

    void aFileThatCannotBeCreatedIsReported()
    {
        // A plain file used as a directory makes the creation fail. The samples are still
        // returned, so the run has skins even though nothing was saved.
        QVERIFY(writeBytes(m_dir->filePath("plain"), "x"));
        const QString inside = m_dir->filePath("plain/denovka.zys");
        const UserSkinsLoad load = skiny_nahraj(inside, now);
        QCOMPARE(load.skins.lines(), sampleLines);
        QCOMPARE(load.error, "Soubor denovka.zys nelze vytvořit: Část cesty není adresář");
    }

    void savingKeepsEachValueOnItsLine()
    {
        QStringList lines = sampleLines;
        // A line break inside a name would add lines and break the match with the count, which
        // would cost all the skins on the next load. Saving turns "\r" and "\n" into one space
        // each, hence the two spaces expected below.
        lines[2] = "Dvě\r\nřádky";
        QString error;
        QVERIFY(skiny_uloz(m_path, UserSkinList(lines), &error));
        const UserSkinsLoad load = skiny_nahraj(m_path, now);
        QCOMPARE(load.messages, QStringList());
        QCOMPARE(load.skins.name(0), "Dvě  řádky");
    }

    // The settings check takes the loaded list: a slot may name any skin it holds.
    void settingsSlotsNameTheLoadedSkins_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("repaired");
        QTest::addColumn<bool>("message");

        QTest::newRow("first skin") << "0"
                                    << "0" << false;
        QTest::newRow("second skin") << "1"
                                     << "1" << false;
        QTest::newRow("no third skin") << "2"
                                       << "-1" << true;
        QTest::newRow("empty slot") << "-1"
                                    << "-1" << false;
        QTest::newRow("below -1, also empty") << "-2"
                                              << "-2" << false;
        QTest::newRow("no number") << "jedna"
                                   << "-1" << true;
    }

    void settingsSlotsNameTheLoadedSkins()
    {
        QFETCH(QString, value);
        QFETCH(QString, repaired);
        QFETCH(bool, message);

        const UserSkinsLoad load = skiny_nahraj(m_path, now);
        QVERIFY(writeBytes(m_dir->filePath("czech.zyk"), ""));
        const QString dataDirectory = m_dir->path() + '/';
        const SettingsCheckContext context{
            dataDirectory + "denovka.ini", dataDirectory + "denovka", dataDirectory, now.date(),
            SystemFormats::czech(),        load.skins.lines()};
        // The other settings keep their defaults, because the whole message list is compared and a
        // complaint about any of them would fail the test.
        SettingsArray settings = defaultSettings(now, context.formats, dataDirectory);
        // All the slots get the same value, so a bad one must bring one message for each slot, in
        // slot order, with its own Czech ordinal.
        for (int slot = 0; slot < userSlotCount; ++slot) {
            settings[SettingsLine::user_skin_1 + slot] = value;
        }

        const SettingsCheck check = checkSettings(settings, context);
        const QStringList ordinals{"První", "Druhý", "Třetí", "Čtvrtý", "Pátý"};
        QStringList expected;
        for (int slot = 0; slot < userSlotCount; ++slot) {
            QCOMPARE(settings[SettingsLine::user_skin_1 + slot], repaired);
            if (message) {
                expected.append("Soubor denovka.ini je poškozen. " + ordinals.at(slot) +
                                " uživatelský skin není nastaven!");
            }
        }
        QCOMPARE(check.messages, expected);
    }

private:
    // Optional so that init can put a new directory in place of the old one; QTemporaryDir deletes
    // its directory when it is destroyed.
    std::optional<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestUserSkinsFile)
#include "test_user_skins_file.moc"
