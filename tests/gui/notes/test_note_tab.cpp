/*
 * Checks the notes tab: what selecting, leaving and deleting a note does to the details, the
 * commands and the notes file. Most tests run the whole program and reach the tab through its
 * widgets and menu actions. One builds the tab alone on a frame that records the calls made to it,
 * because the order of those calls cannot be seen from outside the program. Answers to questions
 * are queued before the command that asks them. Input files end lines with LF, while the program
 * writes CRLF, so unchanged bytes mean that nothing was saved.
 */
#include "core/app/data_files.h"
#include "core/records/record_order.h"
#include "core/records/record_store.h"
#include "gui/app/compact_control.h"
#include "gui/app/file_writers.h"
#include "gui/app/main_menu.h"
#include "gui/app/record_pages.h"
#include "gui/app/window_host.h"
#include "gui/notes/note_tab.h"
#include "gui/skins/other_window_colours.h"
#include "notepad_program.h"

#include <QMenu>

using namespace denovka;
using test::Notepad;

namespace {

// Compared exactly with the tooltip, including the space before the line break.
const QString noteBoxHint = QStringLiteral("Do tohoto okna nelze zapisovat, poznámky je možné měnit přes \n"
                                           "hlavní nabídku a její příkaz Poznámkovač -> Upravit aktuální");
// LF-ended, so that any rewrite shows.
const QByteArray twoNotes("Dopis\n3\nMil\xe1 babi,\nd\xeckuji.\n\nSeznam\n2\nchl\xe9\x62\n\n");

// A frame that only notes what the tab asks of it, for what the program's panels do not show yet.
class RecordingFrame final : public CompactControl, public WindowHost, public RecordPages, public FileWriters
{
public:
    // Keeps a reference, so the store must outlive the frame.
    explicit RecordingFrame(RecordStore &records)
        : m_records(records)
    { }

    // Names of the recorded calls in the order they came. Just the two methods that matter for
    // deleting add to it; the other overrides do nothing or return a fixed value.
    QStringList calls;

    bool isCompact() const override { return false; }
    void leaveCompactMode() override { }
    void showCentred(QDialog *, bool) override { }
    void bringToFront() override { }
    void showDatePanelText(const QString &, const QString &) override { }
    OtherWindowColours otherWindowColours(int) const override { return {}; }
    void showTab(int) override { }
    void focusTaskList() override { }
    void focusAnniversaryList() override { }
    void focusPlanList() override { }
    void refreshRecordPanels() override { calls.append(QStringLiteral("refreshRecordPanels")); }
    void ulozit_up(TabAfterWrite) override { }
    void ulozit_vyr(TabAfterWrite) override { }
    void ulozit_plan(TabAfterWrite) override { }
    // Records the call and also passes it on to the store, so that a write really happens and a
    // failed one fails the test.
    void ulozit_pozn() override
    {
        calls.append(QStringLiteral("ulozit_pozn"));
        QVERIFY(!m_records.ulozit_pozn().failed());
    }
    void ini_nacti() override { }
    void ini_uloz() override { }
    void zapsat_cas() override { }

private:
    RecordStore &m_records;
};

} // namespace

class TestNoteTab : public QObject
{
    Q_OBJECT

private slots:
    void selectionShowsTheNoteReadOnly();
    void contextMenuOffersEditAndDeleteOnlyWithANote();
    void focusStaysWithinListAndText();
    void hintFollowsAKeyPress();
    void deletingTheOnlyNoteLeavesAnEmptyFile();
    void noToDeleteChangesNothing();
    void deleteRefreshesThePanelsWhateverTheAnswer_data();
    void deleteRefreshesThePanelsWhateverTheAnswer();
    void newNoteLeavesCompactMode();
};

void TestNoteTab::selectionShowsTheNoteReadOnly()
{
    Notepad program(twoNotes);
    QCOMPARE(program.titles(), (QStringList{"Dopis", "Seznam"}));
    // Nothing is selected after the start, so there is no title to show and no note to edit or
    // delete.
    QVERIFY(!program.titleShown());
    QVERIFY(!program.action("uprav4")->isEnabled());
    QVERIFY(!program.action("vymaz4")->isEnabled());
    QVERIFY(program.noteBox()->isReadOnly());

    program.select(1);
    QCOMPARE(program.title()->text(), QStringLiteral("Seznam"));
    QVERIFY(program.titleShown());
    QCOMPARE(program.noteBox()->toPlainText(), QStringLiteral("chléb"));
    QVERIFY(program.action("uprav4")->isEnabled());
    QVERIFY(program.action("vymaz4")->isEnabled());
    program.select(0);
    QCOMPARE(program.noteBox()->toPlainText(), QStringLiteral("Milá babi,\nděkuji."));

    // Real key presses, since isReadOnly() alone would not show that typing leaves the text as it
    // was.
    QTest::keyClicks(program.noteBox(), QStringLiteral("x"));
    QCOMPARE(program.noteBox()->toPlainText(), QStringLiteral("Milá babi,\nděkuji."));
    // Clearing the selection must undo everything that selecting did: title, text and commands.
    program.list()->clearSelection();
    QVERIFY(!program.titleShown());
    QCOMPARE(program.noteBox()->toPlainText(), QString());
    QVERIFY(!program.action("vymaz4")->isEnabled());
}

void TestNoteTab::contextMenuOffersEditAndDeleteOnlyWithANote()
{
    Notepad program(twoNotes);
    auto *menu = program.window().findChild<QMenu *>(QStringLiteral("popup_pozn"));
    QVERIFY(menu);
    QStringList entries;
    for (const QAction *entry : menu->actions()) {
        entries.append(entry->text());
    }
    QCOMPARE(entries, (QStringList{"Nová poznámka...", "Upravit aktuální poznámku...", "Smazat aktuální poznámku"}));
    // The signal is sent by hand, so that the entries are updated as on opening without a popup
    // that would have to be closed again.
    emit menu->aboutToShow();
    QVERIFY(program.action("pop_nov_po")->isEnabled());
    QVERIFY(!program.action("pop_up_po")->isEnabled());
    QVERIFY(!program.action("pop_maz_po")->isEnabled());

    program.select(1);
    // Sent again after the selection, as the user would open the menu anew.
    emit menu->aboutToShow();
    QVERIFY(program.action("pop_up_po")->isEnabled());
    QVERIFY(program.action("pop_maz_po")->isEnabled());
    // The entry runs the menu command.
    program.env.prompter.answer(QMessageBox::No);
    program.action("pop_maz_po")->trigger();
    // The list holds this question alone, because the start-up prompts were cleared when the
    // program was built.
    QCOMPARE(program.env.prompter.texts(),
             QStringList{"Opravdu chcete vymazat aktuální poznámku?\nNázev poznámky: Seznam"});
}

void TestNoteTab::focusStaysWithinListAndText()
{
    Notepad program(twoNotes);
    program.window().activateWindow();
    // A widget has the keyboard focus only in an active window, so without this wait the focus
    // checks below could fail or pass by chance.
    QVERIFY(QTest::qWaitForWindowActive(&program.window()));
    program.select(0);
    program.list()->setFocus(Qt::MouseFocusReason);

    // Between the list and the text the note stays.
    program.noteBox()->setFocus(Qt::MouseFocusReason);
    QVERIFY(program.noteBox()->hasFocus());
    // The same move in both directions with keyboard reasons, after the mouse move above.
    program.list()->setFocus(Qt::TabFocusReason);
    program.noteBox()->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(program.list()->selectedRow(), 0);
    QVERIFY(program.titleShown());
    // A menu taking the focus for a moment is no move.
    program.window().findChild<QTabWidget *>()->setFocus(Qt::PopupFocusReason);
    // The focus comes back with the same reason, as it does when a menu closes.
    program.noteBox()->setFocus(Qt::PopupFocusReason);
    QVERIFY(program.titleShown());

    // Anywhere else, from the text or from the list, and the details go.
    program.window().findChild<QTabWidget *>()->setFocus(Qt::MouseFocusReason);
    // Leaving both widgets clears the selection itself, and with it the details and the commands.
    QCOMPARE(program.list()->selectedRow(), -1);
    QVERIFY(!program.titleShown());
    QCOMPARE(program.noteBox()->toPlainText(), QString());
    QVERIFY(!program.action("uprav4")->isEnabled());
    QVERIFY(!program.action("vymaz4")->isEnabled());

    // The first round left from the text by mouse. This one leaves from the list with the Tab
    // reason.
    program.select(1);
    program.list()->setFocus(Qt::MouseFocusReason);
    program.window().findChild<QTabWidget *>()->setFocus(Qt::TabFocusReason);
    QCOMPARE(program.list()->selectedRow(), -1);
    QVERIFY(!program.titleShown());
}

void TestNoteTab::hintFollowsAKeyPress()
{
    Notepad program(twoNotes);
    program.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.window()));
    program.select(0);
    program.noteBox()->setFocus(Qt::MouseFocusReason);
    // Focus alone does not bring up the hint; it takes a key press.
    QCOMPARE(program.noteBox()->toolTip(), QString());
    // A key that changes no text is enough to switch the hint on.
    QTest::keyClick(program.noteBox(), Qt::Key_Down);
    QCOMPARE(program.noteBox()->toolTip(), noteBoxHint);
    // Leaving the text switches the hint off, also for the list.
    program.list()->setFocus(Qt::MouseFocusReason);
    QCOMPARE(program.noteBox()->toolTip(), QString());
    // The hint goes on the way to the list, but the note stays, as the focus is still within the
    // pair.
    QVERIFY(program.titleShown());
}

void TestNoteTab::deletingTheOnlyNoteLeavesAnEmptyFile()
{
    Notepad program("Jedin\xe1\n2\ntext\n\n");
    program.select(0);
    program.env.prompter.answer(QMessageBox::Yes);
    program.action("vymaz4")->trigger();
    // The last prompt is checked in full: text, caption, icon and buttons.
    const Prompt &question = program.env.prompter.asked().constLast();
    QCOMPARE(question.text, QStringLiteral("Opravdu chcete vymazat aktuální poznámku?\nNázev poznámky: Jediná"));
    QCOMPARE(question.caption, QStringLiteral("Denovka"));
    QCOMPARE(question.icon, QMessageBox::Information);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);

    // Checked separately, because an empty byte array cannot tell an empty file from one that
    // could not be read.
    QVERIFY(QFileInfo::exists(program.env.dataFile(".zyo")));
    QCOMPARE(program.notesFile(), QByteArray());
    QVERIFY(program.titles().isEmpty());
    QVERIFY(!program.titleShown());
    QCOMPARE(program.noteBox()->toPlainText(), QString());
    QVERIFY(!program.action("uprav4")->isEnabled());
    QVERIFY(!program.action("vymaz4")->isEnabled());
}

void TestNoteTab::noToDeleteChangesNothing()
{
    Notepad program(twoNotes);
    program.select(0);
    program.env.prompter.answer(QMessageBox::No);
    program.action("vymaz4")->trigger();
    QCOMPARE(program.env.prompter.asked().size(), 1);
    // Still LF-ended, so No wrote nothing.
    QCOMPARE(program.notesFile(), twoNotes);
    QCOMPARE(program.titles(), (QStringList{"Dopis", "Seznam"}));
    // The selection survives No, and the second deletion below relies on it: it does not select
    // the note again.
    QCOMPARE(program.list()->selectedRow(), 0);
    QVERIFY(program.action("vymaz4")->isEnabled());

    // Deleting the first of two leaves the second whole.
    program.env.prompter.answer(QMessageBox::Yes);
    program.action("vymaz4")->trigger();
    // The remaining note is rewritten with CRLF, and its count of 2 is unchanged. \x62 is the
    // letter b, kept apart from the escape before it.
    QCOMPARE(program.notesFile(), QByteArray("Seznam\r\n2\r\nchl\xe9\x62\r\n\r\n"));
    QCOMPARE(program.titles(), QStringList{"Seznam"});
}

void TestNoteTab::deleteRefreshesThePanelsWhateverTheAnswer_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("calls");

    // After Yes the notes are written before the panels are refreshed. After No the refresh comes
    // alone.
    QTest::newRow("yes") << QMessageBox::Yes << QStringList{"ulozit_pozn", "refreshRecordPanels"};
    QTest::newRow("no") << QMessageBox::No << QStringList{"refreshRecordPanels"};
}

void TestNoteTab::deleteRefreshesThePanelsWhateverTheAnswer()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, calls);

    test::TestEnvironment env;
    RecordStore records(DataFiles::forExecutable(env.executable()), nameCollator(env.services.formats));
    // The first list holds the lines as in the file, three for each note without text: title,
    // count 1 and the empty line. The second holds the titles in the same order.
    records.setNotes({"A", "1", "", "B", "1", ""}, {"A", "B"});
    RecordingFrame frame(records);
    // The widgets are never shown. The list is found through this common parent, and as the tab is
    // declared last it is destroyed before everything it refers to.
    QWidget client;
    QTabWidget pages(&client);
    MainMenu menu(&client);
    // The one frame stands in for four interfaces and is therefore passed four times.
    NoteTab tab(&pages, &client, menu, records, env.services, frame, frame, frame, frame);
    // The notes were put straight into the store, so the list must be filled before a row can be
    // selected.
    tab.refreshNoteList();
    // Selects B, the second note, for the deletion.
    client.findChild<RecordList *>(QStringLiteral("lvpozn"))->selectRow(1);

    env.prompter.answer(answer);
    menu.vymaz4->trigger();
    QCOMPARE(frame.calls, calls);
    QCOMPARE(records.noteTitles().size(), answer == QMessageBox::Yes ? 1 : 2);
}

void TestNoteTab::newNoteLeavesCompactMode()
{
    Notepad program;
    // Called directly to put the window into compact mode before the command runs.
    program.window().Skrtkolnek1Click();
    QVERIFY(program.window().isCompact());
    Notepad::run(program.action("Novpoznmka1"), [&](QWidget *dialog) {
        // While the dialog is open the notes tab is already in front, but the window is still
        // compact. Compact mode ends only after the dialog.
        QCOMPARE(program.window().findChild<QTabWidget *>()->currentIndex(), int(TForm1::NotePage));
        QVERIFY(program.window().isCompact());
        QVERIFY(test::clickButton(dialog, QStringLiteral("Zavřít")));
    });
    // Compact mode is left even though the dialog was closed without a note.
    QVERIFY(!program.window().isCompact());
    // The program started without a notes file, and closing the dialog must not create one.
    QVERIFY(!QFileInfo::exists(program.env.dataFile(".zyo")));
}

QTEST_MAIN(TestNoteTab)
#include "test_note_tab.moc"
