// "Ok" of the setup window: applies the tab shown, re-reads what it applied, and brings the
// window back to its first tab. The servo-motor tab applies the motor-page function shown
// (current-loop gains, phase lead, the motor parameters); its user-motor functions are in
// _UserMotors. The other tabs hand over to their page operations.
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

#include <limits>

namespace quorra {

namespace {

// Applies the tab shown when Ok is pressed, then re-reads pages from the drive.
// ParSetApplyCmd_Click chooses by tab index, and applyServoMotorTab chooses again by
// SMSelectedItem. A shared result flag, passed by reference through the motor-page helpers,
// collects refusals and decides whether the first tab is shown and the tabs reopen. MotorChanger,
// set when current-loop gains are sent, makes the same Ok erase the listed motor's reference.
const QString kBr = QStringLiteral("\r\n");

// The largest analog-input filter code the drive takes.
constexpr qint32 kMaxFilterCode = 64514;
// Motor temperature threshold in kΩ to the drive's code.
qint32 thresholdCode(double kOhm) { return toInt32HalfEven(kOhm * 40958.75 / (kOhm + 1.2)); }

void critical(const QString &text, const QString &title = QString())
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, title);
}

} // namespace

// ---- the integer check ------------------------------------------------------------------

bool ParSetupFrmOpt::ParamValidInt(const QString &value, std::optional<double> minimum, std::optional<double> maximum)
{
    // The text is converted in 64 bits, so a number too large for 32 is detected instead of
    // wrapping: 3000000000 converts correctly and is then refused. Text beyond 64 bits clears ok.
    if (!IsIntegerNumber(value))
        return false;
    bool ok = false;
    const qint64 n = value.trimmed().toLongLong(&ok);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return false;
    // Both bounds are inclusive, and an absent one is not checked. A double holds any 32-bit
    // integer exactly, so the comparison loses nothing.
    if (minimum && double(n) < *minimum)
        return false;
    if (maximum && double(n) > *maximum)
        return false;
    return true;
}

// ---- Ok ---------------------------------------------------------------------------------

void ParSetupFrmOpt::ParSetApplyCmd_Click()
{
    Handler guard(this);
    State &st = state();
    // Starts as true, so a path that checks nothing, such as tab 0, counts as successful and
    // reopens the tabs.
    bool result = true;
    const int tab = ParSetupSSTab->currentIndex();

    switch (tab) {
    case 1:
        // A false return ends the Ok here. Refused values are reported through result instead.
        if (!applyServoMotorTab(result))
            return;
        break;
    case 2: {
        // The page is re-read even after a refusal, but only success leaves it for the first tab.
        result = ApplyCurrentLimits();
        qint32 currentLimit = 2;
        RefreshParamInfo(currentLimit);
        if (result)
            showFirstTab();
        break;
    }
    case 3:
    case 4: {
        // A running drive is refused aloud: the page's values are not sent.
        if (DriveMustBeStopped(true)) {
            result = false;
            break;
        }
        result = tab == 3 ? ApplySpeedLimits() : ApplyEncoderOutput();
        // Unlike the current limits, these pages are re-read only on success. The flags 4 and 8
        // stand for the speed limit and encoder output pages.
        if (result) {
            qint32 page = tab == 3 ? 4 : 8;
            RefreshParamInfo(page);
            showFirstTab();
        }
        break;
    }
    case 5:
        if (st.SLSelectedItem == 0) {
            result = RunAutoTuning();
            if (result) {
                qint32 servoLoop = 16;
                RefreshParamInfo(servoLoop);
                showFirstTab();
            }
        } else if (st.SLSelectedItem == 1) {
            const QString filter = SLCPFCFilterTxt->text();
            if (IsNumberInRange(filter, 5.0, 1000.0)) {
                qint32 code = toInt32HalfEven(FrequencyToFilterCode(static_cast<float>(leadingNumber(filter))));
                // A frequency within 5 to 1000 Hz can still convert to a code above the limit; it
                // is capped, not refused.
                if (code > kMaxFilterCode)
                    code = kMaxFilterCode;
                drive().ParamFC = code;
                SendDriveCommandHex(QStringLiteral("FC"), code);
            } else {
                critical(QStringLiteral("Analog input low-pass filter is not valid (min. 5 or 20 Hz, max 1000 Hz).")
                             + kBr
                             + QStringLiteral("The value must contain \".\" as decimal symbol but no digit "
                                              "discrimination.")
                             + kBr + QStringLiteral("(Ex: 123.78)."),
                         QStringLiteral("Velastro  -  Parameter validity"));
            }
            // The gains are applied whether or not the filter was accepted, and result stays true
            // in both cases.
            ApplyControllerGains();
            qint32 servoLoop = 16;
            RefreshParamInfo(servoLoop);
        }
        break;
    default:
        break;
    }

    // Every tab: the tabs open again after a successful Ok with a drive, except on the
    // controller-parameter view, which stays where it is.
    if (!drive().DriveOnline || !result)
        return;
    if (tab == 5 && st.SLSelectedFrame && st.SLSelectedFrame == SLAFCtrlParamFrm)
        return;
    // The loop is also bounded by the real number of tabs, so a window with fewer than six is
    // handled.
    for (int i = 0; i <= 5 && i < ParSetupSSTab->count(); ++i)
        ParSetupSSTab->setTabEnabled(i, true);
}

// Has two separate outcomes. The return value says whether the Ok goes on at all, while result
// says whether the values were accepted. A refusal of the gains still passes through the common
// steps below, which check result themselves.
bool ParSetupFrmOpt::applyServoMotorTab(bool &result)
{
    State &st = state();
    DriveState &s = drive();
    switch (st.SMSelectedItem) {
    case 1: applyCurrentLoopGains(result); break;
    case 2: applyPhaseLead(result); break;
    case 3: applyMotorParameters(result); break;
    case 4:
        if (!addUserMotorRecord())
            return false;
        break;
    case 5:
        if (!modifyUserMotorRecord())
            return false;
        break;
    case 6:
        if (!deleteUserMotorRecord())
            return false;
        break;
    case 7:
        addNewMotorToUserList();
        // Returns false whatever the outcome, so neither the reference handling nor the refresh
        // below runs for a newly added motor.
        return false;
    default: break;
    }

    // The motor parameters were changed by hand: the drive no longer holds a listed motor.
    if (st.MotorChanger) {
        // Keeps the bits above the 14-bit motor reference: 4025 hex becomes 4000 hex. The flag is
        // cleared at the end of the block, so the next Ok does not erase the reference again.
        s.ParamID &= qint32(0xFFFFC000u);
        SendDriveCommandHex(QStringLiteral("ID"), s.ParamID);
        bool erase = true;
        MotorReset(erase);
        s.ParametersModified = true;
        peerWindows().setEepromChecked(false);
        st.MotorChanger = false;
    }
    // After a successful current loop or phase lead, leaveMotorFunction has already set the item
    // to 3, so the full refresh covers them as well as the motor parameters.
    if (st.SMSelectedItem < 4 && result) {
        qint32 all = 31;
        RefreshParamInfo(all);
    }
    if (s.DriveOnline && result)
        showFirstTab();
    return true;
}

void ParSetupFrmOpt::showFirstTab()
{
    // The tab's click handling runs once, also when tab 0 is already shown.
    showPage(0);
}

// Brings the page back to the motor-parameter view after a calculation has been applied, doing
// much the same as picking "Return" from the list.
void ParSetupFrmOpt::leaveMotorFunction()
{
    State &st = state();
    // The entry is found by its key, so its position does not matter. The loop stops right after
    // the removal, which shifts the later indexes.
    for (int i = 0; i < SMAdvFctImgC->count(); ++i) {
        if (listKey(SMAdvFctImgC, i) == QLatin1String("Return")) {
            SMAdvFctImgC->removeItem(i);
            break;
        }
    }
    setListText(SMAdvFctImgC, QStringLiteral("Advanced Functions"));
    MotorListFrm[0]->setEnabled(true);
    SMNewMotorCmd->setEnabled(true);
    // Hidden before MParamFrm is shown, because the recorded frame may be MParamFrm itself.
    if (st.SMSelectedFrame)
        st.SMSelectedFrame->setVisible(false);
    st.SMSelectedItem = 3;
    MParamFrm->setVisible(true);
    st.SMSelectedFrame = MParamFrm;
}

// Sends the gains held in DriveState; the text fields are not read or checked here. With a running
// drive nothing is sent and the view stays open.
void ParSetupFrmOpt::applyCurrentLoopGains(bool &result)
{
    State &st = state();
    const DriveState &s = drive();
    if (DriveMustBeStopped(true)) {
        result = false;
        return;
    }
    sendIndexed("KZ1", s.ParamKZ1);
    sendIndexed("KZ2", s.ParamKZ2);
    sendIndexed("KY1", s.ParamKY1);
    sendIndexed("KY2", s.ParamKY2);
    // The copies are taken after sending, so they match what went to the drive. MotorChanger then
    // has applyServoMotorTab clear the motor reference, which a phase lead does not do.
    st.v_KZ1SV = s.ParamKZ1;
    st.v_KZ2SV = s.ParamKZ2;
    st.v_KY1SV = s.ParamKY1;
    st.v_KY2SV = s.ParamKY2;
    st.MotorChanger = true;
    leaveMotorFunction();
}

void ParSetupFrmOpt::applyPhaseLead(bool &result)
{
    State &st = state();
    DriveState &s = drive();
    if (DriveMustBeStopped(true)) {
        result = false;
        return;
    }
    const QString lead = CFLeadTxt->text();
    if (IsNumberInRange(lead, 0.0, 3.0)) {
        // Converts the entered value to the drive's unit and rounds half to even. The range check
        // comes first, so both 0 and 3 themselves are accepted.
        s.ParamAF = toInt32HalfEven(leadingNumber(lead) / kPhaseLeadUnit);
        SendDriveCommandHex(QStringLiteral("AF"), s.ParamAF);
        st.v_AFSV = s.ParamAF;
        leaveMotorFunction();
    } else {
        // The window still re-reads the drive and shows its first tab.
        critical(QStringLiteral("Current phase lead value is not valid (0-3).") + kBr
                 + QStringLiteral("The value must contain \".\" as decimal symbol.") + kBr
                 + QStringLiteral("(Ex: 1.78)."));
    }
}

// Two flags select one of three cases. ParamMoteurModifies leads to the edited parameters;
// otherwise ParamCatalogueEnvoyes tells whether the listed motor still has to be sent.
void ParSetupFrmOpt::applyMotorParameters(bool &result)
{
    State &st = state();
    DriveState &s = drive();
    const bool thresholdDrive = (s.ParamFA == 2 && s.DriveTypeIs3) || s.Family2Type12 || s.Family2Type8;
    const bool newerEncoder = (s.Family2Type12 || s.Family2Type3 || s.Family2Type8) && s.ParamFB != 0;

    if (!st.ParamCatalogueEnvoyes && !st.ParamMoteurModifies) {
        // The motor chosen in the list has not been sent yet: its page settings, then the
        // motor, whatever the checks gave.
        applySensorKind();
        // Here the thresholds go before the zero mark, so a bad zero mark cannot hold them back.
        // In the next case the order is reversed, and it does.
        if (thresholdDrive)
            applyTemperatureThresholds(result);
        else if (s.ParamFA == 1)
            applyInterpolationAndZeroMark(result);
        if (newerEncoder)
            applyInterpolationAndZeroMark(result);
        EnvoieParamMoteur();
        // Makes the next Ok send only the page settings and not the whole motor again.
        st.ParamCatalogueEnvoyes = true;
    } else if (!st.ParamMoteurModifies) {
        applySensorKind();
        if (s.ParamFA == 1 || newerEncoder)
            applyInterpolationAndZeroMark(result);
        if (thresholdDrive)
            applyTemperatureThresholds(result);
    } else {
        ReadDriveValue(QStringLiteral("ID"), s.ParamID, 0xFFFF);
        // The reference is read afresh, and the question is asked only if there is one to lose:
        // 8005 hex leaves 5 and asks, 8000 hex leaves 0 and goes straight on.
        if ((s.ParamID & 0x3FFF) != 0) {
            const int answer = MsgBox(QStringLiteral("The application of the new parameters will erase the reference "
                                                     "of the selected motor.")
                                          + kBr + QStringLiteral("Continue proceeding ?"),
                                      MsgButtons::YesNo, MsgIcon::Question);
            // No sends nothing but leaves result true, so the caller still re-reads the drive and,
            // when online, shows the first tab.
            if (answer != MsgYes)
                return;
        }
        result = SendMotorParameters();
    }
}

void ParSetupFrmOpt::applySensorKind()
{
    State &st = state();
    DriveState &s = drive();
    // The word is read first so that only bit 1000 hex changes: 0234 hex becomes 1234 hex with the
    // button checked, and the other bits go back as they came.
    ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
    st.CTNPClickConfirm = false;
    if (SMMPCTPBtn->isChecked())
        s.ParamHW |= 0x1000;
    else
        s.ParamHW &= ~0x1000;
    SendDriveCommandHex(QStringLiteral("HW"), s.ParamHW);
    st.CTNPClickConfirm = false;
}

// Only lowers result and never raises it, so an earlier refusal survives. IC is sent before the
// pitch is checked and stays sent if the pitch is refused.
void ParSetupFrmOpt::applyInterpolationAndZeroMark(bool &result)
{
    DriveState &s = drive();
    s.ParamIC = MPFBPulsesInterpChk->isChecked() ? 1 : 0;
    SendDriveCommandHex(QStringLiteral("IC"), s.ParamIC);
    const QString pitch = MPFBZeroMarkPTxt->text();
    if (IsNumberInRange(pitch, 0.0, 15.0)) {
        s.ParamZN = toInt32HalfEven(leadingNumber(pitch));
        SendDriveCommandHex(QStringLiteral("ZN"), s.ParamZN);
    } else {
        critical(QStringLiteral("Zero mark pitch value is not valid") + kBr
                 + QStringLiteral("The value must be between 0 and 15"));
        result = false;
    }
}

void ParSetupFrmOpt::applyTemperatureThresholds(bool &result)
{
    if (!CheckTemperatureThresholds())
        result = false;
    // A refusal earlier in the same Ok (a zero mark) also keeps them back.
    if (!result)
        return;
    const DriveState &s = drive();
    // Both thresholds are sent or neither, so the drive does not get one half of a refused pair.
    sendIndexed("TM1", s.ParamTM1);
    sendIndexed("TM2", s.ParamTM2);
}

// Stores each valid threshold in DriveState even when the pair as a whole is refused; sending is
// left to the caller. Two unreadable fields give two messages.
bool ParSetupFrmOpt::CheckTemperatureThresholds()
{
    DriveState &s = drive();
    bool ok = true;
    const QString error = SMMPErrTxt->text();
    const QString warning = SMMPWarTxt->text();
    const bool errorValid = IsNumberInRange(error, 0.0, 4.8);
    const bool warningValid = IsNumberInRange(warning, 0.0, 4.8);
    const QString invalid = QStringLiteral("T° threshold values are not valid.") + kBr;
    if (errorValid && warningValid) {
        const double e = leadingNumber(error);
        const double w = leadingNumber(warning);
        // The order depends on the sensor button. Checked, the warning may not exceed the error:
        // 2.5 with an error of 3 passes, 3.5 does not. Unchecked, the rule is reversed. Equal
        // values pass both ways, and the comparison is skipped unless both numbers are valid.
        if (SMMPCTPBtn->isChecked() && w > e) {
            critical(invalid + QStringLiteral("Threshold error value must be greater ") + kBr
                     + QStringLiteral("than threshold warning value"));
            ok = false;
        } else if (!SMMPCTPBtn->isChecked() && w < e) {
            critical(invalid + QStringLiteral("Threshold warning value must be greater ") + kBr
                     + QStringLiteral("than threshold error value"));
            ok = false;
        }
    }
    const QString rest = kBr + QStringLiteral("The value must contain \".\" as decimal symbol.") + kBr
                         + QStringLiteral("(Ex: 2.78).") + kBr + QStringLiteral("The maximum value is 4.8");
    if (errorValid) {
        // The highest entry, 4.8, gives 4.8 * 40958.75 / 6 = 32767, the largest signed 16-bit
        // value; 1.2 gives 20479 and 0 gives 0.
        s.ParamTM1 = thresholdCode(leadingNumber(error));
    } else {
        critical(QStringLiteral("T° error threshold value is not valid.") + rest);
        ok = false;
    }
    if (warningValid) {
        s.ParamTM2 = thresholdCode(leadingNumber(warning));
    } else {
        critical(QStringLiteral("T° warning threshold value is not valid.") + rest);
        ok = false;
    }
    return ok;
}

} // namespace quorra
