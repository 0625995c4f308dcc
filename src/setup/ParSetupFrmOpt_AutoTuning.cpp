// The servo loop page's auto-tuning: the checks before the drive may move, the options
// written to the drive, the drive's auto-tuning procedure and the gains it leaves.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "platform/MessageBox.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"

#include <cstdlib>

namespace quorra {

namespace {

const QString kTitle = QStringLiteral("Velastro  -  Auto-Tuning procedure");
const QString kStandstill = QStringLiteral("Please check that the motor is at standstill and its movement\r\n"
                                           "over one turn not dangerous for operator and machine.");

bool refuse(const QString &text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, kTitle);
    return false;
}

// Drives whose phasing state counts: family 1, or a newer family-2 drive with encoder
// feedback, and in both cases an encoder input without Hall sensors or absolute track.
bool phasingChecked(const DriveState &s)
{
    return (s.ParamFA == 1 || (isNewerFamily2(s) && s.ParamFB != 0)) && (s.ParamCA & 0xF) == 0;
}

} // namespace

bool ParSetupFrmOpt::phasingDone()
{
    DriveState &s = drive();
    if (!phasingChecked(s))
        return true;
    ReadDriveValue(QStringLiteral("LO"), s.ParamLO, 0xFFFF);
    return (s.ParamLO & 0x4) != 0;
}

bool ParSetupFrmOpt::RunAutoTuning()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    if (s.DriveFaulty)
        return refuse(QStringLiteral("Auto-tuning procedure cannot be performed because the drive is faulty."));
    if (!phasingDone())
        return refuse(QStringLiteral("Auto-tuning procedure cannot be performed because the phasing is not OK."));

    // Bit 80 hex: the drive is controlled from the PC; bit 2 then tells a digital reference.
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    if ((s.ParamSS & 0x80) && !(s.ParamSS & 0x02)) {
        if (MsgBox(QStringLiteral("The auto-tuning procedure is required in ANALOG mode.\r\n") + kStandstill,
                   MsgButtons::OkCancel, MsgIcon::Exclamation, kTitle)
            != MsgOk)
            return false;
        ReadDriveValue(QStringLiteral("MS"), s.ParamMS, 0xFFFF);
        if (!(s.ParamMS & 0x100))
            return refuse(QStringLiteral(
                "The auto-tuning procedure cannot be performed because ENABLE signal is not activated."));
    } else {
        if (MsgBox(kStandstill, MsgButtons::OkCancel, MsgIcon::Exclamation, kTitle) != MsgOk)
            return false;
        if (CheckEnableForMotion() == 2)
            return false;
    }

    ReadDriveValue(QStringLiteral("VM"), s.ParamVM, 0xFFFF);
    if (!s.LastReadOk)
        return false;
    if (std::abs(int(s.ParamVM)) >= 7)
        return refuse(
            QStringLiteral("The auto-tuning procedure cannot be performed because the motor is not at standstill."));

    // Speed measurement interval.
    if (s.ParamFA == 1 || (s.ParamFA == 2 && !s.Family2Type3Old && (!s.DriveIsPositioner || s.Family2Type8))) {
        if (AtuneTimeASelChk->isChecked()) {
            SendDriveCommandHex(QStringLiteral("RA"), qint32(1));
        } else {
            SendDriveCommandHex(QStringLiteral("RA"), qint32(0));
            const qint32 interval = AtuneTime0Btn->isChecked() ? 0 : AtuneTime1Btn->isChecked() ? 1 : 2;
            SendDriveCommandHex(QStringLiteral("RR"), interval);
        }
    }

    // Filter and bandwidth; a group without a selection keeps its last code.
    if (AtuneFiltr1Btn->isChecked())
        st.AtuneFilterCode = 0;
    else if (AtuneFiltr2Btn->isChecked())
        st.AtuneFilterCode = 3;
    else if (AtuneFiltr3Btn->isChecked())
        st.AtuneFilterCode = 6;
    if (AtuneBWLowBtn->isChecked())
        st.AtuneBandwidthCode = 0;
    else if (AtuneBWMedBtn->isChecked())
        st.AtuneBandwidthCode = 1;
    else if (AtuneBWHighBtn->isChecked())
        st.AtuneBandwidthCode = 2;
    s.ParamBP = st.AtuneFilterCode + st.AtuneBandwidthCode;
    SendDriveCommandHex(QStringLiteral("BP"), s.ParamBP);

    // Position-loop requirement.
    if (((s.DriveIsPositioner || s.DriveTypeIs3) && s.ParamFA == 1) || isNewerFamily2(s)) {
        s.ParamMD = AtuneReqMinFollErrBtn->isChecked() ? 0 : 1;
        SendDriveCommandHex(QStringLiteral("MD"), s.ParamMD);
    }

    AtuneProcMsg->setVisible(true);
    const bool ok = RunDriveProcedure(QStringLiteral("AT"), QStringLiteral("Auto-tuning procedure error."), true, 80, 10,
                                      true);
    ShowControllerGains();
    s.ParametersModified = true;
    peerWindows().setEepromChecked(false);
    AtuneProcMsg->setVisible(false);
    return ok;
}

} // namespace quorra
