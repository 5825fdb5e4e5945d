#include "gui/calendar/name_search_window.h"

namespace denovka {

TForm_jmena::TForm_jmena(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_jmena"));
    setWindowTitle(QStringLiteral("Denovka: Jména"));
}

} // namespace denovka
