#include "support/event_loop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTest>
#include <QThread>

namespace denovka::test {

namespace {

// Counts every event the application delivers, whichever dispatcher runs the loop: not every
// dispatcher says whether a pass delivered posted events.
class DeliveryCounter final : public QObject
{
public:
    int deliveries = 0;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++deliveries;
        return false;
    }
};

} // namespace

void drainPostedEvents()
{
    // Far more passes than any chain of queued calls in the program takes.
    constexpr int maximumPasses = 10000;
    DeliveryCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
    for (int pass = 0; pass < maximumPasses; ++pass) {
        counter.deliveries = 0;
        // Deferred deletes outside a running loop wait for an explicit request.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool dispatched = dispatcher->processEvents(QEventLoop::AllEvents);
        if (!dispatched && counter.deliveries == 0) {
            QCoreApplication::instance()->removeEventFilter(&counter);
            return;
        }
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    QTest::qFail("The event loop never ran out of events", __FILE__, __LINE__);
}

} // namespace denovka::test
