// The status poll's tick against drivesim on a pseudo-terminal, throttled to the line rate
// (10 bits a character, both directions: the simulator takes each command character in no
// sooner than the line could carry it and sends each reply character at the line rate), for
// a positioner and for a speed drive:
//   - wall time of one tick against the line time of the characters it exchanges (command,
//     echo, value, line end, prompt), and this program's CPU time while it waits;
//   - the share of the 500 ms poll period that the tick takes;
//   - the line rate below which a tick no longer fits in the period (from the bytes of a
//     tick and the time the program itself adds), checked by running at the lower rates.
// The program starts as it does for the user (the main window's start-up finds the drive);
// the poll timer is then stopped and the ticks are run one after the other.
#include "common/BenchProgram.h"
#include "common/BenchSupport.h"
#include "link/DriveState.h"
#include "main/DataFolder.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "platform/MessageBox.h"
#include "platform/ui/QuorraForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

using namespace quorra;

namespace {

constexpr double kPeriodMs = 500.0;

struct Result {
    bool ok = false;
    double sentPerTick = 0;       // characters to the drive
    double receivedPerTick = 0;   // characters from the drive (echo, value, prompt)
    double msPerTick = 0;
    double cpuShare = 0;          // this program's CPU time over the wall time of the ticks
    // Line time of both directions: the drive answers after the carriage return of the
    // command, so a tick can take no less.
    double lineMs = 0;
};

Result run(const QString &profile, int baud, int ticks, const QString &dataFolder)
{
    Result r;
    DriveSim sim;
    if (!sim.start({QStringLiteral("--throttle"), QStringLiteral("--profile"), profile, QStringLiteral("--baud"),
                    QString::number(baud)}))
        return r;
    qputenv("QUORRA_COM1", sim.device.toLocal8Bit());
    writeBenchCommSettings(dataFolder, baud);

    ResetProgramState();
    CountingPort port;
    drive().Port = &port;
    P55 &w = P55::instance();
    w.Timer1->stop();
    DriveState &s = drive();
    if (s.DriveConnected) {
        for (int i = 0; i < 3; ++i)   // the first ticks may still show a changed fault word
            w.Timer1_Timer();
        const qint64 out0 = port.written;
        const qint64 in0 = port.read;
        const double cpu0 = cpuSeconds();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < ticks; ++i)
            w.Timer1_Timer();
        const double wallMs = double(t.nsecsElapsed()) / 1e6;
        r.cpuShare = (cpuSeconds() - cpu0) * 1000.0 / wallMs;
        r.ok = s.DriveConnected;
        r.sentPerTick = double(port.written - out0) / ticks;
        r.receivedPerTick = double(port.read - in0) / ticks;
        r.msPerTick = wallMs / ticks;
        r.lineMs = (r.sentPerTick + r.receivedPerTick) * 10.0 * 1000.0 / double(baud);
    }
    w.Timer1->stop();
    P55::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    drive().Port = nullptr;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTextStream out(stdout);
    mapOtherPortsAway();
    BenchDataFolder folder;
    int unexpectedBoxes = 0;
    setMsgBoxResponder([&](const MsgBoxRecord &box) {
        ++unexpectedBoxes;
        out << "  (box: " << QString(box.text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << ")\n";
        return defaultAnswer(box.buttons);
    });
    QuorraForm::setModalResponder([](QuorraForm &form) { form.close(); });

    const int ticks = 20;
    out << "One status-poll tick over a pseudo-terminal, drivesim throttled (10 bits a character,\n"
           "both directions). Ratio = measured time / line time of the characters of both\n"
           "directions; below 1.00 would be a fault of the measurement.\n";
    struct Kind {
        const char *profile;
        const char *what;
    };
    const Kind kinds[] = {{"JN2-p", "positioner (JN2-p)"}, {"JN1-a", "speed drive (JN1-a)"}};
    for (const Kind &k : kinds) {
        const Result r = run(QLatin1String(k.profile), 19200, ticks, folder.path());
        if (!r.ok) {
            out << k.what << ": drivesim could not be reached\n";
            return 1;
        }
        // What the program adds to the line time.
        const double overheadMs = std::max(0.0, r.msPerTick - r.lineMs);
        const double bitsPerTick = (r.sentPerTick + r.receivedPerTick) * 10.0;
        const double minRate = bitsPerTick * 1000.0 / (kPeriodMs - overheadMs);
        out << QStringLiteral("%1 at 19200 baud: %2 characters out, %3 in a tick\n")
                   .arg(QLatin1String(k.what))
                   .arg(r.sentPerTick, 0, 'f', 0)
                   .arg(r.receivedPerTick, 0, 'f', 0);
        out << QStringLiteral("   measured %1 ms a tick / %2 ms line time = %3 (target 1.00-1.05); CPU %4 % "
                              "(target < 5 %)\n")
                   .arg(r.msPerTick, 0, 'f', 1)
                   .arg(r.lineMs, 0, 'f', 1)
                   .arg(r.msPerTick / r.lineMs, 0, 'f', 3)
                   .arg(100.0 * r.cpuShare, 0, 'f', 2);
        out << QStringLiteral("   %1 % of the 500 ms period; a tick no longer fits below about %2 baud\n")
                   .arg(100.0 * r.msPerTick / kPeriodMs, 0, 'f', 1)
                   .arg(minRate, 0, 'f', 0);
        // The drive's lower rates.
        for (int baud : {4800, 2400, 1200}) {
            const Result low = run(QLatin1String(k.profile), baud, 5, folder.path());
            if (!low.ok) {
                out << QStringLiteral("   %1 baud: drive not reached\n").arg(baud);
                continue;
            }
            out << QStringLiteral("   %1 baud: measured %2 ms / line %3 ms = %4 (%5 % of the period)%6\n")
                       .arg(baud)
                       .arg(low.msPerTick, 0, 'f', 1)
                       .arg(low.lineMs, 0, 'f', 1)
                       .arg(low.msPerTick / low.lineMs, 0, 'f', 3)
                       .arg(100.0 * low.msPerTick / kPeriodMs, 0, 'f', 1)
                       .arg(low.msPerTick > kPeriodMs ? QStringLiteral(": does not fit") : QString());
        }
    }
    if (unexpectedBoxes)
        out << unexpectedBoxes << " message box(es) during the runs\n";
    return 0;
}
