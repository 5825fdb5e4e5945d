/*
 * Checks how typed text is cut down to what a Windows-1250 file can hold. Each table row gives one
 * input and two results, for a field of one line and for one of many, which differ only in how
 * line breaks are treated. The last test ties holdableText() to the codec: the text it keeps must
 * survive encoding and decoding unchanged.
 */
#include "core/text/typed_text.h"
#include "core/text/windows1250.h"

#include <QTest>

using namespace denovka;

class TestTypedText : public QObject
{
    Q_OBJECT

private slots:
    void keepsWhatTheFileHolds_data();
    void keepsWhatTheFileHolds();
    void keptTextComesBackFromTheFile();
};

void TestTypedText::keepsWhatTheFileHolds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("oneLine");
    QTest::addColumn<QString>("manyLines");

    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("Czech") << "Žluťoučký kůň"
                           << "Žluťoučký kůň"
                           << "Žluťoučký kůň";
    QTest::newRow("the code page's signs") << "€‚„…†‡‰‹›‘’“”•–—™ˇ˘˝"
                                           << "€‚„…†‡‰‹›‘’“”•–—™ˇ˘˝"
                                           << "€‚„…†‡‰‹›‘’“”•–—™ˇ˘˝";
    QTest::newRow("a tab") << "a\tb"
                           << "a\tb"
                           << "a\tb";
    // Characters without a byte are dropped, not replaced by '?', so the neighbours close up.
    QTest::newRow("a sign without a byte") << "A☺B☻"
                                           << "AB"
                                           << "AB";
    // Both halves of the pair have to go; the row after this one does the same with a half on its
    // own.
    QTest::newRow("an emoji, a surrogate pair") << "\U0001F600x"
                                                << "x"
                                                << "x";
    QTest::newRow("a lone surrogate") << QString(QChar(0xD83D)) + u'x' << "x"
                                      << "x";
    // The trademark sign is U+2122, so this row tests the edge with the very next code, U+2123.
    QTest::newRow("just above the highest character held") << "\u2123™"
                                                           << "™"
                                                           << "™";
    // In one line each break becomes one space, and CR LF counts as a single break: four letters
    // and three spaces.
    QTest::newRow("CR LF, LF and CR") << "a\r\nb\nc\rd"
                                      << "a b c d"
                                      << "a\r\nb\nc\rd";
    QTest::newRow("the separators of a document") << "a\u2028b\u2029c"
                                                  << "a b c"
                                                  << "a\u2028b\u2029c";
    // Breaks at the ends turn into spaces too; the result is not trimmed.
    QTest::newRow("a line break at the ends") << "\nx\r\n"
                                              << " x "
                                              << "\nx\r\n";
}

void TestTypedText::keepsWhatTheFileHolds()
{
    QFETCH(QString, typed);
    QFETCH(QString, oneLine);
    QFETCH(QString, manyLines);

    QCOMPARE(holdableText(typed, TypedLines::One), oneLine);
    QCOMPARE(holdableText(typed, TypedLines::Many), manyLines);
}

void TestTypedText::keptTextComesBackFromTheFile()
{
    // Every character below the surrogates but the document's separators, which are line breaks of
    // their own: what is kept is what the file reads back.
    QString all;
    // Starts at 1, so the null character is left out, which matters for the count below.
    for (char16_t unit = 1; unit < 0xD800; ++unit) {
        // TypedLines::Many keeps both separators although the code page has no byte for them, so
        // they would come back as '?' and break the comparison.
        if (unit != QChar::LineSeparator && unit != QChar::ParagraphSeparator) {
            all.append(QChar(unit));
        }
    }
    const QString kept = holdableText(all, TypedLines::Many);
    QCOMPARE(decodeWindows1250(encodeWindows1250(kept)), kept);
    // The 256 byte values stand for 256 different characters; without the null character 255
    // remain.
    QCOMPARE(kept.size(), 255);
}

QTEST_GUILESS_MAIN(TestTypedText)
#include "test_typed_text.moc"
