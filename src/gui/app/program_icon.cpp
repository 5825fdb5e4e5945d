/*
 * Assembles the program's icon from one PNG resource for each of four sizes.
 */
#include "gui/app/program_icon.h"

namespace denovka {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/denovka-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace denovka
