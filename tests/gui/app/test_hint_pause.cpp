#include "gui/app/hint_pause.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

using namespace denovka;

class TestHintPause : public QObject
{
    Q_OBJECT

private slots:
    void hintsStayTheirTimeWhateverTheirLength_data();
    void hintsStayTheirTimeWhateverTheirLength();
};

void TestHintPause::hintsStayTheirTimeWhateverTheirLength_data()
{
    QTest::addColumn<QString>("hint");
    QTest::newRow("short") << QStringLiteral("Úkoly řazeny podle abecedy");
    // Qt itself keeps a hint over a hundred characters up longer still.
    QTest::newRow("long") << QStringLiteral("Dlouhá nápověda ").repeated(20);
}

void TestHintPause::hintsStayTheirTimeWhateverTheirLength()
{
    QFETCH(QString, hint);
    // The program's six seconds shortened; Qt's own time for any hint is ten seconds at least.
    constexpr int hideAfterMs = 300;
    HintPause pause(hideAfterMs);
    qApp->installEventFilter(&pause);
    QWidget window;
    auto *hinted = new QLabel(QStringLiteral("text"), &window);
    hinted->setToolTip(hint);
    auto *child = new QLabel(QStringLiteral("bez nápovědy"), hinted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The event reaches the widget without a hint first and goes on to its parent, whose hint shows.
    QElapsedTimer shown;
    shown.start();
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), child->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(child, &event);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
    // A coarse timer may fire up to a twentieth of its time early, never more.
    QVERIFY2(shown.elapsed() >= hideAfterMs * 19 / 20, qPrintable(QString::number(shown.elapsed())));
    qApp->removeEventFilter(&pause);
}

QTEST_MAIN(TestHintPause)
#include "test_hint_pause.moc"
