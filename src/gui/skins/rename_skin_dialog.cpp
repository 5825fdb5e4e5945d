/*
 * Asks for a new name for an existing user skin and closes with OK only when the rules accept it.
 * The caller must run prepare first: it builds the controls, remembers the skin's position and
 * loads its present name. After an accepted closing the caller reads newName and does the renaming
 * itself, as the store is only read here.
 */
#include "gui/skins/rename_skin_dialog.h"

#include "core/skins/skin_manager_rules.h"
#include "core/skins/skin_store.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows1250_input.h"
#include "platform/prompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace denovka {

TForm7::TForm7(QWidget *parent, const SkinStore &skins, Prompter &prompter)
    : LazyDialog(parent)
    , m_skins(skins)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Přejmenovat skin"));
    setWindowFlags(fixedDialogFlags);
    setFixedSize(300, 100);
}

void TForm7::buildControls()
{
    auto *label = new QLabel(QStringLiteral("Zadejte nový název skinu:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(12, 10, 276, 18);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Edit1"));
    restrictToWindows1250(m_name);
    m_name->setGeometry(12, 30, 276, 24);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(68, 66, 75, 25);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setGeometry(157, 66, 75, 25);
    connect(ok, &QPushButton::clicked, this, &TForm7::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    giveAccessKeys(this);
}

void TForm7::prepare(int skin)
{
    ensureControls();
    // This is a position in the user skin list, not a lasting identity, so the list must keep its
    // order until OK has been checked.
    m_skin = skin;
    m_name->setText(m_skins.userSkins().name(skin));
    // With the whole text selected, the first key typed replaces the old name.
    m_name->selectAll();
}

QString TForm7::newName() const
{
    // Empty until the first prepare has created the box.
    return m_name ? m_name->text() : QString();
}

void TForm7::BitBtn1Click()
{
    // The skin's position goes along so that its own present name can be told from another skin's.
    const SkinNameProblem problem = checkSkinRename(m_skins.userSkins(), m_skin, m_name->text());
    if (problem != SkinNameProblem::None) {
        m_prompter.warn(renameSkinMessage(problem));
        return;
    }
    accept();
}

} // namespace denovka
