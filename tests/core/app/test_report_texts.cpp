/*
 * Checks the Czech texts the program shows when a record file cannot be read, a file cannot be
 * written or a second instance starts. The two file texts run over data rows of path, error and
 * whole expected sentence, so a changed word, blank or line break fails the row. The second-start
 * texts take no input and are compared directly.
 */
#include "core/app/report_texts.h"
#include "core/records/record_store.h"

#include <QTest>

using namespace denovka;

class TestReportTexts : public QObject
{
    Q_OBJECT

private slots:
    void namesTheUnreadableRecordFile_data();
    void namesTheUnreadableRecordFile();
    void namesTheUnwrittenFile_data();
    void namesTheUnwrittenFile();
    void answersASecondStart();
};

void TestReportTexts::namesTheUnreadableRecordFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");

    QTest::newRow("file name only, then the end")
        << "/home/jana/denovka/denovka.zyo"
        << "Přístup odepřen"
        << "Soubor denovka.zyo nelze přečíst: Přístup odepřen\nAplikace bude uzavřena.";
    // An error text holding a place marker is shown as it is, not filled in.
    QTest::newRow("error with a percent sign") << "/tmp/a b/denovka.zyp"
                                               << "chyba %1"
                                               << "Soubor denovka.zyp nelze přečíst: chyba %1\nAplikace bude uzavřena.";
}

void TestReportTexts::namesTheUnreadableRecordFile()
{
    QFETCH(QString, path);
    QFETCH(QString, error);
    QFETCH(QString, text);

    // Only the path and the error are set, as they are all this text draws on; the rest of the
    // report keeps its defaults. Of /tmp/a b/denovka.zyp just the last part, denovka.zyp, may
    // appear.
    RecordLoadReport load;
    load.path = path;
    load.error = error;
    QCOMPARE(unreadableRecordFileText(load), text);
}

void TestReportTexts::namesTheUnwrittenFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");

    QTest::newRow("record file") << "/home/jana/denovka/denovka.zyu"
                                 << "Na zařízení není volné místo"
                                 << "Soubor denovka.zyu nelze uložit: Na zařízení není volné místo";
    // The error begins with a place marker, so building the sentence must not run another
    // substitution over text already put in.
    QTest::newRow("settings file") << "/data/denovka.ini"
                                   << "%2 hotovo"
                                   << "Soubor denovka.ini nelze uložit: %2 hotovo";
}

void TestReportTexts::namesTheUnwrittenFile()
{
    QFETCH(QString, path);
    QFETCH(QString, error);
    QFETCH(QString, text);

    QCOMPARE(unwrittenFileText(path, error), text);
}

void TestReportTexts::answersASecondStart()
{
    QCOMPARE(secondStartText(),
             QStringLiteral("Jedna instance programu Denovka je již spuštěna, a proto není možné "
                            "spustit další instanci. \nNyní jste přepnuti do původní instance "
                            "programu."));
    QCOMPARE(secondStartCaption(), QStringLiteral("Program již běží"));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestReportTexts)
#include "test_report_texts.moc"
