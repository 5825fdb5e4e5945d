#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QToolButton;

namespace denovka {

struct PanelView;

// The object names and texts of one message panel's parts.
struct MessagePanelParts
{
    const char *title;
    const char *text;
    const char *mark; // the "..." after a text line cut short
    const char *link;
    const char *previous;
    const char *next;
    QString linkText;
    QString previousHint;
    QString nextHint;
};

// The countdown or progress panel under a tab's details: a title line and a text line, a link to
// the other tab's panel, and two arrows that page through the entries. It only shows the view it
// is given; the walk itself is the core's.
class MessagePanel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessagePanel)

public:
    MessagePanel(QLabel *panel, const MessagePanelParts &parts);

    void render(const PanelView &view);

signals:
    void previousClicked();
    void nextClicked();
    void linkClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cutTextLine();
    void setArrowsEnabled(bool previous, bool next);

    QLabel *m_panel;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    QLabel *m_mark = nullptr;
    QLabel *m_link = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    // Measuring the text line loads its font: on a page nobody has opened yet it waits for the showing.
    bool m_cutPending = false;
};

} // namespace denovka
