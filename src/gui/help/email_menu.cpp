/*
 * Offers the author's address in a pop-up menu and turns it into a mailto link, which
 * Poslatemail1Click() hands to the Shell, while a trigger of copyToClipbrd is connected by the
 * window that owns the menu.
 */
#include "gui/help/email_menu.h"

#include "platform/shell.h"

namespace denovka {

QUrl mailtoUrl(const QString &address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // A mailto URL has no "//" part, so the whole address belongs in the path.
    url.setPath(address);
    // Written out: a query built item by item drops the '=' of the empty body.
    url.setQuery(QStringLiteral("subject=Denovka&body="));
    return url;
}

EmailMenu::EmailMenu(QWidget *parent, Shell &shell, const QString &address)
    : QMenu(parent)
    , m_shell(shell)
    , m_address(address)
{
    Poslatemail1 = addAction(QStringLiteral("Poslat email"));
    Poslatemail1->setObjectName(QStringLiteral("Poslatemail1"));
    copyToClipbrd = addAction(QStringLiteral("Kopírovat adresu do schránky"));
    copyToClipbrd->setObjectName(QStringLiteral("copyToClipbrd"));
    connect(Poslatemail1, &QAction::triggered, this, &EmailMenu::Poslatemail1Click);
}

void EmailMenu::Poslatemail1Click()
{
    m_shell.openUrl(mailtoUrl(m_address));
}

} // namespace denovka
