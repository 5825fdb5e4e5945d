#include "platform/sound/desktop_beeper.h"

#include <QApplication>

#include <canberra.h>

namespace denovka {

DesktopBeeper::DesktopBeeper() = default;

DesktopBeeper::~DesktopBeeper()
{
    if (m_context) {
        ca_context_destroy(m_context);
    }
}

namespace {

// Well under the length of the information sound, so that beeps apart by more are heard apart.
constexpr qint64 togetherMs = 100;

} // namespace

void DesktopBeeper::beep()
{
    if (m_sincePlayed.isValid() && m_sincePlayed.elapsed() < togetherMs) {
        return;
    }
    m_sincePlayed.start();
    // The sound service is reached with the first beep, not at start.
    if (!m_context && !m_contextFailed) {
        if (ca_context_create(&m_context) == CA_SUCCESS) {
            ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Denovka", nullptr);
        } else {
            m_context = nullptr;
            m_contextFailed = true;
        }
    }
    if (m_context &&
        ca_context_play(m_context, 0, CA_PROP_EVENT_ID, "dialog-information", CA_PROP_EVENT_DESCRIPTION,
                        "Upozornění na akci", nullptr) == CA_SUCCESS) {
        return;
    }
    QApplication::beep();
}

} // namespace denovka
