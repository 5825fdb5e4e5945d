#pragma once

#include "gui/app/application_windows.h"
#include "gui/widgets/record_list.h"
#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/test_environment.h"
#include "support/widget_drivers.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace denovka::test {

// The program on fake services with the notes file given (none when null), its main window shown
// and its start-up boxes forgotten; the note commands are run as the user runs them.
struct Notepad
{
    TestEnvironment env;
    std::unique_ptr<ApplicationWindows> windows;

    explicit Notepad(const QByteArray &notesFile = QByteArray())
    {
        if (!notesFile.isNull()) {
            writeBytes(env.dataFile(".zyo"), notesFile);
        }
        windows = std::make_unique<ApplicationWindows>(env.services, env.executable());
        // The widgets of every tab, looked up by name before their tabs are shown.
        windows->mainWindow().buildAllPages();
        window().show();
        env.prompter.clear();
    }

    TForm1 &window() const { return windows->mainWindow(); }
    RecordList *list() const { return window().findChild<RecordList *>(QStringLiteral("lvpozn")); }
    QPlainTextEdit *noteBox() const { return window().findChild<QPlainTextEdit *>(QStringLiteral("Memo1")); }
    QLabel *title() const { return window().findChild<QLabel *>(QStringLiteral("Label37")); }
    QAction *action(const char *name) const { return window().findChild<QAction *>(QString::fromLatin1(name)); }
    QByteArray notesFile() const { return readBytes(env.dataFile(".zyo")); }

    QStringList titles() const
    {
        QStringList names;
        for (int row = 0; row < list()->count(); ++row) {
            names.append(list()->name(row));
        }
        return names;
    }
    // The list is reached on its tab, as the user reaches it.
    void select(int row) const
    {
        window().findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(TForm1::NotePage);
        list()->selectRow(row);
    }
    bool titleShown() const { return title()->isVisibleTo(title()->parentWidget()); }

    // Runs the menu command; `answer` gets its dialog while it is open.
    static void run(QAction *command, const std::function<void(QWidget *)> &answer)
    {
        ModalAnswerer answerer(answer);
        command->trigger();
    }
    // Fills the open dialog's title and text and confirms it with OK.
    static void confirm(QWidget *dialog, const QString &title, const QString &text)
    {
        dialog->findChild<QLineEdit *>(QStringLiteral("noteTitle"))->setText(title);
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("noteText"))->setPlainText(text);
        QVERIFY(clickButton(dialog, QStringLiteral("OK")));
    }
    void newNote(const QString &title, const QString &text) const
    {
        run(action("Novpoznmka1"), [&](QWidget *dialog) { confirm(dialog, title, text); });
    }
};

} // namespace denovka::test
