#include "gui/app/application_windows.h"

#include "gui/anniversaries/anniversary_info_window.h"
#include "gui/anniversaries/edit_anniversary_dialog.h"
#include "gui/anniversaries/new_anniversary_dialog.h"
#include "gui/app/autorun_dialog.h"
#include "gui/app/autorun_menu.h"
#include "gui/app/main_menu.h"
#include "gui/calendar/calendar_window.h"
#include "gui/calendar/name_search_window.h"
#include "gui/help/about_box.h"
#include "gui/help/help_menu.h"
#include "gui/help/help_window.h"
#include "gui/ical/calendar_exchange_menu.h"
#include "gui/notes/edit_note_dialog.h"
#include "gui/notes/new_note_dialog.h"
#include "gui/plans/edit_plan_dialog.h"
#include "gui/plans/new_plan_dialog.h"
#include "gui/plans/plan_info_window.h"
#include "gui/schedule/schedule_window.h"
#include "gui/skins/colour_editor.h"
#include "gui/skins/new_skin_dialog.h"
#include "gui/skins/other_windows_colours_dialog.h"
#include "gui/skins/rename_skin_dialog.h"
#include "gui/skins/skin_manager.h"
#include "gui/sync/sync_menu.h"
#include "gui/sync/sync_runner.h"
#include "gui/sync/sync_window.h"
#include "gui/tasks/alert_sound_window.h"
#include "gui/tasks/auto_delete_dialog.h"
#include "gui/tasks/edit_task_dialog.h"
#include "gui/tasks/missed_alert_window.h"
#include "gui/tasks/new_task_dialog.h"
#include "gui/tasks/task_info_window.h"

#include <QAction>
#include <QFileInfo>

#include <functional>
#include <type_traits>

namespace denovka {

namespace {

// A window made by `make` at its first showing.
template<typename Make>
auto lazily(Make make)
{
    using Window = std::remove_pointer_t<std::invoke_result_t<Make>>;
    return LazyWindow<Window>(std::function<Window *()>(std::move(make)));
}

} // namespace

// The factories read the other windows through `this`: each is made when a window that uses it is.
ApplicationWindows::ApplicationWindows(Services &services, const QString &executablePath, RecordFileLoads *startedLoads)
    : m_mainWindow(std::make_unique<TForm1>(services, executablePath, startedLoads))
{
    TForm1 *main = m_mainWindow.get();
    RecordStore &records = main->records();
    aboutBox = lazily([main, &services] { return new TAboutBox(main, services.shell); });
    nameSearchWindow = lazily(
        [main] { return new TForm_jmena(main, main->nameDays(), main->nameDayFileChoice(), main->today(), *main); });
    calendarWindow = lazily([this, main, &records, &services] {
        auto *window = new TForm2(main, records, main->settings(), *main, main->writers(),
                                  {main->today(), main->nameDays(), main->nameDayFileChoice()}, services);
        window->setInfoWindows({anniversaryInfoWindow, taskInfoWindow, planInfoWindow});
        return window;
    });
    auto *exchange = new CalendarExchangeMenu(main, main->menu(), records, *main, main->writers(), main->nameDays(),
                                              services, QFileInfo(executablePath).absolutePath());
    syncMenu = new SyncMenu(*main, services, exchange->importAction(), QFileInfo(executablePath).absolutePath());
    syncWindow =
        lazily([this, main, &services] { return new SyncWindow(main, syncMenu->runner(), services.prompter); });
    syncMenu->setWindow(syncWindow);
    helpWindow = lazily([main, &services] { return new Thelp(main, services.shell, *main); });
    new HelpMenu(main, main->menu(), *main, services.shell, helpWindow, main->dataFiles().dataDirectory);
    editNoteDialog = lazily([main, &records] { return new Tpozn_uprav(main, records, *main, main->writers()); });
    autorunDialog = lazily([main, &services, executablePath] {
        return new Tautorun_hod(main, services.autorun, services.prompter, *main, executablePath);
    });
    new AutorunMenu(main, main->menu(), services.autorun, services.prompter, *main, autorunDialog);
    missedAlertWindow = lazily([main] { return new TForm3(main); });
    alertSoundWindow = lazily([main, &services] { return new TForm4(main, main->settings(), *main, services); });
    QObject::connect(main->menu().Zmnitzvuk1, &QAction::triggered, main,
                     [this] { alertSoundWindow->Zmnitzvuk1Click(); });
    newNoteDialog = lazily([main, &records] { return new Tnova_pozn(main, records, *main, main->writers()); });
    newTaskDialog = lazily(
        [main, &records, &services] { return new Tvytvor(main, records, *main, *main, main->writers(), services); });
    editTaskDialog = lazily([main, &records, &services] { return new Tuprav(main, records, *main, *main, services); });
    anniversaryInfoWindow = lazily([this, main, &records, &services] {
        auto *window = new Thint_vyr(main, records, *main, services);
        window->setEditor([main, dialog = editAnniversaryDialog](qsizetype row, const RVyroci &copy) {
            dialog->setRadek(int(row));
            dialog->fill(copy);
            main->showCentred(dialog, true);
        });
        return window;
    });
    taskInfoWindow = lazily(
        [this, main, &records, &services] { return new Thint_upom(main, records, *main, services, editTaskDialog); });
    colourEditor = lazily([this, main, &services] {
        auto *window = new TFbarvy(main, main->skins(), main->colours(), services.colourPicker);
        window->setNewSkinDialog(newSkinDialog);
        return window;
    });
    otherWindowsColoursDialog = lazily([main] { return new Tcheckboxes(main, main->settings(), *main); });
    QObject::connect(main->menu().Barvyostatnchoken1, &QAction::triggered, main,
                     [this] { otherWindowsColoursDialog->Barvyostatnchoken1Click(); });
    newAnniversaryDialog =
        lazily([main, &records, &services] { return new Tnove_vyr(main, records, *main, *main, services); });
    editAnniversaryDialog =
        lazily([main, &records, &services] { return new Tvyr_uprav(main, records, *main, *main, services); });
    scheduleWindow = lazily([this, main, &records, &services] {
        auto *window = new Trozvrh(main, records, main->settings(), *main, main->writers(), services);
        window->setTaskInfoPass(taskInfoWindow);
        return window;
    });
    planInfoWindow = lazily([this, main, &records, &services] {
        auto *window = new Thint_plan(main, records, *main, services);
        window->setEditDialog(editPlanDialog);
        return window;
    });
    autoDeleteDialog = lazily([main] { return new TForm5(main, main->settings()); });
    newPlanDialog =
        lazily([main, &records, &services] { return new Tnovy_plan(main, records, *main, *main, services); });
    editPlanDialog =
        lazily([main, &records, &services] { return new Tplan_uprav(main, records, *main, *main, services); });
    skinManager = lazily([this, main, &services] {
        auto *window = new TForm6(main,
                                  {main->skins(), main->settings(), main->menu(), main->skinMenu(), main->colours(),
                                   *main, services.prompter, main->dataFiles().userSkins});
        window->setDialogs({renameSkinDialog, newSkinDialog, colourEditor});
        return window;
    });
    renameSkinDialog = lazily([main, &services] { return new TForm7(main, main->skins(), services.prompter); });
    newSkinDialog = lazily([main, &services] { return new TForm8(main, main->skins(), services.prompter); });
    QObject::connect(main->menu().Sprvceskin1, &QAction::triggered, main, [this] { skinManager->Sprvceskin1Click(); });
    main->setCompanions({nameSearchWindow, calendarWindow, aboutBox, newTaskDialog, editTaskDialog, missedAlertWindow,
                         autoDeleteDialog, newNoteDialog, editNoteDialog, newAnniversaryDialog, editAnniversaryDialog,
                         newPlanDialog, editPlanDialog, scheduleWindow});
}

// Destroying m_mainWindow also deletes its Qt children: the other windows and the two menu
// handlers.
ApplicationWindows::~ApplicationWindows() = default;

template<typename Each>
void ApplicationWindows::forEachSecondary(Each each) const
{
    each(aboutBox);
    each(nameSearchWindow);
    each(calendarWindow);
    each(helpWindow);
    each(editNoteDialog);
    each(autorunDialog);
    each(missedAlertWindow);
    each(alertSoundWindow);
    each(newNoteDialog);
    each(newTaskDialog);
    each(editTaskDialog);
    each(anniversaryInfoWindow);
    each(taskInfoWindow);
    each(colourEditor);
    each(otherWindowsColoursDialog);
    each(newAnniversaryDialog);
    each(editAnniversaryDialog);
    each(scheduleWindow);
    each(planInfoWindow);
    each(autoDeleteDialog);
    each(newPlanDialog);
    each(editPlanDialog);
    each(skinManager);
    each(renameSkinDialog);
    each(newSkinDialog);
    each(syncWindow);
}

QList<QWidget *> ApplicationWindows::madeSoFar() const
{
    QList<QWidget *> made;
    forEachSecondary([&made](const auto &window) {
        if (window.made()) {
            made.append(window.get());
        }
    });
    return made;
}

QList<QWidget *> ApplicationWindows::allInOrder() const
{
    QList<QWidget *> all{m_mainWindow.get()};
    forEachSecondary([&all](const auto &window) { all.append(window.get()); });
    return all;
}

} // namespace denovka
