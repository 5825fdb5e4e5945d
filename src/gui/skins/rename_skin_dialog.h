#pragma once

#include "gui/widgets/lazy_dialog.h"

class QLineEdit;

namespace denovka {

class Prompter;
class SkinStore;

// "Přejmenovat skin": a user skin's new name. Its OK takes only a name that is not empty and no
// other skin's name; the skin's own name is allowed.
class TForm7 final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm7)

public:
    TForm7(QWidget *parent, const SkinStore &skins, Prompter &prompter);

    // Opens on the skin's present name.
    void prepare(int skin);
    QString newName() const;

    void BitBtn1Click(); // OK

private:
    void buildControls() override;

    const SkinStore &m_skins;
    Prompter &m_prompter;
    int m_skin = -1;
    QLineEdit *m_name = nullptr;
};

} // namespace denovka
