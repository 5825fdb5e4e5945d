/*
 * Tests the window that looks up name days by name or by day, along with the choice of the
 * calendar's language file. Each test writes a small name-day file, builds the application's
 * windows over it and opens the search window from the main menu. Searches are started by button,
 * Enter key, mouse or list keys, and their outcome is read from the result label, the radio
 * buttons and the input line. The fixed clock matters, because the window opens on that day's
 * search and the movable holidays follow its year.
 */
#include "core/app/settings.h"
#include "core/text/windows1250.h"
#include "gui/app/application_windows.h"
#include "gui/app/main_menu.h"
#include "gui/calendar/name_search_window.h"
#include "support/files.h"
#include "support/test_environment.h"
#include "support/widget_drivers.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace denovka;

namespace {

// Builds a name-day file in the layout the program reads: the language on the first line, an empty
// line, then pairs of lines with a name and its day, and after another empty line the [Statni]
// section with holidays in the same pairs. The lines end in CR LF and the text is Windows-1250.
// Jan is entered twice, once per day, so the list has 7 rows for 6 different names.
QByteArray nameDayFile(const QString &language)
{
    const QStringList lines{language, "",      "Anna", "26.7",     "Čestmír",      "8.1",   "Jan",
                            "24.6",   "Jan",   "6.7",  "Filip",    "1.5",          "Jakub", "1.5",
                            "Šimon",  "22.12", "",     "[Statni]", "Svátek práce", "1.5",   "Den vzniku státu",
                            "28.10"};
    return encodeWindows1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

struct Program
{
    test::TestEnvironment env;
    std::unique_ptr<ApplicationWindows> windows;

    // The language file is written before the windows are built, so it is there when they look for
    // their calendar. Triggering the menu action at the end opens the search window, which the
    // tests then find already visible.
    Program()
    {
        env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)));
        test::writeBytes(env.directory.filePath("czech.zyk"), nameDayFile(QStringLiteral("Čeština")));
        windows = std::make_unique<ApplicationWindows>(env.services, env.executable());
        windows->mainWindow().show();
        windows->mainWindow().menu().Kestnjmna1->trigger();
    }

    TForm_jmena &window() const { return *windows->nameSearchWindow; }
    // T defaults to QWidget for tests that need only a position, size or tooltip. The result is
    // null if no child has both that name and that type, and callers use it unchecked.
    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return window().findChild<T *>(QString::fromLatin1(name));
    }
    QString label(const char *name) const { return widget<QLabel>(name)->text(); }
    // Mode 0 searches by name and mode 1 by day, matching the number at the end of the radio
    // button's object name. The mode and the input are set first, since the button's click runs
    // the search with what stands there.
    void search(int mode, const QString &input) const
    {
        QVERIFY(test::clickRadio(&window(), QStringLiteral("RadioGroup1_%1").arg(mode)));
        widget<QLineEdit>("Edit1")->setText(input);
        test::clickButton(&window(), QStringLiteral("Zobraz"));
    }
};

} // namespace

class TestNameSearchWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheCalendarsLastSearch();
    void searchesByName_data();
    void searchesByName();
    void searchesByDay_data();
    void searchesByDay();
    void enterInTheInputSearches();
    void shortResultStaysOnOneLineLongOneWraps();
    void listClickSearchesTheName();
    void listKeysSearchTheName();
    void languageLineAndListNameTheLanguage();
    void anotherFileIsChosenFromTheMenu();
    void cancelledChoiceChangesNothing();
};

// On opening, the window repeats the search for the clock's day: 22 December gives the input
// "22.12", mode 1 and the name Šimon from the file. The width of 306 checked here is the base of
// the centring tests, whose middle is 306 / 2 = 153.
void TestNameSearchWindow::showsTheCalendarsLastSearch()
{
    const Program program;
    QVERIFY(program.window().isVisible());
    QCOMPARE(program.widget<QLineEdit>("Edit1")->text(), QString("22.12"));
    QCOMPARE(test::checkedRadio(&program.window(), QStringLiteral("RadioGroup1")), 1);
    QCOMPARE(program.label("Label1"), QString("22.12. má svátek Šimon"));
    QCOMPARE(program.window().size(), QSize(306, 445));
}

void TestNameSearchWindow::searchesByName_data()
{
    // The result repeats the input as typed, so "anna" finds Anna but is shown in small letters.
    // The fragment is the part with the days, without the closing full stop: "24.6. a 6.7" for the
    // two entries of Jan.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("small letters of A to Z") << "anna"
                                             << "anna má svátek 26.7."
                                             << "26.7";
    QTest::newRow("two days") << "Jan"
                              << "Jan má svátek 24.6. a 6.7."
                              << "24.6. a 6.7";
    // Letter case is ignored for A to Z only, so a small č does not match the Č in the file.
    QTest::newRow("small č is no Č") << "čestmír"
                                     << "Zadané jméno nebylo nalezeno"
                                     << "";
    QTest::newRow("holidays are days only") << "Svátek práce"
                                            << "Zadané jméno nebylo nalezeno"
                                            << "";
}

void TestNameSearchWindow::searchesByName()
{
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QString, fragment);
    const Program program;
    program.search(0, input);
    QCOMPARE(program.label("Label1"), result);
    QCOMPARE(program.windows->mainWindow().nameDays().getTextDoKalendare(), fragment);
}

// A day's result has up to two parts: the names joined by "a", and the holiday after "slavíme".
// When both exist a comma joins them, and with a holiday alone the names' part is left out, as the
// first two rows show.
void TestNameSearchWindow::searchesByDay_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::newRow("two names and a holiday") << "1.5"
                                             << "1.5. má svátek Filip a Jakub, slavíme Svátek práce";
    QTest::newRow("only a holiday") << "28.10"
                                    << "28.10. slavíme Den vzniku státu";
    // A typed day has no year: the holidays that move with Easter are those of the clock's year (2026).
    QTest::newRow("Good Friday of this year") << "3.4"
                                              << "3.4. slavíme Velký pátek";
    // 21 April was Easter Monday in 2025. In 2026 Easter Sunday falls on 5 April and the Monday on
    // 6 April, so this day must find nothing.
    QTest::newRow("Easter Monday of another year") << "21.4"
                                                   << "Zadaný datum nebyl nalezen";
    QTest::newRow("leading zero") << "28.09"
                                  << "Zadaný datum nebyl nalezen";
}

void TestNameSearchWindow::searchesByDay()
{
    QFETCH(QString, input);
    QFETCH(QString, result);
    const Program program;
    program.search(1, input);
    QCOMPARE(program.label("Label1"), result);
}

void TestNameSearchWindow::enterInTheInputSearches()
{
    const Program program;
    // The window opens in day mode, so name mode has to be chosen first for "Filip" to be found.
    QVERIFY(test::clickRadio(&program.window(), QStringLiteral("RadioGroup1_0")));
    auto *input = program.widget<QLineEdit>("Edit1");
    input->setText(QStringLiteral("Filip"));
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(program.label("Label1"), QString("Filip má svátek 1.5."));
}

void TestNameSearchWindow::shortResultStaysOnOneLineLongOneWraps()
{
    const Program program;
    auto *result = program.widget<QLabel>("Label1");
    program.search(0, QStringLiteral("Anna"));
    QVERIFY(!result->wordWrap());
    QCOMPARE(result->y(), 208);
    // The one-line label is as wide as its text and centred in the window; the pixel of tolerance
    // covers the rounding of the halves.
    QVERIFY(qAbs(result->x() + result->width() / 2 - 153) <= 1);

    program.search(1, QStringLiteral("1.5"));
    // Makes sure the sample really is wider than the 270 pixels available in the font in use;
    // otherwise the wrapping checks below would test nothing.
    QVERIFY(result->fontMetrics().horizontalAdvance(result->text()) > 270);
    QVERIFY(result->wordWrap());
    // The wrapped label has a fixed box that keeps the same middle, 18 + 270 / 2 = 153, but starts
    // higher to make room for further lines.
    QCOMPARE(result->geometry(), QRect(18, 192, 270, 50));
}

void TestNameSearchWindow::listClickSearchesTheName()
{
    const Program program;
    auto *list = program.widget<QTreeWidget>("ListView1");
    // The rows keep the file's order and are not merged: both entries of Jan count, which puts
    // Jakub at index 5.
    QCOMPARE(list->topLevelItemCount(), 7);
    QTreeWidgetItem *jakub = list->topLevelItem(5);
    QCOMPARE(jakub->text(0), QString("Jakub"));
    // The click goes to the viewport because item views take their mouse events there, and
    // visualItemRect gives its rectangle in the viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(jakub).center());
    QCOMPARE(program.widget<QLineEdit>("Edit1")->text(), QString("Jakub"));
    // Picking a name also switches the window from the day mode it opened in to name mode.
    QCOMPARE(test::checkedRadio(&program.window(), QStringLiteral("RadioGroup1")), 0);
    QCOMPARE(program.label("Label1"), QString("Jakub má svátek 1.5."));
}

void TestNameSearchWindow::listKeysSearchTheName()
{
    const Program program;
    auto *list = program.widget<QTreeWidget>("ListView1");
    program.window().activateWindow();
    list->setFocus();
    // The focus alone makes a current row of the first one; that is no choice of the user's.
    QCOMPARE(program.label("Label1"), QString("22.12. má svátek Šimon"));
    QTest::keyClick(list, Qt::Key_Down);
    // The expected texts are taken from whichever row is current after the key press, so the test
    // does not depend on where the focus first put it.
    QCOMPARE(program.widget<QLineEdit>("Edit1")->text(), list->currentItem()->text(0));
    QCOMPARE(test::checkedRadio(&program.window(), QStringLiteral("RadioGroup1")), 0);
    QCOMPARE(program.label("Label1"),
             list->currentItem()->text(0) + " má svátek " +
                 program.windows->mainWindow().nameDays().getTextDoKalendare() + ".");
}

void TestNameSearchWindow::languageLineAndListNameTheLanguage()
{
    const Program program;
    QCOMPARE(program.label("Label3"), QString("Aktivní je Čeština. "));
    // The two labels read as one sentence: the second starts exactly where the first ends, the gap
    // being the space that closes the first one's text. They are centred as a pair, which is why
    // the middle is worked out from the left edge of one and the right edge of the other.
    QCOMPARE(program.widget("Label4")->x(), program.widget("Label3")->x() + program.widget("Label3")->width());
    QCOMPARE(program.widget("Label4")->toolTip(), QString("Změnit jazyk kalendáře"));
    const int pairCentre = (program.widget("Label3")->x() + program.widget("Label4")->geometry().right()) / 2;
    QVERIFY(qAbs(pairCentre - 153) <= 1);
    auto *list = program.widget<QTreeWidget>("ListView1");
    QCOMPARE(list->headerItem()->text(0), QString("Jména - Čeština"));
    QCOMPARE(list->x(), (306 - list->width()) / 2);
}

void TestNameSearchWindow::anotherFileIsChosenFromTheMenu()
{
    Program program;
    const QString other = program.env.directory.filePath("slovak.zyk");
    // The second file differs from the first only in its language line, so any change seen below
    // comes from switching files, not from other names.
    test::writeBytes(other, nameDayFile(QStringLiteral("Slovenčina")));
    program.env.filePicker.answer(other);
    program.windows->mainWindow().menu().jazyk->trigger();
    // The picker records each request as title, starting folder and filter, joined by "|".
    QCOMPARE(program.env.filePicker.asked().constLast(),
             "Nahrát jazykovou mutaci|" + program.env.dataDirectory() + "|Soubory s jazykem kalendáře (*.zyk)");
    QCOMPARE(program.windows->mainWindow().settings().getpole_lb3(SettingsLine::name_day_file), other);
    QCOMPARE(program.label("Label3"), QString("Aktivní je Slovenčina. "));
    QCOMPARE(program.widget<QTreeWidget>("ListView1")->headerItem()->text(0), QString("Jména - Slovenčina"));
    // Choosing a file updates the search window and the setting at once, but the main window's
    // date panel shows a loading notice with no tooltip until the timer's handler runs. The test
    // calls that handler itself instead of waiting for the timer.
    auto *datePanel = program.windows->mainWindow().findChild<QLabel *>("Label13");
    QCOMPARE(datePanel->text(), QString("\nNačítání kalendáře, prosím čekejte."));
    QVERIFY(datePanel->toolTip().isEmpty());
    program.windows->mainWindow().Timer1Timer();
    QCOMPARE(datePanel->toolTip(), QString("Aktivní je Slovenčina"));

    // "(Změnit)" asks the same.
    program.env.filePicker.answer(program.env.directory.filePath("czech.zyk"));
    QTest::mouseClick(program.widget("Label4"), Qt::LeftButton);
    QCOMPARE(program.label("Label3"), QString("Aktivní je Čeština. "));
    // The new list and the focus that comes back to it leave the calendar's day search standing.
    program.widget("ListView1")->setFocus();
    // Had the refilled list or its regained focus counted as picking a name, the mode would be 0
    // and the result would be that of the first row.
    QCOMPARE(test::checkedRadio(&program.window(), QStringLiteral("RadioGroup1")), 1);
    QCOMPARE(program.label("Label1"), QString("22.12. má svátek Šimon"));
}

void TestNameSearchWindow::cancelledChoiceChangesNothing()
{
    Program program;
    const QString before = program.windows->mainWindow().settings().getpole_lb3(SettingsLine::name_day_file);
    // The picker answers with a null string, which is what Qt's file dialogs return when the user
    // cancels. The setting, the language line and the list must then all stay as they were.
    program.env.filePicker.answer(QString());
    program.windows->mainWindow().menu().jazyk->trigger();
    QCOMPARE(program.windows->mainWindow().settings().getpole_lb3(SettingsLine::name_day_file), before);
    QCOMPARE(program.label("Label3"), QString("Aktivní je Čeština. "));
    QCOMPARE(program.widget<QTreeWidget>("ListView1")->topLevelItemCount(), 7);
}

// Supplies main for this test program. The class with Q_OBJECT is defined in a .cpp file, so the
// moc output has to be included below it, where the class is already known.
QTEST_MAIN(TestNameSearchWindow)
#include "test_name_search_window.moc"
