#include "gui/app/date_panel.h"

#include "gui/app/main_window_geometry.h"
#include "gui/widgets/keyboard_link.h"
#include "gui/widgets/palette_colour.h"
#include "gui/widgets/windows_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

namespace denovka {

DatePanel::DatePanel(QWidget *client)
    : QFrame(client)
    , m_label(new QLabel(this))
{
    const QRect geometry = MainWindowGeometry::datePanelRect;
    setObjectName(QStringLiteral("Panel1"));
    setGeometry(geometry);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Datum"));

    m_label->setObjectName(QStringLiteral("Label13"));
    m_label->setGeometry(QRect(10, 7, geometry.width() - 20, geometry.height() - 15));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(timesFont(9));
    installEventFilter(this);
    m_label->installEventFilter(this);
    makeKeyboardLink(this, [this] { emit clicked(); });
}

namespace {

constexpr int largestPoints = 9;
// Below this Times stops being legible at the panel's resolution.
constexpr int smallestPoints = 7;
constexpr int fitFlags = Qt::TextWordWrap | Qt::AlignCenter;

bool fits(const QFont &font, const QSize &room, const QString &text)
{
    return QFontMetrics(font).boundingRect(QRect(QPoint(), room), fitFlags, text).height() <= room.height();
}

} // namespace

void DatePanel::showTexts(const QString &text, const QString &hint)
{
    // A long day (a holiday or two) takes a smaller font step by step, then is cut at a word with
    // "..." and shows whole in the hint.
    const QSize room = m_label->size();
    QFont font = timesFont(largestPoints);
    while (font.pointSize() > smallestPoints && !fits(font, room, text)) {
        font.setPointSize(font.pointSize() - 1);
    }
    QString shown = text;
    while (!fits(font, room, shown) && shown.contains(u' ')) {
        shown = shown.first(shown.lastIndexOf(u' ')) + QStringLiteral("...");
    }
    const QString fullHint = shown == text ? hint : text + u'\n' + hint;
    m_label->setFont(font);
    m_label->setText(shown);
    m_label->setToolTip(fullHint);
    setAccessibleDescription(text);
    setToolTip(fullHint);
}

QString DatePanel::text() const
{
    return m_label->text();
}

void DatePanel::setColours(const QColor &panel, const QColor &text)
{
    setRoleColour(this, QPalette::Window, panel);
    setRoleColour(m_label, QPalette::WindowText, text);
}

bool DatePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit clicked();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace denovka
