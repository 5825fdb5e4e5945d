#pragma once

#include "platform/prompter.h"

#include <QList>
#include <QQueue>

namespace denovka::test {

// Records every box the windows show and answers with prepared buttons (the default
// button, else the first one offered, when nothing is prepared). It never blocks.
class ScriptedPrompter final : public Prompter
{
public:
    QMessageBox::StandardButton ask(const Prompt &prompt) override
    {
        m_asked.append(prompt);
        if (!m_answers.isEmpty()) {
            return m_answers.dequeue();
        }
        if (prompt.defaultButton != QMessageBox::NoButton) {
            return prompt.defaultButton;
        }
        for (int bit = 0; bit < 32; ++bit) {
            const auto button = QMessageBox::StandardButton(1u << bit);
            if (prompt.buttons.testFlag(button)) {
                return button;
            }
        }
        return QMessageBox::NoButton;
    }

    void answer(QMessageBox::StandardButton button) { m_answers.enqueue(button); }
    const QList<Prompt> &asked() const { return m_asked; }
    QStringList texts() const
    {
        QStringList result;
        for (const Prompt &prompt : m_asked) {
            result.append(prompt.text);
        }
        return result;
    }
    void clear() { m_asked.clear(); }

private:
    QQueue<QMessageBox::StandardButton> m_answers;
    QList<Prompt> m_asked;
};

} // namespace denovka::test
