// The print dialog and the printer behind PrintService: one printer for the whole program,
// set up by its print dialog, and documents painted on it line by line.
#include "platform/ui/PlatformPrinter.h"

#include "platform/PrintService.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextOption>

namespace quorra {

namespace {

// The program's printer: the print dialog changes its settings, every document uses them.
QPrinter &applicationPrinter()
{
    // Built at the first call rather than at program start. Both callers in this code check for a
    // QApplication first, and that check must stay ahead of the call.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool showPrintDialog(const PrintDialogRequest &r)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    QPrinter &printer = applicationPrinter();
    // The option only switches collating on; without it the printer keeps the setting of the last
    // dialog.
    if (r.options & PrintDialogCollate)
        printer.setCollateCopies(true);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

// One document from begin() to endDoc(). begin() must succeed before the first printItem, as it
// sets the line height; the printer is held by reference and must outlive the document.
class PaintedDocument : public PrinterDocument {
public:
    explicit PaintedDocument(QPrinter &printer) : printer_(printer) {}

    bool begin()
    {
        if (!painter_.begin(&printer_))
            return false;
        // Measured for the printer, not the screen, because positions on the page are in the
        // printer's own units.
        const QFontMetricsF metrics(painter_.font(), &printer_);
        lineHeight_ = metrics.lineSpacing();
        option_.setTabStopDistance(8 * metrics.averageCharWidth());
        option_.setWrapMode(QTextOption::NoWrap);
        return true;
    }

    void printItem(const QString &item) override
    {
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        // The pattern tries "\r\n" first, so the pair ends one line, not two. An item that ends in
        // a line end yields a last empty line, which still moves y_ down.
        for (const QString &line : item.split(lineEnd)) {
            const QRectF page = painter_.viewport();
            // With a page height of 1000 and lines of 300, lines go at 0, 300 and 600; the next
            // would end at 1200 and starts a new page. The test for y_ > 0 keeps a line taller
            // than the page from asking for a new page before it is drawn.
            if (y_ > 0 && y_ + lineHeight_ > page.height()) {
                // The failure is only remembered here; endDoc() reports it.
                if (!printer_.newPage())
                    failed_ = true;
                y_ = 0;
            }
            painter_.drawText(QRectF(0, y_, page.width(), lineHeight_), line, option_);
            y_ += lineHeight_;
        }
    }

    bool endDoc() override
    {
        // The painter ends first, which finishes the job, so the printer state read next includes
        // errors from that step.
        const bool ended = painter_.end();
        return ended && !failed_ && printer_.printerState() != QPrinter::Error;
    }

private:
    QPrinter &printer_;
    QPainter painter_;
    QTextOption option_;
    qreal lineHeight_ = 0;
    qreal y_ = 0;
    bool failed_ = false;
};

std::unique_ptr<PrinterDocument> startDocument()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    return startPaintedDocument(applicationPrinter());
}

} // namespace

std::unique_ptr<PrinterDocument> startPaintedDocument(QPrinter &printer)
{
    auto document = std::make_unique<PaintedDocument>(printer);
    // A printer that cannot be painted on gives nullptr, so a caller never holds a document that
    // has not begun.
    if (!document->begin())
        return nullptr;
    return document;
}

void installPlatformPrinter()
{
    setPrintDialogPresenter(showPrintDialog);
    setPrinterPresenter(startDocument);
}

} // namespace quorra
