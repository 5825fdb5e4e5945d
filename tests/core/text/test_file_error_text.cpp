/*
 * Checks that failures are worded in Czech, first from error numbers alone and then from real file
 * operations. One table feeds numbers straight to systemErrorText(). The other names an operation;
 * its test sets up the matching obstacle in a fresh temporary directory, runs the reader or writer
 * and compares the message left in the error string. The reasons expected from the operations are
 * also in the first table, so a changed wording has to be changed in both.
 */
#include "core/text/file_error_text.h"
#include "core/text/text_file.h"
#include "support/file_size_limit.h"
#include "support/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>

using namespace denovka;

class TestFileErrorText : public QObject
{
    Q_OBJECT

private slots:
    void systemErrorsHaveCzechTexts_data();
    void systemErrorsHaveCzechTexts();
    void failedFileOperationsSayWhyInCzech_data();
    void failedFileOperationsSayWhyInCzech();
};

void TestFileErrorText::systemErrorsHaveCzechTexts_data()
{
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("text");
    // The errno macros stand here rather than plain numbers because their values differ between
    // platforms.
    QTest::newRow("permission") << EACCES << "Přístup odepřen";
    QTest::newRow("not permitted") << EPERM << "Operace není povolena";
    QTest::newRow("no space") << ENOSPC << "Na disku není dost místa";
    QTest::newRow("read-only file system") << EROFS << "Systém souborů je jen pro čtení";
    QTest::newRow("is a directory") << EISDIR << "Je to adresář";
    QTest::newRow("not found") << ENOENT << "Soubor nebo adresář neexistuje";
    QTest::newRow("not a directory") << ENOTDIR << "Část cesty není adresář";
    QTest::newRow("link loop") << ELOOP << "Příliš mnoho úrovní symbolických odkazů";
    QTest::newRow("too many links") << EMLINK << "Příliš mnoho odkazů";
    QTest::newRow("input/output") << EIO << "Chyba vstupu/výstupu";
    QTest::newRow("too large") << EFBIG << "Soubor je příliš velký";
    // A number without a wording of its own gets the general text with the number in brackets, so
    // 12345 has to appear in the result.
    QTest::newRow("unknown") << 12345 << "Neznámá chyba systému (12345)";
}

void TestFileErrorText::systemErrorsHaveCzechTexts()
{
    QFETCH(int, errorNumber);
    QFETCH(QString, text);
    QCOMPARE(systemErrorText(errorNumber), text);
}

// Real failures, each one that stops root too; the reason is what the readers and writers report.
void TestFileErrorText::failedFileOperationsSayWhyInCzech_data()
{
    // The operation is a key that the test compares with its branches. A row whose key matches no
    // branch leaves "failed" false, so it fails instead of passing without having run anything.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("reason");
    QTest::newRow("reading a missing file") << "read missing"
                                            << "Soubor nebo adresář neexistuje";
    QTest::newRow("reading a link loop") << "read loop"
                                         << "Příliš mnoho úrovní symbolických odkazů";
    QTest::newRow("reading below a file") << "read below file"
                                          << "Část cesty není adresář";
    QTest::newRow("writing over a directory") << "write directory"
                                              << "Je to adresář";
    QTest::newRow("writing into a missing directory") << "write missing"
                                                      << "Soubor nebo adresář neexistuje";
    QTest::newRow("writing past the size limit") << "write limit"
                                                 << "Soubor je příliš velký";
    QTest::newRow("creating below a file") << "create below file"
                                           << "Část cesty není adresář";
    // Qt's own wordings are replaced too.
    QTest::newRow("keeping a copy of a missing file") << "keep copy"
                                                      << "Soubor nebo adresář neexistuje";
}

void TestFileErrorText::failedFileOperationsSayWhyInCzech()
{
    QFETCH(QString, operation);
    QFETCH(QString, reason);
    const QTemporaryDir dir;
    const QString file = dir.filePath("file.txt");
    // A regular file that the "below file" rows use as if it were a directory, which gives
    // ENOTDIR.
    QVERIFY(test::writeBytes(dir.filePath("plain"), "x"));
    // The link is its own target, so resolving it never reaches a file and the open ends with
    // ELOOP.
    QVERIFY(QFile::link(dir.filePath("loop"), dir.filePath("loop")));

    QString error;
    bool failed = false;
    if (operation == "read missing") {
        failed = !readLines(file, &error);
    } else if (operation == "read loop") {
        failed = !readFileBytes(dir.filePath("loop"), &error);
    } else if (operation == "read below file") {
        failed = !readLines(dir.filePath("plain/file.txt"), &error);
    } else if (operation == "write directory") {
        QVERIFY(QDir().mkdir(file));
        failed = !writeLines(file, {"a"}, &error);
    } else if (operation == "write missing") {
        failed = !writeLines(dir.filePath("missing/file.txt"), {"a"}, &error);
    } else if (operation == "write limit") {
        const test::FileSizeLimit limit(4096);
        QVERIFY(limit.isSet());
        // 1000 lines of 26 characters, each with CR LF, make 28000 bytes against the 4096 allowed,
        // so the write can't finish.
        failed = !writeLines(file, QStringList(1000, QStringLiteral("řádek, který se už nevejde")), &error);
    } else if (operation == "create below file") {
        failed = !createEmptyFile(dir.filePath("plain/file.txt"), &error);
    } else if (operation == "keep copy") {
        failed = !keepDamagedCopy(dir.filePath("missing/file.txt"), QDateTime::currentDateTime(), &error);
    }
    QVERIFY(failed);
    // The whole message is compared, so a file name or a prefix added to the reason would fail
    // here.
    QCOMPARE(error, reason);
}

QTEST_GUILESS_MAIN(TestFileErrorText)
#include "test_file_error_text.moc"
