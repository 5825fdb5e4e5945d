#include "gui/anniversaries/new_anniversary_dialog.h"

namespace denovka {

Tnove_vyr::Tnove_vyr(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tnove_vyr"));
    setWindowTitle(QStringLiteral("Nové výročí"));
}

} // namespace denovka
