/*
 * Checks the occurrence ledger both as a file and in memory. The file tests save and load through
 * one path inside a temporary directory, comparing raw bytes as well as parsed entries, so the
 * on-disk format is pinned down along with the round trip. The last test leaves the disk alone and
 * drives one ledger through queueing, writing, showing and dropping a notice, where each step
 * builds on the state left by the one before.
 */
#include "core/tasks/occurrence_ledger.h"
#include "support/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;

namespace {

// Fixed so that the name given to a damaged file is predictable: 3 March 2027, 10:00:00 becomes
// the suffix 20270303-100000.
const QDateTime now(QDate(2027, 3, 3), QTime(10, 0, 0));

} // namespace

class TestOccurrenceLedger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip();
    void missingFileIsEmpty();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void oneNoticePerTaskAndDroppedOncePassed();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// Qt Test calls this before each test function and each data row. Replacing the pointer deletes
// the previous directory, so no file carries over; missingFileIsEmpty relies on that.
void TestOccurrenceLedger::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("denovka.zyl"));
}

void TestOccurrenceLedger::roundTrip()
{
    // A spring time that the clock never shows in Prague is kept as read, and Czech text as Windows-1250.
    const QList<LedgerEntry> entries{
        {{"Účet", "Zaplatit nájem", "1.3.2027", "10:00:30"}, Moment(QDate(2027, 3, 1), QTime(10, 0, 30)), false},
        {{"Z", "", "vzdy", "2:30:00"}, Moment(QDate(2024, 3, 31), QTime(2, 30, 0)), true}};
    QString error;
    QVERIFY2(saveLedgerFile(m_path, entries, &error), qPrintable(error));
    // An entry is six CRLF-ended lines: the four identity texts, the moment, and 0 or 1 for the
    // flag. An empty text still takes its line. The e of "Účet" is written \x65 because a plain e
    // would be read as another digit of the \xE8 escape.
    QCOMPARE(test::readBytes(m_path),
             QByteArray("\xDA\xE8\x65t\r\nZaplatit n\xE1jem\r\n1.3.2027\r\n10:00:30\r\n2027-03-01 10:00:30\r\n0\r\n"
                        "Z\r\n\r\nvzdy\r\n2:30:00\r\n2024-03-31 02:30:00\r\n1\r\n"));
    const LedgerLoad load = loadLedgerFile(m_path, now);
    QVERIFY(load.message.isEmpty());
    QCOMPARE(load.entries, entries);
}

void TestOccurrenceLedger::missingFileIsEmpty()
{
    const LedgerLoad load = loadLedgerFile(m_path, now);
    QVERIFY(load.entries.isEmpty());
    QVERIFY(load.message.isEmpty());
}

void TestOccurrenceLedger::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good("X\r\n\r\n1.3.2027\r\n10:00:30\r\n2027-03-01 10:00:30\r\n0\r\n");
    // The first entry is complete, yet the load must return no entries at all: one broken entry
    // condemns the whole file.
    QTest::newRow("an entry cut short") << good + "Y\r\n\r\nvzdy\r\n";
    QTest::newRow("no moment") << QByteArray("X\r\n\r\nvzdy\r\n10:00:30\r\nzítra\r\n0\r\n");
    QTest::newRow("a flag that is neither") << QByteArray("X\r\n\r\nvzdy\r\n10:00:30\r\n2027-03-01 10:00:30\r\n2\r\n");
    QTest::newRow("no such day") << QByteArray("X\r\n\r\nvzdy\r\n10:00:30\r\n2027-02-30 10:00:30\r\n1\r\n");
}

void TestOccurrenceLedger::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(test::writeBytes(m_path, bytes));
    const LedgerLoad load = loadLedgerFile(m_path, now);
    QVERIFY(load.entries.isEmpty());
    QVERIFY2(load.message.startsWith(QStringLiteral("Soubor denovka.zyl byl poškozen.")), qPrintable(load.message));
    QVERIFY(load.message.endsWith(QStringLiteral("uschován jako denovka.zyl.damaged-20270303-100000.")));
    QVERIFY(!QFile::exists(m_path));
    QCOMPARE(test::readBytes(m_path + QStringLiteral(".damaged-20270303-100000")), bytes);
}

void TestOccurrenceLedger::oneNoticePerTaskAndDroppedOncePassed()
{
    const TaskIdentity x{"X", "", "vzdy", "10:00:30"};
    const Moment first(QDate(2027, 3, 1), QTime(10, 0, 30));
    OccurrenceLedger ledger;
    QVERIFY(ledger.queue(x, x.key(), first));
    // The key already has a notice, so a moment one day later is refused and the first one stays
    // the earliest unwritten.
    QVERIFY(!ledger.queue(x, x.key(), first.addSecs(86400)));
    QCOMPARE(ledger.earliestUnwritten(), std::optional<Moment>(first));
    ledger.written();
    QVERIFY(!ledger.changed());
    QVERIFY(!ledger.earliestUnwritten());

    // A waiting notice outlives any last-run moment; once shown it goes when the moment passes it.
    ledger.passedOnDisk(first.addSecs(3 * 86400), first.addSecs(2 * 86400));
    QCOMPARE(ledger.entries().size(), 1);
    ledger.shown(x, x.key(), first, false);
    QVERIFY(!ledger.queuedSecond(x.key()));
    // Showing keeps the entry and turns its flag to true, while queuedSecond no longer finds the
    // key.
    QCOMPARE(ledger.entries(), (QList<LedgerEntry>{{x, first, true}}));
    // The boundary is inclusive: one second short of the entry's moment keeps it, the exact moment
    // drops it.
    ledger.passedOnDisk(first.addSecs(-1), first.addSecs(-86400));
    QCOMPARE(ledger.entries().size(), 1);
    ledger.passedOnDisk(first, first.addSecs(-86400));
    QVERIFY(ledger.entries().isEmpty());
}

QTEST_GUILESS_MAIN(TestOccurrenceLedger)
#include "test_occurrence_ledger.moc"
