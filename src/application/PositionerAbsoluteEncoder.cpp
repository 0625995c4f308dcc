/*
 * Connects the positioner window to the absolute encoder display and sets the user reference
 * position. A refresh reads the encoder values into the drive image and shows the range from
 * there, while a click on the second-sensor box shows it from the page's fields. Setting the
 * position asks for confirmation, checks the typed value, stores it in the image, runs the drive
 * procedure and then reads mode and position back for the page.
 */
#include "application/PositionerAbsoluteEncoder.h"

#include "application/AbsoluteEncoder.h"
#include "application/PositionerApplication.h"
#include "application/PositionerNumbers.h"
#include "application/PositionerPage.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/FirmwareVersions.h"
#include "link/NumericChecks.h"
#include "link/ProcedureRunner.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

namespace quorra {

namespace {

constexpr qint32 kAbsoluteMode = 0x1;   // "TI" bit 0

// Gathers the window's controls into the structure that the display functions take, so that they
// do not have to know this window. It is built anew for each call, because the version test near
// its end depends on the current image.
AbsoluteEncoderDisplay displayOf(PositionerApplication &w)
{
    AbsoluteEncoderDisplay d;
    d.position = w.Lbl_AbsolutePosition;
    d.minimum = w.Lbl_AbsoluteMin;
    d.centre = w.Lbl_AbsoluteCenter;
    d.maximum = w.Lbl_AbsoluteMax;
    d.travel = w.Lbl_AxisTravelRange;
    d.travelLine = w.Lbl_AxisTravelRangeLine;
    d.range = w.Lbl_AbsolutePosRange;
    d.rangeLine = w.Lbl_AbsolutePosRangeLine;
    d.units = w.Lbl_AbsolutePositionUnits;
    d.reset = w.Cmd_AbsolutePosReset;
    d.centreSet = w.Cmd_AbsolutePosCenterSet;
    // The display's frame lies at 3120 twips from the top of the scaling page's layout.
    d.frameTopTwips = 3120;
    d.travelTop = 3360;
    d.travelLineTop = 3480;
    d.linearTravelTop = 3720;
    d.linearTravelLineTop = 3840;
    d.inactiveRangeText = QStringLiteral("Absolute position range         ");
    const DriveState &s = drive();
    // The mask keeps the low 16 bits of VE, so anything above them does not disturb the
    // comparison.
    d.centreSetVersion = s.Family2Type8 && (s.ParamVE & 0xFFFF) >= Firmware::kType8SinCosTracks;
    return d;
}

} // namespace

AbsoluteRangeSource positionerRangeSource(PositionerApplication &w, PositionerApplication::RangeSource source)
{
    const DriveState &s = drive();
    AbsoluteRangeSource r;
    double decimals = 0.0;
    if (source == PositionerApplication::RangeSource::Image) {
        r.resolution = s.ParamSP;
        // The decimals are the low four bits of DY: 0x12 gives 2.
        decimals = s.ParamDY & 15;
        r.feedbackOn = s.ParamIF & 1;
    } else {
        // The fields may hold input that has not been accepted yet, so this branch can differ from
        // the image.
        r.resolution = leadingNumber(w.Txt_PASSP_PosRes->text());
        decimals = leadingNumber(w.Txt_PASSP_DecNum->text());
        r.feedbackOn = w.EnableSecondSensorChk->isChecked();
    }
    // The range in the position unit, with the page's decimals; a blank before the units label.
    const int d = patternDecimals(decimals);
    r.format = {.scaleDecimals = d, .decimals = d, .suffix = QStringLiteral(" ")};
    return r;
}

// Tests the image only and reads nothing from the drive, so CA and VE have to be in the image
// before the call.
bool absoluteEncoderPositioner()
{
    const DriveState &s = drive();
    return s.Family2Type8 && (s.ParamCA & kAbsoluteEncoderOption) && (s.ParamVE & 0xFFFF) >= Firmware::kType8AbsoluteEncoder;
}

void fillPositionerEncoderDisplay(PositionerApplication &w)
{
    DriveState &s = drive();
    // Without the encoder the display goes to its inactive state and the drive is not asked for
    // encoder values.
    if (!absoluteEncoderPositioner()) {
        showInactiveEncoder(displayOf(w));
        return;
    }
    ReadDriveValue(QStringLiteral("RL"), s.ParamRL, 0xFFFF);
    ReadDriveValue(QStringLiteral("NR"), s.ParamNR, 0xFFFF);
    ReadDriveValue(QStringLiteral("EF"), s.ParamEF, 0xFFFF);
    // The display that follows does not see a zero here: an answer of 0 becomes 1, in the image
    // only.
    if (s.ParamEF == 0)
        s.ParamEF = 1;
    showAbsoluteEncoder(displayOf(w), positionerRangeSource(w, PositionerApplication::RangeSource::Image));
}

void positionerSecondSensorClicked(PositionerApplication &w)
{
    const DriveState &s = drive();
    if (!absoluteEncoderPositioner() || !(rotaryEncoder(s) || linearEncoder(s)))
        return;
    AbsoluteEncoderDisplay d = displayOf(w);
    // The unit comes straight from the edit, so the display shows it even before the page is
    // accepted.
    d.unitsText = w.Txt_PASSP_Unit->text();
    showAbsoluteEncoder(d, positionerRangeSource(w, PositionerApplication::RangeSource::Page));
}

void positionerAbsolutePositionSet(PositionerApplication &w)
{
    const QString confirmation =
        QStringLiteral("This command sets the user reference position and must be executed\r\n"
                       "inside the axis travel range for the initialisation of the absolute position.\r\n"
                       "In the absolute mode, the homing procedure is no more necessary at the next  \r\n"
                       "amplifier power up.");
    // Leaving here happens before this function has changed the image or started the procedure.
    if (!absoluteCommandStart(confirmation, QStringLiteral("Velastro  -  Software Information")))
        return;
    DriveState &s = drive();
    // One decimal count, taken from the image, serves the range check, the conversion and the text
    // shown at the end, so the three agree.
    const int d = s.ParamDY & 15;
    const PositionRange range = positionRange(d);
    const QString text = w.Txt_AbsolutePosSet->text();
    if (!IsNumberInRange(text, range.minimum, range.maximum)) {
        MsgBox(QStringLiteral("Absolute position value is not correct. It must be between ") + range.text,
               MsgButtons::Ok, MsgIcon::Critical, kProgramTitle);
        return;
    }
    s.ParamPZ = toPoints(leadingNumber(text), d);
    // The image's mode follows the options; the drive's "TI" is read back below.
    if (w.Opt_AbsoluteMode->isEnabled()) {
        // The word is read fresh before bit 0 is merged in, so that its other bits are the drive's
        // current ones.
        ReadDriveValue(QStringLiteral("TI"), s.ParamTI, 0xFFFF);
        setBits(s.ParamTI, kAbsoluteMode, w.Opt_AbsoluteMode->isChecked());
    }
    WaitSeconds(1);
    // The value travels inside the command text, as hexadecimal digits right behind the two
    // letters.
    RunDriveProcedure(QStringLiteral("PZ") + hexDigits(s.ParamPZ), QStringLiteral("Absolute position set."), false,
                      10, 20, true);
    ReadDriveValue(QStringLiteral("TI"), s.ParamTI, 0xFFFF);
    // The option buttons follow the word just read back, not the choice made before the command.
    if (s.ParamTI & kAbsoluteMode)
        w.Opt_AbsoluteMode->setChecked(true);
    else
        w.Opt_HomingMode->setChecked(true);
    ReadDriveValue(QStringLiteral("PZ"), s.ParamPZ);
    w.Txt_AbsolutePosSet->setText(scaledText(s.ParamPZ, d));
}

} // namespace quorra
