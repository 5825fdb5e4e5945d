/*
 * Builds the labels, buttons and menu of an info window at fixed positions and lays them out again
 * once the texts are known. addRow(), addLine() and addButtons() share one running position,
 * m_nextTop, so the order of the calls is the order down the window. Values start empty, so
 * whatever depends on the width of a text waits for fit(). centreOnPointer() stands apart and
 * works on any window.
 */
#include "gui/widgets/info_window_form.h"

#include "gui/widgets/detail_label.h"
#include "gui/widgets/windows_font.h"

#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace denovka {

namespace {

constexpr int margin = 12;
constexpr int headingTop = 10;
constexpr int firstRowTop = 44;
constexpr int rowHeight = 22;
constexpr int valueGap = 6;
constexpr int markWidth = 16;
constexpr int buttonTop = 14;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 25;
constexpr int bottomMargin = 12;

} // namespace

InfoWindowForm::InfoWindowForm(QDialog &window, int width, Item editItem, Item deleteItem)
    : m_window(window)
    , m_width(width)
    , m_nextTop(firstRowTop)
{
    m_heading = new QLabel(&window);
    m_heading->setObjectName(QStringLiteral("Label1"));
    m_heading->setFont(timesFont(12, true));
    m_heading->move(margin, headingTop);

    m_menu = new QMenu(&window);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    m_edit = m_menu->addAction(editItem.text);
    m_edit->setObjectName(QString::fromLatin1(editItem.name));
    m_delete = m_menu->addAction(deleteItem.text);
    m_delete->setObjectName(QString::fromLatin1(deleteItem.name));
}

QLabel *InfoWindowForm::addRow(const char *captionName, const QString &caption, const char *valueName)
{
    Row row;
    row.caption = addDetailLabel(&m_window, QString::fromLatin1(captionName), caption, QPoint(margin, m_nextTop), true);
    row.value = addDetailLabel(&m_window, QString::fromLatin1(valueName), QString(), QPoint(margin, m_nextTop));
    m_rows.append(row);
    // The first row stands at 44, the next ones at 66 and 88; m_nextTop is always the top of the
    // row still to come.
    m_nextTop += rowHeight;
    return row.value;
}

QLabel *InfoWindowForm::addLine(const char *name)
{
    QLabel *line = addDetailLabel(&m_window, QString::fromLatin1(name), QString(), QPoint(margin, m_nextTop));
    m_nextTop += rowHeight;
    return line;
}

void InfoWindowForm::cutLastRow(const char *markName)
{
    // A row must have been added before, as constLast() may not be called on an empty list. Lines
    // from addLine() are not in m_rows, so they are never the row that is cut.
    const Row &row = m_rows.constLast();
    m_cutRows.append({row,
                      addDetailLabel(&m_window, QString::fromLatin1(markName), QStringLiteral("..."),
                                     QPoint(m_width - margin - markWidth, row.caption->y()))});
}

void InfoWindowForm::addButtons()
{
    // With three rows m_nextTop is 110, so the buttons start at 124 and the window is 124 + 25 +
    // 12 = 161 high.
    const int top = m_nextTop + buttonTop;
    m_ok = new QPushButton(QStringLiteral("OK"), &m_window);
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    m_ok->setGeometry(m_width / 2 - buttonWidth - 8, top, buttonWidth, buttonHeight);
    m_ok->setDefault(true);
    m_options = new QPushButton(QStringLiteral("Možnosti"), &m_window);
    m_options->setObjectName(QStringLiteral("BitBtn2"));
    m_options->setGeometry(m_width / 2 + 8, top, buttonWidth, buttonHeight);
    // Without this the button would become the default while it has the focus, and Enter would
    // press it instead of OK.
    m_options->setAutoDefault(false);
    m_window.setFixedSize(m_width, top + buttonHeight + bottomMargin);
    QObject::connect(m_ok, &QPushButton::clicked, &m_window, &QDialog::accept);
}

void InfoWindowForm::fit()
{
    m_heading->adjustSize();
    m_heading->move((m_width - m_heading->width()) / 2, m_heading->y());
    for (const Row &row : std::as_const(m_rows)) {
        // The caption's own width, as it may not have been shown yet.
        row.value->adjustSize();
        // A caption at 12 that wants 50 pixels puts its value at 12 + 50 + 6 = 68.
        row.value->move(row.caption->x() + row.caption->sizeHint().width() + valueGap, row.caption->y());
    }
    // Runs after the loop above, so that each value already stands in its final place when it is
    // fitted to its mark.
    for (const CutRow &cut : std::as_const(m_cutRows)) {
        cutAtMark(cut.row.value, cut.mark, {cut.row.caption, cut.row.value, cut.mark});
    }
}

void centreOnPointer(QWidget &window)
{
    const QPoint pointer = QCursor::pos();
    QPoint at = pointer - QPoint(window.frameGeometry().width() / 2, window.frameGeometry().height() / 2);
    // No screen is found when the pointer lies on none; the window is then centred without being
    // kept inside an area.
    if (const QScreen *screen = QGuiApplication::screenAt(pointer)) {
        const QRect room = screen->availableGeometry();
        const QSize size = window.frameGeometry().size();
        // QRect::right() is the last column inside, hence the + 1: a 300 wide window on columns 0
        // to 1919 gets x of at most 1620. The inner max() keeps the upper bound from falling below
        // the lower one, which std::clamp does not allow, so a window wider than the screen starts
        // at its left edge.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    }
    window.move(at);
}

} // namespace denovka
