/*
 * Shows Qt's modal colour dialog over the active window and returns its result.
 */
#include "platform/dialog_colour_picker.h"

#include <QApplication>
#include <QColorDialog>

namespace denovka {

QColor DialogColourPicker::pickColour(const QColor &initial)
{
    return QColorDialog::getColor(initial, QApplication::activeWindow());
}

} // namespace denovka
