/*
 * Runs the simulated drive, links the command layer to it and counts the traffic. DriveSim starts
 * first, because connectDrivePort opens the device path it reads; a CountingPort passed there then
 * sees the command layer's writes and reads through drive().Port.
 */
#include "common/BenchSupport.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"

#include <sys/resource.h>

// Without drivesim (not built on this platform) start() fails.
#ifndef DRIVESIM_PATH
#define DRIVESIM_PATH ""
#endif

namespace quorra {

bool DriveSim::start(const QStringList &args, bool forwardErrors)
{
    if (forwardErrors)
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.start(QStringLiteral(DRIVESIM_PATH), args);
    if (!proc.waitForStarted(5000))
        return false;
    // Output may arrive in pieces, so this waits for a whole line; the 5 s limit applies to each
    // wait, not to the total.
    while (!proc.canReadLine())
        if (!proc.waitForReadyRead(5000))
            return false;
    device = QString::fromLocal8Bit(proc.readLine()).trimmed();
    return !device.isEmpty();
}

void DriveSim::stop()
{
    // The destructor calls this again after an explicit stop(), and then it returns here.
    if (proc.state() == QProcess::NotRunning)
        return;
    proc.terminate();
    proc.waitForFinished(2000);
}

bool connectDrivePort(CommPort &port, const QString &device)
{
    ResetProgramState();
    ResetDriveState();
    CommErrorsShow();
    qputenv("QUORRA_COM1", device.toLocal8Bit());
    port.setCommPort(1);
    port.setSettings(QStringLiteral("19200,N,8,1"));
    if (!port.open())
        return false;
    DriveState &s = drive();
    s.Port = &port;
    CheckCommPortOpen();
    s.DriveConnected = true;
    return true;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void ForwardingPort::forwardReceiveEvent()
{
    // onComm is looked up at each event, so a handler set later is still reached.
    inner_.onComm = [this] {
        if (onComm)
            onComm();
    };
}

// The base only keeps a reference to the port member here; it is used once constructed.
CountingPort::CountingPort() : ForwardingPort(port) { forwardReceiveEvent(); }

void CountingPort::output(const QByteArray &data)
{
    port.output(data);
    written += data.size();
    if (data == "\r")
        ++retries;
    else
        ++transactions;
}

QByteArray CountingPort::input(int maxLength)
{
    const QByteArray got = port.input(maxLength);
    read += got.size();
    return got;
}

void CountingPort::discardInput()
{
    // Counted before the discard empties the buffer; input() never returned these characters, so
    // none counts twice.
    if (countDiscarded && port.isOpen())
        read += port.inBufferCount();
    port.discardInput();
}

} // namespace quorra
