#pragma once
// The dialogs on screen behind MsgBox and ShowFileDialog: the program (and any host of a widget
// of ours) installs them once at start; a test's responder, when installed, answers first.
namespace quorra {

void installPlatformDialogs();

} // namespace quorra
