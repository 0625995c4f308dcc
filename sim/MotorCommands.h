#pragma once
// The simulated drive's motor procedures: an auto-phasing ("AP") that ends without failure
// leaves the motor it found in the drive: "NP" (autophasingPolePairs(), 4 unless a test
// asks for another value, 0 included), "PM" 5555 hex, "CL" and "AF" of
// autophasingResults(), and "LO" bit 2 (phasing done).
#include <QHash>
#include <QString>
#include <QtGlobal>

namespace quorra::sim {

class DriveSimulator;

// The words an auto-phasing leaves besides "NP" and "LO".
const QHash<QString, qint64> &autophasingResults();

// Adds the hook above (once; it survives setProfile()).
void installMotorCommands(DriveSimulator &sim);

} // namespace quorra::sim
