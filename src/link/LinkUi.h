#pragma once
// What the link code needs of the windows: the main window implements it, tests install a
// recording double. The link folder includes no widget header; every UI effect of the
// command layer, the connection code and the shared services goes through here.
#include <QString>

namespace quorra {

class LinkUi {
public:
    virtual ~LinkUi() = default;

    // Main window: ends the connection (re-entrant: it runs from inside a failed command).
    virtual void DriveDisconnect() {}
    // Main window's status-poll timer Timer1.
    virtual void setPollTimerEnabled(bool) {}
    virtual void setPollTimerInterval(int) {}
    // Main window's address menu mnuSetupAdr(0..15): only `index` checked (-1: none).
    virtual void checkAddressMenu(int) {}

    // Terminal: TermCmd is true while the command being sent was typed in the terminal.
    virtual bool termCmd() const { return termCmd_; }
    virtual void setTermCmd(bool on) { termCmd_ = on; }
    // Appends a line break and the reply to the transcript (caret at the end) and puts
    // ">" in the command line.
    virtual void showTerminalReply(const QString &) {}
    // Appends a text to the transcript as it stands (progress of the connection search).
    virtual void appendTerminalText(const QString &) {}

    // Setup window's wiring display: MPFBROWiringChk and GISMROWiringLab.
    virtual bool wiringReversedChecked() const { return false; }
    virtual void showWiring(bool /*reversed*/) {}

    // ---- connection search ----
    // Texts given here use "\n" for a line break. The search writes its progress to the
    // terminal's transcript through appendTerminalText, which is expected to put the
    // caret at the end and repaint the terminal: "Trying Com1 ...\n", "Connection attempt
    // via Com3\n", "\nTry to connect on Com2...", "Trying Speed : 19200\n", "   9600\n",
    // "    Trying : 4" (with or without "\n"), "Communication Ok.\nSpeed 4800.\n".
    //
    // Lets pending window events run (between attempts); a click on "Resume" (start screen,
    // status window) or "Stop" (terminal) handled then sets CommAbortRequested.
    virtual void processEvents() {}
    // Busy (true) or normal (false) mouse pointer on the terminal window.
    virtual void setBusyPointer(bool) {}
    // Terminal: its "Stop" button BtnStop made visible (start of every connection attempt).
    virtual void showStopButton() {}
    // Start screen InitialFrame, label InitialLabel: the whole text replaced (the scan
    // sets "Connection...\n"), or a text appended ("\nTrying Com3...",
    // "\nCommunication OK.\nCom3, Speed 4800."). Touching the label does not show the window.
    virtual void setInitialLabel(const QString &) {}
    virtual void appendInitialLabel(const QString &) {}
    // True when the start screen InitialFrame is visible.
    virtual bool initialFrameVisible() const { return false; }
    // Start screen after a drive answered: InitResumeBtn disabled, InitCloseBtn captioned
    // "OK", the window repainted.
    virtual void initialFrameDriveFound() {}
    // Main window: port item mnuSetupPort<n> (n 1-8) disabled, the port does not exist.
    virtual void disablePortMenu(int /*n*/) {}
    // Main window: the check marks of mnuSetupPort1-8 removed, mnuSetupPort<n> checked.
    virtual void checkPortMenu(int /*n*/) {}
    // Main window: the check marks of mnuSetupBaud1-5 removed, the item of index 0-4
    // (captions "1200" to "19200") checked.
    virtual void checkBaudMenu(int /*index*/) {}
    // A drive answered (or offline mode): the caption of mnuSetupConnect becomes
    // "Disconnect..." and mnuExtrasOffline is disabled.
    virtual void showLinkUp() {}
    // Connected state: first panel of StatusBar1 "Drive On Line"; toolbar button 2
    // ("Drive control") enabled; mnuFileLParam, mnuFileSParam, mnuFileReport,
    // mnuFileEEPROM, mnuHardware, mnuSoftCtrl, mnuDriveSetup, mnuSetupCANbus,
    // mnuBrakeControl and mnuSetupFeedback enabled.
    virtual void connectionSucceeded() {}
    // Oscilloscope after a connection (the window created hidden if need be): on
    // Frm_Principale Cmd_SampleMenu, Fra_Trigger, Chk_TrigOnOff, Cmd_TrigModeSelection,
    // Cmd_Trigger, Label6, Pic_LedVerte and Vsb_NiveauDeclenchement enabled, Cmd_Transfer
    // disabled; on Frm_Channel Cbo_SelectCh1, Cbo_SelectCh2 and Cbo_SelectCh3 enabled.
    virtual void enableScopeAcquisition() {}
    // Search failed: the terminal's command line Command disabled and BtnStop hidden; in
    // the setup window ParSetupSSTab shows tab 1, tab 0 and tabs 2 to the last disabled,
    // SMNewMotorCmd and StartWzrdcmd hidden, ParSetNextCmd and ParSetApplyCmd enabled and
    // hidden; first panel of StatusBar1 "Drive Not On Line"; the status window's
    // Lbl_Feedback emptied. (The "No Serial Communication Found ..." box is shown by the
    // search itself, through MsgBox.)
    virtual void connectionFailed() {}

    // ---- identity and procedures ----
    // Hardware-option window HardOptionFrm (loaded hidden when it is not loaded; not shown):
    // the caption of a label by its name (SoftVersionTLab, HardOptionTLab, DriveSNTLab,
    // DrivePersoTLab, AnalogInputTLab; "\n" is a line break) ...
    virtual void setHardOptionCaption(const QString & /*label*/, const QString & /*caption*/) {}
    // ... and whether a label is visible (DriveSNLab, DriveSNTLab, DrivePersoLab,
    // DrivePersoTLab, AnalogInputLab, AnalogInputTLab).
    virtual void setHardOptionVisible(const QString & /*label*/, bool /*visible*/) {}
    // Main window: the check mark of mnuSoftCtrl ("Software Control").
    virtual void setSoftCtrlChecked(bool) {}
    // Speed-mode control panel PcCtrlVarSpeed: its public InfoMvtCtrlVSpeed.
    virtual void InfoMvtCtrlVSpeed() {}
    // Status window MainFrame: the fault display's SetMesErr (force: show the fault words
    // even when they did not change).
    virtual void SetMesErr(bool /*force*/) {}
    // Busy (true) or normal (false) mouse pointer on the active window (the terminal's own
    // pointer is setBusyPointer).
    virtual void setActiveWindowBusyPointer(bool) {}

private:
    bool termCmd_ = false;
};

// The installed implementation (a do-nothing one until the main window installs its own).
LinkUi &linkUi();
// Installs an implementation (not owned); nullptr restores the do-nothing one.
void setLinkUi(LinkUi *ui);

// The status-poll period: Timer1 gets 500 ms (it is not started here).
void SetPollTimerInterval();

} // namespace quorra
