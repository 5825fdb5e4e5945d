#pragma once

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

private:
    RecordList *m_list = nullptr;
    QLabel *m_panel = nullptr;
};

} // namespace denovka
