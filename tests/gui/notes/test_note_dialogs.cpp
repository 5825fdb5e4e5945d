/*
 * Opens the dialogs for new and edited notes through their menu commands and checks what they
 * leave in the notes file, byte for byte, and in the list. A test builds a program on given file
 * contents, acts on the open dialog in a callback, and compares once the command has returned. In
 * the file a note is its title, a count, its text lines and an empty line, and the count includes
 * that empty line. The program writes Windows-1250 with CRLF, so the LF-ended input also reveals
 * whether a file was rewritten.
 */
#include "core/text/windows1250.h"
#include "gui/notes/edit_note_dialog.h"
#include "gui/notes/new_note_dialog.h"
#include "notepad_program.h"
#include "support/widget_drivers.h"

#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QTextBlock>

using namespace denovka;
using test::Notepad;

namespace {

// Gives null as long as the dialog has not built its fields, which one test relies on. Both
// dialogs use the same object names, so this and the next helper serve either.
QLineEdit *titleField(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("noteTitle"));
}

QPlainTextEdit *textField(QWidget *dialog)
{
    return dialog->findChild<QPlainTextEdit *>(QStringLiteral("noteText"));
}

// Three notes as a notes file holds them, LF-ended as another editor may leave them.
const QByteArray threeNotes("A\n2\nprvn\xed\n\nM\n1\n\nZ\n3\nz1\nz2\n\n");

} // namespace

class TestNoteDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsAndLimits_data();
    void captionsAndLimits();
    void titlesAreListedByTheirBytes_data();
    void titlesAreListedByTheirBytes();
    void noteWithoutTextIsTitleCountAndEmptyLine();
    void longParagraphIsStoredAsOneLine();
    void newDialogKeepsTheTitleAndEmptiesTheText();
    void closingChangesNothing();
    void editThatMovesTheTitleEarlier();
    void editKeepsALongerStoredTitleWhole();
};

// Qt Test runs this once before the other slots, so the font is set before the first window is
// built. The long-paragraph test measures text in it.
void TestNoteDialogs::initTestCase()
{
    test::useProgramFont();
}

// The two dialogs differ in caption, in the label beside the title field and in the title's
// length: 20 characters for a new note, 25 for an edited one.
void TestNoteDialogs::captionsAndLimits_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("titleCaptionName");
    QTest::addColumn<QString>("titleCaption");
    QTest::addColumn<int>("titleLength");

    QTest::newRow("new") << "Novpoznmka1"
                         << "Nová poznámka"
                         << "Label5"
                         << "Název:" << 20;
    QTest::newRow("edit") << "uprav4"
                          << "Upravit poznámku"
                          << "Label8"
                          << "Poznámka:" << 25;
}

void TestNoteDialogs::captionsAndLimits()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QString, titleCaptionName);
    QFETCH(QString, titleCaption);
    QFETCH(int, titleLength);

    Notepad program(threeNotes);
    // The two pointers have different types, and the conditional operator needs a common one.
    // Casting one side to QDialog lets the other convert by itself.
    QDialog *dialog =
        command == u"uprav4" ? static_cast<QDialog *>(program.windows->editNoteDialog) : program.windows->newNoteDialog;
    // Nothing is made until the dialog is first needed.
    QVERIFY(!titleField(dialog));
    // The edit command is disabled while no note is selected. For the new-note row the selection
    // makes no difference.
    program.select(0);

    // A failed QCOMPARE inside the callback returns from the callback alone. This flag stays false
    // then, and also when no dialog opened, so the check after the run catches both.
    bool answered = false;
    Notepad::run(program.action(command.toLatin1()), [&](QWidget *modal) {
        QCOMPARE(modal, dialog);
        QCOMPARE(dialog->windowTitle(), caption);
        // Equal limits mean that the user cannot resize the dialog.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(test::shown(dialog, QStringLiteral("Label4")), caption);
        QCOMPARE(test::shown(dialog, titleCaptionName), titleCaption);
        QLineEdit *title = titleField(dialog);
        QCOMPARE(title->maxLength(), titleLength);
        title->clear();
        // Typed as key presses, since the limit is meant for the user's typing. Of the 40
        // characters the first 20 or 25 remain.
        QTest::keyClicks(title, QString(40, u'x'));
        QCOMPARE(title->text(), QString(titleLength, u'x'));
        QCOMPARE(textField(dialog)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QStringList buttons;
        for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
            buttons.append(button->text());
        }
        // Comparing the whole list also shows that there is no further button.
        QCOMPARE(buttons, (QStringList{"OK", "Zavřít"}));
        answered = true;
    });
    QVERIFY(answered);
}

void TestNoteDialogs::titlesAreListedByTheirBytes_data()
{
    QTest::addColumn<QStringList>("typed");
    // Each number is an index into `typed`: {1, 2, 0} means that the second note typed comes
    // first.
    QTest::addColumn<QList<int>>("listed"); // the typed notes, in the order of the list and the file

    // "A" is 0x41, "a" 0x61 and "b" 0x62, so a capital comes before all small letters.
    QTest::newRow("capitals first") << QStringList{"b", "A", "a"} << QList<int>{1, 2, 0};
    // Š is 0x8A and á 0xE1 in Windows-1250: the other way round in Unicode.
    QTest::newRow("Czech letters by their codes") << QStringList{"á", "Š", "Z"} << QList<int>{2, 1, 0};
    // By bytes "ch" starts with 0x63, "d" is 0x64 and "č" 0xE8. Czech collation would give the
    // reverse, č, d, ch.
    QTest::newRow("no Czech collation") << QStringList{"č", "d", "ch"} << QList<int>{2, 1, 0};
    // The two "x" notes look alike in the list. Their texts, "text 0" and "text 2", tell them
    // apart in the file.
    QTest::newRow("equal titles keep their order") << QStringList{"x", "a", "x"} << QList<int>{1, 0, 2};
    QTest::newRow("empty title first") << QStringList{"a", ""} << QList<int>{1, 0};
}

void TestNoteDialogs::titlesAreListedByTheirBytes()
{
    QFETCH(QStringList, typed);
    QFETCH(QList<int>, listed);

    Notepad program;
    // Notes are added one by one, so each has to find its place among those already in order.
    for (int i = 0; i < typed.size(); ++i) {
        program.newNote(typed[i], QStringLiteral("text %1").arg(i));
    }
    QStringList titles;
    QByteArray file;
    for (const int i : listed) {
        titles.append(typed[i]);
        // The count is 2 for one line of text and the closing empty line.
        file += encodeWindows1250(typed[i]) + "\r\n2\r\ntext " + QByteArray::number(i) + "\r\n\r\n";
    }
    QCOMPARE(program.titles(), titles);
    QCOMPARE(program.notesFile(), file);
}

void TestNoteDialogs::noteWithoutTextIsTitleCountAndEmptyLine()
{
    Notepad program;
    Notepad::run(program.action("Novpoznmka1"), [](QWidget *dialog) {
        // The title offered when the dialog opens for the first time. It is confirmed untouched.
        QCOMPARE(titleField(dialog)->text(), QStringLiteral("Poznámka"));
        QVERIFY(test::clickButton(dialog, QStringLiteral("OK")));
    });
    // Without text only the closing empty line is counted, hence 1.
    QCOMPARE(program.notesFile(), QByteArray("Pozn\xe1mka\r\n1\r\n\r\n"));
    // The new note is listed, nothing is selected, the tab is in front.
    QCOMPARE(program.titles(), QStringList{"Poznámka"});
    QCOMPARE(program.list()->selectedRow(), -1);
    // The cast gives both sides the same type, as QCOMPARE requires.
    QCOMPARE(program.window().findChild<QTabWidget *>()->currentIndex(), int(TForm1::NotePage));
    QVERIFY(!program.titleShown());

    program.select(0);
    QVERIFY(program.titleShown());
    QCOMPARE(program.title()->text(), QStringLiteral("Poznámka"));
    QCOMPARE(program.noteBox()->toPlainText(), QString());
}

void TestNoteDialogs::longParagraphIsStoredAsOneLine()
{
    // Typed keys are ASCII only.
    const QString paragraph = QStringLiteral("Dlouhy odstavec bez zalomeni radku ").repeated(8);
    Notepad program;
    Notepad::run(program.action("Novpoznmka1"), [&](QWidget *dialog) {
        QPlainTextEdit *text = textField(dialog);
        text->setFocus();
        QTest::keyClicks(text, paragraph);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("druhy"));
        // The field shows the paragraph on several lines.
        const QTextBlock first = text->document()->firstBlock();
        // Proves that the paragraph really wraps on screen; otherwise the file check below would
        // say nothing about wrapping. The block's rectangle is asked for before its lines are
        // counted, because a plain text edit lays blocks out on demand.
        QVERIFY(text->document()->documentLayout()->blockBoundingRect(first).height() >
                2 * text->fontMetrics().lineSpacing());
        QVERIFY(first.layout()->lineCount() > 1);
        titleField(dialog)->setText(QStringLiteral("Odstavec"));
        QVERIFY(test::clickButton(dialog, QStringLiteral("OK")));
    });
    // Two paragraphs and the closing line make 3, however many lines the field showed. The space
    // at the end of the paragraph is kept too.
    QCOMPARE(program.notesFile(), "Odstavec\r\n3\r\n" + encodeWindows1250(paragraph) + "\r\ndruhy\r\n\r\n");
    program.select(0);
    QCOMPARE(program.noteBox()->toPlainText(), paragraph + QStringLiteral("\ndruhy"));
}

void TestNoteDialogs::newDialogKeepsTheTitleAndEmptiesTheText()
{
    Notepad program;
    program.newNote(QStringLiteral("Nákup"), QStringLiteral("mléko\nchléb"));
    Notepad::run(program.action("Novpoznmka1"), [](QWidget *dialog) {
        // The title last used is offered again, while the text starts empty.
        QCOMPARE(titleField(dialog)->text(), QStringLiteral("Nákup"));
        QCOMPARE(textField(dialog)->toPlainText(), QString());
    });
    // Still one note, as the second dialog was not confirmed. The final "b" is written as \x62
    // because a hex escape takes in all hex digits that follow, so "\xe9b" would be read as one
    // number.
    QCOMPARE(program.notesFile(), QByteArray("N\xe1kup\r\n3\r\nml\xe9ko\r\nchl\xe9\x62\r\n\r\n"));
}

void TestNoteDialogs::closingChangesNothing()
{
    Notepad program(threeNotes);
    Notepad::run(program.action("Novpoznmka1"), [](QWidget *dialog) {
        textField(dialog)->setPlainText(QStringLiteral("zahozeno"));
        QVERIFY(test::clickButton(dialog, QStringLiteral("Zavřít")));
    });
    program.select(2);
    Notepad::run(program.action("uprav4"), [](QWidget *dialog) {
        titleField(dialog)->setText(QStringLiteral("B"));
        QVERIFY(test::clickButton(dialog, QStringLiteral("Zavřít")));
    });
    // The line ends are still LF, so neither dialog caused the file to be written.
    QCOMPARE(program.notesFile(), threeNotes);
    QCOMPARE(program.titles(), (QStringList{"A", "M", "Z"}));
    // A closed edit dialog leaves the selection alone, whereas a confirmed one clears it.
    QCOMPARE(program.list()->selectedRow(), 2);
}

void TestNoteDialogs::editThatMovesTheTitleEarlier()
{
    Notepad program(threeNotes);
    program.select(2);
    Notepad::run(program.action("uprav4"), [](QWidget *dialog) {
        QCOMPARE(titleField(dialog)->text(), QStringLiteral("Z"));
        QCOMPARE(textField(dialog)->toPlainText(), QStringLiteral("z1\nz2"));
        // The empty line in the middle belongs to the text, but the line break at the end adds
        // none: b1, an empty line, b3 and the closing line give the count 4.
        Notepad::confirm(dialog, QStringLiteral("B"), QStringLiteral("b1\n\nb3\n"));
    });
    QCOMPARE(program.titles(), (QStringList{"A", "B", "M"}));
    QCOMPARE(program.notesFile(), QByteArray("A\r\n2\r\nprvn\xed\r\n\r\nB\r\n4\r\nb1\r\n\r\nb3\r\n\r\nM\r\n1\r\n\r\n"));
    // Nothing is selected afterwards, so nothing can be edited or deleted.
    QCOMPARE(program.list()->selectedRow(), -1);
    QVERIFY(!program.titleShown());
    QCOMPARE(program.noteBox()->toPlainText(), QString());
    QVERIFY(!program.action("uprav4")->isEnabled());
    QVERIFY(!program.action("vymaz4")->isEnabled());

    // The note without text lines gets some; a note in the middle keeps its neighbours.
    program.select(2);
    // Row 2 is now M, since B has moved in front of it.
    Notepad::run(program.action("uprav4"), [](QWidget *dialog) {
        QCOMPARE(textField(dialog)->toPlainText(), QString());
        Notepad::confirm(dialog, QStringLiteral("M"), QStringLiteral("m"));
    });
    // The count goes from 1 to 2 with the first line of text.
    QVERIFY(program.notesFile().endsWith("M\r\n2\r\nm\r\n\r\n"));
}

void TestNoteDialogs::editKeepsALongerStoredTitleWhole()
{
    // Longer than the 25 characters that can be typed in the edit dialog.
    const QByteArray longTitle(30, 'T');
    Notepad program(longTitle + "\r\n2\r\ntext\r\n\r\n");
    program.select(0);
    Notepad::run(program.action("uprav4"), [&](QWidget *dialog) {
        // QLineEdit cuts text that is set beyond its maximum length, so the field must allow more
        // than 25 when it is filled with such a title.
        QCOMPARE(titleField(dialog)->text(), QString::fromLatin1(longTitle));
        textField(dialog)->setPlainText(QStringLiteral("jiný"));
        QVERIFY(test::clickButton(dialog, QStringLiteral("OK")));
    });
    // Changing the text alone must not shorten the title on saving.
    QCOMPARE(program.notesFile(), longTitle + "\r\n2\r\njin\xfd\r\n\r\n");
}

QTEST_MAIN(TestNoteDialogs)
#include "test_note_dialogs.moc"
