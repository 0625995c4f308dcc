#pragma once
// Every print of the program goes through here: the print dialog, where the user picks the
// printer and its settings, and the printer itself, which takes a document one item at a
// time. The dialog and the printer on screen and paper are installed by the widget layer
// (platform/ui/PlatformDialogs.h); tests install responders that record the dialog and the
// items printed, so no test ever blocks on a dialog or reaches a printer.
#include <QString>

#include <functional>
#include <memory>

namespace quorra {

// What a print dialog is set to do; the values combine with |.
enum PrintDialogOption : quint32 {
    PrintDialogCollate = 0x0010,   // the collate box is checked
};

struct PrintDialogRequest {
    quint32 options = 0;
};

// Answers one showing of the print dialog: true when the user chose to print.
using PrintDialogResponder = std::function<bool(const PrintDialogRequest &)>;

// Shows the print dialog; true when the user chose to print, false for Cancel.
bool ShowPrintDialog(const PrintDialogRequest &request);

// Replaces the real dialog (nullptr puts it back).
void setPrintDialogResponder(PrintDialogResponder responder);
// The real dialog. Without one (a program without windows) every print dialog is cancelled.
void setPrintDialogPresenter(PrintDialogResponder presenter);

// One document on its way to the printer.
class PrinterDocument {
public:
    virtual ~PrinterDocument() = default;
    // Prints one item and ends its line; a carriage return and line feed inside the item
    // starts a new line, and a tab moves on to the next tab stop.
    virtual void printItem(const QString &item) = 0;
    // Ends the document and sends the job. False when the job failed.
    virtual bool endDoc() = 0;
};

// Starts a document on the printer the last print dialog chose; nullptr when it cannot start.
using PrinterOpener = std::function<std::unique_ptr<PrinterDocument>()>;

std::unique_ptr<PrinterDocument> StartPrinterDocument();

// Replaces the real printer (nullptr puts it back).
void setPrinterResponder(PrinterOpener responder);
// The real printer. Without one no document can start.
void setPrinterPresenter(PrinterOpener presenter);

} // namespace quorra
