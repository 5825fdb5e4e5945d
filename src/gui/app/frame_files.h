#pragma once

#include "gui/app/file_writers.h"

#include <QtGlobal>

namespace denovka {

class RecordPages;
class RecordStore;
class SettingsStore;
class StartUpPass;
class TaskAlerts;
class WriteFailureReports;
struct RecordLoadReport;
struct RecordSave;
struct Services;
struct SettingsSave;

// The main window's files as its parts see them: what reading them found, the writers with their
// failures in boxes, and the writes of closing, done once.
class FrameFiles final : public FileWriters
{
    Q_DISABLE_COPY_MOVE(FrameFiles)

public:
    FrameFiles(RecordStore &records, SettingsStore &settings, Services &services, RecordPages &pages,
               WriteFailureReports &failures);
    ~FrameFiles() = default;

    // The parts made after the writers that the writers work with.
    void attach(TaskAlerts &alerts, StartUpPass &startUp);

    // The warnings and messages of a record file read; true where the program ends for it.
    bool report(const RecordLoadReport &load);

    // Every record file, the alerts' ledger and the last-run moment written, the failures said at
    // once; nothing on a second closing.
    void writeAtClosing();

    void ulozit_up(TabAfterWrite tab) override;
    void ulozit_vyr(TabAfterWrite tab) override;
    void ulozit_plan(TabAfterWrite tab) override;
    void ulozit_pozn() override;
    void ini_nacti() override;
    void ini_uloz() override;
    void zapsat_cas() override;

private:
    void report(const RecordSave &save);
    void report(const SettingsSave &save);

    RecordStore &m_records;
    SettingsStore &m_settings;
    Services &m_services;
    RecordPages &m_pages;
    WriteFailureReports &m_failures;
    TaskAlerts *m_alerts = nullptr;
    StartUpPass *m_startUp = nullptr;
    bool m_writtenAtClosing = false;
};

} // namespace denovka
