/*
 * Checks when the program makes its windows and what they are like once made. Starting up and a
 * minute of ticks must make no secondary window, and a menu action must make just the one it
 * shows. Asking for all windows at once makes the rest, which are compared with a fixed list of
 * names and captions. The tests rely on madeSoFar(), which leaves out the main window and must not
 * itself create anything.
 */
#include "gui/app/application_windows.h"
#include "gui/app/main_menu.h"
#include "gui/app/program_icon.h"
#include "support/modal_answerer.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <functional>

using namespace denovka;

namespace {

using ActionOf = std::function<QAction *(const MainMenu &)>;

// The dialogs among the top-level widgets: the main window's menus are top-level too.
QStringList dialogsOnTheScreen()
{
    QStringList dialogs;
    // Qt lists hidden top-level widgets as well, so a dialog that was made but never shown is
    // found too.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(widget)) {
            dialogs.append(widget->objectName());
        }
    }
    return dialogs;
}

} // namespace

// Lets the table below carry the menu getters in a column, as QTest stores cells in QVariant.
Q_DECLARE_METATYPE(ActionOf)

class TestApplicationWindows : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutAnySecondaryWindow();
    void programIconComesAfterTheFirstPaint();
    void makesEveryWindowWithItsCaption();
    void makesAMenuWindowAtItsFirstShowingAlone_data();
    void makesAMenuWindowAtItsFirstShowingAlone();
};

void TestApplicationWindows::startsWithoutAnySecondaryWindow()
{
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &main = windows.mainWindow();
    QVERIFY(main.showAtStart());
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The first tick and a minute of ticks after it: the panels, the date and the alerts.
    for (int second = 0; second < 60; ++second) {
        // The timer slot is called by hand and the test clock moved on, so the minute passes
        // without waiting. The sixty calls read the start time plus 0 to 59 seconds.
        main.Timer1Timer();
        env.clock.advanceSeconds(1);
    }
    QVERIFY(windows.madeSoFar().isEmpty());
    // A second look, independent of madeSoFar(): it would also show a dialog made outside
    // ApplicationWindows.
    QCOMPARE(dialogsOnTheScreen(), QStringList());
    QVERIFY(env.prompter.asked().isEmpty());
}

void TestApplicationWindows::programIconComesAfterTheFirstPaint()
{
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &main = windows.mainWindow();
    // Has to be called before the window is shown, since it waits for the first paint. The check
    // after it proves that the call alone sets no icon.
    setProgramIconAfterFirstPaint(main);
    QVERIFY(QApplication::windowIcon().isNull());
    QVERIFY(main.showAtStart());
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The icon may arrive a little after the window is exposed, so this keeps the event loop
    // running until it is there or the time runs out.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    QVERIFY(!main.windowIcon().isNull());
}

void TestApplicationWindows::makesEveryWindowWithItsCaption()
{
    test::TestEnvironment env;
    const ApplicationWindows windows(env.services, env.executable());
    QVERIFY(windows.madeSoFar().isEmpty());

    // Object name and caption of each window. The order counts, and the main window must stay
    // first, because the comparison with madeSoFar() further down cuts off the first entry.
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
        {"syncWindow", "Denovka: Synchronizace s kalendářem"},
    };
    const QList<QWidget *> all = windows.allInOrder();
    // A failed comparison leaves the test here, so the loop below never reads past the end of
    // either list.
    QCOMPARE(all.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY(all[i]);
        QCOMPARE(all[i]->objectName(), expected[i].first);
        QCOMPARE(all[i]->windowTitle(), expected[i].second);
        // The windows may have a parent, yet each must be a window of its own and not a widget
        // embedded in that parent.
        QVERIFY2(all[i]->isWindow(), qPrintable(expected[i].first));
        QVERIFY(!all[i]->isVisible());
    }
    // Made once: asking again gives the same windows.
    QCOMPARE(windows.madeSoFar(), all.mid(1));
    QCOMPARE(windows.allInOrder(), all);
    // Creating the windows loads the records and creates the missing record files, nothing more.
    QVERIFY(QFile::exists(env.dataFile(".zyu")));
    QVERIFY(QFile::exists(env.dataFile(".zyv")));
    QVERIFY(QFile::exists(env.dataFile(".zyp")));
    // This file is the exception among the four: making the windows must not create it.
    QVERIFY(!QFile::exists(env.dataFile(".zyo")));
    QVERIFY(env.prompter.asked().isEmpty());
}

void TestApplicationWindows::makesAMenuWindowAtItsFirstShowingAlone_data()
{
    // The getter is applied to the menu of the row's own main window. The second column is the
    // object name of the window expected to open.
    QTest::addColumn<ActionOf>("actionOf");
    QTest::addColumn<QString>("window");
    QTest::newRow("calendar") << ActionOf([](const MainMenu &m) { return m.Kalend1; }) << "TForm2";
    QTest::newRow("schedule") << ActionOf([](const MainMenu &m) { return m.rozvrh_show; }) << "Trozvrh";
    QTest::newRow("about") << ActionOf([](const MainMenu &m) { return m.Oprogramu1; }) << "TAboutBox";
    QTest::newRow("auto delete") << ActionOf([](const MainMenu &m) { return m.prodleva; }) << "TForm5";
    QTest::newRow("alert sound") << ActionOf([](const MainMenu &m) { return m.Zmnitzvuk1; }) << "TForm4";
    QTest::newRow("other windows' colours")
        << ActionOf([](const MainMenu &m) { return m.Barvyostatnchoken1; }) << "Tcheckboxes";
    QTest::newRow("skin manager") << ActionOf([](const MainMenu &m) { return m.Sprvceskin1; }) << "TForm6";
    QTest::newRow("help") << ActionOf([](const MainMenu &m) { return m.kolnek2; }) << "Thelp";
}

// The windows a window uses (info windows, the skin dialogs) wait for their own first use.
void TestApplicationWindows::makesAMenuWindowAtItsFirstShowingAlone()
{
    QFETCH(ActionOf, actionOf);
    QFETCH(QString, window);
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &main = windows.mainWindow();
    QVERIFY(main.showAtStart());
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QString shown;
    bool exposed = false;
    // Must exist before the action is triggered: the callback runs while trigger() has the modal
    // window open, and both variables are read right after it. It only records the result, as a
    // QVERIFY inside would leave the lambda and not the test.
    const test::ModalAnswerer answerer([&](QWidget *modal) {
        shown = modal->objectName();
        exposed = QTest::qWaitForWindowExposed(modal);
    });
    actionOf(main.menu())->trigger();
    QCOMPARE(shown, window);
    QVERIFY(exposed);
    const QList<QWidget *> made = windows.madeSoFar();
    // The size is checked first, since first() on an empty list is not allowed. A size of 2 would
    // mean that the window had pulled in another one too early.
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first()->objectName(), window);
    // With the main window as parent, the new one stays above it and is destroyed along with it.
    QCOMPARE(made.first()->parentWidget(), &main);
}

QTEST_MAIN(TestApplicationWindows)
#include "test_application_windows.moc"
