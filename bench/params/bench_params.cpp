// Save Parameters and Load Parameters for a positioner, against drivesim on a pseudo-terminal
// throttled to 19200 baud:
//  Save: the whole image read from the drive (ReadAllDriveParameters), then the file written
//        (SaveParameterFile), as the File menu's save does once its dialog has given a path;
//  Load: the stopped-drive check and the identity read that the File menu's load does first,
//        then LoadParameterFile and SendParametersToDrive on the file just saved;
//  Refresh after load: what the load command runs once the send is over (RefreshDriveStatus
//        with the image reader installed, so the whole image is read back).
// For each: wall time, the line time of the bytes exchanged (10 bits a character at
// 19200 baud), their ratio, and the number of transactions.
//
// Counting. Every byte passes through TrafficPort, which sits between the command layer and
// the serial port: bytes written are the program's, bytes taken by input() are the drive's
// (the echo, ":" and value, line end and ">" prompt, or "?"). A transaction is one command
// written (a write that is more than a bare carriage return); the bare carriage return that
// follows a rejected or unanswered command is counted as a retry, not as a transaction. As a
// cross-check the program's bytes and command lines are also counted from drivesim's --log
// file, which records every byte the drive received.
//
// drivesim --throttle paces both directions as a real line does: it takes each character of
// a command in no sooner than the line could carry it and sends each reply character at the
// line rate, so no transfer can beat its line time: a ratio below 1.00 is a fault of the
// measurement. The program's CPU time over the wall time is printed with it.
//
// Usage: bench_params [--runs N] [PROFILE ...]   (3 runs each by default)   (default JN1-p; positioners: JN1-p, JN1-m, JN2-m,
// JN2-p, WY1-pm, WY1-dn)
#include "common/BenchSupport.h"
#include "files/ParameterFileLoad.h"
#include "files/ParameterSend.h"
#include "files/ReadParameters.h"
#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "platform/MessageBox.h"
#include "platform/QtCommPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

using namespace quorra;

namespace {

// What went over the line during one measured operation.
struct Traffic {
    qint64 bytesOut = 0;
    qint64 bytesIn = 0;
    int transactions = 0;
    int retries = 0;           // bare carriage returns after a failed attempt
    int bareReads = 0;         // commands without an argument (reads, procedure starts)
    int stoppedChecks = 0;     // bare "MS" and "SS" (each stopped-drive send checks them first)
    int procedurePolls = 0;    // bare "PS"
    int procedureStarts = 0;   // "FE" and "WF": each is followed by the 10 ms wait its caller asks
    QStringList rejected;      // commands answered with "?"
};

QString mnemonicOf(const QByteArray &line)
{
    int n = 0;
    while (n < line.size() && n < 2 && QChar::fromLatin1(line[n]).isLetter())
        ++n;
    return QString::fromLatin1(line.left(n)).toUpper();
}

// CommPort that forwards to the real port and counts what passes.
class TrafficPort : public ForwardingPort {
public:
    explicit TrafficPort(CommPort &inner) : ForwardingPort(inner) {}

    Traffic traffic;

    void output(const QByteArray &data) override
    {
        ForwardingPort::output(data);
        traffic.bytesOut += data.size();
        const QByteArray line = data.endsWith('\r') ? data.chopped(1) : data;
        if (line.isEmpty()) {
            ++traffic.retries;
            return;
        }
        ++traffic.transactions;
        last_ = line;
        rejectedSeen_ = false;
        const QString m = mnemonicOf(line);
        if (line.size() == m.size()) {
            ++traffic.bareReads;
            if (m == QLatin1String("MS") || m == QLatin1String("SS"))
                ++traffic.stoppedChecks;
            else if (m == QLatin1String("PS"))
                ++traffic.procedurePolls;
            else if (m == QLatin1String("FE") || m == QLatin1String("WF"))
                ++traffic.procedureStarts;
        }
    }

    QByteArray input(int maxLength) override
    {
        const QByteArray got = ForwardingPort::input(maxLength);
        traffic.bytesIn += got.size();
        if (!rejectedSeen_ && got.contains('?')) {
            rejectedSeen_ = true;
            traffic.rejected << QString::fromLatin1(last_);
        }
        return got;
    }

private:
    QByteArray last_;
    bool rejectedSeen_ = false;
};

// The drive's log as it grows: bytes and command lines since the last call.
class LogReader {
public:
    explicit LogReader(const QString &path) : path_(path) {}
    void since(qint64 *bytes, int *commands)
    {
        QFile f(path_);
        QByteArray all;
        if (f.open(QIODevice::ReadOnly))
            all = f.readAll();
        const QByteArray fresh = all.mid(offset_);
        offset_ = all.size();
        *bytes = fresh.size();
        *commands = 0;
        for (const QByteArray &line : fresh.split('\r').mid(0, fresh.count('\r')))
            if (!line.isEmpty())
                ++*commands;
    }

private:
    QString path_;
    qint64 offset_ = 0;
};

// Ratios of each operation over the runs, for the summary.
QMap<QString, QList<double>> ratiosByOperation;
QMap<QString, QList<double>> cpuByOperation;

void report(QTextStream &out, const QString &what, double wall, double cpu, const Traffic &t, qint64 logBytes,
            int logCommands)
{
    const double line = lineSeconds(t.bytesOut + t.bytesIn);
    if (line > 0 && wall > 0) {
        ratiosByOperation[what] << wall / line;
        cpuByOperation[what] << 100.0 * cpu / wall;
    }
    out << QStringLiteral("  %1: %2 s wall / %3 s line = %4 (target 1.00-1.05); CPU %5 %\n")
               .arg(what, -18)
               .arg(wall, 0, 'f', 3)
               .arg(line, 0, 'f', 3)
               .arg(line > 0 ? wall / line : 0.0, 0, 'f', 3)
               .arg(wall > 0 ? 100.0 * cpu / wall : 0.0, 0, 'f', 2);
    out << QStringLiteral("  %1  %2 transactions (%3 bare: %4 MS/SS, %5 PS polls), %6 retries;"
                          " bytes out %7, in %8%9\n")
               .arg(QString(), -18)
               .arg(t.transactions)
               .arg(t.bareReads)
               .arg(t.stoppedChecks)
               .arg(t.procedurePolls)
               .arg(t.retries)
               .arg(t.bytesOut)
               .arg(t.bytesIn)
               .arg(logBytes == t.bytesOut && logCommands == t.transactions ? QStringLiteral(" (drivesim log agrees)")
                                                                            : QString());
    if (logBytes != t.bytesOut || logCommands != t.transactions)
        out << QStringLiteral("  %1  drivesim log disagrees: %2 bytes, %3 command lines\n")
                   .arg(QString(), -18).arg(logBytes).arg(logCommands);
    if (!t.rejected.isEmpty())
        out << QStringLiteral("  %1  answered \"?\": %2\n").arg(QString(), -18).arg(t.rejected.join(QStringLiteral(", ")));
}

int runProfile(QTextStream &out, const QString &profile, const QString &folder)
{
    const QString logPath = folder + QStringLiteral("/drivesim-%1.log").arg(profile);
    const QString filePath = folder + QStringLiteral("/%1.par").arg(profile);
    QFile::remove(logPath);

    DriveSim sim;
    if (!sim.start({QStringLiteral("--profile"), profile, QStringLiteral("--throttle"), QStringLiteral("--log"), logPath},
                   true)) {
        out << profile << ": drivesim could not be started\n";
        return 1;
    }
    QtCommPort serial;
    TrafficPort port(serial);
    if (!connectDrivePort(port, sim.device)) {
        out << profile << ": " << sim.device << " could not be opened\n";
        return 1;
    }
    SetParameterImageReader(ReadAllDriveParameters);
    DriveState &s = drive();
    // Every box is recorded and answered with its default button.
    QList<MsgBoxRecord> boxes;
    setMsgBoxResponder([&boxes](const MsgBoxRecord &r) {
        boxes.append(r);
        return defaultAnswer(r.buttons);
    });
    LogReader log(logPath);
    qint64 logBytes = 0;
    int logCommands = 0;

    // As after a connection: the drive selected, identity, status and image read (not measured).
    if (!SelectDriveAddress()) {
        out << profile << ": the drive does not answer\n";
        return 1;
    }
    RefreshDriveStatus(false);
    out << profile << QStringLiteral(" (VE %1):\n").arg(quint32(s.ParamVE), 8, 16, QLatin1Char('0'));
    int failures = 0;

    // Save.
    {
        port.traffic = Traffic();
        log.since(&logBytes, &logCommands);
        const double cpu0 = cpuSeconds();
        QElapsedTimer t;
        t.start();
        const bool wasConnected = s.DriveConnected;
        ReadAllDriveParameters();
        const double readWall = double(t.nsecsElapsed()) / 1e9;
        const double readCpu = cpuSeconds() - cpu0;
        const Traffic readTraffic = port.traffic;
        qint64 readLogBytes = 0;
        int readLogCommands = 0;
        log.since(&readLogBytes, &readLogCommands);
        const bool lost = wasConnected && !s.DriveConnected;
        // The file writer reads a few words of its own from the drive.
        const quint8 result = lost ? quint8(255) : SaveParameterFile(filePath);
        const double wall = double(t.nsecsElapsed()) / 1e9;
        log.since(&logBytes, &logCommands);
        report(out, QStringLiteral("Whole-image read"), readWall, readCpu, readTraffic, readLogBytes, readLogCommands);
        Traffic fileTraffic = port.traffic;
        fileTraffic.transactions -= readTraffic.transactions;
        fileTraffic.bytesOut -= readTraffic.bytesOut;
        fileTraffic.bytesIn -= readTraffic.bytesIn;
        report(out, QStringLiteral("Save (read, file)"), wall, cpuSeconds() - cpu0, port.traffic,
               readLogBytes + logBytes, readLogCommands + logCommands);
        out << QStringLiteral("  %1  the file: %2 s, %3 transactions of its own\n")
                   .arg(QString(), -18)
                   .arg(wall - readWall, 0, 'f', 3)
                   .arg(fileTraffic.transactions);
        if (lost || result != 0) {
            out << QStringLiteral("  save failed: %1\n").arg(lost ? QStringLiteral("link lost during the read")
                                                               : QStringLiteral("SaveParameterFile returned %1").arg(result));
            ++failures;
        }
    }

    // Load.
    quint8 loadResult = 255;
    quint8 sendResult = 255;
    if (failures == 0) {
        port.traffic = Traffic();
        log.since(&logBytes, &logCommands);
        double cpu0 = cpuSeconds();
        QElapsedTimer t;
        t.start();
        const bool running = DriveMustBeStopped(true);
        if (!running) {
            ReadDriveIdentity();
            loadResult = LoadParameterFile(filePath);
            if (loadResult == 0)
                sendResult = SendParametersToDrive();
        }
        const double wall = double(t.nsecsElapsed()) / 1e9;
        log.since(&logBytes, &logCommands);
        report(out, QStringLiteral("Load and send"), wall, cpuSeconds() - cpu0, port.traffic, logBytes, logCommands);
        // The line stands idle, by the callers' wish, for 10 ms after each procedure start.
        if (const int starts = port.traffic.procedureStarts; starts > 0) {
            const double asked = 0.010 * starts;
            const double line = lineSeconds(port.traffic.bytesOut + port.traffic.bytesIn);
            out << QStringLiteral("  %1  without the %2 asked waits of 10 ms before the \"PS\" polls: %3 s wall = %4\n")
                       .arg(QString(), -18)
                       .arg(starts)
                       .arg(wall - asked, 0, 'f', 3)
                       .arg((wall - asked) / line, 0, 'f', 3);
        }
        if (running || loadResult != 0 || sendResult != 0) {
            out << QStringLiteral("  load failed: %1\n")
                       .arg(running ? QStringLiteral("drive running")
                                    : QStringLiteral("LoadParameterFile %1, SendParametersToDrive %2")
                                          .arg(loadResult)
                                          .arg(sendResult));
            ++failures;
        }

        port.traffic = Traffic();
        cpu0 = cpuSeconds();
        t.restart();
        RefreshDriveStatus(true);
        const double refreshWall = double(t.nsecsElapsed()) / 1e9;
        log.since(&logBytes, &logCommands);
        report(out, QStringLiteral("Refresh after load"), refreshWall, cpuSeconds() - cpu0, port.traffic, logBytes,
               logCommands);
    }
    if (!s.DriveConnected) {
        out << "  the link was lost\n";
        ++failures;
    }
    for (const MsgBoxRecord &b : boxes)
        out << QStringLiteral("  box: \"%1\" (%2)\n").arg(QString(b.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")), b.title);
    if (!boxes.isEmpty())
        ++failures;

    setMsgBoxResponder(nullptr);
    s.Port = nullptr;
    s.DriveConnected = false;
    port.close();
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList profiles;
    int runs = 3;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args.at(++i).toInt());
        else
            profiles << args.at(i);
    }
    if (profiles.isEmpty())
        profiles << QStringLiteral("JN1-p");
    QTemporaryDir folder;
    if (!folder.isValid()) {
        out << "no temporary folder\n";
        return 1;
    }
    out << QStringLiteral("Save and Load Parameters over a pseudo-terminal, both directions paced at %1 baud, %2 bits a character\n")
               .arg(kBaud, 0, 'f', 0)
               .arg(kBitsPerChar, 0, 'f', 0);
    int status = 0;
    for (const QString &p : profiles) {
        ratiosByOperation.clear();
        cpuByOperation.clear();
        for (int run = 1; run <= runs; ++run) {
            if (runs > 1)
                out << QStringLiteral("Run %1 of %2: ").arg(run).arg(runs);
            status |= runProfile(out, p, folder.path());
        }
        if (runs > 1) {
            out << QStringLiteral("%1 over %2 runs (a busy machine delays wake-ups; the best run shows the program):\n")
                       .arg(p)
                       .arg(runs);
            for (auto it = ratiosByOperation.cbegin(); it != ratiosByOperation.cend(); ++it) {
                QList<double> r = it.value();
                std::sort(r.begin(), r.end());
                QList<double> c = cpuByOperation.value(it.key());
                std::sort(c.begin(), c.end());
                out << QStringLiteral("  %1: ratio best %2, median %3, worst %4; CPU median %5 %\n")
                           .arg(it.key(), -18)
                           .arg(r.first(), 0, 'f', 3)
                           .arg(r.at(r.size() / 2), 0, 'f', 3)
                           .arg(r.last(), 0, 'f', 3)
                           .arg(c.at(c.size() / 2), 0, 'f', 2);
            }
        }
        out.flush();
    }
    return status;
}
