#include "core/text/packed_texts.h"
#include "core/text/windows1250.h"

#include <QStringList>
#include <QTest>

#include <optional>

using namespace denovka;

class TestPackedTexts : public QObject
{
    Q_OBJECT

private slots:
    void decodesAsTheCodePage_data();
    void decodesAsTheCodePage();
    void textsOutliveThePackerAndEachOther();
    void changingOneTextLeavesTheOthers();
};

void TestPackedTexts::decodesAsTheCodePage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("Czech") << encodeWindows1250(u"Příliš žluťoučký kůň úpěl ďábelské ódy.");
    QTest::newRow("one character") << QByteArray("x");
    QTest::newRow("longer than a block holds") << QByteArray(9000, 'a');
}

void TestPackedTexts::decodesAsTheCodePage()
{
    QFETCH(QByteArray, bytes);
    PackedTexts packed;
    // Several in a row, so that the later ones stand in a block after others.
    for (int i = 0; i < 3; ++i) {
        const QString text = packed.decode(bytes);
        const QString plain = decodeWindows1250(bytes);
        QCOMPARE(text, plain);
        QCOMPARE(text.isNull(), plain.isNull());
        // Null-ended, as C interfaces and QString::utf16() take it.
        QCOMPARE(text.utf16()[text.size()], u'\0');
    }
}

void TestPackedTexts::textsOutliveThePackerAndEachOther()
{
    QStringList texts;
    {
        PackedTexts packed;
        // Enough to fill several blocks.
        for (int i = 0; i < 2000; ++i) {
            texts.append(packed.decode(encodeWindows1250(u"Jméno ") + QByteArray::number(i)));
        }
    }
    // Every other one gone: the rest still read as they were made.
    for (int i = int(texts.size()) - 1; i >= 0; i -= 2) {
        texts.removeAt(i);
    }
    for (int i = 0; i < int(texts.size()); ++i) {
        QCOMPARE(texts.at(i), QStringLiteral("Jméno ") + QString::number(2 * i));
    }
}

void TestPackedTexts::changingOneTextLeavesTheOthers()
{
    std::optional<PackedTexts> packed(std::in_place);
    QString first = packed->decode("first");
    std::optional<QString> second = packed->decode("second");
    QString third = packed->decode("third");
    first.append(QStringLiteral(" and more"));
    first[0] = u'F';
    QCOMPARE(first, QStringLiteral("First and more"));
    QCOMPARE(*second, QStringLiteral("second"));
    QCOMPARE(third, QStringLiteral("third"));
    // The last holder of a block grows in place, over storage that nothing reads any more.
    packed.reset();
    second.reset();
    third.append(QString(100, u'x'));
    QCOMPARE(third, QStringLiteral("third") + QString(100, u'x'));
}

QTEST_GUILESS_MAIN(TestPackedTexts)
#include "test_packed_texts.moc"
