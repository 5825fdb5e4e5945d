#include "gui/calendar/calendar_window.h"

namespace denovka {

TForm2::TForm2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Denovka: Kalendář"));
}

} // namespace denovka
