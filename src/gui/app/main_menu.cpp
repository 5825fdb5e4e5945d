/*
 * Builds the whole menu tree in the constructor and later splits its bar into two rows or joins
 * them again. The items are public pointers for other code to connect to, check and enable, while
 * the bars and the list of menus to be moved stay private. A move takes a menu's action from one
 * bar to the other, so the same QMenu objects and items serve both layouts. Colours go to the
 * first bar and, once it exists, to the second.
 */
#include "gui/app/main_menu.h"

#include "gui/app/main_window_geometry.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace denovka {

namespace {

using namespace MainWindowGeometry;

// The bar owns the menu it returns. The name is read as Latin-1, which is enough for plain ASCII
// names; captions come as QString because letters such as ř are not in that set.
QMenu *addMenu(QMenuBar *bar, const char *name, const QString &title)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *addItem(QMenu *menu, const char *name, const QString &caption, bool checkable = false)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

} // namespace

MainMenu::MainMenu(QWidget *client)
    : QObject(client)
    , m_client(client)
{
    m_bar = new FlatMenuBar(client);
    m_bar->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    // A native bar would leave the window on platforms with a global menu bar, and then neither
    // the geometry set below nor a second row under it would have a meaning.
    m_bar->setNativeMenuBar(false);
    m_bar->setGeometry(0, 0, fullClientSize.width(), menuHeight);

    Funkce1 = addMenu(m_bar, "Funkce1", QStringLiteral("Funkce"));
    Kalend1 = addItem(Funkce1, "Kalend1", QStringLiteral("Kalendář..."));
    rozvrh_show = addItem(Funkce1, "rozvrh_show", QStringLiteral("Rozvrh úkolníčku..."));
    Kestnjmna1 = addItem(Funkce1, "Kestnjmna1", QStringLiteral("Křestní jména..."));
    Funkce1->addSeparator();
    Skrtkolnek1 = addItem(Funkce1, "Skrtkolnek1", QStringLiteral("Skrýt úkolníček / výročí"), true);
    Skrtpanelsdaten1 = addItem(Funkce1, "Skrtpanelsdaten1", QStringLiteral("Skrýt panel s datem"), true);
    Funkce1->addSeparator();
    Autorun1 = Funkce1->addMenu(QStringLiteral("Autorun"));
    Autorun1->setObjectName(QStringLiteral("Autorun1"));
    Vytvoit1 = addItem(Autorun1, "Vytvoit1", QStringLiteral("Vytvořit"));
    Smazat1 = addItem(Autorun1, "Smazat1", QStringLiteral("Smazat"));
    jazyk = addItem(Funkce1, "jazyk", QStringLiteral("Jazyk kalendáře..."));
    prodleva = addItem(Funkce1, "prodleva", QStringLiteral("Automatické mazání..."));
    traybar = addItem(Funkce1, "traybar", QStringLiteral("Minimalizace do lišty"), true);
    minimalizovat = addItem(Funkce1, "minimalizovat", QStringLiteral("Po spuštění minimalizovat"), true);
    Funkce1->addSeparator();
    Konec1 = addItem(Funkce1, "Konec1", QStringLiteral("Konec"));
    traybar->setChecked(true);
    minimalizovat->setChecked(true);

    QMenu *tasks = addMenu(m_bar, "kolnek1", QStringLiteral("Úkolníček"));
    Novzznam1 = addItem(tasks, "Novzznam1", QStringLiteral("Nový úkol..."));
    upravit1 = addItem(tasks, "upravit1", QStringLiteral("Upravit aktuální úkol..."));
    vymazat1 = addItem(tasks, "vymazat1", QStringLiteral("Vymazat aktuální"));
    tasks->addSeparator();
    Zmnitzvuk1 = addItem(tasks, "Zmnitzvuk1", QStringLiteral("Změnit zvuk..."));

    QMenu *anniversaries = addMenu(m_bar, "Vroc1", QStringLiteral("Výročí"));
    vytvor2 = addItem(anniversaries, "vytvor2", QStringLiteral("Nové výročí..."));
    uprav2 = addItem(anniversaries, "uprav2", QStringLiteral("Upravit aktuální..."));
    vymaz2 = addItem(anniversaries, "vymaz2", QStringLiteral("Vymazat aktuální"));

    QMenu *plans = addMenu(m_bar, "Plnova1", QStringLiteral("Plánovač"));
    Novpln1 = addItem(plans, "Novpln1", QStringLiteral("Nový plán..."));
    upravit3 = addItem(plans, "upravit3", QStringLiteral("Upravit aktuální..."));
    vymazat3 = addItem(plans, "vymazat3", QStringLiteral("Vymazat aktuální"));

    QMenu *notes = addMenu(m_bar, "Poznmkova1", QStringLiteral("Poznámkovač"));
    Novpoznmka1 = addItem(notes, "Novpoznmka1", QStringLiteral("Nová poznámka..."));
    uprav4 = addItem(notes, "uprav4", QStringLiteral("Upravit aktuální..."));
    vymaz4 = addItem(notes, "vymaz4", QStringLiteral("Vymazat aktuální"));

    QMenu *skins = addMenu(m_bar, "Skiny1", QStringLiteral("Skiny"));
    // A QActionGroup is exclusive by default, so checking one skin unchecks the one before it.
    // Only what addSkin makes joins the group; Sprvceskin1 and Barvyostatnchoken1 stay ordinary
    // commands.
    auto *skinGroup = new QActionGroup(this);
    const auto addSkin = [&](const char *name, const QString &caption) {
        QAction *skin = addItem(skins, name, caption, true);
        skinGroup->addAction(skin);
        return skin;
    };
    Klasickskin1 = addSkin("Klasickskin1", QStringLiteral("Classic skin"));
    skins->addSeparator();
    Modra1 = addSkin("Modra1", QStringLiteral("Navy skin"));
    sky = addSkin("sky", QStringLiteral("Sky skin"));
    Sunskin1 = addSkin("Sunskin1", QStringLiteral("Sun skin"));
    grass = addSkin("grass", QStringLiteral("Grass skin"));
    Goldskin1 = addSkin("Goldskin1", QStringLiteral("Gold skin"));
    evening = addSkin("evening", QStringLiteral("Evening skin"));
    Blackskin1 = addSkin("Blackskin1", QStringLiteral("Dark skin"));
    user01 = addSkin("user01", QString());
    user02 = addSkin("user02", QString());
    user03 = addSkin("user03", QString());
    user04 = addSkin("user04", QString());
    user05 = addSkin("user05", QString());
    skins->addSeparator();
    Sprvceskin1 = addItem(skins, "Sprvceskin1", QStringLiteral("Správce skinů..."));
    skins->addSeparator();
    Barvyostatnchoken1 = addItem(skins, "Barvyostatnchoken1", QStringLiteral("Barvy ostatních oken..."));
    skins->addSeparator();
    QMenu *clockStyles = skins->addMenu(QStringLiteral("Styl hodin"));
    clockStyles->setObjectName(QStringLiteral("Stylhodin1"));
    // A group of its own keeps the clock style apart from the skin, so one of each can be checked
    // at the same time.
    auto *clockGroup = new QActionGroup(this);
    Ana1 = addItem(clockStyles, "Ana1", QStringLiteral("Analogové hodiny"), true);
    Digit_s = addItem(clockStyles, "Digit_s", QStringLiteral("Digitální hodiny s ciferníkem"), true);
    Digit_bez = addItem(clockStyles, "Digit_bez", QStringLiteral("Digitální hodiny bez ciferníku"), true);
    for (QAction *style : {Ana1, Digit_s, Digit_bez}) {
        clockGroup->addAction(style);
    }
    Ana1->setChecked(true);

    m_helpMenu = addMenu(m_bar, "Npovda1", QStringLiteral("Nápověda"));
    kolnek2 = addItem(m_helpMenu, "kolnek2", QStringLiteral("Nápověda"));
    faq = addItem(m_helpMenu, "faq", QStringLiteral("FAQ (Často kladené otázky)"));
    Domovskstrnka1 = addItem(m_helpMenu, "Domovskstrnka1", QStringLiteral("Domovská stránka programu"));
    Oprogramu1 = addItem(m_helpMenu, "Oprogramu1", QStringLiteral("O programu..."));
    // The order matters: arrangeRows goes through this list from front to back, and the menus take
    // the same order in either row.
    m_secondRowMenus = {plans, notes, skins};

    // The commands that edit or delete an entry start out disabled, and no code in this class
    // enables them.
    for (QAction *command : {upravit1, vymazat1, uprav2, vymaz2, upravit3, vymazat3, uprav4, vymaz4}) {
        command->setEnabled(false);
    }
    // Qt fills a menu only when it opens, so the menu's own preparation runs before its items show.
    connect(Funkce1, &QMenu::aboutToShow, this, [this] { Skrtpanelsdaten1->setEnabled(Skrtkolnek1->isChecked()); });
}

void MainMenu::arrangeRows(bool compact)
{
    // Made once and then kept, hidden while the layout is full. It takes over the first row's
    // present colours, because setBarColours could not reach it before it existed.
    if (!m_secondRow) {
        m_secondRow = new FlatMenuBar(m_client);
        m_secondRow->setObjectName(QStringLiteral("menuBarRow2"));
        m_secondRow->setColours(m_bar->colours());
        m_secondRow->setNativeMenuBar(false);
        m_secondRow->setGeometry(0, menuHeight, compactClientSize.width(), menuHeight);
    }
    // The row the menus leave: on entering compact mode that is the first bar, on the way back the
    // second.
    QMenuBar *from = compact ? m_bar : m_secondRow;
    for (QMenu *menu : std::as_const(m_secondRowMenus)) {
        from->removeAction(menu->menuAction());
        if (compact) {
            m_secondRow->addAction(menu->menuAction());
        } else {
            // Each menu goes in directly before the help menu, so inserting them in list order
            // gives plans, notes, skins, help. The help menu's action therefore has to stay in the
            // first bar even in compact mode, where it is only made invisible.
            m_bar->insertAction(m_helpMenu->menuAction(), menu->menuAction());
        }
    }
    m_helpMenu->menuAction()->setVisible(!compact);
    m_secondRow->setVisible(compact);
    // The bar's geometry is set by hand, so its width has to be changed here to follow the
    // window's.
    m_bar->setGeometry(0, 0, compact ? compactClientSize.width() : fullClientSize.width(), menuHeight);
}

void MainMenu::setBarColours(const MenuBarColours &colours)
{
    m_bar->setColours(colours);
    if (m_secondRow) {
        m_secondRow->setColours(colours);
    }
}

} // namespace denovka
