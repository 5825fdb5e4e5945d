#pragma once

#include "core/calendar/day_texts.h"
#include "gui/app/services.h"

#include <QDate>
#include <QDialog>

class QLabel;

namespace denovka {

class TForm_jmena;

// The month calendar; it also words today's line and tomorrow's name days for the date panel.
class TForm2 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2)

public:
    TForm2(QWidget *parent, TForm_jmena &nameSearch, Services &services);

    // Takes today's date and rebuilds today's texts; the main timer then rebuilds its panels.
    void Nyni();
    QDate today() const { return m_today; }
    const DayTexts &dayTexts() const { return m_texts; }
    QString getSvatek_zitra() const { return m_texts.tomorrowNameDay; }
    // True once after each Nyni: the main timer's signal to rebuild the date panel.
    bool takeNewDayMarker() { return std::exchange(m_newDayMarker, false); }

private:
    TForm_jmena &m_nameSearch;
    Services &m_services;
    QDate m_today;
    DayTexts m_texts;
    bool m_newDayMarker = false;
    QLabel *m_todayLabel = nullptr;
};

} // namespace denovka
