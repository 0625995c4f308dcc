#pragma once
// What the link code needs of the windows: the main window implements it, tests install a
// recording double. The link folder includes no widget header; every UI effect of the
// command layer, the connection code and the shared services goes through here.
//
// Every operation is pure: an implementation that forgets one does not compile. Until the
// main window installs itself, a do-nothing implementation stands in.
#include <QString>

namespace quorra {

// The rows of the hardware-option window that the identity read fills: each has a caption
// and a value.
enum class HardwareOptionRow { SoftwareVersion, HardwareOptions, SerialNumber, CustomisationCode, AnalogInput };

class LinkUi {
public:
    virtual ~LinkUi() = default;

    // ---- connection and status poll ----
    // Ends the connection, with the consent of the windows (re-entrant: it runs from inside
    // a failed command).
    virtual void DriveDisconnect() = 0;
    // Switches the status poll on or off, and sets its period.
    virtual void setPollTimerEnabled(bool on) = 0;
    virtual void setPollTimerInterval(int ms) = 0;
    // Marks the drive address `index` (0-15) as the one the next connection addresses
    // (-1: none).
    virtual void checkAddressMenu(int index) = 0;

    // ---- terminal ----
    // True while the command being sent was typed in the terminal.
    virtual bool termCmd() const = 0;
    virtual void setTermCmd(bool on) = 0;
    // Shows the drive's reply to a typed command on a line of its own and offers the
    // prompt ">" for the next one.
    virtual void showTerminalReply(const QString &reply) = 0;
    // Adds a text to the transcript as it stands ("\n" is a line break), shown at once.
    virtual void appendTerminalText(const QString &text) = 0;

    // ---- feedback wiring ----
    // Whether the user marked the feedback wiring as reversed, and showing the drive's.
    virtual bool wiringReversedChecked() const = 0;
    virtual void showWiring(bool reversed) = 0;

    // ---- connection search ----
    // Texts given here use "\n" for a line break. The search writes its progress to the
    // terminal's transcript through appendTerminalText: "Trying Com1 ...\n", "Connection
    // attempt via Com3\n", "\nTry to connect on Com2...", "Trying Speed : 19200\n",
    // "   9600\n", "    Trying : 4" (with or without "\n"), "Communication Ok.\nSpeed 4800.\n".
    //
    // Lets pending window events run (between attempts); a request to break the search off
    // handled then sets CommAbortRequested.
    virtual void processEvents() = 0;
    // The busy (true) or normal (false) mouse pointer on the terminal.
    virtual void setBusyPointer(bool busy) = 0;
    // Offers the command that breaks the search off (start of every connection attempt).
    virtual void showStopButton() = 0;
    // The start screen's progress text: replaced whole (the scan sets "Connection...\n"),
    // or a text appended ("\nTrying Com3...", "\nCommunication OK.\nCom3, Speed 4800.").
    // Neither shows the start screen.
    virtual void setInitialLabel(const QString &text) = 0;
    virtual void appendInitialLabel(const QString &text) = 0;
    // True while the start screen is on the screen.
    virtual bool initialFrameVisible() const = 0;
    // The start screen after a drive answered: nothing left to break off, it may be closed.
    virtual void initialFrameDriveFound() = 0;
    // Port n (1-8) does not exist and cannot be chosen.
    virtual void disablePortMenu(int n) = 0;
    // Port n (1-8) is the one in use.
    virtual void checkPortMenu(int n) = 0;
    // The baud rate of index 0-4 (1200 to 19200) is the one in use.
    virtual void checkBaudMenu(int index) = 0;
    // A drive answered (or offline mode began): the connect command becomes "Disconnect..."
    // and offline mode can no longer be chosen.
    virtual void showLinkUp() = 0;
    // The connected state: "Drive On Line", and the commands that need a drive (drive
    // control, parameter files, EEPROM store, hardware options, software control, drive
    // setup, CAN bus, brake control, feedback) enabled.
    virtual void connectionSucceeded() = 0;
    // The oscilloscope's acquisition commands and channel choices usable after a connection
    // (the window is created hidden if need be).
    virtual void enableScopeAcquisition() = 0;
    // The search found no drive: no command line in the terminal, the setup window reduced to
    // its motor page, "Drive Not On Line", no feedback kind on the status window. (The "No
    // Serial Communication Found ..." box is shown by the search itself, through MsgBox.)
    virtual void connectionFailed() = 0;

    // ---- identity and procedures ----
    // The hardware-option window (loaded hidden when it is not loaded; not shown): the value
    // of a row ("\n" is a line break), and whether the row is shown.
    virtual void showHardwareOption(HardwareOptionRow row, const QString &value) = 0;
    virtual void showHardwareOptionRow(HardwareOptionRow row, bool visible) = 0;
    // The "Software Control" mark.
    virtual void setSoftCtrlChecked(bool on) = 0;
    // The speed-mode control panel refreshed from the drive.
    virtual void InfoMvtCtrlVSpeed() = 0;
    // The status window's fault display (force: the fault words shown even when they did
    // not change).
    virtual void SetMesErr(bool force) = 0;
    // The busy (true) or normal (false) mouse pointer on the active window (the terminal's
    // own pointer is setBusyPointer).
    virtual void setActiveWindowBusyPointer(bool busy) = 0;
};

// The installed implementation (a do-nothing one until the main window installs its own).
LinkUi &linkUi();
// Installs an implementation (not owned); nullptr restores the do-nothing one.
void setLinkUi(LinkUi *ui);

// The status-poll period: 500 ms (the poll is not started here).
void SetPollTimerInterval();

} // namespace quorra
