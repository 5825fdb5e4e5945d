#pragma once

#include "gui/widgets/lazy_dialog.h"

namespace denovka {

class EmailMenu;
class LinkField;
class Shell;

// The program's name, version and release date, with the author's e-mail address and web page as
// links. It keeps its own colours whatever the skin.
class TAboutBox final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAboutBox)

public:
    static constexpr QSize clientSize{294, 309};

    TAboutBox(QWidget *parent, Shell &shell);

    void Edit1Click(); // the e-mail address
    void Edit2Click(); // the web page
    void copyToClipbrdClick();

private:
    void buildControls() override;

    Shell &m_shell;
    LinkField *m_edit1 = nullptr;
    LinkField *m_edit2 = nullptr;
    // Shared by both fields; its items act on the e-mail address.
    EmailMenu *m_menu = nullptr;
};

} // namespace denovka
