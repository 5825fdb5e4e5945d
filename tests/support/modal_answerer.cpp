#include "support/modal_answerer.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace denovka::test {

namespace {

// The first look comes at once from the modal window's own event loop; while none shows yet
// (the call still works through other events), the next look comes a little later.
constexpr int pollMilliseconds = 10;

} // namespace

ModalAnswerer::ModalAnswerer(Answer answer)
    : m_answer(std::move(answer))
{
    QTimer::singleShot(0, this, &ModalAnswerer::poll);
}

void ModalAnswerer::poll()
{
    const QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal) {
        QTimer::singleShot(pollMilliseconds, this, &ModalAnswerer::poll);
        return;
    }
    if (m_answer) {
        m_answer(modal);
    }
    if (!modal || !modal->isVisible()) {
        return;
    }
    // A message box without an escape button ignores close(); reject() ends any dialog's loop.
    if (auto *dialog = qobject_cast<QDialog *>(modal.data())) {
        dialog->reject();
    } else {
        modal->close();
    }
}

} // namespace denovka::test
