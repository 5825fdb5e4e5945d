#pragma once

namespace denovka {

// The writers of the record and settings files, each reporting its failure, and the settings read
// again.
class FileWriters
{
public:
    // Whether a writer of tasks, anniversaries or plans brings its kind's tab to the front, as after
    // the user's own edits; nothing switches while the no-save flag keeps the files as they are.
    enum class TabAfterWrite { Keep, Show };

    virtual void ulozit_up(TabAfterWrite tab) = 0;
    virtual void ulozit_vyr(TabAfterWrite tab) = 0;
    virtual void ulozit_plan(TabAfterWrite tab) = 0;
    virtual void ulozit_pozn() = 0;
    virtual void ini_nacti() = 0;
    virtual void ini_uloz() = 0;
    virtual void zapsat_cas() = 0;

protected:
    ~FileWriters() = default;
};

} // namespace denovka
