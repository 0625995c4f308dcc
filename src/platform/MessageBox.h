#pragma once
// Every message box of the program goes through MsgBox. The box on screen is drawn by a
// presenter that the widget layer installs (platform/ui/PlatformDialogs.h), so code without
// windows can ask a question without reaching widgets. Tests install a responder that records
// each box and answers it, so no test ever blocks on a real dialog.
#include <QString>
#include <QList>
#include <functional>

namespace quorra {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum MsgResult { MsgOk = 1, MsgCancel = 2, MsgAbort = 3, MsgRetry = 4, MsgIgnore = 5, MsgYes = 6, MsgNo = 7 };

// The title a box carries when it has none of its own.
inline const QString kProgramTitle = QStringLiteral("Tormeda");

struct MsgBoxRecord {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

using MsgBoxResponder = std::function<int(const MsgBoxRecord &)>;

// Shows the box and returns the button pressed. An empty title becomes "Tormeda".
int MsgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
           const QString &title = QString());

// Replaces the real dialog (nullptr puts it back).
void setMsgBoxResponder(MsgBoxResponder responder);

// The real dialog: shows the box and returns the button pressed. Without one (a program
// without windows), a box answers with its default button.
void setMsgBoxPresenter(MsgBoxResponder presenter);

// The first (default) button of a set: what a box answers unless told otherwise.
int defaultAnswer(MsgButtons buttons);

} // namespace quorra
