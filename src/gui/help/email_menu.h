#pragma once

#include <QMenu>
#include <QUrl>

namespace denovka {

class Shell;

// "mailto:" + address + "?subject=Denovka&body=": a message to the author with the program's name as
// its subject and an empty body.
QUrl mailtoUrl(const QString &address);

// The pop-up menu of the author's e-mail address: "Poslat email" asks the desktop for a new message;
// what "Kopírovat adresu do schránky" does is the window's to connect, as windows copy differently.
class EmailMenu final : public QMenu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmailMenu)

public:
    EmailMenu(QWidget *parent, Shell &shell, const QString &address);

    QAction *Poslatemail1 = nullptr;
    QAction *copyToClipbrd = nullptr;

    void Poslatemail1Click();

private:
    Shell &m_shell;
    QString m_address;
};

} // namespace denovka
