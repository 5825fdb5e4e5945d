/*
 * Opens the program's windows one by one, as table rows, and checks what a keyboard or screen
 * reader user relies on. One test walks the widgets of a shown window and collects every input
 * without a label and every control without a name. The other leaves a window with the focus
 * moved, shows it again and expects the focus back where it first was. Both share one table of
 * getters, to which the naming test adds the main window. Each row gets its own environment and
 * its own set of windows, so no focus or state passes between rows.
 */
#include "core/text/access_keys.h"
#include "gui/anniversaries/edit_anniversary_dialog.h"
#include "gui/anniversaries/new_anniversary_dialog.h"
#include "gui/app/application_windows.h"
#include "gui/calendar/calendar_window.h"
#include "gui/calendar/name_search_window.h"
#include "gui/help/about_box.h"
#include "gui/help/help_window.h"
#include "gui/notes/edit_note_dialog.h"
#include "gui/notes/new_note_dialog.h"
#include "gui/plans/edit_plan_dialog.h"
#include "gui/plans/new_plan_dialog.h"
#include "gui/schedule/schedule_window.h"
#include "gui/skins/colour_editor.h"
#include "gui/skins/skin_manager.h"
#include "gui/tasks/alert_sound_window.h"
#include "gui/tasks/auto_delete_dialog.h"
#include "gui/tasks/edit_task_dialog.h"
#include "gui/tasks/missed_alert_window.h"
#include "gui/tasks/new_task_dialog.h"
#include "support/test_environment.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include <functional>

using namespace denovka;

namespace {

using WindowOf = std::function<QWidget *(ApplicationWindows &)>;

bool isInput(const QWidget *widget)
{
    // A read-only line edit is no input, and needsName() leaves it out too, so it is not checked
    // at all. A read-only plain text edit is no input either, but needsName() still asks a name of
    // it when it can take the focus.
    if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
        return !line->isReadOnly();
    }
    return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget) ||
        (qobject_cast<const QPlainTextEdit *>(widget) && !static_cast<const QPlainTextEdit *>(widget)->isReadOnly());
}

// Controls that a screen reader names from nothing but their accessible name or text.
bool needsName(const QWidget *widget)
{
    // The last clause catches whatever else can take the focus, custom widgets included. Inputs
    // are kept out because faultsOf() has already judged them by their label.
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractItemView *>(widget) ||
        qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QTabBar *>(widget) ||
        (widget->focusPolicy() != Qt::NoFocus && !isInput(widget) && !qobject_cast<const QLineEdit *>(widget));
}

// What the walk finds wrong in a window: inputs that no label names as its buddy (an input with no
// caption on screen carries its name itself), controls without a name.
QStringList faultsOf(QWidget *window)
{
    // The labels have to be gone through first: the second loop can only tell that an input lacks
    // a label once this set is complete.
    QSet<const QWidget *> labelled;
    QStringList faults;
    QSet<QChar> keys;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy()) {
            labelled.insert(label->buddy());
        }
        // Two captions with one access key: the key reaches only the first of their fields.
        if (const QChar key = accessKeyOf(label->text()); label->buddy() && !key.isNull()) {
            // Keys are compared in lower case, so captions with the keys N and n clash and the
            // second one is reported. Labels without a buddy don't count, as their key leads to no
            // field.
            if (keys.contains(key.toLower())) {
                faults.append(QStringLiteral("QLabel %1: access key %2 taken").arg(label->objectName(), key));
            }
            keys.insert(key.toLower());
        }
    }
    // A list's header and viewport are read as parts of the list.
    const auto insideAList = [](const QWidget *widget) {
        // The search starts at the parent, so a list itself is not "inside a list" and must still
        // have a name of its own.
        for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            if (qobject_cast<const QAbstractItemView *>(parent)) {
                return true;
            }
        }
        return false;
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (insideAList(widget)) {
            continue;
        }
        // isVisibleTo() passes over what would stay hidden even with the window shown, such as the
        // pages of a tab widget that are not in front. The "qt_" prefix marks helper children that
        // Qt makes and names itself.
        if (!widget->isVisibleTo(window) || widget->objectName() == QLatin1String("focusFrame") ||
            widget->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        const QString what =
            QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
        // A label or an accessible name is enough for an input. One that has either goes on to
        // needsName(), which is false for inputs, and so ends without a fault.
        if (isInput(widget) && !labelled.contains(widget) && widget->accessibleName().isEmpty()) {
            faults.append(what + QStringLiteral(": no label"));
        } else if (needsName(widget)) {
            // The name is asked through the accessibility interface, as a screen reader gets it,
            // so a button's own text counts. A name of nothing but spaces is a fault, and so is a
            // widget without an interface.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty()) {
                faults.append(what + QStringLiteral(": no name"));
            }
        }
    }
    return faults;
}

} // namespace

// QTest keeps table cells as QVariant, which has to know the type. The macro must stand outside
// the unnamed namespace and before the first addColumn() with this type.
Q_DECLARE_METATYPE(WindowOf)

class TestAccessibleWindows : public QObject
{
    Q_OBJECT

private slots:
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void eachShowingStartsInTheFirstField_data();
    void eachShowingStartsInTheFirstField();
};

namespace {

// The secondary windows, which are shown again and again.
void addSecondaryWindows()
{
    // Rows hold getters, not windows: the windows belong to an ApplicationWindows that the test
    // function makes later, for its own row. The written return type turns the differently typed
    // members into one QWidget pointer.
    QTest::addColumn<WindowOf>("windowOf");
    QTest::newRow("missed alert") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.missedAlertWindow; });
    QTest::newRow("schedule") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.scheduleWindow; });
    QTest::newRow("calendar") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.calendarWindow; });
    QTest::newRow("name search") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.nameSearchWindow; });
    QTest::newRow("alert sound") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.alertSoundWindow; });
    QTest::newRow("auto delete") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.autoDeleteDialog; });
    QTest::newRow("about") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.aboutBox; });
    QTest::newRow("help") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.helpWindow; });
    QTest::newRow("skin manager") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.skinManager; });
    QTest::newRow("colour editor") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.colourEditor; });
    QTest::newRow("new task") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.newTaskDialog; });
    QTest::newRow("edit task") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.editTaskDialog; });
    QTest::newRow("new anniversary") << WindowOf(
        [](ApplicationWindows &w) -> QWidget * { return w.newAnniversaryDialog; });
    QTest::newRow("edit anniversary") << WindowOf(
        [](ApplicationWindows &w) -> QWidget * { return w.editAnniversaryDialog; });
    QTest::newRow("new plan") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.newPlanDialog; });
    QTest::newRow("edit plan") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.editPlanDialog; });
    QTest::newRow("new note") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.newNoteDialog; });
    QTest::newRow("edit note") << WindowOf([](ApplicationWindows &w) -> QWidget * { return w.editNoteDialog; });
}

} // namespace

void TestAccessibleWindows::everyControlIsNamed_data()
{
    addSecondaryWindows();
    QTest::newRow("main window") << WindowOf([](ApplicationWindows &w) -> QWidget * { return &w.mainWindow(); });
}

void TestAccessibleWindows::everyControlIsNamed()
{
    QFETCH(WindowOf, windowOf);
    // The environment is declared before the windows and therefore destroyed after them; they work
    // with its services to the end.
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    windows.mainWindow().show();
    QWidget *window = windowOf(windows);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QStringList faults = faultsOf(window);
    // The faults are joined into one message, so a single run tells all that is wrong in the
    // window.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

void TestAccessibleWindows::eachShowingStartsInTheFirstField_data()
{
    // The main window is never closed and opened again.
    addSecondaryWindows();
}

void TestAccessibleWindows::eachShowingStartsInTheFirstField()
{
    QFETCH(WindowOf, windowOf);
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    windows.mainWindow().show();
    QWidget *window = windowOf(windows);
    window->show();
    // Waits for the active window, not just the exposed one as above, because keyboard focus
    // belongs to the active window.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *first = window->focusWidget();
    QVERIFY(first);
    // Shift+Tab from the first field goes round to the last.
    QTest::keyClick(first, Qt::Key_Backtab);
    // Qt remembers a window's focus widget while it is hidden. Without a reset at each showing,
    // the window would open again in this field and the comparison with the first one would fail.
    QWidget *left = window->focusWidget();
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->focusWidget(), first);
    QVERIFY(left == first || window->focusWidget() != left);
}

QTEST_MAIN(TestAccessibleWindows)
#include "test_accessible_windows.moc"
