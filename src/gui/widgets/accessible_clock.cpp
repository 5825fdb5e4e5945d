#include "gui/widgets/accessible_clock.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace denovka {

namespace {

// Where a clock face's time comes from; a child of the face, so that it goes with it.
class ClockTimeSource final : public QObject
{
public:
    ClockTimeSource(QWidget *face, std::function<QString()> shownTime)
        : QObject(face)
        , m_shownTime(std::move(shownTime))
    { }

    QString time() const { return m_shownTime(); }

private:
    std::function<QString()> m_shownTime;
};

const ClockTimeSource *sourceOf(const QObject *object)
{
    for (const QObject *child : object->children()) {
        if (const auto *source = dynamic_cast<const ClockTimeSource *>(child)) {
            return source;
        }
    }
    return nullptr;
}

class ClockAccessible final : public QAccessibleWidget
{
public:
    explicit ClockAccessible(QWidget *face)
        : QAccessibleWidget(face, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value || type == QAccessible::Description) {
            const ClockTimeSource *source = sourceOf(widget());
            return source ? source->time() : QString();
        }
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface *clockFactory(const QString &, QObject *object)
{
    if (auto *widget = qobject_cast<QWidget *>(object); widget && sourceOf(widget)) {
        return new ClockAccessible(widget);
    }
    return nullptr;
}

} // namespace

void makeClockAccessible(QWidget *face, const QString &name, std::function<QString()> shownTime)
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&clockFactory);
        return true;
    }();
    new ClockTimeSource(face, std::move(shownTime));
    // A screen reader that is already listening was told of the face as it was made, as a plain
    // panel: that reading is dropped so that the next one is the clock's.
    if (QAccessible::isActive()) {
        QAccessibleInterface *plain = QAccessible::queryAccessibleInterface(face);
        if (plain && !dynamic_cast<ClockAccessible *>(plain)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
        }
    }
    face->setAccessibleName(name);
}

void announceClockTime(QWidget *face)
{
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(face, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace denovka
