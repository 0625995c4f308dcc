#pragma once
// The two built-in motor tables from which the motor catalogue file is written when it is
// missing: 40 motors for 230 V drives and 32 for 400 V drives, in the order they take in
// the file.
#include "motors/MotorRecord.h"

#include <QList>

namespace quorra {

inline constexpr int kMotorTable230Count = 40;
inline constexpr int kMotorTable400Count = 32;

// Settings every built-in motor shares.
inline constexpr qint16 kBuiltInSensorCode = -1;      // resolver feedback
inline constexpr float kBuiltInKZFactor = 19.0f;      // KZ1 and KZ2
inline constexpr float kBuiltInKYFactor = 36.0f;      // KY1 and KY2
inline constexpr qint32 kBuiltInPhaseOrder = 21845;   // 5555 hex, 240°
inline constexpr float kBuiltInSensorOffset = 90.0f;  // degrees
inline const QString kCatalogueMaker = QStringLiteral("Trevana");

// The 230 V table (VoltageClass 1), identifiers from 257 to 301.
QList<MotorRecord> Fill230VMotorTable();
// The 400 V table (VoltageClass 2), identifiers from 1281 to 1312.
QList<MotorRecord> Fill400VMotorTable();

} // namespace quorra
