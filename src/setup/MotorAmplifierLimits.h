#pragma once
// The checks that compare a motor with the connected drive before the motor is used: the
// drive's speed limit against the motor's maximum speed, the drive's current rating against
// the motor's peak and stall currents, and the motor's inductance against the drive's
// voltage. After the user's consent they lower the drive's current limits ("IM", on the
// "GWY1-8" model also "IR", and "IN") to the motor's.
//
// They use the setup window's variables (IdMotorfromVar, IRating, URating) and, on a
// Cancel of the check on selection, its MotorReset.
#include "motors/MotorRecord.h"
#include "motors/UserMotorRecord.h"

#include <QString>

namespace quorra {

inline const QString kSpeedLimitationTitle = QStringLiteral("Velastro  -  Speed Limitation");
inline const QString kMotorAmplifierTitle = QStringLiteral("Velastro  -  Motor/Amplifier Compatibility");

// True: the motor may be used (go on). False: refused or cancelled; the caller stops
// sending the motor. Limits already sent stay sent. The speed and current checks run only
// for a choice of the user (IdMotorfromVar 2); the current checks only with a known drive
// rating (IRating above 0); the inductance check only on line, when the drive's "ID" reads
// 1536 or more.
bool CheckMotorAmplifierLimits(const MotorRecord &motor);

// The same comparisons for the user motor that the drive already holds. Each Cancel erases
// the drive's motor (the setup window's MotorReset with true) and gives false. Without a
// drive rating (IRating not above 0) the current limits cannot be formed: those checks are
// skipped and refuse nothing.
bool CheckMotorAmplifierLimitsOnSelect(const UserMotorRecord &motor);

// A current as the messages show it: one or two decimals, "." as the decimal mark.
QString formatAmperes(double amperes);
// The amperes of a drive current code (32767 = IRating), formatted and read back.
double codeToFormattedAmperes(qint32 code, float rating);
// The drive current code of an amperage, rounded half to even (rating above 0).
qint16 amperesToCode(float amperes, float rating);

} // namespace quorra
