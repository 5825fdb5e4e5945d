/*
 * Holds the main window through an owning pointer and the other windows through plain ones. The
 * constructor fills them all, so code that has a finished object can use them without a null
 * check, for as long as that object lives.
 */
#pragma once

#include "gui/app/main_window.h"

#include <QList>

#include <memory>

namespace denovka {

// Forward declarations are enough for the pointers below and keep the window headers out of this
// one. Code that calls into a window has to include that window's own header.
class TAboutBox;
class TForm_jmena;
class TForm2;
class Thelp;
class Tpozn_uprav;
class Tautorun_hod;
class TForm3;
class TForm4;
class Tnova_pozn;
class Tvytvor;
class Tuprav;
class Thint_vyr;
class Thint_upom;
class TFbarvy;
class Tcheckboxes;
class Tnove_vyr;
class Tvyr_uprav;
class Trozvrh;
class Thint_plan;
class TForm5;
class Tnovy_plan;
class Tplan_uprav;
class TForm6;
class TForm7;
class TForm8;

// All windows of the program, created at start in their fixed order and kept until the end.
// The main window owns the others through Qt's parent tree.
class ApplicationWindows final
{
    Q_DISABLE_COPY_MOVE(ApplicationWindows)

public:
    ApplicationWindows(Services &services, const QString &executablePath);
    ~ApplicationWindows();

    TForm1 &mainWindow() const { return *m_mainWindow; }
    QList<QWidget *> inCreationOrder() const;

    // These pointers do not own their windows: deleting or reassigning one from outside would
    // break the links the constructor made between the windows.
    TAboutBox *aboutBox = nullptr;
    TForm_jmena *nameSearchWindow = nullptr;
    TForm2 *calendarWindow = nullptr;
    Thelp *helpWindow = nullptr;
    Tpozn_uprav *editNoteDialog = nullptr;
    Tautorun_hod *autorunDialog = nullptr;
    TForm3 *missedAlertWindow = nullptr;
    TForm4 *alertSoundWindow = nullptr;
    Tnova_pozn *newNoteDialog = nullptr;
    Tvytvor *newTaskDialog = nullptr;
    Tuprav *editTaskDialog = nullptr;
    Thint_vyr *anniversaryInfoWindow = nullptr;
    Thint_upom *taskInfoWindow = nullptr;
    TFbarvy *colourEditor = nullptr;
    Tcheckboxes *otherWindowsColoursDialog = nullptr;
    Tnove_vyr *newAnniversaryDialog = nullptr;
    Tvyr_uprav *editAnniversaryDialog = nullptr;
    Trozvrh *scheduleWindow = nullptr;
    Thint_plan *planInfoWindow = nullptr;
    TForm5 *autoDeleteDialog = nullptr;
    Tnovy_plan *newPlanDialog = nullptr;
    Tplan_uprav *editPlanDialog = nullptr;
    TForm6 *skinManager = nullptr;
    TForm7 *renameSkinDialog = nullptr;
    TForm8 *newSkinDialog = nullptr;

private:
    // Set in the initialiser list, before the constructor body runs, so mainWindow() never meets a
    // null pointer. Once it is destroyed, the pointers above dangle.
    std::unique_ptr<TForm1> m_mainWindow;
};

} // namespace denovka
