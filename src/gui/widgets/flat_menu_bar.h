#pragma once

#include <QColor>
#include <QHash>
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
// colours. Until it is given a base colour it looks as the desktop draws menu bars. Its titles have
// access keys, F10 in its window opens its first menu, and each menu, as it opens, gives its items
// access keys that no two of them share and takes them back as it closes.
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void menuAboutToShow();
    void giveTitlesAccessKeys();
    void giveItemsAccessKeys(QMenu *menu);
    void takeItemsAccessKeys(QMenu *menu);

    MenuBarColours m_colours;
    // The captions an open menu's items had before they were given access keys, with the keyed
    // caption each was given.
    QHash<const QAction *, std::pair<QString, QString>> m_plainCaptions;
};

} // namespace denovka
