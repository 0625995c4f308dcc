/*
 * Holds the installed window interface as a pointer that is never null.
 */
#include "setup/SetupUi.h"

namespace quorra {

namespace {

NoSetupWindows nullUi;
SetupUi *current = &nullUi;

} // namespace

SetupUi &peerWindows() { return *current; }

void setSetupUi(SetupUi *ui) { current = ui ? ui : &nullUi; }

} // namespace quorra
