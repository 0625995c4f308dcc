#pragma once
// The words of the setup window's pages on every kind of simulated drive. The setup window
// reads the servo-loop words "FR" on every drive and "MD" on the family-1 application
// drives, and its cogging check box writes "CC"; this adds them to the drive's profile, and
// the controller-type commands "MU", "MV", "MW" and "MI" to the drive.
namespace quorra::sim {

class DriveSimulator;

// Call it right after choosing the drive's profile: it puts the drive's words back to their
// power-on values.
void installSetupWords(DriveSimulator &sim);

} // namespace quorra::sim
