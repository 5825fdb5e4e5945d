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
#include "gui/tasks/alert_sound_window.h"
#include "gui/tasks/auto_delete_dialog.h"
#include "gui/tasks/edit_task_dialog.h"
#include "gui/tasks/missed_alert_window.h"
#include "gui/tasks/new_task_dialog.h"
#include "gui/tasks/task_info_window.h"

#include <QAction>
#include <QFileInfo>

namespace denovka {

ApplicationWindows::ApplicationWindows(Services &services, const QString &executablePath)
    : m_mainWindow(std::make_unique<TForm1>(services, executablePath))
{
    TForm1 *main = m_mainWindow.get();
    aboutBox = new TAboutBox(main, services.shell);
    nameSearchWindow = new TForm_jmena(main, main->nameDays(), main->nameDayFileChoice(), main->today(), *main);
    calendarWindow = new TForm2(main, main->records(), main->settings(), *main, main->writers(),
                                {main->today(), main->nameDays(), main->nameDayFileChoice()}, services);
    new CalendarExchangeMenu(main, main->menu(), main->records(), *main, main->writers(), main->nameDays(), services,
                             QFileInfo(executablePath).absolutePath());
    helpWindow = new Thelp(main, services.shell, *main);
    new HelpMenu(main, main->menu(), *main, services.shell, *helpWindow, main->dataFiles().dataDirectory);
    editNoteDialog = new Tpozn_uprav(main, main->records(), *main, main->writers());
    autorunDialog = new Tautorun_hod(main, services.autorun, services.prompter, *main, executablePath);
    new AutorunMenu(main, main->menu(), services.autorun, services.prompter, *main, *autorunDialog);
    missedAlertWindow = new TForm3(main);
    alertSoundWindow = new TForm4(main, main->settings(), *main, services);
    QObject::connect(main->menu().Zmnitzvuk1, &QAction::triggered, alertSoundWindow, &TForm4::Zmnitzvuk1Click);
    newNoteDialog = new Tnova_pozn(main, main->records(), *main, main->writers());
    newTaskDialog = new Tvytvor(main, main->records(), *main, *main, main->writers(), services);
    editTaskDialog = new Tuprav(main, main->records(), *main, *main, services);
    anniversaryInfoWindow = new Thint_vyr(main, main->records(), *main, services);
    taskInfoWindow = new Thint_upom(main, main->records(), *main, services, *editTaskDialog);
    colourEditor = new TFbarvy(main, main->skins(), main->colours(), services.colourPicker);
    otherWindowsColoursDialog = new Tcheckboxes(main, main->settings(), *main);
    QObject::connect(main->menu().Barvyostatnchoken1, &QAction::triggered, otherWindowsColoursDialog,
                     &Tcheckboxes::Barvyostatnchoken1Click);
    newAnniversaryDialog = new Tnove_vyr(main, main->records(), *main, *main, services);
    editAnniversaryDialog = new Tvyr_uprav(main, main->records(), *main, *main, services);
    scheduleWindow = new Trozvrh(main, main->records(), main->settings(), *main, main->writers(), services);
    scheduleWindow->setTaskInfoPass(taskInfoWindow);
    planInfoWindow = new Thint_plan(main, main->records(), *main, services);
    autoDeleteDialog = new TForm5(main, main->settings());
    newPlanDialog = new Tnovy_plan(main, main->records(), *main, *main, services);
    editPlanDialog = new Tplan_uprav(main, main->records(), *main, *main, services);
    planInfoWindow->setEditDialog(editPlanDialog);
    skinManager = new TForm6(main,
                             {main->skins(), main->settings(), main->menu(), main->skinMenu(), main->colours(), *main,
                              services.prompter, main->dataFiles().userSkins});
    renameSkinDialog = new TForm7(main, main->skins(), services.prompter);
    newSkinDialog = new TForm8(main, main->skins(), services.prompter);
    colourEditor->setNewSkinDialog(newSkinDialog);
    skinManager->setDialogs({renameSkinDialog, newSkinDialog, colourEditor});
    QObject::connect(main->menu().Sprvceskin1, &QAction::triggered, skinManager, &TForm6::Sprvceskin1Click);
    calendarWindow->setInfoWindows({anniversaryInfoWindow, taskInfoWindow, planInfoWindow});
    anniversaryInfoWindow->setEditor([main, dialog = editAnniversaryDialog](qsizetype row, const RVyroci &copy) {
        dialog->setRadek(int(row));
        dialog->fill(copy);
        main->showCentred(dialog, true);
    });
    main->setCompanions({nameSearchWindow, calendarWindow, aboutBox, newTaskDialog, editTaskDialog, missedAlertWindow,
                         autoDeleteDialog, newNoteDialog, editNoteDialog, newAnniversaryDialog, editAnniversaryDialog,
                         newPlanDialog, editPlanDialog, scheduleWindow});
}

ApplicationWindows::~ApplicationWindows() = default;

QList<QWidget *> ApplicationWindows::inCreationOrder() const
{
    return {m_mainWindow.get(),
            aboutBox,
            nameSearchWindow,
            calendarWindow,
            helpWindow,
            editNoteDialog,
            autorunDialog,
            missedAlertWindow,
            alertSoundWindow,
            newNoteDialog,
            newTaskDialog,
            editTaskDialog,
            anniversaryInfoWindow,
            taskInfoWindow,
            colourEditor,
            otherWindowsColoursDialog,
            newAnniversaryDialog,
            editAnniversaryDialog,
            scheduleWindow,
            planInfoWindow,
            autoDeleteDialog,
            newPlanDialog,
            editPlanDialog,
            skinManager,
            renameSkinDialog,
            newSkinDialog};
}

} // namespace denovka
