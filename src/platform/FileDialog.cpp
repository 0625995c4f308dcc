/*
 * Runs a file dialog in a loop until it is cancelled or gives a path that passes the request's
 * checks. Each round gets a path from the installed responder, or else from the presenter, and
 * then applies the checks and prompts through MsgBox. The two installed functions are shared state
 * for the whole program, and the responder wins while both are set. The filter conversion stands
 * apart from this loop.
 */
#include "platform/FileDialog.h"

#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace quorra {

namespace {

FileDialogResponder responder;
FileDialogResponder presenter;

QString answer(const FileDialogRequest &r)
{
    if (responder)
        return responder(r);
    return presenter ? presenter(r) : QString();
}

// The checks and prompts the request asks for. True when the path is taken.
bool accepted(const FileDialogRequest &r, const QString &path)
{
    // A folder is taken whatever the options say, so not even the path check runs for it.
    if (r.mode == FileDialogMode::Folder)
        return true;
    const QFileInfo info(path);
    const QString name = QDir::toNativeSeparators(path);
    auto refuse = [&](const QString &text) {
        MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, r.title);
        return false;
    };
    auto ask = [&](const QString &text) {
        return MsgBox(text, MsgButtons::YesNo, MsgIcon::Exclamation, r.title) == MsgYes;
    };
    // absoluteDir() is the folder that holds the file, so a new file name in an existing folder
    // passes. This comes first because the later messages speak about the file itself.
    if ((r.options & (FileDialogPathMustExist | FileDialogFileMustExist)) && !info.absoluteDir().exists())
        return refuse(name + QStringLiteral("\nPath does not exist.\nCheck the path and try again."));
    if (r.mode == FileDialogMode::Open) {
        if ((r.options & FileDialogFileMustExist) && !info.isFile())
            return refuse(name + QStringLiteral("\nFile not found.\nCheck the file name and try again."));
        if ((r.options & FileDialogCreatePrompt) && !info.exists())
            return ask(name + QStringLiteral(" does not exist.\nDo you want to create it?"));
        return true;
    }
    if (info.exists()) {
        // The read-only check precedes the overwrite prompt, so nobody agrees to replace a file
        // that is then refused.
        if ((r.options & FileDialogNoReadOnlyReturn) && !info.isWritable())
            return refuse(name + QStringLiteral("\nThis file is set to read-only.\nTry again with a different file name."));
        if (r.options & FileDialogOverwritePrompt)
            return ask(name + QStringLiteral(" already exists.\nDo you want to replace it?"));
        return true;
    }
    if (r.options & FileDialogCreatePrompt)
        return ask(name + QStringLiteral(" does not exist.\nDo you want to create it?"));
    return true;
}

} // namespace

QString ShowFileDialog(const FileDialogRequest &request)
{
    // A private copy, since a refused path becomes the starting file name of the next round. The
    // loop ends only on an empty or accepted path, so a responder must not repeat a refused one
    // forever.
    FileDialogRequest r = request;
    for (;;) {
        const QString path = answer(r);
        if (path.isEmpty())
            return QString();
        if (accepted(r, path))
            return QFileInfo(path).absoluteFilePath();
        // Shown again, at the name that was refused.
        r.fileName = path;
    }
}

void setFileDialogResponder(FileDialogResponder r) { responder = std::move(r); }

void setFileDialogPresenter(FileDialogResponder p) { presenter = std::move(p); }

QString platformFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Steps through whole pairs; a last part without a partner is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        QString patterns = parts.at(i + 1).trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already shows its patterns is kept, otherwise they are added:
        // "Data|*.a;*.b" becomes "Data (*.a *.b)".
        if (description.contains(QLatin1Char('(') + patterns + QLatin1Char(')')))
            out << description;
        else
            out << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace quorra
