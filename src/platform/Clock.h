#pragma once
// The one monotonic clock behind every time-out and wait. Tests install a FakeClock so
// that a 1 s or 2 s time-out passes without waiting for it.
#include <QtGlobal>

namespace quorra {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary origin; never runs backwards.
    virtual qint64 nowMs() const = 0;
    // Sleeps (a real clock) or advances time (a fake clock) by ms.
    virtual void sleepMs(qint64 ms) = 0;
    // The same clock in microseconds, for waits that must not run a millisecond long or
    // short; a clock that only knows milliseconds answers in whole ones.
    virtual qint64 nowUs() const { return nowMs() * 1000; }
    virtual void sleepUs(qint64 us) { sleepMs((us + 999) / 1000); }
};

class SteadyClock : public Clock {
public:
    qint64 nowMs() const override;
    void sleepMs(qint64 ms) override;
    qint64 nowUs() const override;
    void sleepUs(qint64 us) override;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(qint64 start = 1000) : t_(start) {}
    qint64 nowMs() const override { return t_; }
    void sleepMs(qint64 ms) override { if (ms > 0) t_ += ms; }
    void advance(qint64 ms) { sleepMs(ms); }
private:
    qint64 t_;
};

// The clock in use (a SteadyClock unless a test installed another).
Clock &clock();
// Installs a clock (not owned); nullptr puts the steady clock back.
void setClock(Clock *c);

// RAII installer for tests.
class ScopedClock {
public:
    explicit ScopedClock(Clock *c) { setClock(c); }
    ~ScopedClock() { setClock(nullptr); }
};

// Waits the given seconds on the program clock, letting pending window events run on
// each turn.
void WaitSeconds(float seconds);

} // namespace quorra
