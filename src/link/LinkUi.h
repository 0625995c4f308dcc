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
