/*
 * Checks what DesktopShell puts on the clipboard and hands to QDesktopServices, without opening
 * anything on the real desktop. initTestCase routes three URL schemes to one recorder, m_opened,
 * and cleanupTestCase removes the handlers again. The recorder's list is shared, so each test that
 * reads it clears it first.
 */
#include "platform/desktop_shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;

namespace {

// Stands in for the desktop's handlers of the schemes the program opens.
class OpenedUrls final : public QObject
{
    Q_OBJECT

public:
    QStringList urls;

public slots:
    // QDesktopServices calls this by the name "open" through the meta-object system, so it has to
    // stay a slot that takes one QUrl.
    void open(const QUrl &url) { urls.append(url.toString()); }
};

} // namespace

class TestDesktopShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void clipboardHoldsExactlyTheText();
    void addressesGoToTheDesktop();
    void onlyAnExistingFileIsOpened();

private:
    OpenedUrls m_opened;
};

void TestDesktopShell::initTestCase()
{
    for (const char *scheme : {"file", "mailto", "https"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_opened, "open");
    }
}

void TestDesktopShell::cleanupTestCase()
{
    // The schemes must match those in initTestCase, or a handler would stay registered for an
    // object that is about to go.
    for (const char *scheme : {"file", "mailto", "https"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

void TestDesktopShell::clipboardHoldsExactlyTheText()
{
    DesktopShell shell;
    // The earlier text is longer than the new one, so any remainder of it would show in the
    // comparison.
    QApplication::clipboard()->setText(QStringLiteral("něco jiného, mnohem delšího"));
    shell.setClipboardText(QStringLiteral("autor@denovka.invalid"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("autor@denovka.invalid"));
}

void TestDesktopShell::addressesGoToTheDesktop()
{
    m_opened.urls.clear();
    DesktopShell shell;
    shell.openUrl(QUrl(QStringLiteral("mailto:autor@denovka.invalid?subject=Denovka&body=")));
    shell.openUrl(QUrl(QStringLiteral("https://denovka.invalid/")));
    // The whole list is compared, which checks the order and the empty body parameter at the end
    // of the mailto address.
    QCOMPARE(m_opened.urls,
             (QStringList{QStringLiteral("mailto:autor@denovka.invalid?subject=Denovka&body="),
                          QStringLiteral("https://denovka.invalid/")}));
}

void TestDesktopShell::onlyAnExistingFileIsOpened()
{
    m_opened.urls.clear();
    QTemporaryDir directory;
    const QString faq = directory.filePath(QStringLiteral("faq.html"));
    DesktopShell shell;
    // Nothing exists at this path yet.
    shell.openFile(faq);
    QVERIFY(m_opened.urls.isEmpty());
    // A directory of that name is no file either.
    QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("faq.html")));
    shell.openFile(faq);
    QVERIFY(m_opened.urls.isEmpty());
    // The directory has to go before a file can take its name.
    QVERIFY(QDir(directory.path()).rmdir(QStringLiteral("faq.html")));

    QFile file(faq);
    // Opening for writing creates the file; it stays empty, as only its existence matters.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    shell.openFile(faq);
    // Exactly one entry: the two earlier calls for the same path must have added nothing.
    QCOMPARE(m_opened.urls, QStringList{QUrl::fromLocalFile(faq).toString()});
}

// The clipboard needs a QApplication, which the guiless main would not create.
QTEST_MAIN(TestDesktopShell)
#include "test_desktop_shell.moc"
