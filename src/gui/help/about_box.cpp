#include "gui/help/about_box.h"

namespace denovka {

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("O programu Denovka"));
}

} // namespace denovka
