#pragma once

#include "radicale_server.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Long enough for a sync against a server on this computer.
inline constexpr int syncWaitMs = 20000;

// The open sync set-up window, driven through its widgets by their names.
struct SyncWindowDriver
{
    QWidget *window = nullptr;

    template<class T>
    T *child(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QString result() const { return child<QLabel>("resultLabel")->text(); }
    void click(const char *button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void type(const char *field, const QString &text) const
    {
        child<QLineEdit>(field)->clear();
        QTest::keyClicks(child<QLineEdit>(field), text);
    }

    // The server's address and login typed, its calendars found and the first chosen.
    bool found(const RadicaleServer &server, const QString &password = RadicaleServer::password()) const
    {
        type("serverEdit", server.address());
        type("userEdit", RadicaleServer::user());
        type("passwordEdit", password);
        click("findButton");
        return QTest::qWaitFor([this] { return child<QComboBox>("calendarCombo")->count() > 0; }, syncWaitMs);
    }
};
