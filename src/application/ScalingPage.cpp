/*
 * Moves the position scaling values between the drive image, the page's fields and the drive.
 * Filling shows the image's resolution, decimals and unit and passes the unit text on to the
 * position captions. Checking turns valid entries into image values, and writing sends the image,
 * so the check has to run first; the second-sensor switch alone is taken from its box while
 * writing.
 */
#include "application/ScalingPage.h"

#include "application/ApplicationUi.h"
#include "application/PositionerApplication.h"
#include "application/PositionerNumbers.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/Numbers.h"

namespace quorra {

namespace {

// "CA" bit 15: the drive has no second position sensor.
constexpr qint32 kNoSecondSensor = 0x8000;
// "IF" bit 0, shown and set by the second-sensor check box.
constexpr qint16 kSecondSensorFeedback = 0x1;

} // namespace

void ScalingPage::fill()
{
    const DriveState &s = drive();
    // A stored resolution of 0 is shown as 65536 on families 0 and 2; other families show the 0 as
    // it is.
    w.Txt_PASSP_PosRes->setText((s.ParamFA == 0 || s.ParamFA == 2) && s.ParamSP == 0 ? QStringLiteral("65536")
                                                                                     : QString::number(s.ParamSP));
    // Only the low four bits of "DY" are the number of decimals: 0x23 shows 3.
    w.Txt_PASSP_DecNum->setText(QString::number(s.ParamDY & 15));

    const QString unit = unitTextOf(s.ParamUN);
    w.Txt_PASSP_Unit->setText(unit);
    w.Lbl_DisplacementUnits->setText(unit);
    w.Lbl_AbsolutePositionUnits->setText(unit);
    w.Lbl_DeadBandUnits->setText(QLatin1Char(' ') + unit);
    if (unit.isEmpty())
        applicationPeers().setPositionCaptions(QStringLiteral("Position"), QStringLiteral("Reference"));
    else
        applicationPeers().setPositionCaptions(QStringLiteral("Position (") + unit + QLatin1Char(')'),
                                               QStringLiteral("Reference (") + unit + QLatin1Char(')'));

    if (w.newerPositioner() && !(s.ParamCA & kNoSecondSensor))
        w.EnableSecondSensorChk->setChecked(s.ParamIF & kSecondSensorFeedback);

    fillAbsoluteEncoderDisplay();
}

// The display keeps its designed state (inactive rotary encoder) until its reads and states
// are built.
void ScalingPage::fillAbsoluteEncoderDisplay() {}

void ScalingPage::check(PageChecks &checks)
{
    DriveState &s = drive();
    const bool family1 = s.ParamFA == 1;
    if (const auto v = checks.number(w.Txt_PASSP_PosRes, family1 ? 400 : 16, family1 ? 4000000 : 65536,
                                     w.resolutionMessage()))
        s.ParamSP = toInt32HalfEven(*v);
    // The upper bits of "DY" are kept: 0x23 with 1 entered becomes 0x21.
    if (const auto v = checks.number(w.Txt_PASSP_DecNum, 1, 3, w.decimalsMessage()))
        s.ParamDY = (s.ParamDY & ~15) | toInt32HalfEven(*v);
    s.ParamUN = unitWordOf(w.Txt_PASSP_Unit->text());
    const int d = w.decimals();
    // With two decimals the limit is 32767 / 100 = 327.67, with three 32.767.
    const double limit = 32767.0 / powerOfTen(d);
    if (const auto v = checks.number(w.Txt_PASSP_DeadBand, 0, limit, w.deadBandMessage(limit)))
        s.ParamBM = toPoints(*v, d);
}

void ScalingPage::write()
{
    DriveState &s = drive();
    SendDriveCommand(QStringLiteral("SP"), hexDigits(s.ParamSP));
    SendDriveCommand(QStringLiteral("DY"), hexDigits(s.ParamDY));
    SendDriveCommand(QStringLiteral("UN"), hexDigits(s.ParamUN));
    SendDriveCommand(QStringLiteral("BM"), hexDigits(s.ParamBM));
    if (w.newerPositioner() && !(s.ParamCA & kNoSecondSensor)) {
        // Read afresh so that only bit 0 changes and the other bits go back as the drive holds
        // them.
        ReadDriveValue(QStringLiteral("IF"), s.ParamIF);
        setBits(s.ParamIF, kSecondSensorFeedback, w.EnableSecondSensorChk->isChecked());
        SendDriveCommand(QStringLiteral("IF"), hexDigits(s.ParamIF));
    }
}

void ScalingPage::afterRefresh() { applicationPeers().unloadSequenceEditor(); }

} // namespace quorra
