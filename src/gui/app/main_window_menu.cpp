/*
 * Builds the window's main menu and the context menus of its four record lists, and switches the
 * window between a wide layout and a narrow compact one. Actions are looked up by object name
 * through action(), so buildMenu() has to run before anything that needs one, buildTaskTab()
 * included. Context-menu entries carry no logic of their own: they trigger the matching main-menu
 * action. The check marks of Skrtkolnek1 and Skrtpanelsdaten1 record the layout, while their
 * handlers decide by which widget is hidden and then set the marks to match.
 */
#include "gui/app/main_window.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/record_list.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace denovka {

namespace {

constexpr int menuHeight = 24;
// Two rows of menuHeight, as compact mode moves some menus to a second bar below the first.
constexpr int compactMenuHeight = 48;
constexpr QSize fullClientSize(640, 305);
constexpr QSize compactClientSize(208, 329);
// Ends above 264, where the date panel starts in compact mode, so this height fits only while that
// panel is hidden.
constexpr int compactWithoutDateHeight = 248;
// Counted from the top of the clock panels: 24 + 216 puts the date panel at 240 of 305 in the full
// window, 48 + 216 at 264 of 329 in the compact one. Both leave 65 pixels below its top, so these
// heights have to change together.
constexpr int datePanelOffset = 216;

struct MenuEntry
{
    const char *name; // the action's object name; nullptr for a separator
    const char *caption;
};

// The bar owns the menu and the menu owns its actions, which places them in the window's object
// tree where action() searches. Action names must be unique there, as the lookup returns a single
// match.
QMenu *addMenu(QMenuBar *bar, const char *name, const QString &title, std::initializer_list<MenuEntry> entries)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    for (const MenuEntry &entry : entries) {
        if (!entry.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
    }
    return menu;
}

} // namespace

QAction *TForm1::action(const char *name) const
{
    // Asked for at every selection change; the actions live as long as the window.
    const QString key = QString::fromLatin1(name);
    // A reference into the cache, so the assignment below also stores the result. A name that is
    // not found leaves nullptr and is searched for again next time; the callers here use the
    // result without a null test, so names must match buildMenu() exactly.
    QAction *&found = m_actions[key];
    if (!found) {
        found = findChild<QAction *>(key);
    }
    return found;
}

void TForm1::buildMenu(QWidget *client)
{
    m_menuBar = new QMenuBar(client);
    m_menuBar->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    // Keeps the bar inside the client area on platforms with a global menu bar; the layout
    // reserves the top 24 pixels for it.
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->setGeometry(0, 0, fullClientSize.width(), menuHeight);

    QMenu *functions = addMenu(m_menuBar, "Funkce1", QStringLiteral("Funkce"),
                               {{"Kalend1", "Kalendář..."},
                                {"rozvrh_show", "Rozvrh úkolníčku..."},
                                {"Kestnjmna1", "Křestní jména..."},
                                {nullptr, nullptr},
                                {"Skrtkolnek1", "Skrýt úkolníček / výročí"},
                                {"Skrtpanelsdaten1", "Skrýt panel s datem"},
                                {nullptr, nullptr}});
    // Added once the helper has returned, so the submenu lands below the separator that closes the
    // list above. The remaining entries are appended one by one after it to keep their place.
    QMenu *autorun = functions->addMenu(QStringLiteral("Autorun"));
    autorun->setObjectName(QStringLiteral("Autorun1"));
    autorun->addAction(QStringLiteral("Vytvořit"))->setObjectName(QStringLiteral("Vytvoit1"));
    autorun->addAction(QStringLiteral("Smazat"))->setObjectName(QStringLiteral("Smazat1"));
    for (const MenuEntry &entry : std::initializer_list<MenuEntry>{{"jazyk", "Jazyk kalendáře..."},
                                                                   {"prodleva", "Automatické mazání..."},
                                                                   {"traybar", "Minimalizace do lišty"},
                                                                   {"minimalizovat", "Po spuštění minimalizovat"}}) {
        functions->addAction(QString::fromUtf8(entry.caption))->setObjectName(QString::fromLatin1(entry.name));
    }
    functions->addSeparator();
    functions->addAction(QStringLiteral("Konec"))->setObjectName(QStringLiteral("Konec1"));

    addMenu(m_menuBar, "kolnek1", QStringLiteral("Úkolníček"),
            {{"Novzznam1", "Nový úkol..."},
             {"upravit1", "Upravit aktuální úkol..."},
             {"vymazat1", "Vymazat aktuální"},
             {nullptr, nullptr},
             {"Zmnitzvuk1", "Změnit zvuk..."}});
    addMenu(m_menuBar, "Vroc1", QStringLiteral("Výročí"),
            {{"vytvor2", "Nové výročí..."}, {"uprav2", "Upravit aktuální..."}, {"vymaz2", "Vymazat aktuální"}});
    QMenu *plans =
        addMenu(m_menuBar, "Plnova1", QStringLiteral("Plánovač"),
                {{"Novpln1", "Nový plán..."}, {"upravit3", "Upravit aktuální..."}, {"vymazat3", "Vymazat aktuální"}});
    QMenu *notes = addMenu(
        m_menuBar, "Poznmkova1", QStringLiteral("Poznámkovač"),
        {{"Novpoznmka1", "Nová poznámka..."}, {"uprav4", "Upravit aktuální..."}, {"vymaz4", "Vymazat aktuální"}});
    QMenu *skins = addMenu(m_menuBar, "Skiny1", QStringLiteral("Skiny"),
                           {{"Klasickskin1", "Classic skin"},
                            {nullptr, nullptr},
                            {"Modra1", "Navy skin"},
                            {"sky", "Sky skin"},
                            {"Sunskin1", "Sun skin"},
                            {"grass", "Grass skin"},
                            {"Goldskin1", "Gold skin"},
                            {"evening", "Evening skin"},
                            {"Blackskin1", "Dark skin"},
                            {"user01", ""},
                            {"user02", ""},
                            {"user03", ""},
                            {"user04", ""},
                            {"user05", ""},
                            {nullptr, nullptr},
                            {"Sprvceskin1", "Správce skinů..."},
                            {nullptr, nullptr},
                            {"Barvyostatnchoken1", "Barvy ostatních oken..."},
                            {nullptr, nullptr}});
    // A QActionGroup is exclusive by default: checking one skin unchecks the previous one. The
    // skin manager and the colours entry are left out of the names below and so stay plain
    // commands. The five user slots start with empty captions.
    auto *skinGroup = new QActionGroup(this);
    for (const char *name : {"Klasickskin1", "Modra1", "sky", "Sunskin1", "grass", "Goldskin1", "evening", "Blackskin1",
                             "user01", "user02", "user03", "user04", "user05"}) {
        QAction *skin = action(name);
        skin->setCheckable(true);
        skinGroup->addAction(skin);
    }
    QMenu *clockStyles = skins->addMenu(QStringLiteral("Styl hodin"));
    clockStyles->setObjectName(QStringLiteral("Stylhodin1"));
    auto *clockGroup = new QActionGroup(this);
    const std::array<std::pair<const char *, QString>, 3> styles{
        {{"Ana1", QStringLiteral("Analogové hodiny")},
         {"Digit_s", QStringLiteral("Digitální hodiny s ciferníkem")},
         {"Digit_bez", QStringLiteral("Digitální hodiny bez ciferníku")}}};
    for (const auto &[name, caption] : styles) {
        QAction *style = clockStyles->addAction(caption);
        style->setObjectName(QString::fromLatin1(name));
        style->setCheckable(true);
        clockGroup->addAction(style);
    }
    // setChecked() does not emit triggered(), so setting the initial style does not run
    // Ana1Click().
    action("Ana1")->setChecked(true);

    m_helpMenu = addMenu(m_menuBar, "Npovda1", QStringLiteral("Nápověda"),
                         {{"kolnek2", "Nápověda"},
                          {"faq", "FAQ (Často kladené otázky)"},
                          {"Domovskstrnka1", "Domovská stránka programu"},
                          {"Oprogramu1", "O programu..."}});
    // arrangeMenuRows() moves the menus in this order, so it must match their left-to-right order
    // in the main bar.
    m_secondRowMenus = {plans, notes, skins};

    for (const char *name : {"Skrtkolnek1", "Skrtpanelsdaten1", "traybar", "minimalizovat"}) {
        action(name)->setCheckable(true);
    }
    action("traybar")->setChecked(true);
    action("minimalizovat")->setChecked(true);
    // Editing and deleting need a selected record, and nothing is selected yet. For tasks,
    // lvZaznamyClick() and clearTaskDetails() switch the two commands from then on.
    for (const char *name : {"upravit1", "vymazat1", "uprav2", "vymaz2", "upravit3", "vymazat3", "uprav4", "vymaz4"}) {
        action(name)->setEnabled(false);
    }

    // Qt fills a menu only when it opens, so the menu's own preparation runs before its items show.
    connect(functions, &QMenu::aboutToShow, this, &TForm1::Funkce1Click);
    // Only part of the actions are connected here; the task commands Novzznam1, upravit1 and
    // vymazat1 get their handlers in buildTaskTab().
    connect(action("Kalend1"), &QAction::triggered, this, &TForm1::Kalend1Click);
    connect(action("Kestnjmna1"), &QAction::triggered, this, &TForm1::Kestnjmna1Click);
    connect(action("Skrtkolnek1"), &QAction::triggered, this, &TForm1::Skrtkolnek1Click);
    connect(action("Skrtpanelsdaten1"), &QAction::triggered, this, &TForm1::Skrtpanelsdaten1Click);
    connect(action("Konec1"), &QAction::triggered, this, &QWidget::close);
    connect(action("Ana1"), &QAction::triggered, this, &TForm1::Ana1Click);
    connect(action("Digit_s"), &QAction::triggered, this, &TForm1::Digit_sClick);
    connect(action("Digit_bez"), &QAction::triggered, this, &TForm1::Digit_bezClick);
    connect(action("Oprogramu1"), &QAction::triggered, this, &TForm1::Oprogramu1Click);
    connect(action("prodleva"), &QAction::triggered, this, &TForm1::prodlevaClick);
}

void TForm1::buildContextMenus()
{
    // The two arrays run in parallel: entry i triggers command i. Index 0 creates, 1 edits and 2
    // deletes, and the enabling of entries below relies on that order.
    struct ContextMenu
    {
        RecordList *list;
        const char *name;
        std::array<std::pair<const char *, const char *>, 3> entries; // own name, caption
        std::array<const char *, 3> commands; // the main-menu items they run
    };
    const std::array<ContextMenu, 4> menus{{
        {m_anniversaryList,
         "popup_vyr",
         {{{"pop_nove_vyr", "Nové výročí..."},
           {"pop_upr_vyr", "Upravit aktuální výročí..."},
           {"pop_maz_vyr", "Smazat aktuální výročí"}}},
         {"vytvor2", "uprav2", "vymaz2"}},
        {m_taskList,
         "popup_ukol",
         {{{"pop_novy_uk", "Nový úkol..."},
           {"pop_upr_uk", "Upravit aktuální úkol..."},
           {"pop_maz_uk", "Smazat aktuální úkol"}}},
         {"Novzznam1", "upravit1", "vymazat1"}},
        {m_planList,
         "popup_plan",
         {{{"pop_novy_plan", "Nový plán..."},
           {"pop_upr_plan", "Upravit aktuální plán..."},
           {"pop_maz_plan", "Smazat aktuální plán"}}},
         {"Novpln1", "upravit3", "vymazat3"}},
        {m_noteList,
         "popup_pozn",
         {{{"pop_nov_po", "Nová poznámka..."},
           {"pop_up_po", "Upravit aktuální poznámku..."},
           {"pop_maz_po", "Smazat aktuální poznámku"}}},
         {"Novpoznmka1", "uprav4", "vymaz4"}},
    }};
    for (const ContextMenu &context : menus) {
        auto *menu = new QMenu(context.list);
        menu->setObjectName(QString::fromLatin1(context.name));
        std::array<QAction *, 3> entries{};
        for (int i = 0; i < 3; ++i) {
            entries[i] = menu->addAction(QString::fromUtf8(context.entries[i].second));
            entries[i]->setObjectName(QString::fromLatin1(context.entries[i].first));
            QAction *command = action(context.commands[i]);
            // A disabled main-menu command does nothing, whoever asks for it.
            connect(entries[i], &QAction::triggered, command, [command] {
                if (command->isEnabled()) {
                    command->trigger();
                }
            });
        }
        RecordList *list = context.list;
        // The selection is read each time the menu opens, so no signal has to keep the entries up
        // to date. Row 0 is a valid selection; a negative row means none.
        connect(menu, &QMenu::aboutToShow, list, [list, entries] {
            const bool selected = list->selectedRow() >= 0;
            entries[1]->setEnabled(selected);
            entries[2]->setEnabled(selected);
        });
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scrolling view the requested position is relative to the viewport, not to the
        // outer widget, hence the mapping through viewport(). popup() returns at once, without a
        // nested event loop.
        connect(list, &QWidget::customContextMenuRequested, menu,
                [menu, list](const QPoint &at) { menu->popup(list->viewport()->mapToGlobal(at)); });
    }
}

// Inside Skrtkolnek1Click() the mark is brought into line only after the menus and panels have
// moved, so the helpers called there take the mode or position as an argument instead of asking
// here.
bool TForm1::isCompact() const
{
    return action("Skrtkolnek1")->isChecked();
}

void TForm1::Funkce1Click()
{
    // The date panel can be hidden only in compact mode, since hiding it resizes the window to the
    // compact width.
    action("Skrtpanelsdaten1")->setEnabled(isCompact());
}

void TForm1::placeClockPanels(int top)
{
    // Both panels share one position, whichever is showing, so the date panel can be placed from
    // the analogue one alone.
    m_analogPanel->move(0, top);
    m_digitalPanel->move(0, top);
}

// The second row exists from the first change to compact mode on: most users never make it.
QMenuBar *TForm1::secondMenuRow()
{
    // A child widget created after its parent was shown stays hidden until it is shown itself;
    // arrangeMenuRows() does that with setVisible().
    if (!m_menuBarRow2) {
        m_menuBarRow2 = new QMenuBar(m_client);
        m_menuBarRow2->setObjectName(QStringLiteral("menuBarRow2"));
        m_menuBarRow2->setNativeMenuBar(false);
        m_menuBarRow2->setGeometry(0, menuHeight, compactClientSize.width(), menuHeight);
    }
    return m_menuBarRow2;
}

// Only the menus' actions move between the bars. The QMenu objects remain children of the main
// bar, so their ownership and the lookup by name are unaffected.
void TForm1::arrangeMenuRows(bool compact)
{
    QMenuBar *secondRow = secondMenuRow();
    QMenuBar *from = compact ? m_menuBar : secondRow;
    for (QMenu *menu : std::as_const(m_secondRowMenus)) {
        // removeAction() detaches without deleting. Left out, the menu would appear in both bars.
        from->removeAction(menu->menuAction());
        if (compact) {
            secondRow->addAction(menu->menuAction());
        } else {
            // Each menu goes in directly before the help menu, so three insertions in list order
            // restore plans, notes, skins, help.
            m_menuBar->insertAction(m_helpMenu->menuAction(), menu->menuAction());
        }
    }
    m_helpMenu->menuAction()->setVisible(!compact);
    secondRow->setVisible(compact);
    m_menuBar->setGeometry(0, 0, compact ? compactClientSize.width() : fullClientSize.width(), menuHeight);
}

// Switches by the caption's hidden state, not by the check mark: a click has already flipped the
// mark when triggered() arrives, whereas Novzznam1Click() and upozorneni() call this directly with
// the mark unchanged. Setting the mark explicitly serves both paths. isHidden() reports the
// widget's own flag, so it holds even while its tab page is not showing.
void TForm1::Skrtkolnek1Click()
{
    QAction *compact = action("Skrtkolnek1");
    if (!m_taskListCaption->isHidden()) {
        m_taskListCaption->hide();
        setFixedSize(compactClientSize);
        arrangeMenuRows(true);
        placeClockPanels(compactMenuHeight);
        compact->setChecked(true);
        action("upravit1")->setEnabled(false);
        action("vymazat1")->setEnabled(false);
    } else {
        m_taskListCaption->show();
        setFixedSize(fullClientSize);
        arrangeMenuRows(false);
        placeClockPanels(menuHeight);
        m_pageControl->move(m_pageControl->x(), menuHeight);
        compact->setChecked(false);
        // Leaving compact mode gives the commands back only if a task is still selected.
        if (m_taskList->selectedRow() >= 0) {
            action("upravit1")->setEnabled(true);
            action("vymazat1")->setEnabled(true);
        }
        QAction *hideDate = action("Skrtpanelsdaten1");
        if (hideDate->isChecked()) {
            // The full layout always includes the date panel. The handler below sees it hidden and
            // shows it, but also sets the height to 329, so the full size of 640 x 305 has to be
            // set again afterwards.
            hideDate->setChecked(false);
            Skrtpanelsdaten1Click();
            setFixedSize(fullClientSize);
        }
    }
    // Runs last because it reads the clock panel's new position: y becomes 264 in compact mode and
    // 240 in full mode.
    m_datePanel->move(m_datePanel->x(), m_analogPanel->y() + datePanelOffset);
}

// Goes by the panel's real state for the same reason as Skrtkolnek1Click(): a click flips the mark
// beforehand, and a direct call does not.
void TForm1::Skrtpanelsdaten1Click()
{
    QAction *hideDate = action("Skrtpanelsdaten1");
    if (!m_datePanel->isHidden()) {
        m_datePanel->hide();
        setFixedSize(compactClientSize.width(), compactWithoutDateHeight);
        placeClockPanels(compactMenuHeight);
        hideDate->setChecked(true);
    } else {
        m_datePanel->show();
        // Keeps the current width, as this branch also runs while the window returns to full
        // width.
        setFixedSize(width(), compactClientSize.height());
        hideDate->setChecked(false);
    }
}

} // namespace denovka
