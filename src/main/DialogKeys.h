#pragma once
// The keys of the small information dialogs (hardware options, about box), which have one
// button that closes them.
class QAbstractButton;
class QKeyEvent;

namespace quorra {

// Enter, Return and Escape press the dialog's close button: true when the key was taken
// (and accepted), false for any other key, which the caller passes on.
bool pressCloseButtonOnKey(QKeyEvent *event, QAbstractButton *closeButton);

} // namespace quorra
