#include "gui/anniversaries/edit_anniversary_dialog.h"

namespace denovka {

Tvyr_uprav::Tvyr_uprav(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tvyr_uprav"));
    setWindowTitle(QStringLiteral("Upravit výročí"));
}

} // namespace denovka
