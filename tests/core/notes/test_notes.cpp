/*
 * Checks notes kept as one flat list of lines, where a block is a title, a count, the text lines
 * and a closing empty line. The count covers the text and the closing line, and walking from count
 * to count is how a note's start is found. That start is a plain index, so it holds only until the
 * list is changed or sorted. The tests go from building and finding blocks through sorting,
 * editing and deleting to damaged input, and end with splitting text into lines and a save and
 * load on disk.
 */
#include "core/notes/note_blocks.h"
#include "core/notes/note_lines.h"
#include "core/notes/note_order.h"
#include "core/records/record_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;
using namespace Qt::StringLiterals;

namespace {

// Holds only the title and the text; appendNote adds the count and the closing line.
struct Note
{
    QString title;
    QStringList textLines;
};

// Expected lists are built with appendNote too, so a mistake in it could cancel out in the tests
// that use this helper. blockLayout guards against that by comparing with lines written out in
// full.
QStringList linesOf(const QList<Note> &notes)
{
    QStringList lines;
    for (const Note &note : notes) {
        appendNote(lines, note.title, note.textLines);
    }
    return lines;
}

} // namespace

class TestNotes : public QObject
{
    Q_OBJECT

private slots:
    void blockLayout();
    void currentNoteStart();
    void sortsWholeBlocksByTitleBytes_data();
    void sortsWholeBlocksByTitleBytes();
    void editMovesTitleEarlier_data();
    void editMovesTitleEarlier();
    void deleting();
    void lastBlockWithoutEmptyLine();
    void damagedCountsStayWithinTheList_data();
    void damagedCountsStayWithinTheList();
    void hardLines_data();
    void hardLines();
    void textRoundTrip_data();
    void textRoundTrip();
    void longParagraphIsOneLineOnDisk();
};

// A note without text has count 1, for the closing line alone. Two text lines give count 3, and
// the second block starts at index 3, after the title, count and closing line of the first.
void TestNotes::blockLayout()
{
    QStringList lines;
    appendNote(lines, u"Prázdná"_s, {});
    QCOMPARE(lines, (QStringList{u"Prázdná"_s, u"1"_s, QString()}));
    QVERIFY(noteTextLines(lines, 0).isEmpty());
    QCOMPARE(noteText(noteTextLines(lines, 0)), QString());

    appendNote(lines, u"Nákup"_s, {u"Čočka"_s, u"Řepa"_s});
    QCOMPARE(lines,
             (QStringList{u"Prázdná"_s, u"1"_s, QString(), u"Nákup"_s, u"3"_s, u"Čočka"_s, u"Řepa"_s, QString()}));
    QCOMPARE(noteTitles(lines), (QStringList{u"Prázdná"_s, u"Nákup"_s}));
    QCOMPARE(noteTextLines(lines, 3), (QStringList{u"Čočka"_s, u"Řepa"_s}));
}

// Block a takes a title, a count and 4 counted lines, so b starts at 6; b takes 2 + 1 lines, so c
// starts at 9. A row outside the list gives -1, which callers must check before using it as an
// index.
void TestNotes::currentNoteStart()
{
    const QStringList lines = linesOf({{u"a"_s, {u"1"_s, u"2"_s, u"3"_s}}, {u"b"_s, {}}, {u"c"_s, {u"x"_s}}});
    QCOMPARE(noteStart(lines, 0), 0);
    QCOMPARE(noteStart(lines, 1), 6);
    QCOMPARE(noteStart(lines, 2), 9);
    QCOMPARE(noteStart(lines, 3), -1);
    QCOMPARE(noteStart(lines, -1), -1);
    QCOMPARE(noteStart(QStringList(), 0), -1);
}

// The order column lists indexes into notes: {1, 2, 0} means that the second note comes first
// after sorting.
void TestNotes::sortsWholeBlocksByTitleBytes_data()
{
    QTest::addColumn<QList<Note>>("notes");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("upper case first") << QList<Note>{{u"b"_s, {u"bé"_s}}, {u"A"_s, {}}, {u"a"_s, {u"1"_s, u"2"_s}}}
                                      << QList<int>{1, 2, 0};
    // Š is 0x8A and á 0xE1 in Windows-1250; in Unicode á comes first.
    QTest::newRow("Windows-1250 bytes") << QList<Note>{{u"á"_s, {}}, {u"Š"_s, {u"š"_s}}, {u"z"_s, {}}}
                                        << QList<int>{2, 1, 0};
    // The notes titled x have different texts, so a sort that is not stable would show up as
    // swapped texts.
    QTest::newRow("equal titles keep their order")
        << QList<Note>{{u"x"_s, {u"první"_s}}, {u"a"_s, {}}, {u"x"_s, {u"druhá"_s, u"řádka"_s}}, {u"x"_s, {}}}
        << QList<int>{1, 0, 2, 3};
    QTest::newRow("prefix first") << QList<Note>{{u"Poznámka 2"_s, {}}, {u"Poznámka"_s, {u"t"_s}}, {QString(), {}}}
                                  << QList<int>{2, 1, 0};
    QTest::newRow("one note") << QList<Note>{{u"jen"_s, {u"jedna"_s}}} << QList<int>{0};
}

void TestNotes::sortsWholeBlocksByTitleBytes()
{
    QFETCH(QList<Note>, notes);
    QFETCH(QList<int>, order);

    QStringList lines = linesOf(notes);
    // The blocks differ in length, so moving titles without their counts and text would break the
    // comparison below.
    setrid_pozn(lines);

    QList<Note> expected;
    for (const int index : order) {
        expected.append(notes.at(index));
    }
    QCOMPARE(lines, linesOf(expected));
}

// The edited note has one text line, so the rows make its block grow, shrink and keep its length.
void TestNotes::editMovesTitleEarlier_data()
{
    QTest::addColumn<QStringList>("newText");

    QTest::newRow("more lines") << QStringList{u"jedna"_s, u"dvě"_s, u"tři"_s};
    QTest::newRow("fewer lines") << QStringList{};
    QTest::newRow("as many lines") << QStringList{u"nová"_s};
}

void TestNotes::editMovesTitleEarlier()
{
    QFETCH(QStringList, newText);

    QStringList lines = linesOf({{u"Alfa"_s, {u"a"_s}}, {u"Beta"_s, {u"b1"_s, u"b2"_s}}, {u"Gama"_s, {u"g"_s}}});
    // Gama starts at 9, after 4 lines of Alfa and 5 of Beta. replaceNote is called before the
    // sort, because sorting moves the block away from this index.
    const qsizetype start = noteStart(lines, 2);
    replaceNote(lines, start, u"Aaa"_s, newText);
    setrid_pozn(lines);

    QCOMPARE(noteTitles(lines), (QStringList{u"Aaa"_s, u"Alfa"_s, u"Beta"_s}));
    QCOMPARE(lines, linesOf({{u"Aaa"_s, newText}, {u"Alfa"_s, {u"a"_s}}, {u"Beta"_s, {u"b1"_s, u"b2"_s}}}));
}

void TestNotes::deleting()
{
    QStringList only = linesOf({{u"Jediná"_s, {u"text"_s}}});
    deleteNote(only, 0);
    QVERIFY(only.isEmpty());

    QStringList three = linesOf({{u"a"_s, {u"1"_s}}, {u"b"_s, {u"2"_s, u"3"_s}}, {u"c"_s, {}}});
    // Removes five lines from index 4, so c must follow a directly, with no line of b left between
    // them.
    deleteNote(three, noteStart(three, 1));
    QCOMPARE(three, linesOf({{u"a"_s, {u"1"_s}}, {u"c"_s, {}}}));
}

// A notes file whose last block lacks its empty line loads; changing the notes must not fuse blocks.
void TestNotes::lastBlockWithoutEmptyLine()
{
    // The last count promises two lines but only "text a" is there. If the sort moved this block
    // to the front as it is, the next title, b, would be taken for its closing line.
    const QStringList loaded{u"b"_s, u"2"_s, u"text b"_s, QString(), u"a"_s, u"2"_s, u"text a"_s};
    const QStringList whole = loaded + QStringList{QString()};
    QCOMPARE(noteTitles(loaded), (QStringList{u"b"_s, u"a"_s}));
    QCOMPARE(noteTextLines(loaded, 4), QStringList{u"text a"_s});

    QStringList sorted = loaded;
    setrid_pozn(sorted);
    QCOMPARE(sorted, linesOf({{u"a"_s, {u"text a"_s}}, {u"b"_s, {u"text b"_s}}}));

    QStringList appended = loaded;
    appendNote(appended, u"c"_s, {});
    QCOMPARE(noteTitles(appended), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
    QCOMPARE(appended, (whole + QStringList{u"c"_s, u"1"_s, QString()}));

    QStringList edited = loaded;
    replaceNote(edited, 4, u"A"_s, {u"1"_s, u"2"_s});
    QCOMPARE(edited, linesOf({{u"b"_s, {u"text b"_s}}, {u"A"_s, {u"1"_s, u"2"_s}}}));
}

// A count that is zero, negative or not a number makes the block run to the end of the list, so
// the b after it is not a title. A count that is too large is cut off at the end, and a last title
// without a count is still a note.
void TestNotes::damagedCountsStayWithinTheList_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("count not a number") << QStringList{u"a"_s, u"x"_s, u"b"_s} << QStringList{u"a"_s};
    QTest::newRow("count zero") << QStringList{u"a"_s, u"0"_s, u"b"_s, u"1"_s, QString()} << QStringList{u"a"_s};
    QTest::newRow("count negative") << QStringList{u"a"_s, u"-2"_s, u"b"_s} << QStringList{u"a"_s};
    QTest::newRow("count past the end") << QStringList{u"a"_s, u"9"_s, u"t"_s} << QStringList{u"a"_s};
    QTest::newRow("title only") << QStringList{u"a"_s, u"1"_s, QString(), u"b"_s} << QStringList{u"a"_s, u"b"_s};
}

void TestNotes::damagedCountsStayWithinTheList()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, titles);

    QCOMPARE(noteTitles(lines), titles);
    for (qsizetype row = 0; row < titles.size(); ++row) {
        const qsizetype start = noteStart(lines, row);
        QVERIFY(start >= 0);
        QVERIFY(start + noteBlockLength(lines, start) <= lines.size());
        QVERIFY(noteTextLines(lines, start).size() <= lines.size() - start);
    }
    QStringList sorted = lines;
    setrid_pozn(sorted);
    // Sorting may repair counts but must neither lose a note nor split one into more.
    QCOMPARE(noteTitles(sorted).size(), titles.size());
    QStringList edited = lines;
    replaceNote(edited, noteStart(edited, titles.size() - 1), u"nový"_s, {u"řádek"_s});
    QVERIFY(noteTitles(edited).contains(u"nový"_s));
}

// A break ends a line and does not start a new one, so "a\n" is one line while "\n" is one empty
// line. Without this rule an empty text and a single empty line could not be told apart.
void TestNotes::hardLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    const QString paragraph = u"Dlouhý odstavec bez zalomení, který okno zobrazí na více řádcích. "_s.repeated(30);
    QTest::newRow("long paragraph") << paragraph << QStringList{paragraph};
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("LF") << u"první\ndruhá"_s << QStringList{u"první"_s, u"druhá"_s};
    QTest::newRow("CR LF and CR") << u"a\r\nb\rc"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("separators") << u"a\u2028b\u2029c"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("final break") << u"a\n"_s << QStringList{u"a"_s};
    QTest::newRow("empty lines inside and at the end")
        << u"a\n\nb\n\n"_s << QStringList{u"a"_s, QString(), u"b"_s, QString()};
    QTest::newRow("only a break") << u"\n"_s << QStringList{QString()};
}

void TestNotes::hardLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    // The namespace is needed because inside the class the plain name hardLines means the test
    // slot.
    QCOMPARE(denovka::hardLines(text), lines);
}

// Lists that end in an empty line are the hard case: since "a\n" reads back as just "a", noteText
// has to give the empty last line a break of its own.
void TestNotes::textRoundTrip_data()
{
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("none") << QStringList{};
    QTest::newRow("one empty") << QStringList{QString()};
    QTest::newRow("two empty") << QStringList{QString(), QString()};
    QTest::newRow("empty last") << QStringList{u"a"_s, QString()};
    QTest::newRow("empty first") << QStringList{QString(), u"a"_s};
    QTest::newRow("plain") << QStringList{u"Čočka"_s, u"Řepa"_s};
}

// Opening the edit dialog and pressing OK must not change the note.
void TestNotes::textRoundTrip()
{
    QFETCH(QStringList, lines);

    QCOMPARE(denovka::hardLines(noteText(lines)), lines);
}

void TestNotes::longParagraphIsOneLineOnDisk()
{
    const QString paragraph = u"Příliš žluťoučký kůň úpěl ďábelské ódy, "_s.repeated(40);
    QStringList lines;
    appendNote(lines, u"Dlouhá"_s, denovka::hardLines(paragraph));

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(u"notes.zyo"_s);
    QString error;
    QVERIFY2(saveNotesFile(path, lines, &error), qPrintable(error));
    const NotesLoad load = loadNotesFile(path, QDateTime::currentDateTime());
    QVERIFY(!load.damaged);
    // The paragraph comes back as a single line, with its trailing space, and the count is 2: the
    // paragraph and the closing line.
    QCOMPARE(load.lines, (QStringList{u"Dlouhá"_s, u"2"_s, paragraph, QString()}));
    QCOMPARE(load.titles, QStringList{u"Dlouhá"_s});
}

QTEST_GUILESS_MAIN(TestNotes)
#include "test_notes.moc"
