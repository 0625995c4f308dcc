// Send to Drive, Load from Drive and Compare of the sequence editor, through the window
// (offscreen, every question answered Yes), against drivesim on a pseudo-terminal throttled
// to 19200 baud, with tables of 16, 64 and 128 defined sequences (the other slots empty) whose
// fields are all non-zero (but
// what a record of its kind never holds: the position of a speed move, the torque of a move
// that is no torque move, the output position of a move not triggered on "Pos").
//
// For each: wall time, the characters written and read, the time those characters take on
// the line (10 bits a character at 19200 baud, both directions counted) and the ratio of the
// two. The goal is a ratio of at most 1.05 for the send, the load and the compare, offscreen
// and in a live window (QT_QPA_PLATFORM=xcb under xvfb-run). On the pseudo-terminal
// only the drive's output is paced, so a ratio below 1 is possible.
//
// Usage: bench_sequences [PROFILE]   (default WY1-pm)
#include "common/BenchSupport.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/MessageBox.h"
#include "sequences/SeqSetupFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

using namespace quorra;

namespace {

SequenceRecord busyRecord(int n)
{
    static const quint16 kinds[] = {0x0001, 0x0005 | 0x0400, 0x0009 | 0x8000, 0x0021, 0x0003 | 0x0010};
    SequenceRecord r;
    r.Control = kinds[n % 5];
    r.Outputs = quint16(0x0101 << (n % 8));
    r.Time = qint16(10 + n);
    r.NextSeq = qint16(n % 127 + 1);
    r.Position = (r.Control & 0x8) ? 0 : (r.Control & 0x20) ? 10000 : -1000 * (n + 1);
    r.Accel = qint16(100 + n);
    r.Decel = qint16(200 + n);
    r.Speed = qint16(1000 + n);
    r.TorqueSet = (r.Control & 0x20) ? qint16(3277) : qint16(0);
    r.OutputPos = (r.Control & 0x0400) ? 5000 + n : 0;
    r.Counter = qint16(n + 1);
    r.CounterLnk = qint16((n + 3) % 127 + 1);
    r.StartCond = quint16(1u << (n % 16));
    return r;
}

bool measure(QTextStream &out, CountingPort &port, const QString &what, const std::function<void()> &run)
{
    port.written = 0;
    port.read = 0;
    QElapsedTimer t;
    t.start();
    run();
    const double wall = double(t.nsecsElapsed()) / 1e9;
    const double line = lineSeconds(port.written + port.read);
    out << QStringLiteral("  %1 %2 s wall, %3 chars written, %4 read, %5 s line, ratio %6\n")
               .arg(what, -10)
               .arg(wall, 0, 'f', 3)
               .arg(port.written)
               .arg(port.read)
               .arg(line, 0, 'f', 3)
               .arg(line > 0 ? wall / line : 0.0, 0, 'f', 3);
    out.flush();
    return drive().DriveConnected;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless a display is named (QT_QPA_PLATFORM=xcb under xvfb-run for a live window).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString profile = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("WY1-pm");

    DriveSim sim;
    if (!sim.start({QStringLiteral("--profile"), profile, QStringLiteral("--throttle")}, true)) {
        out << profile << ": drivesim could not be started\n";
        return 1;
    }
    CountingPort port;
    if (!connectDrivePort(port, sim.device)) {
        out << profile << ": " << sim.device << " could not be opened\n";
        return 1;
    }
    DriveState &s = drive();
    s.DriveIsPositioner = true;
    s.MaxSpeedRpm = 3000;
    QStringList boxes;
    setMsgBoxResponder([&boxes](const MsgBoxRecord &r) {
        boxes << r.text;
        return r.buttons == MsgButtons::YesNo ? int(MsgYes) : defaultAnswer(r.buttons);
    });
    if (!SelectDriveAddress()) {
        out << profile << ": the drive does not answer\n";
        return 1;
    }

    SeqSetupFrame &w = SeqSetupFrame::instance();
    w.show();
    SeqSetupFrame::State &st = SeqSetupFrame::state();
    bool ok = true;
    for (const int defined : {16, 64, kSequenceSlots}) {
        for (int n = 0; n < kSequenceSlots; ++n)
            st.SequenceTable[n] = n < defined ? busyRecord(n) : SequenceRecord{};
        w.DecodeSequenceTable(false);
        w.RefreshSequenceGrid();
        out << profile << ", " << defined << " defined sequences:\n";
        ok = ok && measure(out, port, QStringLiteral("Send"), [&] { w.mnuTransferSend_Click(); });
        const SequenceRecordTable sent = st.SequenceTable;   // as the send encoded it
        st.SequenceTable = SequenceRecordTable{};
        ok = ok && measure(out, port, QStringLiteral("Load"), [&] { w.mnuTransferLoad_Click(); });
        for (int n = 0; n < kSequenceSlots; ++n)
            if (n < defined ? !(st.SequenceTable[n] == sent[n]) : st.SequenceTable[n].Control != sent[n].Control) {
                out << "  sequence " << n << " came back different\n";
                ok = false;
                break;
            }
        ok = ok && measure(out, port, QStringLiteral("Compare"), [&] { w.mnuCompare_Click(); });
    }
    for (const QString &b : boxes) {
        const QString shown =
            QString(b).replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        out << QStringLiteral("  box: \"%1\"\n").arg(shown);
    }

    SeqSetupFrame::unload();
    setMsgBoxResponder(nullptr);
    s.Port = nullptr;
    s.DriveConnected = false;
    port.close();
    return ok ? 0 : 1;
}
