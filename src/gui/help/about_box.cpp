/*
 * Builds the about dialog and connects its two link fields. A click on the e-mail field opens a
 * pop-up menu, while a click on the web field opens the page through Shell. A context menu request
 * on either field brings up that same menu, so it offers the e-mail address even over the web
 * field.
 */
#include "gui/help/about_box.h"

#include "gui/help/email_menu.h"
#include "gui/help/link_widgets.h"
#include "gui/help/program_addresses.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows_font.h"
#include "platform/shell.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace denovka {

namespace {

constexpr QSize pictureSize{80, 69};

// Returns the label so that the caller can go on to set its font or wrapping. The plain text
// format keeps Qt from reading any text as markup.
QLabel *addLabel(QWidget *parent, QBoxLayout *layout, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent, Shell &shell)
    : LazyDialog(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("O programu Denovka"));
    setFixedSize(clientSize);
}

void TAboutBox::buildControls()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setMidLineWidth(1);

    auto *picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    // The label has a fixed size and does not scale its pixmap, so the icon is centred in 80 by 69
    // pixels at its own size.
    picture->setFixedSize(pictureSize);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/icons/denovka-64.png")));
    picture->setToolTip(QStringLiteral("Kdo si zapisuje, nezapomíná."));

    auto *titles = new QVBoxLayout;
    titles->setSpacing(4);
    addLabel(panel, titles, "ProductName", QStringLiteral("Denovka"))->setFont(timesFont(14, true));
    addLabel(panel, titles, "Version", QStringLiteral("Verze programu: 5.2.0"));
    // The release date is a fixed text, not a date in the system's format.
    addLabel(panel, titles, "Copyright", QStringLiteral("Datum vydání: 8.3.2007"));
    // Takes up the spare height below the three lines, which keeps them together at the top beside
    // the picture.
    titles->addStretch();
    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picture);
    top->addLayout(titles, 1);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(top);
    layout->addSpacing(12);
    addLabel(panel, layout, "Comments",
             QStringLiteral("Jakékoli dotazy, připomínky či nápady na vylepšení pište na email"))
        ->setWordWrap(true);
    m_edit1 = new LinkField(ProgramAddresses::authorEmail(), panel);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    layout->addWidget(m_edit1);
    layout->addSpacing(8);
    addLabel(panel, layout, "Label1", QStringLiteral("Internetové stránky autora: "));
    m_edit2 = new LinkField(ProgramAddresses::homePage(), panel);
    m_edit2->setObjectName(QStringLiteral("Edit2"));
    layout->addWidget(m_edit2);
    layout->addStretch();

    // The dialog is the menu's parent and deletes it. The copy action is connected here because
    // the copying works through m_edit1, which must exist by then.
    m_menu = new EmailMenu(this, m_shell, ProgramAddresses::authorEmail());
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    connect(m_menu->copyToClipbrd, &QAction::triggered, this, &TAboutBox::copyToClipbrdClick);
    connect(m_edit1, &LinkField::clicked, this, &TAboutBox::Edit1Click);
    connect(m_edit2, &LinkField::clicked, this, &TAboutBox::Edit2Click);
    for (LinkField *field : {m_edit1, m_edit2}) {
        // The position arrives in the field's own coordinates, while popup expects global ones.
        // The field is captured by value, so each connection keeps its own pointer after the loop
        // has moved on.
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &at) { m_menu->popup(field->mapToGlobal(at)); });
    }

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(8, 8, 8, 8);
    // The stretch of 1 gives the panel all spare height; the button keeps its own size and is
    // centred below.
    dialogLayout->addWidget(panel, 1);
    dialogLayout->addWidget(ok, 0, Qt::AlignHCenter);
    giveAccessKeys(this);
}

void TAboutBox::Edit1Click()
{
    // Opens the menu with its corner 20 pixels above the field's top left corner. popup returns at
    // once, and the chosen action arrives later through its triggered signal.
    m_menu->popup(m_edit1->mapToGlobal(QPoint(0, -20)));
}

void TAboutBox::Edit2Click()
{
    m_shell.openUrl(QUrl(ProgramAddresses::homePage()));
}

// The address goes to the clipboard as the user would copy it, and the field is left unselected.
void TAboutBox::copyToClipbrdClick()
{
    // selectedText is empty without a selection, so the whole field must be selected first.
    m_edit1->selectAll();
    m_shell.setClipboardText(m_edit1->selectedText());
    m_edit1->deselect();
    // Leaves the cursor behind the last character. The cast is there because setCursorPosition
    // takes an int, while size() may be a wider type.
    m_edit1->setCursorPosition(int(m_edit1->text().size()));
}

} // namespace denovka
