/*
 * Moves the motion profile settings between the page's controls and single bits of the parameter
 * words. fill and check test the same drive conditions, so a control that does not apply is
 * neither set from the image nor stored into it. write reads only the image, so check has to run
 * first.
 */
#include "application/ProfilePage.h"

#include "application/PositionerApplication.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/Numbers.h"

namespace quorra {

namespace {

// "CF" bits.
constexpr qint32 kSCurve = 0x8000;          // also "TP" bit 15
constexpr qint32 kConstantSlope = 0x8;
constexpr qint32 kSpeedLimitation = 0x100;
constexpr qint32 kSpeedModulation = 0x200;
constexpr qint32 kAnalogReversalCF = 0x400;
// "HW" bits.
constexpr qint32 kAnalogInputOption = 0x2;
constexpr qint32 kAnalogReversalHW = 0x10;
constexpr qint32 kAnalogInputEnabled = 0x80;

} // namespace

bool ProfilePage::analogInputOption() const { return drive().ParamHW & kAnalogInputOption; }

bool ProfilePage::reversalInCF() const
{
    // Family 1 with Profibus fails here, and reversalInHW then decides; when both are false, fill
    // and check leave the reversal box alone. At most one of the two words carries the reversal.
    const DriveState &s = drive();
    return (s.ParamFA == 0 || s.ParamFA == 1) && !w.profibusDrive();
}

bool ProfilePage::reversalInHW() const { return !reversalInCF() && w.newerPositioner() && analogInputOption(); }

void ProfilePage::fill()
{
    const DriveState &s = drive();
    (s.ParamCF & kSCurve ? w.Opt_PASGP_Curve : w.Opt_PASGP_Trapez)->setChecked(true);
    if (w.newerPositioner())
        (s.ParamCF & kConstantSlope ? w.Opt_PASGP_CstSlope : w.Opt_PASGP_CstTime)->setChecked(true);
    w.Chk_PASGP_EnableSpeedLim->setChecked(s.ParamCF & kSpeedLimitation);
    if (s.ParamFA == 1 || w.newerPositioner()) {
        w.Chk_PASGP_SpeedModul->setChecked(s.ParamCF & kSpeedModulation);
        if (w.newerPositioner() && analogInputOption())
            w.Chk_PASGP_EnableAnalogInput->setChecked(s.ParamHW & kAnalogInputEnabled);
    }
    if (reversalInCF())
        w.Chk_PASGP_Reverse->setChecked(s.ParamCF & kAnalogReversalCF);
    else if (reversalInHW())
        w.Chk_PASGP_Reverse->setChecked(s.ParamHW & kAnalogReversalHW);
}

void ProfilePage::check(PageChecks &)
{
    DriveState &s = drive();
    const bool curve = w.Opt_PASGP_Curve->isChecked();
    // Only the masked bit changes: 0x8108 becomes 0x0108 when the trapezoid is chosen, keeping the
    // speed limitation and constant slope bits.
    setBits(s.ParamCF, kSCurve, curve);
    // The same choice goes into both words. fill looks at "CF" alone, so a differing "TP" bit is
    // not shown and is overwritten here.
    setBits(s.ParamTP, kSCurve, curve);
    if (w.newerPositioner())
        setBits(s.ParamCF, kConstantSlope, w.Opt_PASGP_CstSlope->isChecked());
    setBits(s.ParamCF, kSpeedLimitation, w.Chk_PASGP_EnableSpeedLim->isChecked());
    if (s.ParamFA == 1 || w.newerPositioner()) {
        setBits(s.ParamCF, kSpeedModulation, w.Chk_PASGP_SpeedModul->isChecked());
        if (w.newerPositioner() && analogInputOption())
            setBits(s.ParamHW, kAnalogInputEnabled, w.Chk_PASGP_EnableAnalogInput->isChecked());
    }
    if (reversalInCF())
        setBits(s.ParamCF, kAnalogReversalCF, w.Chk_PASGP_Reverse->isChecked());
    else if (reversalInHW())
        setBits(s.ParamHW, kAnalogReversalHW, w.Chk_PASGP_Reverse->isChecked());
}

void ProfilePage::write()
{
    const DriveState &s = drive();
    // Whole words are sent, so bits this page does not own go out as the image holds them.
    SendDriveCommand(QStringLiteral("CF"), hexDigits(s.ParamCF));
    SendDriveCommand(QStringLiteral("TP"), hexDigits(s.ParamTP));
    // This condition covers both "HW" bits that check can change, since reversalInHW also requires
    // a newer positioner with the option.
    if (w.newerPositioner() && analogInputOption())
        SendDriveCommandHex(QStringLiteral("HW"), s.ParamHW);
}

} // namespace quorra
