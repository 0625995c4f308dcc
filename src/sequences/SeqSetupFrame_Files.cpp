// The File menu's sequence files and report: the table saved to and loaded from "*.seq" files,
// and the report printed or saved as text.
#include "sequences/SeqSetupFrame.h"

#include "platform/AtomicFile.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/PrintService.h"
#include "sequences/SequenceFile.h"
#include "sequences/SequenceReport.h"

#include <QDir>

namespace quorra {

namespace {

// The options of every dialog of this menu: ask before replacing, a Help button, ask before
// creating, no read-only file.
constexpr quint32 kDialogOptions =
    FileDialogOverwritePrompt | FileDialogShowHelp | FileDialogCreatePrompt | FileDialogNoReadOnlyReturn;

QString askFile(FileDialogMode mode, const QString &title, const QString &filter)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = title;
    request.filter = filter;
    request.options = kDialogOptions;
    return ShowFileDialog(request);
}

QString askSequenceFile(FileDialogMode mode, const QString &title)
{
    return askFile(mode, title, QStringLiteral("Sequences Files (*.seq)|*.seq|All Files (*.*)|*.*"));
}

void fileProblem(const QString &path, const QString &problem, const QString &consequence)
{
    MsgBox(QStringLiteral("The file ") + QDir::toNativeSeparators(path) + problem + QStringLiteral("\r\n") + consequence,
           MsgButtons::Ok, MsgIcon::Critical);
}

void printProblem()
{
    MsgBox(QStringLiteral("The report could not be printed."), MsgButtons::Ok, MsgIcon::Critical);
}

} // namespace

void SeqSetupFrame::mnuFile2Load_Click()
{
    const QString path = askSequenceFile(FileDialogMode::Open, QStringLiteral("Velastro  -  Sequences File Loading"));
    if (path.isEmpty())
        return;
    // The file is read and checked whole before anything of the table changes.
    SequenceFileContents contents;
    const QString notLoaded = QStringLiteral("No sequence was loaded.");
    switch (ReadSequenceFile(path, &contents)) {
    case SequenceFileStatus::Ok:
        break;
    case SequenceFileStatus::Unreadable:
        fileProblem(path, QStringLiteral(" cannot be read."), notLoaded);
        return;
    case SequenceFileStatus::Invalid:
        fileProblem(path, QStringLiteral(" is not a valid sequence file."), notLoaded);
        return;
    }
    State &st = state();
    st.SequenceTable = contents.table;
    st.SequenceFileHeader = contents.header;
    st.SequenceCount = contents.header.Count;
    DecodeSequenceTable(true);
    RefreshSequenceGrid();
    ShowSequenceInEditPanel();
    // The selected sequence passes through Ok: for a connected drive it puts the table into
    // the drive's form, with the speed checks.
    Cmd_Validate_Click();
}

void SeqSetupFrame::mnuFile2SaveSeq_Click()
{
    const QString path = askSequenceFile(FileDialogMode::Save, QStringLiteral("Velastro  -  Sequences File Saving"));
    if (path.isEmpty())
        return;
    State &st = state();
    EncodeSequenceTable(true);
    if (!writeFileAtomically(path, SequenceFileBytes(st.SequenceFileHeader, st.SequenceTable)))
        fileProblem(path, QStringLiteral(" cannot be written."), QStringLiteral("The sequences were not saved."));
}

void SeqSetupFrame::mnuFile2Print_Click()
{
    PrintDialogRequest request;
    request.options = PrintDialogCollate;
    if (!ShowPrintDialog(request))
        return;
    const QStringList items = SequenceReportItems(state().SequenceDisplay, SequenceReportOutput::Printer,
                                                  sequenceReportNow());
    std::unique_ptr<PrinterDocument> printer = StartPrinterDocument();
    if (!printer) {
        printProblem();
        return;
    }
    for (const QString &item : items)
        printer->printItem(item);
    if (!printer->endDoc())
        printProblem();
}

void SeqSetupFrame::mnuFile2SaveReport_Click()
{
    const QString path = askFile(FileDialogMode::Save, QStringLiteral("Velastro  -  Report File Saving"),
                                 QStringLiteral("Sequences Files (*.txt)|*.txt|All Files (*.*)|*.*"));
    if (path.isEmpty())
        return;
    AtomicTextWriter file;
    if (file.open(path)) {
        for (const QString &item : SequenceReportItems(state().SequenceDisplay, SequenceReportOutput::File,
                                                       sequenceReportNow()))
            file.writeLine(item);
        if (file.commit())
            return;
    }
    fileProblem(path, QStringLiteral(" cannot be written."), QStringLiteral("The report was not saved."));
}

} // namespace quorra
