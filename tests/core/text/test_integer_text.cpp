/*
 * Checks how integer texts are read, bounded and put into plain form. Table rows carry a text, its
 * bounds, the expected value and the expected plain form, an empty optional meaning refusal. Each
 * row goes to the 64-bit reader, and to the int reader and the plain-form function too when its
 * bounds fit an int. A sweep of numbers written by Qt must then read back unchanged.
 */
#include "core/text/integer_text.h"

#include <QTest>

#include <limits>

using namespace denovka;

// QTest keeps column values through Qt's meta-type system, so the optional is declared there, at
// global scope, to serve as a column.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// Held as 64-bit values because QTest wants a streamed value to have the exact type of its column;
// a plain int would not match qint64.
constexpr qint64 intMin = std::numeric_limits<int>::min();
constexpr qint64 intMax = std::numeric_limits<int>::max();
constexpr qint64 longMin = std::numeric_limits<qint64>::min();
constexpr qint64 longMax = std::numeric_limits<qint64>::max();

} // namespace

class TestIntegerText : public QObject
{
    Q_OBJECT

private slots:
    void acceptedAndRefusedForms_data();
    void acceptedAndRefusedForms();
    void everythingWrittenReadsBackAsWritten();
};

void TestIntegerText::acceptedAndRefusedForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<std::optional<qint64>>("value");
    QTest::addColumn<QString>("plain"); // the plain form of an accepted text

    const std::optional<qint64> refused;
    auto accepted = [](const char *name, const QString &text, qint64 value, const QString &plain) {
        QTest::newRow(name) << text << intMin << intMax << std::optional<qint64>(value) << plain;
    };
    auto refusedRow = [&](const char *name, const QString &text) {
        QTest::newRow(name) << text << intMin << intMax << refused << QString();
    };

    accepted("zero", "0", 0, "0");
    accepted("one digit", "5", 5, "5");
    accepted("negative", "-1", -1, "-1");
    accepted("highest int", "2147483647", intMax, "2147483647");
    accepted("lowest int", "-2147483648", intMin, "-2147483648");
    accepted("leading zero", "025", 25, "25");
    accepted("zeros only", "00", 0, "0");
    accepted("many leading zeros", "000000000000000000000000007", 7, "7");
    // The sign of zero is dropped from the value and from the plain form alike.
    accepted("negative zero", "-0", 0, "0");
    accepted("negative with leading zero", "-05", -5, "-5");
    accepted("plus sign", "+5", 5, "5");
    accepted("leading space", " 5", 5, "5");
    accepted("trailing space", "5 ", 5, "5");
    accepted("tabs around", "\t5\t", 5, "5");
    accepted("sign and spaces around", "  -12  ", -12, "-12");

    refusedRow("empty", "");
    refusedRow("blank", "  ");
    refusedRow("plus alone", "+");
    refusedRow("minus alone", "-");
    refusedRow("two signs", "+-5");
    refusedRow("double minus", "--5");
    refusedRow("sign apart from its digits", "- 5");
    refusedRow("letter after", "5x");
    refusedRow("letter before", "x5");
    refusedRow("space inside", "5 5");
    refusedRow("thousands separator", "1 000");
    refusedRow("decimal point", "5.0");
    refusedRow("decimal comma", "5,0");
    refusedRow("exponent", "1e3");
    refusedRow("C-style hex", "0x10");
    refusedRow("dollar hex", "$10");
    refusedRow("no-break space before", QStringLiteral("\u00A05"));
    // Spaces and tabs around a number are accepted above but line ends are not, so trimming every
    // kind of white space would let these two rows through.
    refusedRow("CR after", "5\r");
    refusedRow("line feed after", "5\n");
    // These characters carry a digit value in Unicode, yet a number has to be written in ASCII
    // digits.
    refusedRow("Arabic-Indic digit", QStringLiteral("\u0665"));
    refusedRow("full-width digit", QStringLiteral("\uFF15"));
    refusedRow("superscript digit", QStringLiteral("\u00B2"));
    refusedRow("above int", "2147483648");
    refusedRow("below int", "-2147483649");
    refusedRow("far beyond 64 bits", "99999999999999999999999999");

    auto ranged = [](const char *name, const QString &text, qint64 minimum, qint64 maximum, std::optional<qint64> value,
                     const QString &plain) { QTest::newRow(name) << text << minimum << maximum << value << plain; };
    ranged("range: lowest", "0", 0, 60, 0, "0");
    ranged("range: highest", "60", 0, 60, 60, "60");
    ranged("range: above", "61", 0, 60, refused, QString());
    ranged("range: below", "-1", 0, 60, refused, QString());
    ranged("range: far below", "-1000", 0, 60, refused, QString());
    // 4294967356 is 2^32 + 60, so cutting it to 32 bits before the range check would leave 60 and
    // accept it.
    ranged("range: overflow is outside", "4294967356", 0, 60, refused, QString());
    // The plain form stays empty in the 64-bit rows, because the checking slot returns before it
    // compares that column.
    ranged("64 bits: unsigned 32-bit value", "4294967295", longMin, longMax, 4294967295, QString());
    ranged("64 bits: highest", "9223372036854775807", longMin, longMax, longMax, QString());
    ranged("64 bits: lowest", "-9223372036854775808", longMin, longMax, longMin, QString());
    ranged("64 bits: above", "9223372036854775808", longMin, longMax, refused, QString());
    ranged("64 bits: below", "-9223372036854775809", longMin, longMax, refused, QString());
}

void TestIntegerText::acceptedAndRefusedForms()
{
    QFETCH(QString, text);
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QFETCH(std::optional<qint64>, value);
    QFETCH(QString, plain);

    QCOMPARE(readInteger64(text, minimum, maximum), value);
    // Bounds wider than int would be changed by the casts below, so such rows end after the 64-bit
    // check.
    const bool fitsInt = minimum >= intMin && maximum <= intMax;
    if (!fitsInt) {
        return;
    }
    const std::optional<int> read = readInteger(text, int(minimum), int(maximum));
    // Presence is compared first: a mismatch leaves the function here, so both optionals hold a
    // value when the read one is dereferenced.
    QCOMPARE(read.has_value(), value.has_value());
    if (value) {
        QCOMPARE(qint64(*read), *value);
    }
    QCOMPARE(plainIntegerText(text, int(minimum), int(maximum)).value_or(QString()), plain);
}

void TestIntegerText::everythingWrittenReadsBackAsWritten()
{
    QList<int> values{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -2147483647, 2147483646};
    for (int v = -1000; v <= 3000; ++v) {
        values.append(v);
    }
    for (const int v : values) {
        const QString written = QString::number(v);
        QCOMPARE(readInteger(written), std::optional<int>(v));
        const std::optional<QString> plain = plainIntegerText(written);
        QVERIFY(plain);
        QCOMPARE(*plain, written);
        // The text itself is kept, not a copy of it.
        QCOMPARE(plain->constData(), written.constData());
    }
}

QTEST_GUILESS_MAIN(TestIntegerText)
#include "test_integer_text.moc"
