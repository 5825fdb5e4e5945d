/*
 * Checks how a sound the user picks is copied beside the program under the program's own name,
 * such as program/denovka.wav, and how that copy is replaced or removed. Tests that touch the disk
 * build their own Installation, put files in place, call storeSound() or removeStoredSound() with
 * the extension in force so far, and compare what is on disk afterwards. The returned extension is
 * the one a caller goes on with: the new one after a success, the previous one after a failure.
 * Several tests end with programFiles(), as an exact list of names shows missing and surplus files
 * alike.
 */
#include "core/tasks/stored_sound.h"
#include "support/file_size_limit.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;
using test::readBytes;
using test::writeBytes;

namespace {

// An installation in `program/` with the user's sounds in `music/`.
struct Installation
{
    // Deletes the whole tree when the Installation goes out of scope, so a test has to do its
    // reading before that.
    QTemporaryDir directory;
    DataFiles files;

    Installation()
    {
        QDir(directory.path()).mkpath(QStringLiteral("program"));
        QDir(directory.path()).mkpath(QStringLiteral("music"));
        // Nothing is written at this path itself, so programFiles() lists only what a test or the
        // tested code put there.
        files = DataFiles::forExecutable(directory.filePath(QStringLiteral("program/denovka")));
    }

    QString stored(const QString &extension) const { return files.withExtension(extension); }
    // A sound of the user's with bytes that tell it from any other.
    QString sound(const QString &name, qsizetype size = 1000) const
    {
        const QString path = directory.filePath(QStringLiteral("music/") + name);
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i) {
            // The pattern repeats after 251 bytes and depends on the name only through its length.
            // bell.wav and song.mp3 both have 8 characters and get the same pattern, so it is the
            // name written in front that tells them apart. It also makes each file longer than
            // `size` by the length of the name.
            bytes[i] = char((i * 7 + name.size()) % 251);
        }
        writeBytes(path, name.toLatin1() + bytes);
        return path;
    }
    // Everything beside the executable, to see that no copy or temporary file was left.
    QStringList programFiles() const
    {
        // QDir sorts by name unless told otherwise, so expected lists have to be in alphabetical
        // order. Directories are not listed.
        return QDir(directory.filePath(QStringLiteral("program"))).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

} // namespace

class TestStoredSound : public QObject
{
    Q_OBJECT

private slots:
    void extensions_data();
    void extensions();
    void newSoundReplacesTheOldCopy();
    void sameExtensionReplacesTheCopyInPlace();
    void choosingTheStoredSoundChangesNothing();
    void copyIsCompleteAndWritable();
    void refusedExtensionsStoreNothing_data();
    void refusedExtensionsStoreNothing();
    void failedCopyKeepsThePreviousSound();
    void fullDiskKeepsThePreviousSound();
    void removingTouchesOnlyAStoredSound();
};

void TestStoredSound::extensions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("storable");

    QTest::newRow("mp3") << "/m/song.mp3"
                         << ".mp3" << true;
    QTest::newRow("upper case") << "/m/SONG.WAV"
                                << ".WAV" << true;
    QTest::newRow("last dot only") << "/m/song.old.mid"
                                   << ".mid" << true;
    // Only a dot in the file name counts. The one in `m.d` must not yield `.d/song`.
    QTest::newRow("dot in the folder only") << "/m.d/song"
                                            << "" << false;
    QTest::newRow("ends in a dot") << "/m/song."
                                   << "." << false;
    QTest::newRow("space") << "/m/song.mp 3"
                           << ".mp 3" << false;
    // soundExtension() passes the newline on unchanged, so the refusal has to come from
    // isStoredSoundExtension().
    QTest::newRow("line end") << "/m/song.mp3\n"
                              << ".mp3\n"
                              << false;
    QTest::newRow("non-ASCII") << "/m/píseň.žluť"
                               << ".žluť" << false;
    // A stored sound must never take the place of the program's own files.
    QTest::newRow("task file") << "/m/x.zyu"
                               << ".zyu" << false;
    // The comparison with the program's own extensions has to ignore case, whereas `.WAV` above
    // shows that a storable extension keeps the case it came with.
    QTest::newRow("settings, other case") << "/m/x.INI"
                                          << ".INI" << false;
    QTest::newRow("name days") << "/m/x.zyk"
                               << ".zyk" << false;
}

void TestStoredSound::extensions()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(bool, storable);

    const DataFiles files = DataFiles::forExecutable(QStringLiteral("/opt/d/denovka"));
    QCOMPARE(soundExtension(path), extension);
    QCOMPARE(isStoredSoundExtension(extension, files), storable);
    // An extension that cannot be stored gives an empty path, so no caller gets a file name to
    // write to or delete.
    QCOMPARE(storedSoundPath(files, extension), storable ? QStringLiteral("/opt/d/denovka") + extension : QString());
    // An executable with an extension keeps it for itself.
    QVERIFY(
        !isStoredSoundExtension(QStringLiteral(".EXE"), DataFiles::forExecutable(QStringLiteral("/d/denovka.exe"))));
    QVERIFY(!isStoredSoundExtension(noStoredSound, files));
    // Put after the program's path, this would lead out of its folder.
    QVERIFY(!isStoredSoundExtension(QStringLiteral("/../../etc/passwd"), files));
}

void TestStoredSound::newSoundReplacesTheOldCopy()
{
    Installation installation;
    const QString wav = installation.sound(QStringLiteral("bell.wav"));
    const QString mp3 = installation.sound(QStringLiteral("song.mp3"));

    const SoundChoice first = storeSound(wav, installation.files, noStoredSound);
    QCOMPARE(first.status, SoundChoice::Status::Stored);
    QCOMPARE(first.extension, QStringLiteral(".wav"));
    QCOMPARE(readBytes(installation.stored(".wav")), readBytes(wav));

    // The extension returned by the first call goes in as the current one. It tells storeSound()
    // which older copy to clear away once the new one is in place.
    const SoundChoice second = storeSound(mp3, installation.files, first.extension);
    QCOMPARE(second.status, SoundChoice::Status::Stored);
    QCOMPARE(second.extension, QStringLiteral(".mp3"));
    QVERIFY(second.error.isEmpty());
    QCOMPARE(readBytes(installation.stored(".mp3")), readBytes(mp3));
    QCOMPARE(installation.programFiles(), QStringList{QStringLiteral("denovka.mp3")});
    // The user's own files stay where they were.
    QVERIFY(QFile::exists(wav));
    QVERIFY(QFile::exists(mp3));
}

void TestStoredSound::sameExtensionReplacesTheCopyInPlace()
{
    Installation installation;
    const QString first = installation.sound(QStringLiteral("first.wav"));
    // The files differ in length as well as content, 1009 bytes against 3010, so a copy cut off at
    // the old length would be noticed.
    const QString second = installation.sound(QStringLiteral("second.wav"), 3000);
    QCOMPARE(storeSound(first, installation.files, noStoredSound).status, SoundChoice::Status::Stored);

    const SoundChoice choice = storeSound(second, installation.files, QStringLiteral(".wav"));
    QCOMPARE(choice.status, SoundChoice::Status::Stored);
    QCOMPARE(choice.extension, QStringLiteral(".wav"));
    QCOMPARE(readBytes(installation.stored(".wav")), readBytes(second));
}

void TestStoredSound::choosingTheStoredSoundChangesNothing()
{
    Installation installation;
    QCOMPARE(storeSound(installation.sound(QStringLiteral("bell.wav")), installation.files, noStoredSound).status,
             SoundChoice::Status::Stored);
    // Read before the second choice is made. Source and target are then the same file, and
    // comparing them with each other afterwards would prove nothing.
    const QByteArray stored = readBytes(installation.stored(".wav"));

    // Also when reached by another spelling of its path.
    const QString other = installation.directory.filePath(QStringLiteral("music/../program/denovka.wav"));
    for (const QString &path : {installation.stored(".wav"), other}) {
        // Copying a file onto itself could empty it, so storeSound() has to see that both paths
        // lead to one file, and reports Unchanged instead of Stored.
        const SoundChoice choice = storeSound(path, installation.files, QStringLiteral(".wav"));
        QCOMPARE(choice.status, SoundChoice::Status::Unchanged);
        QCOMPARE(choice.extension, QStringLiteral(".wav"));
        QCOMPARE(readBytes(installation.stored(".wav")), stored);
    }
}

void TestStoredSound::copyIsCompleteAndWritable()
{
    Installation installation;
    // Larger than any block a copy works in, and no multiple of one.
    const QString source = installation.sound(QStringLiteral("long.mp3"), 300'007);
    // No write permission for anybody. Copying a file with QFile::copy() would hand these
    // permissions on to the copy.
    const QFile::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(source, readOnly));
    // An earlier copy that was made read-only is replaced all the same.
    writeBytes(installation.stored(".mp3"), "old");
    QVERIFY(QFile::setPermissions(installation.stored(".mp3"), readOnly));

    const SoundChoice choice = storeSound(source, installation.files, QStringLiteral(".mp3"));
    QCOMPARE(choice.status, SoundChoice::Status::Stored);
    QCOMPARE(readBytes(installation.stored(".mp3")), readBytes(source));
    // The copy has to be writable although both the source and the copy it replaced were
    // read-only, while the source keeps the permissions it had.
    QVERIFY(QFile::permissions(installation.stored(".mp3")).testFlag(QFileDevice::WriteOwner));
    QVERIFY(!QFile::permissions(source).testFlag(QFileDevice::WriteOwner));
}

void TestStoredSound::refusedExtensionsStoreNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    QTest::newRow("no extension") << "bell"
                                  << "Zvuk bell nelze uložit: název souboru nemá příponu z písmen a číslic.\n"
                                     "Nastavení zvuku zůstává beze změny.";
    QTest::newRow("task file") << "tasks.zyu"
                               << "Zvuk tasks.zyu nelze uložit: příponu .zyu mají soubory programu.\n"
                                  "Nastavení zvuku zůstává beze změny.";
}

void TestStoredSound::refusedExtensionsStoreNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, message);

    Installation installation;
    writeBytes(installation.stored(".wav"), "previous");
    // This is denovka.zyu, the very place where a copy of tasks.zyu would land, so its bytes show
    // whether the refusal came before any writing.
    writeBytes(installation.files.tasks, "tasks");

    const SoundChoice choice = storeSound(installation.sound(name), installation.files, QStringLiteral(".wav"));
    QCOMPARE(choice.status, SoundChoice::Status::Failed);
    // A failure hands back the extension that was passed in, so the setting still names the copy
    // that is there.
    QCOMPARE(choice.extension, QStringLiteral(".wav"));
    QCOMPARE(choice.error, message);
    QCOMPARE(readBytes(installation.stored(".wav")), QByteArray("previous"));
    QCOMPARE(readBytes(installation.files.tasks), QByteArray("tasks"));
    QCOMPARE(installation.programFiles(), (QStringList{QStringLiteral("denovka.wav"), QStringLiteral("denovka.zyu")}));
}

void TestStoredSound::failedCopyKeepsThePreviousSound()
{
    Installation installation;
    writeBytes(installation.stored(".wav"), "previous");
    // A directory where the new copy should go.
    QVERIFY(QDir().mkpath(installation.stored(".mp3")));

    const SoundChoice blocked =
        storeSound(installation.sound(QStringLiteral("song.mp3")), installation.files, QStringLiteral(".wav"));
    QCOMPARE(blocked.status, SoundChoice::Status::Failed);
    QCOMPARE(blocked.extension, QStringLiteral(".wav"));
    // The message is checked at its start and end only. The reason in between is left open, as its
    // wording is not fixed here.
    QVERIFY2(blocked.error.startsWith(QStringLiteral("Zvuk song.mp3 nelze uložit jako denovka.mp3: ")),
             qPrintable(blocked.error));
    QVERIFY(blocked.error.endsWith(QStringLiteral("\nNastavení zvuku zůstává beze změny.")));
    QCOMPARE(readBytes(installation.stored(".wav")), QByteArray("previous"));

    // A source that vanished before it was stored.
    const SoundChoice vanished = storeSound(installation.directory.filePath(QStringLiteral("music/gone.mid")),
                                            installation.files, QStringLiteral(".wav"));
    QCOMPARE(vanished.status, SoundChoice::Status::Failed);
    QCOMPARE(vanished.extension, QStringLiteral(".wav"));
    QCOMPARE(readBytes(installation.stored(".wav")), QByteArray("previous"));
    // The directory denovka.mp3 is still there, but programFiles() leaves directories out.
    QCOMPARE(installation.programFiles(), QStringList{QStringLiteral("denovka.wav")});
}

void TestStoredSound::fullDiskKeepsThePreviousSound()
{
    Installation installation;
    writeBytes(installation.stored(".wav"), "previous");
    writeBytes(installation.stored(".mp3"), "older mp3");
    // Written before the limit is set, as its 200,008 bytes are about twice what the limit lets
    // through.
    const QString source = installation.sound(QStringLiteral("song.mp3"), 200'000);

    // Declared outside the block so that the result outlives the limit and the checks run without
    // it.
    SoundChoice choice;
    {
        // The disk takes the first blocks and then no more.
        const test::FileSizeLimit limit(100'000);
        // Without the limit in force the copy would simply succeed, so this failure is told apart
        // from one of storeSound().
        QVERIFY(limit.isSet());
        choice = storeSound(source, installation.files, QStringLiteral(".wav"));
    }
    QCOMPARE(choice.status, SoundChoice::Status::Failed);
    QCOMPARE(choice.extension, QStringLiteral(".wav"));
    QVERIFY(!choice.error.isEmpty());
    QCOMPARE(readBytes(installation.stored(".wav")), QByteArray("previous"));
    // This is the name the new copy was meant to take. Its old content shows that an unfinished
    // copy never replaced it, and the list below that no part of one stayed behind.
    QCOMPARE(readBytes(installation.stored(".mp3")), QByteArray("older mp3"));
    QCOMPARE(installation.programFiles(), (QStringList{QStringLiteral("denovka.mp3"), QStringLiteral("denovka.wav")}));
}

void TestStoredSound::removingTouchesOnlyAStoredSound()
{
    Installation installation;
    writeBytes(installation.stored(".wav"), "sound");
    writeBytes(installation.files.tasks, "tasks");
    // Has to outlast the loop below, which also passes noStoredSound as an extension.
    writeBytes(installation.stored(".none"), "not a sound");

    // The return value is the setting to go on with. It is noStoredSound whether or not there was
    // a file to remove, as the loop repeats with `.wav` already gone.
    QCOMPARE(removeStoredSound(installation.files, QStringLiteral(".wav")), noStoredSound);
    QVERIFY(!QFile::exists(installation.stored(".wav")));
    // Nothing to remove, or a settings line that names no stored sound: a missing copy is no error
    // and no other file goes.
    for (const QString &extension : {QStringLiteral(".wav"), noStoredSound, QStringLiteral(".zyu"),
                                     QStringLiteral("/../program/denovka.zyu"), QString()}) {
        QCOMPARE(removeStoredSound(installation.files, extension), noStoredSound);
    }
    QCOMPARE(installation.programFiles(), (QStringList{QStringLiteral("denovka.none"), QStringLiteral("denovka.zyu")}));
}

// Runs with a QCoreApplication, so no display is needed. The .moc include has to follow because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestStoredSound)
#include "test_stored_sound.moc"
