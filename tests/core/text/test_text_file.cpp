/*
 * Exercises the reading, writing, creating and setting aside of text files against real files in a
 * temporary directory. Tests place raw bytes with writeBytes() and look at the outcome with
 * readBytes(), so the code page and line ends are checked apart from the functions under test. The
 * failure tests check more than the returned result: the old content must survive and no extra
 * file may be left behind. The copies of damaged files get fixed times, which makes their names
 * predictable.
 */
#include "core/text/text_file.h"
#include "support/fifo_in_place.h"
#include "support/file_size_limit.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace denovka;
using test::readBytes;
using test::writeBytes;

namespace {

// The byte 0xFD is "ý" in Windows-1250 and is not valid UTF-8, so a detour through UTF-8 text
// would change it and the comparisons of kept bytes would notice.
const QByteArray oldContent = "star\xFD obsah\r\n";

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsLines_data();
    void readsLines();
    void readingMissingFileFails();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void writesWindows1250WithCrLf();
    void writeReplacesLongerFile();
    void writeOverADirectoryFails();
    void writeIntoMissingDirectoryFails();
    void emptyFileIsCreatedOnlyWhereNoneIs();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void damagedCopyKeepsBytes();
    void damagedCopyAvoidsTakenNames();
    void damagedCopyOfMissingFileFails();
    void damagedFileNoteNamesTheCopy();

private:
    // Replaced by init(); the old directory and what is in it go when its QTemporaryDir is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

// Qt Test calls this before each test function and again before each data row, so a row never
// meets files left by the one before. That lets the tests reuse names such as "file.txt".
void TestTextFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestTextFile::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QStringList twoLines{QStringLiteral("první"), QStringLiteral("druhý")};
    QTest::newRow("CR LF") << QByteArray("prvn\xED\r\ndruh\xFD\r\n") << twoLines;
    QTest::newRow("LF only") << QByteArray("prvn\xED\ndruh\xFD\n") << twoLines;
    QTest::newRow("mixed") << QByteArray("prvn\xED\r\ndruh\xFD\n") << twoLines;
    QTest::newRow("no final line end") << QByteArray("prvn\xED\r\ndruh\xFD") << twoLines;
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // A line end closes a line rather than separating two: "\\r\\n" is one empty line, while the
    // empty file above has no lines at all.
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{QString()};
    // Four line ends give four lines. The last pair adds the empty line after "b", and nothing
    // follows it.
    QTest::newRow("empty lines inside and at the end")
        << QByteArray("a\r\n\r\nb\r\n\r\n") << QStringList{"a", "", "b", ""};
    // Only the CR directly before an LF belongs to the line end. The CR between "a" and "b" and
    // the one that ends the file are content.
    QTest::newRow("CR not before LF stays") << QByteArray("a\rb\r\n\r") << QStringList{"a\rb", "\r"};
    QTest::newRow("Czech letters") << QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 \x84\xDAp\xECl\x93 \x96")
                                   << QStringList{QStringLiteral("Žluťoučký kůň „Úpěl“ –")};
}

void TestTextFile::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    writeBytes(path("file.txt"), bytes);
    QString error;
    const auto read = readLines(path("file.txt"), &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(*read, lines);
}

void TestTextFile::readingMissingFileFails()
{
    QString error;
    QVERIFY(!readLines(path("missing.txt"), &error));
    QCOMPARE(error, QStringLiteral("Soubor nebo adresář neexistuje"));
}

void TestTextFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("link to a FIFO") << "link";
}

// Opening a FIFO would wait for a writer for good; a device is no text file either.
void TestTextFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QString file = path("file.txt");
    // Declared outside the branches so that the FIFO object lives until both reads are done.
    std::optional<FifoInPlace> fifo;
    if (kind == "directory") {
        QVERIFY(QDir().mkdir(file));
    } else if (kind == "device") {
        file = QStringLiteral("/dev/null");
    } else {
        // For the link row the FIFO gets a name of its own and "file.txt" becomes a link to it, so
        // the check has to look at the target and not at the link.
        const QString fifoPath = kind == "link" ? path("fifo") : file;
        fifo.emplace(fifoPath);
        QVERIFY(fifo->made());
        if (kind == "link") {
            QVERIFY(QFile::link(fifoPath, file));
        }
    }

    const QString refusal = QStringLiteral("Není to obyčejný soubor");
    QString error;
    QVERIFY(!readLines(file, &error));
    QCOMPARE(error, refusal);
    // Cleared so that the second comparison can't pass on the message left by readLines().
    error.clear();
    QVERIFY(!readFileBytes(file, &error));
    QCOMPARE(error, refusal);
}

void TestTextFile::writesWindows1250WithCrLf()
{
    // The null string in the middle has to come out as an empty line, a bare CR LF, and not be
    // skipped.
    const QStringList lines{QStringLiteral("Příliš žluťoučký kůň"), QString(), QStringLiteral("„úpěl“ – ďábelské ódy")};
    QString error;
    QVERIFY(writeLines(path("file.txt"), lines, &error));
    QVERIFY(error.isEmpty());
    // Some plain letters are written as escapes because a hex escape takes in every hex digit
    // after it: "\\xE1b" would be read as one number, so "b", "e" and "d" stand as \\x62, \\x65
    // and \\x64.
    QCOMPARE(readBytes(path("file.txt")),
             QByteArray("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n"
                        "\r\n"
                        "\x84\xFAp\xECl\x93 \x96 \xEF\xE1\x62\x65lsk\xE9 \xF3\x64y\r\n"));
    const auto read = readLines(path("file.txt"));
    QVERIFY(read);
    QCOMPARE(*read, lines);
}

void TestTextFile::writeReplacesLongerFile()
{
    // The old content is longer than the new one, so a write that failed to cut the file would
    // leave its tail behind.
    writeBytes(path("file.txt"), "a much longer old content\r\nwith two lines\r\n");
    QVERIFY(writeLines(path("file.txt"), {"new"}));
    QCOMPARE(readBytes(path("file.txt")), QByteArray("new\r\n"));
    // No lines means a file of zero bytes, not one with a single line end.
    QVERIFY(writeLines(path("file.txt"), {}));
    QCOMPARE(readBytes(path("file.txt")), QByteArray());
}

// A directory where the file should be stops the write for any user, root included.
void TestTextFile::writeOverADirectoryFails()
{
    const QString file = path("file.txt");
    QVERIFY(QDir().mkdir(file));
    writeBytes(file + "/inside.txt", oldContent);

    QString error;
    QVERIFY(!writeLines(file, {"new"}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(file).isDir());
    QCOMPARE(readBytes(file + "/inside.txt"), oldContent);
    // Hidden entries are listed as well, so a temporary file left by the failed write would show
    // up beside the directory.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"file.txt"});
}

void TestTextFile::writeIntoMissingDirectoryFails()
{
    QString error;
    QVERIFY(!writeLines(path("missing/file.txt"), {"new"}, &error));
    QVERIFY(!error.isEmpty());
    // The writer must not create the directories that a path lacks.
    QVERIFY(!QFile::exists(path("missing")));
}

void TestTextFile::emptyFileIsCreatedOnlyWhereNoneIs()
{
    QVERIFY(createEmptyFile(path("new.txt")));
    QVERIFY(QFile::exists(path("new.txt")));
    QCOMPARE(readBytes(path("new.txt")), QByteArray());

    writeBytes(path("old.txt"), oldContent);
    // An existing file counts as success, but its content has to stay untouched.
    QVERIFY(createEmptyFile(path("old.txt")));
    QCOMPARE(readBytes(path("old.txt")), oldContent);

    QString error;
    QVERIFY(!createEmptyFile(path("missing/file.txt"), &error));
    QVERIFY(!error.isEmpty());
}

void TestTextFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<qsizetype>("lineCount");

    // 28 bytes a line against a limit of 4096 bytes.
    QTest::newRow("stops in the last block") << qsizetype(200);
    // 200 lines make 5600 bytes and pass the limit by 1504, so the error may come only when the
    // last buffered data is written out. 1000 lines make 28000 bytes and hit it long before the
    // end.
    QTest::newRow("stops early") << qsizetype(1000);
}

// A full disk, as far as this process can tell: the file size limit stops the write half-way.
void TestTextFile::failedWriteKeepsOldFile()
{
    QFETCH(qsizetype, lineCount);

    const QString file = path("file.txt");
    writeBytes(file, oldContent);

    QString error;
    {
        // The limit object gets a block of its own so that it is gone before the results are read
        // back and checked.
        const test::FileSizeLimit limit(4096);
        QVERIFY(limit.isSet());
        QVERIFY(!writeLines(file, QStringList(lineCount, QStringLiteral("řádek, který se už nevejde")), &error));
    }
    QCOMPARE(error, QStringLiteral("Soubor je příliš velký"));
    QCOMPARE(readBytes(file), oldContent);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file.txt"});
}

void TestTextFile::damagedCopyKeepsBytes()
{
    const QString file = path("denovka.upo");
    writeBytes(file, oldContent);

    QString error;
    const auto copy = keepDamagedCopy(file, QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), &error);
    QVERIFY2(copy, qPrintable(error));
    // The name is the old path with the given time added, each part padded with zeros: 5 March
    // 2024, 7:08:09 becomes 20240305-070809.
    QCOMPARE(*copy, file + ".damaged-20240305-070809");
    // The file is moved rather than duplicated: the original name must be free afterwards.
    QVERIFY(!QFile::exists(file));
    QCOMPARE(readBytes(*copy), oldContent);
}

void TestTextFile::damagedCopyAvoidsTakenNames()
{
    const QString file = path("denovka.upo");
    const QDateTime now(QDate(2024, 3, 5), QTime(7, 8, 9));
    const QString taken = file + ".damaged-20240305-070809";
    writeBytes(taken, "earlier copy");

    writeBytes(file, oldContent);
    // On failure value_or() gives an empty string, which shows up as a failed comparison instead
    // of reading an empty optional.
    QCOMPARE(keepDamagedCopy(file, now).value_or(QString()), taken + "-2");
    // The first call moved the file away, so it has to be written again. With the plain name and
    // "-2" both taken, the same second now leads to "-3".
    writeBytes(file, "second");
    QCOMPARE(keepDamagedCopy(file, now).value_or(QString()), taken + "-3");

    QCOMPARE(readBytes(taken), QByteArray("earlier copy"));
    QCOMPARE(readBytes(taken + "-2"), oldContent);
    QCOMPARE(readBytes(taken + "-3"), QByteArray("second"));
}

void TestTextFile::damagedCopyOfMissingFileFails()
{
    QString error;
    QVERIFY(!keepDamagedCopy(path("missing.upo"), QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), &error));
    QVERIFY(!error.isEmpty());
}

void TestTextFile::damagedFileNoteNamesTheCopy()
{
    const QDateTime now(QDate(2026, 12, 22), QTime(10, 0, 0));
    const QString file = path("denovka.zyv");
    writeBytes(file, oldContent);
    // The note gives the copy's file name without its directory.
    QCOMPARE(setDamagedFileAside(file, now),
             QString("Poškozený soubor byl uschován jako denovka.zyv.damaged-20261222-100000."));

    const QString note = setDamagedFileAside(path("missing.zyv"), now);
    const QString start = "Poškozený soubor se nepodařilo uschovat: ";
    // The reason after the fixed start isn't pinned down, but there must be one, hence the check
    // on the length.
    QVERIFY2(note.startsWith(start) && note.size() > start.size(), qPrintable(note));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
