#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

namespace denovka::test {

// Answers the next modal window (a dialog's exec(), a message box) that opens during a call the
// test makes, so that the call returns: `answer` runs on the window inside its own event loop as
// soon as it is the active modal widget; whatever the answer leaves open is closed after it.
// Without an answer the window is only closed. Create it just before the call; it answers once.
class ModalAnswerer final : public QObject
{
public:
    using Answer = std::function<void(QWidget *modal)>;

    explicit ModalAnswerer(Answer answer = {});

private:
    void poll();

    Answer m_answer;
};

} // namespace denovka::test
