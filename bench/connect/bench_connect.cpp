// The program's start-up up to the connected state, as the user starts it: the main window
// is created (its load is the start-up: data folder, start screen, run state, port scan,
// connection search, identity, status and parameter image reads, drive information) and
// shown. The drive is drivesim on a pseudo-terminal named COM1, both directions throttled to
// 10 bits a character at 19200 baud; "Config.dat" in the data folder remembers COM1 at 19200, so the
// first attempt finds it. The other seven ports are absent.
//
// Printed per drive kind, for the run whose ratio is the median of the runs' ratios: the wall
// time from the creation of the main window to the connected state (link up, status poll
// started), and the line time of the characters the program and the drive exchanged meanwhile
// (10 bits a character, both directions). The characters are counted at the program's port;
// drivesim's own log of what it received gives the program's side a second time.
//
//   bench_connect [--runs N] [--profile NAME]...   (default: 3 runs of JN1-a, JN2-a, WY1-a)
#include "common/BenchProgram.h"
#include "common/BenchSupport.h"
#include "files/ReadParameters.h"
#include "link/DriveConnection.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "main/DataFolder.h"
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
#include <functional>

using namespace quorra;

namespace {

constexpr qint32 kBaudIndex19200 = 4;

// The port that also notes when the program writes its first command.
class TimedPort : public CountingPort {
public:
    explicit TimedPort(const QElapsedTimer &clock) : clock_(clock) {}
    double firstCommandMs = -1;
    void output(const QByteArray &data) override
    {
        if (firstCommandMs < 0)
            firstCommandMs = double(clock_.nsecsElapsed()) / 1e6;
        CountingPort::output(data);
    }
private:
    const QElapsedTimer &clock_;
};

struct Run {
    bool ok = false;
    double wallMs = 0;
    double firstCommandMs = 0;   // from the creation of the main window to its first command
    qint64 sent = 0;       // characters to the drive, counted at the port
    qint64 received = 0;   // characters from the drive
    qint64 logged = 0;     // characters drivesim received (its log)
    int commands = 0;      // command lines in drivesim's log
    QString failure;
    double lineMs() const { return lineSeconds(sent + received) * 1000.0; }
    // The whole start-up, and the part from the first command on, over the run's line time.
    double ratio() const { return wallMs / lineMs(); }
    double ratioFromFirstCommand() const { return (wallMs - firstCommandMs) / lineMs(); }
};

Run startOnce(const QString &profile, const QString &folder, int index, bool throttled = true)
{
    Run r;
    const QString logPath = folder + QStringLiteral("/wire-%1.log").arg(index);
    QFile::remove(logPath);
    DriveSim sim;
    QStringList args{QStringLiteral("--profile"), profile, QStringLiteral("--log"), logPath};
    if (throttled)
        args << QStringLiteral("--throttle");
    if (!sim.start(args)) {
        r.failure = QStringLiteral("drivesim could not be started");
        return r;
    }
    qputenv("QUORRA_COM1", sim.device.toLocal8Bit());
    if (!writeBenchCommSettings(folder, int(kBaud))) {
        r.failure = QStringLiteral("Config.dat could not be written");
        return r;
    }

    ResetProgramState();
    // The characters the program reads and those it throws away unread.
    QElapsedTimer t;
    TimedPort port(t);
    port.countDiscarded = true;
    drive().Port = &port;

    t.start();
    P55 &w = P55::instance();
    w.show();
    r.wallMs = double(t.nsecsElapsed()) / 1e6;
    r.firstCommandMs = qMax(0.0, port.firstCommandMs);

    const DriveState &s = drive();
    r.ok = s.DriveConnected && w.Timer1->isActive() && s.LastPort == 1 && s.BaudIndex == kBaudIndex19200;
    if (!r.ok)
        r.failure = QStringLiteral("not connected on COM1 at 19200 (port %1, rate index %2)").arg(s.LastPort).arg(s.BaudIndex);
    w.Timer1->stop();
    r.sent = port.written;
    r.received = port.read;

    P55::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    drive().Port = nullptr;
    sim.stop();

    QFile log(logPath);
    if (log.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = log.readAll();
        r.logged = bytes.size();
        r.commands = int(bytes.count('\r'));
    }
    return r;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0.0 : v.at(v.size() / 2);
}

// The run whose figure is the median of the runs' figures (runs not empty). Each run is set
// against its own line time: a run may exchange more characters than another (the
// connection's identity reads depend on what the search found).
Run medianRun(QList<Run> runs, const std::function<double(const Run &)> &figure)
{
    std::sort(runs.begin(), runs.end(), [&](const Run &a, const Run &b) { return figure(a) < figure(b); });
    return runs.at(runs.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTextStream out(stdout);

    int runs = 3;
    QStringList profiles;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--profile") && i + 1 < args.size())
            profiles << args.at(++i);
    }
    if (profiles.isEmpty())
        profiles = {QStringLiteral("JN1-a"), QStringLiteral("JN2-a"), QStringLiteral("WY1-a")};

    mapOtherPortsAway();
    // The start-up's own words, not the bench's.
    setProgramArguments(QStringList());
    SetParameterImageReader(ReadAllDriveParameters);

    BenchDataFolder folder;
    if (!folder.ok()) {
        out << "cannot create the data folder\n";
        return 1;
    }
    QStringList boxTexts;
    setMsgBoxResponder([&](const MsgBoxRecord &box) {
        boxTexts << QString(box.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return defaultAnswer(box.buttons);
    });
    QuorraForm::setModalResponder([](QuorraForm &form) { form.close(); });

    out << "Start-up to the connected state: the real start-up (main window created and shown,\n"
           "offscreen), drivesim on a pseudo-terminal as COM1 at 19200 remembered in \"Config.dat\",\n"
           "both directions throttled to 10 bits a character. Line time = characters exchanged in\n"
           "both directions x 10 bits / 19200; a ratio below 1.00 would be a fault of the\n"
           "measurement. Median of "
        << runs << " runs, paced and unpaced alike.\n\n";

    bool allOk = true;
    int index = 0;
    for (const QString &profile : profiles) {
        QList<Run> paced;
        Run last;
        for (int k = 0; k < runs; ++k) {
            boxTexts.clear();
            last = startOnce(profile, folder.path(), index++);
            if (!last.ok)
                break;
            paced << last;
        }
        if (!last.ok) {
            out << QStringLiteral("%1: FAILED: %2\n").arg(profile, last.failure);
            allOk = false;
            continue;
        }
        const Run whole = medianRun(paced, [](const Run &r) { return r.ratio(); });
        out << QStringLiteral("%1: measured %2 ms / line time %3 ms = %4 (target 1.00-1.05)\n")
                   .arg(profile)
                   .arg(whole.wallMs, 0, 'f', 1)
                   .arg(whole.lineMs(), 0, 'f', 1)
                   .arg(whole.ratio(), 0, 'f', 3);
        // Every character crosses the line after the first command: from there to the
        // connected state the line time is the whole of it (the windows built before the
        // first command are not in it).
        const Run fromFirst = medianRun(paced, [](const Run &r) { return r.ratioFromFirstCommand(); });
        out << QStringLiteral("    from the first command to the connected state: %1 ms / %2 ms = %3 of its line time "
                              "(target at most 1.05)\n")
                   .arg(fromFirst.wallMs - fromFirst.firstCommandMs, 0, 'f', 1)
                   .arg(fromFirst.lineMs(), 0, 'f', 1)
                   .arg(fromFirst.ratioFromFirstCommand(), 0, 'f', 3);
        out << QStringLiteral("    %1 characters to the drive (drivesim logged %2, %3 commands), %4 from it\n")
                   .arg(whole.sent)
                   .arg(whole.logged)
                   .arg(whole.commands)
                   .arg(whole.received);
        // The same start-up with the replies at once: what the program does besides the line
        // (windows built, files read and written, the start-up's own wait). Its median too:
        // one run alone can be an outlier either way.
        QList<double> unpacedWall;
        for (int k = 0; k < runs; ++k) {
            const Run unpaced = startOnce(profile, folder.path(), index++, false);
            if (!unpaced.ok)
                break;
            unpacedWall << unpaced.wallMs;
        }
        if (unpacedWall.size() == runs) {
            const double own = median(unpacedWall);
            out << QStringLiteral("    without the line's pacing: %1 ms of the program's own\n").arg(own, 0, 'f', 1);
            // What the line adds over it (the unpaced runs' own transactions, a few ms, are
            // deducted with it).
            const auto share = [own](const Run &r) { return (r.wallMs - own) / r.lineMs(); };
            const Run shared = medianRun(paced, share);
            out << QStringLiteral("    the line's share: (%1 - %2) ms / %3 ms = %4\n")
                       .arg(shared.wallMs, 0, 'f', 1)
                       .arg(own, 0, 'f', 1)
                       .arg(shared.lineMs(), 0, 'f', 1)
                       .arg(share(shared), 0, 'f', 3);
        }
        if (!boxTexts.isEmpty())
            out << "    boxes shown: " << boxTexts.join(QStringLiteral(" | ")) << "\n";
        out.flush();
    }
    DataFolder::setCurrent(nullptr);
    return allOk ? 0 : 1;
}
