#pragma once

#include "gui/notes/note_form.h"
#include "gui/widgets/lazy_dialog.h"

#include <memory>

namespace denovka {

class FileWriters;
class RecordStore;
class WindowHost;

// Editing the current note; it writes back to the note start it was given.
class Tpozn_uprav final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tpozn_uprav)

public:
    Tpozn_uprav(QWidget *parent, RecordStore &records, WindowHost &host, FileWriters &writers);
    ~Tpozn_uprav() override;

    void setRadek(qsizetype noteStart);
    // Pre-fills the title and the text lines.
    void fill(const QString &title, const QStringList &textLines);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    // The controls, made at the first showing or filling.
    NoteForm &form();
    void Button1Click(); // OK
    void Button2Click(); // Zavřít

    RecordStore &m_records;
    WindowHost &m_host;
    FileWriters &m_writers;
    std::unique_ptr<NoteForm> m_form;
    qsizetype m_noteStart = -1;
};

} // namespace denovka
