#pragma once

#include "core/ical/event_import.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace denovka {

// What an import would add and what it cannot take, with the reasons; nothing is written unless
// the user presses "Importovat".
class ImportSummaryWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportSummaryWindow)

public:
    explicit ImportSummaryWindow(QWidget *parent);

    void show(const QString &fileName, const ImportPlan &plan);

private:
    QLabel *m_file = nullptr;
    QLabel *m_summary = nullptr;
    QTreeWidget *m_refused = nullptr;
    QLabel *m_question = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace denovka
