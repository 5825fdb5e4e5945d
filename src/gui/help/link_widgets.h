#pragma once

#include <QLabel>
#include <QLineEdit>

namespace denovka {

// A label that leads somewhere: underlined, with the hand cursor, reporting a click of the left
// button; its colour is the window's to set.
class LinkLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkLabel)

public:
    LinkLabel(const QString &text, QWidget *parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// An address shown as a link in a read-only field without a border, navy and underlined, so that it
// can still be selected and copied; it reports a click of the left button that selected nothing and
// leaves the right button to the window's pop-up menu.
class LinkField final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkField)

public:
    LinkField(const QString &text, QWidget *parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace denovka
