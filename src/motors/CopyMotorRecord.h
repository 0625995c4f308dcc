#pragma once
// A user motor as the program's in-memory motor: every field of the user-motor record goes
// to the field of the same meaning in the catalogue record layout.
#include "motors/MotorRecord.h"
#include "motors/UserMotorRecord.h"

namespace quorra {

// Copies every field of `source` into `destination`: the maker and model as fixed-width
// texts of 10 and 15 characters (padded with blanks, cut when longer), the voltage class and
// the two reserved 32-bit fields to their counterparts. The catalogue record's third
// reserved field, which the user-motor record does not have, is left as it is.
void CopyMotorRecord(const UserMotorRecord &source, MotorRecord &destination);

} // namespace quorra
