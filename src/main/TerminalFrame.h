#pragma once
// The ASCII terminal: the command line Command, "Send", "Stop" and the transcript Terminal,
// the running log of the serial link. Other code appends to the log through AppendText,
// which keeps the text exactly as written (lines end with "\r\n").
#include "platform/QuorraForm.h"
#include "ui_TerminalFrame.h"

namespace quorra {

class TerminalFrame : public QuorraForm, public Ui_TerminalFrame {
    Q_OBJECT
    QUORRA_FORM(TerminalFrame)
public:
    // Variables that outlive the window.
    struct State {
        // True while the reply of the command being sent belongs to the terminal.
        bool TermCmd = false;
    };
    static State &state();

    TerminalFrame();

    // The log as written.
    QString TerminalText() const { return log_; }
    // Appends at the end of the log, moves the caret to the end and repaints.
    void AppendText(const QString &text);
    // Empties the log.
    void ClearTerminal();

    // "Send" (the sending of a command line is added with the terminal itself).
    void CmdTransmit_Click();
    // "Stop": breaks off a connection attempt.
    void BtnStop_Click();

private:
    QString log_;
};

} // namespace quorra
