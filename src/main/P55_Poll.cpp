// The status poll: the handler of Timer1, the program's main loop. Every 500 ms it reads the
// drive's faults, inputs, enable, brake, phasing, inputs and outputs, speed, position and
// field-bus state and shows them on the status window, the control panels, the application
// window and the setup window, whose setting frames it locks while the motor runs.
//
// The poll never creates a window: a window that is not loaded counts as closed and not
// visible, and what the poll would write into it is skipped.
#include "main/P55.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "application/ApplicationSetup.h"
#include "main/MainFrame.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "platform/Numbers.h"
// The setup window is moving to its own folder.
#if __has_include("main/ParSetupFrmOpt.h")
#include "main/ParSetupFrmOpt.h"
#else
#include "setup/ParSetupFrmOpt.h"
#endif


#include <cmath>
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

// Status-word bits the tick tests.
constexpr qint32 kSsPositioning = 0x800;
constexpr qint32 kSxBrake = 0x80;
constexpr qint32 kSxSequence = 0xFF00;
constexpr qint16 kLoPhased = 0x04;
constexpr qint32 kCaAbsolute = 0x08;

// One unit of "VM" in rpm.
constexpr float kSpeedUnit = 1.8310546875f;

// The panels and windows the poll writes, when loaded.
PcCtrlVarSpeed *speedPanel() { return PcCtrlVarSpeed::ifLoaded(); }
PcCtrlPositionner *positionerPanel() { return PcCtrlPositionner::ifLoaded(); }

// "Open": the flag the panel keeps, and the panel still there.
PcCtrlVarSpeed *openSpeedPanel() { return drive().VarSpeedPanelOpen ? speedPanel() : nullptr; }
PcCtrlPositionner *openPositionerPanel() { return drive().PositionerPanelOpen ? positionerPanel() : nullptr; }

template <class W>
bool visible(W *w)
{
    return w && !w->isUnloading() && w->isVisible();
}

// The position with `decimals` places, zero-padded, "." as the decimal mark; empty for a
// decimal count the status window does not show.
QString positionText(double position, qint32 decimals)
{
    switch (decimals) {
    case 1: return formatPattern(position, QStringLiteral("0000000000.0"));
    case 2: return formatPattern(position, QStringLiteral("000000000.00"));
    case 3: return formatPattern(position, QStringLiteral("00000000.000"));
    default: return QString();
    }
}

// A read whose value may be shown: in offline mode reads leave their targets as loaded.
bool readGave()
{
    const DriveState &s = drive();
    return s.OfflineMode || s.LastReadOk;
}

} // namespace

void P55::Timer1_Timer()
{
    DriveState &s = drive();
    // Nothing to watch without a drive or an offline set.
    if (!s.DriveConnected && !s.OfflineMode)
        return;
    MainFrame &status = MainFrame::instance();

    // The offline banner blinks.
    if (s.OfflineMode) {
        status.blinkOfflineBanner();
        setStatusBar1Panel(1, QStringLiteral("Drive Not On Line"));
    }

    // A tick still in progress (suspended in a box or a wait of one of its commands).
    if (s.PollRunning != 0)
        return;
    s.PollRunning = 1;
    struct Clear {
        ~Clear() { drive().PollRunning = 0; }
    } clearWhenDone;

    // A command of a window is in progress.
    if (s.CommandRunning)
        return;

    try {
        // Faults.
        status.SetMesErr(false);

        // The logic inputs.
        ReadDriveValue(QStringLiteral("LI"), s.ParamLI, 0xFFFF);

        // Run lamp.
        status.showRunState(DriveMustBeStopped(false));

        // Control lamps.
        const bool family2Application = s.ParamFA == 2 && s.DriveTypeIs3;
        status.showControlLamps(s.ParamLI, s.ParamMS, family2Application);

        // Servo and brake.
        if (s.DriveIsPositioner) {
            if ((s.ParamFA != 0 || s.VersionVariant5) && (s.ParamSS & kSsPositioning)) {
                if (PcCtrlPositionner *panel = openPositionerPanel())
                    panel->PosInfoMvtCtrl();
            }
            ReadDriveValue(QStringLiteral("SX"), s.ParamSX, 0xFFFF);
            const bool brake = s.ParamSX & kSxBrake;
            const QColor &lamp = brake ? MainFrame::kLampRed : MainFrame::kLampWhite;
            const QString caption = brake ? QStringLiteral("Disable Brake") : QStringLiteral("Brake disabled!");
            status.showServoBrake(s.ParamSX, lamp);
            if (s.PositionerPanelOpen) {
                if (PcCtrlPositionner *panel = positionerPanel())
                    panel->showBrake(lamp, caption);
            } else if (s.VarSpeedPanelOpen) {
                if (PcCtrlVarSpeed *panel = speedPanel())
                    panel->showBrake(lamp, caption);
            }
        } else if (s.DriveTypeIs3) {
            ReadDriveValue(QStringLiteral("DO"), s.ParamDO, 0xFFFFFFFFu);
            if (PcCtrlVarSpeed *panel = speedPanel())
                panel->showBrakeOutput(s.ParamDO);
        }

        // Phasing.
        if (s.ParamFA == 1 || ((s.Family2Type12 || s.Family2Type3 || s.Family2Type8) && s.ParamFB != 0)) {
            ReadDriveValue(QStringLiteral("LO"), s.ParamLO, 0xFFFF);
            const bool phased = s.ParamLO & kLoPhased;
            status.showPhased(phased);
            if (!phased) {
                if (PcCtrlVarSpeed *panel = speedPanel())
                    panel->enablePhasing();
                if (PcCtrlPositionner *panel = positionerPanel())
                    panel->enablePhasing();
            }
        }

        // Inputs and outputs.
        if (s.DriveIsPositioner) {
            ReadDriveValue(QStringLiteral("IO"), s.ParamIO, 0xFFFFFFFFu);
            status.showPositionerInputsOutputs(static_cast<quint32>(s.ParamIO));
        } else if (family2Application) {
            ReadDriveValue(QStringLiteral("DO"), s.ParamDO, 0xFFFFFFFFu);
            ReadDriveValue(QStringLiteral("DM"), s.ParamDM, 0xFFFFFFFFu);
            status.showApplicationOutputs(static_cast<quint32>(s.ParamDO) & static_cast<quint32>(s.ParamDM));
        }

        // Speed and position.
        ReadDriveValue(QStringLiteral("VM"), s.ParamVM, 0xFFFF);
        if (readGave()) {
            const float rpm = float(s.ParamVM) * kSpeedUnit;
            const QString speed = QString::number(toInt32HalfEven(double(rpm)));
            status.showSpeed(speed);
            if (s.DriveIsPositioner) {
                if (PcCtrlVarSpeed *panel = openSpeedPanel())
                    panel->showSpeed(speed);
                if (PcCtrlPositionner *panel = openPositionerPanel())
                    panel->showSpeed(speed);

                const qint32 decimals = s.ParamDY & 15;
                const double scale = std::pow(10.0, double(decimals));
                qint32 pf = 0;
                ReadDriveValue(QStringLiteral("PF"), pf, 0xFFFFFFFFu);
                if (readGave()) {
                    const double position = double(pf) / scale;
                    status.showPositionValue(positionText(position, decimals));
                    if (PcCtrlPositionner *panel = openPositionerPanel())
                        panel->showPosition(formatPattern(position, QStringLiteral("00000000.000")));
                }
                if (s.ParamSS & kSsPositioning) {
                    qint32 pv = 0;
                    ReadDriveValue(QStringLiteral("PV"), pv, 0xFFFFFFFFu);
                    if (readGave())
                        status.showReferenceValue(positionText(double(pv) / scale, decimals));
                    status.showSequence((s.ParamSX & kSxSequence) / 256);
                } else {
                    status.clearReferenceAndSequence();
                }
            } else {
                if (PcCtrlVarSpeed *panel = openSpeedPanel())
                    panel->showSpeed(speed);
                const bool applicationPosition =
                    (s.ParamFA == 1 || s.ParamFA == 2
                     || (s.ParamFA == 0 && s.ParamVE != Firmware::kFamily0ApplicationWithoutCan))
                    && s.DriveTypeIs3;
                const bool family2Position =
                    s.Family2Type12
                    && ((s.ParamVE & 0x40000) || (s.ParamVE & 0xFFF0) >= Firmware::kType12PositionShown);
                if (applicationPosition || family2Position) {
                    qint32 pf = 0;
                    ReadDriveValue(QStringLiteral("PF"), pf, 0xFFFFFFFFu);
                    if (readGave())
                        status.showPositionValue(formatPattern(pf, QStringLiteral("0000000000  ")));
                }
            }
        }

        // Speed-mode panel lock.
        if (PcCtrlVarSpeed *panel = speedPanel(); visible(panel)) {
            const bool moving = DriveMustBeStopped(false);
            if ((panel = speedPanel()))
                panel->lockWhileRunning(moving);
        }

        // Absolute-mode lock.
        if (s.Family2Type8 && (s.ParamCA & kCaAbsolute) && (s.ParamVE & 0xFFFF) >= Firmware::kType8SinCosTracks) {
            if (PcCtrlPositionner *panel = positionerPanel(); visible(panel)) {
                const bool moving = DriveMustBeStopped(false);
                if ((panel = positionerPanel()))
                    panel->lockAbsoluteModeWhileRunning(moving);
            }
        }

        // CAN state.
        if (s.DriveTypeIs3 && (s.ParamFA != 0 || s.ParamVE != Firmware::kFamily0ApplicationWithoutCan)) {
            ReadDriveValue(QStringLiteral("NM"), s.ParamNM, 0xFFFF);
            QString state;
            switch (s.ParamNM) {
            case 4: state = QStringLiteral("Stopped"); break;
            case 5: state = QStringLiteral("Pre-operational"); break;
            case 6: state = QStringLiteral("Operational"); break;
            case 0xFFFF: state = QStringLiteral("Disabled"); break;
            default: state = QStringLiteral("Unknown state"); break;
            }
            if (ApplicationSetup *app = ApplicationSetup::ifLoaded())
                app->showCanState(state);
        }

        // Setup window lock.
        if (ParSetupFrmOpt *setup = ParSetupFrmOpt::ifLoaded(); visible(setup)) {
            const bool moving = DriveMustBeStopped(false);
            if ((setup = ParSetupFrmOpt::ifLoaded()))
                setup->lockWhileRunning(moving);
        }
    } catch (...) {
        // Any other failure ends the tick without a message; the next tick runs normally.
    }
    // PollRunning is cleared on every way out.
}

} // namespace quorra
