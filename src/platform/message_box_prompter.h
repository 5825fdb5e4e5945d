#pragma once

#include "platform/prompter.h"

class QWidget;

namespace denovka {

class MessageBoxPrompter final : public Prompter
{
public:
    QMessageBox::StandardButton ask(const Prompt &prompt) override;
    // Boxes are centred on this window while it is visible.
    void setParentWindow(QWidget *window) { m_parent = window; }

private:
    QWidget *m_parent = nullptr;
};

} // namespace denovka
