/*
 * Checks how the settings file is created, read, set aside when damaged and written, using real
 * files in a temporary directory. Each run starts from an empty directory, in which a test puts a
 * prepared file, a directory, a FIFO or nothing at all. It then compares the status, message and
 * lines of the read with what is left on disk. The format behind it all is 27 lines ending in CR
 * LF, with the name-day file on the last.
 */
#include "core/app/settings.h"
#include "support/fifo_in_place.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace denovka;
using test::readBytes;
using test::writeBytes;

Q_DECLARE_METATYPE(denovka::SettingsRead::Status)

namespace {

// The fixed clock shows in two forms: 15.3.2024 and 9:05:07 in the default lines, and zero-padded
// as 20240315-090507 in the name of a damaged file's copy.
const QDateTime now(QDate(2024, 3, 15), QTime(9, 5, 7));

QByteArray crlfLines(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) {
        bytes += "line " + QByteArray::number(i) + "\r\n";
    }
    return bytes;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for every data row. Replacing the
    // optional destroys the former QTemporaryDir, which removes its directory, so no file carries
    // over. The data directory ends in a slash because file names are appended to it directly.
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_dataDirectory = m_dir->path() + '/';
        m_path = m_dataDirectory + "denovka.ini";
    }

    void firstStartWritesTheDefaults()
    {
        const SettingsRead read = readSettingsFile(m_path, now, SystemFormats::czech(), m_dataDirectory);
        QCOMPARE(read.status, SettingsRead::Status::Created);
        QVERIFY(read.message.isEmpty());

        // The 27 lines in file order: 21 up to the last colour, five of -1, then the name-day
        // path, which depends on the temporary directory and so is put in at run time.
        const QByteArray expected = "15.3.2024\r\n"
                                    "9:05:07\r\n"
                                    "none\r\n"
                                    "grass\r\n"
                                    "true\r\n"
                                    "false\r\n"
                                    "true\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\n"
                                    "true\r\n"
                                    "1\r\n"
                                    "0\r\n"
                                    "clGreen\r\n"
                                    "clYellow\r\n"
                                    "$00739C72\r\n"
                                    "clMoneyGreen\r\n"
                                    "clSkyBlue\r\n"
                                    "-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n" +
            m_dataDirectory.toUtf8() + "czech.zyk\r\n";
        QCOMPARE(readBytes(m_path), expected);
        // The caller gets the same values that went to disk, so a first start needs no second
        // read.
        QCOMPARE(read.lines, defaultSettings(now, SystemFormats::czech(), m_dataDirectory));
        QCOMPARE(read.lines[SettingsLine::name_day_file], m_dataDirectory + "czech.zyk");
    }

    void readsTwentySevenLines_data()
    {
        QTest::addColumn<QString>("nameDayLine");
        QTest::addColumn<QString>("nameDayFile");

        QTest::newRow("full path") << "/usr/share/denovka/slovak.zyk"
                                   << "/usr/share/denovka/slovak.zyk";
        // The data function runs before init() has made the row's directory, so the path is not
        // known yet; the marker is replaced in the test itself. Only this exact name is completed
        // with the data directory: the rows below keep another name, or another case, as written.
        QTest::newRow("bare default name") << "czech.zyk"
                                           << "<data>czech.zyk";
        QTest::newRow("other bare name") << "slovak.zyk"
                                         << "slovak.zyk";
        QTest::newRow("default name in other case") << "Czech.zyk"
                                                    << "Czech.zyk";
    }

    void readsTwentySevenLines()
    {
        QFETCH(QString, nameDayLine);
        QFETCH(QString, nameDayFile);
        nameDayFile.replace("<data>", m_dataDirectory);

        // 26 numbered lines and the name-day line make the 27 that a read accepts.
        QByteArray bytes = crlfLines(26);
        bytes += nameDayLine.toUtf8() + "\r\n";
        QVERIFY(writeBytes(m_path, bytes));

        const SettingsRead read = readSettingsFile(m_path, now, SystemFormats::czech(), m_dataDirectory);
        QCOMPARE(read.status, SettingsRead::Status::Read);
        QCOMPARE(read.lines[0], "line 1");
        QCOMPARE(read.lines[25], "line 26");
        QCOMPARE(read.lines[SettingsLine::name_day_file], nameDayFile);
        // The completed name-day path is only in the result; the file keeps its bytes.
        QCOMPARE(readBytes(m_path), bytes);
    }

    void otherLineCountIsDamaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        // One line fewer and one more than 27. An empty file counts as damaged too, unlike an
        // absent one, which is created with the defaults.
        QTest::newRow("26 lines") << crlfLines(26);
        QTest::newRow("28 lines") << crlfLines(28);
        QTest::newRow("empty file") << QByteArray();
    }

    void otherLineCountIsDamaged()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeBytes(m_path, bytes));

        const SettingsRead read = readSettingsFile(m_path, now, SystemFormats::czech(), m_dataDirectory);
        QCOMPARE(read.status, SettingsRead::Status::Damaged);
        QCOMPARE(read.message,
                 "Soubor denovka.ini je poškozen. Aby byla chyba odstraněna, bude program uzavřen.\n"
                 "Poškozený soubor byl uschován jako denovka.ini.damaged-20240315-090507.");
        // The damaged file is moved, not copied: its bytes are under the new name and the old path
        // is free, so a later read finds no file and writes the defaults.
        QVERIFY(!QFile::exists(m_path));
        QCOMPARE(readBytes(m_dataDirectory + "denovka.ini.damaged-20240315-090507"), bytes);
    }

    void unreadableFileFails_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("directory") << false;
        QTest::newRow("FIFO") << true;
    }

    // Opening the FIFO would wait for a writer for good.
    void unreadableFileFails()
    {
        QFETCH(bool, fifo);
        // Declared outside the branch so that the pipe object lives until the read and the checks
        // after it are done.
        std::optional<FifoInPlace> pipe;
        if (fifo) {
            pipe.emplace(m_path);
            QVERIFY(pipe->made());
        } else {
            QVERIFY(QDir(m_dataDirectory).mkdir("denovka.ini"));
        }
        const SettingsRead read = readSettingsFile(m_path, now, SystemFormats::czech(), m_dataDirectory);
        QCOMPARE(read.status, SettingsRead::Status::Failed);
        QCOMPARE(read.message, "Soubor denovka.ini nelze přečíst: Není to obyčejný soubor");
        // What stood at the path stays there; unlike a damaged file it is not renamed.
        QVERIFY(QFileInfo::exists(m_path) && !QFileInfo(m_path).isFile());
    }

    void uncreatableFileFails()
    {
        // The parent directory does not exist and is not created, so writing the defaults fails.
        const QString path = m_dataDirectory + "missing/denovka.ini";
        const SettingsRead read = readSettingsFile(path, now, SystemFormats::czech(), m_dataDirectory);
        QCOMPARE(read.status, SettingsRead::Status::Failed);
        QCOMPARE(read.message, "Soubor denovka.ini nelze vytvořit: Soubor nebo adresář neexistuje");
        QVERIFY(!QFile::exists(path));
    }

    void writingKeepsOneValuePerLine()
    {
        SettingsArray lines = defaultSettings(now, SystemFormats::czech(), m_dataDirectory);
        // Each CR and each LF becomes one blank, so CR LF leaves two. Written as they are, the
        // breaks would make three lines of this value and 29 of the file, which a read takes as
        // damaged.
        lines[SettingsLine::name_day_file] = "/data/one\r\ntwo\nthree.zyk";
        QString error;
        QVERIFY2(writeSettingsFile(m_path, lines, &error), qPrintable(error));
        QVERIFY(readBytes(m_path).endsWith("-1\r\n/data/one  two three.zyk\r\n"));

        const SettingsRead read = readSettingsFile(m_path, now, SystemFormats::czech(), m_dataDirectory);
        QCOMPARE(read.status, SettingsRead::Status::Read);
        QCOMPARE(read.lines[SettingsLine::name_day_file], "/data/one  two three.zyk");
    }

    void writesWindows1250()
    {
        SettingsArray lines = defaultSettings(now, SystemFormats::czech(), m_dataDirectory);
        lines[SettingsLine::name_day_file] = "/data/čeština.zyk";
        QString error;
        QVERIFY2(writeSettingsFile(m_path, lines, &error), qPrintable(error));
        // One byte for each accented letter, where UTF-8 would write two. The literal is split
        // after E8 because the following e is a hex digit and would be read as part of the escape.
        QVERIFY(readBytes(m_path).endsWith("/data/\xE8"
                                           "e\x9Atina.zyk\r\n"));
    }

private:
    std::optional<QTemporaryDir> m_dir;
    QString m_dataDirectory;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
