#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Radicale of its own for one test: a free port on this computer, a temporary storage folder,
// one user with a plain htpasswd line and one empty calendar.
class RadicaleServer final
{
public:
    RadicaleServer();
    ~RadicaleServer();

    bool start();
    // The same server on the same port and storage, after stop().
    bool startAgain();
    void stop();
    QString address() const; // "http://127.0.0.1:PORT/"
    QString calendarUrl() const;
    QString error() const { return m_error; }

    static QString user() { return QStringLiteral("eva"); }
    static QString password() { return QStringLiteral("tajne-heslo"); }

    // The other client, python-caldav, as a phone uses the calendar; its standard output.
    QString phone(const QStringList &arguments) const;
    // The raw bytes of the calendar's event files but those whose name holds `except`, for checks
    // that nothing was rewritten.
    QByteArray storedEvents(const QString &except = {}) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
