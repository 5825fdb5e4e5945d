/*
 * Checks how the paths of the program's data files are derived from the path of its executable.
 * Both tests pass plain path strings through forExecutable and compare the results as text, so the
 * named files need not exist.
 */
#include "core/app/data_files.h"

#include <QTest>

using namespace denovka;

class TestDataFiles : public QObject
{
    Q_OBJECT

private slots:
    // The cells are written as C strings, which QTest stores as QString, so these columns have to
    // be declared as QString.
    void namesFollowTheExecutable_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("base");

        QTest::newRow("no extension") << "/opt/d/denovka"
                                      << "/opt/d/"
                                      << "/opt/d/denovka";
        QTest::newRow("extension replaced") << "/opt/d/denovka.bin"
                                            << "/opt/d/"
                                            << "/opt/d/denovka";
        // The cut is made at the last dot: denovka.x.bin keeps its ".x", and the tasks file
        // becomes denovka.x.zyu.
        QTest::newRow("only the last extension") << "/opt/d/denovka.x.bin"
                                                 << "/opt/d/"
                                                 << "/opt/d/denovka.x";
        // The last dot of this path lies in a directory name. Cutting there would give /opt/my, so
        // the search for an extension must stay within the file name.
        QTest::newRow("dot in a directory") << "/opt/my.dir/denovka"
                                            << "/opt/my.dir/"
                                            << "/opt/my.dir/denovka";
        QTest::newRow("another name") << "/home/jan/organizer"
                                      << "/home/jan/"
                                      << "/home/jan/organizer";
    }

    void namesFollowTheExecutable()
    {
        QFETCH(QString, executable);
        QFETCH(QString, directory);
        QFETCH(QString, base);

        const DataFiles files = DataFiles::forExecutable(executable);
        // The executable path is kept as given, extension included; just the derived names lose
        // it.
        QCOMPARE(files.executable, executable);
        // The directory ends with a slash, so callers can append a file name directly.
        QCOMPARE(files.dataDirectory, directory);
        QCOMPARE(files.tasks, base + ".zyu");
        QCOMPARE(files.anniversaries, base + ".zyv");
        QCOMPARE(files.plans, base + ".zyp");
        QCOMPARE(files.notes, base + ".zyo");
        QCOMPARE(files.userSkins, base + ".zys");
        QCOMPARE(files.settings, base + ".ini");
    }

    void anyExtension_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("path");

        QTest::newRow("sound") << "/opt/d/denovka"
                               << ".wav"
                               << "/opt/d/denovka.wav";
        QTest::newRow("sound, executable with extension") << "/opt/d/denovka.bin"
                                                          << ".mp3"
                                                          << "/opt/d/denovka.mp3";
        QTest::newRow("dot in a directory") << "/opt/my.dir/denovka"
                                            << ".mid"
                                            << "/opt/my.dir/denovka.mid";
    }

    // Covers extensions outside the fixed set above. The extension is passed with its dot and put
    // after the same base name, so denovka.bin with ".mp3" gives denovka.mp3.
    void anyExtension()
    {
        QFETCH(QString, executable);
        QFETCH(QString, extension);
        QFETCH(QString, path);
        QCOMPARE(DataFiles::forExecutable(executable).withExtension(extension), path);
    }
};

QTEST_GUILESS_MAIN(TestDataFiles)
#include "test_data_files.moc"
