#include "platform/Clock.h"

#include <QtTest>

using namespace quorra;

namespace {

// A fake clock that counts microseconds, as the steady clock does.
class MicroClock : public Clock {
public:
    qint64 nowMs() const override { return us_ / 1000; }
    void sleepMs(qint64 ms) override { sleepUs(ms * 1000); }
    qint64 nowUs() const override { return us_; }
    void sleepUs(qint64 us) override
    {
        if (us > 0)
            us_ += us;
        longest_ = qMax(longest_, us);
    }
    qint64 longest() const { return longest_; }

private:
    qint64 us_ = 1234567;   // not on a millisecond boundary
    qint64 longest_ = 0;
};

} // namespace

class TstClock : public QObject {
    Q_OBJECT
private slots:
    // A wait lasts what it is asked, to the microsecond: the float seconds the callers give
    // (0.01f is just under 0.01) are not cut to the millisecond below.
    void waitLastsWhatItIsAsked_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<qint64>("expectedUs");
        QTest::newRow("10 ms") << 0.01f << qint64(10000);
        QTest::newRow("30 ms") << 0.03f << qint64(30000);
        QTest::newRow("50 ms") << 0.05f << qint64(50000);
        QTest::newRow("80 ms") << 0.08f << qint64(80000);
        QTest::newRow("1 s") << 1.0f << qint64(1000000);
        QTest::newRow("250 us") << 0.00025f << qint64(250);
        QTest::newRow("none") << 0.0f << qint64(0);
        QTest::newRow("negative") << -1.0f << qint64(0);
    }
    void waitLastsWhatItIsAsked()
    {
        QFETCH(float, seconds);
        QFETCH(qint64, expectedUs);
        MicroClock c;
        ScopedClock installed(&c);
        const qint64 start = c.nowUs();
        WaitSeconds(seconds);
        QCOMPARE(c.nowUs() - start, expectedUs);
        // Window events run at least every 10 ms of a long wait.
        QVERIFY(c.longest() <= 10000);
    }

    // A clock that knows only milliseconds still serves the wait, in whole milliseconds.
    void millisecondClockWaitsWholeMilliseconds()
    {
        FakeClock c(5000);
        ScopedClock installed(&c);
        WaitSeconds(0.01f);
        QCOMPARE(c.nowMs(), qint64(5010));
        WaitSeconds(0.0005f);
        QCOMPARE(c.nowMs(), qint64(5011));
    }
};

int runClockTests(int argc, char **argv)
{
    TstClock t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_clock.moc"
