/*
 * Picks the start-up entry's implementation when the program is compiled, so each build includes
 * only its own platform's header.
 */
#include "platform/system_autorun.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "platform/windows_autorun.h"
#else
#include "platform/xdg_autorun.h"
#endif

namespace denovka {

std::unique_ptr<Autorun> makeSystemAutorun()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsAutorun>();
#else
    return std::make_unique<XdgAutorun>(XdgAutorun::userDirectory());
#endif
}

} // namespace denovka
