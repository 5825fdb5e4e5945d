/*
 * Shows a notice about one missed alert: a heading, three captioned values and a drawn clock.
 * zobraz_zpet_upoz sets the texts, and showEvent then measures the labels and arranges them, so
 * the texts have to be set before the window is shown. m_captions and m_values are parallel lists,
 * joined by their index.
 */
#include "gui/tasks/missed_alert_window.h"

#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows_font.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

namespace denovka {

namespace {

constexpr int valueGap = 6;
constexpr int textWidth = 200;
// Pixel widths up to which the heading, the text and the date leave room for the picture; one
// label over its limit is enough to hide it.
constexpr int widestHeadingWithPicture = 217;
constexpr int widestTextWithPicture = 109;
constexpr int widestDateWithPicture = 104;

// An alarm clock, the program's sign for a reminder.
class AlarmPicture final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // In the 70 by 76 picture the face is 54 by 58, starting at (8, 12). The margins leave
        // room for the bells, which reach 8 pixels above it and 4 to each side.
        const QRectF face = QRectF(rect()).adjusted(8, 12, -8, -6);
        painter.setPen(QPen(QColor(0x80, 0x20, 0x20), 3));
        painter.setBrush(QColor(0xF4, 0xE6, 0xC0));
        painter.drawEllipse(face);
        painter.setBrush(QColor(0x80, 0x20, 0x20));
        painter.drawEllipse(QRectF(face.left() - 4, face.top() - 8, 16, 16));
        painter.drawEllipse(QRectF(face.right() - 12, face.top() - 8, 16, 16));
        const QPointF centre = face.center();
        painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
        // The longer hand points up by a third of the face's height and the shorter one right by a
        // quarter of its width, so the clock reads three.
        painter.drawLine(centre, centre + QPointF(0, -face.height() / 3));
        painter.drawLine(centre, centre + QPointF(face.width() / 4, 0));
    }
};

// Places the label but does not size it; showEvent does that once the text is known.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QPoint &at, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(timesFont(10, bold));
    label->move(at);
    return label;
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Denovka: zpětné upozornění"));
    setFixedSize(420, 200);

    auto *frame = new QGroupBox(QStringLiteral("  Zpětné upozornění na zmeškanou akci  "), this);
    frame->setGeometry(8, 6, 404, 150);
    m_heading = addLabel(frame, QStringLiteral("Label1"), QString(), QPoint(12, 24), true);
    m_heading->setFont(timesFont(12, true));
    const QStringList captions{QStringLiteral("Text poznámky:"), QStringLiteral("Datum poznámky:"),
                               QStringLiteral("Čas poznámky:")};
    // The rows lie at y = 60, 86 and 112, and the values are named Label2 to Label4. A value
    // starts on top of its caption until showEvent moves it to the right.
    for (int i = 0; i < captions.size(); ++i) {
        m_captions.append(addLabel(frame, QString(), captions[i], QPoint(12, 60 + 26 * i), true));
        m_values.append(addLabel(frame, QStringLiteral("Label%1").arg(i + 2), QString(), QPoint(12, 60 + 26 * i)));
    }
    m_textCaption = m_captions[0];
    m_cut = addLabel(frame, QStringLiteral("tecky1"), QStringLiteral("..."), QPoint(0, 60));
    m_picture = new AlarmPicture(frame);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setGeometry(322, 44, 70, 76);
    m_picture->setAccessibleName(QStringLiteral("Budík"));
    frame->setAccessibleName(frame->title().trimmed());

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    ok->resize(80, 28);
    ok->move((width() - ok->width()) / 2, 164);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    giveAccessKeys(this);
}

void TForm3::zobraz_zpet_upoz(const MissedAlertNotice &notice)
{
    m_heading->setText(notice.heading);
    m_values[0]->setText(notice.text);
    m_values[1]->setText(notice.dateText);
    m_values[2]->setText(notice.timeText);
    // A screen reader says a dialog's description as it opens; the labels in the frame it skips.
    QStringList spoken{notice.heading};
    for (int i = 0; i < m_values.size(); ++i) {
        spoken.append(m_captions[i]->text() + QLatin1Char(' ') + m_values[i]->text());
    }
    setAccessibleDescription(spoken.join(QStringLiteral(", ")));
}

// Asks for the picture's own hidden flag. isVisible() would also be false whenever the window
// itself is not shown.
bool TForm3::pictureShown() const
{
    return !m_picture->isHidden();
}

void TForm3::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Measured only when shown: the fonts of a window that may never open stay unloaded at start.
    for (QLabel *label : std::as_const(m_captions)) {
        label->adjustSize();
    }
    m_cut->adjustSize();
    m_heading->adjustSize();
    for (int i = 0; i < m_values.size(); ++i) {
        m_values[i]->adjustSize();
        // The captions are sized first, because the value is placed after them. right() is the
        // last pixel inside the label, hence the + 1: a caption at 12 with width 90 ends at 101,
        // and the value starts at 108, leaving 6 free.
        m_values[i]->move(m_captions[i]->geometry().right() + 1 + valueGap, m_captions[i]->y());
    }
    QLabel *text = m_values[0];
    // Compares the natural widths, so it has to run before the text label is resized below.
    m_picture->setHidden(m_heading->width() > widestHeadingWithPicture || text->width() > widestTextWithPicture ||
                         m_values[1]->width() > widestDateWithPicture);

    m_cut->move(text->x() + textWidth, text->y());
    // The dots stand 200 pixels after the start of the text, so a text 200 wide is shown whole and
    // one of 201 counts as cut. The full text is then offered as a tooltip.
    const bool cut = text->width() > m_cut->x() - text->x();
    m_cut->setVisible(cut);
    for (QWidget *hinted : std::initializer_list<QWidget *>{text, m_textCaption, m_cut}) {
        hinted->setToolTip(cut ? text->text() : QString());
    }
    // Narrowed last, as the tests above need the full width; adjustSize restores it on the next
    // showing.
    text->resize(textWidth, text->height());

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Subtracting the window's own centre gives its top left corner: with the available area's
        // centre at (959, 519), a 420 by 200 window goes to (750, 420).
        move(screen->availableGeometry().center() - rect().center());
    }
}

} // namespace denovka
