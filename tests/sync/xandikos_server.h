#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Xandikos of its own for one test: a free port on this computer and a temporary folder, made
// with its default principal and one calendar. It has no logins: it ignores the Basic
// authorization the client sends.
class XandikosServer final
{
public:
    XandikosServer();
    ~XandikosServer();

    bool start();
    void stop();
    QString address() const; // "http://127.0.0.1:PORT/"
    QString calendarUrl() const;
    QString error() const { return m_error; }

    static QString user() { return QStringLiteral("eva"); }
    static QString password() { return QStringLiteral("tajne-heslo"); }

    // The other client, python-caldav, as a phone uses the calendar; its standard output.
    QString phone(const QStringList &arguments) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
