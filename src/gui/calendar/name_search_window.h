#pragma once

#include "gui/widgets/lazy_dialog.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace denovka {

class ClickLabel;
class NameDayCalendar;
class NameDayFileChoice;
class Today;
class WindowHost;

// Search of name days by name or by day in the frame's name days, showing the last search made
// anywhere, the calendar's included. Its controls are made when it is first shown.
class TForm_jmena final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm_jmena)

public:
    TForm_jmena(QWidget *parent, NameDayCalendar &nameDays, NameDayFileChoice &fileChoice, const Today &today,
                WindowHost &host);

    void Button1Click(); // "Zobraz"
    void ListView1Click();
    void Label4Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    void showLoaded();
    void showSearch();
    void showLanguage();
    void fillNameList();
    void layoutResult();

    NameDayCalendar &m_nameDays;
    NameDayFileChoice &m_fileChoice;
    const Today &m_today;
    WindowHost &m_host;

    QLabel *m_language = nullptr;
    ClickLabel *m_change = nullptr;
    QGroupBox *m_modeGroup = nullptr;
    QButtonGroup *m_modes = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_show = nullptr;
    QLabel *m_resultLabel = nullptr;
    QTreeWidget *m_list = nullptr;
};

} // namespace denovka
