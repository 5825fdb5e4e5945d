#pragma once

#include <QString>

namespace denovka {

// The open-file dialog; tests answer it with a prepared path.
class FilePicker
{
public:
    virtual ~FilePicker() = default;
    // The chosen file, or an empty string when the user cancelled. Only an existing file can be
    // chosen, and the dialog offers no read-only choice: the file is opened for reading.
    virtual QString openFile(const QString &caption, const QString &directory, const QString &filter) = 0;
};

} // namespace denovka
