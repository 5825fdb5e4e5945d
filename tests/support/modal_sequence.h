#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace denovka::test {

// Answers the modal windows that open one after another during a call the test makes (the info
// windows of a calendar pass, a dialog opened from one of them): each new showing of a modal
// window takes the next answer, runs it inside the window's own loop and is closed afterwards if
// the answer left it open. A modal window opened by an answer is answered by the next one.
// Windows beyond the answers are only closed. Every showing is recorded by its window title.
class ModalSequence final : public QObject
{
public:
    using Answer = std::function<void(QWidget *modal)>;

    explicit ModalSequence(QList<Answer> answers = {});

    // The titles of the windows shown so far, in order.
    const QStringList &titles() const { return m_titles; }

private:
    void poll();
    void arm();

    QList<Answer> m_answers;
    qsizetype m_next = 0;
    QStringList m_titles;
    // Windows whose answer is still running: no new showing while they are open.
    QList<QPointer<QWidget>> m_answering;
};

} // namespace denovka::test
