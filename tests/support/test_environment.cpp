#include "support/test_environment.h"

#include "support/files.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace denovka::test {

namespace {

// Qt's own texts in Czech ("&Ano", "&Ne", "Zrušit"), loaded once for the whole test program.
void installCzechQtTexts()
{
    static bool tried = false;
    if (tried) {
        return;
    }
    tried = true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

} // namespace

TestEnvironment::TestEnvironment()
    : FakeServices(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)))
{
    // Date pickers and spin boxes speak the language the formats come from, as in the program.
    QLocale::setDefault(QLocale(formats.collationLocale));
    installCzechQtTexts();
    // Every installation has its name-day file beside the executable.
    writeBytes(directory.filePath(QStringLiteral("czech.zyk")), {});
}

} // namespace denovka::test
