/*
 * Holds the phasing and brake steps behind the manual control panels' buttons, so that questions,
 * refusals and drive commands are the same wherever they are used. Phasing is judged by the LO
 * word, which is read again at each check, and the outcome is shown only through the button passed
 * in. A refusal or a declined question ends the action before the phasing procedure or the BK
 * command is sent.
 */
#include "main/PanelSupport.h"

#include "link/CommandLayer.h"
#include "link/DriveCommands.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "platform/MessageBox.h"

namespace quorra {

const QString kPhasingTitle = QStringLiteral("Velastro  -  Phasing Procedure");
const QString kSecurityTitle = QStringLiteral("Velastro  -  Software Security");
const QString kPhasingNotOk = QStringLiteral("Warning : The motor cannot be enabled because the phasing is not OK.");
const QString kBrakeQuestion = QStringLiteral("Brake will be disabled\nWarning if you have a vertical load\nDo you confirm ?");
const QString kBrakeFaulty = QStringLiteral("Brake cannot be removed, because the drive is faulty.");

void uncheck(QRadioButton *b)
{
    // The earlier exclusivity is put back so the button goes on working with its group. Handlers
    // attached through onSelected stay quiet here, because they run only when a button becomes
    // selected.
    const bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(exclusive);
}

bool motorPhased()
{
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("LO"), s.ParamLO);
    return s.ParamLO & kPhasingDone;
}

void showPhasingButton(QPushButton *button)
{
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
    // Only the low four bits of CA count: 0x10 passes, 0x08 does not. When the test fails, the
    // button keeps the visibility it had.
    if (s.ParamFB != 0 && (s.ParamCA & 0xF) == 0) {
        button->setVisible(true);
        if (motorPhased())
            button->setEnabled(false);
    }
}

void runPhasingProcedure(QPushButton *button)
{
    if (drive().DriveFaulty) {
        MsgBox(QStringLiteral("Phasing procedure cannot be performed because the drive is faulty."), MsgButtons::Ok,
               MsgIcon::Critical, kPhasingTitle);
        return;
    }
    if (MsgBox(QStringLiteral("Check that motor movement is not dangerous for the operator."), MsgButtons::OkCancel,
               MsgIcon::Exclamation, kSecurityTitle)
        != MsgOk)
        return;
    if (MsgBox(QStringLiteral("Run ") + QStringLiteral("Phasing procedure") + QStringLiteral(" ?"),
               MsgButtons::OkCancel, MsgIcon::Information, kPhasingTitle)
        != MsgOk)
        return;
    if (CheckEnableForMotion() != 1)
        return;
    RunDriveProcedure(phasingCommand(), QStringLiteral("Motor phasing error."), false, 10, 20, true);
    // LO decides, not the end of the procedure: the button stays usable if the motor is still not
    // phased.
    if (motorPhased())
        button->setEnabled(false);
}

void releaseBrake(const QString &caption)
{
    const DriveState &s = drive();
    if (caption == QLatin1String("Brake disabled!"))
        return;
    if (MsgBox(kBrakeQuestion, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgYes)
        return;
    if (s.DriveFaulty && s.DriveConnected)
        MsgBox(kBrakeFaulty, MsgButtons::Ok, MsgIcon::Critical);
    else
        SendDriveCommand(QStringLiteral("BK"), QStringLiteral("0"));
}

} // namespace quorra
