#include "main/PcCtrlVarSpeed.h"

#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "link/ProcedureRunner.h"
#include "main/P55.h"
#include "main/PanelSupport.h"
#include "main/ParSetupFrmOpt.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

#include <QMdiSubWindow>

namespace quorra {

namespace {

// "SS"
constexpr qint32 kPcReference = 0x0002;
constexpr qint32 kPcControl = 0x0040;
constexpr qint32 kPositionController = 0x0800;
constexpr qint32 kSpeedControllerField = 0x3400;
// "DO", "DM"
constexpr qint32 kBrakeOutput = 0x0001;

bool newerFamily2(const DriveState &s) { return s.Family2Type12 || s.Family2Type3 || s.Family2Type8; }

// The motor must be phased before the drive may be enabled.
bool phasingCondition(const DriveState &s)
{
    return (s.ParamFA == 1 || (newerFamily2(s) && s.ParamFB != 0)) && (s.ParamCA & 0xF) == 0;
}

qint64 rpmOf(qint16 driveSpeed) { return roundHalfEven(double(driveSpeed) * drive().SpeedScale); }

} // namespace

PcCtrlVarSpeed::PcCtrlVarSpeed()
{
    setupUi(this);
    onSelected(BtnOff, this, [this] { BtnOff_Click(); });
    onSelected(BtnDigital, this, [this] { BtnDigital_Click(); });
    onSelected(BtnAnalog, this, [this] { BtnAnalog_Click(); });
    onSelected(ControllerPBtn, this, [this] { ControllerPBtn_Click(); });
    onSelected(ControllerPIBtn, this, [this] { ControllerPIBtn_Click(); });
    onSelected(ControllerPI2Btn, this, [this] { ControllerPI2Btn_Click(); });
    onSelected(ControllerPosBtn, this, [this] { ControllerPosBtn_Click(); });
    connect(JogMCmd, &QPushButton::clicked, this, [this] { JogMCmd_Click(); });
    connect(JogPCmd, &QPushButton::clicked, this, [this] { JogPCmd_Click(); });
    connect(Jog0Cmd, &QPushButton::clicked, this, [this] { Jog0Cmd_Click(); });
    connect(SpeedRefTxt, &QLineEdit::returnPressed, this, [this] { SpeedRefTxt_KeyPress(13); });
    connect(DisableBrakeBtn, &QPushButton::clicked, this, [this] { DisableBrakeBtn_Click(); });
    connect(PcCtrlPhasingCmd, &QPushButton::clicked, this, [this] { PcCtrlPhasingCmd_Click(); });
    connect(PcCtrlCloseCmd, &QPushButton::clicked, this, [this] { PcCtrlCloseCmd_Click(); });
}

// ---- load, unload, refresh -------------------------------------------------------------------

void PcCtrlVarSpeed::Form_Load()
{
    Handler guard(this);
    DriveState &s = drive();
    showDriveReference();

    // The setup window may hold the drive (wizard, new motor): the main window keeps that.
    const P55 *main = P55::ifLoaded();
    DrvCtrlFrm->setEnabled(!main || main->driveControlFramesEnabled());

    // The form stacks the drive-control frame, the phasing button and the controller frame
    // in that order, which is the order of every layout the drive kinds call for; each kind
    // only shows or hides them.
    if (s.Family2Type12)
        ControllerFrm->setVisible(true);

    if (s.ParamFA == 1 || newerFamily2(s))
        showPhasingButton(PcCtrlPhasingCmd);

    if (s.DriveTypeIs3 || s.DriveIsPositioner) {
        BtnAnalog->setEnabled(false);
        uncheck(BtnAnalog);
        BtnAnalog->setVisible(false);
        BrakeShp->setVisible(true);
        DisableBrakeBtn->setVisible(true);
    }

    if (s.DriveTypeIs3) {
        ControllerFrm->setVisible(true);
        ReadDriveValue(QStringLiteral("DO"), s.ParamDO, 0xFFFFFFFF);
        showBrakeOutput(s.ParamDO);
        ReadDriveValue(QStringLiteral("DM"), s.ParamDM, 0xFFFFFFFF);
        DisableBrakeBtn->setEnabled(s.ParamDM & 0x0001);
    }

    adjustSize();
    if (QMdiSubWindow *f = mdiFrame())
        f->adjustSize();
}

void PcCtrlVarSpeed::Form_Unload()
{
    drive().SoftwareControl = false;
    drive().VarSpeedPanelOpen = false;
}

void PcCtrlVarSpeed::InfoMvtCtrlVSpeed()
{
    Handler guard(this);
    // Events run during the wait: a poll tick or another click may come in before the flag
    // is set.
    WaitSeconds(1.0f);

    DriveState &s = drive();
    PanelRefreshing = true;
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);

    if (s.DriveTypeIs3 || s.Family2Type12) {
        s.ControllerClicksArmed = false;
        if (s.ParamSS & kPositionController) {
            selectController(SetupUi::Controller::Position);
        } else {
            switch (s.ParamSS & kSpeedControllerField) {
            case 0x0400:
                selectController(SetupUi::Controller::PI);
                break;
            case 0x1000:
                selectController(SetupUi::Controller::P);
                break;
            case 0x2000:
                selectController(SetupUi::Controller::PI2);
                break;
            default:
                break;   // the selection stays as it is
            }
        }
        s.ControllerClicksArmed = true;
    }

    bool referenceControls = false;
    if (s.ParamSS & kPowerStage) {
        if ((s.ParamSS & kPcReference) || s.DriveTypeIs3) {
            BtnDigital->setChecked(true);
            BtnDigital->setEnabled(true);
            BtnOff->setEnabled(true);
            BtnAnalog->setEnabled(false);
            referenceControls = true;
        } else {
            BtnAnalog->setChecked(true);
            BtnAnalog->setEnabled(true);
            BtnOff->setEnabled(true);
            BtnDigital->setEnabled(false);
        }
    } else {
        BtnOff->setChecked(true);
        BtnOff->setEnabled(true);
        BtnDigital->setEnabled(true);
        if (!s.DriveTypeIs3 && !s.DriveIsPositioner)
            BtnAnalog->setEnabled(true);
    }
    for (QWidget *w : {static_cast<QWidget *>(SpeedRefLab), static_cast<QWidget *>(SpeedRefTxt),
                       static_cast<QWidget *>(JogLab), static_cast<QWidget *>(JogMCmd),
                       static_cast<QWidget *>(Jog0Cmd), static_cast<QWidget *>(JogPCmd)})
        w->setEnabled(referenceControls);

    PanelRefreshing = false;
}

void PcCtrlVarSpeed::showDriveReference()
{
    qint16 cv = 0;
    ReadDriveValue(QStringLiteral("CV"), cv);
    SpeedRefTxt->setText(QString::number(rpmOf(cv)));
}

// ---- power stage and reference ---------------------------------------------------------------

void PcCtrlVarSpeed::BtnOff_Click()
{
    if (PanelRefreshing)
        return;
    Handler guard(this);
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    if (s.SoftwareControl) {
        if (!HasStatusBit(kPcControl))
            SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));
        if (s.DriveConnected)
            SendDriveCommand(QStringLiteral("AR"));
        else
            s.ParamSS &= ~kPowerStage;
    }
    InfoMvtCtrlVSpeed();
}

bool PcCtrlVarSpeed::PhasingRefusesEnable()
{
    if (!phasingCondition(drive()) || motorPhased())
        return false;
    MsgBox(kPhasingNotOk, MsgButtons::Ok, MsgIcon::Exclamation);
    InfoMvtCtrlVSpeed();
    return true;
}

void PcCtrlVarSpeed::BtnDigital_Click()
{
    if (PanelRefreshing)
        return;
    Handler guard(this);
    if (PhasingRefusesEnable())
        return;
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    if (s.SoftwareControl) {
        if (!HasStatusBit(kPcControl))
            SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));
        if (!HasStatusBit(kPowerStage) && s.DriveConnected && CheckEnableForMotion() == 1) {
            SendDriveCommand(QStringLiteral("DI"));
            SendDriveCommand(QStringLiteral("MA"));
        }
    }
    InfoMvtCtrlVSpeed();
}

void PcCtrlVarSpeed::BtnAnalog_Click()
{
    if (PanelRefreshing)
        return;
    Handler guard(this);
    if (PhasingRefusesEnable())
        return;
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    if (s.SoftwareControl) {
        if (!HasStatusBit(kPcControl))
            SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));
        if (!HasStatusBit(kPowerStage) && s.DriveConnected) {
            const int answer = MsgBox(QStringLiteral("The drive will be controlled by an external input signal.\n"
                                                     "Do you really want to continue ?"),
                                      MsgButtons::YesNo, MsgIcon::Exclamation);
            if (answer == MsgYes) {
                SendDriveCommand(QStringLiteral("AN"));
                SendDriveCommand(QStringLiteral("MA"));
            }
        }
    }
    InfoMvtCtrlVSpeed();
}

// ---- speed reference and jog -----------------------------------------------------------------

void PcCtrlVarSpeed::jog(quint8 direction)
{
    Handler guard(this);
    const DriveState &s = drive();
    if (s.DriveFaulty) {
        MsgBox(QStringLiteral("Jog cannot be performed because the drive is faulty."), MsgButtons::Ok,
               MsgIcon::Critical);
        return;
    }
    if (ControllerPosBtn->isChecked() && (s.Family2Type12 || s.DriveTypeIs3)) {
        MsgBox(QStringLiteral("Drive is in position mode!\nTo use the Jog function,\nplease select a speed mode."),
               MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    JogDirection = direction;
    SendSpeedReference(JogDirection);
}

void PcCtrlVarSpeed::JogMCmd_Click() { jog(2); }

void PcCtrlVarSpeed::JogPCmd_Click() { jog(1); }

void PcCtrlVarSpeed::Jog0Cmd_Click()
{
    Handler guard(this);
    JogDirection = 0;
    SendDriveCommand(QStringLiteral("CV"), QStringLiteral("0"));
}

void PcCtrlVarSpeed::SpeedRefTxt_KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    Handler guard(this);
    if (JogDirection != 0)
        SendSpeedReference(JogDirection);
}

void PcCtrlVarSpeed::SendSpeedReference(quint8 direction)
{
    const DriveState &s = drive();
    const QString text = SpeedRefTxt->text();
    if (!IsIntegerNumber(text)) {
        MsgBox(QStringLiteral("Reference Speed value is not valid\nThe value must be an integer"), MsgButtons::Ok,
               MsgIcon::Critical);
        SpeedRefTxt->setFocus();
        return;
    }
    const float speed = float(leadingNumber(text));
    const float max = float(s.MaxSpeedRpm);
    if (-max <= speed && speed <= max) {
        float value = float((direction == 2 ? -double(speed) : double(speed)) / s.SpeedScale);
        ClampToInteger(value);
        SendDriveCommandHex(QStringLiteral("CV"), toInt32HalfEven(double(value)));
    } else {
        const QString bound = QString::number(s.MaxSpeedRpm);
        MsgBox(QStringLiteral("Reference speed is out of valid range (-") + bound + QStringLiteral(" to ") + bound +
                   QStringLiteral(")."),
               MsgButtons::Ok, MsgIcon::Critical);
        showDriveReference();
    }
}

// ---- brake -----------------------------------------------------------------------------------------

void PcCtrlVarSpeed::DisableBrakeBtn_Click()
{
    Handler guard(this);
    DriveState &s = drive();
    const QString caption = DisableBrakeBtn->text();
    if (s.DriveIsPositioner) {
        releaseBrake(caption);
    } else if (s.DriveTypeIs3) {
        if (caption == QLatin1String("Disable brake")) {
            if (MsgBox(kBrakeQuestion, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgYes)
                return;
            if (s.DriveFaulty && s.DriveConnected) {
                MsgBox(kBrakeFaulty, MsgButtons::Ok, MsgIcon::Critical);
                return;
            }
            ReadDriveValue(QStringLiteral("DO"), s.ParamDO, 0xFFFFFFFF);
            s.ParamDO |= kBrakeOutput;
        } else {
            ReadDriveValue(QStringLiteral("DO"), s.ParamDO, 0xFFFFFFFF);
            s.ParamDO &= ~kBrakeOutput;
        }
        SendDriveCommandHex(QStringLiteral("DO"), s.ParamDO);
    }
    // The caption and the lamp follow the drive at the next status poll.
}

// ---- controller type -------------------------------------------------------------------------------

void PcCtrlVarSpeed::sendController(const QString &command)
{
    if (!drive().ControllerClicksArmed)
        return;
    Handler guard(this);
    SendDriveCommand(command);
    qint32 servoLoopPage = 16;
    ParSetupFrmOpt::instance().RefreshParamInfo(servoLoopPage);
}

void PcCtrlVarSpeed::ControllerPBtn_Click() { sendController(QStringLiteral("MU")); }

void PcCtrlVarSpeed::ControllerPIBtn_Click() { sendController(QStringLiteral("MV")); }

void PcCtrlVarSpeed::ControllerPI2Btn_Click() { sendController(QStringLiteral("MW")); }

void PcCtrlVarSpeed::ControllerPosBtn_Click() { sendController(QStringLiteral("MI")); }

// ---- phasing and close -----------------------------------------------------------------------------

void PcCtrlVarSpeed::PcCtrlPhasingCmd_Click()
{
    Handler guard(this);
    runPhasingProcedure(PcCtrlPhasingCmd);
}

void PcCtrlVarSpeed::PcCtrlCloseCmd_Click()
{
    Handler guard(this);
    unload();
}

} // namespace quorra

namespace quorra {

void PcCtrlVarSpeed::showBrake(const QColor &lamp, const QString &caption)
{
    BrakeShp->setFillColor(lamp);
    if (DisableBrakeBtn->text() != caption)
        DisableBrakeBtn->setText(caption);
}

void PcCtrlVarSpeed::showBrakeOutput(qint32 outputs)
{
    if (outputs & kBrakeOutput)
        showBrake(QColor(255, 255, 255), QStringLiteral("Enable brake"));
    else
        showBrake(QColor(255, 0, 0), QStringLiteral("Disable brake"));
}

void PcCtrlVarSpeed::enablePhasing() { PcCtrlPhasingCmd->setEnabled(true); }

void PcCtrlVarSpeed::showSpeed(const QString &rpm) { SpeedValLab->setText(rpm); }

void PcCtrlVarSpeed::lockWhileRunning(bool running) { ControllerFrm->setEnabled(!running); }

void PcCtrlVarSpeed::selectController(SetupUi::Controller controller)
{
    QRadioButton *option = nullptr;
    switch (controller) {
    case SetupUi::Controller::P:
        option = ControllerPBtn;
        break;
    case SetupUi::Controller::PI:
        option = ControllerPIBtn;
        break;
    case SetupUi::Controller::PI2:
        option = ControllerPI2Btn;
        break;
    case SetupUi::Controller::Position:
        option = ControllerPosBtn;
        break;
    }
    if (option)
        option->setChecked(true);
}

} // namespace quorra
