#pragma once

#include "gui/widgets/lazy_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace denovka {

class Prompter;
class SkinStore;

// "Nový skin": the name of a new user skin and the skin it starts from. Its OK takes only a name
// that is not empty and no user skin's name yet. The name box keeps its text from one opening to
// the next.
class TForm8 final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm8)

public:
    TForm8(QWidget *parent, const SkinStore &skins, Prompter &prompter);

    // A new skin: the templates offered, `chosen` selected.
    void prepareForNewSkin(const QStringList &templates, int chosen);
    // "Uložit jako...": the edited skin's name shown as the template, which cannot be changed.
    void prepareForCopyOf(const QString &skinName);

    QString skinName() const;
    int templatePosition() const;

    void BitBtn1Click(); // OK

private:
    void buildControls() override;
    void enableTemplates(bool enabled);

    const SkinStore &m_skins;
    Prompter &m_prompter;
    QLineEdit *m_name = nullptr;
    QLabel *m_templateLabel = nullptr;
    QComboBox *m_templates = nullptr;
};

} // namespace denovka
