/*
 * Checks the stepping through current anniversaries with a left and a right arrow, including the
 * link that follows the last entry when the other panel has something to show. PanelWalk is driven
 * first with bare counts, and each state is written as a short string. AnniversaryPanel is then
 * built from real countdowns, and its view is read again after each arrow to compare texts,
 * visibility and enabled arrows. The dates are fixed, so the remaining days and ages can be worked
 * out by hand.
 */
#include "core/anniversaries/anniversary_panel.h"
#include "core/anniversaries/panel_walk.h"

#include <QTest>

using namespace denovka;

namespace {

// "2/3" for the second of three entries, "link" or "none"; "<" and ">" for the enabled arrows; then
// the flags that are set.
QString state(const PanelWalk &walk)
{
    // The link is asked about first, so it wins over an entry. The position counts from 1.
    QString text = walk.showsLink() ? QStringLiteral("link")
        : walk.showsEntry()         ? QStringLiteral("%1/%2").arg(walk.position()).arg(walk.count())
                                    : QStringLiteral("none");
    // The blank is added only if at least one arrow follows, so a lone entry reads "1/1" with
    // nothing after it.
    if (walk.previousEnabled() || walk.nextEnabled()) {
        text += u' ';
        text += walk.previousEnabled() ? QStringLiteral("<") : QString();
        text += walk.nextEnabled() ? QStringLiteral(">") : QString();
    }
    text += walk.linkArmed() ? QStringLiteral(" armed") : QString();
    text += walk.endShown() ? QStringLiteral(" end") : QString();
    return text;
}

// The third argument is the text, not the days ahead. Each record is yearly with 14 days ahead, so
// only the date decides whether it is current.
RVyroci anniversary(const QString &name, const QString &date, const QString &text)
{
    return RVyroci{name, text, date, QStringLiteral("14"), QStringLiteral("0")};
}

} // namespace

class TestPanelWalk : public QObject
{
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
    void endDoesNotOutliveARefresh();
    void countdownViews();
    void nothingCurrent_data();
    void nothingCurrent();
};

void TestPanelWalk::walk_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("otherPanelHasEntries");
    // A row with n arrows needs n + 1 states, since the state before the first arrow is listed
    // too.
    QTest::addColumn<QString>("arrows"); // R right, L left
    QTest::addColumn<QStringList>("states"); // at the start and after each arrow

    // With no entries the walk is at its end from the start, and neither arrow changes anything.
    // The next row differs only in showing the link.
    QTest::newRow("nothing, nothing on the other side")
        << 0 << false << "RL" << QStringList{"none end", "none end", "none end"};
    QTest::newRow("nothing, the other side has entries")
        << 0 << true << "RL" << QStringList{"link end", "link end", "link end"};
    QTest::newRow("one entry") << 1 << false << "RL" << QStringList{"1/1", "1/1", "1/1"};
    // On the last entry the right arrow stays enabled and the link is armed, because one more step
    // reaches it. Further steps right stay on the link, and further steps left stay on the first
    // entry.
    QTest::newRow("one entry, then the link")
        << 1 << true << "RRLL" << QStringList{"1/1 > armed", "link < end", "link < end", "1/1 > armed", "1/1 > armed"};
    // Without a link the walk stops at 3/3: the extra step right changes nothing, and neither the
    // armed nor the end flag is ever set.
    QTest::newRow("three entries") << 3 << false << "RRRLLL"
                                   << QStringList{"1/3 >", "2/3 <>", "3/3 <", "3/3 <", "2/3 <>", "1/3 >", "1/3 >"};
    // Arming happens on reaching the last entry, not at the start, and it lasts: after walking
    // back, 2/3 and 1/3 are still armed. The end flag, in contrast, goes as soon as the link is
    // left.
    QTest::newRow("three entries, then the link")
        << 3 << true << "RRRLLL"
        << QStringList{"1/3 >", "2/3 <>", "3/3 <> armed", "link < end", "3/3 <> armed", "2/3 <> armed", "1/3 > armed"};
    QTest::newRow("back and forth at the link")
        << 2 << true << "RRLRL"
        << QStringList{"1/2 >", "2/2 <> armed", "link < end", "2/2 <> armed", "link < end", "2/2 <> armed"};
}

void TestPanelWalk::walk()
{
    QFETCH(int, count);
    QFETCH(bool, otherPanelHasEntries);
    QFETCH(QString, arrows);
    QFETCH(QStringList, states);

    PanelWalk walk(count, otherPanelHasEntries);
    // The start state is recorded before any arrow. Comparing the whole list at the end shows at
    // which step a walk went wrong.
    QStringList seen{state(walk)};
    for (const QChar arrow : arrows) {
        arrow == u'R' ? walk.next() : walk.previous();
        seen.append(state(walk));
    }
    QCOMPARE(seen, states);
}

// Once the panel has gone past its end, the next refresh starts a walk of its own: the left arrow
// then goes one entry back, not to the last entry.
void TestPanelWalk::endDoesNotOutliveARefresh()
{
    const QDate today(2024, 6, 10);
    const SystemFormats czech = SystemFormats::czech();
    // An empty countdown puts the panel at its end at once, which gives the flag that must not
    // carry over.
    AnniversaryPanel panel({}, false);
    QVERIFY(panel.AnniversaryEndShown());

    const AnniversaryList list{anniversary(QStringLiteral("A"), QStringLiteral("11.6"), QStringLiteral("Text")),
                               anniversary(QStringLiteral("B"), QStringLiteral("12.6"), QStringLiteral("Text")),
                               anniversary(QStringLiteral("C"), QStringLiteral("13.6"), QStringLiteral("Text"))};
    // A refresh replaces the whole panel by assignment, so position and flags start afresh from
    // the new countdown.
    panel = AnniversaryPanel(countdownList(list, czech, today), false);
    QVERIFY(!panel.AnniversaryEndShown());
    // From A one step right goes to B and one step left back to A, position 1. Had the end flag
    // survived, the step left would have ended elsewhere.
    panel.next();
    panel.previous();
    QCOMPARE(panel.AnniversaryPosition(), 1);
    QCOMPARE(panel.view().titleLine, QStringLiteral("Výročí \"A\" nastane za 1 den"));
}

void TestPanelWalk::countdownViews()
{
    const QDate today(2007, 12, 27);
    // Jana is first in the list but second in the countdown: Petr's day is today, and 5 January is
    // 9 days away.
    const AnniversaryList list{
        anniversary(QStringLiteral("Jana"), QStringLiteral("5.1"), QStringLiteral("1980")),
        anniversary(QStringLiteral("Petr"), QStringLiteral("27.12"), QStringLiteral("Petr 1980")),
    };
    AnniversaryPanel panel(countdownList(list, SystemFormats::czech(), today), true);

    PanelView view = panel.view();
    // An empty caption means there is something to step through. QString() also equals an empty
    // string that is not null.
    QCOMPARE(view.caption, QString());
    QCOMPARE(view.hint, QStringLiteral("Je zobrazeno výročí číslo 1 z 2"));
    QCOMPARE(view.titleLine, QStringLiteral("Výročí \"Petr\" je aktuální již dnes!"));
    QCOMPARE(view.textLine, QStringLiteral("Text záznamu: Petr 1980"));
    QVERIFY(view.linesVisible);
    QVERIFY(!view.linkVisible);
    QVERIFY(!view.previousEnabled);
    QVERIFY(view.nextEnabled);

    panel.next();
    view = panel.view();
    QCOMPARE(view.hint, QStringLiteral("Je zobrazeno výročí číslo 2 z 2"));
    QCOMPARE(view.titleLine, QStringLiteral("Výročí \"Jana\" nastane za 9 dnů"));
    // Next year's occurrence counts the age.
    QCOMPARE(view.textLine, QStringLiteral("Text záznamu: Oslavenec slaví 28. narozeniny"));
    // On the last of two entries the right arrow is still enabled, because running plans put the
    // link after it.
    QVERIFY(view.previousEnabled);
    QVERIFY(view.nextEnabled);
    QVERIFY(panel.PlanLinkArmed());

    panel.next();
    view = panel.view();
    QCOMPARE(view.caption, QString());
    QCOMPARE(view.hint, QString());
    // On the link the entry's texts are emptied as well as hidden, so nothing of Jana's entry is
    // left in the view.
    QCOMPARE(view.titleLine, QString());
    QVERIFY(!view.linesVisible);
    QVERIFY(view.linkVisible);
    QVERIFY(view.previousEnabled);
    QVERIFY(!view.nextEnabled);

    // One step left from the link returns to the last entry, 2 of 2, and brings the lines back in
    // place of the link.
    panel.previous();
    QCOMPARE(panel.view().hint, QStringLiteral("Je zobrazeno výročí číslo 2 z 2"));
    QVERIFY(panel.view().linesVisible);
    QVERIFY(!panel.view().linkVisible);
}

void TestPanelWalk::nothingCurrent_data()
{
    QTest::addColumn<bool>("anniversaries");
    QTest::addColumn<bool>("plansRunning");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("linkVisible");

    // QtTest stores a plain literal streamed into a row as a QString, so it fits the caption
    // column.
    QTest::newRow("no anniversaries, no plans") << false << false << "Žádné výročí není aktuální" << false;
    // A list whose records are all out of reach must look the same as an empty list.
    QTest::newRow("none current, no plans") << true << false << "Žádné výročí není aktuální" << false;
    QTest::newRow("none current, a plan runs") << true << true << "" << true;
}

void TestPanelWalk::nothingCurrent()
{
    QFETCH(bool, anniversaries);
    QFETCH(bool, plansRunning);
    QFETCH(QString, caption);
    QFETCH(bool, linkVisible);

    AnniversaryList list;
    if (anniversaries) {
        // 1 January is 161 days before 10 June 2024, too few to move on to next year, so the
        // countdown stays empty although the list is not.
        list.append(anniversary(QStringLiteral("Jana"), QStringLiteral("1.1"), QStringLiteral("Text")));
    }
    const AnniversaryPanel panel(countdownList(list, SystemFormats::czech(), QDate(2024, 6, 10)), plansRunning);
    const PanelView view = panel.view();
    QCOMPARE(view.caption, caption);
    QCOMPARE(view.hint, QString());
    QCOMPARE(view.titleLine, QString());
    QCOMPARE(view.textLine, QString());
    QCOMPARE(view.linkVisible, linkVisible);
    // Lines and link exclude each other. Without plans the lines stay visible although their texts
    // are empty, and the caption tells that nothing is current.
    QCOMPARE(view.linesVisible, !linkVisible);
    // Both arrows are off even when the link is shown, since there is no entry to go back to.
    QVERIFY(!view.previousEnabled);
    QVERIFY(!view.nextEnabled);
    // A panel built without arguments shows the same caption as one with an empty countdown and no
    // plans.
    QCOMPARE(AnniversaryPanel().view().caption, QStringLiteral("Žádné výročí není aktuální"));
}

QTEST_GUILESS_MAIN(TestPanelWalk)
#include "test_panel_walk.moc"
