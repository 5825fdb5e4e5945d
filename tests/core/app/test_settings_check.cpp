/*
 * Checks the validation of the 27 settings lines, which repairs bad values in place and reports
 * what it found. Before each test, init builds a valid set of lines and a context that describes
 * the data directory, the current day, the formats and the user skins. A test then damages some
 * lines, calls checkSettings and compares the changed lines, the Czech messages and the values
 * derived from the lines. The order matters because checkSettings changes the array it is given:
 * expected copies have to be taken before the call.
 */
#include "core/app/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;

// Needed so that optional values can be stored in a table column and fetched again. An empty
// optional stands for "no value chosen" in the clock style table.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<denovka::Colour>)

namespace {

// A fixed day, one later than the last run date that init writes, so a result shows whether it
// came from the stored line or from the current date.
const QDate today(2024, 3, 15);

// Creates an empty file, or empties an existing one, and returns false if it cannot be opened. The
// file is closed when the local QFile goes out of scope.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The user skins file: the count, then per skin a separator, its name and 23 colours.
QStringList userSkins(int count)
{
    // The first line holds the count and each skin adds 25 lines, so three skins give 1 + 3 × 25 =
    // 76 lines and the valid indexes 0 to 2.
    QStringList lines{QString::number(count)};
    for (int skin = 0; skin < count; ++skin) {
        lines.append(QString());
        lines.append(QStringLiteral("Skin %1").arg(skin));
        for (int colour = 0; colour < 23; ++colour) {
            lines.append(QStringLiteral("clRed"));
        }
    }
    return lines;
}

} // namespace

class TestSettingsCheck : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again before each table row, so repairs made
    // in one row cannot leak into the next.
    void init()
    {
        // Replacing the value destroys the previous QTemporaryDir, which removes its directory, so
        // each run starts with an empty one.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        // The trailing slash is required, since file names are appended to this string directly.
        m_context.dataDirectory = m_dir->path() + '/';
        m_context.executablePath = m_context.dataDirectory + "denovka";
        m_context.settingsPath = m_context.dataDirectory + "denovka.ini";
        m_context.today = today;
        m_context.formats = SystemFormats::czech();
        m_context.userSkinLines = userSkins(3);
        QVERIFY(touch(m_context.dataDirectory + "czech.zyk"));
        QVERIFY(touch(m_context.dataDirectory + "denovka.wav"));

        // The stored last run is the evening before the fixed day. Every test starts from these
        // lines and overwrites just the ones it is about.
        m_lines = defaultSettings(QDateTime(QDate(2024, 3, 14), QTime(22, 10, 0)), m_context.formats,
                                  m_context.dataDirectory);
    }

    void goodLinesPassUnchanged()
    {
        m_lines[SettingsLine::alert_sound] = ".wav";
        // Valid values that differ from the defaults: a sound whose file exists, and the highest
        // and lowest index for three skins.
        m_lines[SettingsLine::user_skin_1] = "2";
        m_lines[SettingsLine::user_skin_5] = "0";
        // The copy must be taken before the check, which writes its repairs into m_lines.
        const SettingsArray before = m_lines;

        const SettingsCheck check = checkSettings(m_lines, m_context);
        QCOMPARE(check.messages, QStringList());
        QVERIFY(!check.fatal());
        QCOMPARE(m_lines, before);
        QCOMPARE(check.lastRunDate, QDate(2024, 3, 14));
        QCOMPARE(check.lastRunTime, QTime(22, 10, 0));
    }

    // Each row puts one value on one line; every other line holds a valid value.
    void eachLineIsCheckedAndRepaired_data()
    {
        // Line numbers in this table count from 1, as in the settings file, while the array counts
        // from 0.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("repaired");
        QTest::addColumn<QString>("message"); // after "Soubor denovka.ini"

        const QString closing = " je poškozen. Aby byla chyba odstraněna, bude program uzavřen.";
        const QString settingsChanged = " je poškozen. Některá nastavení mohou být změněna!";
        const QString coloursChanged = " je poškozen. Barvy okna programu mohou být změněny!";

        // This text is a request and not damage: the line is replaced by the current date and no
        // message is given.
        QTest::newRow("1: today's date asked for") << 1 << "Nahrat datum"
                                                   << "15.3.2024"
                                                   << "";
        QTest::newRow("1: no such day") << 1 << "32.3.2024"
                                        << "32.3.2024" << closing;
        QTest::newRow("2: no time") << 2 << "25:00:00"
                                    << "25:00:00" << closing;
        QTest::newRow("3: existing sound") << 3 << ".wav"
                                           << ".wav"
                                           << "";
        // The extension is well formed, but the directory holds no denovka.mp3, so the sound falls
        // back to "none".
        QTest::newRow("3: missing sound") << 3 << ".mp3"
                                          << "none"
                                          << " je poškozen. Je nutno znovu nastavit zvuky aplikace";
        QTest::newRow("3: empty") << 3 << ""
                                  << "none"
                                  << " je poškozen. Je nutno znovu nastavit zvuky aplikace";
        QTest::newRow("4: not checked") << 4 << "plaid"
                                        << "plaid"
                                        << "";
        QTest::newRow("5: false") << 5 << "false"
                                  << "false"
                                  << "";
        QTest::newRow("5: no boolean") << 5 << "ano"
                                       << "true"
                                       << " je poškozen. Minimalizace do lišty bude aktivována!";
        QTest::newRow("6: true") << 6 << "true"
                                 << "true"
                                 << "";
        // The words are compared with case: "False" is not a boolean here and is replaced.
        QTest::newRow("6: no boolean") << 6 << "False"
                                       << "true" << settingsChanged;
        QTest::newRow("7") << 7 << "x"
                           << "true"
                           << " je poškozen. Obarvení okna kalendáře bude aktivováno!";
        QTest::newRow("8") << 8 << "x"
                           << "true"
                           << " je poškozen. Obarvení okna jmen bude aktivováno!";
        QTest::newRow("9") << 9 << "x"
                           << "true"
                           << " je poškozen. Obarvení okna výročí a upomínek bude aktivováno!";
        QTest::newRow("10") << 10 << "x"
                            << "true"
                            << " je poškozen. Obarvení okna nápovědy bude aktivováno!";
        QTest::newRow("11") << 11 << "x"
                            << "true"
                            << " je poškozen. Obarvení okna úprav zvuků bude aktivováno!";
        QTest::newRow("12") << 12 << "x"
                            << "true"
                            << " je poškozen. Obarvení okna autorunu bude aktivováno!";
        QTest::newRow("13") << 13 << ""
                            << "true"
                            << " je poškozen. Obarvení okna rozvrhu bude aktivováno!";
        QTest::newRow("13: false") << 13 << "false"
                                   << "false"
                                   << "";
        QTest::newRow("14: ano") << 14 << "ano"
                                 << "false"
                                 << " je poškozen. Obarvení okna automatického mazání bude aktivováno!";
        QTest::newRow("15: number") << 15 << "30"
                                    << "30"
                                    << "";
        QTest::newRow("15: no number") << 15 << "deset"
                                       << "1"
                                       << " je poškozen. Hodnota automatického mazání byla vrácena na původní údaj!";
        const QString deleteDaysRestored = " je poškozen. Hodnota automatického mazání byla vrácena na původní údaj!";
        // Numbers are parsed with surrounding blanks and leading zeros allowed, then written back
        // in plain form. "30 " becomes "30" without a message, so a line can change although
        // nothing is reported.
        QTest::newRow("15: number and space") << 15 << "30 "
                                              << "30"
                                              << "";
        QTest::newRow("15: space and number") << 15 << " 5"
                                              << "5"
                                              << "";
        QTest::newRow("15: leading zero") << 15 << "025"
                                          << "25"
                                          << "";
        QTest::newRow("15: none") << 15 << "0"
                                  << "0"
                                  << "";
        QTest::newRow("15: longest") << 15 << "60"
                                     << "60"
                                     << "";
        // The accepted range is 0 to 60. 61, a negative number and a number too large for int all
        // end as "1" with the same message.
        QTest::newRow("15: beyond the longest") << 15 << "61"
                                                << "1" << deleteDaysRestored;
        QTest::newRow("15: negative") << 15 << "-1000"
                                      << "1" << deleteDaysRestored;
        QTest::newRow("15: beyond int") << 15 << "99999999999"
                                        << "1" << deleteDaysRestored;
        QTest::newRow("16: digital") << 16 << "2"
                                     << "2"
                                     << "";
        QTest::newRow("16: 3") << 16 << "3"
                               << "0" << settingsChanged;
        // Colour names match in any case and the text is kept as typed, so "clred" is not
        // rewritten as "clRed".
        QTest::newRow("17: colour name") << 17 << "clred"
                                         << "clred"
                                         << "";
        // Each colour line has its own fallback, the default for that line: clGreen for 17,
        // clYellow for 18, $00739C72 for 19, clMoneyGreen for 20 and clSkyBlue for 21.
        QTest::newRow("17: word") << 17 << "zelena"
                                  << "clGreen" << coloursChanged;
        QTest::newRow("18: word") << 18 << "zluta"
                                  << "clYellow" << coloursChanged;
        QTest::newRow("19: bad hex") << 19 << "$00739C7G"
                                     << "$00739C72" << coloursChanged;
        QTest::newRow("20: empty") << 20 << ""
                                   << "clMoneyGreen" << coloursChanged;
        QTest::newRow("21: word") << 21 << "modra"
                                  << "clSkyBlue" << coloursChanged;
        // The temporary directory is known only at run time, so the rows write <data> and the test
        // puts the real path in. A missing file falls back to czech.zyk in the data directory.
        QTest::newRow("27: missing file") << 27 << "/nowhere/czech.zyk"
                                          << "<data>czech.zyk"
                                          << " je poškozen. Zvolte znovu soubor s jazykovou mutací kalendáře";
        // Only the existence of the file is checked, not its extension or content, so a .wav
        // passes here.
        QTest::newRow("27: existing file") << 27 << "<data>denovka.wav"
                                           << "<data>denovka.wav"
                                           << "";
        QTest::newRow("22: third of three skins") << 22 << "2"
                                                  << "2"
                                                  << "";
        QTest::newRow("22: leading zero and blank") << 22 << " 02"
                                                    << "2"
                                                    << "";
        QTest::newRow("23: empty slot with a sign and a blank") << 23 << "-1 "
                                                                << "-1"
                                                                << "";
        QTest::newRow("22: 5 with three skins") << 22 << "5"
                                                << "-1"
                                                << " je poškozen. První uživatelský skin není nastaven!";
        // The first index past the end: a comparison that let the count itself through would pass
        // "5" above as damaged but fail here.
        QTest::newRow("22: 3 with three skins") << 22 << "3"
                                                << "-1"
                                                << " je poškozen. První uživatelský skin není nastaven!";
        QTest::newRow("23: no number") << 23 << "x"
                                       << "-1"
                                       << " je poškozen. Druhý uživatelský skin není nastaven!";
        // Any negative number marks an empty slot. It is kept as stored and not turned into "-1".
        QTest::newRow("24: other negative, an empty slot") << 24 << "-3"
                                                           << "-3"
                                                           << "";
        QTest::newRow("25: huge") << 25 << "99999999999"
                                  << "-1"
                                  << " je poškozen. Čtvrtý uživatelský skin není nastaven!";
        QTest::newRow("26: empty") << 26 << ""
                                   << "-1"
                                   << " je poškozen. Pátý uživatelský skin není nastaven!";
    }

    void eachLineIsCheckedAndRepaired()
    {
        QFETCH(int, line);
        QFETCH(QString, value);
        QFETCH(QString, repaired);
        QFETCH(QString, message);
        // QFETCH declares ordinary local variables, so the marker can be replaced in this row's
        // copies without touching the table.
        value.replace("<data>", m_context.dataDirectory);
        repaired.replace("<data>", m_context.dataDirectory);

        m_lines[line - 1] = value;
        // The expected array is the damaged one with just this line repaired. Comparing whole
        // arrays shows that the check leaves the other 26 lines alone.
        SettingsArray expected = m_lines;
        expected[line - 1] = repaired;

        const SettingsCheck check = checkSettings(m_lines, m_context);
        QCOMPARE(m_lines, expected);
        // An empty message column means that the list itself must be empty, not that it holds an
        // empty string.
        QCOMPARE(check.messages, message.isEmpty() ? QStringList() : QStringList{"Soubor denovka.ini" + message});
        // Damage is fatal on the first two lines alone. A repaired value on a later line lets the
        // program go on.
        QCOMPARE(check.fatal(), line <= 2 && !message.isEmpty());
    }

    void lastRunMoment_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDate>("lastRunDate");
        QTest::addColumn<QTime>("lastRunTime");
        QTest::addColumn<int>("messages");

        QTest::newRow("stored") << "1.2.2024"
                                << "7:08:09" << QDate(2024, 2, 1) << QTime(7, 8, 9) << 0;
        QTest::newRow("today asked for") << "Nahrat datum"
                                         << "7:08:09" << today << QTime(7, 8, 9) << 0;
        // The day does not exist, so the date comes back as a null QDate, while the time on the
        // next line is still read.
        QTest::newRow("bad date") << "31.2.2024"
                                  << "7:08:09" << QDate() << QTime(7, 8, 9) << 1;
        QTest::newRow("bad time") << "1.2.2024"
                                  << "sedm" << QDate(2024, 2, 1) << QTime() << 1;
        // Both lines report the same text, and the message is expected twice because repeats are
        // not merged.
        QTest::newRow("both bad") << ""
                                  << "" << QDate() << QTime() << 2;
    }

    void lastRunMoment()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDate, lastRunDate);
        QFETCH(QTime, lastRunTime);
        QFETCH(int, messages);
        m_lines[SettingsLine::last_run_date] = date;
        m_lines[SettingsLine::last_run_time] = time;

        const SettingsCheck check = checkSettings(m_lines, m_context);
        QCOMPARE(check.lastRunDate, lastRunDate);
        QCOMPARE(check.lastRunTime, lastRunTime);
        QCOMPARE(check.fatal(), messages > 0);
        const QString closing = "Soubor denovka.ini je poškozen. Aby byla chyba odstraněna, bude program uzavřen.";
        // The parentheses matter: this constructor makes a list of that many copies of the text,
        // and an empty list for 0.
        QCOMPARE(check.messages, QStringList(messages, closing));
    }

    // A fatal date must not end the run early: the clock style further down is still reported and
    // repaired, and the messages keep the order of the checks.
    void fatalLineStillLetsTheOtherChecksRun()
    {
        m_lines[SettingsLine::last_run_date] = "x";
        m_lines[SettingsLine::clock_style] = "9";

        const SettingsCheck check = checkSettings(m_lines, m_context);
        QVERIFY(check.fatal());
        QCOMPARE(check.messages,
                 QStringList({"Soubor denovka.ini je poškozen. Aby byla chyba odstraněna, bude program uzavřen.",
                              "Soubor denovka.ini je poškozen. Některá nastavení mohou být změněna!"}));
        QCOMPARE(m_lines[SettingsLine::clock_style], "0");
    }

    void messagesFollowTheOrderOfTheChecks()
    {
        m_lines[SettingsLine::user_skin_5] = "7";
        m_lines[SettingsLine::name_day_file] = "";
        m_lines[SettingsLine::user_skin_1] = "a";
        m_lines[SettingsLine::calendar_active_week_colour] = "b";
        m_lines[SettingsLine::alert_sound] = ".ogg";
        m_lines[SettingsLine::tray_minimise] = "c";
        m_lines[SettingsLine::colour_help] = "d";

        const SettingsCheck check = checkSettings(m_lines, m_context);
        QCOMPARE(check.messages,
                 QStringList({
                     "Soubor denovka.ini je poškozen. Je nutno znovu nastavit zvuky aplikace",
                     "Soubor denovka.ini je poškozen. Minimalizace do lišty bude aktivována!",
                     "Soubor denovka.ini je poškozen. Obarvení okna nápovědy bude aktivováno!",
                     "Soubor denovka.ini je poškozen. Barvy okna programu mohou být změněny!",
                     "Soubor denovka.ini je poškozen. Zvolte znovu soubor s jazykovou mutací kalendáře",
                     "Soubor denovka.ini je poškozen. První uživatelský skin není nastaven!",
                     "Soubor denovka.ini je poškozen. Pátý uživatelský skin není nastaven!",
                 }));
        QVERIFY(!check.fatal());
    }

    void trayAndMinimiseFlags_data()
    {
        QTest::addColumn<QString>("tray");
        QTest::addColumn<QString>("minimise");
        QTest::addColumn<bool>("trayMinimise");
        QTest::addColumn<bool>("minimiseAfterStart");

        QTest::newRow("defaults") << "true"
                                  << "false" << true << false;
        QTest::newRow("reversed") << "false"
                                  << "true" << false << true;
        // Digits are not accepted as booleans. Both flags then follow the repaired lines and are
        // true, which for the second one differs from its default of false.
        QTest::newRow("both damaged") << "1"
                                      << "0" << true << true;
    }

    void trayAndMinimiseFlags()
    {
        QFETCH(QString, tray);
        QFETCH(QString, minimise);
        QFETCH(bool, trayMinimise);
        QFETCH(bool, minimiseAfterStart);
        m_lines[SettingsLine::tray_minimise] = tray;
        m_lines[SettingsLine::minimise_after_start] = minimise;

        const SettingsCheck check = checkSettings(m_lines, m_context);
        QCOMPARE(check.trayMinimise, trayMinimise);
        QCOMPARE(check.minimiseAfterStart, minimiseAfterStart);
    }

    void clockStyle_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<std::optional<int>>("style");

        QTest::newRow("analog") << "0" << std::optional<int>(0);
        QTest::newRow("digital with dial") << "1" << std::optional<int>(1);
        QTest::newRow("digital without dial") << "2" << std::optional<int>(2);
        // The line itself is repaired to "0", yet the style stays empty, so a caller can tell a
        // stored 0 from a value that was not recognised.
        QTest::newRow("3: none selected") << "3" << std::optional<int>();
        QTest::newRow("02: none selected") << "02" << std::optional<int>();
    }

    void clockStyle()
    {
        QFETCH(QString, value);
        QFETCH(std::optional<int>, style);
        m_lines[SettingsLine::clock_style] = value;
        QCOMPARE(checkSettings(m_lines, m_context).clockStyle, style);
    }

    void calendarColoursGoToTheGrid()
    {
        // A word that is no colour is repaired first, and the repaired colour is handed on:
        // "zelena" becomes clGreen, which is 0x00008000.
        m_lines[SettingsLine::calendar_task_colour] = "zelena";
        m_lines[SettingsLine::calendar_active_week_colour] = "$00AE0000";

        const SettingsCheck check = checkSettings(m_lines, m_context);
        const std::array<std::optional<Colour>, 5> expected{Colour{0x00008000}, std::nullopt, Colour{0x00739C72},
                                                            Colour{0x00C0DCC0}, Colour{0x00AE0000}};
        QCOMPARE(check.calendarColours, expected);
    }

private:
    // Held in an optional because init has to build a new directory for each run, and
    // QTemporaryDir cannot be assigned.
    std::optional<QTemporaryDir> m_dir;
    SettingsCheckContext m_context;
    SettingsArray m_lines;
};

QTEST_GUILESS_MAIN(TestSettingsCheck)
#include "test_settings_check.moc"
