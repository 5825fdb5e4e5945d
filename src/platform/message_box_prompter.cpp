#include "platform/message_box_prompter.h"

#include <QWidget>

namespace denovka {

QMessageBox::StandardButton MessageBoxPrompter::ask(const Prompt &prompt)
{
    QWidget *parent = m_parent && m_parent->isVisible() ? m_parent : nullptr;
    QMessageBox box(prompt.icon, prompt.caption, prompt.text, prompt.buttons, parent);
    // The texts carry record names and file paths: a "<b>" in a name is shown, not obeyed.
    box.setTextFormat(Qt::PlainText);
    if (prompt.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(prompt.defaultButton);
    }
    return QMessageBox::StandardButton(box.exec());
}

} // namespace denovka
