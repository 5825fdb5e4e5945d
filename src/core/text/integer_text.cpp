/*
 * Reads integers strictly from text and brings them to one plain spelling. readInteger64 does all
 * the parsing, gathering the magnitude unsigned and applying the sign last; readInteger narrows
 * its result, and plainIntegerText uses that to decide whether the text can stay or must be
 * rewritten.
 */
#include "core/text/integer_text.h"

namespace denovka {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits without a leading zero, "-" only before a digit other than zero: what QString::number writes.
bool isPlain(QStringView text)
{
    const QStringView digits = text.startsWith(u'-') ? text.sliced(1) : text;
    // The second size test catches a zero after a minus: "0" is plain, while "-0" and "025" are
    // not and get rewritten as "0" and "25".
    if (digits.isEmpty() || (digits.front() == u'0' && (digits.size() > 1 || digits.size() < text.size()))) {
        return false;
    }
    for (const QChar c : digits) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<qint64> readInteger64(QStringView text, qint64 minimum, qint64 maximum)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    QStringView digits = text.sliced(begin, end - begin);
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+')) {
        digits = digits.sliced(1);
    }
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    // The magnitude may reach 2^63, the size of the lowest qint64; beyond it nothing can be in range.
    constexpr quint64 magnitudeLimit = quint64(1) << 63;
    quint64 magnitude = 0;
    for (const QChar c : digits) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        const quint64 digit = c.unicode() - u'0';
        // Tested before multiplying, so the product never passes 2^63: after 922337203685477580 a
        // digit 8 is still taken, a 9 is refused.
        if (magnitude > (magnitudeLimit - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    // 2^63 itself exists only as a negative qint64.
    if (!negative && magnitude == magnitudeLimit) {
        return std::nullopt;
    }
    // Negated while unsigned, because negating 2^63 as a qint64 would overflow.
    const qint64 value = negative ? qint64(0 - magnitude) : qint64(magnitude);
    if (value < minimum || value > maximum) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> readInteger(QStringView text, int minimum, int maximum)
{
    const std::optional<qint64> value = readInteger64(text, minimum, maximum);
    if (!value) {
        return std::nullopt;
    }
    // Nothing is lost here, as both bounds were ints.
    return int(*value);
}

std::optional<QString> plainIntegerText(const QString &text, int minimum, int maximum)
{
    const std::optional<int> value = readInteger(text, minimum, maximum);
    if (!value) {
        return std::nullopt;
    }
    return isPlain(text) ? text : QString::number(*value);
}

} // namespace denovka
