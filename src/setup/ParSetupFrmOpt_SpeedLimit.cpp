// The speed limit page's check and sending: the ramp time, the rated speed with the analog
// reference voltage it belongs to, the reverse movement and, on following-error drives, the
// speed following error threshold. Every field is checked first; one bad field and nothing
// is written.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"

#include <cmath>

namespace quorra {

namespace {

const QString kTitle = QStringLiteral("Velastro  -  Speed Limitation");
const QString kBr = QStringLiteral("\r\n");
// One drive unit of speed in rpm (60000 / 32768).
constexpr double kRpmPerUnit = 1.8310546875;
// Reference voltage bits of "ID" (neither: 10 V).
constexpr qint32 k8VoltBit = 0x4000;
constexpr qint32 k9VoltBit = qint32(qint16(0x8000));   // carried with its sign: FFFF8000
// The drive's highest speed limit: "VL" 32767 is 59998 rpm; 60000 rpm would be negative.
constexpr qint64 kLowestOverflowingSpeed = 60000;

void refuse(const QString &text, const QString &title = kTitle)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, title);
}

} // namespace

bool ParSetupFrmOpt::ApplySpeedLimits()
{
    Handler guard(this);
    DriveState &s = drive();
    bool result = true;

    // ---- ramp time ----
    float ramp = 0.0f;
    if (IsDecimalNumber(SpLimAccTxt->text())) {
        ramp = static_cast<float>(leadingNumber(SpLimAccTxt->text()));
        if (ramp < 0.0f || ramp > 32.0f) {
            refuse(QStringLiteral("Motor acceleration is not valid (0-32s)."));
            result = false;
        }
    } else {
        refuse(QStringLiteral("Motor acceleration is not valid (0-32s).") + kBr
               + QStringLiteral("The value must contain \".\" as decimal symbol.") + kBr + QStringLiteral("(Ex: 12.78)"));
        result = false;
    }

    // The motor identifier in "ID" stays as the drive holds it.
    ReadDriveValue(QStringLiteral("ID"), s.ParamID, 0xFFFF);
    qint32 identification = s.ParamID & 0x3FFF;

    // ---- the motor's maximum speed ----
    qint64 motorMax = roundHalfEven(leadingNumber(MListTxt[0]->text()));
    if (motorMax <= 0) {
        if (s.ParamFA == 1 || (s.ParamFA == 2 && !s.DriveIsPositioner && (s.Family2Type12 || s.Family2Type3)))
            motorMax = 24999;
        else if (s.ParamFA == 2 && !s.DriveIsPositioner)
            motorMax = 19999;
        else
            motorMax = 13999;
    }

    // ---- rated speed and reference voltage ----
    // The check compares the speed at 10 V with the motor's; the messages give the bounds in
    // the unit typed, the speed at the chosen voltage.
    const QString typed = SpLimRatdSpTxt->text();
    const bool integer = IsIntegerNumber(typed);
    qint64 speed = integer ? roundHalfEven(leadingNumber(typed)) : 0;
    qint32 voltageBit = 0;
    qint64 bound = motorMax + 1;
    qint64 driveBound = kLowestOverflowingSpeed - 1;
    if (s.DriveIsPositioner || s.DriveTypeIs3) {
        // No reference voltage: the speed is the one typed.
    } else if (SpLim8VoltBtn->isChecked()) {
        speed = roundHalfEven(double(speed) / 0.8);
        voltageBit = k8VoltBit;
        bound = qint64(std::trunc(double(motorMax + 1) * 0.8));
        driveBound = 47999;
    } else if (SpLim9VoltBtn->isChecked()) {
        speed = roundHalfEven(double(speed) / 0.9);
        voltageBit = k9VoltBit;
        bound = qint64(std::trunc(double(motorMax + 1) * 0.9));
        driveBound = 53999;
    }
    if (!integer) {
        refuse(QStringLiteral("Rated speed is not valid.") + kBr + QStringLiteral("The value must be an Integer within 100 - ")
               + QString::number(bound) + QStringLiteral(" rpm."));
        result = false;
    } else if (speed >= kLowestOverflowingSpeed) {
        refuse(QStringLiteral("Rated speed is out of drive speed range (100-") + QString::number(driveBound)
               + QStringLiteral(" rpm)."));
        result = false;
    } else if (speed > motorMax + 1) {
        const int answer = MsgBox(QStringLiteral("Drive rated speed is higher than motor speed range (")
                                      + QString::number(bound) + QStringLiteral(" rpm).") + kBr
                                      + QStringLiteral("Do you confirm this value ?"),
                                  MsgButtons::OkCancel, MsgIcon::Exclamation, kTitle);
        if (answer == MsgOk)
            identification |= voltageBit;
        else
            result = false;
    } else if (speed < 100) {
        refuse(QStringLiteral("Rated speed is out of motor speed range (100-") + QString::number(bound)
               + QStringLiteral(" rpm)."));
        result = false;
    } else {
        identification |= voltageBit;
    }

    // ---- following error threshold ----
    const bool followingError = hasSpeedFollowingError(s);
    float threshold = 0.0f;
    if (followingError) {
        if (IsNumberInRange(SpLimFolowETxt->text(), 0.0, 25000.0)) {
            threshold = static_cast<float>(leadingNumber(SpLimFolowETxt->text()));
        } else {
            refuse(QStringLiteral("Speed following error limit is not valid (0-25000 Rpm).") + kBr
                       + QStringLiteral("The value must contain \".\" as decimal symbol but no digit discrimination.")
                       + kBr + QStringLiteral("(Ex: 1234.78)."),
                   QStringLiteral("Velastro  -  Parameter validity"));
            result = false;
        }
    }

    if (!result)
        return false;

    SendDriveCommandHex(QStringLiteral("TL"), toInt32HalfEven(double(ramp) / 0.0005));
    SendDriveCommandHex(QStringLiteral("IV"), qint16(SpLimRevMChk->isChecked() ? 1 : 0));
    SendDriveCommandHex(QStringLiteral("ID"), identification);
    qint32 limit = toInt32HalfEven(double(speed) / kRpmPerUnit);
    // 20000 rpm, the highest speed of some drives, would round to 10923, one unit above it.
    if (limit == 10923)
        limit = 10922;
    SendDriveCommandHex(QStringLiteral("VL"), limit);
    if (followingError)
        SendDriveCommandHex(QStringLiteral("VT"), toInt32HalfEven(double(threshold) / kRpmPerUnit));

    s.ParametersModified = true;
    peerWindows().setEepromChecked(false);
    return true;
}

} // namespace quorra
