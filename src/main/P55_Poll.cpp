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
#include "main/ApplicationSetup.h"
#include "main/Lamp.h"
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

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>

#include <cmath>
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

const QString kOfflineBanner = QStringLiteral("O f f l i n e   M o d e");

// Status-word bits the tick tests.
constexpr qint32 kLiCapture = 0x01;
constexpr qint32 kLiLogPlus = 0x08;
constexpr qint32 kLiLimitPlus = 0x10;
constexpr qint32 kLiLimitMinus = 0x20;
constexpr qint32 kLiRun = 0x40;
constexpr qint32 kLiIndex = 0x80;
constexpr qint32 kMsEnable = 0x100;
constexpr qint32 kMsCogging = 0x40;
constexpr qint32 kSsPositioning = 0x800;
constexpr qint32 kSxServo = 0x40;
constexpr qint32 kSxBrake = 0x80;
constexpr qint32 kSxSequence = 0xFF00;
constexpr qint32 kDoBrake = 0x01;
constexpr qint16 kLoPhased = 0x04;
constexpr qint32 kHwCogging = 0x01;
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

void setColour(Lamp *lamp, const QColor &colour) { lamp->setFillColor(colour); }
// Set / clear colours of a lamp.
void setLamp(Lamp *lamp, bool bit, const QColor &set, const QColor &clear) { lamp->setFillColor(bit ? set : clear); }

void setCaptionIfChanged(QAbstractButton *button, const QString &caption)
{
    if (button->text() != caption)
        button->setText(caption);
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
        status.OfflineLbl->setVisible(true);
        setStatusBar1Panel(1, QStringLiteral("Drive Not On Line"));
        status.OfflineLbl->setText(status.OfflineLbl->text() == kOfflineBanner ? QString() : kOfflineBanner);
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
        const bool running = DriveMustBeStopped(false);
        status.MAShp->setFillColor(running ? MainFrame::kLampRed : MainFrame::kLampWhite);
        status.MALab->setText(running ? QStringLiteral("On") : QStringLiteral("Off"));

        // Control lamps.
        const QColor &red = MainFrame::kLampRed;
        const QColor &green = MainFrame::kLampGreen;
        const QColor &white = MainFrame::kLampWhite;
        const bool family2Application = s.ParamFA == 2 && s.DriveTypeIs3;
        const qint32 li = s.ParamLI;
        setLamp(status.CtrlLogShp, li & kLiLogPlus, white, green);
        if (family2Application)
            setLamp(status.CtrlEnableShp, s.ParamMS & kMsEnable, white, red);
        else
            setLamp(status.CtrlEnableShp, s.ParamMS & kMsEnable, red, white);
        setLamp(status.CtrlFCPShp, li & kLiLimitPlus, red, white);
        setLamp(status.CtrlFCMShp, li & kLiLimitMinus, red, white);
        setLamp(status.CtrlCIRunShp, li & kLiRun, white, red);
        if (family2Application)
            setLamp(status.CtrlCV0IndShp, li & kLiIndex, red, white);
        else
            setLamp(status.CtrlCV0IndShp, li & kLiIndex, white, red);
        setLamp(status.CtrlCaptureShp, li & kLiCapture, white, red);

        // Servo and brake.
        if (s.DriveIsPositioner) {
            if ((s.ParamFA != 0 || s.VersionVariant5) && (s.ParamSS & kSsPositioning)) {
                if (PcCtrlPositionner *panel = openPositionerPanel())
                    panel->PosInfoMvtCtrl();
            }
            ReadDriveValue(QStringLiteral("SX"), s.ParamSX, 0xFFFF);
            setLamp(status.ServoShp, s.ParamSX & kSxServo, green, white);
            const bool brake = s.ParamSX & kSxBrake;
            const QColor &lamp = brake ? red : white;
            const QString caption = brake ? QStringLiteral("Disable Brake") : QStringLiteral("Brake disabled!");
            setColour(status.BrakeShp, lamp);
            if (s.PositionerPanelOpen) {
                if (PcCtrlPositionner *panel = positionerPanel()) {
                    setColour(panel->PosSoftBrakeShp, lamp);
                    setCaptionIfChanged(panel->PosDisableBrakeBtn, caption);
                }
            } else if (s.VarSpeedPanelOpen) {
                if (PcCtrlVarSpeed *panel = speedPanel()) {
                    setColour(panel->BrakeShp, lamp);
                    setCaptionIfChanged(panel->DisableBrakeBtn, caption);
                }
            }
        } else if (s.DriveTypeIs3) {
            ReadDriveValue(QStringLiteral("DO"), s.ParamDO, 0xFFFFFFFFu);
            if (PcCtrlVarSpeed *panel = speedPanel()) {
                const bool engaged = s.ParamDO & kDoBrake;
                setColour(panel->BrakeShp, engaged ? white : red);
                setCaptionIfChanged(panel->DisableBrakeBtn,
                                    engaged ? QStringLiteral("Enable brake") : QStringLiteral("Disable brake"));
            }
        }

        // Phasing.
        if (s.ParamFA == 1 || ((s.Family2Type12 || s.Family2Type3 || s.Family2Type8) && s.ParamFB != 0)) {
            ReadDriveValue(QStringLiteral("LO"), s.ParamLO, 0xFFFF);
            if (s.ParamLO & kLoPhased) {
                setColour(status.CtrlPhasingShp, green);
            } else {
                setColour(status.CtrlPhasingShp, white);
                if (PcCtrlVarSpeed *panel = speedPanel())
                    panel->PcCtrlPhasingCmd->setEnabled(true);
                if (PcCtrlPositionner *panel = positionerPanel())
                    panel->PosCtrlPhasingCmd->setEnabled(true);
            }
        }

        // Inputs and outputs.
        if (s.DriveIsPositioner) {
            ReadDriveValue(QStringLiteral("IO"), s.ParamIO, 0xFFFFFFFFu);
            const quint32 io = static_cast<quint32>(s.ParamIO);
            const struct {
                Lamp *lamp;
                int bit;
            } lamps[] = {
                {status.DInStartshp, 0}, {status.DInStopshp, 1},  {status.DInWaitShp, 2},   {status.DInTeachShp, 3},
                {status.DInJogPshp, 4},  {status.DInJogMShp, 5},  {status.DOutSeqShp, 8},   {status.DOutPosShp, 9},
                {status.DOutSpeedShp, 10}, {status.DOutOkshp, 11}, {status.In1Shp, 16},     {status.In2Shp, 17},
                {status.In3Shp, 18},     {status.In4Shp, 19},     {status.In5Shp, 20},      {status.In6Shp, 21},
                {status.In7Shp, 22},     {status.In8Shp, 23},     {status.Out1Shp, 24},     {status.Out2Shp, 25},
                {status.Out3Shp, 26},    {status.Out4Shp, 27},    {status.Out5Shp, 28},     {status.Out6Shp, 29},
                {status.Out7Shp, 30},    {status.Out8Shp, 31},
            };
            for (const auto &l : lamps)
                setLamp(l.lamp, io & (1u << l.bit), red, white);
        } else if (family2Application) {
            ReadDriveValue(QStringLiteral("DO"), s.ParamDO, 0xFFFFFFFFu);
            ReadDriveValue(QStringLiteral("DM"), s.ParamDM, 0xFFFFFFFFu);
            const quint32 both = static_cast<quint32>(s.ParamDO) & static_cast<quint32>(s.ParamDM);
            Lamp *outputs[] = {status.Out1Shp, status.Out2Shp, status.Out3Shp, status.Out4Shp};
            for (int i = 0; i < 4; ++i)
                setLamp(outputs[i], both & (0x10000u << i), red, white);
        }

        // Speed and position.
        ReadDriveValue(QStringLiteral("VM"), s.ParamVM, 0xFFFF);
        if (readGave()) {
            const float rpm = float(s.ParamVM) * kSpeedUnit;
            const QString speed = QString::number(toInt32HalfEven(double(rpm)));
            status.MvtSpeedValLab->setText(speed);
            if (s.DriveIsPositioner) {
                if (PcCtrlVarSpeed *panel = openSpeedPanel())
                    panel->SpeedValLab->setText(speed);
                if (PcCtrlPositionner *panel = openPositionerPanel())
                    panel->PosMvtSpeedValLab->setText(speed);

                const qint32 decimals = s.ParamDY & 15;
                const double scale = std::pow(10.0, double(decimals));
                qint32 pf = 0;
                ReadDriveValue(QStringLiteral("PF"), pf, 0xFFFFFFFFu);
                if (readGave()) {
                    const double position = double(pf) / scale;
                    const QString text = positionText(position, decimals);
                    if (!text.isEmpty())
                        status.MvtPosValLab->setText(text);
                    if (PcCtrlPositionner *panel = openPositionerPanel())
                        panel->PosMvtPosValLab->setText(formatPattern(position, QStringLiteral("00000000.000")));
                }
                if (s.ParamSS & kSsPositioning) {
                    qint32 pv = 0;
                    ReadDriveValue(QStringLiteral("PV"), pv, 0xFFFFFFFFu);
                    if (readGave()) {
                        const QString text = positionText(double(pv) / scale, decimals);
                        if (!text.isEmpty())
                            status.MvtRefValLab->setText(text);
                    }
                    const qint32 sequence = s.ParamSX & kSxSequence;
                    status.MvtSeqValLab->setText(sequence == kSxSequence ? QString() : QString::number(sequence / 256));
                } else {
                    status.MvtRefValLab->clear();
                    status.MvtSeqValLab->clear();
                }
            } else {
                if (PcCtrlVarSpeed *panel = openSpeedPanel())
                    panel->SpeedValLab->setText(speed);
                const bool applicationPosition =
                    (s.ParamFA == 1 || s.ParamFA == 2 || (s.ParamFA == 0 && s.ParamVE != Firmware::kFamily0ApplicationWithoutCan)) && s.DriveTypeIs3;
                const bool family2Position =
                    s.Family2Type12 && ((s.ParamVE & 0x40000) || (s.ParamVE & 0xFFF0) >= Firmware::kType12PositionShown);
                if (applicationPosition || family2Position) {
                    qint32 pf = 0;
                    ReadDriveValue(QStringLiteral("PF"), pf, 0xFFFFFFFFu);
                    if (readGave())
                        status.MvtPosValLab->setText(formatPattern(pf, QStringLiteral("0000000000  ")));
                }
            }
        }

        // Speed-mode panel lock.
        if (PcCtrlVarSpeed *panel = speedPanel(); visible(panel)) {
            const bool moving = DriveMustBeStopped(false);
            if ((panel = speedPanel()))
                panel->ControllerFrm->setEnabled(!moving);
        }

        // Absolute-mode lock.
        if (s.Family2Type8 && (s.ParamCA & kCaAbsolute) && (s.ParamVE & 0xFFFF) >= Firmware::kType8SinCosTracks) {
            if (PcCtrlPositionner *panel = positionerPanel(); visible(panel)) {
                const bool moving = DriveMustBeStopped(false);
                if ((panel = positionerPanel())) {
                    panel->AbsoluteModeFrm->setEnabled(!moving);
                    panel->Cmd_SaveHoming->setEnabled(!moving);
                }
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
                app->Lbl_CANStateVal->setText(state);
        }

        // Setup window lock.
        if (ParSetupFrmOpt *setup = ParSetupFrmOpt::ifLoaded(); visible(setup)) {
            const bool moving = DriveMustBeStopped(false);
            if ((setup = ParSetupFrmOpt::ifLoaded())) {
                const bool enabled = !moving;
                if (!setup->WizardActivated && !setup->NewMotorActivated)
                    setup->MParamFrm->setEnabled(enabled);
                for (QWidget *w : {static_cast<QWidget *>(setup->MotorListFrm[0]), static_cast<QWidget *>(setup->CFLeadFrm),
                                   static_cast<QWidget *>(setup->SMFeedBSFrm), static_cast<QWidget *>(setup->CurrntLoopFrm),
                                   static_cast<QWidget *>(setup->SpLimFrm), static_cast<QWidget *>(setup->ResCodFrm),
                                   static_cast<QWidget *>(setup->AtuneCtrlFrm)}) {
                    if (w)
                        w->setEnabled(enabled);
                }
                const int tab = setup->ParSetupSSTab->currentIndex();
                if ((tab == 1 && setup->SMSelectedItem != 0) || tab == 3 || tab == 4)
                    setup->ParSetApplyCmd->setEnabled(enabled);
                if (!s.DriveIsPositioner && s.ParamFA != 2)
                    setup->CoggingTCompChk->setEnabled((s.ParamHW & kHwCogging) && (s.ParamMS & kMsCogging));
            }
        }
    } catch (...) {
        // Any other failure ends the tick without a message; the next tick runs normally.
    }
    // PollRunning is cleared on every way out.
}

} // namespace quorra
