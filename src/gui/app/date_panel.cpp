#include "gui/app/date_panel.h"

#include "gui/app/main_window_geometry.h"
#include "gui/widgets/keyboard_link.h"
#include "gui/widgets/palette_colour.h"
#include "gui/widgets/tight_lines_label.h"
#include "gui/widgets/windows_font.h"

#include <QMouseEvent>

#include <algorithm>

namespace denovka {

DatePanel::DatePanel(QWidget *client)
    : QFrame(client)
    , m_label(new TightLinesLabel(this))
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
    m_label->setFont(timesFont(9));
    installEventFilter(this);
    m_label->installEventFilter(this);
    makeKeyboardLink(this, [this] { emit clicked(); });
}

namespace {

constexpr int largestPoints = 9;
// Below this Times stops being legible at the panel's resolution.
constexpr int smallestPoints = 7;
// Narrower than this the letters of Times start to look squeezed.
constexpr int condensedStretch = 95;

struct Look
{
    QFont font;
    bool tightLines;
};

// From the most comfortable to the most compact: each point size with normal lines, with tight
// lines, then slightly condensed the same two ways; a smaller size reads worse than either.
QList<Look> looksByComfort()
{
    QList<Look> looks;
    for (int points = largestPoints; points >= smallestPoints; --points) {
        for (const int stretch : {100, condensedStretch}) {
            QFont font = timesFont(points);
            font.setStretch(stretch);
            looks.append({font, false});
            looks.append({font, true});
        }
    }
    return looks;
}

} // namespace

void DatePanel::showTexts(const QString &text, const QString &hint)
{
    // A long day (a holiday or two) takes a more compact look step by step, then is cut at a word
    // with "..." and shows whole in the hint.
    static const QList<Look> looks = looksByComfort();
    const auto fits = [this](const QString &shown, const Look &look) {
        return m_label->textRect(shown, look.font, look.tightLines).height() <= m_label->contentsRect().height();
    };
    const auto look = std::find_if(looks.begin(), looks.end(), [&](const Look &each) { return fits(text, each); });
    const Look &chosen = look != looks.end() ? *look : looks.last();
    QString shown = text;
    while (!fits(shown, chosen) && shown.contains(u' ')) {
        shown = shown.first(shown.lastIndexOf(u' ')) + QStringLiteral("...");
    }
    const QString fullHint = shown == text ? hint : text + u'\n' + hint;
    m_label->setFont(chosen.font);
    m_label->setTightLines(chosen.tightLines);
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
        // Ends the event here: a release over the label would otherwise pass on to the panel and
        // emit the signal a second time.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace denovka
