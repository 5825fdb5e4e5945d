#pragma once

#include "gui/widgets/record_tab_page.h"

#include <QObject>

class QLabel;
class QTabWidget;

namespace denovka {

class MainMenu;
class RecordList;

// The tab "Výročí": the list of anniversaries, their details and the countdown panel `Panel3`.
class AnniversaryTab final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnniversaryTab)

public:
    AnniversaryTab(QTabWidget *pages, QWidget *client, MainMenu &menu);

    // The countdown panel's caption, empty while it shows an anniversary.
    QString panelCaption() const;
    // The page, its details, its texts and the countdown panel in the skin's colours; `panelText`
    // is the colour of the countdown's texts on the panel.
    void setColours(const RecordTabColours &colours);

private:
    RecordTabPage m_tab;
    RecordList *m_list = nullptr;
    QLabel *m_panel = nullptr;
};

} // namespace denovka
