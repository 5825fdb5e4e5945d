/*
 * Asks for file names with Qt's dialogs, opened over the active window. Opening uses the
 * ready-made static call; saving builds its dialog by hand to fit in an extra check box.
 */
#include "platform/dialog_file_picker.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>

namespace denovka {

QString DialogFilePicker::openFile(const QString &caption, const QString &directory, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, directory, filter);
}

SaveChoice DialogFilePicker::saveFile(const QString &caption, const QString &suggestedPath, const QString &filter,
                                      const QString &option)
{
    // Qt's own dialog, as the system's has no room for a check box of ours.
    QFileDialog dialog(QApplication::activeWindow(), caption, suggestedPath, filter);
    // Must come before layout() is asked for: the grid that takes the box belongs to Qt's own
    // dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggestedPath);
    QCheckBox *box = nullptr;
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()); grid && !option.isEmpty()) {
        box = new QCheckBox(option, &dialog);
        box->setObjectName(QStringLiteral("option"));
        // A new last row across all columns, so no existing widget is moved.
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // Without a box the option counts as unchecked.
    return {dialog.selectedFiles().first(), box && box->isChecked()};
}

} // namespace denovka
