#include "Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace quorra {

qint64 SteadyClock::nowMs() const
{
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
    return timer.elapsed();
}

void SteadyClock::sleepMs(qint64 ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

namespace {
SteadyClock steadyClock;
Clock *current = &steadyClock;
} // namespace

Clock &clock() { return *current; }

void setClock(Clock *c) { current = c ? c : &steadyClock; }

void WaitSeconds(float seconds)
{
    const qint64 start = clock().nowMs();
    const qint64 span = static_cast<qint64>(static_cast<double>(seconds) * 1000.0);
    for (;;) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        const qint64 left = span - (clock().nowMs() - start);
        if (left <= 0)
            break;
        clock().sleepMs(qMin<qint64>(left, 10));
    }
}

} // namespace quorra
