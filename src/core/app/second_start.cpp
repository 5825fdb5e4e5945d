/*
 * Supplies the fixed Czech text and caption of the box shown when the program is already running.
 */
#include "core/app/second_start.h"

namespace denovka {

QString secondStartText()
{
    return QStringLiteral("Jedna instance programu Denovka je již spuštěna, a proto není možné spustit další instanci. "
                          "\nNyní jste přepnuti do původní instance programu.");
}

QString secondStartCaption()
{
    return QStringLiteral("Program již běží");
}

} // namespace denovka
