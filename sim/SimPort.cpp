/*
 * Carries bytes between a caller and simulated drives, one line per port number, all timed by
 * clock(). open() fixes openPort_ from port_, and from then on output() hands bytes to the drive
 * on that line while collect() moves due reply bytes into inBuffer_, from which input(),
 * inBufferCount() and waitForInput() work. A vanished device stays open but dead until close(),
 * and its port is then marked absent, so reopening fails until the port is made present again.
 */
#include "SimPort.h"

#include "DriveSimulator.h"
#include "platform/Clock.h"

#include <algorithm>

namespace quorra::sim {

SimPort::SimPort(DriveSimulator *drive) : defaultDrive_(drive) {}

SimPort::Line SimPort::line(int n) const
{
    // An explicit entry wins over the range check and the default drive, so attach(9, d) makes
    // port 9 usable while an unattached 9 is absent.
    const auto it = lines_.constFind(n);
    if (it != lines_.cend())
        return *it;
    if (n < 1 || n > 8)
        return Line{false, nullptr};
    return Line{true, defaultDrive_};
}

void SimPort::attach(int n, DriveSimulator *drive) { lines_[n] = Line{true, drive}; }

void SimPort::setPortPresent(int n, bool present)
{
    // Starting from the current line keeps its drive, so a port made absent and then present again
    // has the same drive on it.
    Line l = line(n);
    l.present = present;
    lines_[n] = l;
}

bool SimPort::isPortPresent(int n) const { return line(n).present; }

DriveSimulator *SimPort::driveOn(int n) const { return line(n).drive; }

void SimPort::onlyOnPort(int n, DriveSimulator *drive, bool othersPresent)
{
    for (int i = 1; i <= 8; ++i)
        lines_[i] = Line{othersPresent, nullptr};
    lines_[n] = Line{true, drive};
}

DriveSimulator *SimPort::drive() const
{
    return openPort_ != 0 ? line(openPort_).drive : nullptr;
}

bool SimPort::open()
{
    if (openPort_ != 0)
        return true;
    if (!line(port_).present)
        return false;
    vanished_ = false;
    pendingLine_.clear();
    openPort_ = port_;
    inBuffer_.clear();
    ++openCount_;
    return true;
}

void SimPort::close()
{
    if (openPort_ == 0)
        return;
    // What the drive sends to a closed port is lost.
    if (DriveSimulator *d = drive())
        d->discardAllOutput();
    inBuffer_.clear();
    openPort_ = 0;
}

void SimPort::output(const QByteArray &data)
{
    if (openPort_ == 0)
        throw CommPortError("port closed");
    if (vanished_)
        throw CommPortError("device gone");
    if (DriveSimulator *d = drive()) {
        // Passed on before every write, so settings changed while the port is open apply to these
        // bytes.
        d->setLineSettings(settings_);
        d->receive(data, clock().nowMs());
    }
    // Counting starts after the drive has received the data, so vanish() can drop the reply to the
    // matching command.
    if (vanishCountdown_ <= 0)
        return;
    for (char c : data) {
        if (c != '\r') {
            // A command may arrive over several writes; its text is kept here until the carriage
            // return.
            pendingLine_.append(c);
            continue;
        }
        const bool match = QString::fromLatin1(pendingLine_) == vanishLine_;
        pendingLine_.clear();
        // With an occurrence of 2, the first match leaves 1 and the second reaches 0, which
        // triggers vanish().
        if (match && --vanishCountdown_ == 0) {
            vanish();
            return;
        }
    }
}

void SimPort::vanish()
{
    if (openPort_ == 0)
        return;
    if (DriveSimulator *d = drive())
        d->discardAllOutput();
    inBuffer_.clear();
    vanished_ = true;
    vanishCountdown_ = 0;
    // openPort_ stays set, so lost() reports true and output() throws "device gone" until close().
    setPortPresent(openPort_, false);
}

void SimPort::vanishOn(const QString &commandLine, int occurrence)
{
    vanishLine_ = commandLine;
    vanishCountdown_ = occurrence;
    pendingLine_.clear();
}

void SimPort::collect()
{
    if (vanished_)
        return;
    if (DriveSimulator *d = drive())
        inBuffer_ += d->takeOutput(clock().nowMs());
}

QByteArray SimPort::input(int maxLength)
{
    if (openPort_ == 0)
        return {};
    collect();
    if (maxLength < 0 || maxLength >= inBuffer_.size()) {
        QByteArray all;
        all.swap(inBuffer_);
        return all;
    }
    const QByteArray part = inBuffer_.left(maxLength);
    inBuffer_.remove(0, maxLength);
    return part;
}

int SimPort::inBufferCount()
{
    if (openPort_ == 0)
        return 0;
    collect();
    return int(inBuffer_.size());
}

bool SimPort::waitForInput(int ms)
{
    if (vanished_ && openPort_ != 0) {
        ++waitsAfterVanishing_;
        return false;
    }
    const qint64 deadline = clock().nowMs() + std::max(ms, 0);
    if (openPort_ != 0) {
        collect();
        if (!inBuffer_.isEmpty())
            return true;
        // Time runs on to each thing that happens on the line (a character taken in by the
        // drive, a reply character due) until one brings input or the wait is over.
        while (DriveSimulator *d = drive()) {
            const qint64 next = d->nextEventTime();
            if (next < 0 || next > deadline)
                break;
            // An event already due gives a negative difference, which is clamped to no sleep.
            clock().sleepMs(std::max<qint64>(next - clock().nowMs(), 0));
            collect();
            if (!inBuffer_.isEmpty())
                return true;
        }
    }
    // Without input the wait uses up its full time, even with no drive or a closed port.
    clock().sleepMs(std::max<qint64>(deadline - clock().nowMs(), 0));
    return false;
}

void SimPort::discardInput()
{
    inBuffer_.clear();
    if (DriveSimulator *d = drive())
        d->discardOutput(clock().nowMs());
}

bool SimPort::pump()
{
    // The threshold is tested first, so a disabled one collects nothing.
    if (threshold_ <= 0 || inBufferCount() < threshold_ || !onComm)
        return false;
    onComm();
    return true;
}

} // namespace quorra::sim
