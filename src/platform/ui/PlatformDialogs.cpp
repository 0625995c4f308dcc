/*
 * Answers message box and file requests with Qt's dialogs. installPlatformDialogs registers one
 * function for each kind; it turns the request into a dialog, runs it until the user answers, and
 * translates the outcome into the program's own result code or a path. Without a QApplication
 * nothing is shown: a message gets the default answer for its buttons, and a file request gets the
 * empty path that also stands for Cancel.
 */
#include "platform/ui/PlatformDialogs.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace quorra {

namespace {

int showMessageBox(const MsgBoxRecord &r)
{
    // Widgets need a QApplication; the cast gives null both when there is no application object
    // and when it is a plain QCoreApplication.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return defaultAnswer(r.buttons);
    QMessageBox box;
    box.setWindowTitle(r.title);
    box.setText(r.text);
    switch (r.icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
    }
    // Pairs each Qt button with the result the caller expects. The order matters: the first entry
    // becomes the default button and the last resort when the box is closed without a choice, so
    // for YesNo that is Yes.
    struct B { QMessageBox::StandardButton qt; int result; };
    QList<B> list;
    switch (r.buttons) {
    case MsgButtons::Ok: list = {{QMessageBox::Ok, MsgOk}}; break;
    case MsgButtons::OkCancel: list = {{QMessageBox::Ok, MsgOk}, {QMessageBox::Cancel, MsgCancel}}; break;
    case MsgButtons::AbortRetryIgnore:
        list = {{QMessageBox::Abort, MsgAbort}, {QMessageBox::Retry, MsgRetry}, {QMessageBox::Ignore, MsgIgnore}};
        break;
    case MsgButtons::YesNoCancel:
        list = {{QMessageBox::Yes, MsgYes}, {QMessageBox::No, MsgNo}, {QMessageBox::Cancel, MsgCancel}};
        break;
    case MsgButtons::YesNo: list = {{QMessageBox::Yes, MsgYes}, {QMessageBox::No, MsgNo}}; break;
    case MsgButtons::RetryCancel: list = {{QMessageBox::Retry, MsgRetry}, {QMessageBox::Cancel, MsgCancel}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (const B &b : list)
        buttons |= b.qt;
    box.setStandardButtons(buttons);
    box.setDefaultButton(list.first().qt);
    const int pressed = box.exec();
    // exec() returns the value of the standard button pressed, which is looked up in the same list
    // that built the box.
    for (const B &b : list)
        if (pressed == b.qt)
            return b.result;
    // Closed with Escape or the title bar: Cancel where there is one, else the default.
    for (const B &b : list)
        if (b.result == MsgCancel)
            return MsgCancel;
    return list.first().result;
}

QString showFileDialog(const FileDialogRequest &r)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QString();
    // A folder request is finished inside this branch; its filter, file name and options are not
    // looked at.
    if (r.mode == FileDialogMode::Folder) {
        // The title may be an instruction of several lines; the title bar takes one.
        QString title = r.title;
        // "Choose the\r\nfolder" becomes "Choose the folder"; only the pair of carriage return and
        // line feed is replaced.
        title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        QFileDialog dialog(QApplication::activeWindow(), title, r.initialDir);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QStringList chosen = dialog.selectedFiles();
        return chosen.isEmpty() ? QString() : chosen.first();
    }
    QFileDialog dialog(QApplication::activeWindow(), r.title, r.initialDir, platformFileFilter(r.filter));
    if (r.mode == FileDialogMode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Without FileDialogFileMustExist the user may type a name that does not exist, and its
        // path is returned like any other, so the caller must be ready for a missing file.
        dialog.setFileMode((r.options & FileDialogFileMustExist) ? QFileDialog::ExistingFile
                                                                 : QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    // The prompts are ours (see ShowFileDialog), so that they are the same for every answerer.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Offers the request's name as the selection, after the directory and the modes have been set.
    if (!r.fileName.isEmpty())
        dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    // At most one path is returned, and an empty string means that nothing was chosen.
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace

void installPlatformDialogs()
{
    setMsgBoxPresenter(showMessageBox);
    setFileDialogPresenter(showFileDialog);
}

} // namespace quorra
