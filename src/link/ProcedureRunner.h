#pragma once
// Long drive procedures and the guards around drive changes.
#include <QString>

namespace quorra {

// True when the motor runs (the caller must not go on); false when it is stopped, not
// connected or offline. With showMessage it says "Drive must first be stopped."
bool DriveMustBeStopped(bool showMessage);

} // namespace quorra
