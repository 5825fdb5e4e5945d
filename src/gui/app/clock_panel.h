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
};

} // namespace denovka
