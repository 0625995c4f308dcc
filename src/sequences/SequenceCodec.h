#pragma once
// Conversion between the sequence table (the drive's records) and the sequence display (the
// editor's 14 columns), in both directions, over sequences 0 to count - 1. No widgets: the
// drive conditions come in as one value, and the speed refusals go out through a callback.
#include "sequences/SequenceDisplay.h"
#include "sequences/SequenceRecord.h"

#include <functional>

namespace quorra {

// Torque setpoint and gear ratio: percent per stored unit (32767 is about 100 %).
constexpr double kTorquePercentPerUnit = 0.0030518509476;

// What the conversions need to know of the drive.
struct SequenceCodecInput {
    bool DriveConnected = false;
    // Positioner whose sequence speeds are scaled to its maximum speed (32767 = MaxSpeedRpm).
    bool ScaledSpeedDrive = false;
    // A record with the speed and gearing bits is shown as gearing (else as undefined).
    bool GearingDrive = true;
    // A gearing record with a ratio of 0 or below is shown as reverse gearing.
    bool ReverseGearingShown = true;
    qint32 MaxSpeedRpm = 0;
    qint16 PositionDecimals = 3;

    // The conditions of the shared drive state, with the editor's decimals.
    static SequenceCodecInput fromDrive(qint16 positionDecimals);
};

// A position count as the editor writes it: count / 10^decimals in general notation.
QString sequencePositionText(qint32 count, qint16 decimals);

// Rewrites every cell of sequences 0 to count - 1 from their records. forFile: the table was
// just read from a sequence file (speeds in whole rpm and thousandths whatever the drive).
void DecodeSequenceTable(const SequenceRecordTable &table, SequenceDisplay &display, int count,
                         const SequenceCodecInput &in, bool forFile);

// Called once per sequence whose speed the record cannot hold, in sequence order.
using SpeedRefusal = std::function<void(int sequence)>;

// Rewrites records 0 to count - 1 from their cells and fills the file header. A speed above
// the drive's maximum (drive connected, not for a file), below minus the maximum on a
// scaled-speed drive, or whose whole part does not fit 16 bits leaves Speed and
// SpeedFraction as they were; for a defined sequence it is reported to `refused`. Returns
// true when any was reported (the editor's SpeedLimitError).
bool EncodeSequenceTable(const SequenceDisplay &display, SequenceRecordTable &table, SequenceFileHeader &header,
                         int count, const SequenceCodecInput &in, bool forFile, const SpeedRefusal &refused);

} // namespace quorra
