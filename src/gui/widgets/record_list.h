#pragma once

#include "core/records/record_change.h"

#include <QListView>

#include <functional>

class QEvent;

namespace denovka {

class RecordNameModel;

// Where a list's names come from: the number of records and the name of one, read only for the
// rows the view shows.
struct RecordNameSource
{
    std::function<int()> count;
    std::function<QString(int)> name;
};

// A list of record names, one selectable at a time. The names are read from the records themselves
// through a model, so ten thousand records cost nothing until their rows are shown, and a change of
// one record touches one row.
class RecordList final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordList)

public:
    explicit RecordList(QWidget *parent = nullptr);

    // The records the list shows from now on; none of them until showAll() or showChange().
    void setSource(RecordNameSource source);
    // Shows every record again and leaves nothing selected, without a currentRecordChanged().
    void showAll();
    // Shows what one change of the records did, row by row where it names one. Rows added, removed
    // or moved leave nothing selected, without a currentRecordChanged(), as showAll() does; fields
    // edited in place keep the selection.
    void showChange(const RecordChange &change);
    int count() const;
    QString name(int row) const;
    // The selected row, or -1.
    int selectedRow() const;
    void selectRow(int row);

signals:
    void currentRecordChanged();
    // The focus went to another control of the window, not to a menu or a box: that leaves the
    // record, and the tab's details empty.
    void leftForAnotherControl();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    RecordNameModel *m_names;
};

} // namespace denovka
