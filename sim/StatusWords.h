#pragma once
// The words one status-poll tick reads, as each kind of simulated drive answers them:
// "ER" and "EX" (faults), "LI" (logic inputs), "MS" and "SS" (enable and state), "SX"
// (servo, brake and running sequence), "DO" and "DM" (outputs of application drives), "LO"
// (phasing), "IO" (positioner inputs and outputs), "VM" (measured speed), "PF" and "PV"
// (actual and reference position) and "NM" (CAN network state).
//
// Every profile has them in the common word table; what differs by kind is set here: the
// fault word of a family-2 drive carries bits above 15 (power-stage code, bit 31) and is
// answered in eight digits. A test scripts inputs and faults between ticks with setValue()
// (or the drive's setEnableInput() and friends); the next read answers the new value.
#include <QtGlobal>

namespace quorra::sim {

class DriveSimulator;

// Adjusts the words above to the drive's profile. Call it again after setProfile() or
// resetWords(); the words keep the values they hold when it is called.
void installStatusWords(DriveSimulator &sim);

// Sets the fault word and the extended fault word at once (what "RZ" clears).
void setDriveFaults(DriveSimulator &sim, quint32 faultWord, quint32 extendedFaultWord = 0);

} // namespace quorra::sim
