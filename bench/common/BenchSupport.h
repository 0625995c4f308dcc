#pragma once
// Pieces the benchmarks share: drivesim started on a pseudo-terminal, the program's CPU
// time, and CommPort wrappers that sit between the command layer and the serial port.
#include "platform/CommPort.h"
#include "platform/QtCommPort.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace quorra {

// drivesim on a pseudo-terminal: started with the given arguments, its device path read
// from the first line it prints; stopped when it goes.
struct DriveSim {
    QProcess proc;
    QString device;
    // With forwardErrors, drivesim's error output goes to this program's.
    bool start(const QStringList &args, bool forwardErrors = false);
    void stop();
    ~DriveSim() { stop(); }
};

// Points COM1 at `device`, opens `port` on it at "19200,N,8,1" and makes it the connected
// drive's port (the program and drive state reset first, communication-error boxes on).
// False when the port does not open.
bool connectDrivePort(CommPort &port, const QString &device);

// The line the benchmarks compare with: 19200 baud, 10 bits a character (start, 8 data, stop).
inline constexpr double kBaud = 19200.0;
inline constexpr double kBitsPerChar = 10.0;
// The time the line takes to carry this many characters, in seconds.
inline double lineSeconds(qint64 chars) { return double(chars) * kBitsPerChar / kBaud; }

// User and system CPU time of this program so far, in seconds.
double cpuSeconds();

// CommPort that hands every operation to another port; wrappers override what they watch.
class ForwardingPort : public CommPort {
public:
    explicit ForwardingPort(CommPort &inner) : inner_(inner) {}

    void setCommPort(int n) override { inner_.setCommPort(n); }
    int commPort() const override { return inner_.commPort(); }
    void setSettings(const QString &s) override { inner_.setSettings(s); }
    QString settings() const override { return inner_.settings(); }
    bool open() override { return inner_.open(); }
    void close() override { inner_.close(); }
    bool isOpen() const override { return inner_.isOpen(); }
    void output(const QByteArray &data) override { inner_.output(data); }
    QByteArray input(int maxLength) override { return inner_.input(maxLength); }
    int inBufferCount() override { return inner_.inBufferCount(); }
    bool waitForInput(int ms) override { return inner_.waitForInput(ms); }
    void discardInput() override { inner_.discardInput(); }
    void discardOutput() override { inner_.discardOutput(); }
    bool lost() const override { return inner_.lost(); }
    void setRThreshold(int n) override { inner_.setRThreshold(n); }
    int rThreshold() const override { return inner_.rThreshold(); }

protected:
    // The inner port's receive event raises this port's.
    void forwardReceiveEvent();

private:
    CommPort &inner_;
};

// The real port, counting the characters that cross the line in each direction. With
// countDiscarded, what the program throws away unread counts as read too.
class CountingPort : public ForwardingPort {
public:
    CountingPort();

    QtCommPort port;
    qint64 written = 0;
    qint64 read = 0;
    int transactions = 0;   // command lines written (a bare carriage return is a retry)
    int retries = 0;
    bool countDiscarded = false;

    void output(const QByteArray &data) override;
    QByteArray input(int maxLength) override;
    void discardInput() override;
};

} // namespace quorra
