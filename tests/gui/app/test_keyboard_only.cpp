#include "core/records/record_files.h"
#include "gui/app/application_windows.h"
#include "gui/calendar/calendar_grid.h"
#include "gui/schedule/schedule_grid_view.h"
#include "gui/tasks/missed_alert_window.h"
#include "platform/message_box_prompter.h"
#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/test_environment.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace denovka;

namespace {

// The widget that the next key goes to, as the keyboard sends it: an open menu, else the focus of
// the active window.
QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() ? popup->focusWidget() : popup;
    }
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = keyTarget();
    QVERIFY2(target, "no widget takes the keys");
    QTest::keyClick(target, key, modifiers);
}

void type(const QString &text)
{
    QWidget *target = keyTarget();
    QVERIFY2(target, "no widget takes the keys");
    QTest::keyClicks(target, text);
}

// The letter after the "&" of a caption, pressed as a user presses it (with Alt outside a menu).
void pressAccessKey(const QString &caption, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const qsizetype amp = caption.indexOf(u'&');
    QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption + QStringLiteral(": no access key")));
    const QChar letter = caption.at(amp + 1);
    QWidget *target = keyTarget();
    QVERIFY2(target, "no widget takes the keys");
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()), QString(letter.toLower()),
                        modifiers);
}

// Empty when the focus is on the named widget of the active window and the user can see it there.
QString focusFault(const QString &name)
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus) {
        return QStringLiteral("no focus, expected ") + name;
    }
    const QString what = QString::fromLatin1(focus->metaObject()->className()) + u' ' + focus->objectName();
    if (focus->objectName() != name) {
        return QStringLiteral("focus on ") + what + QStringLiteral(", expected ") + name;
    }
    if (!focus->isVisible() || !focus->isEnabled() || !focus->window()->isActiveWindow()) {
        return QStringLiteral("focus on a hidden, disabled or inactive ") + what;
    }
    return {};
}

// The window system gives a shown window the keyboard; without a window manager a window that a
// closed dialog leaves behind is given it back here, as a window manager does.
bool waitForKeyboard(QWidget *window)
{
    if (!QGuiApplication::focusWindow()) {
        window->activateWindow();
    }
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

// The windows of a run whose questions are real message boxes, so that the keyboard answers them.
struct KeyboardProgram
{
    test::TestEnvironment env;
    MessageBoxPrompter prompter;
    Services services{env.clock,  env.formats, prompter,         env.filePicker, env.mediaPlayer,
                      env.beeper, env.shell,   env.colourPicker, env.autorun,    env.notifier};
    std::unique_ptr<ApplicationWindows> windows;

    // A valid last run leaves the program closed since then, so that the tasks due in between have
    // their notices.
    explicit KeyboardProgram(const AnniversaryList &anniversaries = {}, const PlanList &plans = {},
                             const TaskList &tasks = {}, const QDateTime &lastRun = {})
    {
        env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)));
        if (lastRun.isValid()) {
            env.settingsFile(lastRun).write(env.dataFile(".ini"));
        }
        QString error;
        if (!saveAnniversaryFile(env.dataFile(".zyv"), anniversaries, &error) ||
            !savePlanFile(env.dataFile(".zyp"), plans, &error) || !saveTaskFile(env.dataFile(".zyu"), tasks, &error)) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        }
        windows = std::make_unique<ApplicationWindows>(services, env.executable());
        prompter.setParentWindow(&window());
        window().show();
    }

    TForm1 &window() const { return windows->mainWindow(); }
    // One tick of the main timer, which fills the panels.
    void tick() { window().Timer1Timer(); }
    QByteArray file(const char *extension) const { return test::readBytes(env.dataFile(extension)); }
};

// Moves the focus by Tab to the named widget of the active window; false when Tab goes round
// without reaching it.
bool tabTo(const QString &name)
{
    for (int step = 0; step < 40; ++step) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name) {
            return focusFault(name).isEmpty();
        }
        press(Qt::Key_Tab);
    }
    return false;
}

// Opens the menu by its access key and chooses the item by its own; the item's key is given to it
// as the menu opens.
void chooseMenuItem(const TForm1 &window, const char *menuName, const QString &item)
{
    auto *menu = window.findChild<QMenu *>(QString::fromLatin1(menuName));
    QVERIFY(menu);
    pressAccessKey(menu->title(), Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }));
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        if (QString(action->text()).remove(u'&') == item) {
            chosen = action;
        }
    }
    QVERIFY2(chosen, qPrintable(item));
    QVERIFY2(chosen->isEnabled(), qPrintable(item + QStringLiteral(" is disabled")));
    pressAccessKey(chosen->text());
}

using Filling = std::function<void()>;

// Inside a modal window: waits until it has the keyboard, checks where the focus starts, runs the
// filling and leaves the window by Enter.
test::ModalAnswerer::Answer fillAndEnter(const QString &firstField, const Filling &filling)
{
    return [firstField, filling](QWidget *modal) {
        QVERIFY(waitForKeyboard(modal));
        const QString fault = focusFault(firstField);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        filling();
        press(Qt::Key_Return);
        QVERIFY2(!modal->isVisible(), "Enter left the window open");
    };
}

// Replaces a line edit's text as a user does: all selected, then typed over.
Filling retype(const QString &text)
{
    return [text] {
        press(Qt::Key_A, Qt::ControlModifier);
        type(text);
    };
}

struct RecordTabKeys
{
    int page;
    const char *menu;
    QString newItem;
    QString editItem;
    QString deleteItem;
    const char *list;
    const char *file;
    // The first fields of the create and the edit dialog.
    QString newFirst;
    QString editFirst;
};

} // namespace

Q_DECLARE_METATYPE(RecordTabKeys)

class TestKeyboardOnly : public QObject
{
    Q_OBJECT

private slots:
    void recordIsCreatedEditedAndDeleted_data();
    void recordIsCreatedEditedAndDeleted();
    void panelArrowAnnouncesTheNewEntry_data();
    void panelArrowAnnouncesTheNewEntry();
    void panelLinkIsFollowedByKeys_data();
    void panelLinkIsFollowedByKeys();
    void calendarIsWalkedByKeys();
    void scheduleIsWalkedByKeys();
    void missedAlertNoticesAreAnsweredByKeys();
};

void TestKeyboardOnly::recordIsCreatedEditedAndDeleted_data()
{
    QTest::addColumn<RecordTabKeys>("keys");
    QTest::newRow("anniversaries") << RecordTabKeys{
        0, "Vroc1", "Nové výročí...", "Upravit aktuální...", "Vymazat aktuální", "lvVyroci", ".zyv", "Edit1", "Edit2"};
    QTest::newRow("tasks") << RecordTabKeys{
        1,      "kolnek1", "Nový úkol...", "Upravit aktuální úkol...", "Vymazat aktuální", "lvZaznamy",
        ".zyu", "Edit1",   "Edit2"};
    QTest::newRow("plans") << RecordTabKeys{
        2, "Plnova1", "Nový plán...", "Upravit aktuální...", "Vymazat aktuální", "lvPlan", ".zyp", "Edit1", "Edit2"};
    QTest::newRow("notes") << RecordTabKeys{
        3,      "Poznmkova1", "Nová poznámka...", "Upravit aktuální...", "Vymazat aktuální", "lvpozn",
        ".zyo", "noteTitle",  "noteTitle"};
}

void TestKeyboardOnly::recordIsCreatedEditedAndDeleted()
{
    QFETCH(RecordTabKeys, keys);
    KeyboardProgram program;
    TForm1 &window = program.window();
    QVERIFY(waitForKeyboard(&window));

    // The tab bar has the focus at the start; the arrows bring the tab.
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QVERIFY(pages->tabBar()->hasFocus());
    for (int step = 0; step < keys.page; ++step) {
        press(Qt::Key_Right);
    }
    QCOMPARE(pages->currentIndex(), keys.page);

    {
        test::ModalAnswerer answerer(fillAndEnter(keys.newFirst, retype(QStringLiteral("Klavesnice"))));
        chooseMenuItem(window, keys.menu, keys.newItem);
    }
    QVERIFY(waitForKeyboard(&window));
    QVERIFY(program.file(keys.file).contains("Klavesnice"));
    QString fault = focusFault(QString::fromLatin1(keys.list));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The new record is the list's only row, current as the list takes the focus; Space selects it.
    press(Qt::Key_Space);

    {
        test::ModalAnswerer answerer(fillAndEnter(keys.editFirst, retype(QStringLiteral("Upraveno"))));
        chooseMenuItem(window, keys.menu, keys.editItem);
    }
    QVERIFY(waitForKeyboard(&window));
    QVERIFY(program.file(keys.file).contains("Upraveno"));
    QVERIFY(!program.file(keys.file).contains("Klavesnice"));
    fault = focusFault(QString::fromLatin1(keys.list));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The list comes back from the dialog with nothing selected.
    press(Qt::Key_Space);

    {
        test::ModalAnswerer answerer([](QWidget *modal) {
            QVERIFY(waitForKeyboard(modal));
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            pressAccessKey(box->button(QMessageBox::Yes)->text());
            // The button shows itself pressed for a moment before it answers.
            QTRY_VERIFY(!modal->isVisible());
        });
        chooseMenuItem(window, keys.menu, keys.deleteItem);
    }
    QVERIFY(waitForKeyboard(&window));
    QVERIFY(!program.file(keys.file).contains("Upraveno"));
    fault = focusFault(QString::fromLatin1(keys.list));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

namespace {

QString spokenDescription(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

} // namespace

void TestKeyboardOnly::panelArrowAnnouncesTheNewEntry_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("secondName");
    QTest::newRow("countdown") << 0 << "SpeedButton2"
                               << "Vanoce";
    QTest::newRow("plan progress") << 2 << "SpeedButton4"
                                   << "Zima";
}

void TestKeyboardOnly::panelArrowAnnouncesTheNewEntry()
{
    QFETCH(int, page);
    QFETCH(QString, next);
    QFETCH(QString, secondName);
    KeyboardProgram program(
        {{"Jan", "narozeniny", "23.12.1980", "7", "0"}, {"Vanoce", "svatky", "24.12.2000", "7", "0"}},
        {{"Hory", "lyze", "20.12.2026", "30.12.2026"}, {"Zima", "prazdniny", "21.12.2026", "2.1.2027"}});
    TForm1 &window = program.window();
    program.tick();
    QVERIFY(waitForKeyboard(&window));
    for (int step = 0; step < page; ++step) {
        press(Qt::Key_Right);
    }
    // From the tab bar, Tab goes through the list to the panel's arrow.
    while (QApplication::focusWidget()->objectName() != next) {
        QWidget *before = QApplication::focusWidget();
        press(Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != before && QApplication::focusWidget()->objectName() != "PageControl1",
                 "Tab does not reach the arrow");
    }
    QVERIFY(!spokenDescription(QApplication::focusWidget()).contains(secondName));
    press(Qt::Key_Space);
    const QString fault = focusFault(next);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // What a screen reader says of the arrow that keeps the focus: the entry it brought.
    QVERIFY(spokenDescription(QApplication::focusWidget()).contains(secondName));
}

void TestKeyboardOnly::panelLinkIsFollowedByKeys_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("linkedPage");
    QTest::addColumn<QString>("linkedNext");
    QTest::newRow("countdown to plans") << 0 << "SpeedButton2"
                                        << "Label31" << 2 << "SpeedButton4";
    QTest::newRow("plan progress to countdown") << 2 << "SpeedButton4"
                                                << "Label34" << 0 << "SpeedButton2";
}

void TestKeyboardOnly::panelLinkIsFollowedByKeys()
{
    QFETCH(int, page);
    QFETCH(QString, next);
    QFETCH(QString, link);
    QFETCH(int, linkedPage);
    QFETCH(QString, linkedNext);
    KeyboardProgram program({{"Jan", "narozeniny", "23.12.1980", "7", "0"}},
                            {{"Hory", "lyze", "20.12.2026", "30.12.2026"}});
    TForm1 &window = program.window();
    program.tick();
    QVERIFY(waitForKeyboard(&window));
    for (int step = 0; step < page; ++step) {
        press(Qt::Key_Right);
    }
    // Past the only entry the right arrow brings the link to the other tab's panel.
    QVERIFY(tabTo(next));
    press(Qt::Key_Space);
    auto *linkLabel = window.findChild<QLabel *>(link);
    QVERIFY(linkLabel->isVisible());
    QVERIFY(spokenDescription(QApplication::focusWidget()).contains(linkLabel->text()));
    QVERIFY(tabTo(link));
    press(Qt::Key_Return);
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QCOMPARE(pages->currentIndex(), linkedPage);
    // The focus goes with the user to the other panel, on its arrow that walks on.
    const QString fault = focusFault(linkedNext);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestKeyboardOnly::calendarIsWalkedByKeys()
{
    KeyboardProgram program({{"Vanoce", "svatky", "24.12.2000", "0", "0"}});
    TForm1 &window = program.window();
    QVERIFY(waitForKeyboard(&window));
    QStringList infoWindows;
    const auto closeByEscape = [&infoWindows](QWidget *info) {
        QVERIFY(waitForKeyboard(info));
        infoWindows.append(info->windowTitle());
        press(Qt::Key_Escape);
        QVERIFY(!info->isVisible());
    };
    bool walked = false;
    {
        test::ModalAnswerer answerer([&](QWidget *calendar) {
            QVERIFY(waitForKeyboard(calendar));
            auto *grid = calendar->findChild<TCalendarByBrenk_update *>(QStringLiteral("calendar1"));
            QVERIFY(tabTo(QStringLiteral("calendar1")));
            QCOMPARE(grid->ShownDate(), QDate(2026, 12, 22));
            press(Qt::Key_Right);
            QCOMPARE(grid->Day(), 23);
            QVERIFY(infoWindows.isEmpty());
            {
                // Reaching a marked day shows its records, as a click on it does.
                test::ModalAnswerer info(closeByEscape);
                press(Qt::Key_Right);
            }
            QCOMPARE(infoWindows, QStringList{QStringLiteral("Výročí 1 z 1")});
            QVERIFY(waitForKeyboard(calendar));
            QVERIFY(focusFault(QStringLiteral("calendar1")).isEmpty());
            {
                test::ModalAnswerer info(closeByEscape);
                press(Qt::Key_Return);
            }
            QCOMPARE(infoWindows.size(), 2);
            QVERIFY(waitForKeyboard(calendar));
            press(Qt::Key_Down);
            QCOMPARE(grid->Day(), 31);

            // The month and the year by their fields.
            QVERIFY(tabTo(QStringLiteral("ComboBox1")));
            press(Qt::Key_Up);
            QCOMPARE(grid->Month(), 11);
            QVERIFY(tabTo(QStringLiteral("SpinEdit2")));
            press(Qt::Key_Up);
            QCOMPARE(grid->Year(), 2027);

            // "Dnes je ..." brings today back; "(Změnit)" asks for another name-day file.
            QVERIFY(tabTo(QStringLiteral("Label5")));
            press(Qt::Key_Return);
            QCOMPARE(grid->ShownDate(), QDate(2026, 12, 22));
            QVERIFY(waitForKeyboard(calendar));
            QVERIFY(tabTo(QStringLiteral("Label7")));
            press(Qt::Key_Space);
            QCOMPARE(program.env.filePicker.asked().size(), 1);
            QVERIFY(waitForKeyboard(calendar));
            press(Qt::Key_Escape);
            QVERIFY(!calendar->isVisible());
            walked = true;
        });
        // The date panel opens the calendar.
        QVERIFY(tabTo(QStringLiteral("Panel1")));
        press(Qt::Key_Return);
    }
    QVERIFY(walked);
    QVERIFY(waitForKeyboard(&window));
}

void TestKeyboardOnly::scheduleIsWalkedByKeys()
{
    KeyboardProgram program({}, {}, {{"Porada", "v kancelari", "vzdy", "9:30:00", "1"}});
    TForm1 &window = program.window();
    QVERIFY(waitForKeyboard(&window));
    QStringList infoWindows;
    bool walked = false;
    {
        test::ModalAnswerer answerer([&](QWidget *schedule) {
            QVERIFY(waitForKeyboard(schedule));
            auto *grid = schedule->findChild<ScheduleGridView *>();
            for (int step = 0; step < 40 && QApplication::focusWidget() != grid; ++step) {
                press(Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), grid);
            // Down today's column until Enter opens the cell that holds the task.
            for (int step = 0; step < 30 && infoWindows.isEmpty(); ++step) {
                press(Qt::Key_Down);
                test::ModalAnswerer info([&infoWindows](QWidget *shown) {
                    QVERIFY(waitForKeyboard(shown));
                    infoWindows.append(shown->windowTitle());
                    press(Qt::Key_Escape);
                });
                press(Qt::Key_Return);
            }
            QCOMPARE(infoWindows.size(), 1);
            QVERIFY(infoWindows.first().startsWith(QStringLiteral("Upomínka")));
            QVERIFY(waitForKeyboard(schedule));
            QCOMPARE(QApplication::focusWidget(), grid);
            press(Qt::Key_Escape);
            QVERIFY(!schedule->isVisible());
            walked = true;
        });
        chooseMenuItem(window, "Funkce1", QStringLiteral("Rozvrh úkolníčku..."));
    }
    QVERIFY(walked);
    QVERIFY(waitForKeyboard(&window));
}

void TestKeyboardOnly::missedAlertNoticesAreAnsweredByKeys()
{
    // "0": one-off tasks, each with its notice after a closed program. In name order, as the program
    // keeps them: the notices come in descending order of names.
    KeyboardProgram program({}, {},
                            {{"Lekar", "prohlidka", "22.12.2026", "9:30:00", "0"},
                             {"Obed", "s kolegy", "22.12.2026", "9:00:00", "0"},
                             {"Porada", "v kancelari", "22.12.2026", "8:30:00", "0"}},
                            QDateTime(QDate(2026, 12, 22), QTime(8, 0, 0)));
    program.tick();
    TForm3 *notice = program.windows->missedAlertWindow;
    QVERIFY(notice);
    QStringList answered;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        QVERIFY(QTest::qWaitFor([notice] { return notice->isVisible(); }));
        QVERIFY(waitForKeyboard(notice));
        const QString fault = focusFault(QStringLiteral("BitBtn1"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        answered.append(notice->findChild<QLabel *>(QStringLiteral("Label1"))->text());
        press(key);
        QVERIFY2(!notice->isVisible(), qPrintable(QKeySequence(key).toString() + QStringLiteral(" left it open")));
    }
    QCOMPARE(answered, (QStringList{QStringLiteral("Porada"), QStringLiteral("Obed"), QStringLiteral("Lekar")}));
    // No fourth notice; the keyboard goes back to the main window.
    QVERIFY(waitForKeyboard(&program.window()));
    QVERIFY(!notice->isVisible());
}

QTEST_MAIN(TestKeyboardOnly)
#include "test_keyboard_only.moc"
