/*
 * Asks for the name of a new skin and the skin it starts from, and closes with OK only once the
 * name passes the check against the user skins. A caller runs one of the two prepare methods,
 * which create the controls if needed and fill the template box, then shows the dialog and reads
 * the name and the template position back. Until then the controls are null, so both getters have
 * a fallback. The skin store is only read here, so making the skin is left to others.
 */
#include "gui/skins/new_skin_dialog.h"

#include "core/skins/skin_manager_rules.h"
#include "core/skins/skin_store.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows1250_input.h"
#include "platform/prompter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace denovka {

namespace {

constexpr QSize clientSize(300, 150);

} // namespace

TForm8::TForm8(QWidget *parent, const SkinStore &skins, Prompter &prompter)
    : LazyDialog(parent)
    , m_skins(skins)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(QStringLiteral("Nový skin"));
    setWindowFlags(fixedDialogFlags);
    setFixedSize(clientSize);
}

void TForm8::buildControls()
{
    auto *nameLabel = new QLabel(QStringLiteral("Zadejte název nového skinu:"), this);
    nameLabel->setObjectName(QStringLiteral("Label1"));
    nameLabel->setGeometry(12, 10, 276, 18);
    m_name = new QLineEdit(QStringLiteral("MySkin"), this);
    m_name->setObjectName(QStringLiteral("Edit1"));
    restrictToWindows1250(m_name);
    m_name->setGeometry(12, 30, 276, 24);

    m_templateLabel = new QLabel(QStringLiteral("Vyberte vzorový skin:"), this);
    m_templateLabel->setObjectName(QStringLiteral("Label2"));
    m_templateLabel->setGeometry(12, 62, 276, 18);
    m_templates = new QComboBox(this);
    m_templates->setObjectName(QStringLiteral("ComboBox1"));
    m_templates->setGeometry(12, 82, 276, 24);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(68, 116, 75, 25);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setGeometry(157, 116, 75, 25);
    connect(ok, &QPushButton::clicked, this, &TForm8::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    giveAccessKeys(this);
}

void TForm8::enableTemplates(bool enabled)
{
    m_templateLabel->setEnabled(enabled);
    m_templates->setEnabled(enabled);
}

void TForm8::prepareForNewSkin(const QStringList &templates, int chosen)
{
    ensureControls();
    m_templates->clear();
    m_templates->addItems(templates);
    m_templates->setCurrentIndex(chosen);
    enableTemplates(true);
}

void TForm8::prepareForCopyOf(const QString &skinName)
{
    ensureControls();
    m_templates->clear();
    // Adding to an emptied combo box makes the new entry current, so templatePosition gives 0 here
    // without a setCurrentIndex.
    m_templates->addItem(skinName);
    enableTemplates(false);
}

QString TForm8::skinName() const
{
    // The fallback equals the text the box is created with, so the answer is the same just before
    // and just after the controls are built.
    return m_name ? m_name->text() : QStringLiteral("MySkin");
}

int TForm8::templatePosition() const
{
    // -1 is also what an empty combo box reports, so it means "no template" in both cases.
    return m_templates ? m_templates->currentIndex() : -1;
}

void TForm8::BitBtn1Click()
{
    const SkinNameProblem problem = checkNewSkinName(m_skins.userSkins(), m_name->text());
    // A refused name leaves the dialog open with the typed text in place, to be corrected and
    // tried again.
    if (problem != SkinNameProblem::None) {
        m_prompter.warn(newSkinNameMessage(problem));
        return;
    }
    accept();
}

} // namespace denovka
