#pragma once

#include "core/calendar/name_day_file.h"
#include "gui/widgets/lazy_dialog.h"

#include <QDate>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace denovka {

class ClickLabel;
class MainWindowCommands;
class SettingsStore;
class TForm2;
struct Services;

// Search of name days by name or by day; it also holds the name-day file for the calendar and
// the date panel, and runs the calendar's searches by day, whose input, mode and result it keeps.
class TForm_jmena final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm_jmena)

public:
    enum Mode { ByName = 0, ByDay = 1 };

    // Creating the window reads the name-day file named in the settings; its controls are made
    // when it is first shown.
    TForm_jmena(QWidget *parent, SettingsStore &settings, MainWindowCommands &commands, Services &services);

    // The calendar window words today's texts anew once another file is read.
    void setCalendar(TForm2 *calendar) { m_calendar = calendar; }

    void nacist_kalendar();
    QString getJazyk() const { return m_nameDays.language; }
    const NameDayCalendar &nameDays() const { return m_nameDays; }
    // The fragment of the last search (" má svátek Anna", "28.9"), empty when it found nothing.
    QString getTextDoKalendare() const { return m_lastNameDayText; }

    QString input() const { return m_input; }
    Mode mode() const { return m_mode; }
    QString resultText() const { return m_result; }

    // The calendar's search: the day (day, dot, month: "28.9") as input, the mode by day, the search
    // run for the day's year (the holidays that move with Easter); returns its fragment.
    QString searchByDay(const QDate &day);

    void Button1Click(); // "Zobraz"
    void ListView1Click();
    void jazykClick();
    void Label4Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    void showLanguage();
    void fillNameList();
    void layoutResult();
    void search(int year);

    SettingsStore &m_settings;
    MainWindowCommands &m_commands;
    Services &m_services;
    TForm2 *m_calendar = nullptr;
    NameDayCalendar m_nameDays;
    QString m_input = QStringLiteral("Anna");
    Mode m_mode = ByName;
    QString m_result;
    QString m_lastNameDayText;

    QLabel *m_language = nullptr;
    ClickLabel *m_change = nullptr;
    QButtonGroup *m_modes = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_show = nullptr;
    QLabel *m_resultLabel = nullptr;
    QTreeWidget *m_list = nullptr;
};

} // namespace denovka
