#pragma once
// The identity of the connected drive, decoded from its identity words, and the one-shot
// refresh of identity and status.
//
// "VE" holds the firmware word. N is its type nibble (bits 0-3), S its layout selector
// (bits 8-11). Below S = 5 (layout A) the positioner option is bits 12-15 and the type code
// is N; from 5 on (layout B) the option is bits 16-23 and a type nibble of 10 means that
// the type code is bits 24-31 as a signed byte. The firmware version is bits 4-15 in both.
#include <QString>

namespace quorra {

// The values decoded from "FA", "VE" and "HW" (the raw words given).
struct DriveIdentityValues {
    qint32 DriveTypeCode = 0;
    qint32 FirmwareVersion = 0;
    qint32 PositionerOption = 0;
    qint16 PositionerOptionNumber = 0;
    bool DriveIsPositioner = false;
    bool DriveTypeIs3 = false;
    bool VersionVariant5 = false;
    bool VersionVariant7 = false;
    bool Family2Type12 = false;
    bool Family2Type3 = false;
    bool Family2Type8 = false;
    bool Family2Type3Old = false;
    QString DriveModelText;
};

// Pure decoding of the identity words.
DriveIdentityValues DecodeDriveIdentity(qint32 paramFA, qint32 paramVE);

// The software version as the hardware-option window shows it: 0x1234 gives "12.34".
QString SoftwareVersionText(qint32 paramVE);

// Reads the identity words and recomputes every derived value; fills the hardware-option
// window through the link's window interface.
void ReadDriveIdentity();
// Sets the text to the positioner model name when a positioner option is present.
void GetPositionerName(QString &text);
// True when the last status word read has a bit of the mask.
bool HasStatusBit(qint32 mask);
// Re-reads identity and status and brings the shared state in line with the drive. Leaves
// the status-poll timer stopped: every caller starts it again after its own work.
void RefreshDriveStatus(bool keepSoftwareControl);
// The caption of the progress shown while the parameter image is read from the drive.
inline const QString kReadingParameters = QStringLiteral("Reading parameters:");

// The read of the whole parameter image that RefreshDriveStatus runs right after the
// identity (ReadAllDriveParameters, installed by the program at start-up). nullptr: none.
using ParameterImageReader = void (*)();
void SetParameterImageReader(ParameterImageReader reader);

} // namespace quorra
