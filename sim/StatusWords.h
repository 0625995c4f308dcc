#pragma once
// The words one status-poll tick reads ("ER", "EX", "LI", "MS", "SS", "SX", "DO", "DM",
// "LO", "IO", "VM", "PF", "PV", "NM") are in the common word table; a family-2 drive's fault
// word is 32 bits wide (its profile says so). A test scripts inputs and faults between ticks
// with setValue() (or the drive's setEnableInput() and friends); the next read answers the
// new value.
#include <QtGlobal>

namespace quorra::sim {

class DriveSimulator;

// Sets the fault word and the extended fault word at once (what "RZ" clears).
void setDriveFaults(DriveSimulator &sim, quint32 faultWord, quint32 extendedFaultWord = 0);

} // namespace quorra::sim
