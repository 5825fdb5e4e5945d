/*
 * Checks the arithmetic behind an analogue clock: dial size, hand angles, hand end points, shaded
 * rings and their palette. The tests are table driven: a slot ending in _data fills rows, and
 * QTest then runs the slot of the same name once for each row. Results are compared through QTEST,
 * which looks up the expected value in the named column, so a column's type must match the type of
 * the result exactly. The hand tests share one constant geometry and the tests keep no other
 * state, so they can run in any order.
 */
#include "core/app/clock_face.h"

#include <QTest>

using namespace denovka;

// QTest keeps table cells as type-erased values, so both types need a metatype before they can be
// used in addColumn and QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(denovka::Colour)
Q_DECLARE_METATYPE(denovka::DialEllipse)

namespace {

// The 121 pixel dial has its centre at (60, 60), so the expected end points below can be read as
// 60 plus or minus an offset.
const ClockGeometry dial = ClockGeometry::forDialWidth(121);

} // namespace

namespace QTest {

// QTest calls this to print both values when a comparison fails, then frees the result with
// delete[], which is why the text is copied with qstrdup. The specialisation must come before the
// first comparison of two colours.
template<>
char *toString(const Colour &colour)
{
    return qstrdup(colourToText(colour).toUtf8().constData());
}

template<>
char *toString(const DialEllipse &ellipse)
{
    return qstrdup(QStringLiteral("(%1, %2, %3, %4) palette %5")
                       .arg(ellipse.left)
                       .arg(ellipse.top)
                       .arg(ellipse.right)
                       .arg(ellipse.bottom)
                       .arg(ellipse.paletteIndex)
                       .toUtf8()
                       .constData());
}

} // namespace QTest

class TestClockFace : public QObject
{
    Q_OBJECT

private slots:
    void geometryScalesWithTheDialWidth_data();
    void geometryScalesWithTheDialWidth();
    void anglesUseIntegerSteps_data();
    void anglesUseIntegerSteps();
    void endPointsRoundHalfToEven_data();
    void endPointsRoundHalfToEven();
    void handEndsOfATime();
    void dialEllipsesShrinkFromTheRim_data();
    void dialEllipsesShrinkFromTheRim();
    void tooSmallDialHasNoEllipses_data();
    void tooSmallDialHasNoEllipses();
    void paletteRunsFromStartToEnd_data();
    void paletteRunsFromStartToEnd();
    void equalColoursGiveAFlatPalette();
};

void TestClockFace::geometryScalesWithTheDialWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("hour");

    // Half of 121 is 60.5 and the centre is expected at 60. The hand lengths 55, 52 and 46 are the
    // base that the other rows scale by width / 121.
    QTest::newRow("the dial image") << 121 << QPoint(60, 60) << 55 << 52 << 46;
    QTest::newRow("twice as wide") << 242 << QPoint(121, 121) << 110 << 104 << 92;
    // 27.27, 25.79 and 22.81 pixels.
    QTest::newRow("narrower, rounded") << 60 << QPoint(30, 30) << 27 << 26 << 23;
}

void TestClockFace::geometryScalesWithTheDialWidth()
{
    QFETCH(int, width);
    const ClockGeometry geometry = ClockGeometry::forDialWidth(width);
    QTEST(geometry.centre, "centre");
    QTEST(geometry.secondHand, "second");
    QTEST(geometry.minuteHand, "minute");
    QTEST(geometry.hourHand, "hour");
}

void TestClockFace::anglesUseIntegerSteps_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("hour");

    // Whole degrees: the second hand gives 25 × 6 = 150, the minute hand 40 × 6 + 25 / 10 = 242
    // and the hour hand 3 × 30 + 40 / 2 = 110, with both divisions cut to integers.
    QTest::newRow("3:40:25") << QTime(3, 40, 25) << 150 << 242 << 110;
    // 59 / 10 is cut to 5, and hour 12 is not folded to 0, so the hour hand stands at 360 while
    // midnight gives 0.
    QTest::newRow("noon is a full turn") << QTime(12, 0, 59) << 354 << 5 << 360;
    QTest::newRow("midnight") << QTime(0, 0, 0) << 0 << 0 << 0;
    QTest::newRow("afternoon hours go on past 360") << QTime(15, 40, 25) << 150 << 242 << 470;
    QTest::newRow("last second of the day") << QTime(23, 59, 59) << 354 << 359 << 719;
}

void TestClockFace::anglesUseIntegerSteps()
{
    QFETCH(QTime, time);
    const HandAngles angles = handAngles(time);
    QTEST(angles.second, "second");
    QTEST(angles.minute, "minute");
    QTEST(angles.hour, "hour");
}

void TestClockFace::endPointsRoundHalfToEven_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("length");
    QTest::addColumn<QPoint>("end");

    // Angles run clockwise from the top and y grows downwards: 46 × sin 110 = 43.2 goes right, and
    // -46 × cos 110 = 15.7 goes down.
    QTest::newRow("hour hand at 110 degrees") << 110 << 46 << QPoint(60 + 43, 60 + 16);
    QTest::newRow("straight up after a full turn") << 360 << 46 << QPoint(60, 14);
    QTest::newRow("straight up") << 0 << 55 << QPoint(60, 5);
    QTest::newRow("three o'clock") << 90 << 52 << QPoint(112, 60);
    QTest::newRow("six o'clock") << 180 << 46 << QPoint(60, 106);
    QTest::newRow("nine o'clock") << 270 << 55 << QPoint(5, 60);
    QTest::newRow("same as 110 one turn later") << 470 << 46 << QPoint(103, 76);
    // sin 30 × 55 = 27.5 rounds up to 28, sin 30 × 53 = 26.5 down to 26; cos 30 × 53 = 45.9.
    QTest::newRow("half of 55 goes to even") << 30 << 55 << QPoint(88, 12);
    // The pair of 55 and 53 tells half-to-even from half-up, which would give 27 here. In double
    // arithmetic sin 30 can come out just below one half, so the products must still be treated as
    // exact halves.
    QTest::newRow("half of 53 goes to even") << 30 << 53 << QPoint(86, 14);
    QTest::newRow("half on the left") << 210 << 55 << QPoint(32, 108);
    QTest::newRow("half of the cosine") << 60 << 53 << QPoint(106, 34);
}

void TestClockFace::endPointsRoundHalfToEven()
{
    QFETCH(int, angle);
    QFETCH(int, length);
    QTEST(handEnd(dial, angle, length), "end");
}

void TestClockFace::handEndsOfATime()
{
    // Joins the two steps tested above: the time gives 150, 242 and 110 degrees, and these with
    // lengths 55, 52 and 46 give the three points.
    const HandEnds ends = handEnds(dial, QTime(3, 40, 25));
    QCOMPARE(ends.second, QPoint(88, 108));
    QCOMPARE(ends.minute, QPoint(14, 84));
    QCOMPARE(ends.hour, QPoint(103, 76));

    QCOMPARE(handEnds(dial, QTime(12, 0, 59)).hour, QPoint(60, 14));
}

void TestClockFace::dialEllipsesShrinkFromTheRim_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("count");
    QTest::addColumn<DialEllipse>("first");
    QTest::addColumn<DialEllipse>("second");
    QTest::addColumn<DialEllipse>("last");

    // Here n = Round(√2 × 60) - 2 = 83, and the counter runs 2, 4, ... 82, which makes 41 rings.
    // The palette index is the counter times 255 / 83, cut down: 2 gives 6, 4 gives 12 and 82
    // gives 251.
    QTest::newRow("the dial image") << 121 << 121 << 41 << DialEllipse{-26, -26, 147, 147, 6}
                                    << DialEllipse{-24, -24, 145, 145, 12} << DialEllipse{54, 54, 67, 67, 251};
    // Twice as high: the top moves by Trunc(2 × 2) each ring, the count and colours follow the width.
    QTest::newRow("twice as high") << 121 << 242 << 41 << DialEllipse{-26, -51, 147, 293, 6}
                                   << DialEllipse{-24, -47, 145, 289, 12} << DialEllipse{54, 109, 67, 133, 251};
    // n = Round(√2 × 10) - 2 = 12: five rings, step 21.25.
    QTest::newRow("small") << 20 << 20 << 5 << DialEllipse{-5, -5, 25, 25, 42} << DialEllipse{-3, -3, 23, 23, 85}
                           << DialEllipse{3, 3, 17, 17, 212};
}

void TestClockFace::dialEllipsesShrinkFromTheRim()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const QList<DialEllipse> ellipses = dialEllipses(width, height);
    QTEST(int(ellipses.size()), "count");
    QTEST(ellipses.first(), "first");
    QTEST(ellipses.at(1), "second");
    QTEST(ellipses.last(), "last");
    // The rings must come from the outside in, so that painting them in list order leaves the
    // earlier ones visible as a rim. Top and bottom are left out of the loop because their step
    // depends on the height.
    for (int i = 1; i < ellipses.size(); ++i) {
        QVERIFY(ellipses[i].paletteIndex > ellipses[i - 1].paletteIndex);
        QCOMPARE(ellipses[i].left, ellipses[i - 1].left + 2);
        QCOMPARE(ellipses[i].right, ellipses[i - 1].right - 2);
    }
}

void TestClockFace::tooSmallDialHasNoEllipses_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // n = Round(√2 × 2) - 2 = 1: the loop starting at 2 never runs.
    QTest::newRow("4 pixels") << 4 << 4;
    QTest::newRow("empty") << 0 << 0;
    // The ring count follows the width, and 121 alone would give 41 rings, so a zero height has to
    // be caught on its own.
    QTest::newRow("no height") << 121 << 0;
}

void TestClockFace::tooSmallDialHasNoEllipses()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(dialEllipses(width, height).isEmpty());
}

void TestClockFace::paletteRunsFromStartToEnd_data()
{
    QTest::addColumn<Colour>("start");
    QTest::addColumn<Colour>("end");
    QTest::addColumn<int>("index");
    QTest::addColumn<Colour>("entry");

    const Colour black = Colour::fromRgb(0, 0, 0);
    const Colour white = Colour::fromRgb(255, 255, 255);
    const Colour a = Colour::fromRgb(255, 0, 100);
    const Colour b = Colour::fromRgb(0, 255, 100);
    const Colour c = Colour::fromRgb(0x31, 0x6A, 0xC5);
    const Colour d = Colour::fromRgb(0xF0, 0xCA, 0xA6);

    QTest::newRow("black to white, first") << black << white << 0 << black;
    QTest::newRow("black to white, last") << black << white << 255 << white;
    QTest::newRow("black to white, middle") << black << white << 128 << Colour::fromRgb(128, 128, 128);
    QTest::newRow("components both ways, first") << a << b << 0 << a;
    QTest::newRow("components both ways, last") << a << b << 255 << b;
    // Index 51 is a fifth of the way from 0 to 255: red falls from 255 to 204, green rises from 0
    // to 51, and blue stays at 100.
    QTest::newRow("components both ways, 51") << a << b << 51 << Colour::fromRgb(204, 51, 100);
    QTest::newRow("uneven steps, first") << c << d << 0 << c;
    QTest::newRow("uneven steps, last") << c << d << 255 << d;
    // 0x31 + 191 × 100 / 255 = 123.9, 0x6A + 96 × 100 / 255 = 143.6, 0xC5 - 31 × 100 / 255 = 184.8.
    QTest::newRow("uneven steps, 100") << c << d << 100 << Colour::fromRgb(124, 144, 185);
}

void TestClockFace::paletteRunsFromStartToEnd()
{
    QFETCH(Colour, start);
    QFETCH(Colour, end);
    QFETCH(int, index);
    QTEST(dialPalette(start, end).at(index), "entry");
}

void TestClockFace::equalColoursGiveAFlatPalette()
{
    // With no difference between the ends, rounding must not shift any entry away from the given
    // colour.
    const Colour colour = Colour::fromRgb(0xA6, 0xCA, 0xF0);
    for (const Colour entry : dialPalette(colour, colour)) {
        QCOMPARE(entry, colour);
    }
}

// Runs without a GUI application, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestClockFace)
#include "test_clock_face.moc"
