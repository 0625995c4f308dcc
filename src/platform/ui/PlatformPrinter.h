#pragma once
// The print dialog and the printer on screen and paper behind PrintService: the program installs
// them once at start; a test's responders, when installed, answer first.
namespace quorra {

void installPlatformPrinter();

} // namespace quorra
