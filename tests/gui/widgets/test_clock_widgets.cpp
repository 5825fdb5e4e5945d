/*
 * Checks the clock's painted widgets by their pixels: a test builds a widget, sets colours or a
 * time, renders it into an image and compares chosen points with expected colours. Two tests
 * instead show a real window and compare a grab of the screen with a fresh painting, which tests
 * partial repaints. The last group checks the conversion between Colour and QColor without a
 * widget. Test functions with a _data partner run once per row of it. The test class holds no
 * state, so the tests do not depend on their order.
 */
#include "gui/app/dial_image.h"
#include "gui/widgets/colour_conversion.h"
#include "gui/widgets/elliptic_gradient.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/shape_circle.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include <cstdlib>

using namespace denovka;

// QTest::addColumn and QFETCH carry values in Qt's meta-type system, so a Colour column needs this
// declaration.
Q_DECLARE_METATYPE(denovka::Colour)

namespace {

// Rings of this colour are left out by the dial, so the brush colour or whatever lies behind shows
// instead.
const QColor silver(192, 192, 192);
// Built through fromRgba like the result of colourAt, so an unpainted pixel compares equal to it
// exactly.
const QColor transparent = QColor::fromRgba(qRgba(0, 0, 0, 0));

// The widget alone, on a transparent background, so that what it leaves unpainted shows.
QImage rendered(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps Qt from filling the widget's background
    // first; with that fill, unpainted pixels would no longer be transparent.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QColor colourAt(const QImage &image, QPoint point)
{
    return QColor::fromRgba(image.pixel(point));
}

bool isNear(const QColor &actual, const QColor &expected, int tolerance)
{
    // The pixel must be fully opaque, so one left unpainted fails even when black is expected. The
    // tolerance applies to each channel separately and includes its limit.
    return actual.alpha() == 255 && std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Every pixel of the image, or the first one that differs.
QColor differentPixel(const QImage &image, const QColor &expected)
{
    // Returning the colour instead of a bool lets QCOMPARE print the offending value. An image
    // without pixels yields the expected colour and so passes; a caller that cares must check the
    // size itself.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colourAt(image, QPoint(x, y)) != expected) {
                return colourAt(image, QPoint(x, y));
            }
        }
    }
    return expected;
}

// Takes the expected ring colour from the dial's own palette function, including the conversion to
// Colour and back, so it can be compared exactly.
QColor paletteEntry(const QColor &start, const QColor &end, int index)
{
    return toQColor(dialPalette(fromQColor(start), fromQColor(end)).at(index));
}

} // namespace

class TestClockWidgets : public QObject
{
    Q_OBJECT

private slots:
    void dialOfEqualColoursIsFlat();
    void dialLeavesOutSilverForTheBrush_data();
    void dialLeavesOutSilverForTheBrush();
    void dialRunsFromStartAtTheRimToEndInTheMiddle();
    void handsEndInTheirColoursHourOnTop();
    void newTimeMovesTheHands();
    void movedHandsLeaveNoTraceOnScreen_data();
    void movedHandsLeaveNoTraceOnScreen();
    void dialColoursChangeOnScreen();

    void panelIsFlat_data();
    void panelIsFlat();
    void panelRunsFromMainToSecondary();
    void discFillsItsEllipseOnly();
    void circleHasPenAndBrush();

    void systemColoursComeFromThePalette_data();
    void systemColoursComeFromThePalette();
    void rgbColoursConvertBothWays();
};

void TestClockWidgets::dialOfEqualColoursIsFlat()
{
    DialImage dial;
    const QColor colour(0x31, 0x6A, 0xC5);
    dial.setGradientColours(colour, colour);
    // Red differs clearly from the ring colour, so a gap between rings would be found.
    dial.setBrushColour(Qt::red);

    // The first ring circumscribes the picture, so even the corners take the dial's colour.
    const QImage image = dial.renderDial();
    QCOMPARE(image.size(), QSize(121, 121));
    QCOMPARE(differentPixel(image, colour), colour);
}

void TestClockWidgets::dialLeavesOutSilverForTheBrush_data()
{
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<QColor>("shown");

    QTest::newRow("brush colour") << QColor(200, 0, 0) << QColor(200, 0, 0);
    // An invalid brush colour means nothing is painted at all where rings are left out.
    QTest::newRow("no brush") << QColor() << transparent;
}

void TestClockWidgets::dialLeavesOutSilverForTheBrush()
{
    QFETCH(QColor, brush);
    QFETCH(QColor, shown);
    DialImage dial;
    // With silver at both ends the whole gradient is silver, so no ring is painted and the image
    // shows the brush alone.
    dial.setGradientColours(silver, silver);
    dial.setBrushColour(brush);
    QCOMPARE(differentPixel(dial.renderDial(), shown), shown);
}

void TestClockWidgets::dialRunsFromStartAtTheRimToEndInTheMiddle()
{
    DialImage dial;
    const QColor start(250, 10, 40);
    const QColor end(20, 30, 230);
    dial.setGradientColours(start, end);
    const QImage image = dial.renderDial();

    // The corner lies in the outermost ring only, the centre in the innermost one.
    QCOMPARE(colourAt(image, QPoint(0, 0)), paletteEntry(start, end, 6));
    QCOMPARE(colourAt(image, QPoint(60, 60)), paletteEntry(start, end, 251));
    // The exact checks above share dialPalette with the expectation; these compare with the raw
    // colours, so a wrong palette would not go unnoticed.
    QVERIFY(isNear(colourAt(image, QPoint(0, 0)), start, 6));
    QVERIFY(isNear(colourAt(image, QPoint(60, 60)), end, 6));
    // Walks the diagonal from corner to centre. Red falls from 250 to 20, so it must not rise on
    // the way; equal neighbours are allowed because they can lie in the same ring.
    for (int i = 1; i <= 60; ++i) {
        QVERIFY(colourAt(image, QPoint(i, i)).red() <= colourAt(image, QPoint(i - 1, i - 1)).red());
    }
    // The walk would also accept a flat dial; this rules that out.
    QVERIFY(colourAt(image, QPoint(30, 30)) != colourAt(image, QPoint(0, 0)));
}

void TestClockWidgets::handsEndInTheirColoursHourOnTop()
{
    DialImage dial;
    dial.setGradientColours(Qt::white, Qt::white);
    dial.setBrushColour(Qt::white);
    const QColor second(0, 160, 0);
    const QColor minute(0, 0, 200);
    const QColor hour(220, 0, 0);
    dial.setHandColours(second, minute, hour);
    dial.setTime(QTime(3, 40, 25));

    const HandEnds ends = dial.handEnds();
    // From the centre (60, 60), 25 seconds is 150 degrees clockwise from twelve: 28 right and 48
    // down.
    QCOMPARE(ends.second, QPoint(88, 108));
    // The minute hand counts the seconds too: 40 minutes 25 seconds is 242.5 degrees, 46 left and
    // 24 down.
    QCOMPARE(ends.minute, QPoint(14, 84));
    // The hour hand moves on with the minutes: 3:40 is about 110 degrees, so its end lies 16 below
    // the centre instead of level with it.
    QCOMPARE(ends.hour, QPoint(103, 76));

    const QImage image = rendered(dial);
    QCOMPARE(colourAt(image, ends.second), second);
    QCOMPARE(colourAt(image, ends.minute), minute);
    QCOMPARE(colourAt(image, ends.hour), hour);
    // All three hands meet in the centre, so the colour there tells which was drawn last.
    QCOMPARE(colourAt(image, QPoint(60, 60)), hour);
    // Half way along each hand, off its neighbours.
    QCOMPARE(colourAt(image, QPoint(74, 84)), second);
    QCOMPARE(colourAt(image, QPoint(37, 72)), minute);
    QCOMPARE(colourAt(image, QPoint(0, 0)), QColor(Qt::white));
}

void TestClockWidgets::newTimeMovesTheHands()
{
    DialImage dial;
    dial.setGradientColours(Qt::white, Qt::white);
    const QColor hour(220, 0, 0);
    dial.setHandColours(Qt::black, Qt::black, hour);
    dial.setTime(QTime(3, 40, 25));
    // Twelve o'clock must point straight up, a full turn being the same as none. The second and
    // minute hands stand about six degrees to either side, clear of the hour hand's end.
    dial.setTime(QTime(12, 0, 59));

    QCOMPARE(dial.handEnds().hour, QPoint(60, 14));
    const QImage image = rendered(dial);
    QCOMPARE(colourAt(image, QPoint(60, 14)), hour);
    // The hour hand's end at the earlier time must show the dial again.
    QCOMPARE(colourAt(image, QPoint(103, 76)), QColor(Qt::white));
}

void TestClockWidgets::movedHandsLeaveNoTraceOnScreen_data()
{
    QTest::addColumn<QColor>("rings");
    QTest::addColumn<QColor>("brush");

    QTest::newRow("opaque dial") << QColor(Qt::white) << QColor(Qt::white);
    // Silver rings and no brush let the backdrop through, so a repaint must restore the widget
    // below as well as the dial.
    QTest::newRow("see-through dial") << silver << QColor();
}

// Each second repaints only where the hands were and are: what the screen shows must still be
// exactly a full painting of the window, through a change of the minute and of the hour.
namespace {

// A dial over a two-colour backdrop with the centre dot above it, as the main window has them.
struct DialOnBackdrop
{
    // Owns the backdrop, the dial and the centre dot as their Qt parent; the dial pointer below is
    // only for access and is valid as long as the window.
    QWidget window;
    DialImage *dial = nullptr;

    DialOnBackdrop()
    {
        window.setFixedSize(141, 141);
        // Siblings created later lie on top, so the order here is what puts the dial over the
        // backdrop and the dot over the dial.
        auto *backdrop = new GradientPanel(&window);
        backdrop->setGeometry(window.rect());
        backdrop->setColours(QColor(0, 90, 160), QColor(200, 220, 0));
        dial = new DialImage(&window);
        dial->move(10, 10);
        dial->setHandColours(QColor(0, 160, 0), QColor(0, 0, 200), QColor(220, 0, 0));
        auto *centre = new ShapeCircle(&window);
        // The dot covers 66 to 74 in the window both ways, so its middle, 70, falls on the dial's
        // centre: 10 for the dial's position plus 60.
        centre->setGeometry(QRect(dial->geometry().topLeft() + QPoint(56, 56), QSize(9, 9)));
        centre->setBrushColour(Qt::black);
    }

    // What the screen shows is exactly a full painting of the window.
    bool screenIsWhole()
    {
        // Repaints wait in the event queue; without this the grab could still show the old
        // picture. The second pass handles what the first one gave rise to.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // grabWindow reads what was actually shown, while grab paints the widgets afresh. QImage
        // comparison also looks at the format, so both are brought to the same one.
        const QImage shown =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return shown == window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

// Each second repaints only where the hands were and are: the screen must still show exactly a
// full painting of the window, through a change of the minute and of the hour.
void TestClockWidgets::movedHandsLeaveNoTraceOnScreen()
{
    QFETCH(QColor, rings);
    QFETCH(QColor, brush);
    DialOnBackdrop clock;
    clock.dial->setGradientColours(rings, rings);
    clock.dial->setBrushColour(brush);
    clock.window.show();
    // Until the window is exposed there is nothing on the screen to compare.
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));

    // Checks after each second, because a trace left by one step could be painted over by a later
    // one. The end time itself is not tested; the last is 13:01:09.
    for (QTime time(12, 58, 50); time != QTime(13, 1, 10); time = time.addSecs(1)) {
        clock.dial->setTime(time);
        QVERIFY2(clock.screenIsWhole(), qPrintable(time.toString()));
    }
}

// A dial that turns see-through shows what lies behind it at once, and hides it again.
void TestClockWidgets::dialColoursChangeOnScreen()
{
    DialOnBackdrop clock;
    clock.dial->setTime(QTime(10, 10, 30));
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    QVERIFY(clock.screenIsWhole());
    clock.dial->setGradientColours(silver, silver);
    clock.dial->setBrushColour(QColor());
    QVERIFY(clock.screenIsWhole());
    // The brush stays invalid here; opaque rings alone must cover the backdrop again.
    clock.dial->setGradientColours(Qt::white, Qt::white);
    QVERIFY(clock.screenIsWhole());
}

void TestClockWidgets::panelIsFlat_data()
{
    QTest::addColumn<QColor>("main");
    QTest::addColumn<QColor>("secondary");

    QTest::newRow("main and secondary equal") << QColor(0x31, 0x6A, 0xC5) << QColor(0x31, 0x6A, 0xC5);
    QTest::newRow("no secondary") << QColor(0x31, 0x6A, 0xC5) << QColor();
}

void TestClockWidgets::panelIsFlat()
{
    QFETCH(QColor, main);
    QFETCH(QColor, secondary);
    GradientPanel panel;
    panel.resize(120, 80);
    panel.setColours(main, secondary);
    QCOMPARE(panel.mainColour(), main);
    // Without a secondary colour the panel is painted in the main one, yet the getter must still
    // return the invalid colour that was set.
    QCOMPARE(panel.secondaryColour(), secondary);
    QCOMPARE(differentPixel(rendered(panel), main), main);
}

void TestClockWidgets::panelRunsFromMainToSecondary()
{
    GradientPanel panel;
    panel.resize(120, 200);
    const QColor main(250, 200, 0);
    const QColor secondary(0, 40, 250);
    panel.setColours(main, secondary);
    const QImage image = rendered(panel);

    QVERIFY(isNear(colourAt(image, QPoint(10, 0)), main, 3));
    QVERIFY(isNear(colourAt(image, QPoint(110, 199)), secondary, 3));
    // Row 100 of 200 is half way: red 250 to 0 gives 125, green 200 to 40 gives 120, blue 0 to 250
    // gives 125.
    QVERIFY(isNear(colourAt(image, QPoint(60, 100)), QColor(125, 120, 125), 3));
    // Across, the panel does not change.
    QCOMPARE(colourAt(image, QPoint(0, 50)), colourAt(image, QPoint(119, 50)));
}

void TestClockWidgets::discFillsItsEllipseOnly()
{
    EllipticGradient disc;
    disc.resize(121, 121);
    const QColor start(250, 10, 40);
    const QColor end(20, 30, 230);
    disc.setColours(start, end);
    QCOMPARE(disc.startColour(), start);
    QCOMPARE(disc.endColour(), end);
    const QImage image = rendered(disc);

    QCOMPARE(colourAt(image, QPoint(0, 0)), transparent);
    QCOMPARE(colourAt(image, QPoint(120, 120)), transparent);
    QVERIFY(isNear(colourAt(image, QPoint(60, 60)), end, 6));
    // One pixel inside the rim the gradient has already begun. Red changes by 230 over some 60
    // pixels, nearly 4 a pixel, hence the wider tolerance.
    QVERIFY(isNear(colourAt(image, QPoint(1, 60)), start, 12));
    QVERIFY(isNear(colourAt(image, QPoint(60, 119)), start, 12));

    // An invalid end colour leaves the disc flat in the start colour.
    disc.setColours(start, QColor());
    QCOMPARE(colourAt(rendered(disc), QPoint(60, 60)), start);
}

void TestClockWidgets::circleHasPenAndBrush()
{
    ShapeCircle circle;
    circle.resize(60, 40);
    circle.setPenColour(Qt::blue);
    circle.setPenWidth(3);
    circle.setBrushColour(Qt::yellow);
    QImage image = rendered(circle);

    // A circle 40 pixels across in the middle of the wider rectangle.
    QCOMPARE(colourAt(image, QPoint(30, 20)), QColor(Qt::yellow));
    // The circle spans 10 to 50 across, so x = 11 lies within the 3 pixel pen, while x = 5 further
    // down is inside the widget but outside the circle.
    QCOMPARE(colourAt(image, QPoint(11, 20)), QColor(Qt::blue));
    QCOMPARE(colourAt(image, QPoint(30, 1)), QColor(Qt::blue));
    QCOMPARE(colourAt(image, QPoint(5, 20)), transparent);
    QCOMPARE(colourAt(image, QPoint(0, 0)), transparent);

    // Without a brush the inside is left unpainted, and the outline must remain.
    circle.setBrushColour(QColor());
    image = rendered(circle);
    QCOMPARE(colourAt(image, QPoint(30, 20)), transparent);
    QCOMPARE(colourAt(image, QPoint(11, 20)), QColor(Qt::blue));
}

void TestClockWidgets::systemColoursComeFromThePalette_data()
{
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<int>("role");

    QTest::newRow("clBtnFace") << Colour{0xFF00000F} << int(QPalette::Button);
    // The low byte selects the system colour. This one maps to Base, not to the palette role
    // called Window.
    QTest::newRow("clWindow") << Colour{0xFF000005} << int(QPalette::Base);
    QTest::newRow("clWindowText") << Colour{0xFF000008} << int(QPalette::Text);
    QTest::newRow("clHighlight") << Colour{0xFF00000D} << int(QPalette::Highlight);
    QTest::newRow("clHighlightText") << Colour{0xFF00000E} << int(QPalette::HighlightedText);
    QTest::newRow("clInfoBk") << Colour{0xFF000018} << int(QPalette::ToolTipBase);
    QTest::newRow("clDefault") << Colour{Colour::defaultValue} << int(QPalette::Window);
    // An unknown index falls back to the same role as the default colour.
    QTest::newRow("no such system colour") << Colour{0xFF000040} << int(QPalette::Window);
}

void TestClockWidgets::systemColoursComeFromThePalette()
{
    QFETCH(Colour, colour);
    QFETCH(int, role);
    // The role travels as an int and is cast back here. The Active group is named explicitly, so
    // the expectation does not depend on a window having focus.
    QCOMPARE(toQColor(colour), QApplication::palette().color(QPalette::Active, QPalette::ColorRole(role)));
}

void TestClockWidgets::rgbColoursConvertBothWays()
{
    // $00BBGGRR: red in the lowest byte.
    QCOMPARE(toQColor(Colour{0x00C56A31}), QColor(0x31, 0x6A, 0xC5));
    QCOMPARE(fromQColor(QColor(0x31, 0x6A, 0xC5)), Colour{0x00C56A31});
    // The none value and an invalid QColor stand for each other in both directions.
    QVERIFY(!toQColor(Colour{Colour::noneValue}).isValid());
    QCOMPARE(fromQColor(QColor()), Colour{Colour::noneValue});
}

// Supplies main with the application object that widgets and the palette need. The moc file is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestClockWidgets)
#include "test_clock_widgets.moc"
