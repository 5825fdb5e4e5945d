#include "gui/anniversaries/anniversary_info_window.h"

namespace denovka {

Thint_vyr::Thint_vyr(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Thint_vyr"));
    setWindowTitle(QStringLiteral("Výročí"));
}

} // namespace denovka
