#pragma once
// Reading the parameter image from the connected drive: every parameter that the drive's
// family, type and software version give it, one bare read per parameter, in a fixed order
// that branches on the drive identity.
//
// A read that fails leaves its cell as it was and the pass goes on: the command layer
// reports the failure (and ends the connection when the communication-error box is on), so
// the reads after it send nothing. Offline, the command layer sends nothing and every cell
// keeps its loaded value. The passes neither change nor restore the error-box mode.

namespace quorra {

// The whole image: clears "VE" unless offline, reads the identity again
// (ReadDriveIdentity), then the common block and the branch of the drive's kind.
// RefreshDriveStatus runs it once the program has installed it with
// SetParameterImageReader(ReadAllDriveParameters).
void ReadAllDriveParameters();

// The positioner application set (also read by the positioner application window).
void ReadApplicationParameters();

// The bus group of family-0 drives of type code 2; its "ME" goes to AppGroupME, apart
// from the "ME" of the common block.
void ReadParameterGroupFromDrive();

} // namespace quorra
