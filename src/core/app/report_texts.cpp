/*
 * Builds the Czech message texts about data files that cannot be read, created or written, and the
 * fixed text and caption for a second start.
 */
#include "core/app/report_texts.h"

#include "core/records/record_store.h"

#include <QFileInfo>

namespace denovka {

namespace {

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

QString unreadableRecordFileText(const RecordLoadReport &load)
{
    const QString failure = load.notCreated ? QStringLiteral("nelze vytvořit") : QStringLiteral("nelze přečíst");
    // The three values go in through one arg call, so a "%1" inside a file name or error text is
    // not taken for a placeholder.
    return QStringLiteral("Soubor %1 %2: %3\nAplikace bude uzavřena.").arg(fileName(load.path), failure, load.error);
}

QString unwrittenFileText(const QString &path, const QString &error)
{
    return QStringLiteral("Soubor %1 nelze uložit: %2").arg(fileName(path), error);
}

QString secondStartText()
{
    return QStringLiteral("Jedna instance programu Denovka je již spuštěna, a proto není možné spustit další "
                          "instanci. \nNyní jste přepnuti do původní instance programu.");
}

QString secondStartCaption()
{
    return QStringLiteral("Program již běží");
}

} // namespace denovka
