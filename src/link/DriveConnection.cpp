#include "link/DriveConnection.h"

#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/FaultTables.h"
#include "link/LinkUi.h"
#include "link/NumericChecks.h"
#include "platform/CommPort.h"
#include "platform/MessageBox.h"
#include "platform/RecordFile.h"

#include <QFileInfo>

#include <optional>

namespace quorra {

namespace {

constexpr int kThresholdSearch = 100;
constexpr int kBaudIndexFastest = 4;   // 19200
constexpr int kAddressCount = 16;

std::optional<QStringList> programArguments;

bool validPort(int n) { return n >= 1 && n <= 8; }
bool validBaudIndex(int i) { return i >= 0 && i <= 4; }

QString num(qint64 v) { return QString::number(v); }

// The rate of a baud index; 0 for an index outside the table.
qint32 rateOf(qint32 index)
{
    return validBaudIndex(index) ? drive().BaudRateTable[size_t(index)] : 0;
}

QString lineSettings(qint32 index) { return num(rateOf(index)) + QStringLiteral(",N,8,1"); }

bool portOpen()
{
    CommPort *p = drive().Port;
    return p && p->isOpen();
}

void closePort()
{
    if (CommPort *p = drive().Port; p && p->isOpen())
        p->close();
}

void setThreshold(int n)
{
    if (CommPort *p = drive().Port)
        p->setRThreshold(n);
}

void discardBuffers()
{
    if (CommPort *p = drive().Port) {
        p->discardInput();
        p->discardOutput();
    }
}

// Port n at the rate of the baud index, opened (a port still open is closed first, since
// its number cannot change while it is open). False when the port cannot be opened.
bool openPortAt(int n, qint32 baudIndex)
{
    CommPort *p = drive().Port;
    if (!p)
        return false;
    if (p->isOpen())
        p->close();
    p->setCommPort(n);
    p->setSettings(lineSettings(baudIndex));
    return p->open();
}

bool presentPort(int n) { return validPort(n) && drive().PortPresent[size_t(n - 1)]; }
void setPortPresent(int n, bool on)
{
    if (validPort(n))
        drive().PortPresent[size_t(n - 1)] = on;
}

// The first word of the program's command line when it is a port number 1-8, else 0.
int commandLinePort()
{
    const QStringList words = programArguments ? SplitCommandLine(*programArguments, 1) : SplitCommandLine(1);
    if (words.isEmpty())
        return 0;
    const QString &w = words.first();
    for (QChar c : w)
        if (c < u'0' || c > u'9')
            return 0;
    bool ok = false;
    const int n = w.toInt(&ok);
    return ok && validPort(n) ? n : 0;
}

void writeCommSettings(qint16 port, qint32 baudIndex)
{
    const QString path = commSettingsPath();
    if (path.isEmpty())
        return;
    RecordWriter w;
    w.putI16(port);
    w.putI32(baudIndex);
    // A failed write leaves the old file as it was; the connection stands either way.
    RecordFile::writeRecord(path, 1, w.bytes());
}

// Transcript, captions and check marks once a drive answered on a port tried by the search.
void showConnectedOn(qint16 oldPort, qint32 oldBaud)
{
    DriveState &s = drive();
    linkUi().appendTerminalText(QStringLiteral("Communication Ok.\nSpeed ") + num(rateOf(s.BaudIndex))
                                + QStringLiteral(".\n"));
    linkUi().showLinkUp();
    if (s.LastPort != oldPort)
        linkUi().checkPortMenu(s.LastPort);
    if (s.BaudIndex != oldBaud)
        linkUi().checkBaudMenu(s.BaudIndex);
}

// The step every search path ends with.
void finishSearch()
{
    setThreshold(1);
    CommErrorsShow();
}

void succeed()
{
    DriveState &s = drive();
    if (validPort(s.LastPort))
        writeCommSettings(s.LastPort, s.BaudIndex);
    s.DriveOnline = true;
    linkUi().connectionSucceeded();
    linkUi().enableScopeAcquisition();
    ReadDriveValue(QStringLiteral("VE"), s.ParamVE, 0xFFFFFFFF);
    ReadDriveIdentity();
    BuildFaultTables();
    finishSearch();
}

void fail()
{
    DriveState &s = drive();
    s.LastPort = -1;
    s.BaudIndex = -1;
    s.DriveConnected = false;
    s.DriveOnline = false;
    linkUi().connectionFailed();
    if (!s.CommAbortRequested)
        MsgBox(QStringLiteral("No Serial Communication Found ..."), MsgButtons::Ok, MsgIcon::Critical);
    closePort();
    finishSearch();
}

// What asking for a drive on one port at one rate came to.
enum class Attempt { Connected, NoDrive, PortFailed };

// Opens port n at the baud index, which becomes the drive's, and looks for the drive there.
Attempt tryPort(int n, qint32 baudIndex)
{
    DriveState &s = drive();
    s.BaudIndex = baudIndex;
    if (!openPortAt(n, baudIndex))
        return Attempt::PortFailed;
    CheckCommPortOpen();
    HandshakeDrive();
    return s.DriveConnected ? Attempt::Connected : Attempt::NoDrive;
}

// A port the search tries (named on the command line, remembered or scanned): a drive found
// there ends the connection with its transcript and the port and rate checked in the menus.
Attempt trySearchedPort(int n, qint32 baudIndex, qint16 oldPort, qint32 oldBaud)
{
    const Attempt a = tryPort(n, baudIndex);
    if (a == Attempt::Connected) {
        showConnectedOn(oldPort, oldBaud);
        succeed();
    }
    return a;
}

// True when the attempt ends the connection: a drive found, or a port that failed to open,
// which fails the whole connection.
bool connectionEnds(Attempt a)
{
    if (a == Attempt::PortFailed)
        fail();
    return a != Attempt::NoDrive;
}

// Tries one port of the search (remembered or scanned) with its transcript lines.
void announceAttempt(int n)
{
    linkUi().appendInitialLabel(QStringLiteral("\nTrying Com") + num(n) + QStringLiteral("..."));
    linkUi().appendTerminalText(QStringLiteral("Connection attempt via Com") + num(n) + QStringLiteral("\n"));
}

} // namespace

void setProgramArguments(const QStringList &argumentsAfterProgramName)
{
    programArguments = argumentsAfterProgramName;
}

QString commSettingsPath()
{
    QString folder = drive().DataFolder;
    if (folder.isEmpty())
        return QString();
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder + QStringLiteral("Config.dat");
}

void ScanComPorts()
{
    DriveState &s = drive();
    s.BaudRateTable = {1200, 2400, 4800, 9600, 19200};
    s.BaudCodeTable = {QStringLiteral("4B0"), QStringLiteral("960"), QStringLiteral("12C0"),
                       QStringLiteral("2580"), QStringLiteral("4B00")};
    s.LastPort = -1;
    s.BaudIndex = -1;
    s.DriveConnected = false;
    s.CommAbortRequested = false;
    CommPort *p = s.Port;
    if (p)
        p->setSettings(QStringLiteral("4800,N,8,1"));
    linkUi().setInitialLabel(QStringLiteral("Connection...\n"));

    for (int n = 1; n <= 8; ++n) {
        linkUi().appendTerminalText(QStringLiteral("Trying Com") + num(n) + QStringLiteral(" ...\n"));
        // An open port cannot change its number: the mark of every port is then kept.
        if (!p || p->isOpen())
            continue;
        p->setCommPort(n);
        if (p->open()) {
            p->close();
            setPortPresent(n, true);
        } else if (!comPortPresent(n)) {
            // No such device.
            setPortPresent(n, false);
            linkUi().disablePortMenu(n);
        }
        // Any other failure (a port in use) keeps the mark as it was.
    }
    s.LastPort = -1;
}

void ConnectDrive(bool searchFlag)
{
    DriveState &s = drive();

    if (s.OfflineMode) {
        s.DriveConnected = true;
        linkUi().showLinkUp();
        succeed();
        return;
    }

    setThreshold(kThresholdSearch);
    s.CommAbortRequested = false;
    linkUi().showStopButton();
    CommErrorsSuspend();
    const qint16 oldPort = s.LastPort;
    const qint32 oldBaud = s.BaudIndex;

    // The chosen port.
    if (s.LastPort != -1) {
        closePort();
        const Attempt a = tryPort(s.LastPort, validBaudIndex(s.BaudIndex) ? s.BaudIndex : kBaudIndexFastest);
        if (a == Attempt::PortFailed) {
            fail();
            return;
        }
        if (a == Attempt::Connected) {
            linkUi().showLinkUp();
            if (s.BaudIndex != oldBaud)
                linkUi().checkBaudMenu(s.BaudIndex);
            succeed();
            return;
        }
    }
    if (searchFlag) {
        finishSearch();
        return;
    }

    // The port named on the command line.
    if (const int n = commandLinePort(); n != 0) {
        s.LastPort = qint16(n);
        if (presentPort(n)) {
            linkUi().appendTerminalText(QStringLiteral("\nTry to connect on Com") + num(n) + QStringLiteral("..."));
            if (connectionEnds(trySearchedPort(n, kBaudIndexFastest, oldPort, oldBaud)))
                return;
            if (s.CommAbortRequested) {
                setPortPresent(n, false);
                closePort();
            }
        }
    }

    // The port and rate remembered in "Config.dat".
    const QString config = commSettingsPath();
    if (!config.isEmpty() && QFileInfo::exists(config)) {
        QByteArray record;
        // A file too short or unreadable reads as zeros: port 0, which is ignored.
        RecordFile::readRecord(config, 1, kCommSettingsRecordSize, &record);
        RecordReader r(record);
        s.CommSettingsRecord.Port = r.getI16();
        s.CommSettingsRecord.BaudIndex = r.getI32();
        s.LastPort = s.CommSettingsRecord.Port;
        const int n = s.LastPort;
        if (presentPort(n) && validBaudIndex(s.CommSettingsRecord.BaudIndex)) {
            linkUi().processEvents();
            announceAttempt(n);
            if (connectionEnds(trySearchedPort(n, s.CommSettingsRecord.BaudIndex, oldPort, oldBaud)))
                return;
            if (s.CommAbortRequested)
                closePort();
            else
                setPortPresent(n, false);   // not tried again by the scan
        }
    }

    // Every present port at 19200 first.
    for (int n = 1; n <= 8; ++n) {
        linkUi().processEvents();
        if (!presentPort(n))
            continue;
        announceAttempt(n);
        s.LastPort = qint16(n);
        const Attempt a = trySearchedPort(n, kBaudIndexFastest, oldPort, oldBaud);
        if (a == Attempt::Connected)
            return;
        closePort();
        // A port in use or failing: the next one, even after a stop request.
        if (a == Attempt::NoDrive && s.CommAbortRequested)
            break;
    }
    fail();
}

void HandshakeDrive()
{
    DriveState &s = drive();
    linkUi().setBusyPointer(true);
    linkUi().processEvents();
    s.DriveConnected = false;

    if (!s.CommAbortRequested && portOpen()) {
        s.DriveConnected = true;   // the command layer sends nothing otherwise
        linkUi().appendTerminalText(QStringLiteral("Trying Speed : ") + num(rateOf(s.BaudIndex)) + QStringLiteral("\n"));
        if (!SelectDriveAddress()) {
            if (s.CommandEchoed) {
                // Right rate, wrong address: every address in turn.
                bool found = false;
                s.ParamAD = 0;
                for (;;) {
                    if (SelectDriveAddress()) {
                        found = true;
                        break;
                    }
                    if (s.CommAbortRequested)
                        break;
                    linkUi().processEvents();
                    linkUi().appendTerminalText(QStringLiteral("    Trying : ") + num(s.ParamAD));
                    if (s.ParamAD == kAddressCount - 1)
                        break;
                    ++s.ParamAD;
                }
                if (!found) {
                    s.ParamAD = 0;
                    s.DriveConnected = false;
                    closePort();
                }
            } else if (!s.CommAbortRequested) {
                discardBuffers();
                SearchBaudRate();
            }
        }
    }
    linkUi().setBusyPointer(false);
    if (!s.DriveConnected)
        return;

    if (linkUi().initialFrameVisible()) {
        linkUi().appendInitialLabel(QStringLiteral("\nCommunication OK.\nCom") + num(s.LastPort)
                                    + QStringLiteral(", Speed ") + num(rateOf(s.BaudIndex)) + QStringLiteral("."));
        linkUi().initialFrameDriveFound();
    }

    ReadDriveValue(QStringLiteral("AD"), s.ParamAD, 0xFFFF);
    // Each drive is asked afresh: a drive of an earlier connection may have had its "DC"
    // switched off, this one not.
    s.DcSwitchedOff = false;
    ReadDriveValue(QStringLiteral("DC"), s.ParamDC, 0xFFFF);
    // Only a value the drive reported counts: a garbled reply must not switch "DC" off on
    // the strength of a value left from an earlier drive.
    if (s.LastReadOk && s.ParamDC != 0) {
        s.DcSwitchedOff = true;
        SendDriveCommandHex(QStringLiteral("DC"), qint16(0));
    }
    ReadDriveValue(QStringLiteral("VE"), s.ParamVE, 0xFFFFFFFF);
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    ReadDriveIdentity();
    GetPositionerName(s.PositionerNameText);
}

void SearchBaudRate()
{
    DriveState &s = drive();
    qint32 i = kBaudIndexFastest;
    qint32 result = s.BaudIndex;
    discardBuffers();
    bool reopen = true;
    bool found = false;

    // One rate down, with fresh buffers and the port reopened at the new rate.
    auto nextRate = [&] {
        if (i > 0) {
            discardBuffers();
            reopen = true;
        }
        --i;
    };

    while (i >= 0 && !found) {
        linkUi().processEvents();
        if (s.CommAbortRequested)
            break;
        linkUi().appendTerminalText(QStringLiteral("   ") + num(rateOf(i)) + QStringLiteral("\n"));
        if (reopen) {
            if (CommPort *p = s.Port) {
                p->close();
                p->setSettings(lineSettings(i));
                p->open();
            }
            reopen = false;
        }
        if (!portOpen())
            break;
        if (SelectDriveAddress()) {
            found = true;
            result = i;
        } else if (s.CommandEchoed) {
            // A drive echoes at this rate: look for its address.
            s.ParamAD = 0;
            while (!s.CommAbortRequested && s.ParamAD < kAddressCount && !found) {
                linkUi().processEvents();
                linkUi().appendTerminalText(QStringLiteral("    Trying : ") + num(s.ParamAD) + QStringLiteral("\n"));
                if (SelectDriveAddress()) {
                    found = true;
                    result = i;
                } else {
                    ++s.ParamAD;
                    if (!s.CommandEchoed)
                        s.ParamAD = kAddressCount;   // the drive no longer answers at this rate
                }
            }
            if (!found) {
                s.ParamAD = 0;
                nextRate();
            }
        } else {
            nextRate();
        }
    }
    if (!found) {
        closePort();
        s.DriveConnected = false;
    }
    s.BaudIndex = result;
}

void ReconnectDrive()
{
    ConnectDrive(false);
    RefreshDriveStatus(false);
}

} // namespace quorra
