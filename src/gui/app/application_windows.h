#pragma once

#include "gui/app/main_window.h"
#include "gui/widgets/lazy_window.h"

#include <QList>

#include <memory>

namespace denovka {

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
class SyncMenu;
class SyncWindow;

// All windows of the program. The main window is made at once; every other window is made at its
// first showing, by the factory set here, and kept until the end: the start and the ticks need none
// of them. The main window owns the others through Qt's parent tree.
class ApplicationWindows final
{
    Q_DISABLE_COPY_MOVE(ApplicationWindows)

public:
    // `startedLoads`: the record files' reading, begun before the windows (TForm1).
    ApplicationWindows(Services &services, const QString &executablePath, RecordFileLoads *startedLoads = nullptr);
    ~ApplicationWindows();

    TForm1 &mainWindow() const { return *m_mainWindow; }
    // The secondary windows made so far, in the order of the list below.
    QList<QWidget *> madeSoFar() const;
    // The main window and every other, each made now if it was not yet, in the order of the list below.
    QList<QWidget *> allInOrder() const;

    LazyWindow<TAboutBox> aboutBox;
    LazyWindow<TForm_jmena> nameSearchWindow;
    LazyWindow<TForm2> calendarWindow;
    LazyWindow<Thelp> helpWindow;
    LazyWindow<Tpozn_uprav> editNoteDialog;
    LazyWindow<Tautorun_hod> autorunDialog;
    LazyWindow<TForm3> missedAlertWindow;
    LazyWindow<TForm4> alertSoundWindow;
    LazyWindow<Tnova_pozn> newNoteDialog;
    LazyWindow<Tvytvor> newTaskDialog;
    LazyWindow<Tuprav> editTaskDialog;
    LazyWindow<Thint_vyr> anniversaryInfoWindow;
    LazyWindow<Thint_upom> taskInfoWindow;
    LazyWindow<TFbarvy> colourEditor;
    LazyWindow<Tcheckboxes> otherWindowsColoursDialog;
    LazyWindow<Tnove_vyr> newAnniversaryDialog;
    LazyWindow<Tvyr_uprav> editAnniversaryDialog;
    LazyWindow<Trozvrh> scheduleWindow;
    LazyWindow<Thint_plan> planInfoWindow;
    LazyWindow<TForm5> autoDeleteDialog;
    LazyWindow<Tnovy_plan> newPlanDialog;
    LazyWindow<Tplan_uprav> editPlanDialog;
    LazyWindow<TForm6> skinManager;
    LazyWindow<TForm7> renameSkinDialog;
    LazyWindow<TForm8> newSkinDialog;
    LazyWindow<SyncWindow> syncWindow;
    SyncMenu *syncMenu = nullptr; // owned by the main window

private:
    template<typename Each>
    void forEachSecondary(Each each) const;

    // Set in the initialiser list, before the constructor body runs, so mainWindow() never meets a
    // null pointer. Once it is destroyed, the pointers above dangle.
    std::unique_ptr<TForm1> m_mainWindow;
};

} // namespace denovka
