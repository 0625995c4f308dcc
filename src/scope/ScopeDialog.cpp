/*
 * Sends a user's close through Cancel and then lets the shared open flag decide between keeping
 * the window and closing it; an unload under way skips both.
 */
#include "scope/ScopeDialog.h"

#include "scope/ScopeState.h"

#include <QCloseEvent>

namespace quorra {

ScopeDialog::ScopeDialog(QWidget *parent) : QuorraForm(parent) {}

void ScopeDialog::setDialogFlags()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    // Closing a dialog must not count towards Qt's quitting when the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void ScopeDialog::closeEvent(QCloseEvent *event)
{
    if (isUnloading()) {
        QuorraForm::closeEvent(event);
        return;
    }
    {
        Handler guard(this);
        Cmd_Cancel_Click();
    }
    if (scopeState().OscilloscopeOpen) {
        event->ignore();
        return;
    }
    QuorraForm::closeEvent(event);
}

} // namespace quorra
