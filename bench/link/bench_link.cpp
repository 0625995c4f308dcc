// Reads of a 16-bit value through ReadDriveValue against drivesim on a pseudo-terminal:
//  (a) unthrottled: microseconds per transaction;
//  (b) throttled to 19200 baud in both directions: measured time over the line time of the
//      characters exchanged (command, carriage return, echo, value, line end, prompt; 10 bits
//      a character), target 1.00-1.05 (below 1.00 would be a fault of the measurement);
//  (c) this program's CPU time over wall time during (b), target under 5 %;
//  (d) the device gone while the program idles (drivesim killed between two reads): the next
//      read fails and shows "Communication error..."; this program's CPU time over the 5 s
//      that box stays open with its event loop running, target under 1 %.
#include "common/BenchSupport.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/MessageBox.h"
#include "platform/QtCommPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTextStream>

using namespace quorra;

namespace {

bool connect(QtCommPort &port, const QString &device)
{
    return connectDrivePort(port, device) && SelectDriveAddress();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    ResetDriveState();
    CommErrorsShow();
    DriveState &s = drive();

    // (a) unthrottled
    {
        DriveSim sim;
        QtCommPort port;
        if (!sim.start({}) || !connect(port, sim.device)) {
            out << "drivesim could not be reached\n";
            return 1;
        }
        const int n = 2000;
        QElapsedTimer t;
        t.start();
        int good = 0;
        for (int i = 0; i < n; ++i) {
            ReadDriveValue(QStringLiteral("VL"), s.ParamVL, 0xFFFF);
            good += s.LastReadOk ? 1 : 0;
        }
        const double us = double(t.nsecsElapsed()) / 1000.0 / n;
        out << QStringLiteral("(a) unthrottled: %1 us per transaction (%2/%3 good)\n").arg(us, 0, 'f', 1).arg(good).arg(n);
        s.Port = nullptr;
        s.DriveConnected = false;
    }

    // (b) and (c) throttled to 19200 baud
    {
        DriveSim sim;
        QtCommPort port;
        if (!sim.start({QStringLiteral("--throttle")}) || !connect(port, sim.device)) {
            out << "drivesim could not be reached\n";
            return 1;
        }
        const int n = 200;
        qint64 chars = 0;
        const double cpu0 = cpuSeconds();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i) {
            ReadDriveValue(QStringLiteral("VL"), s.ParamVL, 0xFFFF);
            chars += 3 + s.LastReply.size(); // "VL" + CR, then the reply
        }
        const double wall = double(t.nsecsElapsed()) / 1e9;
        const double cpu = cpuSeconds() - cpu0;
        const double line = lineSeconds(chars);
        out << QStringLiteral("(b) throttled 19200: %1 s measured / %2 s line time = %3 (target 1.00-1.05)\n")
                   .arg(wall, 0, 'f', 3).arg(line, 0, 'f', 3).arg(wall / line, 0, 'f', 3);
        out << QStringLiteral("(c) CPU over wall during (b): %1 % (target < 5 %)\n").arg(100.0 * cpu / wall, 0, 'f', 2);
        s.Port = nullptr;
        s.DriveConnected = false;
    }

    // (d) the device gone between two reads, then the error box open for 5 s
    {
        DriveSim sim;
        QtCommPort port;
        if (!sim.start({}) || !connect(port, sim.device)) {
            out << "drivesim could not be reached\n";
            return 1;
        }
        ReadDriveValue(QStringLiteral("VL"), s.ParamVL, 0xFFFF);
        sim.proc.kill();
        sim.proc.waitForFinished(5000);
        QStringList boxes;
        double cpu = 0.0;
        double wall = 0.0;
        setMsgBoxResponder([&](const MsgBoxRecord &box) {
            boxes << QString(box.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
            // The box waits for its OK with the event loop running, as a real one does.
            QEventLoop loop;
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            const double cpu0 = cpuSeconds();
            QElapsedTimer t;
            t.start();
            loop.exec();
            wall = double(t.nsecsElapsed()) / 1e9;
            cpu = cpuSeconds() - cpu0;
            return defaultAnswer(box.buttons);
        });
        ReadDriveValue(QStringLiteral("VL"), s.ParamVL, 0xFFFF);
        setMsgBoxResponder(nullptr);
        out << QStringLiteral("(d) device gone between two reads: box \"%1\"; CPU over wall while it is open: "
                              "%2 % of %3 s (target < 1 %)\n")
                   .arg(boxes.join(QStringLiteral(" | ")))
                   .arg(wall > 0 ? 100.0 * cpu / wall : 0.0, 0, 'f', 2)
                   .arg(wall, 0, 'f', 1);
        s.Port = nullptr;
        s.DriveConnected = false;
    }
    return 0;
}
