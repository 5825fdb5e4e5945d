/*
 * Builds the program's whole set of windows against a test environment and compares it, position
 * by position, with a table of object names and captions. The same construction is then checked
 * for its side effects: which record files appear on disk and that no message is put to the user.
 */
#include "gui/app/application_windows.h"
#include "support/test_environment.h"

#include <QTest>

using namespace denovka;

class TestApplicationWindows : public QObject
{
    Q_OBJECT

private slots:
    void createsAllWindowsInOrderWithTheirCaptions();
};

void TestApplicationWindows::createsAllWindowsInOrderWithTheirCaptions()
{
    test::TestEnvironment env;
    const ApplicationWindows windows(env.services, env.executable());

    // The index ties both lists together, so a window added, removed or moved in the creation
    // order needs the same change at the same place here.
    const QList<QPair<QString, QString>> expected{
        {"TForm1", "Denovka"},
        {"TAboutBox", "O programu Denovka"},
        {"TForm_jmena", "Denovka: Jména"},
        {"TForm2", "Denovka: Kalendář"},
        {"Thelp", "Nápověda programu Denovka"},
        {"Tpozn_uprav", "Upravit poznámku"},
        {"Tautorun_hod", "Denovka: Autorun"},
        {"TForm3", "Denovka: zpětné upozornění"},
        {"TForm4", "Změna melodie při upozornění na úkol"},
        {"Tnova_pozn", "Nová poznámka"},
        {"Tvytvor", "Úkolníček: Nový záznam"},
        {"Tuprav", "Úkolníček: Upravit záznam"},
        {"Thint_vyr", "Výročí"},
        {"Thint_upom", "Upomínka"},
        {"TFbarvy", "Výběr barev"},
        {"Tcheckboxes", "Užití barev hlavního okna"},
        {"Tnove_vyr", "Nové výročí"},
        {"Tvyr_uprav", "Upravit výročí"},
        {"Trozvrh", "Rozvrh úkolníčku"},
        {"Thint_plan", "Plán"},
        {"TForm5", "Automatické mazání"},
        {"Tnovy_plan", "Nový plán"},
        {"Tplan_uprav", "Upravit plán"},
        {"TForm6", "Správce uživatelských skinů"},
        {"TForm7", "Přejmenovat skin"},
        {"TForm8", "Nový skin"},
    };
    const QList<QWidget *> created = windows.inCreationOrder();
    // A failed QCOMPARE leaves the test function, so the loop below cannot index past the end of a
    // shorter list.
    QCOMPARE(created.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY(created[i]);
        QCOMPARE(created[i]->objectName(), expected[i].first);
        QCOMPARE(created[i]->windowTitle(), expected[i].second);
        // A widget with a parent still counts as a window if it was created as one, as a dialog
        // is.
        QVERIFY2(created[i]->isWindow(), qPrintable(expected[i].first));
        QVERIFY(!created[i]->isVisible());
    }
    // Creating the windows loads the records and creates the missing record files, nothing more.
    QVERIFY(QFile::exists(env.dataFile(".zyu")));
    QVERIFY(QFile::exists(env.dataFile(".zyv")));
    QVERIFY(QFile::exists(env.dataFile(".zyp")));
    // The notes file is the one of the four that creation leaves absent.
    QVERIFY(!QFile::exists(env.dataFile(".zyo")));
    QVERIFY(env.prompter.asked().isEmpty());
}

QTEST_MAIN(TestApplicationWindows)
#include "test_application_windows.moc"
