#include "gui/app/autorun_dialog.h"

namespace denovka {

Tautorun_hod::Tautorun_hod(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tautorun_hod"));
    setWindowTitle(QStringLiteral("Denovka: Autorun"));
}

} // namespace denovka
