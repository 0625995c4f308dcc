// Quorra. Until the main window exists this is the link check: it opens COM1 at 19200 baud,
// selects the drive at address 0 and reads its version and system state.
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/QtCommPort.h"

#include <QApplication>
#include <QTextStream>

using namespace quorra;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    ResetDriveState();
    CommErrorsShow();

    QtCommPort port;
    DriveState &s = drive();
    s.Port = &port;
    port.setCommPort(1);
    port.setSettings(QStringLiteral("19200,N,8,1"));
    if (!port.open()) {
        out << "COM1 (" << comPortDevice(1) << ") cannot be opened\n";
        return 1;
    }
    CheckCommPortOpen();
    s.DriveConnected = true;
    s.ParamAD = 0;
    if (!SelectDriveAddress()) {
        out << "No Serial Communication Found ...\n";
        return 1;
    }
    ReadDriveValue(QStringLiteral("VE"), s.ParamVE, 0xFFFFFFFF);
    const bool veOk = s.LastReadOk;
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    const bool ssOk = s.LastReadOk;
    out << "Communication Ok. Speed 19200.\n";
    out << "Version : " << (veOk ? QString::number(s.ParamVE, 16).toUpper() : QStringLiteral("?")) << "\n";
    out << "SystStat : " << (ssOk ? QString::number(s.ParamSS, 16).toUpper() : QStringLiteral("?")) << "\n";
    return veOk && ssOk ? 0 : 1;
}
