/*
 * Builds a dialog of fixed size once and refills it for each import plan. The show() defined here
 * takes a file name and a plan, sets texts, rows and button states, and does not make the window
 * visible; the caller does that afterwards and reads the dialog's result. The window itself adds
 * no records.
 */
#include "gui/ical/import_summary_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace denovka {

ImportSummaryWindow::ImportSummaryWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportSummaryWindow"));
    setWindowTitle(QStringLiteral("Import z iCalendar"));
    setFixedSize(520, 340);
    auto *layout = new QVBoxLayout(this);
    m_file = new QLabel(this);
    m_file->setObjectName(QStringLiteral("fileLabel"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);
    m_refused = new QTreeWidget(this);
    m_refused->setObjectName(QStringLiteral("refusedList"));
    m_refused->setHeaderLabels({QStringLiteral("Položka"), QStringLiteral("Proč ji nelze převést")});
    m_refused->setRootIsDecorated(false);
    // Only the first column gets a width; a tree's header stretches its last section over the
    // rest.
    m_refused->header()->resizeSection(0, 180);
    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("questionLabel"));
    m_import = new QPushButton(QStringLiteral("Importovat"), this);
    m_import->setObjectName(QStringLiteral("importButton"));
    m_cancel = new QPushButton(QStringLiteral("Zrušit"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_import);
    buttons->addWidget(m_cancel);
    layout->addWidget(m_file);
    layout->addWidget(m_summary);
    layout->addWidget(m_refused);
    layout->addWidget(m_question);
    layout->addLayout(buttons);
    connect(m_import, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Replaces all that the previous plan left behind, so one window serves any number of imports.
void ImportSummaryWindow::show(const QString &fileName, const ImportPlan &plan)
{
    m_file->setText(QStringLiteral("Soubor: ") + fileName);
    m_summary->setText(importSummaryText(plan));
    m_refused->clear();
    QList<QTreeWidgetItem *> items;
    // The rows are collected first and handed over in one call; from then on the tree owns them,
    // and the next clear() deletes them.
    items.reserve(plan.refused.size());
    for (const RefusedEvent &refused : plan.refused) {
        items.append(new QTreeWidgetItem({refused.summary, refused.reason}));
    }
    m_refused->addTopLevelItems(items);
    m_refused->setEnabled(!plan.refused.isEmpty());
    const bool adds = !plan.addsNothing();
    m_question->setText(adds ? QStringLiteral("Přidat převedené položky do Denovky? Nepřevoditelné položky se "
                                              "nepřidají.")
                             : QStringLiteral("Soubor neobsahuje nic, co by šlo přidat."));
    // With 0 items to add and 3 refused, Importovat is greyed out, the other button reads Zavřít
    // and becomes the default, so the dialog can only be rejected.
    m_import->setEnabled(adds);
    m_import->setDefault(adds);
    m_cancel->setText(adds ? QStringLiteral("Zrušit") : QStringLiteral("Zavřít"));
    m_cancel->setDefault(!adds);
}

} // namespace denovka
