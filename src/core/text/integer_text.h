#pragma once

#include <QString>
#include <QStringView>

#include <limits>
#include <optional>

namespace denovka {

// The one reading of an integer stored as text, shared by every file the program reads.
//
// Accepted: ASCII digits, leading zeros included, after an optional "+" or "-", with spaces and
// tabs around them: "5", "025", "+5", "-1", " 5 ". Refused: an empty or blank text, a sign alone
// or apart from its digits, anything else before, inside or after the digits ("5x", "5 5",
// "5.0", "1e3", "0x10", a no-break space), digits of other scripts, and any value outside
// minimum..maximum, overflow included.
//
// The program writes integers in the plain form of QString::number: digits without leading
// zeros, "-" for a negative value, nothing around them. Every plain text reads back as its value.
std::optional<int> readInteger(QStringView text, int minimum = std::numeric_limits<int>::min(),
                               int maximum = std::numeric_limits<int>::max());
// The same reading for ranges beyond int.
std::optional<qint64> readInteger64(QStringView text, qint64 minimum, qint64 maximum);

// The text of an integer that reads within the range, in the plain form: `text` itself when it
// already is plain, so that texts the program wrote stay as they are; nothing when it does not read.
std::optional<QString> plainIntegerText(const QString &text, int minimum = std::numeric_limits<int>::min(),
                                        int maximum = std::numeric_limits<int>::max());

} // namespace denovka
