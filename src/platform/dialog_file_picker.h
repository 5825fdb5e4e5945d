/*
 * Implements the file picker with Qt's own open-file dialog, without any state.
 */
#pragma once

#include "platform/file_picker.h"

namespace denovka {

class DialogFilePicker final : public FilePicker
{
public:
    QString openFile(const QString &caption, const QString &directory, const QString &filter) override;
};

} // namespace denovka
