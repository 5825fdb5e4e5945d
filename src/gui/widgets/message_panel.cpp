/*
 * Fills a label with child controls and shows a PanelView in them. render() sets the texts, the
 * visibility and the arrows, then cuts the text line at once if the panel is on screen; if not,
 * m_cutPending stays set and the event filter cuts it when the panel is shown. Clicks leave as
 * signals, and no position among the entries is kept here, so the panel changes only when its
 * owner renders another view.
 */
#include "gui/widgets/message_panel.h"

#include "core/anniversaries/panel_walk.h"
#include "gui/widgets/detail_label.h"
#include "gui/widgets/keyboard_link.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace denovka {

namespace {

constexpr int lineLeft = 10;
constexpr QSize arrowSize(24, 22);
constexpr int arrowTop = 18;
constexpr int previousLeft = 364;
constexpr int nextLeft = 390;
// The text line ends this far left of the arrows, where its "..." mark stands.
constexpr int markLeft = previousLeft - 22;

QToolButton *addArrow(QLabel *panel, const char *name, Qt::ArrowType arrow, int left, const QString &hint)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setGeometry(QRect(QPoint(left, arrowTop), arrowSize));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // Both arrows stay off until the first render() says where there is something to page to.
    button->setEnabled(false);
    return button;
}

} // namespace

MessagePanel::MessagePanel(QLabel *panel, const MessagePanelParts &parts)
    : QObject(panel)
    , m_panel(panel)
{
    m_title = addDetailLabel(panel, QString::fromLatin1(parts.title), QString(), QPoint(lineLeft, 8), true);
    m_text = addDetailLabel(panel, QString::fromLatin1(parts.text), QString(), QPoint(lineLeft, 32));
    m_mark = addDetailLabel(panel, QString::fromLatin1(parts.mark), QStringLiteral("..."), QPoint(markLeft, 32));
    m_mark->hide();
    m_link = addDetailLabel(panel, QString::fromLatin1(parts.link), parts.linkText, QPoint(lineLeft, 20), true);
    QFont linkFont = m_link->font();
    linkFont.setUnderline(true);
    m_link->setFont(linkFont);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->hide();
    m_link->installEventFilter(this);
    // The event filter brings the mouse and this the keys; both end in the same signal.
    makeKeyboardLink(m_link, [this] { emit linkClicked(); });
    m_previous = addArrow(panel, parts.previous, Qt::LeftArrow, previousLeft, parts.previousHint);
    m_next = addArrow(panel, parts.next, Qt::RightArrow, nextLeft, parts.nextHint);
    panel->installEventFilter(this);
    connect(m_previous, &QToolButton::clicked, this, &MessagePanel::previousClicked);
    connect(m_next, &QToolButton::clicked, this, &MessagePanel::nextClicked);
}

void MessagePanel::render(const PanelView &view)
{
    m_panel->setText(view.caption);
    m_panel->setToolTip(view.hint);
    m_title->setText(view.titleLine);
    m_text->setText(view.textLine);
    m_title->setVisible(view.linesVisible);
    m_text->setVisible(view.linesVisible);
    m_link->setVisible(view.linkVisible);
    setArrowsEnabled(view.previousEnabled, view.nextEnabled);
    // Said to a screen reader by the arrow that has the focus, so that each step is heard; a new
    // description is announced by Qt itself.
    const QString spoken = view.linesVisible ? view.titleLine + QStringLiteral(", ") + view.textLine
        : view.linkVisible                   ? m_link->text()
                                             : view.caption;
    for (QWidget *told : std::initializer_list<QWidget *>{m_panel, m_previous, m_next}) {
        told->setAccessibleDescription(spoken);
    }
    m_cutPending = true;
    // False also when the panel's page or window is hidden, not only the panel itself.
    if (m_panel->isVisible()) {
        cutTextLine();
    }
}

void MessagePanel::setArrowsEnabled(bool previous, bool next)
{
    // An arrow that is disabled while it has the focus would send it on to the next control in the
    // window; the other arrow, or else the link, keeps it on the panel.
    m_previous->setEnabled(m_previous->isEnabled() || previous);
    m_next->setEnabled(m_next->isEnabled() || next);
    // Arrows that are wanted have been enabled by now, since a disabled widget cannot take the
    // focus, and those not wanted are disabled only at the end. On reaching the last entry with
    // the focus on the next arrow, previous is true and next false: the focus moves to the
    // previous arrow, and then the next one is disabled.
    const bool losing = (m_previous->hasFocus() && !previous) || (m_next->hasFocus() && !next);
    if (losing) {
        if (previous || next) {
            (previous ? m_previous : m_next)->setFocus(Qt::OtherFocusReason);
        } else {
            m_panel->setFocus(Qt::OtherFocusReason);
        }
    }
    m_previous->setEnabled(previous);
    m_next->setEnabled(next);
}

void MessagePanel::cutTextLine()
{
    m_cutPending = false;
    m_title->adjustSize();
    // isHidden() tells whether the line itself was hidden by render(), whatever the state of the
    // windows around it. A line that is hidden or empty has nothing to cut, so the mark and the
    // hints left by an earlier, longer text are cleared.
    if (m_text->isHidden() || m_text->text().isEmpty()) {
        m_mark->hide();
        m_text->setToolTip(QString());
        m_mark->setToolTip(QString());
        return;
    }
    cutAtMark(m_text, m_mark, {m_text, m_mark});
}

bool MessagePanel::eventFilter(QObject *watched, QEvent *event)
{
    // The flag keeps later showings from measuring again when no new view has come. The Show event
    // is not consumed but goes on to the panel.
    if (watched == m_panel && event->type() == QEvent::Show && m_cutPending) {
        cutTextLine();
    } else if (watched == m_link && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit linkClicked();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace denovka
