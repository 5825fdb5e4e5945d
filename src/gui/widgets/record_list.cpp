#include "gui/widgets/record_list.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QStringListModel>

namespace denovka {

RecordList::RecordList(QWidget *parent)
    : QListView(parent)
    , m_names(new QStringListModel(this))
{
    setModel(m_names);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Thousands of names are laid out without measuring each one.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &RecordList::currentRecordChanged);
}

void RecordList::setNames(const QStringList &names)
{
    m_names->setStringList(names);
}

int RecordList::count() const
{
    return m_names->rowCount();
}

QString RecordList::name(int row) const
{
    return m_names->index(row).data().toString();
}

int RecordList::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void RecordList::selectRow(int row)
{
    setCurrentIndex(m_names->index(row));
}

void RecordList::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        emit leftForAnotherControl();
    }
}

} // namespace denovka
