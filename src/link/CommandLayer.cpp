#include "link/CommandLayer.h"

#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "link/ProcedureRunner.h"
#include "platform/Clock.h"
#include "platform/CommPort.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/TransferPulse.h"

namespace quorra {

namespace {

constexpr int kReadPiece = 255;
constexpr int kThresholdBusy = 100;

bool portOpen()
{
    CommPort *p = drive().Port;
    return p && p->isOpen();
}

void setThreshold(int n)
{
    if (CommPort *p = drive().Port)
        p->setRThreshold(n);
}

// Writes to the port; false when the port refuses (closed or failed).
bool writePort(const QString &text)
{
    CommPort *p = drive().Port;
    if (!p)
        return false;
    try {
        p->output(text.toLatin1());
        return true;
    } catch (const CommPortError &) {
        return false;
    }
}

void discardBuffers()
{
    if (CommPort *p = drive().Port) {
        p->discardInput();
        p->discardOutput();
    }
}

// Set while the connection search selects an address: any reply that is no rejection will
// do there, echoed or not (the search reads CommandEchoed itself).
bool echoAnywhere = false;

void discardWaitingInput()
{
    if (CommPort *p = drive().Port; p && p->isOpen())
        p->discardInput();
}

// The port of the link has gone (an adapter pulled): nothing more can cross it.
bool linkPortLost()
{
    CommPort *p = drive().Port;
    return p && p->lost();
}

void showCommunicationError(const QString &command)
{
    MsgBox(QStringLiteral("Communication error...") + QLatin1Char('\n') + QStringLiteral("code: ") + command,
           MsgButtons::Ok, MsgIcon::Critical);
}

// A port that cannot answer ends the link at once, whatever the error-box mode: no attempt
// waits on it and no retry is written to it. What still waits to be written is dropped and the
// port closed before anything else runs, so that nothing tries the dead device again behind
// the box (whose event loop would otherwise spin on it). The box is shown as for a silent
// drive when the mode asks for it.
void lostLinkPort(const QString &command)
{
    DriveState &s = drive();
    if (CommPort *p = s.Port; p && p->isOpen()) {
        p->discardOutput();
        p->close();
    }
    if (s.ErrorBoxOn && command != QLatin1String("AD0") && command != QLatin1String("DC"))
        showCommunicationError(command);
    s.DriveConnected = false;
    linkUi().DriveDisconnect();
}

// Characters of the reply as they come. Prompts and line ends before the first other
// character are the tail of an earlier reply that came late: they are dropped (they would
// otherwise end a reply of the connection search, which takes a reply without its echo).
void appendReplyPiece(QString &text, const QString &piece)
{
    qsizetype from = 0;
    if (text.isEmpty()) {
        while (from < piece.size()
               && (piece.at(from) == QLatin1Char('>') || piece.at(from) == QLatin1Char('\r')
                   || piece.at(from) == QLatin1Char('\n')))
            ++from;
    }
    text += QStringView(piece).mid(from);
}

// Where the command's echo begins, when it lies within the first read piece of the reply
// (-1: not there). What stands before it is noise of the line.
qsizetype echoPosition(const QString &text, const QString &command)
{
    return QStringView(text).left(kReadPiece).indexOf(command);
}

bool isHexText(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        const char ch = c.toLatin1();
        if (!((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f')))
            return false;
    }
    return true;
}

} // namespace

bool SendDriveCommand(const QString &mnemonic, const QString &argument, QString *reply)
{
    DriveState &s = drive();
    if (s.OfflineMode)
        return true;
    if (!s.DriveConnected || s.CommandRunning)
        return false;

    setThreshold(kThresholdBusy);
    s.CommandRunning = true;
    const QString command = mnemonic + argument;
    bool failed = false;
    bool portLost = false;
    int attempts = 0;
    const QString head = command.left(2);
    const qint64 timeoutMs = (head == QLatin1String("EC") || head == QLatin1String("ec")) ? 2000 : 1000;
    const int limit = s.AttemptLimit < 1 ? 1 : s.AttemptLimit;
    QString text;

    for (;;) {
        // Attempt.
        if (s.CommAbortRequested) {
            s.DriveConnected = false;
            failed = true;
            s.CommandEchoed = false;
            break;
        }
        s.CommandEchoed = false;
        bool rejected = false;
        bool aborted = false;
        bool terminalQuery = false;
        text.clear();
        qsizetype echoAt = -1;
        // Whatever waits now answers no command of this attempt: a reply that came after its
        // own transaction had given up on it, or text the drive sent unasked.
        discardWaitingInput();
        if (!writePort(command + QLatin1Char('\r'))) {
            // A port that refuses the write is a failed attempt like a silent drive.
            rejected = true;
            portLost = linkPortLost();
        } else {
            int silent = 0;
            bool colon = false;
            bool query = false;
            bool complete = false;
            qint64 t0 = clock().nowMs();
            for (;;) {
                if (s.CommAbortRequested) {
                    s.DriveConnected = false;
                    failed = true;
                    s.CommandEchoed = false;
                    aborted = true;
                    break;
                }
                // The marks count from the echo on: a prompt or a "?" that comes before it
                // (the tail of an earlier reply, noise on the line) says nothing of this one.
                // Until the echo has come, the reply is only awaited.
                if (echoAt < 0)
                    echoAt = echoPosition(text, command);
                // A first read piece's worth without the echo can no longer be this command's
                // reply: it is not awaited any further (a line that keeps sending would
                // otherwise hold the wait for ever).
                if (echoAt < 0 && !echoAnywhere && text.size() >= kReadPiece)
                    break;
                const QStringView own = echoAt >= 0 ? QStringView(text).mid(echoAt)
                    : echoAnywhere                 ? QStringView(text)
                                                   : QStringView();
                if (own.contains(QLatin1Char('>')))
                    complete = true;
                if (own.contains(QLatin1Char('?'))) {
                    if (command == QLatin1String("DC")) {
                        complete = true;
                    } else {
                        query = true;
                        rejected = true;
                        if (linkUi().termCmd() && s.PollRunning == 0) {
                            terminalQuery = true;
                            break;
                        }
                    }
                }
                if (own.contains(QLatin1Char(':')))
                    colon = true;
                QString piece;
                if (ReadSerialInput(piece, kReadPiece)) {
                    appendReplyPiece(text, piece);
                    t0 = clock().nowMs();
                    silent = 0;
                } else if (linkPortLost()) {
                    portLost = true;
                    break;
                } else {
                    const qint64 waited = clock().nowMs() - t0;
                    if (waited > timeoutMs) {
                        if (complete)
                            break;
                        ++silent;
                        if (silent > 1) {
                            if (!query && !colon)
                                rejected = true;
                            complete = true;
                        }
                    } else if (!complete && s.Port) {
                        // Sleep until characters arrive or the time-out runs out; then the
                        // next read takes all that waits.
                        s.Port->waitForInput(int(timeoutMs - waited + 1));
                    }
                }
                if (complete)
                    break;
            }
        }
        // The reply begins with its echo: what came before it is dropped.
        echoAt = echoPosition(text, command);
        if (echoAt > 0)
            text.remove(0, echoAt);
        if (aborted || terminalQuery)
            break;

        s.CommandEchoed = echoAt >= 0;
        if (portLost) {
            lostLinkPort(command);
            failed = true;
            break;
        }
        // A reply without this command's echo (another command's, or noise alone) is a
        // failed attempt, as silence is; the connection search takes any reply.
        if (!rejected && !echoAnywhere && echoAt < 0)
            rejected = true;

        if (rejected) {
            ++attempts;
            writePort(QStringLiteral("\r"));
            clock().sleepMs(timeoutMs);
            discardBuffers();
        }
        if (attempts == limit) {
            attempts = 0;
            if (s.ErrorBoxOn) {
                if (command != QLatin1String("AD0") && command != QLatin1String("DC"))
                    showCommunicationError(command);
                failed = true;
                s.DriveConnected = false;
                linkUi().DriveDisconnect();
            } else {
                failed = true;
            }
        }
        if (failed || !rejected)
            break;
    }

    if (reply)
        *reply = text;
    if (s.PollRunning != 0) {
        s.PollReply = text;
    } else {
        s.LastReply = text;
        if (linkUi().termCmd()) {
            linkUi().showTerminalReply(text);
            linkUi().setTermCmd(false);
        }
    }
    s.CommandRunning = false;
    setThreshold(1);
    return !failed;
}

bool SendDriveCommandHex(const QString &m, qint8 v, QString *r) { return SendDriveCommand(m, hexDigits(v), r); }
bool SendDriveCommandHex(const QString &m, quint8 v, QString *r) { return SendDriveCommand(m, hexDigits(v), r); }
bool SendDriveCommandHex(const QString &m, qint16 v, QString *r) { return SendDriveCommand(m, hexDigits(v), r); }
bool SendDriveCommandHex(const QString &m, quint16 v, QString *r) { return SendDriveCommand(m, hexDigits(v), r); }
bool SendDriveCommandHex(const QString &m, qint32 v, QString *r) { return SendDriveCommand(m, hexDigits(v), r); }
bool SendDriveCommandHex(const QString &m, quint32 v, QString *r) { return SendDriveCommand(m, hexDigits(v), r); }
bool SendDriveCommandHex(const QString &m, double v, QString *r) { return SendDriveCommand(m, hexDigits(v), r); }
bool SendDriveCommandHex(const QString &m, float v, QString *r)
{
    return SendDriveCommand(m, hexDigits(static_cast<double>(v)), r);
}

namespace {
bool stoppedOrRefuse()
{
    if (!DriveMustBeStopped(true))
        return true;
    if (drive().RaiseErrorIfRunning)
        throw DriveRunningError();
    return false;
}
} // namespace

bool SendDriveCommandIfStopped(const QString &m, const QString &a, QString *r)
{
    return stoppedOrRefuse() && SendDriveCommand(m, a, r);
}
bool SendDriveCommandHexIfStopped(const QString &m, qint16 v, QString *r)
{
    return stoppedOrRefuse() && SendDriveCommandHex(m, v, r);
}
bool SendDriveCommandHexIfStopped(const QString &m, qint32 v, QString *r)
{
    return stoppedOrRefuse() && SendDriveCommandHex(m, v, r);
}
bool SendDriveCommandHexIfStopped(const QString &m, double v, QString *r)
{
    return stoppedOrRefuse() && SendDriveCommandHex(m, v, r);
}

bool ParseReplyValue(const QString &reply, bool wide, qint32 *value)
{
    const int p1 = reply.indexOf(QLatin1Char(':'));
    if (p1 < 0)
        return false;
    const int p2 = reply.indexOf(QLatin1Char(':'), p1 + 1);
    const int start = (p2 >= 0 ? p2 : p1) + 1;
    const int lf = reply.indexOf(QLatin1Char('\n'));
    const int cr = reply.indexOf(QLatin1Char('\r'));
    if (lf < 0 || cr < 0)
        return false;
    const int end = qMin(lf, cr);
    if (end < start)
        return false;
    const QString digits = reply.mid(start, end - start);
    if (!isHexText(digits))
        return false;
    int first = 0;
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    const QString significant = digits.mid(first);
    if (significant.size() > 8)
        return false;
    const quint32 raw = significant.toUInt(nullptr, 16);
    // A wide cell given more than four digits takes them as a 32-bit value, so that
    // 32768-65535 sent in eight digits stay positive; otherwise up to FFFF is 16-bit.
    qint32 v;
    if (wide && digits.size() > 4)
        v = static_cast<qint32>(raw);
    else if (raw <= 0xFFFF)
        v = static_cast<qint16>(static_cast<quint16>(raw));
    else
        v = static_cast<qint32>(raw);
    *value = v;
    return true;
}

namespace {
// Steps shared by both widths: false leaves the target alone (LastReadOk set when it must be).
bool readValue(const QString &mnemonic, bool wide, qint32 *value)
{
    DriveState &s = drive();
    if (s.OfflineMode)
        return false;
    if (!s.DriveConnected) {
        s.LastReadOk = false;
        return false;
    }
    const bool sent = SendDriveCommand(mnemonic);
    const QString &reply = s.PollRunning != 0 ? s.PollReply : s.LastReply;
    if (mnemonic == QLatin1String("DC") && reply.contains(QLatin1Char('?'))) {
        *value = 0;
        s.LastReadOk = true;
        return true;
    }
    qint32 v = 0;
    if (!sent || !ParseReplyValue(reply, wide, &v)) {
        s.LastReadOk = false;
        return false;
    }
    *value = v;
    return true;
}
} // namespace

void ReadDriveValue(const QString &mnemonic, qint16 &target, quint32)
{
    qint32 v = 0;
    if (!readValue(mnemonic, false, &v))
        return;
    if (v < -32768 || v > 32767) {
        drive().LastReadOk = false;
        return;
    }
    target = static_cast<qint16>(v);
    drive().LastReadOk = true;
}

void ReadDriveValue(const QString &mnemonic, qint32 &target, quint32 mask)
{
    qint32 v = 0;
    if (!readValue(mnemonic, true, &v))
        return;
    target = static_cast<qint32>(static_cast<quint32>(v) & mask);
    drive().LastReadOk = true;
}

void CommErrorsShow()
{
    drive().ErrorBoxOn = true;
    drive().AttemptLimit = 1;
}

void CommErrorsQuiet()
{
    drive().ErrorBoxOn = false;
    drive().AttemptLimit = 1;
}

void CommErrorsSuspend()
{
    DriveState &s = drive();
    s.SavedErrorBoxOn = s.ErrorBoxOn;
    s.SavedAttemptLimit = s.AttemptLimit;
    s.ErrorBoxOn = false;
    s.AttemptLimit = 1;
}

void CommErrorsRestore()
{
    DriveState &s = drive();
    s.ErrorBoxOn = s.SavedErrorBoxOn;
    s.AttemptLimit = s.SavedAttemptLimit;
}

bool SelectDriveAddress()
{
    DriveState &s = drive();
    if (s.OfflineMode)
        return true;
    if (!portOpen())
        return false;
    CommErrorsSuspend();
    echoAnywhere = true;
    const bool ok = SendDriveCommandHex(QStringLiteral("AD"), s.ParamAD);
    echoAnywhere = false;
    CommErrorsRestore();
    if (!ok)
        return false;
    linkUi().checkAddressMenu(s.ParamAD);
    return true;
}

bool ReadSerialInput(QString &text, int maxLength)
{
    if (!drive().DriveConnected)
        return false;
    CommPort *p = drive().Port;
    if (!p)
        return false;
    try {
        const QByteArray got = p->input(maxLength);
        if (got.isEmpty())
            return false;
        text = QString::fromLatin1(got);
        // A long transfer in progress shows how far it is.
        reportReplyPiece(got);
        return true;
    } catch (...) {
        return false;
    }
}

void CheckCommPortOpen()
{
    drive().CommandRunning = true;
    if (portOpen())
        drive().CommandRunning = false;
    CommErrorsShow();
}

} // namespace quorra
