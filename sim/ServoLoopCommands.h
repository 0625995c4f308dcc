#pragma once
// The simulated drive's servo-loop commands: the cogging-torque table and the tuning steps.
//
// Cogging table: 2048 signed 16-bit entries. "LC" + hex(i) answers entry i as a 16-bit word
// ("?" above 7FF); "EC" + hex(i) + "," + hex(value) writes it; "EC800" marks the end of a
// written table. The faults of SimFaults make "LC" refuse entries from one index on
// (coggingReadRejectedFrom), answer them without a value (coggingReadNoValueFrom), or answer
// one entry with another value than it holds (coggingReadBackWrongAt). A rotary ("CP") or linear ("CP2") acquisition that ends without failure fills the
// table with coggingPattern().
//
// Tuning: an auto-tuning ("AT") that ends without failure leaves the gains of
// autoTuningGains() in the drive. "GS1" and "GSFFFF" (the stability gain one step up or down)
// move "KP" by 0x10 and "KI" by 0x100, within 0 to FFFF.
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <array>

namespace quorra::sim {

class DriveSimulator;

inline constexpr int kCoggingEntries = 2048;

struct CoggingMemory {
    std::array<qint16, kCoggingEntries> table{};
    int endMarks = 0;   // "EC800" received
};

// Entry i of the table an acquisition leaves: a fixed saw-tooth from -400 to 400.
qint16 coggingPattern(int index);
// The gains an auto-tuning leaves ("KP", "KI", "KC", "KE").
const QHash<QString, qint64> &autoTuningGains();
// The steps of "GS1" / "GSFFFF".
inline constexpr qint64 kStabilityStepKP = 0x10;
inline constexpr qint64 kStabilityStepKI = 0x100;

// Adds the commands above (once; they survive setProfile()).
void installServoLoopCommands(DriveSimulator &sim);

} // namespace quorra::sim
