/*
 * Edits a working copy of a skin's colours in swatches, previews it on the main window and puts it
 * into the skin store on saving. setSwatches() fills m_swatches; chooseColour() and toggleLink()
 * change it through the editor rules and hand the resulting EditorPreview to preview(). The
 * swatches, the edited skin's index and the mode should be set before showing, because FormShow()
 * previews the swatches at once. Setters may run before the controls exist: they store the value,
 * and buildControls() applies it.
 */
#include "gui/skins/colour_editor.h"

#include "core/skins/built_in_skins.h"
#include "core/skins/skin_store.h"
#include "gui/skins/main_window_colours.h"
#include "gui/skins/new_skin_dialog.h"
#include "gui/widgets/colour_conversion.h"
#include "gui/widgets/colour_swatch.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows_font.h"
#include "platform/colour_picker.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace denovka {

namespace {

constexpr QSize clientSize(700, 400);
constexpr int firstRowTop = 48;
constexpr int rowHeight = 24;
// The columns have to leave room for label, swatch and link button. On the left the label covers
// 12 to 265, the swatch 270 to 309 and the link 315 to 338, clear of the right column at 358;
// there the link ends at 684 of 700.
constexpr int columnLeft[2] = {12, 358};
constexpr int labelWidth = 254;
constexpr QSize swatchSize(40, 18);
constexpr QSize linkSize(24, 20);

std::size_t at(ColourSlot slot)
{
    return std::size_t(slotIndex(slot));
}

} // namespace

TFbarvy::TFbarvy(QWidget *parent, SkinStore &skins, MainWindowColours &colours, ColourPicker &picker)
    : LazyDialog(parent)
    , m_skins(skins)
    , m_colours(colours)
    , m_picker(picker)
{
    setObjectName(QStringLiteral("TFbarvy"));
    setWindowTitle(QStringLiteral("Výběr barev"));
    setWindowFlags(fixedDialogFlags);
    setFixedSize(clientSize);
}

void TFbarvy::buildControls()
{
    auto *title = new QLabel(QStringLiteral("Výběr vlastních barev"), this);
    title->setObjectName(QStringLiteral("Label24"));
    title->setFont(timesFont(14, true));
    title->setGeometry(0, 10, clientSize.width(), 28);
    title->setAlignment(Qt::AlignCenter);

    int rows[2] = {0, 0};
    for (const EditorSwatch &swatch : editorSwatches()) {
        const int column = swatch.rightColumn ? 1 : 0;
        // Each column counts its own rows, so the two fill independently: the third swatch of a
        // column lies at 48 + 24 * 2 = 96.
        const int top = firstRowTop + rowHeight * rows[column]++;
        // Drops the five letters of "Shape", so the label beside Shape12 is named Label12.
        const QString number = swatch.name.mid(5).toString();
        auto *label = new QLabel(colourSlots()[at(swatch.slot)].editorLabel.toString(), this);
        label->setObjectName(QStringLiteral("Label") + number);
        label->setGeometry(columnLeft[column], top, labelWidth, swatchSize.height());
        auto *widget = new ColourSwatch(this);
        widget->setObjectName(swatch.name.toString());
        widget->setGeometry(columnLeft[column] + labelWidth + 4, top, swatchSize.width(), swatchSize.height());
        connect(widget, &ColourSwatch::pressed, this, [this, slot = swatch.slot] { chooseColour(slot); });
        m_labels[at(swatch.slot)] = label;
        m_swatchWidgets[at(swatch.slot)] = widget;
    }
    for (const EditorLinkInfo &info : editorLinks()) {
        // The link buttons are placed from their dependent swatches, so the loop above must have
        // made those first.
        const QWidget *beside = m_swatchWidgets[at(info.dependent)];
        auto *button = new QPushButton(this);
        button->setObjectName(info.button.toString());
        button->setGeometry(beside->geometry().right() + 6, beside->y() - 1, linkSize.width(), linkSize.height());
        // In a dialog, a focused auto-default button takes over Enter; turning this off leaves
        // Enter to "Uložit".
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, link = info.link] { toggleLink(link); });
        m_linkButtons[std::size_t(info.link)] = button;
    }

    const int buttonsTop = clientSize.height() - 40;
    auto *save = new QPushButton(QStringLiteral("Uložit"), this);
    save->setObjectName(QStringLiteral("BitBtn1"));
    save->setToolTip(QStringLiteral("Uložit skin"));
    save->setGeometry(clientSize.width() / 2 - 190, buttonsTop, 120, 27);
    save->setDefault(true);
    m_saveAs = new QPushButton(QStringLiteral("Uložit jako..."), this);
    m_saveAs->setObjectName(QStringLiteral("BitBtn7"));
    m_saveAs->setToolTip(QStringLiteral("Uložit skin pod novým jménem"));
    m_saveAs->setGeometry(clientSize.width() / 2 - 60, buttonsTop, 120, 27);
    m_saveAs->setAutoDefault(false);
    // Applies a mode that setSaveAsEnabled() may have stored before this button existed.
    m_saveAs->setEnabled(m_saveAsEnabled);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setToolTip(QStringLiteral("Zrušit změny"));
    cancel->setGeometry(clientSize.width() / 2 + 70, buttonsTop, 120, 27);
    cancel->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &TFbarvy::BitBtn1Click);
    connect(m_saveAs, &QPushButton::clicked, this, &TFbarvy::BitBtn7Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showSwatches();
    showLinks();
    giveAccessKeys(this);
}

void TFbarvy::setSwatches(const ColourScheme &colours)
{
    m_swatches = colours;
    // The first pointer stands for the whole array: it is null until buildControls() has run, and
    // then the stored colours are shown from there.
    if (m_swatchWidgets[0]) {
        showSwatches();
    }
}

void TFbarvy::setSaveAsEnabled(bool enabled)
{
    m_saveAsEnabled = enabled;
    if (m_saveAs) {
        m_saveAs->setEnabled(enabled);
    }
}

bool TFbarvy::editsExistingSkin() const
{
    // The flag is the editor's mode as well as the button's state, so changing it also changes
    // where BitBtn1Click() saves.
    return m_saveAsEnabled;
}

void TFbarvy::showSwatches()
{
    for (const ColourSlotInfo &info : colourSlots()) {
        // Relies on buildControls() having made a swatch for each slot; a slot missing from
        // editorSwatches() would leave a null pointer here.
        m_swatchWidgets[at(info.slot)]->setColour(toQColor(m_swatches[info.slot]));
    }
}

void TFbarvy::showLinks()
{
    for (const EditorLinkInfo &info : editorLinks()) {
        const bool on = m_links.isOn(info.link);
        QPushButton *button = m_linkButtons[std::size_t(info.link)];
        // The icon shows what a click will do: cancel for a link that is on, OK for one that is
        // off.
        button->setIcon(style()->standardIcon(on ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogOkButton));
        button->setToolTip(on ? linkedHint.toString() : info.unlinkedHint.toString());
        // The button has no text, so a screen reader needs the hint as its name.
        button->setAccessibleName(button->toolTip());
        // While the link is on, the dependent colour follows its source and cannot be picked by
        // hand.
        m_swatchWidgets[at(info.dependent)]->setEnabled(!on);
        m_labels[at(info.dependent)]->setEnabled(!on);
        QFont font = m_labels[at(info.source)]->font();
        // Asked by source rather than taken from `on`: if two links shared a source, the later one
        // would otherwise overwrite the state set for the earlier one.
        font.setBold(m_links.sourceBold(info.source));
        m_labels[at(info.source)]->setFont(font);
    }
}

void TFbarvy::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TFbarvy::hideEvent(QHideEvent *event)
{
    LazyDialog::hideEvent(event);
    if (!event->spontaneous()) {
        // An empty text gives the tick's menu bar colouring back to the preview menu colour. The
        // other previewed colours are not undone here.
        m_colours.setEditorMenuColour(QString());
    }
}

// Flat tabs and panels, the menu frame in the menu bar's swatch and every group previewed.
void TFbarvy::FormShow()
{
    m_colours.applyLook(userSkinLook(m_swatches), builtInSkinOperationOrder(), false);
    // The menu bar is coloured again on each tick; without this text the tick would paint over the
    // previewed bar.
    m_colours.setEditorMenuColour(colourToText(m_swatches[ColourSlot::MenuBar]));
}

void TFbarvy::preview(const EditorPreview &preview)
{
    // All swatches are refreshed, since one choice can change a linked swatch too; on the main
    // window only the affected groups are coloured.
    showSwatches();
    for (const ColouringOperation group : preview.groups) {
        m_colours.apply(group, m_swatches, false);
    }
    if (preview.drawClockAtOnce) {
        m_colours.vykresli_nove_barvy_hned();
    }
    // hideEvent() clears this text, so setting it for a hidden editor would leave the tick with a
    // colour nobody is editing.
    if (isVisible()) {
        m_colours.setEditorMenuColour(colourToText(m_swatches[ColourSlot::MenuBar]));
    }
}

void TFbarvy::chooseColour(ColourSlot slot)
{
    ensureControls();
    // Covers calls that do not come from the swatch itself, which is disabled while its link is
    // on.
    if (!m_links.dependentEnabled(slot)) {
        return;
    }
    const QColor chosen = m_picker.pickColour(toQColor(m_swatches[slot]));
    // An invalid colour counts as no choice: the swatches and the preview stay as they are.
    if (!chosen.isValid()) {
        return;
    }
    preview(chooseEditorColour(m_swatches, m_links, slot, fromQColor(chosen)));
}

void TFbarvy::toggleLink(EditorLink link)
{
    ensureControls();
    // Switching a link off leaves both colours as they are, so only the controls change. Switching
    // it on can change the dependent colour and therefore needs a preview.
    if (m_links.isOn(link)) {
        m_links.set(link, false);
        showLinks();
        return;
    }
    const EditorPreview linked = linkEditorSwatch(m_swatches, m_links, link);
    showLinks();
    preview(linked);
}

void TFbarvy::BitBtn1Click()
{
    if (editsExistingSkin()) {
        m_skins.userSkins().setColours(m_editedSkin, m_swatches);
    } else if (m_newSkin.available()) {
        // A new skin gets the name the dialog already holds; the dialog is not opened here.
        pridej_skin(m_newSkin->skinName());
    }
    accept();
}

void TFbarvy::BitBtn7Click()
{
    if (m_newSkin.available()) {
        m_newSkin->prepareForCopyOf(m_skins.userSkins().name(m_editedSkin));
        // Centres the dialog over the editor: with the editor's centre at (500, 400), a 300 by 200
        // dialog has its own centre at (149, 99) and moves to (351, 301).
        m_newSkin->move(geometry().center() - m_newSkin->rect().center());
        if (m_newSkin->exec() == QDialog::Accepted) {
            pridej_skin(m_newSkin->skinName());
        }
    }
    accept();
}

void TFbarvy::pridej_skin(const QString &name)
{
    // Adds a further skin from the swatches; the skin at m_editedSkin keeps its stored colours.
    m_skins.userSkins().append(name, m_swatches);
}

} // namespace denovka
