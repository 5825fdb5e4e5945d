/*
 * Checks the conversion between a 32-bit colour value and its text in both directions.
 * colourToText() prefers a name and otherwise writes a dollar sign with eight hexadecimal digits;
 * colourFromText() takes names, hexadecimal and decimal, and returns an empty optional for
 * anything it can't read. The table of names feeds the round-trip test, which needs both functions
 * to agree on each entry.
 */
#include "core/skins/colour.h"

#include <QTest>

using namespace denovka;

// Lets an optional colour be a column type in the test tables. The macro has to stand outside
// every namespace.
Q_DECLARE_METATYPE(std::optional<denovka::Colour>)

namespace {

struct Named
{
    const char *name;
    // Red is the lowest byte, then green, then blue: clRed is 0x000000FF and clBlue 0x00FF0000.
    // Values with 0xFF on top are numbered system colours instead, and that numbering skips 0x19.
    quint32 value;
};

// The 52 names a colour text may use, with their values.
const Named allNames[] = {
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clMedGray", 0x00A4A0A0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clScrollBar", 0xFF000000},
    {"clBackground", 0xFF000001},
    {"clActiveCaption", 0xFF000002},
    {"clInactiveCaption", 0xFF000003},
    {"clMenu", 0xFF000004},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clMenuText", 0xFF000007},
    {"clWindowText", 0xFF000008},
    {"clCaptionText", 0xFF000009},
    {"clActiveBorder", 0xFF00000A},
    {"clInactiveBorder", 0xFF00000B},
    {"clAppWorkSpace", 0xFF00000C},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clBtnFace", 0xFF00000F},
    {"clBtnShadow", 0xFF000010},
    {"clGrayText", 0xFF000011},
    {"clBtnText", 0xFF000012},
    {"clInactiveCaptionText", 0xFF000013},
    {"clBtnHighlight", 0xFF000014},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clInfoText", 0xFF000017},
    {"clInfoBk", 0xFF000018},
    {"clHotLight", 0xFF00001A},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuBar", 0xFF00001E},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
};

} // namespace

class TestColour : public QObject
{
    Q_OBJECT

private slots:
    void writesNameOrHex_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("sky blue") << 0x00F0CAA6u << "clSkyBlue";
        QTest::newRow("silver") << 0x00C0C0C0u << "clSilver";
        QTest::newRow("maroon") << 0x00000080u << "clMaroon";
        QTest::newRow("system colour") << 0xFF00000Fu << "clBtnFace";
        // Leading zeros are kept, so the digits are eight even for a small value.
        QTest::newRow("no name") << 0x00AE0000u << "$00AE0000";
        QTest::newRow("upper-case digits") << 0x00C56A31u << "$00C56A31";
        // 0x19 is the gap between clInfoBk and clHotLight, so it is written in digits although its
        // neighbours have names.
        QTest::newRow("system colour 25 has no name") << 0xFF000019u << "$FF000019";
        QTest::newRow("all bits") << 0xFFFFFFFFu << "$FFFFFFFF";
    }

    void writesNameOrHex()
    {
        QFETCH(quint32, value);
        QFETCH(QString, text);
        QCOMPARE(colourToText(Colour{value}), text);
    }

    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Colour>>("colour");

        // The data type must match the column's exactly, so a plain Colour has to be wrapped
        // before it goes into the row.
        const auto colour = [](quint32 value) { return std::optional<Colour>(Colour{value}); };
        // names, letter case ignored
        QTest::newRow("name") << "clGreen" << colour(0x00008000);
        QTest::newRow("lower case") << "clgreen" << colour(0x00008000);
        QTest::newRow("upper case") << "CLGREEN" << colour(0x00008000);
        QTest::newRow("mixed case") << "cLgReEn" << colour(0x00008000);
        // hexadecimal
        QTest::newRow("eight hex digits") << "$0080FFFF" << colour(0x0080FFFF);
        // Missing digits count as leading zeros.
        QTest::newRow("fewer hex digits, lower case") << "$80ffff" << colour(0x0080FFFF);
        QTest::newRow("one hex digit") << "$F" << colour(0xF);
        QTest::newRow("highest hex") << "$FFFFFFFF" << colour(0xFFFFFFFF);
        // decimal
        QTest::newRow("decimal") << "255" << colour(0xFF);
        QTest::newRow("zero") << "0" << colour(0);
        // Negative numbers wrap modulo 2^32: 4294967296 - 16777201 = 4278190095, which is
        // 0xFF00000F, the value of clBtnFace.
        QTest::newRow("negative is the 32-bit value") << "-16777201" << colour(0xFF00000F);
        QTest::newRow("lowest signed") << "-2147483648" << colour(0x80000000);
        // Decimal input thus spans the signed and the unsigned range together, from -2147483648 to
        // 4294967295; one step beyond either end is refused below.
        QTest::newRow("highest unsigned") << "4294967295" << colour(0xFFFFFFFF);
        // not colours
        QTest::newRow("empty") << "" << std::optional<Colour>();
        QTest::newRow("word") << "zelena" << std::optional<Colour>();
        // The whole text must be a name; beginning with one is not enough.
        QTest::newRow("name with more") << "clGreenish" << std::optional<Colour>();
        QTest::newRow("dollar alone") << "$" << std::optional<Colour>();
        QTest::newRow("not a hex digit") << "$G1" << std::optional<Colour>();
        // The value would fit, as it is just 1, so it is the number of digits that rules it out.
        QTest::newRow("nine hex digits") << "$000000001" << std::optional<Colour>();
        QTest::newRow("above 32 bits") << "4294967296" << std::optional<Colour>();
        QTest::newRow("below 32 bits") << "-2147483649" << std::optional<Colour>();
        QTest::newRow("minus alone") << "-" << std::optional<Colour>();
        QTest::newRow("digits and letters") << "12a" << std::optional<Colour>();
        QTest::newRow("C-style hex") << "0x10" << std::optional<Colour>();
        // A leading zero does not mean octal, which would make this 173.
        QTest::newRow("decimal with a leading zero") << "0255" << colour(0xFF);
        QTest::newRow("decimal with a plus sign") << "+255" << colour(0xFF);
        // Blanks and tabs around the text are ignored for names, hexadecimal and decimal alike,
        // but not between the characters.
        QTest::newRow("leading space") << " 255" << colour(0xFF);
        QTest::newRow("trailing space") << "clGreen " << colour(0x00008000);
        QTest::newRow("tabs around hex") << "\t$0080FFFF\t" << colour(0x0080FFFF);
        QTest::newRow("space inside") << "2 55" << std::optional<Colour>();
        QTest::newRow("space after the dollar") << "$ FF" << std::optional<Colour>();
        // These characters are the digits 2, 5 and 5 to Unicode, but just the ASCII digits count.
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0662\u0665\u0665") << std::optional<Colour>();
        // Too long even for a 64-bit number, so an overflow while reading must end in no colour
        // and not in a wrapped value.
        QTest::newRow("far beyond 64 bits") << "99999999999999999999999" << std::optional<Colour>();
    }

    void reads()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Colour>, colour);
        // Comparing the optionals also tells "no colour" from black, whose value is 0.
        QCOMPARE(colourFromText(text), colour);
    }

    // Writing gives back each name, so no two names can share a value.
    void everyNameRoundTrips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("value");
        // Each name becomes a row of its own, so a failure reports which colour is wrong and a new
        // table entry is tested without further code.
        for (const Named &named : allNames) {
            QTest::newRow(named.name) << QString::fromLatin1(named.name) << named.value;
        }
    }

    void everyNameRoundTrips()
    {
        QFETCH(QString, name);
        QFETCH(quint32, value);
        QCOMPARE(colourFromText(name), std::optional<Colour>(Colour{value}));
        QCOMPARE(colourToText(Colour{value}), name);
    }
};

QTEST_GUILESS_MAIN(TestColour)
#include "test_colour.moc"
