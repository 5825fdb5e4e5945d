#pragma once

#include <QColor>
#include <QMenuBar>

namespace denovka {

// The colours of a flat menu bar: its base, the selected (open or hot) item's background and
// text, and the frame around that item.
struct MenuBarColours
{
    QColor base;
    QColor selected;
    QColor selectedText;
    QColor frame;

    friend bool operator==(const MenuBarColours &, const MenuBarColours &) = default;
};

// A menu bar drawn flat in colours of its own, its menus highlighting their items in its selected
// colours. Until it is given a base colour it looks as the desktop draws menu bars.
class FlatMenuBar final : public QMenuBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlatMenuBar)

public:
    explicit FlatMenuBar(QWidget *parent = nullptr);

    // Repaints only when a colour changed.
    void setColours(const MenuBarColours &colours);
    const MenuBarColours &colours() const { return m_colours; }

protected:
    void actionEvent(QActionEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void menuAboutToShow();

    MenuBarColours m_colours;
};

} // namespace denovka
