#pragma once

#include "core/skins/user_skins.h"
#include "gui/app/application_windows.h"
#include "gui/app/main_menu.h"
#include "gui/skins/main_window_colours.h"
#include "gui/skins/other_window_colours.h"
#include "support/modal_answerer.h"
#include "support/test_environment.h"

#include <QAction>
#include <QTest>

#include <functional>
#include <memory>

namespace denovka::test {

// The program on fake services with these settings lines and, when given, this user skins file
// (else the start creates the two samples), its main window shown and its start-up boxes forgotten.
struct SkinsProgram
{
    TestEnvironment env;
    std::unique_ptr<ApplicationWindows> windows;

    explicit SkinsProgram(const QList<std::pair<int, QString>> &settings = {}, const QStringList &userSkins = {})
    {
        SettingsFileBuilder file = env.settingsFile(env.clock.now());
        for (const auto &[line, value] : settings) {
            file.set(line, value);
        }
        file.write(env.dataFile(".ini"));
        if (!userSkins.isEmpty()) {
            QString error;
            QVERIFY2(skiny_uloz(env.dataFile(".zys"), UserSkinList(userSkins), &error), qPrintable(error));
        }
        start();
    }

    void start()
    {
        windows = std::make_unique<ApplicationWindows>(env.services, env.executable());
        // The widgets of every tab, looked up by name before their tabs are shown.
        windows->mainWindow().buildAllPages();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        env.prompter.clear();
    }
    void restart()
    {
        window().close();
        windows.reset();
        start();
    }

    TForm1 &window() const { return windows->mainWindow(); }
    QString setting(int line) const { return window().settings().getpole_lb3(line); }
    template<class T = QWidget>
    T *in(const QWidget *parent, const QString &name) const
    {
        T *found = parent->findChild<T *>(name);
        if (!found) {
            qWarning() << "no widget" << name << "in" << parent->objectName();
        }
        return found;
    }
    // The main window's first tab page colour, as the colour of the whole look previews it.
    QColor panelColour() const { return window().colours().look().panel; }

    // Runs `body` on the window a trigger of the menu item opens modally, then closes it unless
    // `body` did.
    void withModal(QAction *item, const std::function<void(QWidget *)> &body) const
    {
        ModalAnswerer answerer([&](QWidget *modal) { body(modal); });
        item->trigger();
    }
};

} // namespace denovka::test
