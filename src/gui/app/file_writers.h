#pragma once

namespace denovka {

// The writers of the record and settings files, each reporting its failure, and the settings read
// again.
class FileWriters
{
public:
    virtual void ulozit_up() = 0;
    virtual void ulozit_vyr() = 0;
    virtual void ulozit_plan() = 0;
    virtual void ulozit_pozn() = 0;
    virtual void ini_nacti() = 0;
    virtual void ini_uloz() = 0;
    virtual void zapsat_cas() = 0;

protected:
    ~FileWriters() = default;
};

} // namespace denovka
