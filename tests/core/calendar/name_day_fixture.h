/*
 * Gives tests a name-day file both as pairs of lines and as the bytes such a file holds on disk.
 * The sample has cases a reader must cope with: a name on two dates, a date with two names, a date
 * without a name, and the [Statni] pair ahead of the holidays.
 */
#pragma once

#include "core/text/windows1250.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace denovka::test {

// Anna with 26.7 becomes "Anna" and "26.7", each ended by CR LF. An empty half still writes its
// line end, so the lines stay paired.
inline QByteArray nameDayFileBytes(const QList<std::pair<QString, QString>> &pairs)
{
    QByteArray bytes;
    for (const auto &[a, b] : pairs) {
        bytes += encodeWindows1250(a) + "\r\n" + encodeWindows1250(b) + "\r\n";
    }
    return bytes;
}

// Line A and line B of each pair, in file order.
inline const QList<std::pair<QString, QString>> nameDayFixture{
    {QStringLiteral("Čeština"), QString()},
    {QStringLiteral("Anna"), QStringLiteral("26.7")},
    {QStringLiteral("Čeněk"), QStringLiteral("19.7")},
    {QStringLiteral("Blanka"), QStringLiteral("30.4")},
    {QStringLiteral("Filip"), QStringLiteral("1.5")},
    {QStringLiteral("Marie"), QStringLiteral("2.2")},
    {QStringLiteral("Jakub"), QStringLiteral("1.5")},
    {QStringLiteral("Václav"), QStringLiteral("28.9")},
    {QString(), QStringLiteral("3.3")},
    {QStringLiteral("Marie"), QStringLiteral("12.9")},
    {QStringLiteral("Silvestr"), QStringLiteral("31.12")},
    {QString(), QStringLiteral("[Statni]")},
    {QStringLiteral("Svátek práce"), QStringLiteral("1.5")},
    {QStringLiteral("Den vítězství"), QStringLiteral("8.5")},
    {QStringLiteral("Den české státnosti"), QStringLiteral("28.9")},
    {QStringLiteral("Den, kdy každý má svátek"), QStringLiteral("31.12")},
    {QStringLiteral("Nový rok"), QStringLiteral("1.1")},
};

} // namespace denovka::test
