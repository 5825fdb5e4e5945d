#include "gui/widgets/gradient_tab_widget.h"

#include "gui/widgets/gradient_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <qdrawutil.h>

namespace denovka {

namespace {

// The border of flat tabs and of the frame around the pages.
const QColor flatBorder(128, 128, 128);
// Inactive tabs stand this much lower than the active one, which joins its page.
constexpr int inactiveDrop = 2;

// The tab bar of a GradientTabWidget, painted in the widget's colours.
class GradientTabBar final : public QTabBar
{
public:
    explicit GradientTabBar(const GradientTabWidget &owner)
        : m_owner(owner)
    {
        setDrawBase(false);
        setExpanding(false);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (m_owner.tabColours().active.isValid()) {
            paintTabs();
        } else {
            QTabBar::paintEvent(event);
        }
        // Left and Right switch the tabs while the bar has the focus: the frame shows that they will.
        if (hasFocus() && currentIndex() >= 0) {
            QPainter painter(this);
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(tabRect(currentIndex()).adjusted(3, 3, -4, -3));
        }
    }

private:
    void paintTabs()
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_owner.tabColours().active);
        for (int i = 0; i < count(); ++i) {
            if (i != currentIndex()) {
                paintTab(painter, i, false);
            }
        }
        if (currentIndex() >= 0) {
            paintTab(painter, currentIndex(), true);
        }
    }

    void paintTab(QPainter &painter, int index, bool active) const
    {
        const TabColours &colours = m_owner.tabColours();
        QRect tab = tabRect(index);
        if (!active) {
            tab.setTop(tab.top() + inactiveDrop);
        }
        // The active tab runs into its page, without a line between them.
        tab.setBottom(active ? height() - 1 : height() - 2);
        if (active) {
            painter.fillRect(tab, colours.active);
        } else {
            // Without an inactive main colour the active one stands in; without a secondary colour
            // the fill is flat.
            fillGradient(painter, tab, colours.inactiveMain.isValid() ? colours.inactiveMain : colours.active,
                         colours.inactiveSecondary);
        }
        if (m_owner.threeD()) {
            painter.setPen(palette().color(QPalette::Light));
            painter.drawLine(tab.bottomLeft(), tab.topLeft());
            // The light edge stops one pixel short, as the corner belongs to the dark right edge.
            painter.drawLine(tab.topLeft(), tab.topRight() - QPoint(1, 0));
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(tab.topRight(), tab.bottomRight());
        } else {
            painter.setPen(flatBorder);
            painter.drawLine(tab.bottomLeft(), tab.topLeft());
            painter.drawLine(tab.topLeft(), tab.topRight());
            painter.drawLine(tab.topRight(), tab.bottomRight());
        }
        // An inactive tab ended one row early to leave room for this line: in a bar 24 pixels high
        // it stops at row 22 and the line takes row 23, while the active tab reaches row 23 and
        // has no line.
        if (!active) {
            painter.setPen(m_owner.threeD() ? palette().color(QPalette::Light) : flatBorder);
            painter.drawLine(tab.bottomLeft() + QPoint(0, 1), tab.bottomRight() + QPoint(0, 1));
        }
        painter.setPen(palette().color(QPalette::WindowText));
        style()->drawItemText(&painter, tab, Qt::AlignCenter | Qt::TextHideMnemonic, palette(), isTabEnabled(index),
                              tabText(index), QPalette::NoRole);
    }

    const GradientTabWidget &m_owner;
};

} // namespace

GradientTabWidget::GradientTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    // Set before any page exists, as QTabWidget requires.
    setTabBar(new GradientTabBar(*this));
    // The gap in the frame under the active tab moves with it.
    connect(this, &QTabWidget::currentChanged, this, qOverload<>(&QWidget::update));
}

void GradientTabWidget::setTabColours(const TabColours &colours)
{
    if (colours == m_colours) {
        return;
    }
    m_colours = colours;
    update();
    tabBar()->update();
}

void GradientTabWidget::setThreeD(bool threeD)
{
    if (threeD == m_threeD) {
        return;
    }
    m_threeD = threeD;
    update();
    tabBar()->update();
}

void GradientTabWidget::paintEvent(QPaintEvent *event)
{
    if (!m_colours.active.isValid()) {
        QTabWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // bottom() is the last row of the bar: a bar in rows 0 to 23 puts the first row of the frame
    // at 24.
    const int paneTop = tabBar()->geometry().bottom() + 1;
    painter.fillRect(QRect(0, 0, width(), paneTop), m_colours.active);
    const QRect pane(0, paneTop, width(), height() - paneTop);
    painter.fillRect(pane, m_colours.active);
    if (m_threeD) {
        qDrawShadePanel(&painter, pane, palette(), false, 1);
    } else {
        painter.setPen(flatBorder);
        // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, hence the shortening.
        painter.drawRect(pane.adjusted(0, 0, -1, -1));
    }
    // The active tab joins its page: no frame line under it.
    const QRect active = tabBar()->tabRect(currentIndex()).translated(tabBar()->pos());
    if (currentIndex() >= 0 && !active.isEmpty()) {
        // The side lines of the tab stay joined to the frame: a tab 80 wide at x 10 clears 11 to
        // 88 and leaves columns 10 and 89.
        painter.fillRect(QRect(active.left() + 1, paneTop, active.width() - 2, 1), m_colours.active);
    }
}

} // namespace denovka
