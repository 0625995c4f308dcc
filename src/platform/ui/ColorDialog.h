#pragma once
// Every colour choice of the program goes through ShowColorDialog. Tests install a responder
// that records each request and answers it with a colour (or with nothing: cancelled), so no
// test ever blocks on a real dialog.
#include <QColor>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace quorra {

// What a colour dialog is set to do; the values combine with |.
enum ColorDialogOption : quint32 {
    ColorDialogRgbInit = 0x0001,          // start on the request's colour
    ColorDialogFullOpen = 0x0002,         // open with the custom-colour part shown
    ColorDialogPreventFullOpen = 0x0004,  // the custom-colour part cannot be opened
};

struct ColorDialogRequest {
    QColor initial;
    quint32 options = 0;
};

// Answers one showing: the chosen colour, or nothing for Cancel.
using ColorDialogResponder = std::function<std::optional<QColor>(const ColorDialogRequest &)>;

// Shows the dialog and returns the chosen colour, or nothing when the user cancelled.
std::optional<QColor> ShowColorDialog(const ColorDialogRequest &request);

// Replaces the real dialog (nullptr puts it back).
void setColorDialogResponder(ColorDialogResponder responder);

} // namespace quorra
