#pragma once

#include <QSpinBox>

namespace denovka {

// The calendar's year chooser: its arrows stay within 0 to 2200, while typing takes up to four
// digits so that a year beyond the calendar can be refused with a message rather than swallowed.
// Of the keys that type, only digits, Backspace and Enter are taken.
class YearChooser final : public QSpinBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YearChooser)

public:
    explicit YearChooser(QWidget *parent);

    void stepBy(int steps) override;

signals:
    // The focus went to another control of the window.
    void left();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace denovka
