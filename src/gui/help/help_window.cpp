#include "gui/help/help_window.h"

namespace denovka {

Thelp::Thelp(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Thelp"));
    setWindowTitle(QStringLiteral("Nápověda programu Denovka"));
}

} // namespace denovka
