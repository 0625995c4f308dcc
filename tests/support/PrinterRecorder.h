#pragma once
// Records every print dialog a test causes and answers it from `answers` (front first),
// cancelling once the queue is empty; every document printed is recorded item by item.
// `failStart` makes the printer refuse to start a document, `failEnd` makes the job fail when
// it is sent.
//
// Strict like MsgBoxRecorder: on destruction it fails the running test for every dialog and
// document the test never read and for every scripted answer left unused.
#include "platform/PrintService.h"
#include "support/Recorded.h"

#include <QStringList>
#include <QtTest>

namespace quorra::test {

struct PrintedDocument {
    QStringList items;
    bool ended = false;   // endDoc() was called
};

class PrinterRecorder {
public:
    PrinterRecorder()
    {
        setPrintDialogResponder([this](const PrintDialogRequest &r) {
            dialogs.record(r);
            return !answers.isEmpty() && answers.takeFirst();
        });
        setPrinterResponder([this]() -> std::unique_ptr<PrinterDocument> {
            if (failStart)
                return nullptr;
            return std::make_unique<Document>(this);
        });
    }
    ~PrinterRecorder()
    {
        setPrintDialogResponder(nullptr);
        setPrinterResponder(nullptr);
        verify();
    }
    PrinterRecorder(const PrinterRecorder &) = delete;
    PrinterRecorder &operator=(const PrinterRecorder &) = delete;

    Recorded<PrintDialogRequest> dialogs;
    Recorded<PrintedDocument> documents;   // recorded when the document ends or is dropped
    QList<bool> answers;                   // true: the user chose to print
    bool failStart = false;
    bool failEnd = false;

    void verify()
    {
        verifyRecorded(dialogs, answers, [](const PrintDialogRequest &r) {
            return QStringLiteral("unexpected print dialog (options 0x%1)").arg(r.options, 0, 16);
        }, "print-dialog");
        QList<int> none;
        verifyRecorded(documents, none, [](const PrintedDocument &d) {
            return QStringLiteral("unexpected printed document of %1 item(s)").arg(d.items.size());
        }, "printer");
    }

private:
    class Document : public PrinterDocument {
    public:
        explicit Document(PrinterRecorder *owner) : owner_(owner) {}
        ~Document() override
        {
            if (!done_)
                owner_->documents.record(doc_);
        }
        void printItem(const QString &item) override { doc_.items << item; }
        bool endDoc() override
        {
            doc_.ended = true;
            owner_->documents.record(doc_);
            done_ = true;
            return !owner_->failEnd;
        }

    private:
        PrinterRecorder *owner_;
        PrintedDocument doc_;
        bool done_ = false;
    };
};

} // namespace quorra::test

namespace quorra {
using test::PrinterRecorder;
}
