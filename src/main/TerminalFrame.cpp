#include "main/TerminalFrame.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/CommPort.h"
#include "platform/MessageBox.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>

namespace quorra {

namespace {
// The port is read in pieces of this size until nothing waits.
constexpr int kReadPiece = 255;
} // namespace

TerminalFrame::State &TerminalFrame::state()
{
    static State s;
    return s;
}

TerminalFrame::TerminalFrame()
{
    setupUi(this);
    // One line high.
    const int line = Command->fontMetrics().lineSpacing();
    Command->setFixedHeight(line + 2 * (Command->frameWidth() + int(Command->document()->documentMargin())));
    Command->installEventFilter(this);
    Terminal->viewport()->installEventFilter(this);
    connect(CmdTransmit, &QPushButton::clicked, this, [this] { CmdTransmit_Click(); });
    connect(BtnStop, &QPushButton::clicked, this, [this] { BtnStop_Click(); });
}

// ---- the log ---------------------------------------------------------------------------------

void TerminalFrame::AppendText(const QString &text)
{
    log_ += text;
    // The widget shows "\r\n" as one line break.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor end(Terminal->document());
    end.movePosition(QTextCursor::End);
    end.insertText(shown);
    Terminal->setTextCursor(end);
    Terminal->verticalScrollBar()->setValue(Terminal->verticalScrollBar()->maximum());
    Terminal->repaint();
}

void TerminalFrame::ClearTerminal()
{
    log_.clear();
    Terminal->clear();
}

void TerminalFrame::ClearTerminalIfLong()
{
    if (log_.size() > kLogClearLength)
        ClearTerminal();
}

void TerminalFrame::ReceiveSerialInput()
{
    Handler guard(this);
    if (!drive().DriveConnected)
        return;
    // While a command waits for its reply (a long transfer keeps the windows painted
    // meanwhile), what comes is that reply: it stays at the port for the command.
    if (drive().CommandRunning)
        return;
    // Input that a command already took leaves nothing: that still makes an empty line.
    QString text;
    QString piece;
    while (ReadSerialInput(piece, kReadPiece))
        text += piece;
    if (text.size() >= kUnsolicitedLimit)
        return;
    ClearTerminalIfLong();
    AppendText(QStringLiteral("\r\n") + text);
}

// ---- the command line --------------------------------------------------------------------------

void TerminalFrame::SetCommandPrompt()
{
    Command->setPlainText(QStringLiteral(">"));
    QTextCursor end = Command->textCursor();
    end.movePosition(QTextCursor::End);
    Command->setTextCursor(end);
}

void TerminalFrame::sendCommandLine()
{
    // The first character is the prompt and is never sent, whatever it is.
    const QString line = Command->toPlainText().mid(1);
    state().TermCmd = true;
    SendDriveCommand(line);
    // A line the command layer refused (no drive, a command in progress, offline) leaves no
    // claim on the reply of whatever command comes next.
    state().TermCmd = false;
    SetCommandPrompt();
}

void TerminalFrame::CmdTransmit_Click()
{
    Handler guard(this);
    const CommPort *port = drive().Port;
    if (!port || !port->isOpen()) {
        MsgBox(QStringLiteral("You must first be connected to the drive !"), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    sendCommandLine();
    Command->setFocus();
    repaint();
}

void TerminalFrame::Command_KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    Handler guard(this);
    sendCommandLine();
    repaint();
}

void TerminalFrame::Terminal_Click() { Command->setFocus(); }

void TerminalFrame::BtnStop_Click()
{
    Handler guard(this);
    drive().CommAbortRequested = true;
}

bool TerminalFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Command && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command_KeyPress(13);
            return true;   // no line break in the command line
        }
    } else if (watched == Terminal->viewport() && event->type() == QEvent::MouseButtonRelease) {
        Terminal_Click();
    }
    return QuorraForm::eventFilter(watched, event);
}

} // namespace quorra
