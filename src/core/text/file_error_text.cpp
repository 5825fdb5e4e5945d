/*
 * Turns a failed file operation or a system error number into a Czech text for the user. An error
 * number is looked up directly in a table. A file device offers only its error string and a broad
 * category, so its string is compared with the texts Qt and the system would give for the known
 * errors, and the category decides when none matches. Every path ends in some text, never an empty
 * one.
 */
#include "core/text/file_error_text.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <array>
#include <cerrno>

namespace denovka {

namespace {

struct ErrorText
{
    int errorNumber;
    const char16_t *text;
};

// Shared by both lookups: systemErrorText compares the numbers, fileErrorText the system's wording
// of them. The element type is written out in each entry because std::array deduces its type and
// size from them.
const std::array systemErrors{
    ErrorText{EACCES, u"Přístup odepřen"},
    ErrorText{EPERM, u"Operace není povolena"},
    ErrorText{ENOSPC, u"Na disku není dost místa"},
#ifdef EDQUOT
    ErrorText{EDQUOT, u"Byla překročena disková kvóta"},
#endif
    ErrorText{EROFS, u"Systém souborů je jen pro čtení"},
    ErrorText{EISDIR, u"Je to adresář"},
    ErrorText{ENOENT, u"Soubor nebo adresář neexistuje"},
    ErrorText{ENOTDIR, u"Část cesty není adresář"},
    ErrorText{ELOOP, u"Příliš mnoho úrovní symbolických odkazů"},
    ErrorText{EMLINK, u"Příliš mnoho odkazů"},
    ErrorText{EIO, u"Chyba vstupu/výstupu"},
    ErrorText{ENAMETOOLONG, u"Příliš dlouhé jméno souboru"},
    ErrorText{EMFILE, u"Příliš mnoho otevřených souborů"},
    ErrorText{ENFILE, u"Příliš mnoho otevřených souborů v systému"},
    ErrorText{EEXIST, u"Soubor již existuje"},
    ErrorText{EFBIG, u"Soubor je příliš velký"},
    ErrorText{EBUSY, u"Zařízení nebo zdroj je používán"},
    ErrorText{ETXTBSY, u"Soubor je používán"},
    ErrorText{EXDEV, u"Odkaz mezi různými systémy souborů"},
    ErrorText{ENXIO, u"Zařízení nebo adresa neexistuje"},
    ErrorText{ENODEV, u"Zařízení neexistuje"},
    ErrorText{EAGAIN, u"Zdroj je dočasně nedostupný"},
    ErrorText{ENOLCK, u"Nejsou k dispozici žádné zámky"},
    ErrorText{ENOMEM, u"Nedostatek paměti"},
    ErrorText{EINVAL, u"Neplatný argument"},
    ErrorText{EOPNOTSUPP, u"Operace není podporována"},
};

// Errors that Qt words itself, without the system's text.
struct QtErrorText
{
    const char *context;
    const char *source;
    const char16_t *text;
};

// Context and source together are the key of Qt's translation lookup, so both must match Qt's own
// strings to the letter, down to the full stop that one has and another lacks. A changed character
// would make the entry stop matching.
const std::array qtErrors{
    QtErrorText{"QSaveFile", "Filename refers to a directory", u"Je to adresář"},
    QtErrorText{"QFile", "Source file does not exist.", u"Soubor nebo adresář neexistuje"},
    QtErrorText{"QFile", "Destination file exists", u"Soubor již existuje"},
};

// The last resort, telling only which kind of operation failed. The values without a text of their
// own are listed instead of a default, so a compiler that checks enum switches can report a
// missing one.
QString deviceErrorText(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ReadError:
        return QStringLiteral("Chyba při čtení souboru");
    case QFileDevice::WriteError:
        return QStringLiteral("Chyba při zápisu do souboru");
    case QFileDevice::OpenError:
        return QStringLiteral("Soubor nelze otevřít");
    case QFileDevice::RenameError:
        return QStringLiteral("Soubor nelze přejmenovat");
    case QFileDevice::RemoveError:
        return QStringLiteral("Soubor nelze odstranit");
    case QFileDevice::CopyError:
        return QStringLiteral("Soubor nelze zkopírovat");
    case QFileDevice::ResizeError:
        return QStringLiteral("Velikost souboru nelze změnit");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Oprávnění souboru nelze změnit");
    case QFileDevice::PositionError:
        return QStringLiteral("V souboru nelze přejít na místo");
    case QFileDevice::ResourceError:
        return QStringLiteral("Nedostatek systémových prostředků");
    case QFileDevice::AbortError:
        return QStringLiteral("Operace byla přerušena");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Vypršel čas operace");
    case QFileDevice::NoError:
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QStringLiteral("Neznámá chyba souboru");
}

} // namespace

QString systemErrorText(int errorNumber)
{
    for (const ErrorText &known : systemErrors) {
        if (known.errorNumber == errorNumber) {
            return QString::fromUtf16(known.text);
        }
    }
    // The number is kept in the text, as it is the only clue to an error the table lacks.
    return QStringLiteral("Neznámá chyba systému (%1)").arg(errorNumber);
}

QString fileErrorText(const QFileDevice &file)
{
    // The wording is all there is to go by here, since QFileDevice gives no error number.
    const QString said = file.errorString();
    // Compared in the language Qt speaks, which is Czech where its translations are loaded.
    for (const QtErrorText &known : qtErrors) {
        // Without a loaded translation, translate() returns the source text itself, so the
        // comparison works in English too.
        if (said == QCoreApplication::translate(known.context, known.source)) {
            return QString::fromUtf16(known.text);
        }
    }
    for (const ErrorText &known : systemErrors) {
        // Only the end is compared, so text put before the system's message doesn't hinder the
        // match. When a full disk leaves the system's words for ENOSPC at the end of the string,
        // the result is "Na disku není dost místa", where the category alone would give only
        // "Chyba při zápisu do souboru".
        if (said.endsWith(qt_error_string(known.errorNumber))) {
            return QString::fromUtf16(known.text);
        }
    }
    return deviceErrorText(file.error());
}

} // namespace denovka
