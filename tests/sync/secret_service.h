#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Secret Service of its own for one test: a private D-Bus session bus that activates nothing,
// and a gnome-keyring-daemon on it whose "login" collection was made and unlocked with a
// throwaway password. The user's own bus and keyring are never touched.
class SecretService final
{
public:
    SecretService() = default;
    ~SecretService();

    bool start();
    QString error() const { return m_error; }
    QString busAddress() const { return m_address; }

    // The secrets whose attributes are all these, read with secret-tool, as any other client would.
    QStringList secrets(const QStringList &attributes) const;
    // The login collection locked, as after a screen lock or a session's start.
    bool lock() const;
    // The keyring gone from the bus, which stays.
    void stopKeyring();

private:
    QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr) const;

    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    QString m_error;
};
