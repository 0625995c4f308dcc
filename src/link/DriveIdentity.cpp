#include "link/DriveIdentity.h"

#include "link/DriveState.h"

namespace quorra {

// Placeholder bodies until the identity decoding lands.
void ReadDriveIdentity() {}
void GetPositionerName(QString &) {}
bool HasStatusBit(qint32 mask) { return (drive().ParamSS & mask) != 0; }
void RefreshDriveStatus(bool) {}

} // namespace quorra
