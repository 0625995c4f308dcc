#pragma once
// What the simulated drive needs for the send of a loaded parameter set, beside its words:
//
// - "HS" + (channel - 1) x 256 + signal code sets one oscilloscope channel's signal, which
//   shows in "HC" (channel 1 bits 0-4, channel 2 bits 5-9, channel 3 bits 10-14);
// - the choices "IP", "IV" and "CC" with the argument "1" or "0" set or clear "SS" bits 3, 4
//   and 8 (values 8, 16, 256), and the word of the same name where the drive has one (read
//   bare, it answers that word);
// - on the "GWY1-8" model ("VE" bits 20-23 equal to 1 on a family-2 positioner), the
//   negative-direction current limit "IR".
//
// The controller commands "MU", "MV", "MW" and "MI" come with installMotionCommands, the
// procedures "WF", "FE" and "ST" with the drive's procedures. Every other word the send
// writes is one the profile already answers.
//
// The motor-running switch lets a test start the motor in the middle of a transfer: from the
// first command of a chosen mnemonic on, "MS" reads ENABLE active (bit 8) and "SS" the power
// stage on (bit 7), as a drive that the operator has started.
#include <QString>

namespace quorra::sim {

class DriveSimulator;

// Adds the commands above. Call it again after setProfile() or resetWords().
void installSendSupport(DriveSimulator &sim);

// From the first command with this mnemonic that the drive receives after the call (the
// command itself is answered as usual), the motor runs. An empty mnemonic: from now on.
void setMotorRunningFrom(DriveSimulator &sim, const QString &mnemonic);
// The motor stops: ENABLE inactive, power stage off, and the switch no longer watches.
void stopMotor(DriveSimulator &sim);

// Hexadecimal digits only (either case), at most `maxDigits` significant ones; leading zeros
// are free.
bool parseHex(const QString &text, int maxDigits, quint32 *value);

// The mnemonic of a command line as the drive splits it: two letters, or three for the
// indexed words ("KZ1,1F" is "KZ1", "TM12" is "TM").
QString commandMnemonic(const QString &line);

} // namespace quorra::sim
