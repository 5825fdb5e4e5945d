#pragma once

#include "platform/colour_picker.h"

#include <QList>

namespace denovka::test {

// Answers the colour dialog with a prepared colour (invalid: cancelled) and records the colours it started from.
class FakeColourPicker final : public ColourPicker
{
public:
    QColor pickColour(const QColor &initial) override
    {
        m_asked.append(initial);
        return m_answer;
    }

    void answer(const QColor &colour) { m_answer = colour; }
    const QList<QColor> &asked() const { return m_asked; }

private:
    QColor m_answer;
    QList<QColor> m_asked;
};

} // namespace denovka::test
