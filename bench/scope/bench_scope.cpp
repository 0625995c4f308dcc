// The oscilloscope's Transfer of three full channels against drivesim on a pseudo-terminal,
// throttled to 19200 baud (10 bits a character): from the click on "Transfer" to the end of
// the redraw, against the line time of the bytes exchanged ("HT" and the three "HU", both
// directions counted), and the share of that time the program spends on the CPU.
//
// The program starts as it does for the user (the main window's start-up finds the drive),
// the poll is stopped, the oscilloscope is opened from the main window, a sample period is
// chosen and each round arms the drive, waits for its report and transfers.
//
// Then the redraw alone: one AfficheCourbes of the three full channels on two screens, in
// "Discret" and in "Connected dots" (the median of 100).
//
// It also prints the longest time the event loop went without processing events during an
// upload (a timer due every millisecond runs meanwhile).
//
// Usage: bench_scope [ROUNDS]   (default 5). Goals: a ratio of at most 1.01, at most 100 ms
// without events.
#include "common/BenchProgram.h"
#include "common/BenchSupport.h"
#include "link/DriveState.h"
#include "main/DataFolder.h"
#include "main/P55.h"
#include "main/StartUp.h"
#include "platform/MessageBox.h"
#include "platform/ui/QuorraForm.h"
#include "scope/Frm_Display.h"
#include "scope/Frm_Principale.h"
#include "scope/Frm_SamplePeriod.h"
#include "scope/ScopeState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

using namespace quorra;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    mapOtherPortsAway();
    BenchDataFolder folder;
    writeBenchCommSettings(folder.path(), 19200);
    int boxes = 0;
    setMsgBoxResponder([&](const MsgBoxRecord &box) {
        ++boxes;
        out << "  (box: " << QString(box.text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << ")\n";
        return defaultAnswer(box.buttons);
    });
    QuorraForm::setModalResponder([](QuorraForm &form) { form.close(); });

    const QString control = folder.path() + QStringLiteral("/control");
    DriveSim sim;
    if (!sim.start({QStringLiteral("--throttle"), QStringLiteral("--control"), control})) {
        out << "drivesim could not be started\n";
        return 1;
    }
    qputenv("QUORRA_COM1", sim.device.toLocal8Bit());
    {
        // The acquisition completes at once: the wait is not what is measured.
        QFile fifo(control);
        if (fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            fifo.write("scope-time 0\n");
    }

    CountingPort port;
    drive().Port = &port;
    P55 &main = StartProgram();
    main.Timer1->stop();
    if (!drive().DriveConnected) {
        out << "drivesim could not be reached\n";
        return 1;
    }
    main.mnuUtilOscillo_Click();
    Frm_Principale &w = Frm_Principale::instance();
    Frm_SamplePeriod &period = Frm_SamplePeriod::instance();
    period.Cbo_PeriodValue->setCurrentIndex(0);
    period.Cmd_OK_Click();

    out << "Transfer of three full channels, drivesim throttled at 19200 baud (10 bits a character).\n";
    double sumRatio = 0;
    double worst = 0;
    double worstGapMs = 0;
    for (int r = 0; r < rounds; ++r) {
        w.Cmd_Trigger->click();
        w.Tim_SingleTrig_Timer();
        if (!w.Cmd_Transfer->isEnabled()) {
            out << "the acquisition did not complete\n";
            return 1;
        }
        const qint64 out0 = port.written;
        const qint64 in0 = port.read;
        const double cpu0 = cpuSeconds();
        QElapsedTimer t;
        // A timer due every millisecond: the longest time between its ticks is the longest
        // time the event loop went without processing events.
        qint64 lastTickNs = 0;
        qint64 longestGapNs = 0;
        QTimer watch;
        watch.setTimerType(Qt::PreciseTimer);
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const qint64 now = t.nsecsElapsed();
            longestGapNs = qMax(longestGapNs, now - lastTickNs);
            lastTickNs = now;
        });
        watch.start();
        t.start();
        w.Cmd_Transfer->click();
        QCoreApplication::processEvents();   // the redraw's paint events
        const double wallMs = double(t.nsecsElapsed()) / 1e6;
        watch.stop();
        longestGapNs = qMax(longestGapNs, t.nsecsElapsed() - lastTickNs);
        worstGapMs = qMax(worstGapMs, double(longestGapNs) / 1e6);
        const double cpuMs = (cpuSeconds() - cpu0) * 1000.0;
        const qint64 chars = (port.written - out0) + (port.read - in0);
        const double lineMs = lineSeconds(chars) * 1000.0;
        const ScopeState &st = scopeState();
        const bool full = st.NbEchantillons[0] == 1024 && st.NbEchantillons[1] == 1024 && st.NbEchantillons[2] == 1024;
        const double ratio = wallMs / lineMs;
        sumRatio += ratio;
        worst = qMax(worst, ratio);
        out << QStringLiteral("  round %1: %2 characters, line %3 ms, wall %4 ms, ratio %5, CPU %6 ms (%7 %), "
                              "longest without events %9 ms%8\n")
                   .arg(r + 1)
                   .arg(chars)
                   .arg(lineMs, 0, 'f', 1)
                   .arg(wallMs, 0, 'f', 1)
                   .arg(ratio, 0, 'f', 3)
                   .arg(cpuMs, 0, 'f', 1)
                   .arg(100.0 * cpuMs / wallMs, 0, 'f', 1)
                   .arg(full ? QString() : QStringLiteral("  (not 3 x 1024 samples)"))
                   .arg(double(longestGapNs) / 1e6, 0, 'f', 1);
        out.flush();
    }
    out << QStringLiteral("mean ratio %1, worst %2 (goal at most 1.01)\n").arg(sumRatio / rounds, 0, 'f', 3).arg(worst, 0, 'f', 3);
    out << QStringLiteral("longest time without processing events during an upload: %1 ms (goal at most 100)\n")
               .arg(worstGapMs, 0, 'f', 1);

    // The redraw alone.
    Frm_Display &display = Frm_Display::instance();
    display.Opt_Screen2->setChecked(true);
    display.Opt_Grid->setChecked(true);
    for (QRadioButton *style : {display.Opt_Discret, display.Opt_ConnectDotsOn}) {
        style->setChecked(true);
        std::vector<double> ms;
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer t;
            t.start();
            w.AfficheCourbes();
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::nth_element(ms.begin(), ms.begin() + 50, ms.end());
        out << QStringLiteral("AfficheCourbes, three full channels on two screens, \"%1\": %2 ms (median of 100)\n")
                   .arg(style->text())
                   .arg(ms[50], 0, 'f', 2);
    }
    if (boxes)
        out << boxes << " unexpected box(es)\n";

    scopeState().OscilloscopeOpen = 0;
    Frm_Principale::unload();
    P55::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    drive().Port = nullptr;
    return boxes ? 1 : 0;
}
