/*
 * Moves six motion settings between the line edits of the manual page, the drive image and the
 * drive. One table ties each edit to its image cell, its command and its limits, and filling,
 * checking and writing all walk that table, so the three stay in step. Checking stores accepted
 * numbers in the image and writing sends from the image, so a write has to come after the check.
 */
#include "application/ManualPage.h"

#include "application/PositionerApplication.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/Numbers.h"

namespace quorra {

namespace {

struct ManualField {
    QLineEdit *PositionerApplication::*field;
    // A pointer to member lets the constant table name a cell without a DriveState object; drive()
    // supplies the object at each use.
    qint32 DriveState::*cell;
    const char *mnemonic;
    bool speed;   // 1 to the maximum speed; else a time, 10 to 16000 ms
    const char *message;
};

// In field order, which is also the order of the writes.
const ManualField kFields[] = {
    {&PositionerApplication::Txt_PASMP_JogSpeed, &DriveState::ParamJS, "JS", true,
     "Jog speed value is not correct. It must be between 1 and maximum motor speed"},
    {&PositionerApplication::Txt_PASMP_JogAccel, &DriveState::ParamJA, "JA", false,
     "Jog acceleration value is not correct. It must be between 10 and 16000"},
    {&PositionerApplication::Txt_PASMP_JogDecel, &DriveState::ParamJD, "JD", false,
     "Jog deceleration value is not correct. It must be between 10 and 16000"},
    {&PositionerApplication::Txt_PASMP_ManualSpeed, &DriveState::ParamDS, "DS", true,
     "Positioning speed value is not correct. It must be between 1 and maximum motor speed"},
    {&PositionerApplication::Txt_PASMP_ManualAccel, &DriveState::ParamDA, "DA", false,
     "Positioning acceleration value is not correct. It must be between 10 and 16000"},
    {&PositionerApplication::Txt_PASMP_ManualDecel, &DriveState::ParamDD, "DD", false,
     "Positioning deceleration value is not correct. It must be between 10 and 16000"},
};

} // namespace

void ManualPage::fill()
{
    const DriveState &s = drive();
    for (const ManualField &f : kFields)
        (w.*f.field)->setText(QString::number(s.*f.cell));
}

void ManualPage::check(PageChecks &checks)
{
    DriveState &s = drive();
    for (const ManualField &f : kFields) {
        // The speed ceiling is read from the image at every check, so it follows whatever
        // MaxSpeedRpm holds at that time.
        const double maximum = f.speed ? double(s.MaxSpeedRpm) : 16000.0;
        const double minimum = f.speed ? 1.0 : 10.0;
        // A field that yields no number leaves its cell as it was, and the loop still goes on to
        // the next row.
        if (const auto v = checks.number(w.*f.field, minimum, maximum, QString::fromLatin1(f.message)))
            s.*f.cell = toInt32HalfEven(*v);
    }
}

void ManualPage::write()
{
    const DriveState &s = drive();
    for (const ManualField &f : kFields)
        SendDriveCommand(QString::fromLatin1(f.mnemonic), hexDigits(s.*f.cell));
}

} // namespace quorra
