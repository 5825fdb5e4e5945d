#pragma once

#include <QColor>
#include <QTabWidget>

namespace denovka {

// The colours of the tabs: the active tab and the strip behind the tabs in one colour, the
// inactive tabs running from their main colour at the top into their secondary colour.
struct TabColours
{
    QColor active;
    QColor inactiveMain;
    QColor inactiveSecondary;

    friend bool operator==(const TabColours &, const TabColours &) = default;
};

// A tab control whose tabs are painted in colours of their own, with 3D or flat borders. The pages
// paint themselves; the frame around them takes the active colour. Until it is given an active
// colour it looks as the desktop draws tab controls.
class GradientTabWidget final : public QTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GradientTabWidget)

public:
    explicit GradientTabWidget(QWidget *parent = nullptr);

    // Each repaints only when something changed.
    void setTabColours(const TabColours &colours);
    void setThreeD(bool threeD);
    const TabColours &tabColours() const { return m_colours; }
    bool threeD() const { return m_threeD; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TabColours m_colours;
    bool m_threeD = false;
};

} // namespace denovka
