/*
 * Picks an installed font family for a Windows face and builds fonts from it; windowsFont and
 * timesFont both go through installedFamily.
 */
#include "gui/widgets/windows_font.h"

#include <QFontDatabase>
#include <QHash>

namespace denovka {

QString installedFamily(const QString &windowsFamily)
{
    // This table and the family list below are made at the first call and kept, so that call needs
    // the application object, and fonts installed later are not noticed.
    static const QHash<QString, QStringList> standIns{
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
    };
    // The installed families by their own names; an alias the font system would resolve is no family here.
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(windowsFamily, Qt::CaseInsensitive)) {
        return windowsFamily;
    }
    // Tried in the listed order. A face without an entry gives an empty list and falls through to
    // its own name.
    for (const QString &standIn : standIns.value(windowsFamily)) {
        if (installed.contains(standIn, Qt::CaseInsensitive)) {
            return standIn;
        }
    }
    return windowsFamily;
}

QFont windowsFont(const QString &windowsFamily, int pointSize, bool bold)
{
    QFont font(installedFamily(windowsFamily), pointSize);
    font.setBold(bold);
    return font;
}

QFont timesFont(int pointSize, bool bold)
{
    return windowsFont(QStringLiteral("Times New Roman"), pointSize, bold);
}

} // namespace denovka
