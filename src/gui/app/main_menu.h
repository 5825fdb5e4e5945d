#pragma once

#include "gui/widgets/flat_menu_bar.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace denovka {

// The main window's menu bar, its items by their names, and its second row in compact mode.
// Each item keeps its name as object name too, for whoever looks at the window from outside.
class MainMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainMenu)

public:
    explicit MainMenu(QWidget *client);

    QMenuBar *bar() const { return m_bar; }
    // Moves the plan, note and skin menus to a second row in compact mode and back.
    void arrangeRows(bool compact);
    // Both rows of the bar in these colours; nothing is repainted when they are the bar's already.
    void setBarColours(const MenuBarColours &colours);
    const MenuBarColours &barColours() const { return m_bar->colours(); }

    QMenu *Funkce1 = nullptr;
    QAction *Kalend1 = nullptr;
    QAction *rozvrh_show = nullptr;
    QAction *Kestnjmna1 = nullptr;
    QAction *Skrtkolnek1 = nullptr;
    QAction *Skrtpanelsdaten1 = nullptr;
    QMenu *Autorun1 = nullptr;
    QAction *Vytvoit1 = nullptr;
    QAction *Smazat1 = nullptr;
    QAction *jazyk = nullptr;
    QAction *prodleva = nullptr;
    QAction *traybar = nullptr;
    QAction *minimalizovat = nullptr;
    QAction *Konec1 = nullptr;

    QAction *Novzznam1 = nullptr;
    QAction *upravit1 = nullptr;
    QAction *vymazat1 = nullptr;
    QAction *Zmnitzvuk1 = nullptr;

    QAction *vytvor2 = nullptr;
    QAction *uprav2 = nullptr;
    QAction *vymaz2 = nullptr;

    QAction *Novpln1 = nullptr;
    QAction *upravit3 = nullptr;
    QAction *vymazat3 = nullptr;

    QAction *Novpoznmka1 = nullptr;
    QAction *uprav4 = nullptr;
    QAction *vymaz4 = nullptr;

    QAction *Klasickskin1 = nullptr;
    QAction *Modra1 = nullptr;
    QAction *sky = nullptr;
    QAction *Sunskin1 = nullptr;
    QAction *grass = nullptr;
    QAction *Goldskin1 = nullptr;
    QAction *evening = nullptr;
    QAction *Blackskin1 = nullptr;
    QAction *user01 = nullptr;
    QAction *user02 = nullptr;
    QAction *user03 = nullptr;
    QAction *user04 = nullptr;
    QAction *user05 = nullptr;
    QAction *Sprvceskin1 = nullptr;
    QAction *Barvyostatnchoken1 = nullptr;
    QAction *Ana1 = nullptr;
    QAction *Digit_s = nullptr;
    QAction *Digit_bez = nullptr;

    QAction *kolnek2 = nullptr;
    QAction *faq = nullptr;
    QAction *Domovskstrnka1 = nullptr;
    QAction *Oprogramu1 = nullptr;

private:
    QWidget *m_client;
    FlatMenuBar *m_bar = nullptr;
    // Made at the first change to compact mode: most users never make it.
    FlatMenuBar *m_secondRow = nullptr;
    QList<QMenu *> m_secondRowMenus;
    QMenu *m_helpMenu = nullptr;
};

} // namespace denovka
