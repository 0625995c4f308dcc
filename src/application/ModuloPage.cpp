/*
 * Carries two switches and two positions of the modulo page between the controls, the drive image
 * and the drive. Both switches are bits of one word, while the positions are kept as scaled
 * numbers and shown with the window's decimals. Checking updates the image and writing sends it,
 * so the check comes first.
 */
#include "application/ModuloPage.h"

#include "application/PositionerApplication.h"
#include "application/PositionerNumbers.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/Numbers.h"

namespace quorra {

namespace {

// "CF" bits.
constexpr qint32 kClrInputEnabled = 0x10;
constexpr qint32 kForward = 0x20;

} // namespace

void ModuloPage::fill()
{
    const DriveState &s = drive();
    const int d = w.decimals();
    w.Chk_PASSP_ClrInputEnable->setChecked(s.ParamCF & kClrInputEnabled);
    w.Txt_PASSP_ClrPosVal->setText(scaledText(s.ParamPL, d));
    w.Chk_PASSP_Forward->setChecked(s.ParamCF & kForward);
    w.Txt_PASSP_ResetCount->setText(scaledText(s.ParamPH, d));
}

void ModuloPage::check(PageChecks &checks)
{
    DriveState &s = drive();
    const int d = w.decimals();
    const PositionRange range = positionRange(d);
    // Each box is merged into its own bit of the shared word, 0x10 here and 0x20 below; both
    // ticked add up to 0x30.
    setBits(s.ParamCF, kClrInputEnabled, w.Chk_PASSP_ClrInputEnable->isChecked());
    if (const auto v = checks.number(w.Txt_PASSP_ClrPosVal, range.minimum, range.maximum,
                                     QStringLiteral("Clear position value is not correct. It must be between ") + range.text))
        s.ParamPL = toPoints(*v, d);
    setBits(s.ParamCF, kForward, w.Chk_PASSP_Forward->isChecked());
    if (const auto v = checks.number(w.Txt_PASSP_ResetCount, range.minimum, range.maximum,
                                     QStringLiteral("Reset Counter value is not correct. It must be between ") + range.text))
        s.ParamPH = toPoints(*v, d);
}

void ModuloPage::write()
{
    const DriveState &s = drive();
    // The whole word goes out, including the bits this page does not edit, as the image holds
    // them.
    SendDriveCommand(QStringLiteral("CF"), hexDigits(s.ParamCF));
    SendDriveCommand(QStringLiteral("PH"), hexDigits(s.ParamPH));
    SendDriveCommand(QStringLiteral("PL"), hexDigits(s.ParamPL));
}

} // namespace quorra
