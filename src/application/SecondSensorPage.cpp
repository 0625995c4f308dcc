/*
 * Shows and sets the second position sensor's words on a newer positioner. Filling reads words
 * from the drive and stops early once one of them shows that the rest does not apply. Checking
 * puts the two scaling factors into the image, and writing sends them and then the switches,
 * through the helpers of SecondSensorWords.
 */
#include "application/SecondSensorPage.h"

#include "application/PositionerAbsoluteEncoder.h"
#include "application/PositionerApplication.h"
#include "application/SecondSensorWords.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/FirmwareVersions.h"
#include "platform/Numbers.h"

namespace quorra {

SecondSensorPage::SecondSensorPage(PositionerApplication &window) : PositionerPage(window)
{
    // setChecked does not emit clicked, so filling the box from code does not start the handler.
    QObject::connect(w.EnableSecondSensorChk, &QCheckBox::clicked, &w, [this] { EnableSecondSensorChk_Click(); });
}

void SecondSensorPage::EnableSecondSensorChk_Click() { positionerSecondSensorClicked(w); }

void SecondSensorPage::fill()
{
    DriveState &s = drive();
    if (!w.newerPositioner())
        return;
    ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
    // "CA" has to be read before this test, which looks at its bit 15. The mask drops the lowest
    // hex digit of "VE", so 0x1237 compares as 0x1230.
    if ((s.ParamVE & 0xFFF0) < Firmware::kApplicationFunctions || (s.ParamCA & kNoSecondSensor))
        return;
    ReadDriveValue(QStringLiteral("FB"), s.ParamFB, 0xFFFF);
    w.Lbl_InputType->setText(inputTypeText(s.ParamFB));
    ReadDriveValue(QStringLiteral("KF"), s.ParamKF, 0xFFFF);
    w.PosScalingFactorNumTxt->setText(QString::number(s.ParamKF));
    readScalingDenominator();
    w.PosScalingFactorDenTxt->setText(QString::number(s.ParamEF));
    w.ReversePosChk->setChecked(s.ParamIF & kReversePosition);
    // The two remaining boxes concern an encoder input and are left as they are for any other.
    if (s.ParamFB != 0)
        return;
    readPulsesInterpolation(w.PulsesInterpolChk);
    if (s.ParamCA & kAbsoluteEncoderOption)
        readReversedWiring(w.ReversedWiringChk);
}

bool SecondSensorPage::applies() const { return w.newerPositioner(); }

void SecondSensorPage::check(PageChecks &checks)
{
    DriveState &s = drive();
    if (const auto v = checks.number(w.PosScalingFactorNumTxt, 1, 65535,
                                     QStringLiteral("Position scaling factor numerator value is not correct.\r\n"
                                                    "It must be between 1 and 65535")))
        s.ParamKF = toInt32HalfEven(*v);
    if (const auto v = checks.number(w.PosScalingFactorDenTxt, 1, 65535,
                                     QStringLiteral("Position scaling factor denominator value is not correct.\r\n"
                                                    "It must be between 1 and 65535")))
        s.ParamEF = toInt32HalfEven(*v);
}

void SecondSensorPage::write()
{
    const DriveState &s = drive();
    SendDriveCommandHex(QStringLiteral("KF"), s.ParamKF);
    SendDriveCommandHex(QStringLiteral("EF"), s.ParamEF);
    writeSensorSwitches(w.ReversePosChk, w.PulsesInterpolChk, w.ReversedWiringChk);
}

} // namespace quorra
