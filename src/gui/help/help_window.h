#pragma once

#include "gui/widgets/lazy_dialog.h"

#include <QColor>
#include <QList>

class QLabel;
class QMenu;
class QTabWidget;

namespace denovka {

class EmailMenu;
class LinkLabel;
class Shell;
struct HelpPage;

// The colours of the help window at one showing.
struct HelpColours
{
    QColor window;
    QColor page;
    QColor text;
    QColor link;

    // As the window was designed: the system's face colour, black text, navy links.
    static HelpColours designed(const QPalette &palette);
};

// The built-in help on ten tabs, one for each function of the program, with the author's e-mail
// address and a programming tutorial as links. It changes no data.
class Thelp final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Thelp)

public:
    static constexpr QSize clientSize{720, 520};

    Thelp(QWidget *parent, Shell &shell);

    void edit1Click(); // the e-mail address
    void copyToClipbrdClick();
    void Label36Click(); // the tutorial
    void BitBtn1Click(); // Zavřít

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    QWidget *buildPage(const HelpPage &page);
    void addLabel(QWidget *page, const QString &text, bool heading);
    LinkLabel *addLink(QWidget *page, const QString &text, const QString &name);
    void FormShow();
    void applyColours(const HelpColours &colours);

    Shell &m_shell;
    QTabWidget *m_pages = nullptr;
    QList<QLabel *> m_labels; // every label but the two links, the lead label first
    LinkLabel *m_edit1 = nullptr;
    LinkLabel *m_label36 = nullptr;
    EmailMenu *m_emailMenu = nullptr;
    QMenu *m_tutorialMenu = nullptr;
};

} // namespace denovka
