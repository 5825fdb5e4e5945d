#include "gui/widgets/record_list.h"

#include <QAbstractListModel>
#include <QFocusEvent>
#include <QItemSelectionModel>

namespace denovka {

// The names of a source, row by row. It counts its rows itself: the records have changed already
// when the model hears of it, and the view must see the old count until the change is announced.
class RecordNameModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordNameModel)

public:
    explicit RecordNameModel(QObject *parent)
        : QAbstractListModel(parent)
    { }

    // The source is not asked for its count here: its owner may still be under construction.
    void setSource(RecordNameSource source)
    {
        beginResetModel();
        m_source = std::move(source);
        m_rows = 0;
        endResetModel();
    }

    void reset()
    {
        beginResetModel();
        m_rows = m_source.count ? m_source.count() : 0;
        endResetModel();
    }

    void apply(const RecordChange &change)
    {
        const int rows = m_source.count ? m_source.count() : 0;
        switch (change.kind) {
        case RecordChange::Kind::Appended:
            if (rows == m_rows + 1 && holds(change.row, rows)) {
                beginInsertRows(QModelIndex(), change.row, change.row);
                m_rows = rows;
                endInsertRows();
                return;
            }
            break;
        case RecordChange::Kind::Removed:
            if (rows == m_rows - 1 && holds(change.row, m_rows)) {
                beginRemoveRows(QModelIndex(), change.row, change.row);
                m_rows = rows;
                endRemoveRows();
                return;
            }
            break;
        case RecordChange::Kind::Replaced:
            if (rows == m_rows && holds(change.row, rows) && holds(change.newRow, rows)) {
                if (change.newRow != change.row) {
                    // The row ends in front of the one at newRow, or behind it when moving down.
                    const int destination = change.newRow > change.row ? change.newRow + 1 : change.newRow;
                    beginMoveRows(QModelIndex(), change.row, change.row, QModelIndex(), destination);
                    endMoveRows();
                }
                const QModelIndex shown = index(change.newRow);
                emit dataChanged(shown, shown, {Qt::DisplayRole});
                return;
            }
            break;
        case RecordChange::Kind::Edited:
            if (rows == m_rows) {
                const bool one = holds(change.row, rows);
                if (rows > 0) {
                    emit dataChanged(index(one ? change.row : 0), index(one ? change.row : rows - 1),
                                     {Qt::DisplayRole});
                }
                return;
            }
            break;
        case RecordChange::Kind::Reloaded:
        case RecordChange::Kind::Resorted:
            break;
        }
        reset();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows; }

    // The view's layout asks for the index of every row: made here without hasIndex()'s virtual calls.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override
    {
        return column == 0 && !parent.isValid() && holds(row, m_rows) ? createIndex(row, column) : QModelIndex();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || !holds(index.row(), m_rows) ||
            index.row() >= m_source.count()) {
            return {};
        }
        return m_source.name(index.row());
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

private:
    static bool holds(int row, int rows) { return row >= 0 && row < rows; }

    RecordNameSource m_source;
    int m_rows = 0;
};

RecordList::RecordList(QWidget *parent)
    : QListView(parent)
    , m_names(new RecordNameModel(this))
{
    setModel(m_names);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Thousands of names are laid out without measuring each one.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &RecordList::currentRecordChanged);
}

void RecordList::setSource(RecordNameSource source)
{
    m_names->setSource(std::move(source));
}

void RecordList::showAll()
{
    m_names->reset();
}

void RecordList::showChange(const RecordChange &change)
{
    if (change.kind != RecordChange::Kind::Edited) {
        // As a list shown again: nothing selected, nothing current for the arrow keys to start from.
        selectionModel()->reset();
    }
    m_names->apply(change);
}

int RecordList::count() const
{
    return m_names->rowCount();
}

QString RecordList::name(int row) const
{
    // A row out of range gives an invalid index and so an empty string.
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

#include "record_list.moc"
