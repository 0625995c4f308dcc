// The servo-motor page's "Advanced Functions" list: the user-motor list window, the views
// of the page (current loop, phase lead, motor parameters, adding, modifying and deleting a
// user motor), the auto-phasing procedure, and the storing of a newly set-up motor.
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
#include "setup/UMListShow.h"

#include <QComboBox>

namespace quorra {

namespace {

// Runs the entries of the motor page's function list. SMAdvFctImgC_Click picks a branch by the key
// of the chosen entry and opens a view, starts auto-phasing or handles a newly set-up motor.
// SMSelectedItem records the function in progress, and Ok dispatches on it later; SMSelectedFrame
// records the frame to hide before another is shown. The calculation views add a temporary
// "Return" entry, so the list's length compared with SMAdvFctBaseCount tells whether such a view
// is open. Auto-phasing goes through its checks, sends gains on family 2, runs the drive procedure
// and reads its results back.
const QString kBr = QStringLiteral("\r\n");
const QString kAdvancedFunctions = QStringLiteral("Advanced Functions");
const QString kBack = QStringLiteral("Back to advanced functions");
const QString kQuit = QStringLiteral("Quit");
const QString kAutophasingTitle = QStringLiteral("Velastro  -  Auto-phasing Procedure");
const QString kAutophasingError = QStringLiteral("Auto-phasing procedure error.");
// The most pole pairs an auto-phasing can find; more (or none) means it did not phase.
constexpr qint32 kMaxAutophasingPolePairs = 64;

void critical(const QString &text, const QString &title = QString())
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, title);
}

} // namespace

void ParSetupFrmOpt::connectAdvancedFunctionHandlers()
{
    // QComboBox emits activated only when the user picks an entry, even the current one again.
    // Changes made from code, such as setting the heading or removing "Return", therefore do not
    // re-enter the handler.
    connect(SMAdvFctImgC, &QComboBox::activated, this, [this](int index) { SMAdvFctImgC_Click(index); });
}

// Leaves SMSelectedFrame pointing at the frame it hid, so a caller that shows another one has to
// store it afterwards. Does nothing while no frame is recorded.
void ParSetupFrmOpt::hideMotorView()
{
    if (QWidget *frame = state().SMSelectedFrame)
        frame->setVisible(false);
}

// The old frame is hidden before the new one is shown. If both are the same frame, the reverse
// order would leave the page empty. Ok is disabled on opening, and nothing in this method enables
// it again.
void ParSetupFrmOpt::openCalculationView(quint8 item, QWidget *frame, const QString &text, QWidget *focus)
{
    State &st = state();
    st.SMSelectedItem = item;
    ParSetApplyCmd->setEnabled(false);
    hideMotorView();
    frame->setVisible(true);
    st.SMSelectedFrame = frame;
    // "Return" is inserted only while the list has its base length, so moving from one calculation
    // view to the other adds no second one. With a base of 6, the first view makes 7 entries and
    // the next leaves 7.
    if (SMAdvFctImgC->count() == st.SMAdvFctBaseCount)
        insertListEntry(SMAdvFctImgC, 1, QStringLiteral("Return"), kBack);
    setListText(SMAdvFctImgC, text);
    SMAdvFctImgC->update();
    // A disabled frame disables its children too, and a disabled widget cannot take the focus.
    if (frame->isEnabled())
        focus->setFocus();
}

void ParSetupFrmOpt::SMAdvFctImgC_Click(int index)
{
    Handler guard(this);
    State &st = state();
    if (index < 0)
        return;
    const QString key = listKey(SMAdvFctImgC, index);
    const bool online = drive().DriveOnline;

    if (key == QLatin1String("MUListShow")) {
        // The list window is not a view of this page, so only the heading is put back after the
        // pick. Offline the base length is 4: with 4 entries the heading is "Advanced Functions",
        // with 5 a "Return" is present and the heading offers the way back.
        const int base = online ? st.SMAdvFctBaseCount : 4;
        setListText(SMAdvFctImgC, SMAdvFctImgC->count() == base ? kAdvancedFunctions : kBack);
        UMListShow::instance().UMListShowInit();
        return;
    }
    if (key == QLatin1String("CLoopAdj")) {
        // A comma in the formatted text becomes a point, so 3,25 is shown as 3.25.
        SMCLInductTxt->setText(formatPattern(st.v_InductanceSV, QStringLiteral("0.0#")).replace(u',', u'.'));
        for (QLineEdit *e : {SMCLoopIDPTxt, SMCLoopIDITxt, SMCLoopIQPTxt, SMCLoopIQITxt})
            e->setText(QStringLiteral("0"));
        openCalculationView(1, CurrntLoopFrm, QStringLiteral("Current loop adjustment"), CLoopCalcCmd);
    } else if (key == QLatin1String("CFLeadC")) {
        CFLeadTxt->setText(QStringLiteral("0"));
        openCalculationView(2, CFLeadFrm, QStringLiteral("Current phase lead calculation"), CFLeadCalcCmd);
    } else if (key == QLatin1String("Autophasing")) {
        runAutophasing();
        return;
    } else if (key == QLatin1String("MAdd")) {
        // Item 4 makes a later Ok call addUserMotorRecord. Ok is hidden behind Next for now but
        // already enabled, so it only has to be made visible.
        st.SMSelectedItem = 4;
        ParSetCancelCmd->setText(kQuit);
        ParSetNextCmd->setVisible(true);
        ParSetApplyCmd->setVisible(false);
        ParSetApplyCmd->setEnabled(true);
        SMMICatalogMsg[0]->setVisible(true);
        SMMListCmbL->setEnabled(false);
        SMAdvFctImgC->setEnabled(false);
        MListLab[7]->setVisible(true);
        MListTxt[7]->setVisible(true);
        MParamFrm->setVisible(false);
        bool unlocked = false;
        MParamLock(unlocked);
        // A type chosen earlier is kept; only an empty choice falls back to the first entry.
        if (SMMTypeImgC->currentText().isEmpty())
            SMMTypeImgC->setCurrentIndex(0);
        MotorListFrm[2]->setVisible(true);
        SMMTypeImgC->setFocus();
        st.SMSelectedFrame = MotorListFrm[2];
    } else if (key == QLatin1String("MModify")) {
        st.SMSelectedItem = 5;
        ParSetCancelCmd->setText(kQuit);
        SMMICatalogMsg[0]->setVisible(false);
        SMAdvFctImgC->setEnabled(false);
        MParamFrm->setVisible(false);
        bool unlocked = false;
        MParamLock(unlocked);
        // currentIndex is -1 when no motor is selected. The fields are then locked, Next is
        // disabled and a message appears instead of the fields; SMSelectedFrame changes only when
        // MotorListFrm[1] is really shown.
        const bool selected = SMMListCmbL->currentIndex() >= 0;
        bool lock = !selected;
        if (selected) {
            LockMotorListFields(lock);
            ParSetNextCmd->setEnabled(true);
            MotorListFrm[1]->setVisible(true);
            st.SMSelectedFrame = MotorListFrm[1];
        } else {
            SMMICatalogMsg[1]->setVisible(true);
            MotorListFrm[1]->setVisible(false);
            ParSetNextCmd->setEnabled(false);
            LockMotorListFields(lock);
        }
        ParSetNextCmd->setVisible(true);
        ParSetApplyCmd->setVisible(false);
        SMMListCmbL->setFocus();
    } else if (key == QLatin1String("MDelete")) {
        // Deleting has no further steps, so Ok replaces Next directly. Both Ok and the parameter
        // frame depend on a motor being selected, so a deletion cannot be confirmed without one.
        st.SMSelectedItem = 6;
        ParSetCancelCmd->setText(kQuit);
        SMAdvFctImgC->setEnabled(false);
        ParSetNextCmd->setVisible(false);
        ParSetApplyCmd->setVisible(true);
        const bool selected = SMMListCmbL->currentIndex() >= 0;
        MParamFrm->setVisible(selected);
        ParSetApplyCmd->setEnabled(selected);
        if (!selected)
            SMMICatalogMsg[1]->setVisible(true);
        SMMListCmbL->setFocus();
    } else if (key == QLatin1String("AddNewMotor")) {
        advancedAddNewMotor();
    } else if (key == QLatin1String("Return")) {
        removeReturnEntry();
        setListText(SMAdvFctImgC, kAdvancedFunctions);
        MotorListFrm[0]->setEnabled(true);
        ParSetApplyCmd->setEnabled(false);
        SMNewMotorCmd->setEnabled(true);
        // Must come before SMSelectedFrame is set to MParamFrm, otherwise the calculation frame
        // would stay on screen and MParamFrm would be the one hidden.
        hideMotorView();
        st.SMSelectedItem = 3;
        MParamFrm->setVisible(true);
        st.SMSelectedFrame = MParamFrm;
    }

    // The user-motor views keep the connection as it is.
    if (st.SMSelectedItem >= 4)
        peerWindows().setConnectCommandsEnabled(false);
}

// Yes unlocks the motor fields and leaves the storing to a later step; No discards the motor and
// locks the fields again.
void ParSetupFrmOpt::advancedAddNewMotor()
{
    State &st = state();
    setListText(SMAdvFctImgC, QStringLiteral("Advanced functions"));
    MotorListFrm[0]->setVisible(true);
    const int answer = MsgBox(QStringLiteral("Add the new motor to the user motors list ?"), MsgButtons::YesNo,
                              MsgIcon::Information, QStringLiteral("Velastro  -  Motor Setup"));
    if (answer == MsgYes) {
        ParSetCancelCmd->setText(kQuit);
        st.WizardStep = 7;
        MListLab[7]->setVisible(true);
        MListTxt[7]->setVisible(true);
        SMMICatalogMsg[0]->setVisible(true);
        bool unlocked = false;
        LockMotorListFields(unlocked);
        MParamFrm->setVisible(false);
        SMNewMotorCmd->setEnabled(false);
        SMAdvFctImgC->setEnabled(false);
        StartWzrdcmd->setVisible(false);
        // Outside the wizard, item 7 makes Ok call addNewMotorToUserList. Inside it, step 7 stays
        // set and SMSelectedItem is left alone. Clearing MotorChanger keeps a later Ok from
        // erasing the motor reference on account of an earlier change.
        if (!st.WizardActivated) {
            st.WizardStep = 0;
            st.MotorChanger = false;
            st.SMSelectedItem = 7;
            ParSetNextCmd->setVisible(false);
            ParSetApplyCmd->setVisible(true);
        }
        MotorListFrm[1]->setVisible(true);
        return;
    }
    setListText(SMAdvFctImgC, QStringLiteral("Advanced functions"));
    bool erase = true;
    MotorReset(erase);
    MotorListFrm[1]->setVisible(false);
    SMTSensorFrm->setVisible(false);
    st.CTNPClickConfirm = true;
    bool lock = true;
    LockMotorListFields(lock);
    st.WizardStep = 0;
    // The wizard goes on with the speed limits on tab 3. Outside it the whole window is re-read:
    // 31 is 1 + 2 + 4 + 8 + 16, the motor, current limit, speed limit, encoder output and servo
    // loop pages together.
    if (st.WizardActivated) {
        ParSetupSSTab->setCurrentIndex(3);
    } else {
        LeaveWizardMode();
        qint32 all = 31;
        RefreshParamInfo(all);
    }
}

// ---- auto-phasing -----------------------------------------------------------------------

bool ParSetupFrmOpt::autophasingGainsAndFeedbackSent()
{
    // Checks and sends in stages, and false makes runAutophasing stop before the drive moves. What
    // an earlier stage sent stays in the drive: a refused resolution comes after the gains, IC and
    // ZN have gone out.
    DriveState &s = drive();
    const QString range65535 = kBr + QStringLiteral("The value must be an Integer within 0 - 65535.");
    struct Gain {
        QLineEdit *field;
        qint32 *target;
        const char *message;
    };
    const Gain gains[] = {
        {MPCLoopIDPTxt, &s.ParamKZ1, "ID loop Proportional gain value is not valid."},
        {MPCLoopIDITxt, &s.ParamKY1, "ID loop integral gain value is not valid."},
        {MPCLoopIQPTxt, &s.ParamKZ2, "IQ loop Proportional gain value is not valid."},
        {MPCLoopIQITxt, &s.ParamKY2, "IQ loop integral gain value is not valid."},
    };
    // Each valid gain is stored in DriveState at once, but none is sent until all four have passed
    // and the pairs match.
    for (const Gain &g : gains) {
        if (!ParamValidInt(g.field->text(), 0.0, 65535.0)) {
            critical(QLatin1String(g.message) + range65535);
            return false;
        }
        *g.target = toInt32HalfEven(leadingNumber(g.field->text()));
    }
    // Compares the proportional and the integral pair separately: 200/200 with 50/60 is refused
    // because of the second.
    if (s.ParamKZ1 != s.ParamKZ2 || s.ParamKY1 != s.ParamKY2) {
        critical(QStringLiteral("IQ and ID gain values must be equal for the Auto-phasing procedure"));
        return false;
    }
    sendIndexed("KZ1", s.ParamKZ1);
    sendIndexed("KZ2", s.ParamKZ2);
    sendIndexed("KY1", s.ParamKY1);
    sendIndexed("KY2", s.ParamKY2);

    qint32 all = 31;
    // Other drives, and those with ParamFB at 0, need only the gains; the encoder settings below
    // are skipped and the call succeeds.
    if (!(s.Family2Type12 || s.Family2Type3 || s.Family2Type8) || s.ParamFB == 0) {
        RefreshParamInfo(all);
        return true;
    }
    s.ParamIC = MPFBPulsesInterpChk->isChecked() ? 1 : 0;
    SendDriveCommandHex(QStringLiteral("IC"), s.ParamIC);
    if (!IsNumberInRange(MPFBZeroMarkPTxt->text(), 0.0, 15.0)) {
        critical(QStringLiteral("Zero mark pitch value is not valid") + kBr
                 + QStringLiteral("The value must be between 0 and 15"));
        return false;
    }
    // Fractions pass the range check and are rounded half to even: 2.5 is sent as 2 and 3.5 as 4.
    // The resolution below goes through ParamValidInt and must be a whole number.
    s.ParamZN = toInt32HalfEven(leadingNumber(MPFBZeroMarkPTxt->text()));
    SendDriveCommandHex(QStringLiteral("ZN"), s.ParamZN);
    const qint32 lowest = minimumEncoderResolution(s);
    if (!ParamValidInt(MPFBResolTxt->text(), double(lowest), 1000000.0)) {
        critical(QStringLiteral("Resolution value is not valid.") + kBr
                 + QStringLiteral("The value must be an Integer within %1 - 1000000.").arg(lowest));
        return false;
    }
    s.ParamRX = toInt32HalfEven(leadingNumber(MPFBResolTxt->text()));
    SendDriveCommandHex(QStringLiteral("RX"), s.ParamRX);
    RefreshParamInfo(all);
    return true;
}

void ParSetupFrmOpt::runAutophasing()
{
    State &st = state();
    DriveState &s = drive();

    // The page returns to the motor-parameter view first, with item 3 selected, so the results
    // appear there and a following Ok applies motor parameters.
    if (SMAdvFctImgC->count() > st.SMAdvFctBaseCount)
        removeReturnEntry();
    if (st.SMSelectedItem != 3) {
        hideMotorView();
        st.SMSelectedItem = 3;
        MParamFrm->setVisible(true);
        st.SMSelectedFrame = MParamFrm;
    }

    // What follows runs unless the user or the drive's state stops it before the procedure.
    auto procedure = [&]() -> bool {
        if (s.DriveFaulty) {
            critical(QStringLiteral("Auto-phasing procedure cannot be performed because the drive is faulty."));
            return false;
        }
        if (MsgBox(QStringLiteral("Run Auto-phasing procedure ?"), MsgButtons::OkCancel, MsgIcon::Information,
                   kAutophasingTitle)
            != MsgOk)
            return false;
        ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
        // Bit 40 hex must be set and bit 80 hex clear in the value just read: 40 hex goes on,
        // while 0 and C0 hex are both refused.
        if (!(s.ParamSS & 0x40) || (s.ParamSS & 0x80)) {
            MsgBox(QStringLiteral("Please select the software control mode and then the OFF button."),
                   MsgButtons::Ok, MsgIcon::Exclamation, kAutophasingTitle);
            return false;
        }
        // Only a result of 1 goes on here, whereas auto-tuning stops only on 2.
        if (CheckEnableForMotion() != 1)
            return false;
        return true;
    };
    if (procedure()) {
        if (s.ParamFA == 2 && !autophasingGainsAndFeedbackSent())
            return;
        if (MsgBox(QStringLiteral("Check that the motor is decoupled from the load.") + kBr
                       + QStringLiteral("Check for free motor shaft.") + kBr
                       + QStringLiteral("Check that motor movement is not dangerous for the operator."),
                   MsgButtons::OkCancel, MsgIcon::Exclamation, QStringLiteral("Velastro  -  Software Security"))
            == MsgOk) {
            SMAPhaseProcMsg->setVisible(true);
            if (RunDriveProcedure(QStringLiteral("AP"), kAutophasingError, true, 20, 15, true)) {
                // Clears the low 14 bits, which hold the reference of the listed motor, and keeps
                // the rest: 8123 hex becomes 8000 hex. Only the local value changes here;
                // takeAutophasingResults sends it.
                s.ParamID &= qint32(0xFFFFC000u);
                if (!takeAutophasingResults())
                    critical(kAutophasingError, kAutophasingTitle);
            }
            // Reached whether the procedure succeeded or failed, so the progress message never
            // outlives it.
            SMAPhaseProcMsg->setVisible(false);
        }
        ParSetApplyCmd->setEnabled(true);
    }
    setListText(SMAdvFctImgC, kAdvancedFunctions);
    SMAdvFctImgC->update();
    StartWzrdcmd->setFocus();
}

// Runs only after the drive reported success. It marks the parameters as modified, resets the
// motor selection, sends the cleared reference and reads back what the procedure found.
bool ParSetupFrmOpt::takeAutophasingResults()
{
    DriveState &s = drive();
    s.ParametersModified = true;
    peerWindows().setEepromChecked(false);
    bool erase = true;
    MotorReset(erase);
    qint32 motorPage = 1;
    RefreshParamInfo(motorPage);
    SendDriveCommandHex(QStringLiteral("ID"), s.ParamID);
    ReadDriveValue(QStringLiteral("NP"), s.ParamNP, 0xFFFF);
    ReadDriveValue(QStringLiteral("PM"), s.ParamPM, 0xFFFF);
    ReadDriveValue(QStringLiteral("CL"), s.ParamCL, 0xFFFF);
    ReadDriveValue(QStringLiteral("AF"), s.ParamAF, 0xFFFF);
    // Only the pole pairs decide: 4 is accepted, 0 and 65 are not. On false the other values read
    // remain in DriveState.
    return s.ParamNP >= 1 && s.ParamNP <= kMaxAutophasingPolePairs;
}

} // namespace quorra
