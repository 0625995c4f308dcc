#pragma once
// The print dialog and the printer on screen and paper behind PrintService: the program installs
// them once at start; a test's responders, when installed, answer first.
#include "platform/PrintService.h"

#include <memory>

class QPrinter;

namespace quorra {

void installPlatformPrinter();

// A document painted on `printer` (which must outlive it): lines one under the other in the
// printer's default font, a tab stop every eight average characters, a new page when the next
// line does not fit. nullptr when the printer cannot start.
std::unique_ptr<PrinterDocument> startPaintedDocument(QPrinter &printer);

} // namespace quorra
