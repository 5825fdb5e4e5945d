/*
 * Collects the captions in a window that can carry an access key, has keys chosen for all of them
 * in one call, and writes the changed ones back. Choosing them together is what lets the keys
 * differ from each other.
 */
#include "gui/widgets/window_access_keys.h"

#include "core/text/access_keys.h"

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>

#include <functional>

namespace denovka {

namespace {

struct KeyedCaption
{
    QString caption;
    std::function<void(const QString &)> setCaption;
};

} // namespace

void giveAccessKeys(QWidget *window)
{
    QList<KeyedCaption> captions;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // The search also reaches the children of dialogs owned by this window, which are windows
        // with keys of their own.
        if (widget->window() != window) {
            continue;
        }
        // A label shows its key only while it names a field; a tool button's text is never shown.
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy()) {
            captions.append({label->text(), [label](const QString &keyed) { label->setText(keyed); }});
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget);
                   button && !qobject_cast<QToolButton *>(button) && !button->text().isEmpty()) {
            captions.append({button->text(), [button](const QString &keyed) { button->setText(keyed); }});
        }
    }
    QStringList texts;
    for (const KeyedCaption &caption : std::as_const(captions)) {
        texts.append(caption.caption);
    }
    // The results are matched by index, so there must be one text for each caption, in the same
    // order.
    const QStringList keyed = withAccessKeys(texts);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (keyed[i] != captions[i].caption) {
            captions[i].setCaption(keyed[i]);
        }
    }
}

} // namespace denovka
