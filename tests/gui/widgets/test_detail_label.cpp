/*
 * Checks how a label's text is cut off where a second label, the mark, begins. Each test puts both
 * labels on a panel that is not shown, sets the whole text and calls cutAtMark, whose third
 * argument lists the widgets that get that text as a tooltip. Where a cut is due, cutFault
 * compares the result with the whole text and answers with an empty string if it finds nothing.
 */
#include "gui/widgets/detail_label.h"
#include "gui/widgets/windows_font.h"
#include "support/cut_labels.h"

#include <QLabel>
#include <QTest>

using namespace denovka;
using test::cutFault;

class TestDetailLabel final : public QObject
{
    Q_OBJECT

private slots:
    void cutKeepsWholeGlyphs_data();
    void cutKeepsWholeGlyphs();
    void cutStaysCleanWhenTheFontChanges();
    void textThatFitsHidesTheMark();
};

void TestDetailLabel::cutKeepsWholeGlyphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    // The mark goes from 60 to 249 and the label starts at 10, so the widest room is 239 pixels,
    // far too little for ninety W's.
    QTest::newRow("wide letters") << QString(90, u'W') << false;
    QTest::newRow("wide bold letters") << QString(90, u'W') << true;
    QTest::newRow("Czech words")
        << QString("Dnes je čtvrtek 31.12.2026, svátek má Silvestr, zítra slavíme Nový rok").repeated(2) << false;
    QTest::newRow("letters reaching left and right") << QString("Fajfka Vojty, WAV a jíf; ").repeated(8) << false;
    // Two code units make one visible letter here, so a cut between them would leave a letter
    // without its accent.
    QTest::newRow("combining marks") << QString("e\u0301a\u030Cu\u030A").repeated(30) << false;
}

void TestDetailLabel::cutKeepsWholeGlyphs()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QWidget panel;
    panel.resize(400, 40);
    QLabel *label = addDetailLabel(&panel, "text", QString(), QPoint(10, 10), bold);
    QLabel *mark = addDetailLabel(&panel, "mark", "...", QPoint(250, 10));
    auto *caption = new QLabel(&panel);
    label->setText(text);
    // Every room from a few glyphs to the mark's place finds its own last whole glyph.
    for (int markLeft = 60; markLeft <= 250; markLeft += 7) {
        mark->move(markLeft, 10);
        cutAtMark(label, mark, {label, mark, caption});
        const QString fault = cutFault(label, mark, text);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("mark at %1: %2").arg(markLeft).arg(fault)));
        QCOMPARE(caption->toolTip(), text);
        QCOMPARE(mark->toolTip(), text);
    }
}

void TestDetailLabel::cutStaysCleanWhenTheFontChanges()
{
    const QString text(90, u'W');
    QWidget panel;
    QLabel *label = addDetailLabel(&panel, "text", QString(), QPoint(10, 10));
    QLabel *mark = addDetailLabel(&panel, "mark", "...", QPoint(203, 10));
    label->setText(text);
    cutAtMark(label, mark, {label});
    label->setFont(timesFont(9, true));
    // Takes the size hint of the new font, so the width no longer comes from the first cut when
    // keepCutAtMark runs.
    label->adjustSize();
    keepCutAtMark(label, mark);
    const QString fault = cutFault(label, mark, text);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestDetailLabel::textThatFitsHidesTheMark()
{
    QWidget panel;
    QLabel *label = addDetailLabel(&panel, "text", QString(), QPoint(10, 10));
    QLabel *mark = addDetailLabel(&panel, "mark", "...", QPoint(250, 10));
    label->setText(QString(90, u'W'));
    // Cutting a long text first gives the second call tooltips to clear and a width to restore.
    cutAtMark(label, mark, {label, mark});
    label->setText("Advent");
    cutAtMark(label, mark, {label, mark});
    // isHidden reads the mark's own state; isVisible would be false anyway, since the panel is not
    // shown.
    QVERIFY(mark->isHidden());
    QCOMPARE(label->width(), label->sizeHint().width());
    QVERIFY(label->toolTip().isEmpty());
    QVERIFY(mark->toolTip().isEmpty());
}

QTEST_MAIN(TestDetailLabel)
#include "test_detail_label.moc"
