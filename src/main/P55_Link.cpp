// The link's window interface where it reaches beyond the main window: the terminal, the
// start screen, the status, setup and oscilloscope windows.
#include "main/P55.h"

#include "link/DriveState.h"
#include "scope/Frm_Principale.h"
#include "main/HardOptionFrm.h"
#include "main/InitialFrame.h"
#include "main/MainFrame.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/TerminalFrame.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextCursor>

namespace quorra {

// ---- terminal ------------------------------------------------------------------------------

bool P55::termCmd() const { return TerminalFrame::state().TermCmd; }

// The flag is reached through state(), where the other terminal calls below use instance().
// InitRunState() clears it at start-up.
void P55::setTermCmd(bool on) { TerminalFrame::state().TermCmd = on; }

void P55::setTerminalCommandPrompt() { TerminalFrame::instance().SetCommandPrompt(); }

void P55::showTerminalReply(const QString &reply)
{
    // The leading "\r\n" puts the reply on a line of its own. The text goes to the log as it came,
    // without the line-end conversion of appendTerminalText().
    TerminalFrame::instance().AppendText(QStringLiteral("\r\n") + reply);
    setTerminalCommandPrompt();
}

void P55::appendTerminalText(const QString &text)
{
    // The log ends its lines with "\r\n"; callers write "\n".
    QString lines = text;
    // Existing "\r\n" pairs are reduced first, or the second step would turn them into "\r\r\n".
    // "a\r\nb\nc" becomes "a\nb\nc", then "a\r\nb\r\nc".
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    TerminalFrame::instance().AppendText(lines);
}

void P55::setBusyPointer(bool busy)
{
    // Nothing is loaded just to change a pointer: without a terminal window the call has no
    // effect.
    if (TerminalFrame *t = TerminalFrame::ifLoaded()) {
        if (busy)
            t->setCursor(Qt::WaitCursor);
        else
            t->unsetCursor();
    }
}

void P55::showStopButton() { TerminalFrame::instance().showStopButton(); }

// ---- start screen ------------------------------------------------------------------------------

void P55::setInitialLabel(const QString &text) { InitialFrame::instance().setProgressText(text); }

void P55::appendInitialLabel(const QString &text) { InitialFrame::instance().appendProgressText(text); }

bool P55::initialFrameVisible() const
{
    // Asking must not bring the start screen into being, so a screen that is not loaded counts as
    // not visible.
    const InitialFrame *f = InitialFrame::ifLoaded();
    return f && f->isVisible();
}

void P55::initialFrameDriveFound() { InitialFrame::instance().showDriveFound(); }

// ---- setup window --------------------------------------------------------------------------------

bool P55::wiringReversedChecked() const { return ParSetupFrmOpt::instance().wiringReversed(); }

void P55::showWiring(bool reversed) { ParSetupFrmOpt::instance().showWiring(reversed); }

// ---- oscilloscope ----------------------------------------------------------------------------------

void P55::enableScopeAcquisition() { Frm_Principale::driveConnected(); }

// ---- a search that found nothing ----------------------------------------------------------------

void P55::connectionFailed()
{
    TerminalFrame::instance().showLinkDown();
    ParSetupFrmOpt::instance().showConnectionFailed();
    setStatusBar1Panel(1, QStringLiteral("Drive Not On Line"));
    MainFrame::instance().clearFeedback();
}

// ---- identity and procedures ----------------------------------------------------------------------

void P55::showHardwareOption(HardwareOptionRow row, const QString &value)
{
    HardOptionFrm::instance().showValue(row, value);
}

void P55::showHardwareOptionRow(HardwareOptionRow row, bool visible)
{
    HardOptionFrm::instance().showRow(row, visible);
}

// Changes the tick only; SoftwareControl is left as it is.
void P55::setSoftCtrlChecked(bool on) { mnuSoftCtrl->setChecked(on); }

void P55::InfoMvtCtrlVSpeed() { PcCtrlVarSpeed::instance().InfoMvtCtrlVSpeed(); }

void P55::SetMesErr(bool force) { MainFrame::instance().SetMesErr(force); }

void P55::setActiveWindowBusyPointer(bool busy)
{
    if (busy) {
        // While a window inside the MDI area has the focus, Qt reports the main window as active.
        // The area is then asked for its active child, and the main window itself is used when
        // there is none or when no window of the program is active.
        QWidget *active = QApplication::activeWindow();
        if (active == this || !active) {
            QMdiSubWindow *child = mdiArea->activeSubWindow();
            active = child ? static_cast<QWidget *>(child) : static_cast<QWidget *>(this);
        }
        // One window is remembered at a time, so a window marked earlier gets its pointer back
        // before another takes its place. Calls do not nest: one call with false ends any number
        // of calls with true.
        if (busyWindow_ && busyWindow_ != active)
            busyWindow_->unsetCursor();
        busyWindow_ = active;
        active->setCursor(Qt::WaitCursor);
    } else if (busyWindow_) {
        // Restores the window that was marked, which need not be the active one by now.
        busyWindow_->unsetCursor();
        busyWindow_ = nullptr;
    }
}

} // namespace quorra
