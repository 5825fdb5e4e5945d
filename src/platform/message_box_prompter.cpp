#include "platform/message_box_prompter.h"

#include <QWidget>

namespace denovka {

QMessageBox::StandardButton MessageBoxPrompter::ask(const Prompt &prompt)
{
    QWidget *parent = m_parent && m_parent->isVisible() ? m_parent : nullptr;
    QMessageBox box(prompt.icon, prompt.caption, prompt.text, prompt.buttons, parent);
    if (prompt.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(prompt.defaultButton);
    }
    return QMessageBox::StandardButton(box.exec());
}

} // namespace denovka
