#include "gui/schedule/schedule_window.h"

namespace denovka {

Trozvrh::Trozvrh(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Trozvrh"));
    setWindowTitle(QStringLiteral("Rozvrh úkolníčku"));
}

} // namespace denovka
