/*
 * Moves the second sensor's words between the drive, the image and the check boxes. Each read goes
 * into the image first, and the box is set from there. The write works on the image too and
 * decides from its "FB" and "CA" how far to go, so both have to be read before it is called.
 */
#include "application/SecondSensorWords.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/Numbers.h"

#include <QCheckBox>

namespace quorra {

QString inputTypeText(qint32 feedbackWord)
{
    return feedbackWord == 0 ? QStringLiteral("Encoder input") : QStringLiteral("Resolver input");
}

void readScalingDenominator()
{
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("EF"), s.ParamEF, 0xFFFF);
    if (s.ParamEF == 0)
        s.ParamEF = 1;
}

void readPulsesInterpolation(QCheckBox *box)
{
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("IC"), s.ParamIC, 0xFFFF);
    box->setChecked(s.ParamIC != 0);
}

void readReversedWiring(QCheckBox *box)
{
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("CH"), s.ParamCH, 0xFFFF);
    // Only bit 15 is this box's: the word's other bits (a motor's Hall-sensor offset among
    // them) must not tick it, or an Ok that never touched it would reverse the wiring.
    box->setChecked(s.ParamCH & kReversedWiring);
}

void writeSensorSwitches(const QCheckBox *reverse, const QCheckBox *interpolation, const QCheckBox *wiring)
{
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("IF"), s.ParamIF);
    s.ParamIF = reverse->isChecked() ? qint16(s.ParamIF | kReversePosition) : qint16(s.ParamIF & ~kReversePosition);
    SendDriveCommand(QStringLiteral("IF"), hexDigits(s.ParamIF));
    // Resolver inputs end here, with "IC" and "CH" neither changed nor sent.
    if (s.ParamFB != 0)
        return;
    s.ParamIC = interpolation->isChecked() ? 1 : 0;
    SendDriveCommandHex(QStringLiteral("IC"), s.ParamIC);
    if (!(s.ParamCA & kAbsoluteEncoderOption))
        return;
    ReadDriveValue(QStringLiteral("CH"), s.ParamCH, 0xFFFF);
    // With the box cleared, 0x8012 becomes 0x0012; ticked, 0x0012 becomes 0x8012.
    s.ParamCH = wiring->isChecked() ? (s.ParamCH | kReversedWiring) : (s.ParamCH & ~kReversedWiring);
    SendDriveCommandHex(QStringLiteral("CH"), s.ParamCH);
}

} // namespace quorra
