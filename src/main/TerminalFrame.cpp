#include "main/TerminalFrame.h"

#include "link/DriveState.h"

#include <QScrollBar>
#include <QTextCursor>

namespace quorra {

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
    connect(CmdTransmit, &QPushButton::clicked, this, [this] { CmdTransmit_Click(); });
    connect(BtnStop, &QPushButton::clicked, this, [this] { BtnStop_Click(); });
}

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

void TerminalFrame::CmdTransmit_Click()
{
    Handler guard(this);
}

void TerminalFrame::BtnStop_Click()
{
    Handler guard(this);
    drive().CommAbortRequested = true;
}

} // namespace quorra
