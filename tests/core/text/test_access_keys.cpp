/*
 * Checks that a group of captions gets access keys that do not clash, and that a key can be read
 * from a caption or stripped from it again. An ampersand marks the letter after it, while a
 * doubled one stands for a visible ampersand. Expected results depend on the order of the
 * captions, since earlier ones choose first.
 */
#include "core/text/access_keys.h"

#include <QTest>

using namespace denovka;

class TestAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysNeverCollide_data();
    void keysNeverCollide();
    void keyOfACaption_data();
    void keyOfACaption();
};

void TestAccessKeys::keysNeverCollide_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("keyed");

    QTest::newRow("first letters") << QStringList{"Funkce", "Úkolníček", "Výročí"}
                                   << QStringList{"&Funkce", "&Úkolníček", "&Výročí"};
    QTest::newRow("a taken first letter moves to the next word")
        << QStringList{"Nový úkol...", "Upravit aktuální úkol...", "Vymazat aktuální"}
        << QStringList{"&Nový úkol...", "&Upravit aktuální úkol...", "&Vymazat aktuální"};
    // U is taken and "Uložit" has no second word, so it falls back to its next letter, l; "Ukázat"
    // likewise gets k.
    QTest::newRow("then to a word start, then any letter") << QStringList{"Upravit aktuální...", "Uložit", "Ukázat"}
                                                           << QStringList{"&Upravit aktuální...", "U&ložit", "U&kázat"};
    QTest::newRow("case does not tell keys apart")
        << QStringList{"Smazat", "smazat vše"} << QStringList{"&Smazat", "smazat &vše"};
    // The existing key comes later in the list but still wins, so keys already present must be
    // collected before any are handed out.
    QTest::newRow("a caption with a key keeps it and reserves it")
        << QStringList{"Konec", "&Kalendář"} << QStringList{"K&onec", "&Kalendář"};
    QTest::newRow("separators and empty captions stay")
        << QStringList{"-", "", "Konec", "-"} << QStringList{"-", "", "&Konec", "-"};
    // With a and b both used, the last caption is returned without a key.
    QTest::newRow("no free letter") << QStringList{"ab", "ba", "a"} << QStringList{"&ab", "&ba", "a"};
    QTest::newRow("an ampersand shown as it is") << QStringList{"R&&D"} << QStringList{"&R&&D"};
}

void TestAccessKeys::keysNeverCollide()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, keyed);
    QCOMPARE(withAccessKeys(captions), keyed);
    // Adding keys must not alter the visible text, so both lists have to match once the markers
    // are removed.
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        QCOMPARE(withoutAccessKey(keyed.at(i)), withoutAccessKey(captions.at(i)));
    }
}

void TestAccessKeys::keyOfACaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("plain");

    // A null QChar stands for no key.
    QTest::newRow("none") << "Konec" << QChar() << "Konec";
    QTest::newRow("first") << "&Konec" << QChar('K') << "Konec";
    QTest::newRow("inside") << "Ko&nec" << QChar('n') << "Konec";
    QTest::newRow("doubled ampersand") << "R&&D" << QChar() << "R&D";
    // Read from the left, the first two ampersands form a visible one and the third marks D.
    QTest::newRow("after a doubled one") << "R&&&D" << QChar('D') << "R&D";
    // A lone ampersand at the end has no letter to mark: it gives no key and vanishes from the
    // plain text.
    QTest::newRow("at the end") << "Konec&" << QChar() << "Konec";
}

void TestAccessKeys::keyOfACaption()
{
    QFETCH(QString, caption);
    QFETCH(QChar, key);
    QFETCH(QString, plain);
    QCOMPARE(accessKeyOf(caption), key);
    QCOMPARE(withoutAccessKey(caption), plain);
}

QTEST_GUILESS_MAIN(TestAccessKeys)
#include "test_access_keys.moc"
