#include "gui/app/record_dialog.h"

#include "core/app/settings.h"
#include "gui/skins/other_window_colours.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace denovka {

RecordDialog::RecordDialog(QWidget *parent, MainWindowCommands &commands, const RecordDialogParts &parts)
    : LazyDialog(parent)
    , m_commands(commands)
    , m_parts(parts)
{
    setObjectName(parts.object);
    setWindowTitle(parts.title);
    setFixedSize(parts.size);
}

void RecordDialog::useForm(QPushButton *ok, QPushButton *close, QWidget *firstField)
{
    m_firstField = firstField;
    connect(ok, &QPushButton::clicked, this, &RecordDialog::confirm);
    connect(close, &QPushButton::clicked, this, &RecordDialog::reject);
}

void RecordDialog::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    QList<QWidget *> groups;
    if (auto *group = findChild<QWidget *>(m_parts.colouredGroup); group && !m_parts.colouredGroup.isEmpty()) {
        groups.append(group);
    }
    colourOtherWindow(labelledWindowParts(this, {findChild<QWidget *>(m_parts.colouredLead)}, groups),
                      m_commands.otherWindowColours(SettingsLine::colour_dialogs));
    prepareShowing();
    // A reused dialog would keep the focus where the last use left it: typing would go elsewhere.
    m_firstField->setFocus(Qt::OtherFocusReason);
    if (auto *line = qobject_cast<QLineEdit *>(m_firstField)) {
        line->selectAll();
    }
}

void RecordDialog::confirm()
{
    if (!store()) {
        return;
    }
    accept();
    (m_commands.*m_parts.focusList)();
}

} // namespace denovka
