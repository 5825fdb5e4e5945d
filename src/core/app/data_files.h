#pragma once

#include <QString>

namespace denovka {

// Every data file is the executable's full path with another extension.
struct DataFiles
{
    QString executable;
    QString dataDirectory; // ends with '/'
    QString tasks; // .zyu
    QString anniversaries; // .zyv
    QString plans; // .zyp
    QString notes; // .zyo
    QString userSkins; // .zys
    QString settings; // .ini
    QString ledger; // .zyl: the announced and the waiting alerts

    static DataFiles forExecutable(const QString &executablePath);
    // The executable's path with its extension replaced, e.g. ".wav" for the stored sound.
    QString withExtension(const QString &extension) const;
};

} // namespace denovka
