#pragma once

#include "gui/widgets/record_tab_page.h"

#include <QObject>

class QLabel;
class QTabWidget;

namespace denovka {

class MainMenu;
class RecordList;

// The tab "Plánovač": the list of plans, their details and the progress panel `Panel5`.
class PlanTab final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanTab)

public:
    PlanTab(QTabWidget *pages, QWidget *client, MainMenu &menu);

    // The page, its details, its texts and the progress panel in the skin's colours; `panelText`
    // is the colour of the progress texts on the panel.
    void setColours(const RecordTabColours &colours);

private:
    RecordTabPage m_tab;
    RecordList *m_list = nullptr;
    QLabel *m_panel = nullptr;
};

} // namespace denovka
