#pragma once

#include "core/skins/colour_editor_rules.h"
#include "gui/widgets/lazy_dialog.h"
#include "gui/widgets/lazy_window.h"

#include <array>

class QLabel;
class QPushButton;

namespace denovka {

class ColourPicker;
class ColourSwatch;
class MainWindowColours;
class SkinStore;
class TForm8;

// "Výběr barev": the 23 colours of one user skin as swatches, each change previewed at once on the
// main window with storing off. Four links let a swatch follow another; they last for the run.
// "Uložit" writes the swatches into the skin it edits or, for a new skin, appends one named in the
// dialog "Nový skin"; "Uložit jako..." appends a copy under a new name. The file itself is written
// when the skin manager closes.
class TFbarvy final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFbarvy)

public:
    TFbarvy(QWidget *parent, SkinStore &skins, MainWindowColours &colours, ColourPicker &picker);

    void setNewSkinDialog(const LazyWindow<TForm8> &dialog) { m_newSkin = dialog; }

    // What the skin manager fills in before it shows the editor.
    void setSwatches(const ColourScheme &colours);
    const ColourScheme &swatches() const { return m_swatches; }
    // The user skin whose colours "Uložit" writes while "Uložit jako..." is enabled.
    void setEditedSkin(int index) { m_editedSkin = index; }
    // Enabled for an existing skin, disabled for a new one: the editor's mode.
    void setSaveAsEnabled(bool enabled);
    bool editsExistingSkin() const;
    const EditorLinks &links() const { return m_links; }

    // Shape1MouseDown .. Shape23MouseDown: the colour dialog for the slot's swatch.
    void chooseColour(ColourSlot slot);
    // BitBtn5Click (slot 1), BitBtn3Click (12), BitBtn4Click (13), BitBtn6Click (17).
    void toggleLink(EditorLink link);
    void BitBtn1Click(); // Uložit
    void BitBtn7Click(); // Uložit jako...
    void pridej_skin(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildControls() override;
    void FormShow();
    void showSwatches();
    void showLinks();
    void preview(const EditorPreview &preview);

    SkinStore &m_skins;
    MainWindowColours &m_colours;
    ColourPicker &m_picker;
    LazyWindow<TForm8> m_newSkin;
    ColourScheme m_swatches;
    EditorLinks m_links;
    int m_editedSkin = -1;
    bool m_saveAsEnabled = false;

    std::array<ColourSwatch *, colourSlotCount> m_swatchWidgets{}; // by slot
    std::array<QLabel *, colourSlotCount> m_labels{}; // by slot
    std::array<QPushButton *, editorLinkCount> m_linkButtons{};
    QPushButton *m_saveAs = nullptr;
};

} // namespace denovka
