#pragma once
// Manual motion of the simulated drive: what the control panels and the terminal drive.
//
// Power stage and reference: "AR" switches the power stage off ("SS" bit 7); "DI" and "AN"
// select the PC (digital) or the external (analog) speed reference ("SS" bit 1 set or
// clear). Controller type: "MU" P, "MV" PI, "MW" PI² set the "SS" field 0x3400 (0x1000,
// 0x0400, 0x2000) and clear the position-controller bit 0x0800, which "MI" sets.
//
// Speed: "CV" takes the speed reference as a signed 16-bit value, also when it comes as the
// eight-digit 32-bit two's complement of a negative value ("CVFFFFFC72" is -910). "VM"
// reports the measured speed in its own unit (1.8310546875 rpm): while the power stage is on
// under the PC reference the speed of "CV" (full scale 32768 = the speed limit of "VL"
// rounded to 5 rpm), while jogging (manual-motion word "MN" bit 4 plus, bit 5 minus) the
// jog speed "JS", while positioning the positioning speed "SP", else 0.
//
// Positioning: "MP" + target and "GO" + sequence number start a move of the actual position
// "PF" that lasts kMoveMs of drive time (a sequence moves 1000 units forward); only while
// the power stage is on. While it runs, the high byte of "SX" holds the sequence number
// (0xFF: none) and "IO" bit 8 (the sequence output) is set. "SOFF" stops the move where it
// is and ends jogging; switching the power stage off stops it too.
//
// Brake: "SX" bit 7 is set while the brake holds; "BK0" releases it, "BK1" applies it. On
// application drives the brake output is "DO" bit 0, which the PC may change only while
// "DM" bit 0 allows brake control by the PC (a write keeps the old bit otherwise).
//
// Procedures: a motor phasing ("CA" + guard) that ends without failure sets the phasing-done
// bit 2 of "LO"; a save homing ("SH") that ends without failure sets the absolute-mode bit 0
// of "TI". Both show at the next read of the word.
//
// Time is the program clock (quorra::clock()), so that a test moves it with a FakeClock.
#include <QByteArray>
#include <QtGlobal>

namespace quorra::sim {

class DriveSimulator;

// Duration of a move started by "MP" or "GO", in milliseconds of drive time.
inline constexpr qint64 kMoveMs = 1000;

// Adds the commands above to the drive and puts "SX" at its power-on value (no sequence
// running, brake holding). Call it again after setProfile() or resetWords().
void installMotionCommands(DriveSimulator &sim);

// The drive sends `text` of its own accord, outside any command, due at nowMs: the program
// finds it waiting at its port. The text must not hold a carriage return. The drive lists
// it among the lines it received (commands()), as its line receiver produced it.
void sendUnsolicitedText(DriveSimulator &sim, const QByteArray &text, qint64 nowMs);

} // namespace quorra::sim
