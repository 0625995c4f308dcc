// The link's window interface where it reaches beyond the main window: the terminal, the
// start screen, the status, setup and oscilloscope windows.
#include "main/P55.h"

#include "link/DriveState.h"
#include "scope/Frm_Channel.h"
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

void P55::setTermCmd(bool on) { TerminalFrame::state().TermCmd = on; }

void P55::setTerminalCommandPrompt()
{
    QPlainTextEdit *command = TerminalFrame::instance().Command;
    command->setPlainText(QStringLiteral(">"));
    QTextCursor end = command->textCursor();
    end.movePosition(QTextCursor::End);
    command->setTextCursor(end);
}

void P55::showTerminalReply(const QString &reply)
{
    TerminalFrame::instance().AppendText(QStringLiteral("\r\n") + reply);
    setTerminalCommandPrompt();
}

void P55::appendTerminalText(const QString &text)
{
    // The log ends its lines with "\r\n"; callers write "\n".
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    TerminalFrame::instance().AppendText(lines);
}

void P55::setBusyPointer(bool busy)
{
    if (TerminalFrame *t = TerminalFrame::ifLoaded()) {
        if (busy)
            t->setCursor(Qt::WaitCursor);
        else
            t->unsetCursor();
    }
}

void P55::showStopButton() { TerminalFrame::instance().BtnStop->setVisible(true); }

// ---- start screen ------------------------------------------------------------------------------

void P55::setInitialLabel(const QString &text) { InitialFrame::instance().InitialLabel->setText(text); }

void P55::appendInitialLabel(const QString &text)
{
    QLabel *label = InitialFrame::instance().InitialLabel;
    label->setText(label->text() + text);
}

bool P55::initialFrameVisible() const
{
    const InitialFrame *f = InitialFrame::ifLoaded();
    return f && f->isVisible();
}

void P55::initialFrameDriveFound()
{
    InitialFrame &f = InitialFrame::instance();
    f.InitResumeBtn->setEnabled(false);
    f.InitCloseBtn->setText(QStringLiteral("OK"));
    f.repaint();
}

// ---- setup window --------------------------------------------------------------------------------

bool P55::wiringReversedChecked() const { return ParSetupFrmOpt::instance().MPFBROWiringChk->isChecked(); }

void P55::showWiring(bool reversed)
{
    ParSetupFrmOpt &setup = ParSetupFrmOpt::instance();
    setup.MPFBROWiringChk->setChecked(reversed);
    setup.GISMROWiringLab->setText(reversed ? QStringLiteral("Reversed Wiring") : QStringLiteral("Direct Wiring"));
}

// ---- oscilloscope ----------------------------------------------------------------------------------

void P55::enableScopeAcquisition()
{
    // The first touch creates the window hidden; its load reads the set-up back.
    Frm_Principale::instance().setAcquisitionEnabled(true);
}

// ---- a search that found nothing ----------------------------------------------------------------

void P55::connectionFailed()
{
    TerminalFrame &t = TerminalFrame::instance();
    t.Command->setEnabled(false);
    t.BtnStop->setVisible(false);

    ParSetupFrmOpt &setup = ParSetupFrmOpt::instance();
    QTabWidget *tabs = setup.ParSetupSSTab;
    tabs->setCurrentIndex(1);
    for (int i = 0; i < tabs->count(); ++i) {
        if (i != 1)
            tabs->setTabEnabled(i, false);
    }
    setup.SMNewMotorCmd->setVisible(false);
    setup.StartWzrdcmd->setVisible(false);
    setup.ParSetNextCmd->setEnabled(true);
    setup.ParSetNextCmd->setVisible(false);
    setup.ParSetApplyCmd->setEnabled(true);
    setup.ParSetApplyCmd->setVisible(false);

    setStatusBar1Panel(1, QStringLiteral("Drive Not On Line"));
    MainFrame::instance().Lbl_Feedback->clear();
}

// ---- identity and procedures ----------------------------------------------------------------------

void P55::setHardOptionCaption(const QString &label, const QString &caption)
{
    if (QLabel *l = HardOptionFrm::instance().findChild<QLabel *>(label))
        l->setText(caption);
}

void P55::setHardOptionVisible(const QString &label, bool visible)
{
    if (QLabel *l = HardOptionFrm::instance().findChild<QLabel *>(label))
        l->setVisible(visible);
}

void P55::setSoftCtrlChecked(bool on) { mnuSoftCtrl->setChecked(on); }

void P55::InfoMvtCtrlVSpeed() { PcCtrlVarSpeed::instance().InfoMvtCtrlVSpeed(); }

void P55::SetMesErr(bool force) { MainFrame::instance().SetMesErr(force); }

void P55::setActiveWindowBusyPointer(bool busy)
{
    if (busy) {
        QWidget *active = QApplication::activeWindow();
        if (active == this || !active) {
            QMdiSubWindow *child = mdiArea->activeSubWindow();
            active = child ? static_cast<QWidget *>(child) : static_cast<QWidget *>(this);
        }
        if (busyWindow_ && busyWindow_ != active)
            busyWindow_->unsetCursor();
        busyWindow_ = active;
        active->setCursor(Qt::WaitCursor);
    } else if (busyWindow_) {
        busyWindow_->unsetCursor();
        busyWindow_ = nullptr;
    }
}

} // namespace quorra
