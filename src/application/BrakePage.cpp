#include "application/BrakePage.h"

#include "application/PositionerApplication.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/FirmwareVersions.h"
#include "platform/Numbers.h"

namespace quorra {

namespace {

constexpr qint32 kStopWithCurrentLimit = 0x400;   // "HW" bit 10
// "TO" of 100 % of the maximum current.
constexpr double kFullCurrent = 32767.0;
constexpr double kLongestDelayMs = 16000.0;

} // namespace

bool BrakePage::amplifierDisable() const
{
    return w.newerPositioner() && (drive().ParamVE & 0xFFF0) >= Firmware::kType8LowResolution;
}

void BrakePage::fill()
{
    DriveState &s = drive();
    w.Txt_PASGP_BrakeOn->setText(QString::number(s.ParamBO));
    w.Txt_PASGP_BrakeOff->setText(QString::number(s.ParamBF));
    if (!amplifierDisable())
        return;
    ReadDriveValue(QStringLiteral("TO"), s.ParamTO, 0xFFFF);
    w.Txt_StopCurLim->setText(QString::number(toInt32HalfEven(s.ParamTO * 100.0 / kFullCurrent)));
    (s.ParamHW & kStopWithCurrentLimit ? w.Opt_StopCurLim : w.Opt_SwitchOff)->setChecked(true);
}

void BrakePage::check(PageChecks &checks)
{
    DriveState &s = drive();
    if (const auto v = checks.number(w.Txt_PASGP_BrakeOn, 0, kLongestDelayMs,
                                     QStringLiteral("Brake on delay value is not correct. It must be between 0 and 16000.")))
        s.ParamBO = toInt32HalfEven(*v);
    if (const auto v = checks.number(w.Txt_PASGP_BrakeOff, 0, kLongestDelayMs,
                                     QStringLiteral("Brake off delay value is not correct. It must be between 0 and 16000.")))
        s.ParamBF = toInt32HalfEven(*v);
    if (amplifierDisable()) {
        if (const auto v = checks.number(w.Txt_StopCurLim, 1, 100,
                                         QStringLiteral("Stop current limit value is not correct. It must be between 1 and 100.")))
            s.ParamTO = toInt32HalfEven(*v / 100.0 * kFullCurrent);
    }
}

void BrakePage::write()
{
    DriveState &s = drive();
    SendDriveCommand(QStringLiteral("BO"), hexDigits(s.ParamBO));
    SendDriveCommand(QStringLiteral("BF"), hexDigits(s.ParamBF));
    if (!amplifierDisable())
        return;
    setBits(s.ParamHW, kStopWithCurrentLimit, w.Opt_StopCurLim->isChecked());
    SendDriveCommandHex(QStringLiteral("HW"), s.ParamHW);
    SendDriveCommand(QStringLiteral("TO"), hexDigits(s.ParamTO));
}

} // namespace quorra
