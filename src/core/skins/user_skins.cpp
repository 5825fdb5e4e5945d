/*
 * Keeps user skins as the raw lines of their text file, and loads, repairs and saves that file.
 * Positions follow one layout, a count line and then 25 lines for each skin, so reads and edits
 * are index arithmetic based on nameLine(). Loading compares the length with the count first,
 * repairs colours in place next, and only then wraps the lines in a UserSkinList, whose
 * constructor checks nothing. Edits change memory alone; the disk sees them once skiny_uloz() is
 * called.
 */
#include "core/skins/user_skins.h"

#include "core/text/text_file.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace denovka {

namespace {

const QString repairedColour = QStringLiteral("clgreen");

// Decimal digits with an optional minus sign, nothing around them.
std::optional<qint64> parseCount(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.mid(1) : text;
    // At most nine digits pass, so neither the sum below nor the loader's count × 25 + 1 can
    // overflow 64 bits.
    if (digits.isEmpty() || digits.size() > std::numeric_limits<qint32>::digits10) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return negative ? -value : value;
}

qsizetype nameLine(int index)
{
    return qsizetype(userSkinLines) * index + 2;
}

// A line break inside a name would shift every later skin.
QStringList oneLineEach(QStringList lines)
{
    for (QString &line : lines) {
        // Replaced one for one: a "\r\n" turns into two spaces, and the number of lines stays the
        // same.
        line.replace(u'\r', u' ');
        line.replace(u'\n', u' ');
    }
    return lines;
}

QString prefix(const QString &path)
{
    return QStringLiteral("Soubor ") + QFileInfo(path).fileName();
}

// The error is touched only when the save fails, so the messages gathered before stay as they are.
void saveOrReport(const QString &path, const UserSkinList &skins, UserSkinsLoad &load)
{
    QString error;
    if (!skiny_uloz(path, skins, &error)) {
        load.error = prefix(path) + QStringLiteral(" nelze uložit: ") + error;
    }
}

// Colours that do not read are the only damage a skin of a file of the right length can have.
int repairColours(QStringList &lines)
{
    int repaired = 0;
    for (qsizetype skin = 0; skin * userSkinLines + 1 < lines.size(); ++skin) {
        for (int slot = 1; slot <= colourSlotCount; ++slot) {
            QString &line = lines[skin * userSkinLines + 2 + slot];
            if (!colourFromText(line)) {
                line = repairedColour;
                ++repaired;
            }
        }
    }
    return repaired;
}

} // namespace

UserSkinList::UserSkinList()
    : m_lines{QStringLiteral("0")}
{ }

// The lines are taken as they come. There must be at least the count line, which append() and
// reorder() access unchecked.
UserSkinList::UserSkinList(QStringList lines)
    : m_lines(std::move(lines))
{ }

UserSkinList UserSkinList::samples()
{
    // 51 lines: the count, then twice a separator, a name and 23 colours in slot order. Adding or
    // dropping a line here would shift what follows it and break the match with the count.
    return UserSkinList(QStringList{
        QStringLiteral("2"),
        QString(),
        QStringLiteral("Omalovánky"),
        QStringLiteral("$00C56A31"),
        QStringLiteral("clSkyBlue"),
        QStringLiteral("clBlack"),
        QStringLiteral("$00C56A31"),
        QStringLiteral("clGreen"),
        QStringLiteral("$00F7BE9F"),
        QStringLiteral("$00F29766"),
        QStringLiteral("clGreen"),
        QStringLiteral("clWhite"),
        QStringLiteral("$005BEEE7"),
        QStringLiteral("$005BEEE7"),
        QStringLiteral("$00C56A31"),
        QStringLiteral("clGreen"),
        QStringLiteral("$005B6AEE"),
        QStringLiteral("clBlack"),
        QStringLiteral("clBlack"),
        QStringLiteral("clBlack"),
        QStringLiteral("clBlack"),
        QStringLiteral("clBlack"),
        QStringLiteral("clWhite"),
        QStringLiteral("$00F2F2F2"),
        QStringLiteral("clBlack"),
        QStringLiteral("$00E1FFFF"),
        QString(),
        QStringLiteral("Růžovááááá"),
        QStringLiteral("$00B873F0"),
        QStringLiteral("$00F1D9FF"),
        QStringLiteral("clBlack"),
        QStringLiteral("$00B873F0"),
        QStringLiteral("$00642EE2"),
        QStringLiteral("$00E160FD"),
        QStringLiteral("$00AE3DDA"),
        QStringLiteral("$007744EE"),
        QStringLiteral("clBlack"),
        QStringLiteral("$00DDFFEE"),
        QStringLiteral("$00D5FDFF"),
        QStringLiteral("$00B873F0"),
        QStringLiteral("$00642EE2"),
        QStringLiteral("$008F9300"),
        QStringLiteral("clBlack"),
        QStringLiteral("clBlack"),
        QStringLiteral("clBlack"),
        QStringLiteral("clBlack"),
        QStringLiteral("clBlack"),
        QStringLiteral("clWhite"),
        QStringLiteral("$00E7B1F8"),
        QStringLiteral("clBlack"),
        QStringLiteral("clSkyBlue"),
    });
}

int UserSkinList::count() const
{
    return int((m_lines.size() - 1) / userSkinLines);
}

bool UserSkinList::contains(int index) const
{
    // Asks only for the name line, so the colour lines need their own bounds check, as in
    // colourText() and setColours().
    return index >= 0 && nameLine(index) < m_lines.size();
}

QString UserSkinList::name(int index) const
{
    return contains(index) ? m_lines.at(nameLine(index)) : QString();
}

QString UserSkinList::colourText(int index, ColourSlot slot) const
{
    const qsizetype line = nameLine(index) + int(slot);
    return index >= 0 && line < m_lines.size() ? m_lines.at(line) : QString();
}

std::optional<ColourScheme> UserSkinList::colours(int index) const
{
    if (!contains(index)) {
        return std::nullopt;
    }
    ColourScheme scheme;
    for (const ColourSlotInfo &info : colourSlots()) {
        const std::optional<Colour> colour = colourFromText(colourText(index, info.slot));
        if (!colour) {
            // One unreadable colour gives up the whole scheme, so no caller gets a half-filled
            // one.
            return std::nullopt;
        }
        scheme[info.slot] = *colour;
    }
    return scheme;
}

QStringList UserSkinList::names() const
{
    QStringList names;
    for (int index = 0; index < count(); ++index) {
        names.append(name(index));
    }
    return names;
}

void UserSkinList::setName(int index, const QString &name)
{
    if (contains(index)) {
        m_lines[nameLine(index)] = name;
    }
}

void UserSkinList::setColours(int index, const ColourScheme &colours)
{
    if (!contains(index) || nameLine(index) + colourSlotCount >= m_lines.size()) {
        return;
    }
    for (const ColourSlotInfo &info : colourSlots()) {
        m_lines[nameLine(index) + int(info.slot)] = colourToText(colours[info.slot]);
    }
}

void UserSkinList::append(const QString &name, const ColourScheme &colours)
{
    const int skins = count();
    m_lines[0] = QString::number(skins + 1);
    m_lines.append(QString());
    m_lines.append(name);
    // The lines land in the order colourSlots() lists them, while the readers find them by slot
    // number, so that order has to be the slot order.
    for (const ColourSlotInfo &info : colourSlots()) {
        m_lines.append(colourToText(colours[info.slot]));
    }
}

void UserSkinList::remove(int index)
{
    if (!contains(index)) {
        return;
    }
    // Counted before the lines go, because count() depends on the length.
    const int skins = count();
    // Starts at the separator, one line before the name. The minimum keeps the range inside the
    // list if the last skin is short of lines.
    m_lines.remove(nameLine(index) - 1, std::min<qsizetype>(userSkinLines, m_lines.size() - nameLine(index) + 1));
    m_lines[0] = QString::number(skins - 1);
}

void UserSkinList::reorder(const QList<int> &order)
{
    // The count line is carried over unchanged, so the order has to name each skin exactly once
    // for it to stay true.
    QStringList lines{m_lines.constFirst()};
    for (const int index : order) {
        lines.append(m_lines.mid(nameLine(index) - 1, userSkinLines));
    }
    m_lines = std::move(lines);
}

UserSkinsLoad skiny_nahraj(const QString &path, const QDateTime &now)
{
    UserSkinsLoad load;
    if (fileIsMissing(path)) {
        QString error;
        if (!vytvor_zys(path, load.skins, &error)) {
            // The list holds the samples even when the file could not be created, so the program
            // still has them for this run.
            load.error = prefix(path) + QStringLiteral(" nelze vytvořit: ") + error;
        }
        return load;
    }

    QString error;
    std::optional<QStringList> lines = readLines(path, &error);
    if (!lines) {
        load.error = prefix(path) + QStringLiteral(" nelze přečíst: ") + error;
        return load;
    }
    const std::optional<qint64> count = lines->isEmpty() ? std::nullopt : parseCount(lines->constFirst());
    // A count of 2 asks for exactly 51 lines. An empty file has no count and ends up here as well.
    if (!count || *count * userSkinLines + 1 != lines->size()) {
        // The skins go; the file they were in stays beside the new one. A file that could not be
        // moved aside is not replaced either: this run goes on without user skins.
        load.messages.append(prefix(path) + QStringLiteral(" je poškozen. Všechny uživatelské skiny budou smazány.\n") +
                             setDamagedFileAside(path, now));
        // Whether the file was moved is seen from the path itself, so this has to come after the
        // call above, which does the moving while the message is built.
        if (!QFileInfo::exists(path)) {
            saveOrReport(path, load.skins, load);
        }
        return load;
    }

    const int repaired = repairColours(*lines);
    // What is written back is what the list holds from now on.
    load.skins = UserSkinList(repaired > 0 ? oneLineEach(std::move(*lines)) : std::move(*lines));
    // Three repaired colours give three equal messages. At least one is therefore there when the
    // last is extended below.
    for (int i = 0; i < repaired; ++i) {
        load.messages.append(prefix(path) + QStringLiteral(" je poškozen. Barvy okna programu mohou být změněny!"));
    }
    if (repaired > 0) {
        // What was found stays beside the repaired file, and the last message says where; a file
        // that could not be kept aside is not replaced.
        load.messages.last() += u'\n' + setDamagedFileAside(path, now);
        if (!QFileInfo::exists(path)) {
            saveOrReport(path, load.skins, load);
        }
    }
    return load;
}

bool skiny_uloz(const QString &path, const UserSkinList &skins, QString *error)
{
    // The line breaks are replaced in a copy, so the caller's list keeps its names as they were.
    return writeLines(path, oneLineEach(skins.lines()), error);
}

bool vytvor_zys(const QString &path, UserSkinList &skins, QString *error)
{
    // Set before the write, so the caller has the samples even when false is returned.
    skins = UserSkinList::samples();
    return skiny_uloz(path, skins, error);
}

} // namespace denovka
