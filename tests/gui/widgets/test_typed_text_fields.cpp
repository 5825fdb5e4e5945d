/*
 * Checks that text fields accept only characters that a Windows-1250 file can hold, whether they
 * are pasted or typed. Each field sits in a modal dialog, so a test first sets up a ModalAnswerer
 * with a callback and then triggers the menu item; the callback works on the field while the
 * dialog is open and leaves its findings in a local variable. A refused character must be dropped
 * and the hint shown as a tooltip, while the rest of the text stays.
 */
#include "gui/app/main_menu.h"
#include "gui/widgets/windows1250_input.h"
#include "support/modal_answerer.h"
#include "support/program_with_records.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

using namespace denovka;
using namespace denovka::test;

namespace {

// A field whose text ends in a Windows-1250 file, and the menu item whose dialog holds it.
struct Field
{
    const char *action;
    const char *object;
};

// Each object name has to belong to a QLineEdit, because the test looks it up by that type and
// uses the result directly.
const QList<Field> oneLineFields{
    {"Novzznam1", "Edit1"}, {"Novzznam1", "Text"}, {"vytvor2", "Edit1"},         {"vytvor2", "Text"},
    {"Novpln1", "Edit1"},   {"Novpln1", "Text"},   {"Novpoznmka1", "noteTitle"},
};

struct Pasted
{
    QString text;
    bool refused = false;
};

// Pastes `text` into the empty field and reads back what it holds.
Pasted pasteInto(QWidget *field, const QString &text)
{
    // The field must be a QLineEdit or a QPlainTextEdit. The text goes through the application's
    // clipboard, so it takes the same way into the field as a user's paste.
    QToolTip::hideText();
    QGuiApplication::clipboard()->setText(text);
    Pasted pasted;
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        line->clear();
        line->paste();
        pasted.text = line->text();
    } else {
        auto *box = qobject_cast<QPlainTextEdit *>(field);
        box->clear();
        box->paste();
        pasted.text = box->toPlainText();
    }
    // Another tooltip does not count as a refusal; the text has to be exactly the hint.
    pasted.refused = QToolTip::isVisible() && QToolTip::text() == refusedCharactersHint();
    return pasted;
}

} // namespace

class TestTypedTextFields : public QObject
{
    Q_OBJECT

private slots:
    void fieldsKeepWhatTheFileHolds_data();
    void fieldsKeepWhatTheFileHolds();
    void typedCharacterIsRefused();
};

void TestTypedTextFields::fieldsKeepWhatTheFileHolds_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("oneLine");
    QTest::addColumn<QString>("manyLines");
    QTest::addColumn<bool>("refused");

    const QString czech = QStringLiteral("Kůň úpěl ďáblů");
    QTest::newRow("Czech letters") << czech << czech << czech << false;
    QTest::newRow("signs of the code page") << "€ „x“ – … ™ §"
                                            << "€ „x“ – … ™ §"
                                            << "€ „x“ – … ™ §" << false;
    QTest::newRow("a smiley") << "A☺B"
                              << "AB"
                              << "AB" << true;
    // The emoji is a surrogate pair, so both of its code units have to go; dropping one would
    // leave half a character between A and B.
    QTest::newRow("an emoji, two code units") << "A\U0001F600B"
                                              << "AB"
                                              << "AB" << true;
    // Windows-1250 has ß but neither Ω nor ø, so only the middle letter survives, along with the
    // spaces around it.
    QTest::newRow("letters of other alphabets") << "Ωmega ß ø"
                                                << "mega ß "
                                                << "mega ß " << true;
    // A break is converted, not refused. In a one-line field CR LF becomes one space, just as a
    // lone LF does; the larger box keeps each as LF.
    QTest::newRow("line breaks") << "A\r\nB\nC"
                                 << "A B C"
                                 << "A\nB\nC" << false;
    QTest::newRow("both at once") << "1☺\n2"
                                  << "1 2"
                                  << "1\n2" << true;
}

void TestTypedTextFields::fieldsKeepWhatTheFileHolds()
{
    QFETCH(QString, pasted);
    QFETCH(QString, oneLine);
    QFETCH(QString, manyLines);
    QFETCH(bool, refused);

    const ProgramWithRecords program({});
    for (const Field &field : oneLineFields) {
        // Made anew for each field: if the callback did not run, the empty text would fail the
        // check, as no row expects an empty result.
        Pasted found;
        const ModalAnswerer answerer([&](QWidget *dialog) {
            found = pasteInto(dialog->findChild<QLineEdit *>(QString::fromLatin1(field.object)), pasted);
        });
        program.action(field.action)->trigger();
        QVERIFY2(found.text == oneLine && found.refused == refused,
                 qPrintable(QStringLiteral("%1/%2: %3").arg(field.action, field.object, found.text)));
    }

    Pasted note;
    const ModalAnswerer noteAnswerer([&](QWidget *dialog) {
        note = pasteInto(dialog->findChild<QPlainTextEdit *>(QStringLiteral("noteText")), pasted);
    });
    program.action("Novpoznmka1")->trigger();
    QCOMPARE(note.text, manyLines);
    QCOMPARE(note.refused, refused);

    Pasted skinName;
    const ModalAnswerer managerAnswerer([&](QWidget *manager) {
        // The name dialog opens from inside the manager, so its answerer is made within the outer
        // callback and must still exist when click() runs.
        const ModalAnswerer nameAnswerer([&](QWidget *dialog) {
            skinName = pasteInto(dialog->findChild<QLineEdit *>(QStringLiteral("Edit1")), pasted);
        });
        manager->findChild<QAbstractButton *>(QStringLiteral("BitBtn7"))->click();
    });
    program.window().menu().Sprvceskin1->trigger();
    QCOMPARE(skinName.text, oneLine);
    QCOMPARE(skinName.refused, refused);
}

void TestTypedTextFields::typedCharacterIsRefused()
{
    const ProgramWithRecords program({});
    QString typed;
    const ModalAnswerer answerer([&](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        // Emptied first, so that the final text and cursor position depend on the keys alone.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Zk"));
        // A key whose text the file cannot hold, as a keyboard layout or an input method gives it.
        QKeyEvent smiley(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("☺"));
        QCoreApplication::sendEvent(name, &smiley);
        QTest::keyClick(name, Qt::Key_A);
        // Joins text and cursor into one value. With the smiley refused, "Zk" and then "a" give
        // "Zka|3"; had it been accepted, the cursor would stand at 4.
        typed = name->text() + u'|' + QString::number(name->cursorPosition());
    });
    program.action("Novzznam1")->trigger();
    QCOMPARE(typed, QStringLiteral("Zka|3"));
}

QTEST_MAIN(TestTypedTextFields)
#include "test_typed_text_fields.moc"
