/*
 * Pins down the conversion between QString and Windows-1250 from several sides. The single bytes
 * are tested for a lossless round trip and compared with Qt's own codec, then a hand-written table
 * fixes the Czech letters and some signs independently of both. The remaining tests cover text the
 * code page can't hold, where each character has to become exactly one '?'.
 */
#include "core/text/windows1250.h"

#include <QSet>
#include <QStringDecoder>
#include <QTest>

using namespace denovka;

class TestWindows1250 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteRoundTrips();
    void undefinedBytesDecodeToControls();
    void agreesWithSystemCodec();
    void knownCharacters_data();
    void knownCharacters();
    void unmappableCharacters_data();
    void unmappableCharacters();
    void everyCharacterBecomesOneMeaningfulByte();
};

void TestWindows1250::everyByteRoundTrips()
{
    QSet<QChar> seen;
    // The counter is an int because an 8-bit one would wrap from 0xFF to 0 and never reach the
    // bound.
    for (int byte = 0; byte < 0x100; ++byte) {
        const QByteArray bytes(1, static_cast<char>(byte));
        const QString text = decodeWindows1250(bytes);
        QCOMPARE(text.size(), 1);
        QCOMPARE(encodeWindows1250(text), bytes);
        seen.insert(text.front());
    }
    // 256 different characters: no two bytes may decode to the same one.
    QCOMPARE(seen.size(), 0x100);
}

// Bytes to which the code page assigns no character map to the control with the same number, 0x81
// to U+0081, so that they too survive a round trip.
void TestWindows1250::undefinedBytesDecodeToControls()
{
    for (const int byte : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        QCOMPARE(decodeWindows1250(QByteArray(1, static_cast<char>(byte))), QString(QChar(byte)));
    }
}

void TestWindows1250::agreesWithSystemCodec()
{
    QStringDecoder system("windows-1250");
    // Debian's Qt converts through ICU, which has the codec.
    QVERIFY2(system.isValid(), "Qt was built without a Windows-1250 codec");
    QByteArray all;
    for (int byte = 0; byte < 0x100; ++byte) {
        all.append(static_cast<char>(byte));
    }
    // The QString() around decode() matters: the decoder returns a lazy object, and the conversion
    // is what does the work.
    QCOMPARE(decodeWindows1250(all), QString(system.decode(all)));
}

void TestWindows1250::knownCharacters_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("byte");

    const QString lower = QStringLiteral("ěščřžýáíéúůťďň");
    const QString upper = QStringLiteral("ĚŠČŘŽÝÁÍÉÚŮŤĎŇ");
    // Both byte tables run parallel to the letter strings, so index 0 pairs "ě" with 0xEC and "Ě"
    // with 0xCC. The loop is bounded by the length of "lower"; a letter added there needs an entry
    // in the other string and in both tables.
    const int lowerBytes[] = {0xEC, 0x9A, 0xE8, 0xF8, 0x9E, 0xFD, 0xE1, 0xED, 0xE9, 0xFA, 0xF9, 0x9D, 0xEF, 0xF2};
    const int upperBytes[] = {0xCC, 0x8A, 0xC8, 0xD8, 0x8E, 0xDD, 0xC1, 0xCD, 0xC9, 0xDA, 0xD9, 0x8D, 0xCF, 0xD2};
    for (qsizetype i = 0; i < lower.size(); ++i) {
        QTest::newRow(qPrintable(lower.mid(i, 1))) << lower.mid(i, 1) << lowerBytes[i];
        QTest::newRow(qPrintable(upper.mid(i, 1))) << upper.mid(i, 1) << upperBytes[i];
    }
    QTest::newRow("low double quote") << QStringLiteral("„") << 0x84;
    QTest::newRow("high double quote") << QStringLiteral("“") << 0x93;
    QTest::newRow("en dash") << QStringLiteral("–") << 0x96;
    QTest::newRow("euro") << QStringLiteral("€") << 0x80;
    QTest::newRow("sharp s") << QStringLiteral("ß") << 0xDF;
    QTest::newRow("no-break space") << QStringLiteral("\u00A0") << 0xA0;
    QTest::newRow("dot above, the last byte") << QStringLiteral("˙") << 0xFF;
}

void TestWindows1250::knownCharacters()
{
    QFETCH(QString, character);
    QFETCH(int, byte);

    const QByteArray bytes(1, static_cast<char>(byte));
    QCOMPARE(encodeWindows1250(character), bytes);
    QCOMPARE(decodeWindows1250(bytes), character);
}

void TestWindows1250::unmappableCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("CJK") << QStringLiteral("a\u4E2Db") << QByteArray("a?b");
    // The emoji takes two UTF-16 units but must give a single '?', not one for each half.
    QTest::newRow("emoji is one character") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) << QByteArray("?");
    QTest::newRow("a grave, not in Czech") << QStringLiteral("à") << QByteArray("?");
    // Byte 0x80 is the euro sign, so U+0080 has no byte, unlike U+0081, whose byte is otherwise
    // undefined.
    QTest::newRow("C1 control without a byte") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("mixed with Czech") << QStringLiteral("kůň\u4E2Dž") << QByteArray("k\xF9\xF2?\x9E");
}

void TestWindows1250::unmappableCharacters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(encodeWindows1250(text), bytes);
}

void TestWindows1250::everyCharacterBecomesOneMeaningfulByte()
{
    for (int unit = 0; unit < 0x10000; ++unit) {
        const QChar character(unit);
        // Half a pair is no character by itself; the table above has a row for it.
        if (character.isSurrogate()) {
            continue;
        }
        // The view has an explicit length, so U+0000 is passed as one character too and not taken
        // for the end of a string.
        const QByteArray bytes = encodeWindows1250(QStringView(&character, 1));
        QCOMPARE(bytes.size(), 1);
        // Every byte but '?' decodes back to its character, so no substitute such as 0x1A is ever written.
        if (bytes != "?" || unit == '?') {
            // This also rules out look-alikes: if "à" were written as "a", it would decode to "a"
            // and differ.
            QCOMPARE(decodeWindows1250(bytes), QString(character));
        }
    }
}

QTEST_GUILESS_MAIN(TestWindows1250)
#include "test_windows1250.moc"
