#pragma once

#include "gui/notes/note_form.h"
#include "gui/widgets/lazy_dialog.h"

#include <memory>

namespace denovka {

class FileWriters;
class RecordStore;
class WindowHost;

// Creating a note. The title keeps the last text typed between uses; the text starts empty each time.
class Tnova_pozn final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnova_pozn)

public:
    Tnova_pozn(QWidget *parent, RecordStore &records, WindowHost &host, FileWriters &writers);
    ~Tnova_pozn() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    // The controls, made at the first showing.
    NoteForm &form();
    void Button1Click(); // OK
    void Button2Click(); // Zavřít

    RecordStore &m_records;
    WindowHost &m_host;
    FileWriters &m_writers;
    std::unique_ptr<NoteForm> m_form;
};

} // namespace denovka
