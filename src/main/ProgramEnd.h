#pragma once
// Ends the run at once, as the start screen's Close and its close box do: the serial port is
// closed when open and the process exits without going back to the caller.
#include <functional>

namespace quorra {

void EndProgram();

// Replaces the ending; tests install one that records the call, and EndProgram() then
// returns after running it. nullptr puts the real ending back.
void setEndProgramHandler(std::function<void()> handler);

} // namespace quorra
