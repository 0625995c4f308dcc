/*
 * Drives the positioner's manual panel: power stage, sequences, moves to a position, jog, gearing,
 * brake, homing and phasing. PosInfoMvtCtrl is the hub: it reads SS, and for some drives MN, and
 * sets the buttons to match, after a power-stage click as well as from the status poll. The
 * PanelRefreshing flag keeps those changes from being taken for clicks. Positions are typed in
 * user units and scaled to whole drive units before sending. Family 0 positioners have no use of
 * the On and Off buttons, so there a run or a move first switches the power stage on.
 */
#include "main/PcCtrlPositionner.h"

#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/FirmwareVersions.h"
#include "link/ProcedureRunner.h"
#include "main/P55.h"
#include "main/PanelSupport.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

#include <QMdiSubWindow>

#include <cmath>
#include <limits>

namespace quorra {

namespace {

// "MN"
constexpr quint16 kJogPlus = 0x0010;
constexpr quint16 kJogMinus = 0x0020;
constexpr quint16 kGearing = 0x4000;
// "CA", "TI"
constexpr qint32 kAbsoluteSensor = 0x0008;
constexpr qint32 kAbsoluteMode = 0x0001;

const QString kEnableGearing = QStringLiteral("Enable Gearing");
const QString kDisableGearing = QStringLiteral("Disable Gearing");

// These drives get different treatment in two places: Form_Load disables the On and Off buttons,
// and the run and go commands call switchOnFamily0 first.
bool family0Positioner(const DriveState &s) { return s.DriveIsPositioner && s.ParamFA == 0 && !s.VersionVariant5; }

// The low four bits of DY give the number of decimal places, so 0x13 means 3. The status poll
// scales the displayed position by the same bits.
int decimals(const DriveState &s) { return s.ParamDY & 0xF; }

// The unit name packed in "UN": up to four characters, lowest byte first, zero bytes skipped.
QString unitText(qint32 un)
{
    QString unit;
    for (int i = 0; i < 4; ++i) {
        // The unsigned cast makes the shift bring in zeros. For 0x00676564 the loop takes 0x64,
        // 0x65 and 0x67, giving "deg", and drops the zero top byte.
        const quint8 c = quint8(quint32(un) >> (8 * i));
        if (c != 0)
            unit += QChar::fromLatin1(char(c));
    }
    return unit;
}

} // namespace

PcCtrlPositionner::PcCtrlPositionner()
{
    setupUi(this);
    // These two react to any selection, including one made by setChecked, so their handlers must
    // test PanelRefreshing first.
    onSelected(PosSoftCOnBtn, this, [this] { PosSoftCOnBtn_Click(); });
    onSelected(PosSoftCOffBtn, this, [this] { PosSoftCOffBtn_Click(); });
    connect(PosSeqRunCmd, &QPushButton::clicked, this, [this] { PosSeqRunCmd_Click(); });
    connect(PosSeqStopCmd, &QPushButton::clicked, this, [this] { PosSeqStopCmd_Click(); });
    connect(PosGoCmd, &QPushButton::clicked, this, [this] { PosGoCmd_Click(); });
    connect(PosStopCmd, &QPushButton::clicked, this, [this] { PosStopCmd_Click(); });
    connect(PosMvtReftxt, &QLineEdit::returnPressed, this, [this] { PosMvtReftxt_KeyPress(13); });
    connect(JogMCmd, &QPushButton::clicked, this, [this] { JogMCmd_Click(); });
    connect(JogPCmd, &QPushButton::clicked, this, [this] { JogPCmd_Click(); });
    connect(Jog0Cmd, &QPushButton::clicked, this, [this] { Jog0Cmd_Click(); });
    connect(EnableDisableGearingCmd, &QPushButton::clicked, this, [this] { EnableDisableGearingCmd_Click(); });
    connect(PosDisableBrakeBtn, &QPushButton::clicked, this, [this] { PosDisableBrakeBtn_Click(); });
    connect(Cmd_SaveHoming, &QPushButton::clicked, this, [this] { Cmd_SaveHoming_Click(); });
    connect(PosCtrlPhasingCmd, &QPushButton::clicked, this, [this] { PosCtrlPhasingCmd_Click(); });
    connect(PosPcCtrlCloseCmd, &QPushButton::clicked, this, [this] { PosPcCtrlCloseCmd_Click(); });
}

// ---- load, unload, refresh -------------------------------------------------------------------

void PcCtrlPositionner::Form_Load()
{
    Handler guard(this);
    DriveState &s = drive();
    // The setup window may hold the drive (wizard, new motor): the main window keeps that.
    const P55 *main = P55::ifLoaded();
    // P55 passes a lock change only to panels already loaded, so a panel loaded later has to pick
    // up the current state here. Without a main window the frame is enabled.
    PosPCControl->setEnabled(!main || main->driveControlFramesEnabled());

    if (s.ParamUN != 0) {
        const QString unit = unitText(s.ParamUN);
        MvtPosLab->setText(QStringLiteral("Position (") + unit + QLatin1Char(')'));
        MvtRefLab->setText(QStringLiteral("Reference (") + unit + QLatin1Char(')'));
    } else {
        MvtPosLab->setText(QStringLiteral("Position"));
        MvtRefLab->setText(QStringLiteral("Reference"));
    }

    // This comes before the absolute-mode test because it reads CA again, and that test uses the
    // result. A CA that makes this call show the button has its low four bits clear, so it cannot
    // also have the 0x0008 bit that the absolute-mode frame needs.
    if (s.ParamFA == 1 || s.Family2Type8)
        showPhasingButton(PosCtrlPhasingCmd);

    // Only the low 16 bits of VE are compared. A higher bit, such as the 0x40000 tested by the
    // status poll, would otherwise make the number look larger than the version it carries.
    AbsoluteModeFrm->setVisible(s.Family2Type8 && (s.ParamCA & kAbsoluteSensor)
                                && quint16(s.ParamVE) >= Firmware::kType8SinCosTracks);

    // With neither button selected the panel claims no power-stage state. The motion controls are
    // enabled at once, since the run and go commands do the switching on themselves.
    if (family0Positioner(s)) {
        uncheck(PosSoftCOnBtn);
        uncheck(PosSoftCOffBtn);
        PosSoftCOnBtn->setEnabled(false);
        PosSoftCOffBtn->setEnabled(false);
        setMotionControlsEnabled(true);
    } else {
        PosInfoMvtCtrl();
    }

    JogFrm->setVisible(s.Family2Type8);
    ElectronicGearingFrm->setVisible(s.Family2Type8);
    // Sizing comes last, once the visibility of the optional frames is settled, and the
    // surrounding MDI frame then follows the panel.
    adjustSize();
    if (QMdiSubWindow *f = mdiFrame())
        f->adjustSize();
}

// The status poll tests this flag before it writes speed and position or refreshes the motion
// controls here.
void PcCtrlPositionner::Form_Unload() { drive().PositionerPanelOpen = false; }

void PcCtrlPositionner::setMotionControlsEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(PosMvtSeqTxt), static_cast<QWidget *>(PosSeqRunCmd),
                       static_cast<QWidget *>(PosSeqStopCmd), static_cast<QWidget *>(PosMvtReftxt),
                       static_cast<QWidget *>(PosGoCmd), static_cast<QWidget *>(PosStopCmd)})
        w->setEnabled(on);
}

void PcCtrlPositionner::setJogEnabled(bool on)
{
    JogMCmd->setEnabled(on);
    JogPCmd->setEnabled(on);
    Jog0Cmd->setEnabled(on);
}

void PcCtrlPositionner::PosInfoMvtCtrl()
{
    Handler guard(this);
    DriveState &s = drive();
    // Selecting a button below fires its click handler. Without this flag, merely showing the
    // state could send MA or AR to the drive and call this method again.
    PanelRefreshing = true;
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);

    if (s.ParamSS & kPowerStage) {
        PosSoftCOnBtn->setChecked(true);
        setMotionControlsEnabled(true);
        if (s.Family2Type8) {
            ReadDriveValue(QStringLiteral("MN"), s.ParamMN);
            const quint16 mn = quint16(s.ParamMN);
            // The gearing bit is tested first and wins over the jog bits: 0x4010 locks jog and
            // offers to disable gearing. With MN at 0 both jog and gearing are available. With
            // 0x0010 or 0x0020 jog stays available, but gearing has to wait until the jog ends.
            // Other values leave these controls as they were.
            if (mn & kGearing) {
                setJogEnabled(false);
                EnableDisableGearingCmd->setText(kDisableGearing);
                EnableDisableGearingCmd->setEnabled(true);
            } else if (mn == 0) {
                setJogEnabled(true);
                EnableDisableGearingCmd->setText(kEnableGearing);
                EnableDisableGearingCmd->setEnabled(true);
            } else if (mn & (kJogPlus | kJogMinus)) {
                setJogEnabled(true);
                EnableDisableGearingCmd->setText(kEnableGearing);
                EnableDisableGearingCmd->setEnabled(false);
            }
        }
    } else {
        PosSoftCOffBtn->setChecked(true);
        setMotionControlsEnabled(false);
        if (s.Family2Type8) {
            ReadDriveValue(QStringLiteral("MN"), s.ParamMN);
            EnableDisableGearingCmd->setText((quint16(s.ParamMN) & kGearing) ? kDisableGearing : kEnableGearing);
        }
    }

    PanelRefreshing = false;
}

// ---- power stage ---------------------------------------------------------------------------------

void PcCtrlPositionner::PosSoftCOnBtn_Click()
{
    if (PanelRefreshing)
        return;
    Handler guard(this);
    DriveState &s = drive();
    // Phasing matters only while the low four bits of CA are zero, the same condition under which
    // showPhasingButton offers the procedure.
    if ((s.ParamFA == 1 || (s.Family2Type8 && s.ParamFB != 0)) && (s.ParamCA & 0xF) == 0) {
        if (!motorPhased()) {
            MsgBox(kPhasingNotOk, MsgButtons::Ok, MsgIcon::Exclamation);
            // The click has already selected On, so the refresh is needed to bring the selection
            // back to what SS reports.
            PosInfoMvtCtrl();
            return;
        }
    }
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    // MA goes out only when the stage is off, a drive is connected and the enable check returns 1.
    // In every case the refresh below shows the state that SS then reports, so a refused check
    // does not leave On selected by the click alone.
    if (!HasStatusBit(kPowerStage) && s.DriveConnected && CheckEnableRunForMotion() == 1)
        SendDriveCommand(QStringLiteral("MA"));
    PosInfoMvtCtrl();
}

void PcCtrlPositionner::PosSoftCOffBtn_Click()
{
    if (PanelRefreshing)
        return;
    Handler guard(this);
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    // Without a drive there is nothing to command, so the bit is cleared in the stored SS and the
    // refresh can show the stage as off.
    if (s.DriveConnected)
        SendDriveCommand(QStringLiteral("AR"));
    else
        s.ParamSS &= ~kPowerStage;
    PosInfoMvtCtrl();
}

// A false result means MA was not sent, and the callers then drop the sequence or move. This
// includes the case where no drive is connected.
bool PcCtrlPositionner::switchOnFamily0()
{
    if (!drive().DriveConnected || CheckEnableRunForMotion() != 1)
        return false;
    SendDriveCommand(QStringLiteral("MA"));
    return true;
}

// ---- sequences and positioning --------------------------------------------------------------------

void PcCtrlPositionner::PosSeqRunCmd_Click()
{
    Handler guard(this);
    // Rounding comes before the range test, with ties going to the even number: 128.5 becomes 128
    // and is accepted, 128.6 becomes 129 and is refused.
    const qint64 n = roundHalfEven(leadingNumber(PosMvtSeqTxt->text()));
    if (n < 0 || n > 128) {
        MsgBox(QStringLiteral("Sequence number is out of range (0-128)."), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    if (family0Positioner(drive()) && !switchOnFamily0())
        return;
    // The number is sent in hexadecimal, so sequence 128 goes out as 80.
    SendDriveCommand(QStringLiteral("GO"), hexDigits(qint16(n)));
}

void PcCtrlPositionner::PosSeqStopCmd_Click()
{
    Handler guard(this);
    SendDriveCommand(QStringLiteral("SO"), QStringLiteral("FF"));
}

void PcCtrlPositionner::PosStopCmd_Click()
{
    Handler guard(this);
    SendDriveCommand(QStringLiteral("SO"), QStringLiteral("FF"));
}

// Turns the typed reference into drive units. An empty result means the operator has already been
// told of the range error, so callers just return.
std::optional<qint32> PcCtrlPositionner::driveTarget()
{
    const DriveState &s = drive();
    double value = leadingNumber(PosMvtReftxt->text());
    // With two decimal places, 12.5 becomes 1250. This mirrors the status poll, which divides PF
    // by the same power of ten for display.
    if (s.DriveIsPositioner)
        value *= std::pow(10.0, decimals(s));
    const qint64 target = roundHalfEven(value);
    // The test is made on the 64-bit value, before narrowing could wrap it. With three decimals,
    // 2147483.648 becomes 2147483648, one above the largest qint32, and is refused.
    if (target < std::numeric_limits<qint32>::min() || target > std::numeric_limits<qint32>::max()) {
        MsgBox(QStringLiteral("Reference position is out of valid range."), MsgButtons::Ok, MsgIcon::Critical);
        return std::nullopt;
    }
    return qint32(target);
}

void PcCtrlPositionner::sendTarget(qint32 target) { SendDriveCommandHex(QStringLiteral("MP"), target); }

void PcCtrlPositionner::PosGoCmd_Click()
{
    Handler guard(this);
    // The reference is checked before the power stage is touched, so a position out of range never
    // switches the motor on.
    const std::optional<qint32> target = driveTarget();
    if (!target)
        return;
    if (family0Positioner(drive()) && !switchOnFamily0())
        return;
    sendTarget(*target);
}

void PcCtrlPositionner::PosMvtReftxt_KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    Handler guard(this);
    // The field holds user units for Enter as for "Go"; Enter makes no enable check and
    // sends no "MA".
    if (const std::optional<qint32> target = driveTarget())
        sendTarget(*target);
}

// ---- jog and gearing ---------------------------------------------------------------------------------

void PcCtrlPositionner::jog(quint16 set, quint16 clear)
{
    Handler guard(this);
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("MN"), s.ParamMN);
    // The bits to set and clear are merged into the MN just read, so the remaining bits survive.
    // Jogging minus from 0x0010 gives 0x0030 after the OR and 0x0020 after the mask, so a change
    // of direction never leaves both jog bits set.
    const quint16 mn = quint16((quint16(s.ParamMN) | set) & ~clear);
    s.ParamMN = qint16(mn);
    SendDriveCommandHex(QStringLiteral("MN"), mn);
}

void PcCtrlPositionner::JogMCmd_Click() { jog(kJogMinus, kJogPlus); }

void PcCtrlPositionner::JogPCmd_Click() { jog(kJogPlus, kJogMinus); }

// Writes the whole MN word as zero, which ends gearing as well as jog. That is why the gearing
// button uses it for its disable action.
void PcCtrlPositionner::Jog0Cmd_Click()
{
    Handler guard(this);
    SendDriveCommand(QStringLiteral("MN"), QStringLiteral("0"));
}

void PcCtrlPositionner::EnableDisableGearingCmd_Click()
{
    // The caption serves as the state: PosInfoMvtCtrl sets it from the gearing bit of MN. Any text
    // other than kEnableGearing leads to the stop branch, so both places must share the same
    // constants.
    if (EnableDisableGearingCmd->text() == kEnableGearing)
        jog(kGearing, 0);
    else
        Jog0Cmd_Click();   // all manual motion off
}

// ---- brake, homing, phasing -----------------------------------------------------------------------------

void PcCtrlPositionner::PosDisableBrakeBtn_Click()
{
    Handler guard(this);
    // The caption tells releaseBrake whether the brake is already released. It is written by the
    // status poll, whose wording must stay identical to the text compared there.
    releaseBrake(PosDisableBrakeBtn->text());
    // The caption and the lamp follow the drive at the next status poll.
}

void PcCtrlPositionner::Cmd_SaveHoming_Click()
{
    Handler guard(this);
    DriveState &s = drive();
    const int answer =
        MsgBox(QStringLiteral("This command enable the positioner Absolute Mode and save the \n"
                              "current user position reference value in the EEPROM.\n"
                              "The homing procedure is no more necessary at the next amplifier power up. "),
               MsgButtons::OkCancel, MsgIcon::Exclamation, QStringLiteral("Velastro"));
    // The running check comes whatever the answer, with its message.
    const bool running = DriveMustBeStopped(true);
    if (running || answer != MsgOk)
        return;
    // TI is read first so that only the absolute-mode bit changes: 0x0006 is sent back as 0x0007.
    // The mode is set before SH saves the homing.
    ReadDriveValue(QStringLiteral("TI"), s.ParamTI, 0xFFFF);
    s.ParamTI |= kAbsoluteMode;
    SendDriveCommandHex(QStringLiteral("TI"), s.ParamTI);
    WaitSeconds(1.0f);
    RunDriveProcedure(QStringLiteral("SH"), QStringLiteral("Save homing"), false, 10, 20, true);
}

void PcCtrlPositionner::PosCtrlPhasingCmd_Click()
{
    Handler guard(this);
    runPhasingProcedure(PosCtrlPhasingCmd);
}

void PcCtrlPositionner::PosPcCtrlCloseCmd_Click()
{
    Handler guard(this);
    unload();
}

// Replaces the captions that Form_Load derived from the unit in UN; loading the panel again builds
// them anew.
void PcCtrlPositionner::setPositionCaptions(const QString &position, const QString &reference)
{
    MvtPosLab->setText(position);
    MvtRefLab->setText(reference);
}

} // namespace quorra

namespace quorra {

void PcCtrlPositionner::showBrake(const QColor &lamp, const QString &caption)
{
    PosSoftBrakeShp->setFillColor(lamp);
    // The status poll calls this repeatedly, so the caption is written only when it differs.
    if (PosDisableBrakeBtn->text() != caption)
        PosDisableBrakeBtn->setText(caption);
}

// Undoes the disabling done after a successful phasing, once the status poll finds the motor not
// phased. A hidden button stays hidden.
void PcCtrlPositionner::enablePhasing() { PosCtrlPhasingCmd->setEnabled(true); }

void PcCtrlPositionner::showSpeed(const QString &rpm) { PosMvtSpeedValLab->setText(rpm); }

// The text arrives already scaled and formatted by the status poll, with three decimals whatever
// DY says.
void PcCtrlPositionner::showPosition(const QString &text) { PosMvtPosValLab->setText(text); }

// The lock is only as recent as the last status poll, so Cmd_SaveHoming_Click still makes its own
// running check.
void PcCtrlPositionner::lockAbsoluteModeWhileRunning(bool running)
{
    AbsoluteModeFrm->setEnabled(!running);
    Cmd_SaveHoming->setEnabled(!running);
}

} // namespace quorra
