#pragma once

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

private:
    RecordList *m_list = nullptr;
    QLabel *m_panel = nullptr;
};

} // namespace denovka
