#pragma once

#include "gui/app/record_pages.h"
#include "gui/widgets/form_grid.h"
#include "gui/widgets/lazy_dialog.h"

#include <QSize>
#include <QString>

namespace denovka {

class RecordStore;
class WindowHost;
struct Services;

// What one New or Edit dialog of a record kind names and colours, and which list it hands the
// focus to after storing.
struct RecordDialogParts
{
    QString object;
    QString title;
    QSize size;
    QString colouredLead; // the caption whose colour the dialog's texts follow
    QString colouredGroup; // a group filled with the dialog's colours; empty for none
    void (RecordPages::*focusList)() = nullptr;
};

// The flow every record dialog follows: the form is built at the first showing; each showing takes
// the dialogs' colours and, as every lazy dialog, starts with the focus in the first field; OK checks the form, writes
// it to the store, closes the dialog and focuses the tab's list; Zavřít closes with nothing stored. A kind of record
// adds only its form and what it stores.
class RecordDialog : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordDialog)

protected:
    RecordDialog(QWidget *parent, RecordStore &records, Services &services, WindowHost &host, RecordPages &recordPages,
                 const RecordDialogParts &parts);
    ~RecordDialog() override = default;

    // For buildControls: the form's buttons.
    void useForm(const FormButtons &buttons);
    // What a showing resets before the user sees it, e.g. a day back on today.
    virtual void prepareShowing() { }
    // The form checked and written to the store; false when the user is to go on editing.
    virtual bool store() = 0;

    void showEvent(QShowEvent *event) override;

    RecordStore &m_records;
    Services &m_services;

private:
    void confirm();

    WindowHost &m_host;
    RecordPages &m_recordPages;
    RecordDialogParts m_parts;
};

} // namespace denovka
