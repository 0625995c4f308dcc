// "Next >": the guided procedures of the setup window. One press checks and sends what the
// page or frame shown holds and moves on: the setup wizard (motor, current limit, speed
// limit, encoder output, servo loop), the commissioning of a new motor (the motor steps and
// the current limit page) and the entry of a motor into the user-motor list. On the motor
// page the step is kept in WizardStep; EndMotorSetup is the common end of the motor part.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "link/ProcedureRunner.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/SetupLayout.h"
#include "setup/SetupSends.h"
#include "setup/SetupUi.h"

#include <QComboBox>

namespace quorra {

namespace {

const QString kBr = QStringLiteral("\r\n");
const QString kAutophasingTitle = QStringLiteral("Velastro  -  Auto-phasing Procedure");
const QString kWizardTitle = QStringLiteral("Velastro  -  Wizard Procedure");
const QString kContinueSetup = QStringLiteral("Do you want to continue setup procedure ?");
const QString kAutophasingError = QStringLiteral("Auto-phasing procedure error.");

// Steps of the motor page kept in WizardStep.
enum MotorStep : qint16 {
    // Zero is also the resting value: wizardCurrentLimit reads it as no motor entry under way and
    // goes on to the speed limit page without auto-phasing.
    MotorListStep = 0,
    CurrentLoopStep = 1,       // T° sensor and current loop, or the feedback sensor
    // No branch of wizardMotorStep handles this value. It only has to differ from MotorListStep,
    // so that the next press on the current limit page leads into the auto-phasing.
    CurrentLimitReached = 2,
    PhaseLeadStep = 5,
    MotorParametersStep = 6,
    IdentificationStep = 7,
    Family2FeedbackStep = 11,
};

constexpr qint32 kHighestResolution = 1000000;
// The zero mark message in wizardFeedbackFields spells out 0 - 15 as text, so a new limit here
// needs that text changed too.
constexpr qint32 kHighestZeroMarkPitch = 15;

void critical(const QString &text, const QString &title = QString())
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, title);
}

// The question after a failed wizard step. Once the link is gone another try could only fail
// again, without a word: Retry then ends the wizard as Abort does.
int askToContinueSetup()
{
    const int answer = MsgBox(kContinueSetup, MsgButtons::AbortRetryIgnore, MsgIcon::Exclamation, kWizardTitle);
    return answer == MsgRetry && !drive().DriveConnected ? MsgAbort : answer;
}

} // namespace

void ParSetupFrmOpt::ParSetNextCmd_Click()
{
    Handler guard(this);
    State &st = state();
    const DriveState &s = drive();

    // The user-motor entry branches off before the fault test, so a faulty drive does not stop it.
    if (st.SMSelectedItem >= 4) {
        userMotorEntryNext();
        return;
    }
    if (s.DriveFaulty) {
        critical(st.WizardActivated
                     ? QStringLiteral("Drive Setup Wizard cannot be continued because the drive is faulty.") + kBr
                           + QStringLiteral("Try to eliminate the fault before proceeding.")
                     : QStringLiteral("The commissioning of a new motor cannot be continued because the drive is "
                                      "faulty.")
                           + kBr + QStringLiteral("Try to breakdown the fault before proceeding."));
        return;
    }
    const int page = ParSetupSSTab->currentIndex();
    // The button is disabled before the tuning starts, so it takes no second press while
    // wizardServoLoop is running.
    if (page == 5)
        ParSetNextCmd->setEnabled(false);
    switch (page) {
    case 1: {
        wizardMotorStep();
        // The motor page is read back whichever way its step ended.
        qint32 motorPage = 1;
        // RefreshParamInfo is given one bit per page: 1, 2, 4, 8 and 16 for pages 1 to 5.
        // EndMotorSetup passes their sum, 31, for all five.
        RefreshParamInfo(motorPage);
        break;
    }
    case 2:
        wizardCurrentLimit();
        break;
    case 3:
        // The page is left only when its values were applied; otherwise the window stays on it and
        // the next press tries again.
        if (ApplySpeedLimits()) {
            ParSetupSSTab->setCurrentIndex(s.DriveTypeIs3 ? 5 : 4);
            qint32 speedLimit = 4;
            RefreshParamInfo(speedLimit);
        }
        break;
    case 4:
        if (ApplyEncoderOutput()) {
            ParSetupSSTab->setCurrentIndex(5);
            qint32 encoderOutput = 8;
            RefreshParamInfo(encoderOutput);
        }
        break;
    case 5:
        wizardServoLoop();
        break;
    default:
        break;
    }
}

// ---- the motor page ---------------------------------------------------------------------

void ParSetupFrmOpt::wizardMotorStep()
{
    // A refused entry leaves WizardStep unchanged, so the next press runs the same handler again;
    // the handlers move the step on only after their checks.
    switch (state().WizardStep) {
    case MotorListStep:
        wizardMotorList();
        break;
    case Family2FeedbackStep:
        wizardFamily2Feedback();
        break;
    case CurrentLoopStep:
        wizardCurrentLoop();
        break;
    case PhaseLeadStep:
        wizardPhaseLead();
        break;
    case MotorParametersStep:
        wizardMotorParameters();
        break;
    case IdentificationStep:
        wizardNewMotorIdentification();
        break;
    default:
        break;
    }
}

// The next press handles both frames in wizardCurrentLoop. On drives without adjustable thresholds
// the warning and error fields are disabled, not hidden.
void ParSetupFrmOpt::showTemperatureSensorFrame()
{
    const DriveState &s = drive();
    SMTSensorFrm->setVisible(true);
    const bool thresholds = s.DriveTypeIs3 || isNewerFamily2(s);
    for (QWidget *w : std::initializer_list<QWidget *>{SMWarLab, SMWarTxt, SMErrLab, SMErrTxt})
        w->setEnabled(thresholds);
    CurrntLoopFrm->setVisible(true);
}

// Chooses the path of a motor that was not picked from the list. Newer family-2 drives with FB
// other than 0 start with the feedback fields, other family-2 drives with temperature sensor and
// current loop, family 1 with its feedback fields; the rest go directly to the current limit page.
void ParSetupFrmOpt::wizardMotorList()
{
    State &st = state();
    const DriveState &s = drive();
    // A motor chosen in the list has been sent to the drive already.
    if (SMMListCmbL->currentIndex() >= 0) {
        ParSetupSSTab->setCurrentIndex(2);
        return;
    }
    SMMListCmbL->setEnabled(false);
    // Set as the default before the branches. On the last branch it stays at 1, and being other
    // than 0 is what makes wizardCurrentLimit run the auto-phasing.
    st.WizardStep = CurrentLoopStep;
    MotorListFrm[0]->setVisible(false);
    MParamFrm->setVisible(false);
    if (s.ParamFA == 2 && isNewerFamily2(s) && s.ParamFB != 0) {
        SMFeedBSFrm->setVisible(true);
        st.WizardStep = Family2FeedbackStep;
    } else if (s.ParamFA == 2) {
        showTemperatureSensorFrame();
    } else if (s.ParamFA == 1) {
        SMFeedBSFrm->setVisible(true);
    } else {
        ParSetupSSTab->setCurrentIndex(2);
    }
}

// Serves both encoder families: family 1 calls it with 500 and RC, newer family 2 with the drive's
// own minimum and RX. Both fields are checked before anything is sent, so a refusal leaves the
// drive as it was. The value is kept in ParamRX whichever mnemonic carries it.
bool ParSetupFrmOpt::wizardFeedbackFields(qint32 lowest, const char *resolutionMnemonic)
{
    DriveState &s = drive();
    const QString resolution = SMFBResolTxt->text();
    if (!ParamValidInt(resolution, lowest, kHighestResolution)) {
        // The message of the family-2 feedback frame, whose bounds vary, ends without a period.
        const bool finalPeriod = qstrcmp(resolutionMnemonic, "RC") == 0;
        critical(QStringLiteral("Resolution value is not valid.") + kBr
                 + QStringLiteral("The value must be an Integer within %1 - %2%3")
                       .arg(lowest)
                       .arg(kHighestResolution)
                       .arg(finalPeriod ? QStringLiteral(".") : QString()));
        return false;
    }
    if (!ParamValidInt(SMFBZeroMarkPTxt->text(), 0, kHighestZeroMarkPitch)) {
        critical(QStringLiteral("Zero mark pitch value is not valid.") + kBr
                 + QStringLiteral("The value must be an Integer within 0 - 15."));
        return false;
    }
    s.ParamRX = toInt32HalfEven(leadingNumber(resolution));
    SendDriveCommandHex(QLatin1String(resolutionMnemonic), s.ParamRX);
    ResCodFixValLab->setText(resolution + QStringLiteral(" ppr"));
    ReadDriveValue(QStringLiteral("DR"), s.ParamDR, 0xFFFF);
    // The output resolution shown is the encoder resolution divided by 2 to the power DR: 4096
    // with DR 2 gives 1024 ppr. The range test keeps the shift within a signed 32-bit value; for a
    // DR outside 0 to 30 the result is 0.
    const qint32 divided = (s.ParamDR >= 0 && s.ParamDR < 31) ? s.ParamRX / (qint32(1) << s.ParamDR) : 0;
    GIEOEncResTLab->setText(QString::number(divided) + QStringLiteral(" ppr"));
    s.ParamIC = MPFBPulsesInterpChk->isChecked() ? 1 : 0;
    SendDriveCommandHex(QStringLiteral("IC"), s.ParamIC);
    s.ParamZN = toInt32HalfEven(leadingNumber(SMFBZeroMarkPTxt->text()));
    SendDriveCommandHex(QStringLiteral("ZN"), s.ParamZN);
    SMFeedBSFrm->setVisible(false);
    return true;
}

void ParSetupFrmOpt::wizardFamily2Feedback()
{
    const DriveState &s = drive();
    if (!isNewerFamily2(s) || s.ParamFB == 0)
        return;
    if (!wizardFeedbackFields(MinimumEncoderResolution(), "RX"))
        return;
    state().WizardStep = CurrentLoopStep;
    showTemperatureSensorFrame();
}

void ParSetupFrmOpt::wizardCurrentLimitReached()
{
    state().WizardStep = CurrentLimitReached;
    ParSetupSSTab->setCurrentIndex(2);
    CLimI2TFusBtn->setChecked(true);
}

// One step serves two families. Family 1 has its feedback fields checked and sent here; family 2
// has its current loop gains calculated and sent, then its sensor type and thresholds checked. For
// other families the press changes nothing.
void ParSetupFrmOpt::wizardCurrentLoop()
{
    const DriveState &s = drive();
    if (s.ParamFA == 1) {
        if (wizardFeedbackFields(500, "RC"))
            wizardCurrentLimitReached();
        return;
    }
    if (s.ParamFA != 2)
        return;

    if (!CLoopCalculate())
        return;
    sendIndexed("KZ1", s.ParamKZ1);
    sendIndexed("KZ2", s.ParamKZ2);
    sendIndexed("KY1", s.ParamKY1);
    sendIndexed("KY2", s.ParamKY2);
    if (!SMCTNBtn->isChecked() && !SMCTPBtn->isChecked()) {
        critical(QStringLiteral("Please select motor T° sensor type."));
        return;
    }
    if (s.DriveTypeIs3 || s.Family2Type12 || s.Family2Type8) {
        // Each threshold valid by itself goes to the drive, even when the pair is refused.
        const bool errorValid = IsNumberInRange(SMMPErrTxt->text(), 0.0, 4.8);
        const bool warningValid = IsNumberInRange(SMMPWarTxt->text(), 0.0, 4.8);
        const bool accepted = CheckTemperatureThresholds();
        if (errorValid)
            sendIndexed("TM1", s.ParamTM1);
        if (warningValid)
            sendIndexed("TM2", s.ParamTM2);
        // In OfflineMode refused thresholds do not hold up the procedure.
        if (!accepted && !s.OfflineMode)
            return;
    }
    wizardCurrentLimitReached();
    SMTSensorFrm->setVisible(false);
    CurrntLoopFrm->setVisible(false);
    SMNewMotorCmd->setEnabled(false);
    MListTxt[6]->setText(SMCLInductTxt->text());
}

// The tests come first: the calculation, then the stopped drive, then a lead of 0 to 3. If one
// fails, the step stays at PhaseLeadStep and AF is not sent.
void ParSetupFrmOpt::wizardPhaseLead()
{
    State &st = state();
    DriveState &s = drive();
    // The calculation shows its own box when its inputs are not valid; the step then stays.
    if (!calculatePhaseLead())
        return;
    if (DriveMustBeStopped(false))
        return;
    const QString lead = CFLeadTxt->text();
    if (!IsNumberInRange(lead, 0.0, 3.0)) {
        critical(QStringLiteral("Current phase lead value is not valid (0-3).") + kBr
                 + QStringLiteral("The value must contain \".\" as decimal symbol.") + kBr + QStringLiteral("(Ex: 1.78)."));
        return;
    }
    st.WizardStep = MotorParametersStep;
    s.ParamAF = toInt32HalfEven(leadingNumber(lead) / kPhaseLeadUnit);
    SendDriveCommandHex(QStringLiteral("AF"), s.ParamAF);
    MListTxt[4]->setText(CFLeadTorqCstTxt->text());
    MListTxt[6]->setText(CFLeadInductTxt->text());
    MListTxt[3]->setText(CFLeadStallCTxt->text());
    MListTxt[0]->setText(CFLeadMaxSpTxt->text());
    MParamGPoleTxt->setText(CFLeadPoleTxt->text());
    CFLeadFrm->setVisible(false);
    MParamFrm->setVisible(true);
}

void ParSetupFrmOpt::wizardMotorParameters()
{
    MotorListFrm[0]->setVisible(true);
    if (SendMotorParameters()) {
        EndMotorSetup();
        return;
    }
    const int answer = MsgBox(QStringLiteral("Do you want to continue motor setup procedure ?"),
                              MsgButtons::AbortRetryIgnore, MsgIcon::Exclamation,
                              QStringLiteral("Velastro  -  Motor Setup Procedure"));
    // Retry has no branch: the step stays at MotorParametersStep, so the values can be corrected
    // and the next press sends them again. Ignore finishes just as a successful send does.
    if (answer == MsgAbort)
        Re_InitWizard();
    else if (answer == MsgIgnore)
        EndMotorSetup();
}

// Enters the new motor in the user list during the setup. If AddUserMotor fails, EndMotorSetup
// closes the motor part and the motor can be added later from the menu; on success the closing
// steps are done here, without that message.
void ParSetupFrmOpt::wizardNewMotorIdentification()
{
    State &st = state();
    bool alsoMotorPage = true;
    if (!ValidateNewMotorFields(alsoMotorPage))
        return;
    SMMICatalogMsg[0]->setVisible(false);
    if (!AddUserMotor()) {
        EndMotorSetup();
        return;
    }
    MotorListFrm[1]->setVisible(false);
    SMTSensorFrm->setVisible(false);
    st.CTNPClickConfirm = true;
    bool lock = true;
    LockMotorListFields(lock);
    st.WizardStep = MotorListStep;
    ParSetupSSTab->setCurrentIndex(3);
}

// Closes the motor part for both procedures. The wizard carries on at the speed limit page; the
// commissioning of a motor leaves wizard mode, refreshes all pages and returns to page 0.
void ParSetupFrmOpt::EndMotorSetup()
{
    Handler guard(this);
    State &st = state();
    MotorListFrm[0]->setVisible(true);
    if (st.NewMotorActivated)
        MsgBox(QStringLiteral("You can add the new motor to the user motors list later,") + kBr
                   + QStringLiteral("in the menu Advanced Functions or off-line"),
               MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Velastro  -  Motor Setup"));
    // MoteurNonSauve guards the menu entry: while it is set, a further end of the motor part
    // inserts no duplicate. SMAdvFctBaseCount grows by one together with the list.
    if (!st.MoteurNonSauve) {
        insertListEntry(SMAdvFctImgC, 1, QStringLiteral("AddNewMotor"), QStringLiteral("Add new motor in user motors list"));
        ++st.SMAdvFctBaseCount;
        st.MoteurNonSauve = true;
    }
    MotorListFrm[1]->setVisible(false);
    SMTSensorFrm->setVisible(false);
    st.CTNPClickConfirm = true;
    bool lock = true;
    LockMotorListFields(lock);
    st.WizardStep = MotorListStep;
    if (st.WizardActivated) {
        ParSetupSSTab->setCurrentIndex(3);
        return;
    }
    LeaveWizardMode();
    qint32 all = 31;
    RefreshParamInfo(all);
    showPage(0);
}

// ---- the current limit page and the auto-phasing ----------------------------------------

void ParSetupFrmOpt::wizardCurrentLimit()
{
    if (!ApplyCurrentLimits())
        return;
    qint32 currentLimit = 2;
    RefreshParamInfo(currentLimit);
    // A motor taken from the list leaves the step at 0 and skips the auto-phasing; any other step
    // goes on to it.
    if (state().WizardStep == MotorListStep) {
        ParSetupSSTab->setCurrentIndex(3);
        return;
    }
    wizardAutophasing();
}

// Returns to the motor page, offers the auto-phasing and picks the next step. Cancel at the first
// question leads to the Abort, Retry, Ignore question, where Ignore goes on without phasing and
// Retry runs the procedure.
void ParSetupFrmOpt::wizardAutophasing()
{
    State &st = state();
    const DriveState &s = drive();
    MParamFrm->setVisible(true);
    ParSetupSSTab->setCurrentIndex(1);

    bool run = MsgBox(QStringLiteral("Run Auto-phasing procedure ?"), MsgButtons::OkCancel, MsgIcon::Information,
                      kAutophasingTitle)
               == MsgOk;
    // Retry goes back to the fault test, not to the first question.
    while (!(run && autophasingDoneInWizard())) {
        const int answer = askToContinueSetup();
        if (answer == MsgAbort) {
            st.WizardStep = MotorListStep;
            Re_InitWizard();
            return;
        }
        if (answer == MsgIgnore)
            break;
        run = true;
    }
    // Family 2 goes straight to the motor parameters; the other families first enter a phase lead,
    // starting from 0.
    if (s.ParamFA == 2) {
        st.WizardStep = MotorParametersStep;
        return;
    }
    st.WizardStep = PhaseLeadStep;
    CFLeadTxt->setText(QStringLiteral("0"));
    MParamFrm->setVisible(false);
    CFLeadFrm->setVisible(true);
}

// Returns true only when the procedure ran and gave usable results; false sends wizardAutophasing
// back to its question. The fault is tested on each try, because it may have appeared since the
// press on Next.
bool ParSetupFrmOpt::autophasingDoneInWizard()
{
    const DriveState &s = drive();
    if (s.DriveFaulty) {
        critical(QStringLiteral("Auto-phasing procedure cannot be performed because the drive is faulty."));
        return false;
    }
    if (CheckEnableForMotion() != 1)
        return false;
    if (MsgBox(QStringLiteral("Check that the motor is uncoupled from the load.") + kBr
                   + QStringLiteral("Check that the motor shaft is free.") + kBr
                   + QStringLiteral("Check that the motor movement is not dangerous for the operator."),
               MsgButtons::OkCancel, MsgIcon::Exclamation, kAutophasingTitle)
        != MsgOk)
        return false;
    SMAPhaseProcMsg->setVisible(true);
    const bool done = RunDriveProcedure(QStringLiteral("AP"), kAutophasingError, true, 20, 15, true);
    SMAPhaseProcMsg->setVisible(false);
    if (!done)
        return false;
    // A drive that reports success but found no usable pole-pair count has not phased.
    if (takeAutophasingResults()) {
        MParamFrm->setEnabled(false);
        return true;
    }
    critical(kAutophasingError, kAutophasingTitle);
    return false;
}

// ---- the servo loop page, the wizard's last step ----------------------------------------

void ParSetupFrmOpt::wizardServoLoop()
{
    const DriveState &s = drive();
    // The tuning repeats until it succeeds or the user decides. Abort cancels the setup at once;
    // Ignore leaves the loop and finishes the page as after a successful tuning.
    while (!RunAutoTuning()) {
        const int answer = askToContinueSetup();
        if (answer == MsgAbort) {
            ParSetCancelCmd_Click();
            return;
        }
        if (answer == MsgIgnore)
            break;
    }
    SpLimFrm->setVisible(false);
    AtuneFrm->setVisible(false);
    // Called only when none of the three flags is set. Both frames are hidden while it runs, and
    // AtuneFrm comes back afterwards.
    if (!(s.DriveTypeIs3 || s.VersionVariant5 || s.DriveIsPositioner))
        GIAInputOffsCCmd_Click();
    AtuneFrm->setVisible(true);
    Re_InitWizard();
    qint32 servoLoop = 16;
    RefreshParamInfo(servoLoop);
}

// ---- the entry of a user motor ----------------------------------------------------------

void ParSetupFrmOpt::userMotorEntryNext()
{
    State &st = state();
    // Two presses share this handler, told apart by the frame on show: the first takes the motor
    // type and opens the data fields, the second checks them and moves on to the motor parameters.
    // isHidden reports the frame's own state, even when its parent is not on screen.
    if (!MotorListFrm[2]->isHidden()) {
        if (SMMTypeImgC->currentText().isEmpty()) {
            MsgBox(QStringLiteral("You must first select the motor type !"), MsgButtons::Ok, MsgIcon::Exclamation);
            return;
        }
        SMMICatalogMsg[0]->setVisible(true);
        bool unlock = false;
        LockMotorListFields(unlock);
        MotorListFrm[2]->setVisible(false);
        MotorListFrm[1]->setVisible(true);
        st.SMSelectedFrame = MotorListFrm[1];
        return;
    }
    bool alsoMotorPage = false;
    if (!ValidateNewMotorFields(alsoMotorPage))
        return;
    bool isNew = false;
    if (!CheckUserMotorUnique(isNew))
        return;
    bool lock = true;
    LockMotorListFields(lock);
    MotorListFrm[1]->setVisible(false);
    MParamFrm->setVisible(true);
    st.SMSelectedFrame = MParamFrm;
    ParSetNextCmd->setVisible(false);
    ParSetApplyCmd->setVisible(true);
    SMMListCmbL->setEnabled(false);
}

} // namespace quorra
