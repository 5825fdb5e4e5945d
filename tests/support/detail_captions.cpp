/*
 * Goes through the named values in order and returns the first fault met: a value that is absent
 * or hidden, one at the wrong distance from a label on its line, or one with no such label.
 */
#include "support/detail_captions.h"

#include <QLabel>

namespace denovka::test {

QString captionFault(const QWidget *details, const QList<const char *> &values)
{
    for (const char *name : values) {
        const auto *value = details->findChild<QWidget *>(QString::fromLatin1(name));
        // isVisibleTo() tells whether the value would show once its window does, so the window
        // itself need not be open.
        if (!value || !value->isVisibleTo(details->window())) {
            return QStringLiteral("%1 does not show").arg(QLatin1String(name));
        }
        bool captioned = false;
        for (const QLabel *caption : details->findChildren<QLabel *>()) {
            if (caption == value || caption->y() != value->y() || caption->x() >= value->x()) {
                continue;
            }
            captioned = true;
            // A caption at 10 that is 50 wide puts the value at 66.
            const int expected = caption->x() + caption->width() + 6;
            if (value->x() != expected) {
                return QStringLiteral("%1 stands at %2, not at %3 after its caption \"%4\"")
                    .arg(QLatin1String(name))
                    .arg(value->x())
                    .arg(expected)
                    .arg(caption->text());
            }
        }
        if (!captioned) {
            return QStringLiteral("%1 has no caption on its line").arg(QLatin1String(name));
        }
    }
    return QString();
}

} // namespace denovka::test
