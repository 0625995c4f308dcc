// The servo loop page's long exchanges on a WY1-a against drivesim on a pseudo-terminal,
// throttled to 19200 baud, through the setup window's own handlers (offscreen):
//  (a) Read: the 2048 cogging entries read from the drive and saved to a "*.cog" file;
//  (b) Write: that file written back, every entry read back after the 0.05 s wait;
//  (c) Auto-tuning: RunAutoTuning with the drive's "AT" busy for 2 s (drivesim --busy).
// For each: wall time, the line time of the characters exchanged (both directions, 10 bits a
// character at 19200 baud), their ratio and the transactions (command lines written); for
// (b) also the ratio once the 2048 x 0.05 s waits are deducted from the wall time.
//
// Usage: bench_cogging
#include "common/BenchSupport.h"
#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "setup/ParSetupFrmOpt.h"
#include "setup/SetupUi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <sys/stat.h>

using namespace quorra;

namespace {

constexpr double kEntryWaits = 2048 * 0.05;
constexpr double kAutoTuneWait = 0.08;

// The status window's drive name as the setup window sets it; the other windows around the
// setup window are not there.
struct BenchSetupUi : NoSetupWindows {
    QString driveId;
    void setDriveId(const QString &t) override { driveId = t; }
    QString driveIdText() const override { return driveId; }
};

struct Measure {
    CountingPort &port;
    QElapsedTimer timer;
    qint64 written0, read0;
    int transactions0;
    explicit Measure(CountingPort &p) : port(p), written0(p.written), read0(p.read), transactions0(p.transactions)
    {
        timer.start();
    }
    void report(QTextStream &out, const QString &what, double deducted = 0.0)
    {
        const double wall = double(timer.nsecsElapsed()) / 1e9;
        const qint64 chars = (port.written - written0) + (port.read - read0);
        const double line = lineSeconds(chars);
        out << QStringLiteral("  %1 %2 s wall / %3 s line = %4, %5 transactions, %6 characters\n")
                   .arg(what, -14)
                   .arg(wall, 0, 'f', 3)
                   .arg(line, 0, 'f', 3)
                   .arg(wall / line, 0, 'f', 3)
                   .arg(port.transactions - transactions0)
                   .arg(chars);
        if (deducted > 0)
            out << QStringLiteral("  %1 without the %2 s of waits: %3 s wall / %4 s line = %5\n")
                       .arg(QString(), -14)
                       .arg(deducted, 0, 'f', deducted < 1.0 ? 2 : 1)
                       .arg(wall - deducted, 0, 'f', 3)
                       .arg(line, 0, 'f', 3)
                       .arg((wall - deducted) / line, 0, 'f', 3);
        out.flush();
    }
};

void control(const QString &fifo, const char *line)
{
    QFile f(fifo);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(line);
        f.close();
    }
    QThread::msleep(200);   // drivesim takes it before the next command
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir folder;
    const QString fifo = folder.path() + QStringLiteral("/control");
    const QString cogFile = folder.path() + QStringLiteral("/table.cog");

    DriveSim sim;
    if (!sim.start({QStringLiteral("--profile"), QStringLiteral("WY1-a"), QStringLiteral("--throttle"),
                    QStringLiteral("--busy"), QStringLiteral("AT:2000"), QStringLiteral("--control"), fifo},
                   true)) {
        out << "drivesim could not be started\n";
        return 1;
    }
    CountingPort port;
    if (!connectDrivePort(port, sim.device)) {
        out << sim.device << " could not be opened\n";
        return 1;
    }
    DriveState &s = drive();
    // Every box is recorded and answered with its default button; every file dialog gets the
    // table's file.
    QList<MsgBoxRecord> boxes;
    setMsgBoxResponder([&boxes](const MsgBoxRecord &r) {
        boxes.append(r);
        return defaultAnswer(r.buttons);
    });
    setFileDialogResponder([&cogFile](const FileDialogRequest &) { return cogFile; });
    BenchSetupUi ui;
    setSetupUi(&ui);
    if (!SelectDriveAddress()) {
        out << "the drive does not answer\n";
        return 1;
    }
    ReadDriveIdentity();
    s.DriveOnline = true;
    s.DataFolder = folder.path() + QLatin1Char('/');
    ParSetupFrmOpt &w = ParSetupFrmOpt::instance();
    SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));   // software control, no question

    out << QStringLiteral("Cogging table and auto-tuning on WY1-a over a pseudo-terminal, drive output paced at %1 baud, "
                          "%2 bits a character, both directions counted\n")
               .arg(kBaud, 0, 'f', 0)
               .arg(kBitsPerChar, 0, 'f', 0);
    int failures = 0;

    {
        Measure m(port);
        w.ReadCoggingTBtn_Click();
        m.report(out, QStringLiteral("(a) Read"));
        if (!QFile::exists(cogFile))
            ++failures;
    }
    {
        Measure m(port);
        w.WriteCoggingTBtn_Click();
        m.report(out, QStringLiteral("(b) Write"), kEntryWaits);
        if (w.CoggingTInfosTxt->toPlainText() != QLatin1String("Writing of datas in the drive: 100% made"))
            ++failures;
    }
    {
        control(fifo, "enable 1\n");
        w.AtuneFiltr2Btn->setChecked(true);
        w.AtuneBWHighBtn->setChecked(true);
        Measure m(port);
        const bool ok = w.RunAutoTuning();
        // The auto-tuning's caller asks 80 ms of quiet line after "AT" before the "PS" polls.
        m.report(out, QStringLiteral("(c) Auto-tune"), kAutoTuneWait);
        if (!ok)
            ++failures;
    }
    // The auto-tuning's standstill question and its result are the only boxes expected.
    const QStringList expected = {QStringLiteral("Velastro  -  Auto-Tuning procedure"),
                                  QStringLiteral("Velastro  -  Procedure Execution")};
    for (const MsgBoxRecord &b : boxes) {
        out << QStringLiteral("  box: \"%1\" (%2)\n").arg(QString(b.text).replace(QStringLiteral("\r\n"), QStringLiteral("\\n")), b.title);
        if (!expected.contains(b.title))
            ++failures;
    }
    if (!s.DriveConnected) {
        out << "  the link was lost\n";
        ++failures;
    }
    ParSetupFrmOpt::unload();
    setSetupUi(nullptr);
    setMsgBoxResponder(nullptr);
    setFileDialogResponder(nullptr);
    s.Port = nullptr;
    s.DriveConnected = false;
    port.close();
    return failures == 0 ? 0 : 1;
}
