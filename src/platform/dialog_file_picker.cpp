/*
 * Shows Qt's open-file dialog over the active window and returns the path, empty after a cancel.
 */
#include "platform/dialog_file_picker.h"

#include <QApplication>
#include <QFileDialog>

namespace denovka {

QString DialogFilePicker::openFile(const QString &caption, const QString &directory, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, directory, filter);
}

} // namespace denovka
