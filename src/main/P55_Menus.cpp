// The main window's menu and toolbar commands: the option menus that switch one bit of a
// drive word, the CAN-bus and brake switches, the software-control switch, the menus that
// open windows and the toolbar.
#include "main/P55.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "main/Frm_Feedback.h"
#include "scope/Frm_Principale.h"
#include "main/HardOptionFrm.h"
#include "application/ApplicationSetup.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "application/PositionerApplication.h"
#include "main/TerminalFrame.h"
#include "main/frmAbout.h"
#include "platform/MessageBox.h"
#include "sequences/SeqSetupFrame.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace quorra {

namespace {

// Shows a window and brings it to the front.
void showWindow(QuorraForm &form)
{
    form.show();
    // A form inside the MDI area is brought forward by the area; one without a frame is a window
    // of its own and is raised and activated directly.
    if (QMdiSubWindow *frame = form.mdiFrame()) {
        if (QMdiArea *area = frame->mdiArea())
            area->setActiveSubWindow(frame);
    } else {
        form.raise();
        form.activateWindow();
    }
}

// The word was read from the drive (in offline mode the image stands for the drive).
bool wordRead()
{
    // LastReadOk speaks of the latest read only, so ask straight after the read in question,
    // before another one replaces the answer.
    const DriveState &s = drive();
    return s.OfflineMode || s.LastReadOk;
}

} // namespace

// ---- option menus ---------------------------------------------------------------------

void P55::setCommandEmulation(qint16 value)
{
    DriveState &s = drive();
    if (!s.DriveConnected)
        return;
    // "CK" is sent as a whole value, 1 or 0, so unlike "HW" it needs no read beforehand.
    SendDriveCommandHex(QStringLiteral("CK"), value);
    ReadDriveValue(QStringLiteral("CK"), s.ParamCK, 0xFFFF);
    // The ticks follow the word read back, not the value asked for; anything but 0 counts as Yes.
    const bool on = s.ParamCK != 0;
    mnuSetupCommandEmulationYes->setChecked(on);
    mnuSetupCommandEmulationNo->setChecked(!on);
}

void P55::mnuSetupCommandEmulationYes_Click() { setCommandEmulation(1); }

void P55::mnuSetupCommandEmulationNo_Click() { setCommandEmulation(0); }

void P55::setHardwareOption(qint32 bit, bool on, QAction *yes, QAction *no)
{
    DriveState &s = drive();
    if (!s.DriveConnected)
        return;
    // The whole word goes back, so the other option bits must be the drive's own: a word
    // that could not be read is not written.
    ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
    if (wordRead()) {
        // Only the given bit changes. With bit 0x20, a word of 0x41 becomes 0x61 when switched on,
        // and 0x61 becomes 0x41 when switched off; 0x40 stays as the drive had it.
        s.ParamHW = on ? (s.ParamHW | bit) : (s.ParamHW & ~bit);
        SendDriveCommandHex(QStringLiteral("HW"), s.ParamHW);
    }
    // Read again even when nothing was written, so that the ticks are set from the word and not
    // from the click.
    ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
    const bool set = (s.ParamHW & bit) != 0;
    yes->setChecked(set);
    no->setChecked(!set);
}

// The bits given here, 0x20 for this menu and 0x40 for the phasing output, are those displayInfo()
// tests when it first sets the ticks, so the two places must agree.
void P55::mnuAOKYes_Click() { setHardwareOption(0x20, true, mnuAOKYes, mnuAOKNo); }

void P55::mnuAOKNo_Click() { setHardwareOption(0x20, false, mnuAOKYes, mnuAOKNo); }

void P55::mnuPhasingOutputYes_Click() { setHardwareOption(0x40, true, mnuPhasingOutputYes, mnuPhasingOutputNo); }

void P55::mnuPhasingOutputNo_Click() { setHardwareOption(0x40, false, mnuPhasingOutputYes, mnuPhasingOutputNo); }

// ---- CAN bus and brake ---------------------------------------------------------------------

void P55::mnuSetupCANbus_Click()
{
    DriveState &s = drive();
    if (!s.DriveConnected) {
        mnuSetupCANbus->setEnabled(false);
        return;
    }
    mnuSetupCANbus->setEnabled(true);
    // The caption holds the state: it names what the next click will do. It is compared word for
    // word, so the texts here and in displayInfo() must stay identical; any other text is taken as
    // a request to disable.
    const bool enabling = mnuSetupCANbus->text() == QLatin1String("Enable CAN bus");
    // As a 16-bit word -32768 is 0x8000, the top bit alone. displayInfo() takes any value but 0 as
    // enabled.
    s.ParamTB = enabling ? qint16(-32768) : qint16(0);
    // Kept apart because the read below overwrites ParamTB, and the two are then compared.
    const qint16 asked = s.ParamTB;
    SendDriveCommandHexIfStopped(QStringLiteral("TB"), s.ParamTB);
    ReadDriveValue(QStringLiteral("TB"), s.ParamTB, 0xFFFF);
    // The caption turns only when the drive reports the value asked for. Otherwise it stays, and
    // the next click tries the same change again.
    if (wordRead() && s.ParamTB == asked)
        mnuSetupCANbus->setText(enabling ? QStringLiteral("Disable CAN bus") : QStringLiteral("Enable CAN bus"));
}

void P55::mnuBrakeControl_Click()
{
    DriveState &s = drive();
    if (!s.DriveConnected) {
        mnuBrakeControl->setEnabled(false);
        return;
    }
    mnuBrakeControl->setEnabled(true);
    ReadDriveValue(QStringLiteral("DM"), s.ParamDM, 0xFFFFFFFF);
    // "DM" goes back whole: not written unless it was read.
    const bool haveWord = wordRead();
    // The caption, not the bit just read, decides the direction. Each branch changes bit 0 only:
    // 0x10 becomes 0x11 here and 0x11 becomes 0x10 in the other.
    if (mnuBrakeControl->text() == QLatin1String("Enable brake control")) {
        if (haveWord) {
            s.ParamDM |= 0x01;
            SendDriveCommandHexIfStopped(QStringLiteral("DM"), s.ParamDM);
        }
        ReadDriveValue(QStringLiteral("DM"), s.ParamDM, 0xFFFFFFFF);
        // wordRead() now answers for the second read, which is why the first answer was kept in
        // haveWord. Caption and brake button change together, and only once the bit is seen set.
        if (wordRead() && (s.ParamDM & 0x01)) {
            mnuBrakeControl->setText(QStringLiteral("Disable brake control"));
            PcCtrlVarSpeed::instance().setBrakeButtonEnabled(true);
        }
    } else {
        if (haveWord) {
            s.ParamDM &= ~qint32(0x01);
            SendDriveCommandHexIfStopped(QStringLiteral("DM"), s.ParamDM);
        }
        ReadDriveValue(QStringLiteral("DM"), s.ParamDM, 0xFFFFFFFF);
        // The mirror of the test above: the bit must be read back as clear before caption and
        // button change.
        if (wordRead() && !(s.ParamDM & 0x01)) {
            mnuBrakeControl->setText(QStringLiteral("Enable brake control"));
            PcCtrlVarSpeed::instance().setBrakeButtonEnabled(false);
        }
    }
}

// ---- software control -----------------------------------------------------------------------

void P55::mnuSoftCtrl_Click()
{
    DriveState &s = drive();
    // A positioner with bit 0x0800 set in "SS" gets its own panel, and SoftwareControl is not
    // touched. An open variable-speed panel takes precedence, so that the click can still close
    // it. "SS" is used as last read.
    if (s.DriveIsPositioner && (s.ParamSS & 0x0800) && !s.VarSpeedPanelOpen) {
        showWindow(PcCtrlPositionner::instance());
        s.PositionerPanelOpen = true;
        return;
    }
    if (s.SoftwareControl && s.DriveConnected) {
        // Giving control back.
        if ((s.ParamSS & 0x0080) && (s.ParamSS & 0x0002)) {
            // Refused when both bits 0x0080 and 0x0002 are set: 0x0082 stops here, 0x0080 alone
            // goes on.
            MsgBox(QStringLiteral("Drive must first be stopped."), MsgButtons::Ok, MsgIcon::Critical);
            return;
        }
        if (!(s.ParamSS & 0x0080) && (s.ParamMS & 0x0100)) {
            // Asked only with 0x0080 clear in "SS" and 0x0100 set in "MS". Cancel leaves before
            // the switch below, so control stays with the program.
            const int answer = MsgBox(QStringLiteral("Drive will be controlled by an external command.") +
                                          QLatin1Char('\n') + QStringLiteral("Do you want to continue ?"),
                                      MsgButtons::OkCancel, MsgIcon::Exclamation);
            if (answer == MsgCancel)
                return;
        }
    }
    s.SoftwareControl = !s.SoftwareControl;
    // An open positioner panel forces the off branch even if the line above has just switched
    // control on.
    if (!s.SoftwareControl || s.PositionerPanelOpen) {
        // Set explicitly because this handler is also called from the toolbar, where no click has
        // changed the menu's tick.
        mnuSoftCtrl->setChecked(false);
        PcCtrlVarSpeed::unload();
        // What the panel's unload does, also when the panel was not loaded.
        s.SoftwareControl = false;
        s.VarSpeedPanelOpen = false;
    } else {
        mnuSoftCtrl->setChecked(true);
        PcCtrlVarSpeed &panel = PcCtrlVarSpeed::instance();
        panel.InfoMvtCtrlVSpeed();
        showWindow(panel);
        s.VarSpeedPanelOpen = true;
    }
}

// ---- windows ----------------------------------------------------------------------------------

void P55::mnuDriveSetup_Click() { showWindow(ParSetupFrmOpt::instance()); }

void P55::mnuHardware_Click() { showWindow(HardOptionFrm::instance()); }

void P55::mnuHelpAbout_Click() { showWindow(frmAbout::instance()); }

void P55::mnuSetupFeedback_Click() { Frm_Feedback::instance().showModal(); }

void P55::mnuUtilApplication_Click()
{
    if (drive().DriveIsPositioner) {
        PositionerApplication &w = PositionerApplication::instance();
        // The parameters are refreshed on every opening, before the window is shown; the other
        // branch keeps the same order.
        w.RefreshParamsPositioner();
        showWindow(w);
    } else {
        ApplicationSetup &w = ApplicationSetup::instance();
        w.RefreshParamsApplication();
        showWindow(w);
    }
}

void P55::mnuUtilSequences_Click()
{
    const DriveState &s = drive();
    // With a positioner online the command does nothing and gives no message; without a drive
    // online the window opens whatever the type.
    if (!s.DriveOnline || s.DriveIsPositioner)
        showWindow(SeqSetupFrame::instance());
}

void P55::mnuUtilOscillo_Click() { Frm_Principale::open(); }

// ---- toolbar ------------------------------------------------------------------------------------

void P55::Toolbar1_ButtonClick(int index)
{
    DriveState &s = drive();
    switch (index) {
    case 1:
        mnuSetupConnect_Click();
        break;
    case 2:
        if (s.DriveConnected || s.OfflineMode) {
            // Read afresh because the choice of panel below, and the checks in
            // mnuSoftCtrl_Click(), depend on bits of this word.
            ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
            if (s.DriveIsPositioner && (s.ParamSS & 0x0800) && !s.VarSpeedPanelOpen) {
                showWindow(PcCtrlPositionner::instance());
                s.PositionerPanelOpen = true;
            } else if (s.SoftwareControl && s.DriveConnected && !s.PositionerPanelOpen) {
                // Control is already on, so the button only brings the panel forward. Passing this
                // case to mnuSoftCtrl_Click() would give control back instead.
                PcCtrlVarSpeed &panel = PcCtrlVarSpeed::instance();
                panel.InfoMvtCtrlVSpeed();
                showWindow(panel);
                s.VarSpeedPanelOpen = true;
            } else {
                // With control off, this switches it on and opens the panel.
                mnuSoftCtrl_Click();
            }
        } else {
            MsgBox(QStringLiteral("Communication is not OK. Please, try to establish it."), MsgButtons::Ok,
                   MsgIcon::Critical, QStringLiteral("Velastro"));
        }
        break;
    case 3:
        mnuDriveSetup_Click();
        break;
    case 4:
        mnuUtilOscillo_Click();
        break;
    case 5:
        mnuUtilSequences_Click();
        break;
    case 6: {
        TerminalFrame &t = TerminalFrame::instance();
        showWindow(t);
        if (!s.DriveConnected)
            break;
        setTerminalCommandPrompt();
        // The values are those already held, with no new read, and the numbers are in decimal: a
        // "VE" word of 0x0120 shows as 288.
        const QString header = QStringLiteral("\nVersion : ") + QString::number(s.ParamVE) +
                               QStringLiteral("\nSystStat : ") + QString::number(s.ParamSS) +
                               QStringLiteral("\nPerso : ") + s.PositionerNameText +
                               QStringLiteral("\nSoftVersion : ") + QString::number(s.FirmwareVersion) +
                               QStringLiteral("\nSoftOption : ") + QString::number(s.DriveTypeCode) +
                               QStringLiteral("\nSoftPerso : ") + QString::number(s.PositionerOption) +
                               QLatin1Char('\n');
        // The header is written with "\n", so it goes through the call that converts line ends.
        appendTerminalText(header);
        // Paints at once instead of waiting for the event loop.
        t.repaint();
        t.focusCommandLine();
        break;
    }
    // The button that displayInfo() shows and captions for drives with an application window.
    case 7:
        mnuUtilApplication_Click();
        break;
    default:
        break;
    }
}

} // namespace quorra
