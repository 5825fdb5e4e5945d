/*
 * Builds two clock faces in the same place, one analog and one digital, and swaps them in
 * selectStyle. That ends in showTime, which brings the face now in use up to date; the time on the
 * hidden one is left as it was. Colours from a skin enter through setDialColours, and the digital
 * disc holds the gradient that showTime passes on to the dial and, through cifernik_barva, to the
 * numerals' background.
 */
#include "gui/app/clock_panel.h"

#include "gui/app/dial_image.h"
#include "gui/app/main_window_geometry.h"
#include "gui/widgets/accessible_clock.h"
#include "gui/widgets/elliptic_gradient.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/palette_colour.h"
#include "gui/widgets/shape_circle.h"
#include "gui/widgets/windows_font.h"

#include <QLabel>
#include <QtMath>

namespace denovka {

namespace {

constexpr QRect dialRect(39, 47, 121, 121);
constexpr QRect analogDiscRect(13, 21, 172, 172);
constexpr QRect dialCircleRect(11, 19, 176, 176);
constexpr QRect innerCircleRect(37, 45, 125, 125);
constexpr int numeralRadius = 74;
constexpr int ringWidth = 175;
constexpr int ringLeft = 12;
constexpr QRect digitalRingRect(ringLeft, 20, ringWidth, ringWidth);
// The disc sits 5 pixels inside the ring on every side: 17 to 181 within 12 to 186 across, 25 to
// 189 within 20 to 194 down.
constexpr QRect digitalDiscRect(17, 25, 165, 165);

const std::array<QString, 12> romanNumerals{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Sized in pixels, not points, so that the digits keep to the panel's fixed pixel geometry
// whatever the screen's DPI.
QFont courierFont(int pixelHeight)
{
    QFont font(installedFamily(QStringLiteral("Courier New")));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

} // namespace

ClockPanel::ClockPanel(QWidget *client, const SystemFormats &formats)
    : QObject(client)
    , m_formats(formats)
{
    m_analogPanel = new GradientPanel(client);
    m_analogPanel->setObjectName(QStringLiteral("Panel4"));
    m_analogPanel->setGeometry(MainWindowGeometry::clockPanelRect);

    // Siblings made later lie on top, so the order of creation is the order of painting: circle,
    // disc, inner circle, dial image, then the numerals and last the centre dot.
    m_dialCircle = new ShapeCircle(m_analogPanel);
    m_dialCircle->setObjectName(QStringLiteral("Shape2"));
    m_dialCircle->setGeometry(dialCircleRect);
    m_analogDisc = new EllipticGradient(m_analogPanel);
    m_analogDisc->setObjectName(QStringLiteral("SRGradient2"));
    m_analogDisc->setGeometry(analogDiscRect);
    m_innerCircle = new ShapeCircle(m_analogPanel);
    m_innerCircle->setObjectName(QStringLiteral("Shape3"));
    m_innerCircle->setGeometry(innerCircleRect);
    m_dial = new DialImage(m_analogPanel);
    m_dial->setObjectName(QStringLiteral("Image1"));
    m_dial->setGeometry(dialRect);

    // QRect::center() gives (99, 107) for the dial; the added pixel makes it (100, 108), the point
    // the numerals are placed around.
    const QPoint centre = dialRect.center() + QPoint(1, 1);
    for (int hour = 1; hour <= 12; ++hour) {
        const double angle = qDegreesToRadians(hour * 30.0);
        // Angles run clockwise from the top, hence sine for x and a subtracted cosine for y. Hour
        // 3 (90 degrees) lands at (174, 108) and hour 12 at (100, 34); the 26 by 16 box is then
        // centred there.
        const QPoint at(centre.x() + qRound(std::sin(angle) * numeralRadius),
                        centre.y() - qRound(std::cos(angle) * numeralRadius));
        QLabel *numeral = addLabel(m_analogPanel, QStringLiteral("Label%1").arg(hour), romanNumerals[hour - 1],
                                   QRect(at - QPoint(13, 8), QSize(26, 16)));
        numeral->setAlignment(Qt::AlignCenter);
        numeral->setFont(timesFont(9, true));
        // Each numeral fills its own rectangle, so its background has to follow the rim colour or
        // the box would show against the disc.
        numeral->setAutoFillBackground(true);
        m_numerals[hour - 1] = numeral;
    }

    m_centreDot = new ShapeCircle(m_analogPanel);
    m_centreDot->setObjectName(QStringLiteral("Shape1"));
    m_centreDot->setGeometry(QRect(dialRect.topLeft() + QPoint(56, 56), QSize(9, 9)));

    m_digitalPanel = new GradientPanel(client);
    m_digitalPanel->setObjectName(QStringLiteral("AdvPanel1"));
    m_digitalPanel->setGeometry(MainWindowGeometry::clockPanelRect);
    m_digitalPanel->hide();
    m_digitalDisc = new EllipticGradient(m_digitalPanel);
    m_digitalDisc->setObjectName(QStringLiteral("SRGradient1"));
    m_digitalDisc->setGeometry(digitalDiscRect);
    m_digitalRing = new ShapeCircle(m_digitalPanel);
    m_digitalRing->setObjectName(QStringLiteral("Shape4"));
    m_digitalRing->setGeometry(digitalRingRect);
    m_digitalRing->setPenStyle(Qt::DashLine);
    m_digitalRing->setBrushColour(QColor());
    // The zero width lasts until centreDigitalLabel sizes and places the label, once the digital
    // panel is shown.
    m_digitalTime =
        addLabel(m_digitalPanel, QStringLiteral("Label35"), QStringLiteral("88:00:00"), QRect(0, 70, 0, 36));
    m_digitalTime->setFont(courierFont(31));
    m_digitalDate =
        addLabel(m_digitalPanel, QStringLiteral("Label36"), QStringLiteral("22.22.2222"), QRect(0, 112, 0, 30));
    m_digitalDate->setFont(courierFont(25));

    for (GradientPanel *face : {m_analogPanel, m_digitalPanel}) {
        // m_shownTime is invalid until the first showTime, and the clock's value reads as empty
        // till then.
        makeClockAccessible(face, QStringLiteral("Hodiny"),
                            [this] { return m_shownTime.isValid() ? formatTime(m_shownTime, m_formats) : QString(); });
    }
}

void ClockPanel::centreDigitalLabel(QLabel *label)
{
    // Measuring loads the label's font: not for a digital clock nobody sees.
    if (m_digitalPanel->isHidden()) {
        return;
    }
    label->adjustSize();
    label->move((ringWidth - label->width()) / 2 + ringLeft, label->y());
}

void ClockPanel::showTime(const QTime &time)
{
    // Stored first, because the accessible value is computed from m_shownTime and the announcement
    // below may have it read.
    m_shownTime = time;
    announceClockTime(m_analogPanel->isHidden() ? m_digitalPanel : m_analogPanel);
    if (m_analogPanel->isHidden()) {
        m_digitalTime->setText(formatTime(time, m_formats));
        centreDigitalLabel(m_digitalTime);
        return;
    }
    cifernik_barva();
    m_dial->setGradientColours(m_digitalDisc->startColour(), m_digitalDisc->endColour());
    m_dial->setTime(time);
}

void ClockPanel::showDate(const QDate &date)
{
    m_digitalDate->setText(formatDate(date, m_formats));
    // Does nothing while the digital panel is hidden; selectStyle centres the date again after
    // showing it.
    centreDigitalLabel(m_digitalDate);
}

void ClockPanel::selectStyle(Style style, const QColor &plainColour, const QTime &now)
{
    m_style = style;
    if (style == AnalogClock) {
        m_digitalPanel->hide();
        m_analogPanel->show();
    } else {
        const QColor colour =
            style == DigitalWithDial ? m_numerals[11]->palette().color(QPalette::WindowText) : plainColour;
        for (QLabel *label : {m_digitalTime, m_digitalDate}) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, colour);
            label->setPalette(palette);
        }
        // The panel has to be unhidden before the label is centred, since centreDigitalLabel
        // returns early on a hidden panel. The time label is centred by showTime below.
        m_digitalPanel->show();
        centreDigitalLabel(m_digitalDate);
        m_digitalRing->setVisible(style == DigitalWithDial);
        m_digitalDisc->setVisible(style == DigitalWithDial);
        m_analogPanel->hide();
    }
    // Must follow the swap: showTime picks the face by whether the analog panel is hidden.
    showTime(now);
}

void ClockPanel::moveTo(int top)
{
    m_analogPanel->move(0, top);
    m_digitalPanel->move(0, top);
}

int ClockPanel::top() const
{
    return m_analogPanel->y();
}

void ClockPanel::repaintDial()
{
    m_dial->update();
}

void ClockPanel::setPanelColours(const QColor &main, const QColor &secondary)
{
    m_analogPanel->setColours(main, secondary);
    m_digitalPanel->setColours(main, secondary);
}

void ClockPanel::setRaisedBevel(bool raised)
{
    const int style = raised ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame;
    m_analogPanel->setFrameStyle(style);
    m_digitalPanel->setFrameStyle(style);
}

bool ClockPanel::raisedBevel() const
{
    return m_analogPanel->frameShape() == QFrame::Panel;
}

void ClockPanel::setDialColours(const DialColours &colours)
{
    m_digitalDisc->setColours(colours.dialMain, colours.dialSecondary);
    m_dialCircle->setBrushColour(colours.dialMain);
    // Taken back from the digital disc, so that both discs hold the same pair.
    m_analogDisc->setColours(m_digitalDisc->startColour(), m_digitalDisc->endColour());
    m_dial->setGradientColours(colours.dialMain, colours.dialSecondary);
    m_dial->setBrushColour(colours.dialMain);
    // Both colours of a numeral in one change: a skin is applied while the window is first shown.
    for (QLabel *numeral : m_numerals) {
        QPalette palette = numeral->palette();
        for (const auto &[role, colour] :
             {std::pair(QPalette::Window, colours.dialMain), std::pair(QPalette::WindowText, colours.digits)}) {
            if (colour.isValid()) {
                palette.setColor(role, colour);
            }
        }
        numeral->setPalette(palette);
    }
    if (colours.dialMain.isValid()) {
        // Remembered so that the next cifernik_barva can see that the numerals already have this
        // colour.
        m_numeralBackground = colours.dialMain;
    }
    // The other styles need nothing here: digits without a dial have their own colour, and
    // selectStyle reads the numerals' colour when it turns the dial on.
    if (m_style == DigitalWithDial) {
        setRoleColour(m_digitalTime, QPalette::WindowText, colours.digits);
        setRoleColour(m_digitalDate, QPalette::WindowText, colours.digits);
    }
    for (ShapeCircle *circle : {m_centreDot, m_dialCircle, m_innerCircle}) {
        circle->setPenColour(colours.outline);
    }
    m_centreDot->setBrushColour(colours.centre);
    m_dial->setHandColours(colours.secondHand, colours.minuteHand, colours.hourHand);
}

void ClockPanel::setPlainDigitColour(const QColor &colour)
{
    // In the other styles the colour is dropped, not stored; selectStyle gets it again as
    // plainColour.
    if (m_style == DigitalWithoutDial) {
        setRoleColour(m_digitalTime, QPalette::WindowText, colour);
        setRoleColour(m_digitalDate, QPalette::WindowText, colour);
    }
}

void ClockPanel::cifernik_barva()
{
    const QColor rim = m_digitalDisc->startColour();
    // Asked every second: nothing to do unless the colour changed.
    if (!rim.isValid() || rim == m_numeralBackground) {
        return;
    }
    m_numeralBackground = rim;
    for (QLabel *numeral : m_numerals) {
        setRoleColour(numeral, QPalette::Window, rim);
    }
    m_dial->setBrushColour(rim);
}

void ClockPanel::vykresli_nove_barvy_hned()
{
    // update() only queues the repaint, so several colour changes in a row are painted together.
    m_dial->update();
}

} // namespace denovka
