#pragma once

#include <QMessageBox>
#include <QString>

namespace denovka {

// One message box or question; the caption is the application title unless given.
struct Prompt
{
    QString text;
    QString caption = QStringLiteral("Denovka");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Every message box and question goes through here, so tests can answer them.
class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual QMessageBox::StandardButton ask(const Prompt &prompt) = 0;

    void inform(const QString &text) { ask(Prompt{text}); }
    void warn(const QString &text) { ask(Prompt{text, QStringLiteral("Denovka"), QMessageBox::Warning}); }
};

} // namespace denovka
