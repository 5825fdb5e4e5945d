/*
 * Runs the manager window for user skins: using, editing, creating, renaming and deleting them,
 * and assigning them to the menu slots. m_state holds the selection, the previewed skin and the
 * slot choices by list position; the widgets are rebuilt from it after each change to the skin
 * list. Sprvceskin1Click opens the window and waits in its own event loop, and runEditor hides it
 * while the colour editor works. Changes to skins apply at once, slot choices only on OK, and
 * closed does the final saving for either way out.
 */
#include "gui/skins/skin_manager.h"

#include "core/app/settings_store.h"
#include "core/skins/skin_store.h"
#include "gui/app/main_menu.h"
#include "gui/app/window_host.h"
#include "gui/skins/colour_editor.h"
#include "gui/skins/main_window_colours.h"
#include "gui/skins/new_skin_dialog.h"
#include "gui/skins/rename_skin_dialog.h"
#include "gui/skins/skin_menu.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows_font.h"
#include "platform/prompter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>

namespace denovka {

namespace {

constexpr QSize clientSize(520, 500);
constexpr int groupLeft = 10;
constexpr int groupWidth = clientSize.width() - 2 * groupLeft;
constexpr QSize skinButtonSize(190, 25);
// Position 0 of the template list of "Nový skin" is the first built-in skin after Classic.
constexpr int builtInTemplates = builtInSkinCount - 1;
// The enum value less one, since Classic has no place in the template list. BitBtn7Click adds the
// one back when it indexes builtInSkins().
constexpr int grassTemplate = int(BuiltInSkin::Grass) - 1;

const QString standardStatus = QStringLiteral("V hlavním okně aplikace je právě zobrazen standartně zvolený skin.");

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Otherwise a focused button would take over as the dialog's default, and Enter would press it
    // instead of OK.
    button->setAutoDefault(false);
    return button;
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

TForm6::TForm6(QWidget *parent, Parts parts)
    : LazyDialog(parent)
    , m_parts(std::move(parts))
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Správce uživatelských skinů"));
    setWindowFlags(fixedDialogFlags);
    setFixedSize(clientSize);
    // Connected here, before the event loop's quit in Sprvceskin1Click, so closed has finished its
    // work by the time the loop is told to end.
    connect(this, &QDialog::finished, this, &TForm6::closed);
}

void TForm6::buildControls()
{
    auto *title = addLabel(this, "Label1", QStringLiteral("Správce uživatelských skinů programu Denovka"),
                           QRect(0, 8, clientSize.width(), 26));
    title->setFont(timesFont(13, true));
    title->setAlignment(Qt::AlignCenter);

    auto *edits = new QGroupBox(QStringLiteral("Úpravy skinů"), this);
    edits->setObjectName(QStringLiteral("GroupBox1"));
    edits->setGeometry(groupLeft, 40, groupWidth, 268);
    m_list = new QListWidget(edits);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setAccessibleName(QStringLiteral("Uživatelské skiny"));
    m_list->setGeometry(10, 22, 270, 196);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    const int buttonLeft = 290;
    // The order fixes the meaning of the m_skinButtons indices that the connections below rely on:
    // 0 uses, 1 edits, 2 renames and 3 deletes the selected skin.
    const char *names[] = {"BitBtn6", "BitBtn5", "BitBtn4", "BitBtn3"};
    const QString captions[] = {QStringLiteral("Použít vybraný skin"), QStringLiteral("Upravit vybraný skin"),
                                QStringLiteral("Přejmenovat vybraný skin"), QStringLiteral("Smazat vybraný skin")};
    for (std::size_t i = 0; i < m_skinButtons.size(); ++i) {
        m_skinButtons[i] =
            addButton(edits, names[i], captions[i], QRect(QPoint(buttonLeft, 22 + int(i) * 30), skinButtonSize));
        m_skinButtons[i]->setEnabled(false);
    }
    auto *create = addButton(edits, "BitBtn7", QStringLiteral("Vytvořit nový skin"),
                             QRect(QPoint(buttonLeft, 142), skinButtonSize));
    auto *previewPanel = new QFrame(edits);
    previewPanel->setObjectName(QStringLiteral("Panel1"));
    previewPanel->setFrameShape(QFrame::StyledPanel);
    previewPanel->setGeometry(buttonLeft, 174, skinButtonSize.width(), 44);
    addLabel(previewPanel, "Label8", QStringLiteral("Náhled skinu:"), QRect(4, 2, 180, 14));
    m_status = addLabel(previewPanel, "Label9", standardStatus, QRect(4, 15, 184, 28));
    m_status->setWordWrap(true);
    QFont small = m_status->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_status->setFont(small);
    auto *note = addLabel(edits, "Label10",
                          QStringLiteral("Změny provedené v této sekci se projeví okamžitě po provedení a bez ohledu "
                                         "na to, zda bude níže stisknuto tlačítko OK nebo Cancel!"),
                          QRect(10, 224, groupWidth - 20, 36));
    note->setWordWrap(true);
    QPalette maroon = note->palette();
    maroon.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    note->setPalette(maroon);

    auto *slotGroup = new QGroupBox(QStringLiteral("Uživatelské skiny pro hlavní menu"), this);
    slotGroup->setObjectName(QStringLiteral("GroupBox2"));
    slotGroup->setGeometry(groupLeft, 316, groupWidth, 142);
    // Slots count from 0 here and from 1 for the user. Slot 0 gives Label2, ComboBox1 and the
    // caption "Skin číslo &1:", whose mnemonic moves the focus to the box through setBuddy.
    for (int slot = 0; slot < userSlotCount; ++slot) {
        const int top = 22 + slot * 23;
        QLabel *caption = addLabel(slotGroup, QStringLiteral("Label%1").arg(slot + 2).toLatin1().constData(),
                                   QStringLiteral("Skin číslo &%1:").arg(slot + 1), QRect(10, top + 3, 80, 18));
        auto *list = new QComboBox(slotGroup);
        caption->setBuddy(list);
        list->setObjectName(QStringLiteral("ComboBox%1").arg(slot + 1));
        list->setGeometry(92, top, 180, 22);
        // Reached by the user's own choices, as the code blocks the signals when it refills or
        // sets the boxes. A position of -1, no entry, is stored as 0, the entry for no skin.
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, slot](int position) { m_state.slotLists[std::size_t(slot)] = std::max(position, 0); });
        m_slotLists[std::size_t(slot)] = list;
    }
    auto *slotNote = addLabel(slotGroup, "Label7", QStringLiteral("(tento skin bude po stsknutí OK rovnou zobrazen)"),
                              QRect(280, 20, groupWidth - 290, 32));
    slotNote->setWordWrap(true);

    auto *ok = addButton(this, "BitBtn1", QStringLiteral("OK"), QRect(clientSize.width() / 2 - 90, 466, 80, 26));
    ok->setDefault(true);
    auto *cancel =
        addButton(this, "BitBtn2", QStringLiteral("Cancel"), QRect(clientSize.width() / 2 + 10, 466, 80, 26));

    connect(m_list, &QListWidget::itemSelectionChanged, this, &TForm6::ListView1Click);
    connect(m_skinButtons[0], &QPushButton::clicked, this, &TForm6::BitBtn6Click);
    connect(m_skinButtons[1], &QPushButton::clicked, this, &TForm6::BitBtn5Click);
    connect(m_skinButtons[2], &QPushButton::clicked, this, &TForm6::BitBtn4Click);
    connect(m_skinButtons[3], &QPushButton::clicked, this, &TForm6::BitBtn3Click);
    connect(create, &QPushButton::clicked, this, &TForm6::BitBtn7Click);
    connect(ok, &QPushButton::clicked, this, &TForm6::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &TForm6::BitBtn2Click);
    // The list losing the focus to anything but the four buttons leaves them nothing to act on.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // A null "now", when the focus leaves the application, counts as anything else too. Only
        // the buttons go grey; m_state.selected keeps its value.
        if (old == m_list && std::find(m_skinButtons.begin(), m_skinButtons.end(), now) == m_skinButtons.end()) {
            enableSkinButtons(false);
        }
    });
    giveAccessKeys(this);
}

void TForm6::Sprvceskin1Click()
{
    // A second call while the window is up would reset the preview mark and start a loop inside
    // the first one.
    if (isVisible()) {
        return;
    }
    ensureControls();
    MainWindowColours &colours = m_parts.colours;
    colours.setSkinManagerOpen(true);
    colours.setPreviewMenuColour(colours.menuBarColourText());
    // Positions from an earlier opening may no longer fit the list, so each opening starts with no
    // previewed skin.
    m_state.previewed = -1;
    // A loop of its own rather than exec(): the window hides while the colour editor is open, and
    // hiding would end exec().
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // The loop is a local object, so this connection goes away by itself when the method returns
    // and does not pile up over several openings.
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    m_parts.host.showCentred(this, false);
    // If the window was already closed while being shown, finished has been emitted and its quit
    // is spent; entering the loop then would wait for a signal that has passed.
    if (isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    colours.setSkinManagerOpen(false);
}

void TForm6::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    // runEditor sets m_returning while it shows the window again. Running FormShow then would
    // throw away the selection and the slot choices not yet confirmed with OK.
    if (!event->spontaneous() && !m_returning) {
        FormShow();
    }
}

void TForm6::FormShow()
{
    // The boxes must be filled before showSlotPositions, because an index can only be set for an
    // entry that exists.
    nuluj_boxy();
    m_state.selected = -1;
    m_state.slotLists = slotPositions(m_parts.settings.lines(), m_parts.skins.userSkins());
    showSlotPositions();
    m_status->setText(standardStatus);
    enableSkinButtons(false);
}

QString TForm6::status() const
{
    // Answers before the controls are built too, with the text the label starts with.
    return m_status ? m_status->text() : standardStatus;
}

// Refills the skin list and the slot boxes from the store, but restores neither the selection nor
// the slot positions; callers follow it with showSlotPositions, and select where needed. In a slot
// box position 0 means no skin, so skin i stands at i + 1.
void TForm6::nuluj_boxy()
{
    const QStringList names = m_parts.skins.userSkins().names();
    {
        // Clearing the list would otherwise reach ListView1Click and set m_state.selected to -1
        // while a caller still needs it.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        m_list->addItems(names);
    }
    for (QComboBox *list : m_slotLists) {
        // Likewise, a refill with signals on would overwrite this slot's choice in m_state before
        // showSlotPositions can restore it.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItem(noSkinEntry);
        list->addItems(names);
    }
}

void TForm6::showSlotPositions()
{
    for (int slot = 0; slot < userSlotCount; ++slot) {
        QComboBox *list = m_slotLists[std::size_t(slot)];
        // The value comes from m_state, so the change needs no report back to it.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(m_state.slotLists[std::size_t(slot)]);
    }
}

void TForm6::select(int index)
{
    // An index outside the list becomes -1, no selection: with three skins, 3 gives -1 and 2 stays
    // 2.
    m_state.selected = index >= 0 && index < m_list->count() ? index : -1;
    // ListView1Click does not run while the signals are blocked, so this method sets both the
    // state and the buttons itself.
    const QSignalBlocker quiet(m_list);
    m_list->clearSelection();
    if (m_state.selected >= 0) {
        m_list->setCurrentRow(m_state.selected);
        m_list->item(m_state.selected)->setSelected(true);
    }
    enableSkinButtons(m_state.selected >= 0);
}

void TForm6::enableSkinButtons(bool enabled)
{
    for (QPushButton *button : m_skinButtons) {
        button->setEnabled(enabled);
    }
}

void TForm6::ListView1Click()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    m_state.selected = selected.isEmpty() ? -1 : m_list->row(selected.constFirst());
    enableSkinButtons(m_state.selected >= 0);
}

void TForm6::showStandardStatus()
{
    m_status->setText(standardStatus);
}

void TForm6::preview(int index)
{
    // If the skin could not be shown, slot 1, the status text and the preview mark all stay as
    // they were.
    if (!m_parts.skinMenu.user00(index, false)) {
        return;
    }
    // A previewed skin also becomes the choice for slot 1, in this window only until OK stores it.
    // Skin 2 selects position 3, after the entry for no skin.
    m_state.slotLists[0] = index + 1;
    showSlotPositions();
    m_list->setFocus();
    m_status->setText(QStringLiteral("V hlavním okně aplikace je právě zobrazen skin \"%1\"")
                          .arg(m_parts.skins.userSkins().name(index)));
    m_state.previewed = index;
}

void TForm6::BitBtn6Click()
{
    if (m_state.selected >= 0) {
        preview(m_state.selected);
    }
}

// Hides the manager and loads the editor with a user skin's colours. If the store has none for
// this index, the editor keeps the swatches it had.
void TForm6::barvy_pro_upravu(int index)
{
    hide();
    if (const std::optional<ColourScheme> colours = m_parts.skins.userSkins().colours(index)) {
        m_dialogs.editor->setSwatches(*colours);
    }
    m_dialogs.editor->move(pos() + QPoint(0, 5));
}

void TForm6::barvy_pro_upravu_standart(BuiltInSkin skin)
{
    m_dialogs.editor->setSwatches(builtInSkin(skin).look.colours);
    hide();
    // Places the editor 5 pixels below the manager's top edge, which the hidden window still
    // remembers.
    m_dialogs.editor->move(pos() + QPoint(0, 5));
}

// Blocks until the editor closes, then brings the manager back. The editor's result is not passed
// on, so callers carry on the same way after OK and Cancel.
void TForm6::runEditor()
{
    m_dialogs.editor->exec();
    // Must be set before show(), which delivers the show event at once. The rollback restores the
    // old value when the method returns.
    const QScopedValueRollback returning(m_returning, true);
    show();
    raise();
    activateWindow();
}

void TForm6::BitBtn5Click()
{
    const int index = m_state.selected;
    if (index < 0) {
        return;
    }
    // The editor is told which skin it edits before it runs; the position holds because sorting
    // waits until it has closed.
    m_dialogs.editor->setEditedSkin(index);
    barvy_pro_upravu(index);
    m_dialogs.editor->setSaveAsEnabled(true);
    runEditor();
    select(index);
    serad_skiny();
    // Sorting can move the skin, so the preview takes its position from m_state and not from
    // index.
    if (m_state.selected >= 0) {
        preview(m_state.selected);
    }
}

void TForm6::BitBtn7Click()
{
    const UserSkinList &skins = m_parts.skins.userSkins();
    QStringList templates;
    for (const BuiltInSkinInfo &info : builtInSkins()) {
        if (info.skin != BuiltInSkin::Classic) {
            templates.append(info.caption.toString());
        }
    }
    // User skins follow the built-in ones, so their positions are offset by builtInTemplates.
    templates.append(skins.names());
    m_dialogs.newSkin->prepareForNewSkin(templates, grassTemplate);
    m_parts.host.showCentred(m_dialogs.newSkin, true);
    // Cancel ends here, before the manager is hidden and before the editor is touched.
    if (m_dialogs.newSkin->result() != QDialog::Accepted) {
        return;
    }
    m_dialogs.editor->setSaveAsEnabled(false);
    const int chosen = m_dialogs.newSkin->templatePosition();
    // Position builtInTemplates + 2 is user skin 2. A lower one is built-in: position 0 becomes
    // builtInSkins()[1], as Classic at 0 is not offered.
    if (chosen >= builtInTemplates) {
        barvy_pro_upravu(chosen - builtInTemplates);
    } else {
        barvy_pro_upravu_standart(builtInSkins()[std::size_t(chosen + 1)].skin);
    }
    const int lastBefore = skins.count() - 1;
    runEditor();
    select(lastBefore);
    m_list->setFocus();
    serad_skiny();
    if (m_state.selected >= 0) {
        preview(m_state.selected);
    }
}

void TForm6::BitBtn4Click()
{
    const int index = m_state.selected;
    if (index < 0) {
        return;
    }
    m_dialogs.rename->prepare(index);
    m_parts.host.showCentred(m_dialogs.rename, true);
    if (m_dialogs.rename->result() == QDialog::Accepted) {
        const QString name = m_dialogs.rename->newName();
        for (int slot = 0; slot < userSlotCount; ++slot) {
            // Slot boxes hold the skin's position plus one: renaming skin 2 looks for 3, and a hit
            // in slot 0 renames the menu item of slot 1. The menu shows the new name at once,
            // without waiting for OK.
            if (m_state.slotLists[std::size_t(slot)] == index + 1) {
                m_parts.skinMenu.userSlotItem(slot + 1)->setText(name);
            }
        }
        m_parts.skins.userSkins().setName(index, name);
        m_list->item(index)->setText(name);
    }
    m_list->setFocus();
    // The status text quotes the name, so it is written anew if this skin is the one previewed.
    // This has to come before the sort, while index still points at it.
    if (m_state.previewed == index) {
        m_status->setText(QStringLiteral("V hlavním okně aplikace je právě zobrazen skin \"%1\"")
                              .arg(m_parts.skins.userSkins().name(index)));
    }
    // Comes last because a new name can change the skin's place, after which index must no longer
    // be used. It also refills the slot boxes, which still list the old name.
    serad_skiny();
}

void TForm6::BitBtn3Click()
{
    const int index = m_state.selected;
    if (index < 0) {
        return;
    }
    const QString name = m_parts.skins.userSkins().name(index);
    const QMessageBox::StandardButton answer = m_parts.prompter.ask(
        Prompt{QStringLiteral("Chcete opravdu skin ") + name + QStringLiteral(" smazat?"), QStringLiteral("Denovka"),
               QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No});
    if (answer != QMessageBox::Yes) {
        // Any answer but Yes deletes nothing, but it does drop the selection and so greys the four
        // buttons.
        select(-1);
        return;
    }
    // The state and the settings lines go along with the list because both refer to skins by their
    // place in it, and a deletion moves the later ones up.
    const SkinDeletion deletion = deleteUserSkin(m_parts.skins.userSkins(), index, m_state, m_parts.settings.lines());
    // The main window must not keep showing colours of a skin that is gone, so it returns to its
    // former ones and the status text follows.
    if (deletion.previewDeleted) {
        m_parts.colours.vrat_barvy();
        showStandardStatus();
    }
    nuluj_boxy();
    showSlotPositions();
    select(-1);
}

void TForm6::serad_skiny()
{
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // arguments, and hides the free function.
    denovka::serad_skiny(m_parts.skins.userSkins(), m_state, m_parts.settings.lines());
    nuluj_boxy();
    showSlotPositions();
    // The refill has cleared the list's own selection, so it is put back from the state the sort
    // was given.
    select(m_state.selected);
}

void TForm6::BitBtn1Click()
{
    // The check comes before anything is stored, so on a repeated skin the window stays open and
    // the settings are unchanged.
    if (!zkontroluj_opakovani(m_state.slotLists)) {
        m_parts.prompter.warn(
            QStringLiteral("Některý ze skinů pro hlavní menu se opakuje. Prosím odstraňte tuto duplicitu."));
        return;
    }
    storeSlotPositions(m_parts.settings.lines(), m_state.slotLists);
    if (m_state.slotLists[0] != 0) {
        // Showing the skin goes through the menu's own action, so it takes the same path as a
        // choice the user makes there.
        m_parts.menu.user01->trigger();
    } else {
        // No skin for slot 1: a preview goes, and the main window shows the skin of its menu again.
        m_parts.colours.vrat_barvy();
    }
    accept();
}

void TForm6::BitBtn2Click()
{
    // Nothing is undone here: reject emits finished, and closed handles Cancel and the close box
    // alike.
    reject();
}

// Runs after every closing, because skins edited, renamed or deleted in the window have changed
// whichever button was pressed. The menu, the skins file and the chosen skin are therefore brought
// up to date after Cancel too.
void TForm6::closed(int result)
{
    m_parts.skinMenu.nameUserSlots();
    // Has to run before the loop below, which reads the visibility of the slot items.
    m_parts.skinMenu.hideEmptyUserSlots();
    QString error;
    // A failed write is reported and the rest still runs; the changed skins then exist only in
    // memory.
    if (!skiny_uloz(m_parts.skinsFile, m_parts.skins.userSkins(), &error)) {
        m_parts.prompter.warn(
            QStringLiteral("Soubor %1 nelze uložit: %2").arg(QFileInfo(m_parts.skinsFile).fileName(), error));
    }
    const QString word = m_parts.settings.getpole_lb3(SettingsLine::skin);
    for (int slot = 1; slot <= userSlotCount; ++slot) {
        // The settings may still name a slot that has just lost its skin. If the word is that of
        // slot 2 and its item is now hidden, the Grass skin is chosen instead, so no slot missing
        // from the menu stays in use.
        if (word == userSlotSettingsWord(slot) && !m_parts.skinMenu.userSlotItem(slot)->isVisible()) {
            m_parts.menu.grass->trigger();
        }
    }
    // Cancel and the close box give back what the main window showed before the previews.
    if (result == QDialog::Rejected) {
        m_parts.colours.vrat_barvy();
    }
}

} // namespace denovka
