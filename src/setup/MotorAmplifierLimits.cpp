/*
 * Compares a motor's speed, currents and inductance with the connected drive, asks the user about
 * mismatches and lowers the drive's current limits where needed. One check serves a motor about to
 * be sent, the other a motor the drive already holds, where Cancel also erases it. Both read each
 * limit from the drive just before comparing it, and both use the same conversions between amperes
 * and drive codes. Commands go out as the checks proceed, so a later refusal does not undo them.
 */
#include "setup/MotorAmplifierLimits.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/ParSetupFrmOpt.h"
#include "setup/SetupUi.h"

namespace quorra {

namespace {

// Example: 3000 rpm is 1638.4 units.
constexpr double kRpmPerUnit = 1.8310546875;   // drive speed unit, 60000/32768 rpm
const QString kBreak = QStringLiteral("\r\n");
const QString kEraseLine = QStringLiteral("By selecting Cancel, the selected motor will be erased");
const QString kIncompatible = QStringLiteral("Amplifier/Motor incompatibility.");
const QString kTwoMaximaModel = QStringLiteral("GWY1-8");

QString speedText(qint32 motorMaxSpeed)
{
    return QStringLiteral("Amplifier maximum speed is higher than maximum motor speed (") + QString::number(motorMaxSpeed)
           + QStringLiteral(").");
}

QString maximumCurrentText(float amperes)
{
    return QStringLiteral("Amplifier maximum current must be limited at ") + formatAmperes(amperes) + u'.';
}

QString ratedCurrentText(float amperes)
{
    return QStringLiteral("Amplifier rated current must be limited at ") + formatAmperes(amperes) + u'.';
}

bool isTwoMaximaModel() { return drive().DriveModelText == kTwoMaximaModel; }

// Cancel on selection erases the drive's motor.
bool eraseAndRefuse()
{
    bool erase = true;
    ParSetupFrmOpt::instance().MotorReset(erase);
    // Always false, so that a check can erase and refuse in a single return.
    return false;
}

} // namespace

QString formatAmperes(double amperes) { return formatPattern(amperes, QStringLiteral("0.0#")); }

double codeToFormattedAmperes(qint32 code, float rating)
{
    // The current is compared as the user would see it, with at most two decimals. With a 14 A
    // rating, code 16384 is 7.0002 A and reads back as 7, so a 7 A motor does not count as
    // exceeded.
    return leadingNumber(formatAmperes(static_cast<double>(code) / 32767.0 * rating));
}

qint16 amperesToCode(float amperes, float rating)
{
    // The inverse of the above: 7 A at a 14 A rating is 16383.5, which rounds to the even 16384.
    // The division needs a rating above 0, which both checks test first.
    return toInt16HalfEven(static_cast<double>(amperes) * 32767.0 / rating);
}

bool CheckMotorAmplifierLimits(const MotorRecord &motor)
{
    DriveState &s = drive();
    const ParSetupFrmOpt::State &st = ParSetupFrmOpt::state();

    if (st.IdMotorfromVar == 2) {
        ReadDriveValue(QStringLiteral("VL"), s.ParamVL, 0xFFFF);
        // The motor's speed is converted to drive units here: 3000 rpm becomes 1638, so a "VL" of
        // 1638 passes and 1639 asks.
        if (roundHalfEven(motor.MaxSpeed / kRpmPerUnit) < s.ParamVL) {
            const int answer = MsgBox(speedText(motor.MaxSpeed), MsgButtons::OkCancel, MsgIcon::Exclamation,
                                      kSpeedLimitationTitle);
            // DriveMustBeStopped stands first and so is called whatever the user answered; either
            // condition ends the check.
            if (DriveMustBeStopped(false) || answer != MsgOk)
                return false;
            // Rounded to a multiple of 5 rpm: a "VL" of 1000 is 1831.05 rpm and is shown as 1830.
            s.MaxSpeedRpm = qint32(5 * roundHalfEven(s.ParamVL * kRpmPerUnit / 5.0));
            peerWindows().setDriveLimitMaxSpeed(QString::number(s.MaxSpeedRpm) + QStringLiteral(" rpm"));
        }

        const float rating = st.IRating;
        if (rating > 0.0f) {
            const QString tooHigh = kIncompatible + kBreak + QStringLiteral("Amplifier current rating is too high.");
            // With a 14 A rating the user is asked when the motor's peak current is below 5.6 A.
            // The product is brought back to float so that a record holding exactly 5.6 compares
            // as equal, not as lower.
            if (static_cast<float>(rating * 0.4) > motor.PeakCurrent
                && MsgBox(tooHigh, MsgButtons::OkCancel, MsgIcon::Exclamation, kMotorAmplifierTitle) != MsgOk)
                return false;
            // Below a fifth of the rating (2.8 A at 14 A) there is no choice: the motor is
            // refused.
            if (static_cast<float>(rating * 0.2) > motor.StallCurrent) {
                MsgBox(tooHigh, MsgButtons::Ok, MsgIcon::Critical, kMotorAmplifierTitle);
                return false;
            }
            // The opposite mismatch: a stall current above half the rating (7 A at 14 A) may be
            // accepted.
            if (rating / 2.0f < motor.StallCurrent
                && MsgBox(QStringLiteral("Motor current rating is higher than amplifier current rating"),
                          MsgButtons::OkCancel, MsgIcon::Information, kMotorAmplifierTitle)
                       != MsgOk)
                return false;

            // Only ever lowers a limit: a drive already at or below the motor's peak current is
            // left alone. The box has just an Ok button, so the new limit is sent in any case.
            auto limitMaximum = [&](const QString &mnemonic, qint16 &cell) {
                ReadDriveValue(mnemonic, cell, 0xFFFF);
                if (motor.PeakCurrent < codeToFormattedAmperes(cell, rating)) {
                    MsgBox(kIncompatible + kBreak + maximumCurrentText(motor.PeakCurrent), MsgButtons::Ok,
                           MsgIcon::Exclamation, kMotorAmplifierTitle);
                    SendDriveCommandHex(mnemonic, amperesToCode(motor.PeakCurrent, rating));
                }
            };
            // The limits come after the rating questions, so a refusal there leaves them
            // unchanged.
            limitMaximum(QStringLiteral("IM"), s.ParamIM);
            if (isTwoMaximaModel())
                limitMaximum(QStringLiteral("IR"), s.ParamIR);

            ReadDriveValue(QStringLiteral("IN"), s.ParamIN, 0xFFFF);
            if (motor.StallCurrent < codeToFormattedAmperes(s.ParamIN, rating)) {
                MsgBox(QStringLiteral("Amplifier/Motor incompatibility") + kBreak + ratedCurrentText(motor.StallCurrent),
                       MsgButtons::Ok, MsgIcon::Exclamation, kMotorAmplifierTitle);
                SendDriveCommandHex(QStringLiteral("IN"), amperesToCode(motor.StallCurrent, rating));
            }
        }
    }

    // Outside the block above, so the inductance is also checked when the motor was not chosen by
    // the user.
    if (s.DriveOnline) {
        // The start value lies below the identifier base, so a variable left unwritten cannot pass
        // the test.
        qint32 driveId = -1;
        ReadDriveValue(QStringLiteral("ID"), driveId, 0xFFFF);
        if (s.LastReadOk && driveId >= UserMotorRecord::IdentifierBase) {
            // The least inductance depends on the voltage class: 1.0 for class 1 and 2.0 for class
            // 2. No other class is checked.
            const bool tooLow = (drive().URating == 1 && motor.Inductance < 1.0f) || (drive().URating == 2 && motor.Inductance < 2.0f);
            if (tooLow
                && MsgBox(kIncompatible + kBreak + QStringLiteral("Motor inductance is too low."), MsgButtons::OkCancel,
                          MsgIcon::Exclamation, kMotorAmplifierTitle)
                       != MsgOk)
                return false;
        }
    }
    return true;
}

bool CheckMotorAmplifierLimitsOnSelect(const UserMotorRecord &motor)
{
    DriveState &s = drive();
    const ParSetupFrmOpt::State &st = ParSetupFrmOpt::state();

    ReadDriveValue(QStringLiteral("VL"), s.ParamVL, 0xFFFF);
    // Here "VL" is converted to rpm instead, with 1 rpm of tolerance for the coarse drive unit:
    // for a 3000 rpm motor, 1638 passes and 1639 (3001.1 rpm) asks.
    if (static_cast<float>(s.ParamVL * kRpmPerUnit) - 1.0f > static_cast<float>(motor.MaxSpeed)
        && MsgBox(speedText(motor.MaxSpeed) + kBreak + kEraseLine, MsgButtons::OkCancel, MsgIcon::Exclamation,
                  kSpeedLimitationTitle)
               != MsgOk)
        return eraseAndRefuse();

    // The limits are formed against the drive's rating; without one there is nothing to
    // compare the currents with.
    const float rating = st.IRating;
    // Written as a negation so that a rating that is not a number also ends here.
    if (!(rating > 0.0f))
        return true;

    // Gives false only on Cancel and leaves the erasing to the caller. Unlike the other check, the
    // lower limit is sent only after the user agrees.
    auto limit = [&](const QString &mnemonic, qint16 &cell, float amperes, const QString &text) -> bool {
        ReadDriveValue(mnemonic, cell, 0xFFFF);
        if (amperes < codeToFormattedAmperes(cell, rating)) {
            if (MsgBox(text + kBreak + kEraseLine, MsgButtons::OkCancel, MsgIcon::Exclamation, kMotorAmplifierTitle)
                != MsgOk)
                return false;
            SendDriveCommandHex(mnemonic, amperesToCode(amperes, rating));
        }
        return true;
    };
    if (!limit(QStringLiteral("IM"), s.ParamIM, motor.PeakCurrent, maximumCurrentText(motor.PeakCurrent)))
        return eraseAndRefuse();
    // The model is tested first, so "IR" is neither read nor sent on other models.
    if (isTwoMaximaModel()
        && !limit(QStringLiteral("IR"), s.ParamIR, motor.PeakCurrent, maximumCurrentText(motor.PeakCurrent)))
        return eraseAndRefuse();
    // Cancelling here erases the motor but leaves the maximum current limits lowered above as they
    // are.
    if (!limit(QStringLiteral("IN"), s.ParamIN, motor.StallCurrent, ratedCurrentText(motor.StallCurrent)))
        return eraseAndRefuse();
    return true;
}

} // namespace quorra
