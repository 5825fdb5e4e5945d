/*
 * Drives the help window, the about box and the help commands of the menu inside a whole program
 * that runs on fake services. Tests build their own Program, reach its widgets by object name,
 * click them as a user would, and compare what the fake shell recorded with the values of
 * ProgramAddresses. Where a window is opened modally from the menu, a ModalAnswerer has to be set
 * up before the action is triggered, since its callback does the checks and closes the window. The
 * other tests call show() on the window directly and need no answerer.
 */
#include "gui/app/application_windows.h"
#include "gui/app/main_menu.h"
#include "gui/help/about_box.h"
#include "gui/help/help_window.h"
#include "gui/help/program_addresses.h"
#include "gui/widgets/windows_font.h"
#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace denovka;

namespace {

// The program's windows on fake services, the executable named as given.
struct Program
{
    // Declared before the windows, which are built on its services: members are destroyed in
    // reverse order, so the windows go first.
    test::TestEnvironment env;
    std::unique_ptr<ApplicationWindows> windows;

    // The executable's name is only joined to the test's directory to give a path; nothing is
    // written under that name here.
    explicit Program(const QString &executableName = QStringLiteral("denovka"))
        : windows(std::make_unique<ApplicationWindows>(env.services, env.directory.filePath(executableName)))
    {
        windows->mainWindow().show();
    }

    Thelp &help() const { return *windows->helpWindow; }
    TAboutBox &about() const { return *windows->aboutBox; }
    MainMenu &menu() const { return windows->mainWindow().menu(); }
    // The expected link is compared as a whole string, so the subject must come before the body
    // and the body must be empty.
    QString mailto() const
    {
        return QStringLiteral("mailto:") + ProgramAddresses::authorEmail() + QStringLiteral("?subject=Denovka&body=");
    }
};

// Searches all descendants and gives null when no object has both this name and this type. The
// default type does for callers that need only a position or a palette.
template<class T = QWidget>
T *child(QWidget &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

// Chooses the item as the user does: a click on it in the open menu.
void choose(QMenu &menu, const char *item)
{
    // A failed QVERIFY returns from this function only: the test counts as failed, but the calling
    // slot runs on.
    QAction *action = menu.findChild<QAction *>(QString::fromLatin1(item));
    QVERIFY(action);
    QVERIFY(menu.isVisible());
    // actionGeometry() is in the menu's own coordinates and needs a laid-out menu, hence the
    // visibility check before it.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
    QVERIFY(!menu.isVisible());
}

// The offscreen platform makes no context-menu request of a right click; this is the one it would make.
void rightClick(QWidget &widget)
{
    // The event carries the point twice, within the widget and on the screen. sendEvent() delivers
    // it directly, so the handler has run by the time this returns and choose() can look for an
    // open menu.
    const QPoint at(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
}

} // namespace

// Qt Test runs initTestCase() first and then the other slots in the order declared. A slot ending
// in _data is no test of its own but fills the rows for the slot it is named after.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void faqIsTheFileBesideTheExecutable();
    void homePageOpensTheProgramsPage();
    void helpOpensModallyOnItsFirstTabAndEscCloses();
    void helpTabsInTheirOrder();
    void rulesStandAsWritten_data();
    void rulesStandAsWritten();
    void everyTabShowsAllOfItsText();
    void designedColoursMakeLinksNavy();
    void emailLinkOffersMailAndCopy();
    void tutorialLinkOffersBothEditions();
    void aboutBoxShowsVersionAndDate();
    void aboutBoxCopyLeavesOnlyTheAddress();
    void aboutBoxLinks();
};

// The program's own font, which the help's text is laid out for.
void TestHelp::initTestCase()
{
    // Has to come before the first window is built, as everyTabShowsAllOfItsText() measures labels
    // in this font.
    QApplication::setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8));
}

void TestHelp::faqIsTheFileBesideTheExecutable()
{
    // Another name of the executable and another current directory, which holds a faq.html of its own.
    Program program(QStringLiteral("organizer"));
    QTemporaryDir elsewhere;
    // The decoy: a path taken relative to the current directory would lead to this file instead.
    QVERIFY(test::writeBytes(elsewhere.filePath(QStringLiteral("faq.html")), "<html></html>"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    program.menu().faq->trigger();
    // Restored before the first check, because a failing QCOMPARE returns at once and would leave
    // later tests in a directory that QTemporaryDir has removed.
    QDir::setCurrent(before);
    // With the executable called "organizer" the file is still faq.html, so its name does not
    // follow the program's.
    QCOMPARE(program.env.shell.openedFiles(), QStringList{program.env.directory.filePath(QStringLiteral("faq.html"))});
    QVERIFY(program.env.shell.openedUrls().isEmpty());
    QVERIFY(program.env.prompter.asked().isEmpty());
}

void TestHelp::homePageOpensTheProgramsPage()
{
    Program program;
    program.menu().Domovskstrnka1->trigger();
    // Comparing the whole list also shows that the page was opened just once.
    QCOMPARE(program.env.shell.openedUrls(), QStringList{ProgramAddresses::homePage()});
}

void TestHelp::helpOpensModallyOnItsFirstTabAndEscCloses()
{
    Program program;
    // Room around the main window, so the help is not pushed back onto the screen.
    TForm1 &main = program.windows->mainWindow();
    // The difference of the two centres is the top left corner to move to. On a screen of 800x600
    // with its centre at 399,299, a window of 400x300 with its centre at 199,149 goes to 200,150.
    main.move(main.screen()->availableGeometry().center() - main.rect().center());
    bool answered = false;
    // The flag is needed because the checks sit in a callback: if no modal window came up they
    // would not run, and the test would pass without them.
    const test::ModalAnswerer answerer([&](QWidget *modal) {
        answered = true;
        QCOMPARE(modal, &program.help());
        QCOMPARE(child<QTabWidget>(program.help(), "helpPages")->currentIndex(), 0);
        // Both frames are measured with their borders. Two pixels are allowed either way, since
        // halving odd and even sizes rounds differently.
        const QPoint offset = modal->frameGeometry().center() - main.frameGeometry().center();
        QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        // Another tab, for the next showing.
        child<QTabWidget>(program.help(), "helpPages")->setCurrentIndex(4);
        QTest::keyClick(modal, Qt::Key_Escape);
        QVERIFY(!modal->isVisible());
    });
    program.menu().kolnek2->trigger();
    QVERIFY(answered);
    QVERIFY(!program.help().isVisible());

    // "Zavřít" closes it too; the tab last seen stays.
    const test::ModalAnswerer second([&](QWidget *modal) {
        // Index 4 was set by the first callback, so the window keeps its state between showings;
        // only a fresh one starts at tab 0.
        QCOMPARE(child<QTabWidget>(program.help(), "helpPages")->currentIndex(), 4);
        QTest::mouseClick(child(program.help(), "BitBtn1"), Qt::LeftButton);
        QVERIFY(!modal->isVisible());
    });
    program.menu().kolnek2->trigger();
}

void TestHelp::helpTabsInTheirOrder()
{
    Program program;
    program.help().show();
    const auto *pages = child<QTabWidget>(program.help(), "helpPages");
    // Pairs of tab caption and page heading. The position here is the tab index that
    // rulesStandAsWritten_data() uses: 7 is "Skiny" and 8 is "Autorun".
    const QList<QPair<QString, QString>> expected{
        {"Denovka", "Nápověda k programu Denovka"},
        {"Úkolníček", "Nápověda k funkci Úkolníček"},
        {"Výročí", "Nápověda k funkci Výročí"},
        {"Plánovač", "Nápověda k funkci Plánovač"},
        {"Poznámkovač", "Nápověda k funkci Poznámkovač"},
        {"Kalendář", "Nápověda k funkci Kalendář"},
        {"Zvuky", "Zvuky v programu Denovka"},
        {"Skiny", "Skiny programu Denovka"},
        {"Autorun", "Nápověda k funkci Autorun"},
        {"Zajímavosti", "Zajímavosti o programu"},
    };
    // Checked before the loop, so that a missing page ends the test here instead of giving a null
    // widget below.
    QCOMPARE(pages->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(pages->tabText(i), expected[i].first);
        // The heading is the page's first label.
        QCOMPARE(pages->widget(i)->findChildren<QLabel *>().first()->text(), expected[i].second);
    }
    QCOMPARE(child<QLabel>(program.help(), "Label1")->text(), expected[0].second);
}

void TestHelp::rulesStandAsWritten_data()
{
    QTest::addColumn<int>("tab");
    // The text has to be the full content of one label, line breaks and quotes included, not an
    // extract from it.
    QTest::addColumn<QString>("text");

    QTest::newRow("parts") << 0 << "Program Denovka obsahuje tyto základní části:";
    QTest::newRow("file names") << 0
                                << "Všechny používané externí soubory (*.ini, *.zyp, *.zyu, *.zyv, *.zys a hudební "
                                   "soubor) mají až na příponu stejné jméno jako program. Při dodatečném "
                                   "přejmenování programu je nutné tyto soubory ručně přejmenovat.";
    QTest::newRow("editing") << 0
                             << "Všechny záznamy Úkolníčku, Výročí i Plánovače je možno dodatečně upravovat či mazat.";
    QTest::newRow("single instance")
        << 8
        << "Vzhledem k ochraně dat před náhodným smazáním, ke kterému by mohlo dojít při vícenásobném spuštění "
           "programu, lze program Denovka spustit v daném čase jen v jediné instanci. Při pokusu o vícenásobné "
           "spuštění programu budete přepnuti do původní instance.";
    QTest::newRow("five skins") << 7
                                << "Ve správci skinů je také možné aktivovat nejvýše pět uživatelských skinů, které "
                                   "se zobrazí jako položky v hlavním menu programu v sekci Skiny. Pokud takto "
                                   "skiny neaktivujete, nebude možné je běžně používat a budou \"v depozitáři\".";
}

void TestHelp::rulesStandAsWritten()
{
    QFETCH(int, tab);
    QFETCH(QString, text);

    Program program;
    program.help().show();
    QStringList shown;
    for (const QLabel *label : child<QTabWidget>(program.help(), "helpPages")->widget(tab)->findChildren<QLabel *>()) {
        shown.append(label->text());
    }
    // contains() on a string list compares whole entries. On failure the message lists all the
    // labels of the page, which makes a changed wording easy to spot.
    QVERIFY2(shown.contains(text), qPrintable(shown.join(u'\n')));
}

void TestHelp::everyTabShowsAllOfItsText()
{
    Program program;
    program.help().show();
    auto *pages = child<QTabWidget>(program.help(), "helpPages");
    // The size hint is the width the tabs ask for; a wider bar than the widget could not show them
    // all at once.
    QVERIFY(pages->tabBar()->sizeHint().width() <= pages->width());
    for (int i = 0; i < pages->count(); ++i) {
        // A page is brought to the front before it is measured, as a hidden one need not have its
        // final geometry yet.
        pages->setCurrentIndex(i);
        QWidget *page = pages->widget(i);
        QVERIFY(QTest::qWaitForWindowExposed(&program.help()));
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            const QString where = pages->tabText(i) + QStringLiteral(": ") + label->text().left(40);
            // heightForWidth() gives the height the text needs when wrapped at the label's real
            // width; a lower label would cut off its last lines.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(where));
            // A label's geometry is relative to its parent, so this holds only while labels are
            // direct children of the page.
            QVERIFY2(page->rect().contains(label->geometry()), qPrintable(where));
        }
    }
    // The list of the program's parts is a list, one part to a line.
    const QStringList parts = pages->widget(0)->findChildren<QLabel *>()[3]->text().split(u'\n');
    // Seven entries mean six line breaks; a break at the end of the text would add an eighth,
    // empty entry.
    QCOMPARE(parts.size(), 7);
    QVERIFY(parts.first().endsWith(QStringLiteral("analogové hodiny")));
    QVERIFY(parts.last().endsWith(QStringLiteral("poznámkovač")));
}

void TestHelp::designedColoursMakeLinksNavy()
{
    Program program;
    // Set before show(). With this line at "false" the window is expected in its own colours: navy
    // links, black text, and pages with the window's background.
    program.windows->mainWindow().settings().setPole_lb3(SettingsLine::colour_help, QStringLiteral("false"));
    program.help().show();
    const QColor navy(0x00, 0x00, 0x80);
    // WindowText is the palette role a label draws its text with.
    QCOMPARE(child(program.help(), "edit1")->palette().color(QPalette::WindowText), navy);
    QCOMPARE(child(program.help(), "Label36")->palette().color(QPalette::WindowText), navy);
    QVERIFY(child<QLabel>(program.help(), "Label36")->font().underline());
    QCOMPARE(child(program.help(), "Label1")->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(child(program.help(), "Label2")->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(child(program.help(), "TabSheet10")->palette().color(QPalette::Window),
             program.help().palette().color(QPalette::Window));
}

void TestHelp::emailLinkOffersMailAndCopy()
{
    Program program;
    program.help().show();
    // A label in spite of its name; the about box, by contrast, holds its addresses in line edits.
    auto *link = child<QLabel>(program.help(), "edit1");
    QCOMPARE(link->text(), ProgramAddresses::authorEmail());
    auto *menu = child<QMenu>(program.help(), "emailMenu");

    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(menu->isVisible());
    // The menu opens at the label's left edge, 3 pixels below its top.
    QCOMPARE(menu->pos(), link->mapToGlobal(QPoint(0, 3)));
    choose(*menu, "Poslatemail1");
    QCOMPARE(program.env.shell.openedUrls(), QStringList{program.mailto()});

    QTest::mouseClick(link, Qt::LeftButton);
    choose(*menu, "copyToClipbrd");
    QCOMPARE(program.env.shell.clipboard(), ProgramAddresses::authorEmail());
    // The fake shell keeps what it was given, so a count still at 1 shows that copying opened
    // nothing.
    QCOMPARE(program.env.shell.openedUrls().size(), 1);
}

void TestHelp::tutorialLinkOffersBothEditions()
{
    Program program;
    program.help().show();
    auto *link = child<QLabel>(program.help(), "Label36");
    QCOMPARE(link->text(), ProgramAddresses::tutorialTitle());
    auto *menu = child<QMenu>(program.help(), "tutorialMenu");

    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(menu->actions().last()->text(), QStringLiteral("Offline verze ke stažení"));
    choose(*menu, "tutorialOnline");
    QTest::mouseClick(link, Qt::LeftButton);
    choose(*menu, "tutorialOffline");
    // The list is in the order of the clicks, online first, so swapped entries would fail here.
    QCOMPARE(program.env.shell.openedUrls(),
             (QStringList{ProgramAddresses::tutorialOnline(), ProgramAddresses::tutorialOffline()}));
}

void TestHelp::aboutBoxShowsVersionAndDate()
{
    Program program;
    bool answered = false;
    const test::ModalAnswerer answerer([&](QWidget *modal) {
        answered = true;
        QCOMPARE(modal, &program.about());
        // size() leaves out the window frame, so it can be compared with the client size.
        QCOMPARE(modal->size(), TAboutBox::clientSize);
        QCOMPARE(child<QLabel>(*modal, "ProductName")->text(), QStringLiteral("Denovka"));
        // Version and release date are written out here and in the line below, so they have to
        // change together with those of the program.
        QCOMPARE(child<QLabel>(*modal, "Version")->text(), QStringLiteral("Verze programu: 5.2.0"));
        QCOMPARE(child<QLabel>(*modal, "Copyright")->text(), QStringLiteral("Datum vydání: 8.3.2007"));
        QCOMPARE(child<QLineEdit>(*modal, "Edit1")->text(), ProgramAddresses::authorEmail());
        QCOMPARE(child<QLineEdit>(*modal, "Edit2")->text(), ProgramAddresses::homePage());
        QVERIFY(!child<QLabel>(*modal, "ProgramIcon")->pixmap().isNull());
        QTest::mouseClick(child(*modal, "OKButton"), Qt::LeftButton);
        QVERIFY(!modal->isVisible());
    });
    program.menu().Oprogramu1->trigger();
    QVERIFY(answered);
}

void TestHelp::aboutBoxCopyLeavesOnlyTheAddress()
{
    Program program;
    program.about().show();
    auto *field = child<QLineEdit>(program.about(), "Edit1");
    auto *menu = child<QMenu>(program.about(), "PopupMenu1");

    // Part of the address selected by hand before.
    field->setSelection(2, 3);
    // A left click opens the menu here. It lands 2 pixels from the left edge at half height, not
    // in the middle of the field.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2));
    QVERIFY(menu->isVisible());
    // The menu's corner lies 20 pixels above the field's own.
    QCOMPARE(menu->pos(), field->mapToGlobal(QPoint(0, -20)));
    choose(*menu, "copyToClipbrd");
    // The whole address is expected, not the three characters from position 2 that were selected
    // before. Afterwards the selection is gone and the cursor stands behind the last character.
    QCOMPARE(program.env.shell.clipboard(), ProgramAddresses::authorEmail());
    QVERIFY(!field->hasSelectedText());
    QCOMPARE(field->cursorPosition(), ProgramAddresses::authorEmail().size());
}

void TestHelp::aboutBoxLinks()
{
    Program program;
    program.about().show();
    auto *menu = child<QMenu>(program.about(), "PopupMenu1");
    auto *web = child<QLineEdit>(program.about(), "Edit2");

    // On this field the left button opens the page at once and shows no menu.
    QTest::mouseClick(web, Qt::LeftButton);
    QCOMPARE(program.env.shell.openedUrls(), QStringList{ProgramAddresses::homePage()});
    QVERIFY(!menu->isVisible());

    // The right button on the web field offers the same menu, which acts on the e-mail address.
    rightClick(*web);
    choose(*menu, "Poslatemail1");
    // The home page opened above is still the first entry, hence last().
    QCOMPARE(program.env.shell.openedUrls().last(), program.mailto());
    rightClick(*web);
    choose(*menu, "copyToClipbrd");
    QCOMPARE(program.env.shell.clipboard(), ProgramAddresses::authorEmail());
}

// Makes a main() with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
