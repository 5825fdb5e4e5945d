/*
 * Works the skin manager and its colour editor the way a user would, then checks the preview, the
 * settings lines, the menu and the skin file. The dialogs are modal, so the answers must be in
 * place before the click that opens one: withModal handles the manager, while ModalAnswerer or
 * ModalSequence handles what opens on top of it. Skins are kept sorted by name and a slot stores
 * its skin's index, so adding, renaming or deleting a skin can shift the numbers in the settings.
 * Changes to the skin list survive Cancel, but the previewed colours and slot choices do not.
 */
#include "core/skins/built_in_skins.h"
#include "core/text/text_file.h"
#include "gui/skins/colour_editor.h"
#include "gui/skins/skin_manager.h"
#include "gui/skins/skin_menu.h"
#include "gui/widgets/colour_conversion.h"
#include "gui/widgets/colour_swatch.h"
#include "skins_program.h"
#include "support/modal_sequence.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace denovka;
using namespace denovka::test;

namespace {

const QString standardStatus = QStringLiteral("V hlavním okně aplikace je právě zobrazen standartně zvolený skin.");

QStringList userSkinNames(const SkinsProgram &program)
{
    return program.window().skins().userSkins().names();
}

// Insists on an enabled button, because click() on a disabled one does nothing and the test would
// go on with a wrong state. A failure returns from this helper only, not from the calling test.
void click(QWidget *window, const char *button)
{
    auto *found = window->findChild<QPushButton *>(QString::fromLatin1(button));
    QVERIFY2(found && found->isEnabled(), button);
    found->click();
}

// Sets both the current row and the selection, which a list widget tracks separately. The row must
// exist, since item() gives null for any other.
void selectSkin(QWidget *manager, int row)
{
    auto *list = manager->findChild<QListWidget *>(QStringLiteral("ListView1"));
    list->setCurrentRow(row);
    list->item(row)->setSelected(true);
}

// Slots count from 1. Position 0 is the entry for no skin and the skins follow in list order, so
// position 1 is the skin with index 0.
void chooseSlot(QWidget *manager, int slot, int position)
{
    manager->findChild<QComboBox *>(QStringLiteral("ComboBox%1").arg(slot))->setCurrentIndex(position);
}

ColourSwatch *swatch(QWidget *editor, const char *name)
{
    return editor->findChild<ColourSwatch *>(QString::fromLatin1(name));
}

QLabel *editorLabel(QWidget *editor, const char *name)
{
    return editor->findChild<QLabel *>(QString::fromLatin1(name));
}

// A press without a release is enough: the swatch asks for its colour on the press.
void pressSwatch(QWidget *editor, const char *name)
{
    QTest::mousePress(swatch(editor, name), Qt::LeftButton);
}

// "Vytvořit nový skin" with this name and template, then `edit` on the colour editor before "Uložit".
void createSkin(QWidget *manager, const QString &name, const QString &templateName,
                const std::function<void(QWidget *)> &edit = {})
{
    // Two dialogs follow one click, first the naming dialog and then the editor, so their answers
    // are queued in that order. The sequence has to exist before the click below, and its captured
    // references stay valid because both dialogs are finished by the time that click returns.
    ModalSequence sequence({
        [&](QWidget *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(name);
            dialog->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentText(templateName);
            click(dialog, "BitBtn1");
        },
        [&](QWidget *editor) {
            // An empty function would throw when called, so without an edit the editor is simply
            // saved as it opened.
            if (edit) {
                edit(editor);
            }
            click(editor, "BitBtn1");
        },
    });
    click(manager, "BitBtn7");
}

} // namespace

class TestSkinManager : public QObject
{
    Q_OBJECT

private slots:
    void aNewSkinFromATemplateIsEditedPutIntoASlotAndComesBack();
    void aNameIsTakenOnlyOnce();
    void cancelGivesBackTheColoursAndKeepsTheSkinChanges();
    void renamingKeepsTheSlotsOnTheirSkins();
    void deletingTheChosenSlotsSkinFallsBackToGrass_data();
    void deletingTheChosenSlotsSkinFallsBackToGrass();
    void okWithoutSkinsHidesEverySlotButRefusesRepeats();
    void editingWithoutAChangeWritesTheSameColours();
    void linksFollowTheirSourcesAndMarkThem();
    void saveAsAddsASkinAndLeavesTheEditedOne();
    void theTickColoursTheMenuBarFromThePreview();
};

void TestSkinManager::aNewSkinFromATemplateIsEditedPutIntoASlotAndComesBack()
{
    SkinsProgram program;
    const QColor red(255, 0, 0);
    // A copy taken before anything is previewed, to compare with while the editor shows its own
    // colours.
    const std::optional<ColourScheme> before = program.window().skins().currentScheme().colours();
    program.withModal(program.window().menu().Sprvceskin1, [&](QWidget *manager) {
        // The program starts with two sample skins.
        QCOMPARE(manager->findChild<QListWidget *>("ListView1")->count(), 2);
        QCOMPARE(program.in<QLabel>(manager, "Label9")->text(), standardStatus);
        createSkin(manager, "MySkin", "Navy skin", [&](QWidget *editor) {
            QCOMPARE(swatch(editor, "Shape4")->colour(),
                     toQColor(builtInSkin(BuiltInSkin::Navy).look.colours[ColourSlot::TabPanelMain]));
            // Saving under another name is not offered for a skin that is only just being created.
            QVERIFY(!editor->findChild<QPushButton *>("BitBtn7")->isEnabled());
            // The answer is set before the press, because the colour dialog is asked during it.
            program.env.colourPicker.answer(red);
            pressSwatch(editor, "Shape4");
            // Previewed at once, the Current scheme untouched.
            QCOMPARE(swatch(editor, "Shape4")->colour(), red);
            QCOMPARE(program.panelColour(), red);
            QCOMPARE(program.window().skins().currentScheme().colours(), before);
        });
        // The new skin sorts to the front, so the two samples move from 0 and 1 to 1 and 2.
        QCOMPARE(userSkinNames(program), QStringList({"MySkin", "Omalovánky", "Růžovááááá"}));
        // The entry last before the editor opened is selected and previewed.
        QCOMPARE(program.in<QLabel>(manager, "Label9")->text(),
                 "V hlavním okně aplikace je právě zobrazen skin \"Růžovááááá\"");
        // Puts MySkin, now at index 0, into slot 1.
        chooseSlot(manager, 1, 1);
        click(manager, "BitBtn1");
    });
    // Two different numbers: the skin line holds the chosen slot, 1, while the slot's own line
    // holds the index of its skin, 0.
    QCOMPARE(program.setting(SettingsLine::skin), "1");
    QCOMPARE(program.setting(SettingsLine::user_skin_1), "0");
    QCOMPARE(program.window().menu().user01->text(), "MySkin");
    QVERIFY(program.window().menu().user01->isVisible());
    QVERIFY(program.window().menu().user01->isChecked());
    QCOMPARE(program.panelColour(), red);
    // The first line of the skin file is the number of skins.
    QCOMPARE(readLines(program.env.dataFile(".zys"))->first(), "3");

    // Written out first, since the restart reads the settings back. Everything after it is fetched
    // anew through window(), as the old window is gone.
    program.window().writers().zapsat_cas();
    program.restart();
    QVERIFY(program.window().menu().user01->isChecked());
    QCOMPARE(program.window().skins().currentScheme().text(ColourSlot::TabPanelMain), "clRed");
    QCOMPARE(program.panelColour(), red);
}

void TestSkinManager::aNameIsTakenOnlyOnce()
{
    SkinsProgram program;
    program.withModal(program.window().menu().Sprvceskin1, [&](QWidget *manager) {
        createSkin(manager, "MySkin", "Grass skin");
        // Made after createSkin has finished, so that it answers only the second opening of the
        // naming dialog.
        ModalAnswerer answerer([&](QWidget *dialog) {
            // The box keeps the name of last time.
            QCOMPARE(dialog->findChild<QLineEdit *>("Edit1")->text(), "MySkin");
            QCOMPARE(dialog->findChild<QComboBox *>("ComboBox1")->currentText(), "Grass skin");
            click(dialog, "BitBtn1");
            // A refused name leaves the dialog open, which is how the two refusals can be tried in
            // one opening.
            QVERIFY(dialog->isVisible());
            dialog->findChild<QLineEdit *>("Edit1")->clear();
            click(dialog, "BitBtn1");
            QVERIFY(dialog->isVisible());
        });
        click(manager, "BitBtn7");
    });
    QCOMPARE(program.env.prompter.texts(),
             QStringList({"Skin se zadaným jménem již existuje, zadejte jiný název.",
                          "Zadané jméno skinu není platné, zadejte jiný název.."}));
    // MySkin is listed once, so neither refused attempt added anything.
    QCOMPARE(userSkinNames(program), QStringList({"MySkin", "Omalovánky", "Růžovááááá"}));
}

void TestSkinManager::cancelGivesBackTheColoursAndKeepsTheSkinChanges()
{
    SkinsProgram program({{SettingsLine::skin, "navy"}});
    const QColor navy = program.panelColour();
    program.withModal(program.window().menu().Sprvceskin1, [&](QWidget *manager) {
        selectSkin(manager, 1);
        // Previews the selected skin in the main window, which also puts it into the first slot
        // list.
        click(manager, "BitBtn6");
        QCOMPARE(program.in<QLabel>(manager, "Label9")->text(),
                 "V hlavním okně aplikace je právě zobrazen skin \"Růžovááááá\"");
        // The colour number has blue in the high byte and red in the low one, so 0x00B873F0 is red
        // 240, green 115, blue 184.
        QCOMPARE(program.panelColour(), toQColor(Colour{0x00B873F0}));
        QCOMPARE(program.in<QComboBox>(manager, "ComboBox1")->currentText(), "Růžovááááá");
        createSkin(manager, "Zelený", "Grass skin");
        click(manager, "BitBtn2");
    });
    QCOMPARE(program.panelColour(), navy);
    QCOMPARE(program.setting(SettingsLine::skin), "navy");
    // -1 marks an empty slot. The preview had filled slot list 1, and Cancel must not let that
    // through.
    QCOMPARE(program.setting(SettingsLine::user_skin_1), "-1");
    QVERIFY(!program.window().menu().user01->isVisible());
    // Index 0 holds the count and each skin takes userSkinLines lines, so the third one starts at
    // 2 * userSkinLines + 1, with its name on the next line. The skin created before Cancel is
    // still in the file.
    QCOMPARE(readLines(program.env.dataFile(".zys"))->value(2 * userSkinLines + 2), "Zelený");
}

void TestSkinManager::renamingKeepsTheSlotsOnTheirSkins()
{
    // Slot 1 holds Růžovááááá (index 1) and slot 3 holds Omalovánky (index 0).
    SkinsProgram program({{SettingsLine::user_skin_1, "1"}, {SettingsLine::user_skin_3, "0"}});
    program.withModal(program.window().menu().Sprvceskin1, [&](QWidget *manager) {
        selectSkin(manager, 0);
        click(manager, "BitBtn6");
        {
            ModalAnswerer answerer([&](QWidget *dialog) {
                auto *name = dialog->findChild<QLineEdit *>("Edit1");
                QCOMPARE(name->text(), "Omalovánky");
                // The other sample's name is refused, then the empty one, and the third attempt is
                // accepted.
                name->setText("Růžovááááá");
                click(dialog, "BitBtn1");
                QVERIFY(dialog->isVisible());
                name->setText("");
                click(dialog, "BitBtn1");
                QVERIFY(dialog->isVisible());
                name->setText("Zebra");
                click(dialog, "BitBtn1");
            });
            click(manager, "BitBtn4");
        }
        // Zebra sorts behind Růžovááááá, so the renamed skin moves from row 0 to row 1 and the
        // selection has to move with it.
        QCOMPARE(manager->findChild<QListWidget *>("ListView1")->item(1)->text(), "Zebra");
        QVERIFY(manager->findChild<QListWidget *>("ListView1")->item(1)->isSelected());
        QCOMPARE(program.in<QLabel>(manager, "Label9")->text(),
                 "V hlavním okně aplikace je právě zobrazen skin \"Zebra\"");
        // The preview had put the skin into slot list 1; slot 3 held it from the settings.
        QCOMPARE(program.in<QComboBox>(manager, "ComboBox1")->currentText(), "Zebra");
        QCOMPARE(program.in<QComboBox>(manager, "ComboBox3")->currentText(), "Zebra");
        QCOMPARE(program.window().menu().user01->text(), "Zebra");
        click(manager, "BitBtn2");
    });
    QCOMPARE(program.env.prompter.texts(),
             QStringList({"Skin se zadaným jménem již existuje, zadejte jiný název.",
                          "Zadaný název skinu není platný, zadejte jiný název."}));
    QCOMPARE(userSkinNames(program), QStringList({"Růžovááááá", "Zebra"}));
    // Cancel gives slot 1 its old skin back, but that skin moved from index 1 to 0 in the sort, so
    // the number changes from "1" to "0". Slot 3 goes from "0" to "1" for the same reason.
    // Restoring the old numbers would swap the two skins.
    QCOMPARE(program.setting(SettingsLine::user_skin_1), "0");
    QCOMPARE(program.setting(SettingsLine::user_skin_3), "1");
    QCOMPARE(program.window().menu().user01->text(), "Růžovááááá");
    QCOMPARE(program.window().menu().user03->text(), "Zebra");
    QCOMPARE(*readLines(program.env.dataFile(".zys")), program.window().skins().userSkins().lines());
}

void TestSkinManager::deletingTheChosenSlotsSkinFallsBackToGrass_data()
{
    QTest::addColumn<QByteArray>("closing");
    // Both ways of closing run through the same checks, because a deletion can't be taken back by
    // Cancel.
    QTest::newRow("OK") << QByteArray("BitBtn1");
    QTest::newRow("Cancel") << QByteArray("BitBtn2");
}

void TestSkinManager::deletingTheChosenSlotsSkinFallsBackToGrass()
{
    QFETCH(QByteArray, closing);
    // The program starts on slot 2, which holds the skin about to be deleted; slot 3 holds the one
    // that stays.
    SkinsProgram program(
        {{SettingsLine::skin, "2"}, {SettingsLine::user_skin_2, "1"}, {SettingsLine::user_skin_3, "0"}});
    QVERIFY(program.window().menu().user02->isChecked());
    program.withModal(program.window().menu().Sprvceskin1, [&](QWidget *manager) {
        selectSkin(manager, 1);
        click(manager, "BitBtn3");
        QCOMPARE(program.in<QComboBox>(manager, "ComboBox2")->currentText(), noSkinEntry);
        QCOMPARE(program.in<QComboBox>(manager, "ComboBox3")->currentText(), "Omalovánky");
        // After the deletion nothing is selected, so there is nothing to delete next.
        QVERIFY(!manager->findChild<QPushButton *>("BitBtn3")->isEnabled());
        click(manager, closing.constData());
    });
    QCOMPARE(program.env.prompter.texts(), QStringList({"Chcete opravdu skin Růžovááááá smazat?"}));
    QCOMPARE(program.setting(SettingsLine::user_skin_2), "-1");
    QCOMPARE(program.setting(SettingsLine::user_skin_3), "0");
    // The chosen slot is empty now, and the skin line must not go on naming it, so the choice
    // falls back to Grass.
    QCOMPARE(program.setting(SettingsLine::skin), "grass");
    QVERIFY(program.window().menu().grass->isChecked());
    QVERIFY(!program.window().menu().user02->isVisible());
    QCOMPARE(readLines(program.env.dataFile(".zys"))->size(), 26);
}

void TestSkinManager::okWithoutSkinsHidesEverySlotButRefusesRepeats()
{
    // Slots 1 and 4 start with different skins; choosing position 1 for slot 2 below repeats the
    // skin of slot 1.
    SkinsProgram program({{SettingsLine::user_skin_1, "0"}, {SettingsLine::user_skin_4, "1"}});
    program.withModal(program.window().menu().Sprvceskin1, [&](QWidget *manager) {
        QCOMPARE(program.in<QComboBox>(manager, "ComboBox4")->currentText(), "Růžovááááá");
        chooseSlot(manager, 2, 1);
        click(manager, "BitBtn1");
        QVERIFY(manager->isVisible());
        // All slots now show the same entry, yet OK accepts it: the entry for no skin doesn't
        // count as a repeat.
        for (int slot = 1; slot <= userSlotCount; ++slot) {
            chooseSlot(manager, slot, 0);
        }
        click(manager, "BitBtn1");
        QVERIFY(!manager->isVisible());
    });
    QCOMPARE(program.env.prompter.texts(),
             QStringList({"Některý ze skinů pro hlavní menu se opakuje. Prosím odstraňte tuto duplicitu."}));
    // Here the slots count from 0, as offsets from the first settings line, so the menu item needs
    // slot + 1.
    for (int slot = 0; slot < userSlotCount; ++slot) {
        QCOMPARE(program.setting(SettingsLine::user_skin_1 + slot), "-1");
        QVERIFY(!program.window().skinMenu().userSlotItem(slot + 1)->isVisible());
    }
}

void TestSkinManager::editingWithoutAChangeWritesTheSameColours()
{
    SkinsProgram program;
    program.withModal(program.window().menu().Sprvceskin1, [&](QWidget *manager) {
        selectSkin(manager, 1);
        ModalAnswerer answerer([&](QWidget *editor) {
            // The manager hides while the editor is open and must be back once the click on
            // BitBtn5 returns.
            QVERIFY(!manager->isVisible());
            QCOMPARE(editor->pos(), manager->pos() + QPoint(0, 5));
            QVERIFY(editor->findChild<QPushButton *>("BitBtn7")->isEnabled());
            // A cancelled colour dialog changes nothing.
            program.env.colourPicker.answer(QColor());
            pressSwatch(editor, "Shape21");
            click(editor, "BitBtn1");
        });
        click(manager, "BitBtn5");
        QVERIFY(manager->isVisible());
        QCOMPARE(program.in<QLabel>(manager, "Label9")->text(),
                 "V hlavním okně aplikace je právě zobrazen skin \"Růžovááááá\"");
        click(manager, "BitBtn2");
    });
    // Compares the list in memory with the samples, then the file line by line, so a colour
    // rewritten in another notation would show up as well.
    QCOMPARE(program.window().skins().userSkins(), UserSkinList::samples());
    QCOMPARE(*readLines(program.env.dataFile(".zys")), UserSkinList::samples().lines());
}

void TestSkinManager::linksFollowTheirSourcesAndMarkThem()
{
    SkinsProgram program;
    const QColor chosen(10, 20, 30);
    const QColor minute(200, 100, 0);
    // Shape4 is the source for Shape1 and Shape13, and Shape20 is the source for Shape21. A linked
    // swatch takes its source's colour and is disabled.
    program.withModal(program.window().menu().Sprvceskin1, [&](QWidget *manager) {
        selectSkin(manager, 0);
        ModalAnswerer answerer([&](QWidget *editor) {
            auto *menuLink = editor->findChild<QPushButton *>("BitBtn5");
            auto *clockLink = editor->findChild<QPushButton *>("BitBtn3");
            QCOMPARE(menuLink->toolTip(),
                     "Spojit výběr barvy s hlavní barvou panelu úkolníčku (titulek bude tučně zvýrazněn)");
            menuLink->click();
            clockLink->click();
            QCOMPARE(menuLink->toolTip(), "Umožnit vybrat barvu samostatně");
            QVERIFY(!swatch(editor, "Shape1")->isEnabled());
            QVERIFY(!editorLabel(editor, "Label1")->isEnabled());
            QVERIFY(editorLabel(editor, "Label4")->font().bold());

            program.env.colourPicker.answer(chosen);
            pressSwatch(editor, "Shape4");
            QCOMPARE(swatch(editor, "Shape1")->colour(), chosen);
            QCOMPARE(swatch(editor, "Shape13")->colour(), chosen);
            QCOMPARE(program.window().menu().barColours().base, chosen);
            // The menu bar swatch cannot be pressed while it follows.
            const qsizetype asked = program.env.colourPicker.asked().size();
            pressSwatch(editor, "Shape1");
            QCOMPARE(program.env.colourPicker.asked().size(), asked);

            menuLink->click();
            QVERIFY(swatch(editor, "Shape1")->isEnabled());
            // Still bold, because the second link also uses this source. The mark goes only when
            // the last link is released.
            QVERIFY(editorLabel(editor, "Label4")->font().bold());
            clockLink->click();
            QVERIFY(!editorLabel(editor, "Label4")->font().bold());

            program.env.colourPicker.answer(minute);
            pressSwatch(editor, "Shape20");
            // Linking after the source was coloured copies its colour at once, without waiting for
            // the next change.
            editor->findChild<QPushButton *>("BitBtn6")->click();
            QCOMPARE(swatch(editor, "Shape21")->colour(), minute);
            QVERIFY(editorLabel(editor, "Label20")->font().bold());
            click(editor, "BitBtn1");
        });
        click(manager, "BitBtn5");
        click(manager, "BitBtn2");
    });
    const UserSkinList &skins = program.window().skins().userSkins();
    // The menu bar was unlinked before saving and keeps the colour it had taken from its source.
    QCOMPARE(skins.colourText(0, ColourSlot::MenuBar), colourToText(fromQColor(chosen)));
    QCOMPARE(skins.colourText(0, ColourSlot::HourHand), skins.colourText(0, ColourSlot::MinuteHand));
    QCOMPARE(skins.colourText(0, ColourSlot::HourHand), colourToText(fromQColor(minute)));
    // The links last for the run.
    QVERIFY(program.windows->colourEditor->links().isOn(EditorLink::HourHand));
}

void TestSkinManager::saveAsAddsASkinAndLeavesTheEditedOne()
{
    SkinsProgram program;
    program.withModal(program.window().menu().Sprvceskin1, [&](QWidget *manager) {
        selectSkin(manager, 0);
        ModalAnswerer answerer([&](QWidget *editor) {
            program.env.colourPicker.answer(QColor(1, 2, 3));
            pressSwatch(editor, "Shape22");
            // Nested in the outer answerer because the naming dialog opens while the editor is
            // still being answered.
            ModalAnswerer naming([&](QWidget *dialog) {
                // The template can't be chosen here: the box is fixed to the skin being edited.
                QVERIFY(!dialog->findChild<QComboBox *>("ComboBox1")->isEnabled());
                QCOMPARE(dialog->findChild<QComboBox *>("ComboBox1")->currentText(), "Omalovánky");
                auto *name = dialog->findChild<QLineEdit *>("Edit1");
                name->setText("Růžovááááá");
                click(dialog, "BitBtn1");
                QVERIFY(dialog->isVisible());
                name->setText("Kopie");
                click(dialog, "BitBtn1");
            });
            click(editor, "BitBtn7");
            QVERIFY(!editor->isVisible());
        });
        click(manager, "BitBtn5");
        click(manager, "BitBtn1");
    });
    const UserSkinList &skins = program.window().skins().userSkins();
    QCOMPARE(skins.names(), QStringList({"Kopie", "Omalovánky", "Růžovááááá"}));
    // Red 1, green 2, blue 3 is written with blue first, giving 03 02 01.
    QCOMPARE(skins.colourText(0, ColourSlot::DatePanel), "$00030201");
    // Kopie sorts to index 0 and pushes the edited skin to 1, where it must still equal the
    // untouched sample at index 0.
    QCOMPARE(skins.colours(1), UserSkinList::samples().colours(0));
}

void TestSkinManager::theTickColoursTheMenuBarFromThePreview()
{
    SkinsProgram program({{SettingsLine::skin, "navy"}});
    const QColor navyBar = toQColor(builtInSkin(BuiltInSkin::Navy).look.colours[ColourSlot::MenuBar]);
    const QColor editorBar(0, 0, 200);
    program.withModal(program.window().menu().Sprvceskin1, [&](QWidget *manager) {
        // The timer's handler is called by hand, so the test doesn't depend on when a real tick
        // would come.
        program.window().Timer1Timer();
        QCOMPARE(program.window().menu().barColours().base, navyBar);
        selectSkin(manager, 1);
        click(manager, "BitBtn6");
        // Called before the tick so that the comparison tests what the tick sets. Without it,
        // colours left by the preview itself would pass.
        program.window().colours().barva_hl_menu(Colour{}, Colour{}, Colour{}, false);
        program.window().Timer1Timer();
        QCOMPARE(program.window().menu().barColours().base, toQColor(Colour{0x00B873F0}));
        ModalAnswerer answerer([&](QWidget *editor) {
            program.env.colourPicker.answer(editorBar);
            pressSwatch(editor, "Shape1");
            program.window().colours().barva_hl_menu(Colour{}, Colour{}, Colour{}, false);
            program.window().Timer1Timer();
            // While the editor is open its unsaved colours win over those of the skin previewed
            // before.
            QCOMPARE(program.window().menu().barColours().base, editorBar);
            click(editor, "BitBtn2");
        });
        click(manager, "BitBtn5");
        click(manager, "BitBtn2");
    });
    // Both dialogs were cancelled, so a tick must find the colours of Navy again and not a
    // leftover preview.
    program.window().Timer1Timer();
    QCOMPARE(program.window().menu().barColours().base, navyBar);
}

QTEST_MAIN(TestSkinManager)
#include "test_skin_manager.moc"
