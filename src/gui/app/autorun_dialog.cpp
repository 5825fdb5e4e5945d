/*
 * Shows a small fixed-size dialog that explains the autorun entry and creates it on request. The
 * constructor stores what it is given and sets the frame; buildControls adds the two texts and the
 * buttons, and showEvent colours the window. The create button hands the stored executable path to
 * Autorun, reports the outcome through the Prompter and closes the dialog.
 */
#include "gui/app/autorun_dialog.h"

#include "core/app/settings.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"
#include "gui/widgets/window_access_keys.h"
#include "platform/autorun.h"
#include "platform/prompter.h"

#include <QLabel>
#include <QPushButton>

namespace denovka {

namespace {

constexpr QSize dialogSize(380, 172);
constexpr int margin = 12;

// The text wraps within 380 - 2 * 12 = 356 pixels and the height is fixed at 48, so a longer text
// would be cut rather than push the buttons down.
QLabel *addText(QWidget *dialog, const QString &name, const QString &text, int top)
{
    auto *label = new QLabel(text, dialog);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(margin, top, dialogSize.width() - 2 * margin, 48);
    return label;
}

} // namespace

Tautorun_hod::Tautorun_hod(QWidget *parent, Autorun &autorun, Prompter &prompter, WindowHost &host,
                           const QString &executable)
    : LazyDialog(parent)
    , m_autorun(autorun)
    , m_prompter(prompter)
    , m_host(host)
    , m_executable(executable)
{
    setObjectName(QStringLiteral("Tautorun_hod"));
    setWindowTitle(QStringLiteral("Denovka: Autorun"));
    setFixedSize(dialogSize);
}

void Tautorun_hod::buildControls()
{
    m_purpose =
        addText(this, QStringLiteral("Label1"),
                QStringLiteral("Tento dialog Vám zajistí automatické spouštění programu Denovka při startu Windows. "
                               "Poté nebudete muset spouštět program pokaždé ručně. "),
                margin);
    m_howTo = addText(
        this, QStringLiteral("Label2"),
        QStringLiteral("Po kliknutí na tlačítko Vytvořit se program pokusí o zápis do registrů Windows, čímž se "
                       "vytvoří samotný \"autorun\"."),
        66);
    auto *create = new QPushButton(QStringLiteral("Vytvořit"), this);
    create->setObjectName(QStringLiteral("Button1"));
    create->setDefault(true);
    // The two buttons stand 12 pixels apart around the middle: this one spans 100 to 184, the
    // other 196 to 280, leaving 100 on either side.
    create->setGeometry(dialogSize.width() / 2 - 90, 128, 84, 28);
    auto *end = new QPushButton(QStringLiteral("Ukončit"), this);
    end->setObjectName(QStringLiteral("Button2"));
    end->setGeometry(dialogSize.width() / 2 + 6, 128, 84, 28);
    connect(create, &QPushButton::clicked, this, &Tautorun_hod::Button1Click);
    connect(end, &QPushButton::clicked, this, &QDialog::close);
    giveAccessKeys(this);
}

// m_purpose and m_howTo are null until buildControls has run. The colours are asked for at every
// showing, so a changed setting reaches a dialog that is kept.
void Tautorun_hod::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    colourOtherWindow(labelledWindowParts(this, {m_purpose, m_howTo}),
                      m_host.otherWindowColours(SettingsLine::colour_autorun));
}

void Tautorun_hod::Button1Click()
{
    if (m_autorun.create(m_executable)) {
        m_prompter.ask(Prompt{QStringLiteral("Zápis do registrů byl úspěšně dokončen."), QStringLiteral("Denovka"),
                              QMessageBox::Information});
    } else {
        m_prompter.warn(QStringLiteral("Zápis do registrů nebyl z neznámých důvodů úspěšně dokončen.."));
    }
    // Closes after a failure too; another try means opening the dialog again.
    close();
}

} // namespace denovka
