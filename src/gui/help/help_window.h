#pragma once

#include "gui/widgets/lazy_dialog.h"

#include <QColor>
#include <QList>

class QLabel;
class QMenu;

namespace denovka {

class EmailMenu;
class GradientPanel;
class GradientTabWidget;
struct HelpPage;
class LinkLabel;
struct OtherWindowColours;
class Shell;
class WindowHost;

// The built-in help on ten tabs, one for each function of the program, with the author's e-mail
// address and a programming tutorial as links. It changes no data.
class Thelp final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Thelp)

public:
    static constexpr QSize clientSize{720, 520};

    Thelp(QWidget *parent, Shell &shell, WindowHost &host);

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
    void applyColours(const OtherWindowColours &colours);

    Shell &m_shell;
    WindowHost &m_host;
    GradientTabWidget *m_pages = nullptr;
    QList<GradientPanel *> m_sheets;
    QList<QLabel *> m_labels; // every label but the two links, the lead label first
    LinkLabel *m_edit1 = nullptr;
    LinkLabel *m_label36 = nullptr;
    EmailMenu *m_emailMenu = nullptr;
    QMenu *m_tutorialMenu = nullptr;
};

} // namespace denovka
