/*
 * Watches for the active modal window with a chain of single-shot timers and hands each new
 * showing to the next answer. An answer that opens a modal window of its own is served by a nested
 * poll() running in that window's loop.
 */
#include "support/modal_sequence.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace denovka::test {

namespace {

constexpr int pollMilliseconds = 5;

} // namespace

ModalSequence::ModalSequence(QList<Answer> answers)
    : m_answers(std::move(answers))
{
    arm();
}

void ModalSequence::arm()
{
    QTimer::singleShot(pollMilliseconds, this, &ModalSequence::poll);
}

void ModalSequence::poll()
{
    // The next look is due even while this answer runs a window of its own.
    arm();
    const QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || m_answering.contains(modal)) {
        return;
    }
    m_titles.append(modal->windowTitle());
    m_answering.append(modal);
    if (m_next < m_answers.size()) {
        // The index moves on before the answer runs, so a nested poll() takes the following one.
        m_answers[m_next++](modal);
    }
    // If the answer deleted the window, both pointers are null by now and still match, so the
    // entry goes.
    m_answering.removeAll(modal);
    if (!modal || !modal->isVisible()) {
        return;
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal.data())) {
        dialog->reject();
    } else {
        modal->close();
    }
}

} // namespace denovka::test
