/*
 * Parses iCalendar text into a tree of components and writes such a tree back with its folding
 * kept. Physical lines are unfolded first, with their raw form kept beside the result; a stack of
 * open components then turns BEGIN and END into nesting. A child lives in its parent's vector,
 * while a placeholder line with its index marks its position among the properties. Writing follows
 * these placeholders, so the lines and children of a component must be changed together.
 */
#include "core/ical/calendar_text.h"

namespace denovka {

namespace {

// Calendars, events, alarms and a zone's rules nest four deep; a text far deeper is no calendar.
constexpr qsizetype deepestComponent = 8;

// Where the value starts: one past the first ':' that no quoted parameter value holds; -1 if none.
qsizetype valueStart(const QByteArray &line)
{
    // In X;CN="A:B":C the colon inside the quotes is passed over, and the value starts at C.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ':' && !quoted) {
            return i + 1;
        }
    }
    return -1;
}

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

void write(const CalendarComponent &component, QByteArray &out)
{
    out += component.begin.raw + "\r\n";
    for (const ContentLine &line : component.lines) {
        // A placeholder has no bytes of its own; the whole child is written where it stands.
        if (line.child >= 0) {
            write(component.children[line.child], out);
        } else {
            out += line.raw + "\r\n";
        }
    }
    out += component.end.raw + "\r\n";
}

std::optional<QList<ContentLine>> unfoldedLines(const QByteArray &text)
{
    QList<ContentLine> lines;
    for (QByteArray line : text.split('\n')) {
        // Splitting at LF and dropping a CR accepts both line endings; writing puts CRLF after
        // each line.
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        // Covers the empty piece after the final line break as well, and makes reading the first
        // character below possible.
        if (line.isEmpty()) {
            continue;
        }
        if (line[0] == ' ' || line[0] == '\t') {
            // A continuation needs a line to continue, so a text that opens with one is refused.
            if (lines.isEmpty()) {
                return std::nullopt;
            }
            // The raw form keeps the break and the leading blank, while the unfolded one loses
            // exactly that one character: "SUMMARY:ab" followed by " cd" unfolds to
            // "SUMMARY:abcd".
            lines.last().raw += "\r\n" + line;
            lines.last().unfolded += line.mid(1);
        } else {
            lines.append({line, line});
        }
    }
    return lines;
}

} // namespace

QByteArray ContentLine::name() const
{
    qsizetype end = 0;
    while (end < unfolded.size() && unfolded[end] != ';' && unfolded[end] != ':') {
        ++end;
    }
    return unfolded.left(end).toUpper();
}

QByteArray ContentLine::value() const
{
    const qsizetype start = valueStart(unfolded);
    return start < 0 ? QByteArray() : unfolded.mid(start);
}

QByteArray ContentLine::parameter(const QByteArray &wanted) const
{
    const qsizetype start = valueStart(unfolded);
    // The value starts one past the colon, so start - 1 characters are everything before it.
    const QByteArray head = start < 0 ? unfolded : unfolded.left(start - 1);
    QList<QByteArray> parts;
    bool quoted = false;
    qsizetype from = 0;
    // Runs one step past the end so that the last piece is closed without a separator.
    // DTSTART;A="x;y";B=1 splits into DTSTART, A="x;y" and B=1.
    for (qsizetype i = 0; i <= head.size(); ++i) {
        if (i < head.size() && head[i] == '"') {
            quoted = !quoted;
        } else if (i == head.size() || (head[i] == ';' && !quoted)) {
            parts.append(head.mid(from, i - from));
            from = i + 1;
        }
    }
    // Piece 0 is the property's name, so parameters start at 1.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype equals = parts[i].indexOf('=');
        // Passes over pieces without an equals sign or with nothing before it. Only the name in
        // the text is upper-cased, so the wanted name must come in upper case.
        if (equals > 0 && parts[i].left(equals).toUpper() == wanted) {
            QByteArray value = parts[i].mid(equals + 1);
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
                value = value.mid(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

QList<qsizetype> CalendarComponent::propertiesNamed(const QByteArray &wanted) const
{
    QList<qsizetype> found;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].child < 0 && lines[i].name() == wanted) {
            found.append(i);
        }
    }
    return found;
}

// The pointers lead into the children vector, so adding or removing a child of this component can
// leave them dangling.
QList<CalendarComponent *> CalendarComponent::childrenNamed(const QByteArray &wanted)
{
    QList<CalendarComponent *> found;
    for (const ContentLine &line : lines) {
        if (line.child >= 0 && children[line.child].name == wanted) {
            found.append(&children[line.child]);
        }
    }
    return found;
}

void CalendarComponent::appendChild(CalendarComponent child, qsizetype at)
{
    ContentLine place;
    // The index is taken before the child is added: with two children present, the new one gets 2.
    place.child = int(children.size());
    children.push_back(std::move(child));
    lines.insert(at, place);
}

void CalendarComponent::removeChild(int index)
{
    children.erase(children.begin() + index);
    // The placeholder has to go with the child, and later indexes move down to match the shortened
    // vector: after child 1 of three is removed, the placeholder holding 2 holds 1.
    lines.removeIf([index](const ContentLine &line) { return line.child == index; });
    for (ContentLine &line : lines) {
        if (line.child > index) {
            --line.child;
        }
    }
}

std::optional<CalendarComponent> parseCalendarText(const QByteArray &text)
{
    const std::optional<QList<ContentLine>> lines = unfoldedLines(text);
    if (!lines) {
        return std::nullopt;
    }
    std::vector<CalendarComponent> open;
    std::optional<CalendarComponent> calendar;
    for (const ContentLine &line : *lines) {
        const QByteArray name = line.name();
        // Once the outermost component has closed, one more line of whatever kind makes the text
        // invalid.
        if (calendar || name.isEmpty() || valueStart(line.unfolded) < 0 ||
            !std::all_of(name.cbegin(), name.cend(), isNameCharacter)) {
            return std::nullopt;
        }
        if (name == "BEGIN") {
            // Eight components may be open at once and a ninth is refused, which also bounds the
            // recursion when a parsed tree is written.
            if (qsizetype(open.size()) == deepestComponent) {
                return std::nullopt;
            }
            CalendarComponent component;
            component.name = line.value().trimmed().toUpper();
            component.begin = line;
            open.push_back(std::move(component));
        } else if (name == "END") {
            // An END must name the innermost open component, so crossed nesting is refused.
            if (open.empty() || open.back().name != line.value().trimmed().toUpper()) {
                return std::nullopt;
            }
            CalendarComponent closed = std::move(open.back());
            open.pop_back();
            closed.end = line;
            if (open.empty()) {
                calendar = std::move(closed);
            } else {
                // Appending at the current end of the lines keeps the child between the properties
                // read before and after it.
                open.back().appendChild(std::move(closed), open.back().lines.size());
            }
        } else if (open.empty()) {
            return std::nullopt;
        } else {
            open.back().lines.append(line);
        }
    }
    // Nothing is set here when the text was empty or a component was left open.
    if (!calendar || calendar->name != "VCALENDAR") {
        return std::nullopt;
    }
    return calendar;
}

QByteArray calendarText(const CalendarComponent &component)
{
    QByteArray out;
    write(component, out);
    return out;
}

} // namespace denovka
