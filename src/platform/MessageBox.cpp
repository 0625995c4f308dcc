/*
 * Sends each message box to the installed responder, else to the presenter, else answers it with
 * the first button of its set.
 */
#include "platform/MessageBox.h"

namespace quorra {

namespace {
MsgBoxResponder responder;
MsgBoxResponder presenter;
} // namespace

int defaultAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgOk;
    case MsgButtons::AbortRetryIgnore: return MsgAbort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo: return MsgYes;
    case MsgButtons::RetryCancel: return MsgRetry;
    }
    return MsgOk;
}

int MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    // The title is settled before anyone is called, so a responder sees the same title as the
    // presenter.
    MsgBoxRecord r{text, title.isEmpty() ? kProgramTitle : title, icon, buttons};
    if (responder)
        return responder(r);
    if (presenter)
        return presenter(r);
    // With nobody installed, a YesNo question counts as answered Yes.
    return defaultAnswer(r.buttons);
}

void setMsgBoxResponder(MsgBoxResponder r) { responder = std::move(r); }

void setMsgBoxPresenter(MsgBoxResponder p) { presenter = std::move(p); }

} // namespace quorra
