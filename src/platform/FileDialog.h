#pragma once
// Every file open and save dialog of the program goes through ShowFileDialog. Tests install a
// responder that records each dialog and answers it with a path (or with nothing: cancelled),
// so no test ever blocks on a real dialog.
//
// The checks and prompts a dialog is set to make (the file must exist, ask before
// overwriting, ask before creating, no read-only file) are made here, after whoever answered
// the dialog, with boxes of MsgBox: they look the same whether a user or a test answers, and
// a prompt answered No (or a check that fails) shows the dialog again.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace quorra {

// Open and Save choose a file; Folder chooses a directory (only directories are shown, the
// filter and the file checks do not apply).
enum class FileDialogMode { Open, Save, Folder };

// What a dialog is set to do; the values combine with |.
enum FileDialogOption : quint32 {
    FileDialogOverwritePrompt = 0x0002,   // ask before replacing an existing file
    FileDialogShowHelp = 0x0010,          // a Help button (there is no help behind it)
    FileDialogPathMustExist = 0x0800,     // the folder must exist
    FileDialogFileMustExist = 0x1000,     // the file must exist (open)
    FileDialogCreatePrompt = 0x2000,      // ask before creating a file that does not exist
    FileDialogNoReadOnlyReturn = 0x8000,  // a read-only file is not accepted
};

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString title;
    // Pairs of description and pattern, each part ended by "|":
    // "Parameters Files (*.par)|*.par|All Files (*.*)|*.*".
    QString filter;
    quint32 options = 0;
    QString fileName;     // the file name the dialog starts with (empty: none)
    QString initialDir;   // empty: the platform's choice
};

// Answers one showing of a dialog: the chosen file's full path, empty for Cancel.
using FileDialogResponder = std::function<QString(const FileDialogRequest &)>;

// Shows the dialog (again after a failed check or a prompt answered No) and returns the
// chosen file's (or folder's) full path, or an empty text when the user cancelled.
QString ShowFileDialog(const FileDialogRequest &request);

// Replaces the real dialog (nullptr puts it back).
void setFileDialogResponder(FileDialogResponder responder);

// The real dialog, installed by the widget layer (platform/ui/PlatformDialogs.h). Without one
// (a program without windows), every dialog is cancelled.
void setFileDialogPresenter(FileDialogResponder presenter);

// The filter turned into the platform dialog's form: "Parameters Files (*.par);;All Files (*.*)".
QString platformFileFilter(const QString &filter);

} // namespace quorra
