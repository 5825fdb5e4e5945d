#include "gui/tasks/alert_sound_window.h"

namespace denovka {

TForm4::TForm4(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Změna melodie při upozornění na úkol"));
}

} // namespace denovka
