/*
 * Checks that a list widget follows the record store behind it without losing its place or
 * rebuilding itself needlessly. The list reads its row count and names from the store through two
 * callbacks, and the store's tasksChanged signal tells it what to refresh. Before each test init
 * builds a new store and list holding Adam, Cyril and Eva; the tests then change the store alone
 * and look at the list.
 */
#include "core/records/record_order.h"
#include "core/records/record_store.h"
#include "gui/widgets/record_list.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;
using namespace Qt::StringLiterals;

namespace {

Upominka taskNamed(const QString &name)
{
    return Upominka{name, QString(), u"vzdy"_s, u"8:00:00"_s, u"0"_s};
}

// Reads the names through the list rather than the store, so a row the list failed to refresh
// shows up in the comparison.
QStringList shownNames(const RecordList &list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row) {
        names.append(list.name(row));
    }
    return names;
}

} // namespace

class TestRecordList final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachChangeTouchesItsRowOnly_data();
    void eachChangeTouchesItsRowOnly();
    void fieldsEditedInPlaceKeepTheSelection();

private:
    // The order matters: members are destroyed from the last to the first, so the list goes before
    // the store it reads and the store before its directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RecordStore> m_store;
    std::unique_ptr<RecordList> m_list;
};

void TestRecordList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<RecordStore>(DataFiles::forExecutable(m_dir->filePath(u"denovka"_s)),
                                            nameCollator(SystemFormats::czech()));
    m_list = std::make_unique<RecordList>();
    // The lambdas refer to the store object itself, so they stay valid after init returns, until
    // cleanup destroys the store.
    RecordStore &store = *m_store;
    m_list->setSource(
        {[&store] { return int(store.tasks().size()); }, [&store](int row) { return store.tasks().at(row).name; }});
    // Connected before the first setTasks, so that the list hears of the three starting records
    // too.
    connect(m_store.get(), &RecordStore::tasksChanged, m_list.get(), &RecordList::showChange);
    m_store->setTasks({taskNamed(u"Adam"_s), taskNamed(u"Cyril"_s), taskNamed(u"Eva"_s)});
    m_list->resize(150, 180);
    m_list->show();
}

void TestRecordList::cleanup()
{
    // The list goes first because its callbacks still point into the store. The directory stays
    // until the next init replaces it.
    m_list.reset();
    m_store.reset();
}

void TestRecordList::eachChangeTouchesItsRowOnly_data()
{
    QTest::addColumn<QString>("change"); // "append NAME", "replace ROW NAME", "remove ROW", "set"
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("reset");

    QTest::newRow("append") << u"append Bohdan"_s << QStringList{"Adam", "Bohdan", "Cyril", "Eva"} << false;
    QTest::newRow("replace in place") << u"replace 1 Dan"_s << QStringList{"Adam", "Dan", "Eva"} << false;
    // Row 0 is Adam; as Zora the record sorts behind Eva, so it leaves row 0 and ends in row 2.
    QTest::newRow("replace moving down") << u"replace 0 Zora"_s << QStringList{"Cyril", "Eva", "Zora"} << false;
    QTest::newRow("replace moving up") << u"replace 2 Bára"_s << QStringList{"Adam", "Bára", "Cyril"} << false;
    QTest::newRow("remove") << u"remove 1"_s << QStringList{"Adam", "Eva"} << false;
    QTest::newRow("set anew") << u"set"_s << QStringList{"Chrudoš"} << true;
}

// A change of one record updates its row, yet leaves nothing selected, as a list shown anew does.
void TestRecordList::eachChangeTouchesItsRowOnly()
{
    QFETCH(QString, change);
    QFETCH(QStringList, shown);
    QFETCH(bool, reset);

    QCOMPARE(shownNames(*m_list), (QStringList{"Adam", "Cyril", "Eva"}));
    m_list->selectRow(1);
    QCOMPARE(m_list->selectedRow(), 1);
    // Both spies start after selectRow, so they count only what the change below causes.
    QSignalSpy resets(m_list->model(), &QAbstractItemModel::modelReset);
    QSignalSpy selectionSignals(m_list.get(), &RecordList::currentRecordChanged);

    // The words are split at single spaces, so a name in the data rows must not contain one.
    const QStringList words = change.split(u' ');
    if (words[0] == u"append") {
        m_store->appendTask(taskNamed(words[1]));
    } else if (words[0] == u"replace") {
        m_store->replaceTask(words[1].toInt(), taskNamed(words[2]));
    } else if (words[0] == u"remove") {
        m_store->removeTask(words[1].toInt());
    } else {
        m_store->setTasks({taskNamed(u"Chrudoš"_s)});
    }

    QCOMPARE(shownNames(*m_list), shown);
    QCOMPARE(resets.size(), reset ? 1 : 0);
    QCOMPARE(m_list->selectedRow(), -1);
    QVERIFY(!m_list->currentIndex().isValid());
    // The selected row is given up silently: listeners get no currentRecordChanged although row 1
    // was selected before.
    QCOMPARE(selectionSignals.size(), 0);
}

void TestRecordList::fieldsEditedInPlaceKeepTheSelection()
{
    m_list->selectRow(2);
    // A new time leaves the name, and with it the row order, as it was, so row 2 is still the same
    // record.
    m_store->changeTask(2, [](Upominka &task) { task.time = u"9:00:00"_s; });
    m_store->markTasksDone({0, 1});
    QCOMPARE(m_list->selectedRow(), 2);
    QCOMPARE(shownNames(*m_list), (QStringList{"Adam", "Cyril", "Eva"}));
}

QTEST_MAIN(TestRecordList)
#include "test_record_list.moc"
