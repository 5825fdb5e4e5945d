#pragma once

#include "core/skins/colour.h"
#include "core/text/system_formats.h"

#include <QDateTime>
#include <QStringList>

#include <array>
#include <optional>

namespace denovka {

// Line n of the settings file is index n - 1.
namespace SettingsLine {
enum : int {
    last_run_date = 0,
    last_run_time,
    alert_sound,
    skin,
    tray_minimise,
    minimise_after_start,
    colour_calendar,
    colour_names,
    colour_dialogs,
    colour_help,
    colour_sound,
    colour_autorun,
    colour_schedule,
    delete_ask,
    delete_days,
    clock_style,
    calendar_anniversary_colour,
    calendar_task_colour,
    calendar_week_header_colour,
    calendar_inactive_week_colour,
    calendar_active_week_colour,
    user_skin_1,
    user_skin_2,
    user_skin_3,
    user_skin_4,
    user_skin_5,
    name_day_file,
};
}
constexpr int settingsLineCount = 27;
// Line 15, delete_days: automatic deletion keeps a record up to this many days past its date.
constexpr int maximumDeleteDays = 60;
inline const QString defaultNameDayFileName = QStringLiteral("czech.zyk");

using SettingsArray = std::array<QString, settingsLineCount>;

// The values a first start writes; lines 1 and 2 hold `now`.
SettingsArray defaultSettings(const QDateTime &now, const SystemFormats &formats, const QString &dataDirectory);

struct SettingsRead
{
    enum class Status { Read, Created, Damaged, Failed };
    Status status = Status::Failed;
    SettingsArray lines; // valid for Read and Created
    QString message; // Damaged: the text to show; Failed: the file and the system's error
};

// Reads the settings file, creating it with the defaults when missing. A file with another
// number of lines than 27 is moved aside and reported as damaged.
SettingsRead readSettingsFile(const QString &path, const QDateTime &now, const SystemFormats &formats,
                              const QString &dataDirectory);
[[nodiscard]] bool writeSettingsFile(const QString &path, const SettingsArray &lines, QString *error);

struct SettingsCheckContext
{
    QString settingsPath;
    QString executablePath; // the stored sound is this path with the extension of line 3
    QString dataDirectory;
    QDate today;
    SystemFormats formats;
    QStringList userSkinLines; // the user skins file, line by line
};

// What the first showing applies after checking every line; the lines are repaired in place.
struct SettingsCheck
{
    QStringList messages; // in the order they are shown
    // Line 1 or 2 does not parse: the settings file goes aside and the main window closes.
    // This is the message that says so, or -1.
    int closingMessage = -1;
    bool fatal() const { return closingMessage >= 0; }
    QDate lastRunDate;
    QTime lastRunTime;
    bool trayMinimise = true;
    bool minimiseAfterStart = true;
    std::optional<int> clockStyle; // 0, 1 or 2; nothing when line 16 was repaired
    // Lines 17..21 in order; nothing where the grid keeps its own colour.
    std::array<std::optional<Colour>, 5> calendarColours;
};

SettingsCheck checkSettings(SettingsArray &lines, const SettingsCheckContext &context);

} // namespace denovka
