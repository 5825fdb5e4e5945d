#pragma once

#include "core/text/system_formats.h"

#include <QColor>
#include <QObject>
#include <QTime>

#include <array>

class QLabel;
class QWidget;

namespace denovka {

class DialImage;
class EllipticGradient;
class GradientPanel;
class ShapeCircle;

// The colours of the dial and its hands, as a skin gives them.
struct DialColours
{
    QColor dialMain; // the rim of both gradient discs, the dial circle, the numerals' background
    QColor dialSecondary; // the middle of both discs
    QColor digits; // the numerals, and the digital clock's digits with a dial
    QColor outline; // the three circles' outlines
    QColor centre; // the centre disc
    QColor secondHand;
    QColor minuteHand;
    QColor hourHand;
};

// The clock: the analog panel with its painted dial and numerals, and the digital panel with or
// without its dial, one of them shown.
class ClockPanel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClockPanel)

public:
    enum Style { AnalogClock = 0, DigitalWithDial = 1, DigitalWithoutDial = 2 };

    ClockPanel(QWidget *client, const SystemFormats &formats);

    Style style() const { return m_style; }
    // `plainColour` is the colour of the digits without a dial; with one they take the numerals' colour.
    void selectStyle(Style style, const QColor &plainColour, const QTime &now);
    void showTime(const QTime &time);
    void showDate(const QDate &date);
    void moveTo(int top);
    int top() const;
    void repaintDial();

    // Both clock panels, from their main colour at the top to their secondary at the bottom.
    void setPanelColours(const QColor &main, const QColor &secondary);
    // The outer bevel of both panels: raised, or none.
    void setRaisedBevel(bool raised);
    bool raisedBevel() const;
    void setDialColours(const DialColours &colours);
    // The digital clock's digits while it shows no dial.
    void setPlainDigitColour(const QColor &colour);
    // The numerals' background and the dial's brush take the rim colour of the digital clock's disc.
    void cifernik_barva();
    // Draws the dial and its hands in their new colours without waiting for the next second.
    void vykresli_nove_barvy_hned();

private:
    void centreDigitalLabel(QLabel *label);

    const SystemFormats &m_formats;
    Style m_style = AnalogClock;
    GradientPanel *m_analogPanel = nullptr;
    EllipticGradient *m_analogDisc = nullptr;
    DialImage *m_dial = nullptr;
    std::array<QLabel *, 12> m_numerals{};
    ShapeCircle *m_centreDot = nullptr;
    ShapeCircle *m_dialCircle = nullptr;
    ShapeCircle *m_innerCircle = nullptr;
    GradientPanel *m_digitalPanel = nullptr;
    EllipticGradient *m_digitalDisc = nullptr;
    ShapeCircle *m_digitalRing = nullptr;
    QLabel *m_digitalTime = nullptr;
    QLabel *m_digitalDate = nullptr;
    QColor m_numeralBackground; // as cifernik_barva last set it
    QTime m_shownTime; // what a screen reader reads as the clock's value
};

} // namespace denovka
