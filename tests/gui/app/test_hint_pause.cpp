/*
 * Checks that an application-wide event filter keeps a tooltip up for its fixed time, with the
 * hint raised through a child label that has none of its own.
 */
#include "gui/app/hint_pause.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

using namespace denovka;

class TestHintPause : public QObject
{
    Q_OBJECT

private slots:
    void hintsStaySixSecondsWhateverTheirLength();
};

void TestHintPause::hintsStaySixSecondsWhateverTheirLength()
{
    // Declared before the widgets, so it is destroyed after them and the filter outlives each
    // widget whose events it sees.
    HintPause pause;
    qApp->installEventFilter(&pause);
    QWidget window;
    auto *hinted = new QLabel(QStringLiteral("text"), &window);
    hinted->setToolTip(QStringLiteral("Úkoly řazeny podle abecedy"));
    auto *child = new QLabel(QStringLiteral("bez nápovědy"), hinted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The event reaches the widget without a hint first and goes on to its parent, whose hint shows.
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), child->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(child, &event);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hinted->toolTip());
    QTest::qWait(HintPause::hideAfterMs - 1500);
    QVERIFY(QToolTip::isVisible());
    // The wait above ended 1.5 seconds before the limit, so with 3 more the hint must be gone 1.5
    // seconds past it at the latest.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 3000);
}

QTEST_MAIN(TestHintPause)
#include "test_hint_pause.moc"
