#pragma once

#include <QString>

namespace denovka {

// The open-file dialog; tests answer it with a prepared path.
class FilePicker
{
public:
    virtual ~FilePicker() = default;
    // The chosen file, or an empty string when the user cancelled.
    virtual QString openFile(const QString &caption, const QString &directory, const QString &filter) = 0;
};

} // namespace denovka
