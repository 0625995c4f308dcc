#include "Clock.h"

#include "platform/Numbers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace quorra {

qint64 SteadyClock::nowUs() const
{
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
    return timer.nsecsElapsed() / 1000;
}

qint64 SteadyClock::nowMs() const { return nowUs() / 1000; }

void SteadyClock::sleepMs(qint64 ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void SteadyClock::sleepUs(qint64 us)
{
    if (us > 0)
        QThread::usleep(static_cast<unsigned long>(us));
}

namespace {
SteadyClock steadyClock;
Clock *current = &steadyClock;
} // namespace

Clock &clock() { return *current; }

void setClock(Clock *c) { current = c ? c : &steadyClock; }

void WaitSeconds(float seconds)
{
    // Timed to the microsecond: on a millisecond clock a 10 ms wait would end anywhere
    // from 9 to 11 ms after its start (0.01f times 1000 is just under 10, too).
    const qint64 start = clock().nowUs();
    const qint64 span = roundHalfEven(static_cast<double>(seconds) * 1e6);
    for (;;) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        const qint64 left = span - (clock().nowUs() - start);
        if (left <= 0)
            break;
        clock().sleepUs(qMin<qint64>(left, 10000));
    }
}

} // namespace quorra
