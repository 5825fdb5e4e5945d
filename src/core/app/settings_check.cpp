/*
 * Checks the settings lines, repairs damaged ones in place and gathers the messages for the user
 * together with the parsed values. checkSettings() makes one Checker for one call, and its run()
 * leads through the checks, which share the caller's lines and a single result. Replacements are
 * fixed values or come from the default settings. The code here saves nothing itself, so the
 * repaired lines reach the file only if the caller writes them.
 */
#include "core/app/data_files.h"
#include "core/app/settings.h"
#include "core/text/integer_text.h"

#include <QFileInfo>

namespace denovka {

namespace {

const QString damagedText = QStringLiteral(" je poškozen.");

// The match is exact, so "True" or " true" gives nothing, which lets the caller tell a damaged
// line from a stored false.
std::optional<bool> parseBoolean(const QString &text)
{
    if (text == u"true") {
        return true;
    }
    if (text == u"false") {
        return false;
    }
    return std::nullopt;
}

// A directory of that name does not count as a file.
bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The first showing checks line by line; every repair leaves its message for the user.
class Checker
{
public:
    // The lines and the context are held by reference and must outlive the checker.
    Checker(SettingsArray &lines, const SettingsCheckContext &context)
        : m_lines(lines)
        , m_context(context)
        , m_prefix(QStringLiteral("Soubor ") + QFileInfo(context.settingsPath).fileName())
        , m_defaults(defaultSettings(context.today.startOfDay(), context.formats, context.dataDirectory))
    { }

    SettingsCheck run()
    {
        // The order of these calls is the order of the messages; the name day file is checked
        // before the user skin slots although its line comes after theirs.
        checkLastRun();
        checkAlertSound();
        m_result.trayMinimise = checkBoolean(SettingsLine::tray_minimise, u" Minimalizace do lišty bude aktivována!");
        m_result.minimiseAfterStart =
            checkBoolean(SettingsLine::minimise_after_start, u" Některá nastavení mohou být změněna!");
        checkWindowColouring();
        // Unlike the other switches this one is repaired to false, and its value is not passed on
        // in the result.
        checkBoolean(SettingsLine::delete_ask, u" Obarvení okna automatického mazání bude aktivováno!",
                     QStringLiteral("false"));
        checkDeleteDays();
        checkClockStyle();
        checkCalendarColours();
        checkNameDayFile();
        checkUserSkinSlots();
        return m_result;
    }

private:
    // The text follows a full stop directly, so each one passed in starts with a blank.
    void report(QStringView text) { m_result.messages.append(m_prefix + damagedText + text.toString()); }
    void reportClosing(QStringView text)
    {
        if (!m_result.fatal()) {
            // Taken before the message is appended, the size is the index that message will get.
            // When both date and time fail, two messages are added but the index stays at the
            // first.
            m_result.closingMessage = int(m_result.messages.size());
        }
        report(text);
    }

    // The last-run moment is what the missed-alert check starts from; without it the file must go.
    void checkLastRun()
    {
        const QStringView closing = u" Aby byla chyba odstraněna, bude program uzavřen.";
        QString &date = m_lines[SettingsLine::last_run_date];
        // This placeholder is replaced by today's date before parsing and without a message, so it
        // does not count as damage.
        if (date == u"Nahrat datum") {
            date = formatDate(m_context.today, m_context.formats);
        }
        if (const std::optional<QDate> parsed = parseDate(date, m_context.formats, m_context.today)) {
            m_result.lastRunDate = *parsed;
        } else {
            reportClosing(closing);
        }
        // Checked even when the date has failed, so that each unreadable line gives its own
        // message.
        if (const std::optional<QTime> parsed = parseTime(m_lines[SettingsLine::last_run_time], m_context.formats)) {
            m_result.lastRunTime = *parsed;
        } else {
            reportClosing(closing);
        }
    }

    void checkAlertSound()
    {
        QString &sound = m_lines[SettingsLine::alert_sound];
        if (sound == u"none") {
            return;
        }
        // An empty extension would name the executable itself, which is no sound.
        const DataFiles files = DataFiles::forExecutable(m_context.executablePath);
        // The line holds only an extension, dot included; what is looked for is the executable's
        // path with that extension.
        if (sound.isEmpty() || !isFile(files.withExtension(sound))) {
            sound = QStringLiteral("none");
            report(u" Je nutno znovu nastavit zvuky aplikace");
        }
    }

    bool checkBoolean(int index, QStringView text, const QString &repaired = QStringLiteral("true"))
    {
        // The condition tests whether a value was read, not the value itself, so a stored false is
        // returned and not repaired.
        if (const std::optional<bool> value = parseBoolean(m_lines[index])) {
            return *value;
        }
        m_lines[index] = repaired;
        report(text);
        return repaired == u"true";
    }

    void checkWindowColouring()
    {
        static const std::array<QStringView, 7> texts{
            u" Obarvení okna kalendáře bude aktivováno!",         u" Obarvení okna jmen bude aktivováno!",
            u" Obarvení okna výročí a upomínek bude aktivováno!", u" Obarvení okna nápovědy bude aktivováno!",
            u" Obarvení okna úprav zvuků bude aktivováno!",       u" Obarvení okna autorunu bude aktivováno!",
            u" Obarvení okna rozvrhu bude aktivováno!",
        };
        for (int i = 0; i < int(texts.size()); ++i) {
            // Relies on the seven colouring lines being consecutive in SettingsLine and on the
            // texts standing in the same order.
            checkBoolean(SettingsLine::colour_calendar + i, texts[i]);
        }
    }

    // Outside the dialog's range the day count is as damaged as a word: a negative one would make every
    // future record old.
    void checkDeleteDays()
    {
        QString &days = m_lines[SettingsLine::delete_days];
        if (const std::optional<int> value = readInteger(days, 0, maximumDeleteDays)) {
            // Writes the number back in its plain decimal form, whatever spelling readInteger()
            // took.
            days = QString::number(*value);
            return;
        }
        days = QStringLiteral("1");
        report(u" Hodnota automatického mazání byla vrácena na původní údaj!");
    }

    void checkClockStyle()
    {
        QString &style = m_lines[SettingsLine::clock_style];
        // Whole texts are compared, so "01" or " 1" is repaired, and toInt() cannot fail below.
        if (style == u"0" || style == u"1" || style == u"2") {
            m_result.clockStyle = style.toInt();
            return;
        }
        style = QStringLiteral("0");
        report(u" Některá nastavení mohou být změněna!");
    }

    void checkCalendarColours()
    {
        for (int i = 0; i < int(m_result.calendarColours.size()); ++i) {
            const int index = SettingsLine::calendar_anniversary_colour + i;
            if (const std::optional<Colour> colour = colourFromText(m_lines[index])) {
                // Filled only for a line that was readable: after a repair the entry stays empty,
                // even though the line then holds the default colour.
                m_result.calendarColours[i] = colour;
            } else {
                m_lines[index] = m_defaults[index];
                report(u" Barvy okna programu mohou být změněny!");
            }
        }
    }

    void checkNameDayFile()
    {
        QString &path = m_lines[SettingsLine::name_day_file];
        // This line holds a whole path, unlike the sound line; an empty one counts as no file.
        if (!isFile(path)) {
            path = m_defaults[SettingsLine::name_day_file];
            report(u" Zvolte znovu soubor s jazykovou mutací kalendáře");
        }
    }

    // A slot names a user skin by its number: after the count line each skin takes 25 lines, its name
    // second. A negative number is an empty slot.
    void checkUserSkinSlots()
    {
        static const std::array<QStringView, 5> texts{
            u" První uživatelský skin není nastaven!", u" Druhý uživatelský skin není nastaven!",
            u" Třetí uživatelský skin není nastaven!", u" Čtvrtý uživatelský skin není nastaven!",
            u" Pátý uživatelský skin není nastaven!",
        };
        for (int i = 0; i < int(texts.size()); ++i) {
            QString &slot = m_lines[SettingsLine::user_skin_1 + i];
            const std::optional<int> skin = readInteger(slot);
            // The index of the skin's name line must exist: skin 0 needs index 2, skin 1 index 27.
            // The product is computed in 64 bits because a large number in the file would overflow
            // an int.
            const bool valid = skin && (*skin < 0 || 25 * qint64(*skin) + 2 < m_context.userSkinLines.size());
            if (valid) {
                // Any negative number is kept as it is; only an unreadable slot or one beyond the
                // file becomes -1.
                slot = QString::number(*skin);
            } else {
                slot = QStringLiteral("-1");
                report(texts[i]);
            }
        }
    }

    SettingsArray &m_lines;
    const SettingsCheckContext &m_context;
    const QString m_prefix;
    const SettingsArray m_defaults;
    SettingsCheck m_result;
};

} // namespace

SettingsCheck checkSettings(SettingsArray &lines, const SettingsCheckContext &context)
{
    return Checker(lines, context).run();
}

} // namespace denovka
