#include "gui/calendar/calendar_window.h"

#include "gui/calendar/name_search_window.h"

#include <QLabel>

namespace denovka {

TForm2::TForm2(QWidget *parent, TForm_jmena &nameSearch, Services &services)
    : QDialog(parent)
    , m_nameSearch(nameSearch)
    , m_services(services)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Denovka: Kalendář"));
    m_todayLabel = new QLabel(this);
    m_todayLabel->setObjectName(QStringLiteral("Label5"));
    Nyni();
}

void TForm2::Nyni()
{
    m_today = m_services.clock.now().date();
    m_texts = denovka::dayTexts(m_nameSearch.nameDays(), m_today, m_services.formats);
    m_todayLabel->setText(m_texts.todayLine);
    m_newDayMarker = true;
}

} // namespace denovka
