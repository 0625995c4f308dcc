#pragma once
// The ASCII terminal: the command line Command (the prompt ">" followed by what the user
// types), "Send", "Stop" and the transcript Terminal, the running log of the serial link.
//
// The log is plain text with lines ending in "\r\n"; every writer appends at the end and
// the caret follows. It lives with the window: closing the terminal discards it, and the
// next writer finds an empty log. TermCmd lives in state() and outlives the window.
#include "platform/ui/QuorraForm.h"
#include "ui_TerminalFrame.h"

namespace quorra {

class TerminalFrame : public QuorraForm, public Ui_TerminalFrame {
    Q_OBJECT
    QUORRA_FORM(TerminalFrame)
public:
    // Variables that outlive the window.
    struct State {
        // True while the reply of the command being sent belongs to the terminal: set just
        // before a typed line is sent, cleared by the command layer when the reply is shown.
        bool TermCmd = false;
    };
    static State &state();

    // A log longer than this is cleared before unsolicited input is appended.
    static constexpr int kLogClearLength = 1024;
    // Unsolicited input of this many characters or more is dropped.
    static constexpr int kUnsolicitedLimit = 20;

    TerminalFrame();

    // The log as written.
    QString TerminalText() const { return log_; }
    // Appends at the end of the log, moves the caret to the end and repaints.
    void AppendText(const QString &text);
    // Empties the log.
    void ClearTerminal();
    // Empties the log when it holds more than kLogClearLength characters (the rule of the
    // receive event, also used by the setup window's refresh).
    void ClearTerminalIfLong();

    // The command line back to the prompt ">", the caret after it.
    void SetCommandPrompt();
    // "Stop", which breaks off the connection search, shown while it runs.
    void showStopButton() { BtnStop->setVisible(true); }
    // The command line takes typed commands only while a drive is connected.
    void setCommandEnabled(bool on) { Command->setEnabled(on); }
    // The keyboard focus in the command line.
    void focusCommandLine() { Command->setFocus(); }
    // The link is down: no command line, no "Stop".
    void showLinkDown()
    {
        Command->setEnabled(false);
        BtnStop->setVisible(false);
    }

    // The main window's serial receive event: takes what waits at the port once and appends
    // it on a new line when it is shorter than kUnsolicitedLimit (else drops it). Nothing
    // happens while no drive is connected.
    void ReceiveSerialInput();

    // "Send": refuses without an open port, else sends the command line.
    void CmdTransmit_Click();
    // Enter in the command line: sends it (no port check), the key goes no further.
    void Command_KeyPress(int keyAscii);
    // A click in the log gives the focus back to the command line.
    void Terminal_Click();
    // "Stop": breaks off a connection attempt.
    void BtnStop_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sends the command line without its first character (the prompt).
    void sendCommandLine();

    QString log_;
};

} // namespace quorra
