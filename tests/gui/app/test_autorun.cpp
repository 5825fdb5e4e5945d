/*
 * Drives the autorun submenu, its dialog and the question before deletion in a running program,
 * and checks the stored entry, the recorded prompts and which of the two menu actions are enabled.
 * Each test builds its own ProgramWithRecords, so no entry or prompt carries over from one to the
 * next. The dialog is modal and blocks the trigger that opens it, so a ModalAnswerer has to be in
 * place before the trigger. The enabled states are compared through offered(), which first sends
 * the signal that makes the submenu read the entry again.
 */
#include "core/app/settings.h"
#include "gui/app/autorun_dialog.h"
#include "gui/app/autorun_menu.h"
#include "platform/message_box_prompter.h"
#include "support/modal_answerer.h"
#include "support/program_with_records.h"
#include "support/widget_drivers.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace denovka;
using test::ModalAnswerer;
using test::ProgramWithRecords;
using test::StoredRecords;

namespace {

// Both states travel as one value, so a single QCOMPARE checks the pair and a failure prints the
// two together through toString below.
struct Offered
{
    bool create = false;
    bool remove = false;
    bool operator==(const Offered &) const = default;
};

// What the "Autorun" submenu offers as it opens.
Offered offered(const ProgramWithRecords &program)
{
    // Sends the signal without opening the menu. It has to come before the two isEnabled() calls,
    // because the states are brought up to date only in answer to it.
    emit program.widget<QMenu>("Autorun1")->aboutToShow();
    return {program.action("Vytvoit1")->isEnabled(), program.action("Smazat1")->isEnabled()};
}

// "Vytvořit" in the submenu, and in the dialog the button with `caption`.
void createThrough(ProgramWithRecords &program, const QString &caption)
{
    // Must live until trigger() returns, which happens only once the dialog is closed.
    ModalAnswerer answer([caption](QWidget *dialog) { QVERIFY(test::clickButton(dialog, caption)); });
    program.action("Vytvoit1")->trigger();
}

} // namespace

namespace QTest {
template<>
char *toString(const Offered &offered)
{
    // QTest releases the returned text with delete[], so it has to be a qstrdup copy; the bytes of
    // toUtf8() are gone when the statement ends. Offered{true, false} prints as "Vytvořit enabled,
    // Smazat disabled".
    return qstrdup(QStringLiteral("Vytvořit %1, Smazat %2")
                       .arg(offered.create ? "enabled" : "disabled", offered.remove ? "enabled" : "disabled")
                       .toUtf8());
}
} // namespace QTest

class TestAutorun : public QObject
{
    Q_OBJECT

private slots:
    void dialogShowsItsTexts();
    void createdEntryTurnsTheSubmenu();
    void failedWriteIsReported();
    void ukoncitWritesNothing();
    void submenuReadsTheEntryEachTimeItOpens();
    void smazatAsksFirst_data();
    void smazatAsksFirst();
    void enterAnswersNo();
    void dialogFollowsTheMainWindowsColoursBySwitch();
};

void TestAutorun::dialogShowsItsTexts()
{
    ProgramWithRecords program(StoredRecords{});
    QString caption;
    QStringList texts;
    QString defaultButton;
    bool centred = false;
    // Only collects what the dialog shows. The comparisons wait until trigger() has returned,
    // because a failing QCOMPARE in here would leave the lambda alone and not the test.
    ModalAnswerer answer([&](QWidget *dialog) {
        caption = dialog->windowTitle();
        for (const char *name : {"Label1", "Label2"}) {
            texts.append(dialog->findChild<QLabel *>(QString::fromLatin1(name))->text());
        }
        // With no default button the string stays empty and the comparison below fails.
        for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->isDefault()) {
                defaultButton = test::caption(button);
            }
        }
        // Compares the centres with the window frames included. The offset counts as |x| + |y|, so
        // (2, -2) still passes and (3, 2) does not.
        const QPoint offset = dialog->frameGeometry().center() - program.window().frameGeometry().center();
        centred = offset.manhattanLength() <= 4;
    });
    program.action("Vytvoit1")->trigger();
    QCOMPARE(caption, QString("Denovka: Autorun"));
    QCOMPARE(texts,
             QStringList({"Tento dialog Vám zajistí automatické spouštění programu Denovka při startu Windows. "
                          "Poté nebudete muset spouštět program pokaždé ručně. ",
                          "Po kliknutí na tlačítko Vytvořit se program pokusí o zápis do registrů Windows, "
                          "čímž se vytvoří samotný \"autorun\"."}));
    QCOMPARE(defaultButton, QString("Vytvořit"));
    QVERIFY(centred);
}

void TestAutorun::createdEntryTurnsTheSubmenu()
{
    ProgramWithRecords program(StoredRecords{});
    QCOMPARE(offered(program), (Offered{true, false}));
    createThrough(program, QStringLiteral("Vytvořit"));

    // The entry holds the path of the program's own executable, not just a mark that autorun is
    // on.
    QCOMPARE(program.env.autorun.read(), program.env.executable());
    // A failed QCOMPARE leaves the test here, so first() below is not reached with an empty list.
    QCOMPARE(program.env.prompter.asked().size(), 1);
    const Prompt &box = program.env.prompter.asked().first();
    QCOMPARE(box.text, QString("Zápis do registrů byl úspěšně dokončen."));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The dialog object outlives its closing, so it can still be asked whether it is visible.
    QVERIFY(!program.windows->autorunDialog->isVisible());
    QCOMPARE(offered(program), (Offered{false, true}));
}

void TestAutorun::failedWriteIsReported()
{
    ProgramWithRecords program(StoredRecords{});
    // Has to be set before the button is clicked, since the write happens while createThrough()
    // runs.
    program.env.autorun.failWrites = true;
    createThrough(program, QStringLiteral("Vytvořit"));

    QCOMPARE(program.env.prompter.asked().size(), 1);
    const Prompt &box = program.env.prompter.asked().first();
    QCOMPARE(box.text, QString("Zápis do registrů nebyl z neznámých důvodů úspěšně dokončen.."));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!program.windows->autorunDialog->isVisible());
    // The failed write left no entry behind, so the submenu goes on offering creation.
    QCOMPARE(offered(program), (Offered{true, false}));
}

void TestAutorun::ukoncitWritesNothing()
{
    ProgramWithRecords program(StoredRecords{});
    createThrough(program, QStringLiteral("Ukončit"));
    QVERIFY(!program.windows->autorunDialog->isVisible());
    QVERIFY(program.env.prompter.asked().isEmpty());
    // An absent entry reads as an empty string; QString compares null and empty as equal.
    QCOMPARE(program.env.autorun.read(), QString());
}

void TestAutorun::submenuReadsTheEntryEachTimeItOpens()
{
    ProgramWithRecords program(StoredRecords{});
    // The entry changes outside the program, in the desktop's settings or another copy.
    QVERIFY(program.env.autorun.create(QStringLiteral("/opt/denovka")));
    // The entry was made behind the program's back after its start, so the new states can come
    // only from a reading at the moment the submenu opens.
    QCOMPARE(offered(program), (Offered{false, true}));
    program.env.autorun.remove();
    QCOMPARE(offered(program), (Offered{true, false}));
}

void TestAutorun::smazatAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // Whether the entry is still there after the answer.
    QTest::addColumn<bool>("kept");

    QTest::newRow("Ano") << QMessageBox::Yes << false;
    QTest::newRow("Ne") << QMessageBox::No << true;
}

void TestAutorun::smazatAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, kept);

    ProgramWithRecords program(StoredRecords{});
    QVERIFY(program.env.autorun.create(program.env.executable()));
    // The answer is prepared beforehand, because the question is put and answered inside
    // trigger().
    program.env.prompter.answer(answer);
    program.action("Smazat1")->trigger();

    QCOMPARE(program.env.prompter.asked().size(), 1);
    const Prompt &question = program.env.prompter.asked().first();
    QCOMPARE(question.text, QString("Má se automatické spouštění programu opravdu odstranit?"));
    QCOMPARE(question.caption, QString("Smazat Autorun?"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(!program.env.autorun.read().isEmpty(), kept);
    // After "Ano" kept is false and the pair is {true, false}; after "Ne" it is {false, true}.
    QCOMPARE(offered(program), (Offered{!kept, kept}));
}

void TestAutorun::enterAnswersNo()
{
    ProgramWithRecords program(StoredRecords{});
    QVERIFY(program.env.autorun.create(program.env.executable()));
    // The question as the user meets it, in a real message box.
    MessageBoxPrompter prompter;
    // A second menu object over the same entry and dialog, but with the real prompter. Its slot is
    // called directly below, since the program's own menu would put the question to the recording
    // prompter.
    AutorunMenu menu(nullptr, program.window().menu(), program.env.autorun, prompter, program.window(),
                     program.windows->autorunDialog);
    QString pressed;
    ModalAnswerer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QTest::keyClick(box, Qt::Key_Return);
        // The key itself answered, not the closing that follows an answer left undone.
        if (box->clickedButton() && !box->isVisible()) {
            pressed = box->clickedButton()->text();
        }
    });
    menu.Smazat1Click();
    // text() keeps the "&" of the access key. If Return had not answered the box, pressed would
    // still be empty.
    QCOMPARE(pressed, QString("&Ne"));
    QCOMPARE(program.env.autorun.read(), program.env.executable());
}

// Settings line 12: "true" gives the dialog the main window's colours, anything else the plain look.
void TestAutorun::dialogFollowsTheMainWindowsColoursBySwitch()
{
    // The skin has to give the label a text colour other than black, or the last check could not
    // tell the two looks apart.
    ProgramWithRecords program(StoredRecords{}, QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)),
                               {{SettingsLine::skin, QStringLiteral("black")}});
    // Opens the dialog, reads the label's colour while it is shown and leaves by "Ukončit", which
    // writes no entry, so it can be called repeatedly within one run.
    const auto textColour = [&] {
        QColor colour;
        ModalAnswerer answer([&](QWidget *dialog) {
            colour = dialog->findChild<QLabel *>(QStringLiteral("Label1"))->palette().color(QPalette::WindowText);
            QVERIFY(test::clickButton(dialog, QStringLiteral("Ukončit")));
        });
        program.action("Vytvoit1")->trigger();
        return colour;
    };
    const QColor following = textColour();
    // Changed in the running program: the next opening of the dialog must already follow the
    // switch, without a restart.
    program.window().settings().setPole_lb3(SettingsLine::colour_autorun, QStringLiteral("false"));
    const QColor plain = textColour();
    QCOMPARE(plain, QColor(Qt::black));
    QVERIFY(following != plain);
}

QTEST_MAIN(TestAutorun)
#include "test_autorun.moc"
