#pragma once
// Records every showing of a file dialog a test causes and answers it from `answers` (front
// first), cancelling once the queue is empty. Optionally runs a callback while the dialog is
// "open".
//
// Strict like MsgBoxRecorder: on destruction it fails the running test for every dialog the
// test never read and for every scripted path left unused.
#include "platform/FileDialog.h"
#include "support/Recorded.h"

#include <QStringList>
#include <QtTest>
#include <functional>

namespace quorra::test {

class FileDialogRecorder {
public:
    FileDialogRecorder()
    {
        setFileDialogResponder([this](const FileDialogRequest &r) {
            dialogs.record(r);
            if (whileOpen)
                whileOpen(r);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    ~FileDialogRecorder()
    {
        setFileDialogResponder(nullptr);
        verify();
    }
    FileDialogRecorder(const FileDialogRecorder &) = delete;
    FileDialogRecorder &operator=(const FileDialogRecorder &) = delete;

    Recorded<FileDialogRequest> dialogs;
    QStringList answers;
    std::function<void(const FileDialogRequest &)> whileOpen;

    // The titles of every showing so far, in order (reads them all).
    QStringList titles() const
    {
        QStringList out;
        for (const FileDialogRequest &r : dialogs)
            out << r.title;
        return out;
    }

    // Fails the running test for dialogs nobody read and answers nobody used; then forgets them.
    void verify()
    {
        verifyRecorded(dialogs, answers, [](const FileDialogRequest &r) {
            return QStringLiteral("unexpected file dialog \"%1\"").arg(r.title);
        }, "file-dialog");
    }
};

} // namespace quorra::test

namespace quorra {
using test::FileDialogRecorder;
}
