#include "gui/notes/edit_note_dialog.h"

namespace denovka {

Tpozn_uprav::Tpozn_uprav(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tpozn_uprav"));
    setWindowTitle(QStringLiteral("Upravit poznámku"));
}

} // namespace denovka
