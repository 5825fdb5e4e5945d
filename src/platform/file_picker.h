#pragma once

#include <QString>

namespace denovka {

// The file a save dialog chose, and its one check box.
struct SaveChoice
{
    QString path; // empty when the user cancelled
    bool optionChecked = false;
};

// The open-file and save-file dialogs; tests answer them with prepared paths.
class FilePicker
{
public:
    virtual ~FilePicker() = default;
    // The chosen file, or an empty string when the user cancelled. Only an existing file can be
    // chosen, and the dialog offers no read-only choice: the file is opened for reading.
    virtual QString openFile(const QString &caption, const QString &directory, const QString &filter) = 0;
    // A file to write, offered as `suggestedPath`, with a check box of `option` (none when empty).
    virtual SaveChoice saveFile(const QString &caption, const QString &suggestedPath, const QString &filter,
                                const QString &option) = 0;
};

} // namespace denovka
