#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <vector>

namespace denovka {

// One content line of an iCalendar text: its bytes as they stood (folded lines and all) and the
// line they unfold to.
struct ContentLine
{
    QByteArray raw; // physical lines joined by CRLF, without the last one's
    QByteArray unfolded;
    int child = -1; // not a property but the place of the component's child of this index

    QByteArray name() const; // upper case
    QByteArray value() const; // after the first ':' outside a quoted parameter
    // The parameter's value, unquoted; empty when the line has none of that name.
    QByteArray parameter(const QByteArray &name) const;
};

// A component with its properties and children in the order the text had them, so that writing it
// again gives the same bytes.
struct CalendarComponent
{
    QByteArray name; // upper case
    ContentLine begin;
    ContentLine end;
    QList<ContentLine> lines;
    std::vector<CalendarComponent> children;

    // Each property of that name, by its place in `lines`.
    QList<qsizetype> propertiesNamed(const QByteArray &name) const;
    QList<CalendarComponent *> childrenNamed(const QByteArray &name);
    void appendChild(CalendarComponent child, qsizetype at);
    void removeChild(int index);
};

// A text of one VCALENDAR and nothing else, nested as it should be; nothing when it is not one.
std::optional<CalendarComponent> parseCalendarText(const QByteArray &text);
// Lines end with CRLF; folding is what each line brought.
QByteArray calendarText(const CalendarComponent &component);

} // namespace denovka
