#pragma once

#include <QObject>

namespace denovka {

// Shows every hint of the program for six seconds, the program's hint hide pause. Qt has no such
// setting of its own: it keeps a hint up for a time that grows with the text. Installed on the
// application, it takes each hint event and shows the hint with that time. A test gives a shorter
// time, so as not to wait for the program's own.
class HintPause final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HintPause)

public:
    static constexpr int programHideAfterMs = 6000;

    explicit HintPause(int hideAfterMs = programHideAfterMs, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_hideAfterMs;
};

} // namespace denovka
