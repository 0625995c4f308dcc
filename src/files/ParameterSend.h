#pragma once
// Sending a loaded parameter image to the drive: one command per parameter, in an order that
// branches on the drive's family, type code and firmware version; the defaults for the
// parameters that a file from an older-generation drive lacks; the controller and option
// commands that the file's status word calls for; the feedback-programming ("WF") and
// encoder-output ("FE") procedures where the drive has them; and the lookup of the file's
// motor in the setup window's motor list, so that the setup window shows it afterwards.
//
// Every value goes through the stopped-drive senders with RaiseErrorIfRunning set: the first
// send that finds the motor running shows "Drive must first be stopped." once, and the send
// ends there with status 5; nothing after it goes out.
#include "files/ParameterFileUi.h"

#include <QtGlobal>

namespace quorra {

struct DriveState;

// The result of a send whose feedback ("WF") or encoder-output ("FE") programming failed,
// after "Feedback programmation error." or "Encoder programmation error.": every value went
// out, but the drive's sensor settings are not in force.
inline constexpr quint8 kSendProcedureFailed = 6;

// Sends the image; 0 when every step ran, 5 when the motor was found running, the link was
// lost or a motor file could not be read, kSendProcedureFailed when a programming procedure
// failed (the rest of the send still ran). Keeps the status in ParamFileStatus.
quint8 SendParametersToDrive();

// The positioner application group, from the image. DriveRunningError passes through (also
// from the stopped check before its "FE" procedure, which raises it whenever the motor runs).
void SendApplicationGroup();

// The fixed values for the parameters an older-generation drive's file lacks:
// D8 a newer positioner of type 8, D12 a newer drive of type code 12, D3 and D3R a newer
// drive of type code 3 (D3R for a file of variant 0 or 2).
enum class OldFileDefaults { D8, D12, D3, D3R };
void ApplyOldFileDefaults(OldFileDefaults set);

// The status window's layout for the drive's feedback after feedback programming.
StatusWindowLayout statusWindowLayoutFor(const DriveState &s);

} // namespace quorra
