#include "gui/notes/new_note_dialog.h"

namespace denovka {

Tnova_pozn::Tnova_pozn(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tnova_pozn"));
    setWindowTitle(QStringLiteral("Nová poznámka"));
}

} // namespace denovka
