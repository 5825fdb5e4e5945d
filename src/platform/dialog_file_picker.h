/*
 * Puts Qt's file dialogs behind the FilePicker interface, so code that knows just the interface
 * can ask the user for files.
 */
#pragma once

#include "platform/file_picker.h"

namespace denovka {

class DialogFilePicker final : public FilePicker
{
public:
    QString openFile(const QString &caption, const QString &directory, const QString &filter) override;
    SaveChoice saveFile(const QString &caption, const QString &suggestedPath, const QString &filter,
                        const QString &option) override;
};

} // namespace denovka
