#include "core/records/record_files.h"
#include "program_directory.h"
#include "radicale_server.h"
#include "sync_device.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace denovka;
using namespace denovka::test;

namespace {

const QString ctag = QStringLiteral("getctag");
const QString syncToken = QStringLiteral("sync-token");

// Radicale behind hiding_proxy.py, which answers the properties it is told to hide in a 404
// propstat, as a server without them does, and logs each request.
class HidingProxy final
{
public:
    ~HidingProxy()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    bool start(const RadicaleServer &server)
    {
        QTcpServer probe;
        if (!m_dir.isValid() || !probe.listen(QHostAddress::LocalHost, 0)) {
            return false;
        }
        m_port = probe.serverPort();
        probe.close();
        hide({});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(DENOVKA_HIDING_PROXY_SCRIPT), QString::number(m_port),
                         QString::number(QUrl(server.address()).port()), path(u"hidden"), path(u"log")});
        m_calendarPath = QUrl(server.calendarUrl()).path();
        return m_process.waitForReadyRead(10000);
    }

    // Read by the proxy at each request: the server changes its ways between two syncs.
    void hide(const QStringList &properties)
    {
        QFile file(path(u"hidden"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(properties.join(u' ').toUtf8());
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }
    QString calendarUrl() const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(m_calendarPath); }

    // How many times the calendar's ETags were listed since the last call.
    int listings()
    {
        QFile file(path(u"log"));
        if (!file.open(QIODevice::ReadWrite)) {
            return -1;
        }
        const int count = file.readAll().count("REPORT calendar-query\n");
        file.resize(0);
        return count;
    }

private:
    QString path(QStringView name) const { return m_dir.filePath(name.toString()); }

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_calendarPath;
};

} // namespace

class TestCaldavTagFallback : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_server = std::make_unique<RadicaleServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
        m_proxy = std::make_unique<HidingProxy>();
        QVERIFY(m_proxy->start(*m_server));
    }

    void cleanup()
    {
        m_proxy.reset();
        m_server.reset();
    }

    void syncAgainstServerWithoutTag_data()
    {
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("tagKind"); // the start of the tag the state keeps; empty: none kept
        QTest::newRow("getctag") << QStringList{} << QStringLiteral("ctag ");
        QTest::newRow("sync-token only") << QStringList{ctag} << QStringLiteral("sync-token ");
        QTest::newRow("neither") << QStringList{ctag, syncToken} << QString();
    }

    // Both ways, a change there, a change here: all found with whatever tag the server gives; an
    // unchanged sync ends at the tag where there is one, and lists the ETags every time where not.
    void syncAgainstServerWithoutTag()
    {
        QFETCH(QStringList, hidden);
        QFETCH(QString, tagKind);
        const bool skips = !tagKind.isEmpty();
        m_proxy->hide(hidden);
        const QString calendar = m_proxy->calendarUrl();
        QCOMPARE(m_server->phone({QStringLiteral("add"), QStringLiteral("p1"), QStringLiteral("Kino"),
                                  QStringLiteral("20270701T190000")}),
                 QString());
        Device laptop;
        laptop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno"))};
        SyncOutcome outcome = laptop.syncWith(calendar);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent, 1);
        QCOMPARE(outcome.report.received, 1);
        QCOMPARE(phoneSummaries(*m_server), (QStringList{QStringLiteral("Kino"), QStringLiteral("Lékař")}));

        // After its own writes a sync lists once more, then keeps the tag the server gives.
        outcome = laptop.syncWith(calendar);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent + outcome.report.received, 0);
        QVERIFY(!outcome.stateUnchanged);
        QVERIFY2(skips ? laptop.state.calendarTag.startsWith(tagKind) : laptop.state.calendarTag.isEmpty(),
                 qPrintable(laptop.state.calendarTag));
        QCOMPARE(m_proxy->listings(), 2);
        outcome = laptop.syncWith(calendar);
        QCOMPARE(outcome.stateUnchanged, skips);
        QCOMPARE(outcome.report.sent + outcome.report.received, 0);
        QCOMPARE(m_proxy->listings(), skips ? 0 : 1);

        QCOMPARE(m_server->phone({QStringLiteral("rename"), QStringLiteral("Kino"), QStringLiteral("Divadlo")}),
                 QString());
        outcome = laptop.syncWith(calendar);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.received, 1);
        QCOMPARE(laptop.names(), (QStringList{QStringLiteral("Divadlo:"), QStringLiteral("Lékař:ráno")}));

        // Nothing changed there since: a change here goes out over the ETags the state holds.
        for (SyncRecord &record : laptop.local) {
            if (record.name() == u"Lékař") {
                record.fields[1] = QStringLiteral("odpoledne");
            }
        }
        m_proxy->listings();
        outcome = laptop.syncWith(calendar);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent, 1);
        QCOMPARE(outcome.report.received, 0);
        QCOMPARE(m_proxy->listings(), skips ? 0 : 1);
        Device desktop;
        QVERIFY(desktop.syncWith(calendar).error.isEmpty());
        QCOMPARE(desktop.names(), laptop.names());

        QVERIFY(laptop.syncWith(calendar).error.isEmpty());
        outcome = laptop.syncWith(calendar);
        QCOMPARE(outcome.stateUnchanged, skips);
        QCOMPARE(outcome.report.sent + outcome.report.received, 0);
    }

    void tagKindChanges_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("getctag lost") << QStringList{} << QStringList{ctag};
        QTest::newRow("getctag gained") << QStringList{ctag} << QStringList{};
        QTest::newRow("sync-token lost") << QStringList{ctag} << QStringList{ctag, syncToken};
        QTest::newRow("both lost") << QStringList{} << QStringList{ctag, syncToken};
        QTest::newRow("both gained") << QStringList{ctag, syncToken} << QStringList{};
    }

    // A server that answers another kind of tag than the last sync kept: the kept one says nothing
    // of it, so the sync lists the calendar and finds what changed there; with nothing changed it
    // ends at the new tag from the next sync on.
    void tagKindChanges()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        const bool skipsAfter = !after.contains(syncToken);
        m_proxy->hide(before);
        const QString calendar = m_proxy->calendarUrl();
        Device laptop;
        laptop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno")),
                        anniversary(QStringLiteral("Eva"), QStringLiteral("3.5"))};
        QVERIFY(laptop.syncWith(calendar).error.isEmpty());
        QVERIFY(laptop.syncWith(calendar).error.isEmpty());

        m_proxy->hide(after);
        QCOMPARE(m_server->phone({QStringLiteral("rename"), QStringLiteral("Lékař"), QStringLiteral("Zubař")}),
                 QString());
        m_proxy->listings();
        SyncOutcome outcome = laptop.syncWith(calendar);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QVERIFY(!outcome.stateUnchanged);
        QCOMPARE(m_proxy->listings(), 1);
        QCOMPARE(outcome.report.received, 1);
        QCOMPARE(laptop.names(), (QStringList{QStringLiteral("Eva:Eva"), QStringLiteral("Zubař:ráno")}));

        outcome = laptop.syncWith(calendar);
        QCOMPARE(outcome.stateUnchanged, skipsAfter);
        QCOMPARE(m_proxy->listings(), skipsAfter ? 0 : 1);
        QCOMPARE(outcome.report.sent + outcome.report.received, 0);

        // Back as it was, with nothing changed: the kept tag is again of another kind.
        m_proxy->hide(before);
        outcome = laptop.syncWith(calendar);
        QVERIFY(!outcome.stateUnchanged);
        QCOMPARE(outcome.report.sent + outcome.report.received, 0);
        QCOMPARE(m_proxy->listings(), 1);
    }

    // The command line reads only the state's head while nothing changed: with the sync-token as
    // the only tag an unchanged sync lists nothing and writes nothing, and a change there arrives.
    void commandLineWithSyncTokenOnly()
    {
        m_proxy->hide({ctag});
        ProgramDirectory laptop;
        QVERIFY(laptop.install(m_proxy->address()));
        QString error;
        QVERIFY(saveTaskFile(laptop.path(QStringLiteral("denovka.zyu")),
                             {{QStringLiteral("Lékař"), QStringLiteral("ráno"), QStringLiteral("20.6.2037"),
                               QStringLiteral("8:30:00"), QStringLiteral("0")}},
                             &error));
        const QString nothing =
            QStringLiteral("Synchronizováno: odesláno 0, přijato 0, smazáno zde 0, smazáno na serveru 0.");
        QCOMPARE(laptop.sync(RadicaleServer::password()),
                 std::make_tuple(
                     0, QStringLiteral("Synchronizováno: odesláno 1, přijato 0, smazáno zde 0, smazáno na serveru 0."),
                     QString()));
        QCOMPARE(laptop.sync(RadicaleServer::password()), std::make_tuple(0, nothing, QString()));

        const QString statePath = laptop.path(QStringLiteral("denovka.caldav-state"));
        QFile state(statePath);
        QVERIFY(state.open(QIODevice::ReadOnly));
        QVERIFY(state.readLine().contains("\"calendarTag\":\"sync-token "));
        state.close();
        const QDateTime written = QFileInfo(statePath).lastModified();
        m_proxy->listings();
        QCOMPARE(laptop.sync(RadicaleServer::password()), std::make_tuple(0, nothing, QString()));
        QCOMPARE(m_proxy->listings(), 0);
        QCOMPARE(QFileInfo(statePath).lastModified(), written);

        QCOMPARE(m_server->phone({QStringLiteral("rename"), QStringLiteral("Lékař"), QStringLiteral("Zubař")}),
                 QString());
        QCOMPARE(laptop.sync(RadicaleServer::password()),
                 std::make_tuple(
                     0, QStringLiteral("Synchronizováno: odesláno 0, přijato 1, smazáno zde 0, smazáno na serveru 0."),
                     QString()));
        QCOMPARE(laptop.taskNames(), QStringList{QStringLiteral("Zubař")});
    }

private:
    std::unique_ptr<RadicaleServer> m_server;
    std::unique_ptr<HidingProxy> m_proxy;
};

QTEST_GUILESS_MAIN(TestCaldavTagFallback)
#include "test_caldav_tag_fallback.moc"
