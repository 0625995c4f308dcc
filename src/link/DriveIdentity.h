#pragma once
// The identity of the connected drive, decoded from its identity words, and the one-shot
// refresh of identity and status.
#include <QString>

namespace quorra {

// Reads the identity words and recomputes every derived value; fills the hardware-option
// window through the link's window interface.
void ReadDriveIdentity();
// Sets the text to the positioner model name when a positioner option is present.
void GetPositionerName(QString &text);
// True when the last status word read has a bit of the mask.
bool HasStatusBit(qint32 mask);
// Re-reads identity and status and brings the shared state in line with the drive.
void RefreshDriveStatus(bool keepSoftwareControl);

} // namespace quorra
