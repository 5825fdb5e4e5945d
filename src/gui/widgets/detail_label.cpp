/*
 * Makes the labels of detail panels and shortens long texts at a separate "..." label, whose
 * visibility records that a cut is in force.
 */
#include "gui/widgets/detail_label.h"

#include "gui/widgets/fit_on_show_label.h"
#include "gui/widgets/windows_font.h"

namespace denovka {

QLabel *addDetailLabel(QWidget *parent, const QString &name, const QString &text, const QPoint &at, bool bold)
{
    QLabel *label = text.isEmpty() ? new QLabel(parent) : new FitOnShowLabel(text, parent);
    label->setObjectName(name);
    label->setFont(timesFont(9, bold));
    label->move(at);
    return label;
}

void cutAtMark(QLabel *label, QLabel *mark, const QList<QWidget *> &hinted)
{
    label->adjustSize();
    // With the label at x 46 and the mark at 236, a text 250 wide is cut to 190; one exactly 190
    // wide still fits.
    const int room = mark->x() - label->x();
    const bool cut = label->width() > room;
    if (cut) {
        label->resize(room, label->height());
    }
    mark->setVisible(cut);
    for (QWidget *widget : hinted) {
        widget->setToolTip(cut ? label->text() : QString());
    }
}

void keepCutAtMark(QLabel *label, const QLabel *mark)
{
    // `isHidden` reflects the mark's own state, so this also works while its page is not on
    // screen.
    if (!mark->isHidden()) {
        label->resize(mark->x() - label->x(), label->height());
    }
}

} // namespace denovka
