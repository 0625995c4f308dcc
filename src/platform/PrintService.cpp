/*
 * Passes print dialogs and printer starts to installed functions. Dialog and printer each have a
 * responder and a presenter of their own, so one can be replaced without the other; the responder
 * is tried first.
 */
#include "platform/PrintService.h"

namespace quorra {

namespace {

PrintDialogResponder dialogResponder;
PrintDialogResponder dialogPresenter;
PrinterOpener printerResponder;
PrinterOpener printerPresenter;

} // namespace

bool ShowPrintDialog(const PrintDialogRequest &request)
{
    if (dialogResponder)
        return dialogResponder(request);
    // No presenter reads as Cancel.
    return dialogPresenter && dialogPresenter(request);
}

void setPrintDialogResponder(PrintDialogResponder responder) { dialogResponder = std::move(responder); }

void setPrintDialogPresenter(PrintDialogResponder presenter) { dialogPresenter = std::move(presenter); }

std::unique_ptr<PrinterDocument> StartPrinterDocument()
{
    if (printerResponder)
        return printerResponder();
    // The caller owns the returned document and must test it for nullptr before printing an item.
    return printerPresenter ? printerPresenter() : nullptr;
}

void setPrinterResponder(PrinterOpener responder) { printerResponder = std::move(responder); }

void setPrinterPresenter(PrinterOpener presenter) { printerPresenter = std::move(presenter); }

} // namespace quorra
