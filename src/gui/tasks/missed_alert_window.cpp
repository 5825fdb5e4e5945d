#include "gui/tasks/missed_alert_window.h"

namespace denovka {

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Denovka: zpětné upozornění"));
}

} // namespace denovka
