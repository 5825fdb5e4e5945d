#pragma once

#include "core/records/record_store.h"
#include "gui/app/file_writers.h"
#include "gui/app/record_tab.h"
#include "gui/widgets/lazy_window.h"

namespace denovka {

// A record tab over one kind of record. The kind says where its list lives in the store and how it
// is written, deleted and edited:
//   Record, Panel (with view(), next(), previous()), NewDialog, EditDialog (with setRadek, fill);
//   static constexpr changed, linkedChanged: the store's signals of this list and of the panel's link;
//   static constexpr list, remove: the store's list and its removal of a row; write: the writer of
//   that list; deleteQuestion(name): the question before a record goes.
// What remains for the tab itself is its details and how it makes its panel.
template<typename Kind>
class RecordTabOf : public RecordTab
{
    Q_DISABLE_COPY_MOVE(RecordTabOf)

public:
    void setDialogs(const LazyWindow<typename Kind::NewDialog> &newDialog,
                    const LazyWindow<typename Kind::EditDialog> &editDialog)
    {
        m_newDialog = newDialog;
        m_editDialog = editDialog;
    }

protected:
    RecordTabOf(QTabWidget *pages, QWidget *client, const RecordTabParts &parts, RecordTabActions actions,
                RecordStore &records, Services &services, CompactControl &compact, WindowHost &host,
                RecordPages &recordPages, FileWriters &writers)
        : RecordTab(pages, client, parts, actions, services, compact, host, recordPages)
        , m_records(records)
        , m_services(services)
        , m_writers(writers)
    {
        connect(&records, Kind::changed, this, &RecordTabOf::recordsChanged);
        connect(&records, Kind::linkedChanged, this, &RecordTabOf::linkedRecordsChanged);
    }
    ~RecordTabOf() override = default;

    const auto &records() const { return (m_records.*Kind::list)(); }

    RecordStore &m_records;
    Services &m_services;
    typename Kind::Panel m_panelModel;

private:
    int recordCount() const override { return int(records().size()); }
    QString recordName(int row) const override { return records().at(row).name; }
    PanelView panelView() const override { return m_panelModel.view(); }
    void walkPanel(bool forward) override { forward ? m_panelModel.next() : m_panelModel.previous(); }
    QString deleteQuestion(int row) const override { return Kind::deleteQuestion(recordName(row)); }
    void removeRecord(int row) override { (m_records.*Kind::remove)(row); }
    void writeRecords() override { (m_writers.*Kind::write)(FileWriters::TabAfterWrite::Show); }
    QDialog *newDialog() const override { return m_newDialog; }
    QDialog *editDialog(int row) override
    {
        m_editDialog->setRadek(row);
        m_editDialog->fill(records().at(row));
        return m_editDialog;
    }

    FileWriters &m_writers;
    LazyWindow<typename Kind::NewDialog> m_newDialog;
    LazyWindow<typename Kind::EditDialog> m_editDialog;
};

} // namespace denovka
