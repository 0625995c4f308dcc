// The strict box, file-dialog and printer recorders: a test that leaves a box unread or a scripted answer
// unused fails. The cases that must fail run in a child process (this program started again
// with "--child"), whose exit code and output the parent checks.
#include "support/FileDialogRecorder.h"
#include "support/MsgBoxRecorder.h"
#include "support/PrinterRecorder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

using namespace quorra;

// Each function is one test as a test author would write it; the parent says which pass.
class RecorderCases : public QObject {
    Q_OBJECT
    MsgBoxRecorder *boxes = nullptr;
    FileDialogRecorder *dialogs = nullptr;
    PrinterRecorder *printer = nullptr;

    // Prints a document of one item after the print dialog, as a print command does.
    static void printOne()
    {
        // No scripted answer means the recorder answers false, so the function stops here and only
        // a dialog is recorded. With `answers = {true}` it goes on and leaves one dialog and one
        // document, each of which has to be read.
        if (!ShowPrintDialog(PrintDialogRequest{PrintDialogCollate}))
            return;
        // StartPrinterDocument() gives null when the printer refuses to start. endDoc() records
        // the document, and the destructor at the end of this block then adds no second entry.
        if (auto document = StartPrinterDocument()) {
            document->printItem(QStringLiteral("Line"));
            document->endDoc();
        }
    }

private slots:
    void init()
    {
        boxes = new MsgBoxRecorder;
        dialogs = new FileDialogRecorder;
        printer = new PrinterRecorder;
    }
    void cleanup()
    {
        // Deleting a recorder runs its verify(), which has to happen here, while QtTest still
        // counts a failure against the current function. Once one recorder has failed the test,
        // verifyRecorded() in the later ones reports nothing more.
        delete printer;
        printer = nullptr;
        delete dialogs;
        dialogs = nullptr;
        delete boxes;
        boxes = nullptr;
    }

    void boxReadPasses()
    {
        MsgBox(QStringLiteral("Saved."));
        QCOMPARE(boxes->texts(), QStringList{"Saved."});
    }
    void unreadBoxFails() { MsgBox(QStringLiteral("Surprise")); }
    void secondBoxUnreadFails()
    {
        MsgBox(QStringLiteral("First"));
        MsgBox(QStringLiteral("Second"));
        // first() marks only entry 0 as read, so "Second" is left for cleanup() to report. A call
        // to size() or texts() would mark both.
        QCOMPARE(boxes->boxes.first().text, QStringLiteral("First"));
    }
    void unusedAnswerFails()
    {
        boxes->answers = {MsgNo};
        QVERIFY(boxes->boxes.isEmpty());
    }
    void answeredBoxPasses()
    {
        boxes->answers = {MsgNo};
        // The scripted answer is taken before the default button is considered, which empties the
        // queue; size() below then marks the box as read.
        QCOMPARE(MsgBox(QStringLiteral("Sure?"), MsgButtons::YesNo), int(MsgNo));
        QCOMPARE(boxes->boxes.size(), 1);
    }
    void unreadDialogFails()
    {
        FileDialogRequest r;
        r.title = QStringLiteral("Open");
        ShowFileDialog(r);
    }
    void unusedDialogAnswerFails() { dialogs->answers = {QStringLiteral("/tmp/x.par")}; }
    void readDialogPasses()
    {
        FileDialogRequest r;
        r.title = QStringLiteral("Open");
        QVERIFY(ShowFileDialog(r).isEmpty());
        QCOMPARE(dialogs->titles(), QStringList{"Open"});
    }
    void unreadPrintDialogFails() { printOne(); }
    void unreadDocumentFails()
    {
        printer->answers = {true};
        printOne();
        // Reads the dialog but not the document, so the failure can only come from `documents`.
        QCOMPARE(printer->dialogs.size(), 1);
    }
    void unusedPrintAnswerFails() { printer->answers = {true}; }
    void readDocumentPasses()
    {
        printer->answers = {true};
        printOne();
        QCOMPARE(printer->dialogs.first().options, quint32(PrintDialogCollate));
        QCOMPARE(printer->documents.first().items, QStringList{"Line"});
    }
    // A test that fails on its own is not charged again for what it left.
    void failedTestIsChargedOnce()
    {
        // Left unread on purpose: by the time cleanup() runs, QFAIL has marked the test as failed,
        // so verifyRecorded() drops this box without a second message.
        MsgBox(QStringLiteral("Left"));
        QFAIL("own failure");
    }
};

// Runs each case of RecorderCases in its own process, because a failure raised through
// QTest::qFail in this process would fail the parent's test too.
class TstRecorders : public QObject {
    Q_OBJECT

    static QString runChild(const QString &function, int *exitCode)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), function});
        // Also false when the child could not be started. *exitCode then keeps the caller's -1,
        // and the returned text lacks the message a failing row looks for, so such a row does not
        // pass by accident.
        if (!p.waitForFinished(30000))
            return QStringLiteral("(did not finish)");
        *exitCode = p.exitCode();
        return QString::fromLocal8Bit(p.readAll());
    }

private slots:
    void strictness_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");
        QTest::newRow("box read") << "boxReadPasses" << true << "";
        QTest::newRow("box unread") << "unreadBoxFails" << false << "unexpected box \"Surprise\"";
        QTest::newRow("second box unread") << "secondBoxUnreadFails" << false << "unexpected box \"Second\"";
        QTest::newRow("answer unused") << "unusedAnswerFails" << false << "1 scripted box answer(s) left unused";
        QTest::newRow("answer used") << "answeredBoxPasses" << true << "";
        QTest::newRow("dialog unread") << "unreadDialogFails" << false << "unexpected file dialog \"Open\"";
        QTest::newRow("dialog answer unused") << "unusedDialogAnswerFails" << false
                                              << "1 scripted file-dialog answer(s) left unused";
        QTest::newRow("dialog read") << "readDialogPasses" << true << "";
        QTest::newRow("print dialog unread") << "unreadPrintDialogFails" << false
                                             << "unexpected print dialog (options 0x10)";
        QTest::newRow("document unread") << "unreadDocumentFails" << false
                                         << "unexpected printed document of 1 item(s)";
        QTest::newRow("print answer unused") << "unusedPrintAnswerFails" << false
                                             << "1 scripted print-dialog answer(s) left unused";
        QTest::newRow("document read") << "readDocumentPasses" << true << "";
        QTest::newRow("own failure only") << "failedTestIsChargedOnce" << false << "own failure";
    }
    void strictness()
    {
        QFETCH(QString, function);
        QFETCH(bool, passes);
        QFETCH(QString, message);
        int exitCode = -1;
        const QString out = runChild(function, &exitCode);
        // qExec() returns the number of failed tests, so only zero or non-zero matters here.
        QVERIFY2((exitCode == 0) == passes, qPrintable(out));
        QVERIFY2(out.contains(message), qPrintable(out));
        // Exactly one failure line shows that the recorders did not add their own to one already
        // reported.
        if (!passes)
            QCOMPARE(out.count(QStringLiteral("FAIL!")), 1);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--child")) {
        RecorderCases cases;
        // QtTest expects the program name first and then the functions to run, so "--child" is
        // left out.
        return QTest::qExec(&cases, {args.at(0), args.at(2)});
    }
    TstRecorders t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_recorders.moc"
