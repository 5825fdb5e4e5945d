#include "gui/help/link_widgets.h"

#include "gui/widgets/keyboard_link.h"

#include <QMouseEvent>

namespace denovka {

namespace {

// The release decides, not the press: letting go outside the widget cancels the click, because the
// position is measured from the widget's own corner and must lie in its rectangle.
bool isClick(const QWidget &widget, const QMouseEvent &event)
{
    return event.button() == Qt::LeftButton && widget.rect().contains(event.position().toPoint());
}

void underline(QWidget &widget)
{
    QFont font = widget.font();
    font.setUnderline(true);
    widget.setFont(font);
    widget.setCursor(Qt::PointingHandCursor);
}

} // namespace

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    underline(*this);
    makeKeyboardLink(this, [this] { emit clicked(); });
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (isClick(*this, *event)) {
        emit clicked();
    }
}

LinkField::LinkField(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setReadOnly(true);
    setFrame(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    underline(*this);
    // The field keeps its own keys for selecting; Enter opens the address.
    connect(this, &QLineEdit::returnPressed, this, &LinkField::clicked);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    colours.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    setPalette(colours);
    // An address longer than the field shows its beginning.
    setCursorPosition(0);
}

void LinkField::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A drag that selected part of the address is no click.
    if (isClick(*this, *event) && !hasSelectedText()) {
        emit clicked();
    }
}

} // namespace denovka
