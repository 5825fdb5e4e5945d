#pragma once

#include "core/skins/built_in_skins.h"
#include "core/skins/skin_manager_rules.h"
#include "gui/widgets/lazy_dialog.h"
#include "gui/widgets/lazy_window.h"

#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace denovka {

class MainMenu;
class MainWindowColours;
class Prompter;
class SettingsStore;
class SkinMenu;
class SkinStore;
class TFbarvy;
class TForm7;
class TForm8;
class WindowHost;

// "Správce uživatelských skinů": the user skins created, edited, renamed, deleted and previewed,
// and put into the five slots of the "Skiny" menu. Changes to the skins act on the run's list at
// once and reach the file when the window closes, by "OK" or "Cancel"; the slots change only with
// "OK".
class TForm6 final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm6)

public:
    struct Parts
    {
        SkinStore &skins;
        SettingsStore &settings;
        MainMenu &menu;
        SkinMenu &skinMenu;
        MainWindowColours &colours;
        WindowHost &host;
        Prompter &prompter;
        QString skinsFile;
    };
    struct Dialogs
    {
        LazyWindow<TForm7> rename;
        LazyWindow<TForm8> newSkin;
        LazyWindow<TFbarvy> editor;
    };

    TForm6(QWidget *parent, Parts parts);

    void setDialogs(const Dialogs &dialogs) { m_dialogs = dialogs; }

    // "Správce skinů...": the window, modal and centred on the main window, while the main timer
    // colours the menu bar from the preview.
    void Sprvceskin1Click();

    // The entry selected in the list, the preview, the slot lists; -1 for none.
    const SkinManagerState &state() const { return m_state; }
    QString status() const;

    void ListView1Click();
    void BitBtn6Click(); // Použít vybraný skin
    void BitBtn5Click(); // Upravit vybraný skin
    void BitBtn4Click(); // Přejmenovat vybraný skin
    void BitBtn3Click(); // Smazat vybraný skin
    void BitBtn7Click(); // Vytvořit nový skin
    void BitBtn1Click(); // OK
    void BitBtn2Click(); // Cancel

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    void FormShow();
    void nuluj_boxy();
    void serad_skiny();
    void barvy_pro_upravu(int index);
    void barvy_pro_upravu_standart(BuiltInSkin skin);
    void runEditor();
    void select(int index);
    void preview(int index);
    void showStandardStatus();
    void showSlotPositions();
    void enableSkinButtons(bool enabled);
    void closed(int result);

    Parts m_parts;
    Dialogs m_dialogs;
    SkinManagerState m_state;
    bool m_returning = false; // shown again after the colour editor: not a new opening

    QListWidget *m_list = nullptr;
    std::array<QPushButton *, 4> m_skinButtons{}; // use, edit, rename, delete
    QLabel *m_status = nullptr;
    std::array<QComboBox *, userSlotCount> m_slotLists{};
};

} // namespace denovka
