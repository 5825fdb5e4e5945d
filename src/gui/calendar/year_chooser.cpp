/*
 * A spin box for years with two upper limits: the range lets a larger number be typed, while
 * stepping is held to lastCalendarYear. It reports when the user moves on to another control.
 */
#include "gui/calendar/year_chooser.h"

#include "core/calendar/calendar_texts.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace denovka {

namespace {

constexpr int typedMaximum = 9999;

} // namespace

YearChooser::YearChooser(QWidget *parent)
    : QSpinBox(parent)
{
    setRange(0, typedMaximum);
}

void YearChooser::stepBy(int steps)
{
    // A typed 3000 stepped down once gives 2999, which the clamp brings to lastCalendarYear.
    setValue(std::clamp(value() + steps, 0, lastCalendarYear));
    selectAll();
}

QAbstractSpinBox::StepEnabled YearChooser::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (value() > 0) {
        enabled |= StepDownEnabled;
    }
    if (value() < lastCalendarYear) {
        enabled |= StepUpEnabled;
    }
    return enabled;
}

void YearChooser::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Arrows, Backspace and Enter carry no printable text and pass on to the spin box; a printable
    // non-digit such as a minus is accepted and dropped.
    const bool types = !text.isEmpty() && text.front().isPrint();
    if (types && !text.front().isDigit()) {
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void YearChooser::focusOutEvent(QFocusEvent *event)
{
    QSpinBox::focusOutEvent(event);
    // A menu or another program taking the focus for a while is no leaving of the chooser.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        emit left();
    }
}

} // namespace denovka
