/*
 * Drives the dialogs for a new and for an edited anniversary through the same tests. Each row
 * builds a Harness, which starts the program with one seeded record and shows the chosen dialog;
 * the test then fills in controls, presses OK and reads the record back from the program's list.
 * Harness hides the differences between the dialogs, above all their control names, behind common
 * words. The questions the program asks are answered in advance through the prompter and counted
 * afterwards.
 */
#include "gui/anniversaries/edit_anniversary_dialog.h"
#include "gui/anniversaries/new_anniversary_dialog.h"
#include "support/program_with_records.h"
#include "support/widget_drivers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

using namespace denovka;
using test::ProgramWithRecords;

namespace {

// Selects the dialog in each data row, and with it the control names and the way the stored record
// is found.
enum class Which { New, Edit };

// Today is 22 December 2026.
const QDate today(2026, 12, 22);
// A one-off entry: the date carries its year and the last field, usage, is "1". Entries for every
// year have "0" there and a date without a year.
const RVyroci seeded{"Svatba", "Petr a Eva", "15.3.2027", "0", "1"};
const QString pastQuestion = QStringLiteral("Zadaný záznam již v minulosti proběhl. Chcete pokračovat?");

// Flattens a record to a list so that it can be compared in one step. The expected lists in the
// tables depend on this order: name, text, date, days ahead, usage.
QStringList fields(const RVyroci &anniversary)
{
    return {anniversary.name, anniversary.text, anniversary.date, anniversary.days_ahead, anniversary.usage};
}

// The program with one anniversary, and the dialog open as its command opens it; the edit dialog
// on that anniversary.
struct Harness
{
    // The dialog pointer below leads into this program's windows, so it is valid only as long as
    // this member lives.
    ProgramWithRecords program{{{seeded}}};
    QDialog *dialog = nullptr;

    explicit Harness(Which which)
    {
        ApplicationWindows &windows = *program.windows;
        if (which == Which::New) {
            dialog = windows.newAnniversaryDialog;
        } else {
            // The edit dialog needs the record's row and its values before it is shown. Row 0 is
            // the seeded anniversary, the only one in the list.
            windows.editAnniversaryDialog->setRadek(0);
            windows.editAnniversaryDialog->fill(program.window().records().anniversaries().at(0));
            dialog = windows.editAnniversaryDialog;
        }
        dialog->show();
    }

    // Names as in the new dialog: "name", "text" and "date" stand for either dialog's controls.
    QString control(Which which, const QString &name) const
    {
        // "Edit1" exists in both dialogs with different meanings: it is the name in the new one
        // and the text in the edit one. Using it directly in a shared row would fill the wrong
        // control.
        if (which == Which::New) {
            return name == u"name" ? QStringLiteral("Edit1") : name == u"text" ? QStringLiteral("Text") : "vytvor_date";
        }
        return name == u"name" ? QStringLiteral("Edit2") : name == u"text" ? QStringLiteral("Edit1") : "date_uprav";
    }
    // Translates the common words and passes other names through: for the new dialog "name=Jana"
    // becomes "Edit1=Jana", while "ComboBox2=Týden" stays as it is. Each assignment needs an '='.
    bool set(Which which, const QStringList &assignments) const
    {
        QStringList named;
        for (const QString &assignment : assignments) {
            const qsizetype equals = assignment.indexOf(u'=');
            const QString name = assignment.left(equals);
            const bool own = name == u"name" || name == u"text" || name == u"date";
            // mid() starts at the '=' itself, so the sign is carried over with the value, and a
            // further '=' in the value does no harm.
            named.append((own ? control(which, name) : name) + assignment.mid(equals));
        }
        return test::setValues(dialog, named);
    }
    bool ok() const { return test::clickButton(dialog, QStringLiteral("OK")); }
    // What OK stored: the new entry, or the edited one.
    QStringList stored(Which which) const
    {
        const AnniversaryList &anniversaries = program.window().records().anniversaries();
        if (which == Which::New) {
            // The new one stands in its place by name, before or after the seeded one.
            if (anniversaries.size() != 2) {
                return QStringList();
            }
            return fields(anniversaries.at(fields(anniversaries.at(0)) == fields(seeded) ? 1 : 0));
        }
        // An edit is recognised only by a difference from the seeded record, so each edit row that
        // expects a result has to change at least one field.
        return fields(anniversaries.at(0)) == fields(seeded) ? QStringList() : fields(anniversaries.at(0));
    }
    // Counts only prompts whose text, caption and buttons all match; a question worded differently
    // counts as not asked.
    int pastQuestions() const
    {
        int asked = 0;
        for (const Prompt &prompt : program.env.prompter.asked()) {
            if (prompt.text == pastQuestion && prompt.caption == u"Zastaralý záznam" &&
                prompt.buttons == (QMessageBox::Yes | QMessageBox::No)) {
                ++asked;
            }
        }
        return asked;
    }
};

} // namespace

// Lets the enum travel through the test tables. The macro specializes a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Which)

class TestAnniversaryDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ownCaptionsAndControls_data();
    void ownCaptionsAndControls();
    void okStoresTheFields_data();
    void okStoresTheFields();
    void oneOffDayInThePastIsQuestioned_data();
    void oneOffDayInThePastIsQuestioned();
};

void TestAnniversaryDialogs::initTestCase()
{
    test::useProgramFont();
}

void TestAnniversaryDialogs::ownCaptionsAndControls_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("new") << Which::New;
    QTest::newRow("edit") << Which::Edit;
}

void TestAnniversaryDialogs::ownCaptionsAndControls()
{
    QFETCH(Which, which);

    Harness harness(which);
    QDialog *dialog = harness.dialog;
    QCOMPARE(test::shown(dialog, "dateCaption"), QString("Datum:"));
    QCOMPARE(test::shown(dialog, "daysAheadCaption"), QString("Zobrazovat dopředu:"));
    QVERIFY(test::shown(dialog, "explanation")
                .startsWith("(Pokud zadáte jako Text výročí nějaké číslo v rozmezí 1850 "
                            "až 2010, bude toto bráno jako rok narození"));
    // The object name of the date control differs between the dialogs, so it comes from control().
    // The pointer is null if there is no such control, hence the check before its use.
    auto *date = dialog->findChild<QDateEdit *>(harness.control(which, "date"));
    QVERIFY(date);
    QCOMPARE(date->displayFormat(), QString("d.M.yyyy"));
    QVERIFY(date->calendarPopup());
    QCOMPARE(test::listItems(dialog, "ComboBox2"),
             QStringList({"2 týdny", "Týden", "4 dny", "3 dny", "2 dny", "1 den", "Jen v aktuální den"}));
    QCOMPARE(dialog->findChild<QGroupBox *>("RadioGroup1")->title(), QString("Typ použití"));
    QCOMPARE(dialog->findChild<QRadioButton *>("RadioGroup1_0")->text(), QString("Používat každoročně"));
    QCOMPARE(dialog->findChild<QRadioButton *>("RadioGroup1_1")->text(), QString("Použít jen v daný rok"));
}

void TestAnniversaryDialogs::okStoresTheFields_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QStringList>("stored");

    // "Týden" is stored as 7 days ahead. Usage isn't touched, so the entry is for every year and
    // the date loses its year: 15.3.2027 becomes 15.3.
    QTest::newRow("new, every year") << Which::New
                                     << QStringList{"name=Jana", "text=1980", "date=15.3.2027", "ComboBox2=Týden"}
                                     << QStringList{"Jana", "1980", "15.3", "7", "0"};
    // Name and text aren't assigned, so the dialog's initial "Výročí" and "Text" are stored.
    QTest::newRow("new, in one year only, its day only")
        << Which::New << QStringList{"date=15.3.2027", "ComboBox2=Jen v aktuální den", "RadioGroup1_1"}
        << QStringList{"Výročí", "Text", "15.3.2027", "0", "1"};
    // An empty name or text is filled with the stored form of the date, without the year; 14 days
    // is the lead time the new dialog starts with.
    QTest::newRow("new, empty name and text")
        << Which::New << QStringList{"name=", "text=", "date=1.5.2027"} << QStringList{"1.5", "1.5", "1.5", "14", "0"};
    // A yearly entry for 29 February is stored as 28.2. The new dialog takes the missing name from
    // the day before that change, so the name stays 29.2.
    QTest::newRow("new, 29 February named after the picked day")
        << Which::New << QStringList{"name=", "date=29.2.2028"} << QStringList{"29.2", "Text", "28.2", "14", "0"};
    // Here the order is the other way round: the name is taken from the changed day, so both read
    // 28.2. The text and the 0 days ahead come from the seeded record.
    QTest::newRow("edit, 29 February named after the stored day")
        << Which::Edit << QStringList{"name=", "date=29.2.2028", "RadioGroup1_0"}
        << QStringList{"28.2", "Petr a Eva", "28.2", "0", "0"};
    QTest::newRow("edit, every year") << Which::Edit
                                      << QStringList{"name=Svatební den", "RadioGroup1_0", "ComboBox2=2 dny"}
                                      << QStringList{"Svatební den", "Petr a Eva", "15.3", "2", "0"};
}

void TestAnniversaryDialogs::okStoresTheFields()
{
    QFETCH(Which, which);
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, stored);

    Harness harness(which);
    QStringList values;
    for (const QString &assignment : std::as_const(assignments)) {
        // Radio buttons are clicked, not assigned. Their entries have no '=' and have to be kept
        // away from set().
        if (assignment.startsWith(u"RadioGroup1_")) {
            QVERIFY(test::clickRadio(harness.dialog, assignment));
        } else {
            values.append(assignment);
        }
    }
    QVERIFY(harness.set(which, values));
    QVERIFY(harness.ok());
    QCOMPARE(harness.stored(which), stored);
    QVERIFY(!harness.dialog->isVisible());
    // The list is focused with nothing selected, the details empty.
    QCOMPARE(harness.program.currentPage(), int(TForm1::AnniversaryPage));
    QVERIFY(!harness.program.action("uprav2")->isEnabled());
}

void TestAnniversaryDialogs::oneOffDayInThePastIsQuestioned_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("days"); // from today
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stored");

    // The question belongs only to one-off entries with a day before today: today itself and a
    // yearly entry from yesterday pass without it. Those rows still prepare the answer No,
    // although they expect the entry to be stored.
    for (const Which which : {Which::New, Which::Edit}) {
        const char *dialog = which == Which::New ? "new" : "edit";
        QTest::addRow("%s, one-off yesterday, no", dialog) << which << 1 << -1 << QMessageBox::No << true << false;
        QTest::addRow("%s, one-off yesterday, yes", dialog) << which << 1 << -1 << QMessageBox::Yes << true << true;
        QTest::addRow("%s, one-off today", dialog) << which << 1 << 0 << QMessageBox::No << false << true;
        QTest::addRow("%s, yearly yesterday", dialog) << which << 0 << -1 << QMessageBox::No << false << true;
    }
}

void TestAnniversaryDialogs::oneOffDayInThePastIsQuestioned()
{
    QFETCH(Which, which);
    QFETCH(int, usage);
    QFETCH(int, days);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);
    QFETCH(bool, stored);

    Harness harness(which);
    // Counted from the fixed day, so -1 gives 21.12.2026. The format is the one the date control
    // shows, which lets the same string serve as input and as the expected display.
    const QString day = today.addDays(days).toString(QStringLiteral("d.M.yyyy"));
    QVERIFY(harness.set(which, {"name=Výlet", "text=Praha", "date=" + day}));
    QVERIFY(test::clickRadio(harness.dialog, QStringLiteral("RadioGroup1_%1").arg(usage)));
    // The answer has to be ready before OK is pressed, as the question comes up while the click is
    // handled.
    harness.program.env.prompter.answer(answer);
    QVERIFY(harness.ok());
    QCOMPARE(harness.pastQuestions(), asked ? 1 : 0);
    QCOMPARE(!harness.stored(which).isEmpty(), stored);
    // The dialog closes exactly when the entry was stored; after a No it stays open for a
    // correction.
    QCOMPARE(harness.dialog->isVisible(), !stored);
    if (!stored) {
        // The dialog stays as the user left it.
        QCOMPARE(test::shown(harness.dialog, harness.control(which, "name")), QString("Výlet"));
        QCOMPARE(test::shown(harness.dialog, harness.control(which, "date")), day);
    }
}

// The dialogs are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(TestAnniversaryDialogs)
#include "test_anniversary_dialogs.moc"
