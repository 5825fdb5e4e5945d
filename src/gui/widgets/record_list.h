#pragma once

#include <QListView>

class QEvent;
class QStringListModel;

namespace denovka {

// A list of record names, one selectable at a time. The names live in one list model the view
// reads from, so ten thousand records cost one list of shared texts rather than an item each.
class RecordList final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordList)

public:
    explicit RecordList(QWidget *parent = nullptr);

    // Replaces every name and leaves nothing selected, without a currentRecordChanged().
    void setNames(const QStringList &names);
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
    QStringListModel *m_names;
};

} // namespace denovka
