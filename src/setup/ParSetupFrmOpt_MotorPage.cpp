// The servo-motor page of the setup window: clearing the page's motor, locking and enabling
// its fields, laying the feedback-sensor fields out for a sensor kind, and entering the
// entry of a new motor (LeaveWizardMode ends it).
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "link/NumericChecks.h"
#include "link/ProcedureRunner.h"
#include "motors/MotorCompatibility.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"

#include <QTabBar>

#include <cmath>
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

// Sensor codes of the entries of the "Sensor Type" list, in list order.
constexpr qint16 kSensorTypeCodes[] = {-1, 0, 1, 2, 16, 17, 18, 20, 280, 536, -2};

void setShown(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

} // namespace

// ---- clearing the motor -----------------------------------------------------------------

void ParSetupFrmOpt::clearMotorListFields()
{
    MListTxt[0]->setText(QStringLiteral("0"));
    MListTxt[1]->setText(QStringLiteral("0"));
    for (int i = 2; i <= 6; ++i)
        MListTxt[i]->setText(QStringLiteral("0.0"));
    for (int i = 7; i <= 9; ++i)
        MListTxt[i]->clear();
}

void ParSetupFrmOpt::MotorReset(bool &eraseDriveMotor)
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    qint32 motorPage = 1;
    RefreshParamInfo(motorPage);
    SMMListCmbL->setCurrentIndex(-1);
    clearMotorListFields();
    MListTxt[7]->setVisible(false);
    MListLab[7]->setVisible(false);

    if (eraseDriveMotor) {
        // The drive forgets its motor; the bits above the identifier stay as read.
        s.ParamID &= qint32(0xFFFFC000u);
        SendDriveCommandHex(QStringLiteral("ID"), s.ParamID);
        st.SMSelectedMotor = -1;
        GISMMotorIdLab->setText(QStringLiteral("Brushless Motor"));
        s.ParametersModified = true;
        peerWindows().setEepromChecked(false);
    } else if (motorIdentifierOf(s.ParamID) != 0) {
        // The drive carries a motor that the list does not show.
        st.SMSelectedMotor = -2;
        GISMMotorIdLab->setText(QStringLiteral("User Motor"));
    } else {
        st.SMSelectedMotor = -1;
        GISMMotorIdLab->setText(QStringLiteral("Brushless Motor"));
    }

    // Without a motor the current loop goes back to the standard factors.
    if (drive().URating == 2) {
        st.KZ1Factor = st.KZ2Factor = static_cast<float>(19.0 / std::sqrt(3.0));
        st.KY1Factor = st.KY2Factor = static_cast<float>(36.0 / std::sqrt(3.0));
    } else {
        st.KZ1Factor = st.KZ2Factor = 19.0f;
        st.KY1Factor = st.KY2Factor = 36.0f;
    }
}

void ParSetupFrmOpt::MotorResetHC()
{
    Handler guard(this);
    clearMotorListFields();
    state().SMSelectedMotor = -1;
    SMMListCmbL->setCurrentIndex(-1);
    MParamFrm->setVisible(false);
}

// ---- locking and enabling the page's fields ---------------------------------------------

void ParSetupFrmOpt::MParamLock(bool &yesNo)
{
    MParamGPoleTxt->setReadOnly(yesNo);
    MParamGFOrderFrm->setEnabled(!yesNo);
    MPFBResOffsTxt->setReadOnly(yesNo);
    MPFBROWiringChk->setEnabled(!yesNo);
    MPFBResolTxt->setReadOnly(yesNo);
    MPFBZeroMarkPTxt->setReadOnly(yesNo);
}

void ParSetupFrmOpt::MParamEnable(bool &yesNo)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             MParamGPoleTxt, MParamGFOrder1Opt, MParamGFOrder2Opt, MPFBResOffsTxt, MPFBROWiringChk, MPFBResolTxt,
             MPFBZeroMarkPTxt, SMMPCTNBtn, SMMPCTPBtn, MPCLoopIDPTxt, MPCLoopIDITxt, MPCLoopIQPTxt, MPCLoopIQITxt})
        w->setEnabled(yesNo);
}

void ParSetupFrmOpt::LockMotorListFields(bool &lock)
{
    // A locked field shows its text, cannot be edited and is skipped by the Tab key; a
    // click still puts the caret in it, so that its text can be selected and copied.
    for (int i = 0; i <= 7; ++i)
        MListTxt[i]->setReadOnly(lock);
    for (int i = 0; i <= 7; ++i)
        MListTxt[i]->setFocusPolicy(lock ? Qt::ClickFocus : Qt::StrongFocus);
}

// ---- feedback-sensor fields -------------------------------------------------------------

void ParSetupFrmOpt::layoutFeedbackSensor(qint16 sensorCode, bool lowResolutionCaptions)
{
    State &st = state();
    DriveState &s = drive();

    st.MaxPolePairs = 32;
    MParamGPoleLab->setText(QStringLiteral("Pole pairs (1-32)"));
    s.ParamFA = 1;
    s.ParamCA = sensorCode;
    setShown({MPFBResolLab, MPFBResolTxt, MPFBZeroMarkPLab, MPFBZeroMarkPTxt}, true);

    const QString res64 = lowResolutionCaptions ? QStringLiteral("Resolution (ppr) 64-1000000")
                                                : QStringLiteral("Resolution (ppr) 500-1000000");
    const QString res16 = lowResolutionCaptions ? QStringLiteral("Resolution (ppr) 16-1000000")
                                                : QStringLiteral("Resolution (ppr) 500-1000000");
    const QString hes = QStringLiteral("HES offset (°electric)");
    const QString enc = QStringLiteral("Encoder offset (°electric)");
    const QString ttl = QStringLiteral("TTL incremental encoder");
    const QString sinCos = QStringLiteral("Sin/Cos incremental encoder");
    const QString br = QStringLiteral("\r\n");

    // The offset row: its caption, the angle of the drive word in whole degrees, shown with
    // the reversed-wiring check box.
    auto offsetFrom = [&](const QString &caption, qint32 raw) {
        MPFBResOffsLab->setText(caption);
        MPFBResOffsTxt->setText(QString::number(roundHalfEven(RawToPhaseAngle(raw, s.ParamNP))));
        setShown({MPFBResOffsLab, MPFBResOffsTxt, MPFBROWiringChk}, true);
    };
    auto noOffset = [&] { setShown({MPFBResOffsLab, MPFBResOffsTxt, MPFBROWiringChk}, false); };
    // Resolver and SinCos tracks: an offset without wiring, resolution or zero mark.
    auto track = [&](const QString &info, const QString &caption) {
        MPFBInfoLab->setText(info);
        offsetFrom(caption, s.ParamCL);
        setShown({MPFBROWiringChk, MPFBResolLab, MPFBResolTxt, MPFBZeroMarkPLab, MPFBZeroMarkPTxt}, false);
        s.ParamFA = 2;
    };
    auto encoder = [&](const QString &info, const QString &resolution) {
        MPFBInfoLab->setText(info);
        MPFBResolLab->setText(resolution);
    };

    if (sensorCode == -1) {
        track(QStringLiteral("Single turn absolute resolver"), QStringLiteral("Resolver offset (0-360°)"));
        return;
    }
    if (sensorCode == -2) {
        track(QStringLiteral("SinCos tracks"), QStringLiteral("Position offset (0-360°)"));
        return;
    }
    switch (sensorCode & 0xFF) {
    case 0:
        encoder(ttl, res64);
        noOffset();
        break;
    case 1:
        encoder(ttl + br + QStringLiteral("60° HES type"), res64);
        offsetFrom(hes, s.ParamCH);
        break;
    case 2:
        encoder(ttl + br + QStringLiteral("120° HES type"), res64);
        offsetFrom(hes, s.ParamCH);
        break;
    case 16:
        encoder(sinCos, res16);
        noOffset();
        break;
    case 17:
        encoder(sinCos + br + QStringLiteral("60° HES type"), res16);
        offsetFrom(hes, s.ParamCH);
        break;
    case 18:
        encoder(sinCos + br + QStringLiteral("120° HES type"), res16);
        offsetFrom(hes, s.ParamCH);
        break;
    case 20:
        encoder(QStringLiteral("Absolute single turn Sin/Cos encoder"), res16);
        offsetFrom(enc, s.ParamCL);
        break;
    case 24:
        // A serial protocol other than these two keeps the caption it had.
        if ((sensorCode & 0xFFF) == 0x118)
            MPFBInfoLab->setText(QStringLiteral("Endat encoder"));
        else if ((sensorCode & 0xFFF) == 0x218)
            MPFBInfoLab->setText(QStringLiteral("Hiperface encoder"));
        MPFBResolLab->setText(res16);
        offsetFrom(enc, s.ParamCL);
        break;
    default:
        MPFBInfoLab->setText(QStringLiteral("Unknown type"));
        break;
    }
}

void ParSetupFrmOpt::FeedBackSensorInit(qint16 &FBSType)
{
    Handler guard(this);
    const DriveState &s = drive();
    layoutFeedbackSensor(FBSType, true);
    SMFBInfoLab->setText(MPFBInfoLab->text());
    MPFBResolTxt->setText(QString::number(s.ParamRX));
    SMFBResolTxt->setText(MPFBResolTxt->text());
    MPFBZeroMarkPTxt->setText(QString::number(s.ParamZN));
    SMFBZeroMarkPTxt->setText(MPFBZeroMarkPTxt->text());
}

void ParSetupFrmOpt::SMMTypeImgC_Click()
{
    Handler guard(this);
    const DriveState &s = drive();
    const int index = SMMTypeImgC->currentIndex();
    if (index < 0 || index >= int(std::size(kSensorTypeCodes)))
        return;
    // Firmware that takes encoders of 64 or 16 pulses per revolution (and any drive when
    // none is linked).
    const bool lowCaptions = ((s.Family2Type12 || s.Family2Type3) && (s.ParamVE & 0xFFF0) >= Firmware::kLowResolution)
                             || (s.Family2Type8 && (s.ParamVE & 0xFFFF) >= Firmware::kType8LowResolution) || !s.DriveOnline;
    layoutFeedbackSensor(kSensorTypeCodes[index], lowCaptions);
    SMFBInfoLab->setText(MPFBInfoLab->text());
    MPFBResolTxt->setText(QString::number(s.ParamRX));
    SMFBResolTxt->setText(MPFBResolTxt->text());
    SMFBZeroMarkPTxt->setText(MPFBZeroMarkPTxt->text());
}

// ---- new motor --------------------------------------------------------------------------

void ParSetupFrmOpt::disableAllTabs()
{
    // Only the tabs are locked: the page shown stays usable. A tab bar moves away from a
    // tab that is disabled while another tab is enabled: the tab shown is disabled last, so
    // that its page stays shown.
    QTabBar *tabs = ParSetupSSTab->tabBar();
    const int shown = ParSetupSSTab->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
        if (i != shown)
            tabs->setTabEnabled(i, false);
    }
    if (shown >= 0)
        tabs->setTabEnabled(shown, false);
}

void ParSetupFrmOpt::SMNewMotorCmd_Click()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    if (s.DriveFaulty) {
        MsgBox(QStringLiteral("The commissioning of a new motor cannot be performed because the drive is faulty."),
               MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    if (DriveMustBeStopped(true))
        return;

    // Close the motor page's function shown.
    if (st.SMSelectedItem != 0) {
        if (st.SMSelectedFrame) {
            st.SMSelectedFrame->setVisible(false);
            st.SMSelectedFrame = nullptr;
            if (SMAdvFctImgC->count() > st.SMAdvFctBaseCount) {
                SMAdvFctImgC->removeItem(0);
                setListText(SMAdvFctImgC, QStringLiteral("Advanced Functions"));
            }
        }
        st.SMSelectedItem = 0;
    }

    ParSetCancelCmd->setText(QStringLiteral("Quit"));
    SMNewMotorCmd->setEnabled(false);
    SMMListCmbL->setEnabled(false);
    SMAdvFctImgC->setEnabled(false);
    if (!StartWzrdcmd->isHidden()) {
        StartWzrdcmd->setVisible(false);
        ParSetNextCmd->setVisible(true);
        ParSetApplyCmd->setVisible(false);
    }

    bool eraseDriveMotor = true;
    MotorReset(eraseDriveMotor);

    // The PC takes control of the drive, with the power stage off.
    SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));
    SendDriveCommand(QStringLiteral("AR"));
    linkUi().InfoMvtCtrlVSpeed();
    peerWindows().setDriveControlFramesEnabled(false);
    peerWindows().setConnectCommandsEnabled(false);

    st.WizardStep = 1;
    st.NewMotorActivated = true;
    MotorListFrm[0]->setVisible(false);
    MParamFrm->setEnabled(true);
    MParamFrm->setVisible(false);

    const bool newer = isNewerFamily2(s);
    if (s.ParamFA == 2 && newer && s.ParamFB != 0) {
        SMFeedBSFrm->setVisible(true);
        st.WizardStep = 11;
    } else if (s.ParamFA == 2) {
        SMTSensorFrm->setVisible(true);
        const bool thresholds = s.DriveTypeIs3 || newer;
        for (QWidget *w : {static_cast<QWidget *>(SMWarLab), static_cast<QWidget *>(SMWarTxt),
                           static_cast<QWidget *>(SMErrLab), static_cast<QWidget *>(SMErrTxt)})
            w->setEnabled(thresholds);
        CurrntLoopFrm->setVisible(true);
    } else if (s.ParamFA == 1) {
        SMFeedBSFrm->setVisible(true);
    } else {
        ParSetupSSTab->setCurrentIndex(2);
        st.WizardStep = 2;
    }

    disableAllTabs();
}

} // namespace quorra
