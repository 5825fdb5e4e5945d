/*
 * Plays the information sound through libcanberra, on a context held from constructor to
 * destructor. Without a context, or when the sound is not accepted for playing, beep falls back to
 * the toolkit's beep.
 */
#include "platform/desktop_beeper.h"

#include <QApplication>

#include <canberra.h>

namespace denovka {

DesktopBeeper::DesktopBeeper()
{
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        // Null is what beep and the destructor test for.
        m_context = nullptr;
        return;
    }
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Denovka", nullptr);
}

DesktopBeeper::~DesktopBeeper()
{
    if (m_context) {
        ca_context_destroy(m_context);
    }
}

void DesktopBeeper::beep()
{
    if (m_context &&
        ca_context_play(m_context, 0, CA_PROP_EVENT_ID, "dialog-information", CA_PROP_EVENT_DESCRIPTION,
                        "Upozornění na akci", nullptr) == CA_SUCCESS) {
        return;
    }
    QApplication::beep();
}

} // namespace denovka
