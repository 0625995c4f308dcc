// The main window's connection commands: "Connect..."/"Disconnect...", the end of a
// connection (also when the command layer loses the link), the port, baud-rate and address
// menus, and the offline mode, in which the windows work on a stored parameter set of one
// drive type instead of a drive.
#include "main/P55.h"

#include "files/ParameterFile.h"
#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "application/ApplicationSetup.h"
#include "scope/Frm_Principale.h"
#include "main/HardOptionFrm.h"
#include "main/MainFrame.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "application/PositionerApplication.h"
#include "main/TerminalFrame.h"
#include "platform/Clock.h"
#include "platform/CommPort.h"
#include "platform/MessageBox.h"
#include "platform/ui/TransferProgress.h"
#include "sequences/SeqSetupFrame.h"

#include <QAction>
#include <QFileInfo>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace quorra {

namespace {

const QString kOfflineChooseTitle = QStringLiteral("Velastro  -  Offline drive choose");
const QString kParametersLoadingTitle = QStringLiteral("Velastro  -  Parameters Loading");

QString lineSettings(qint32 rate) { return QString::number(rate) + QStringLiteral(",N,8,1"); }

qint32 baudRate(qint32 index)
{
    const DriveState &s = drive();
    return index >= 0 && index < qint32(s.BaudRateTable.size()) ? s.BaudRateTable[index] : 0;
}

// Runs a window's load procedure: a window that is not loaded runs it as it is created.
template <class Form>
void runLoad()
{
    if (Form *form = Form::ifLoaded())
        form->Form_Load();
    else
        Form::instance();
}

// A real link to a drive (offline mode has none).
bool linkUp()
{
    const DriveState &s = drive();
    return s.DriveConnected && !s.OfflineMode;
}

// The connected look and state after a connection; stops where the link is lost.
void connectedSteps(P55 &w)
{
    DriveState &s = drive();
    runLoad<MainFrame>();
    if (!s.DriveConnected)
        return;
    runLoad<ParSetupFrmOpt>();
    if (!s.DriveConnected)
        return;
    ParSetupFrmOpt::state().IdMotorfromVar = 2;
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    if (!s.DriveConnected)
        return;
    {
        TransferProgress progress(kReadingParameters, 0);
        progress.countReplies();
        RefreshDriveStatus(false);
    }
    if (!s.DriveConnected)
        return;
    {
        MainFrame &status = MainFrame::instance();
        status.enableFaultReset();
        s.DriveFaulty = 0;
        status.SetMesErr(true);
    }
    if (!s.DriveConnected)
        return;
    w.Timer1->start();
    w.displayInfo();
    if (!s.DriveConnected)
        return;
    TerminalFrame &terminal = TerminalFrame::instance();
    terminal.setCommandEnabled(true);
    w.appendTerminalText(QStringLiteral("\nSoftVersion : ") + QString::number(s.FirmwareVersion) +
                         QStringLiteral("\nSoftOption : ") + QString::number(s.DriveTypeCode) +
                         QStringLiteral("\nSoftPerso : ") + QString::number(s.PositionerOption) +
                         QStringLiteral("\n"));
    terminal.repaint();
    if (SeqSetupFrame *sequences = SeqSetupFrame::ifLoaded()) {
        if (sequences->isVisible())
            sequences->hideNoDriveInfo();
    }
}

} // namespace

// ---- "Connect..." / "Disconnect..." ---------------------------------------------------------

void P55::mnuSetupConnect_Click()
{
    DriveState &s = drive();
    const QString caption = mnuSetupConnect->text();

    if (caption == QLatin1String("Disconnect...") && s.OfflineMode) {
        // Leaving offline mode. Should the disconnection be refused, the simulated drive stays
        // as it is, offline mode included.
        DriveDisconnect();
        if (s.DriveConnected)
            return;
        s.OfflineMode = false;
        MainFrame::instance().hideOfflineBanner();
        ResetDriveState();
        ParSetupFrmOpt::unload();
        return;
    }

    if (caption != QLatin1String("Connect...")) {
        DriveDisconnect();
        Toolbar1->setEnabled(true);
        return;
    }

    ConnectCommand();
}

void P55::ConnectCommand()
{
    DriveState &s = drive();
    mnuSetupBaud_Click(4);
    Toolbar1->setEnabled(false);
    MainFrame::instance().showConnecting();
    {
        // The setup window's variables live beyond the window; setting them loads nothing.
        ParSetupFrmOpt::State &setup = ParSetupFrmOpt::state();
        setup.ILIndex = -1;
        setup.ULIndex = -1;
        s.URating = -1;
        setup.IRating = -1.0f;
    }
    if (!s.OfflineMode && !PortChosenByMenu)
        ScanComPorts();
    ConnectDrive(PortChosenByMenu);

    if (!s.DriveConnected) {
        DriveDisconnect();
        Toolbar1->setEnabled(true);
        return;
    }

    // Connected. Any command below may lose the link, and the disconnection has then put
    // every window into its state without a drive: the remaining steps are skipped.
    connectedSteps(*this);
    // The poll runs only with a link (a window's load may have started it before the link
    // was lost).
    if (!s.DriveConnected)
        Timer1->stop();
    Toolbar1->setEnabled(true);
}

// ---- the end of a connection -----------------------------------------------------------------

void P55::DriveDisconnect()
{
    // The command layer calls this from inside a failed command of any window, and the
    // disconnection itself sends commands that may fail: an entry while one runs does
    // nothing (the outer one finishes the work).
    if (disconnecting_)
        return;
    struct Running {
        bool &flag;
        explicit Running(bool &f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(disconnecting_);
    DriveState &s = drive();

    // A refusal keeps the connection; a link that was lost while the consent was asked for
    // cannot be kept.
    const bool consent = MainFrame::instance().WantDisconnect();
    if (!consent && s.DriveConnected)
        return;

    Timer1->stop();
    if (s.Port && s.Port->isOpen())
        s.Port->close();
    s.DriveConnected = false;
    s.DriveOnline = false;

    // Main window: caption, status bar, toolbar buttons 2, 5 and 7, the connected menus.
    showLinkDown();
    MainFrame::instance().clearFeedback();
    ResetStatusWindow();

    // The setup window, in its state without a drive. Unloading never deletes a window whose
    // handler is on the stack (that handler may be the command that failed): the old widgets
    // go once it returns, the new window is built now.
    ParSetupFrmOpt::unload();
    ParSetupFrmOpt::instance().showNoDrive();

    // Oscilloscope.
    Frm_Principale::driveDisconnected();

    // The windows that only a drive gives a meaning to.
    HardOptionFrm::unload();
    PcCtrlPositionner::unload();
    PcCtrlVarSpeed::unload();
    if (s.DriveIsPositioner) {
        PositionerApplication::unload();
        SeqSetupFrame::unload();
    }
    ApplicationSetup::unload();
    Toolbar1Button(7)->setVisible(false);

    // Terminal.
    TerminalFrame::instance().setCommandEnabled(false);
    appendTerminalText(QStringLiteral("\nDisconnection OK.\n"));

    // The poll runs only with a link: a window closed above may have switched it on.
    Timer1->stop();
}

void P55::ResetStatusWindow() { MainFrame::instance().resetStatusDisplay(); }

// ---- port menus -----------------------------------------------------------------------------

void P55::CheckPortMenu(bool check)
{
    const qint16 port = drive().LastPort;
    if (port >= 1 && port <= 8)
        mnuSetupPortN[port - 1]->setChecked(check);
}

void P55::mnuSetupPort_Click(int n)
{
    if (n < 1 || n > 8 || drive().LastPort == n)
        return;
    mnuSetup->setEnabled(false);
    CheckPortMenu(false);
    if (SelectComPort(qint16(n)))
        mnuSetupPortN[n - 1]->setChecked(true);
    else
        CheckPortMenu(true);
    mnuSetup->setEnabled(true);
}

bool P55::SelectComPort(qint16 n)
{
    DriveState &s = drive();
    // Offline mode has no port: choosing one only sets the number, as without a link.
    if (!linkUp()) {
        s.LastPort = n;
        if (s.Port)
            s.Port->setCommPort(n);
        return true;
    }

    DriveDisconnect();
    MainFrame::instance().showDriveName(QStringLiteral("Connection..."));
    if (s.DriveConnected)
        return false;   // the disconnection was refused
    ParSetupFrmOpt::unload();
    s.LastPort = n;
    if (s.Port)
        s.Port->setCommPort(n);
    PortChosenByMenu = true;
    mnuSetupConnect_Click();
    PortChosenByMenu = false;
    if (!s.DriveConnected)
        MsgBox(QStringLiteral("No Serial Communication found on the selected port !"), MsgButtons::Ok,
               MsgIcon::Critical);
    return s.DriveConnected;
}

// ---- baud-rate menus ------------------------------------------------------------------------

void P55::mnuSetupBaud_Click(int index)
{
    if (index < 0 || index > 4 || drive().BaudIndex == index)
        return;
    mnuSetup->setEnabled(false);
    SelectBaudRate(index);
    // The mark follows the rate in use: the one chosen, the one a search found instead, or
    // the old one when the drive was lost.
    checkBaudMenu(drive().BaudIndex);
    mnuSetup->setEnabled(true);
}

bool P55::SelectBaudRate(qint32 k)
{
    DriveState &s = drive();
    const bool online = linkUp();
    if (online)
        Timer1->stop();
    const qint32 oldIndex = s.BaudIndex;
    s.BaudIndex = k;

    if (!online) {
        // Without a drive (or offline) only the line settings change.
        if (s.Port)
            s.Port->setSettings(lineSettings(baudRate(k)));
        return true;
    }

    s.DriveConnected = false;
    CommPort *port = s.Port;
    bool reopened = false;
    if (port) {
        const QString code = s.BaudCodeTable.value(k);
        const QByteArray command = QByteArrayLiteral("BD ") + code.toLatin1() + '\r';
        try {
            // Straight to the port: the drive answers at the rate it is leaving.
            port->output(command);
            // Let the characters leave the line before the rate changes under them (ten
            // bits each), and give the drive a moment to switch.
            clock().sleepMs(qint64(command.size()) * 10 * 1000 / qMax(1, baudRate(oldIndex)) + 100);
        } catch (const CommPortError &) {
            // A port that refuses the write: the reconnection below finds out what is left.
        }
        port->close();
        port->setSettings(lineSettings(baudRate(k)));
        reopened = port->open();
        if (reopened)
            port->discardInput();   // the drive's echo of the change
    }
    if (reopened)
        ConnectDrive(true);

    if (!s.DriveConnected) {
        if (port && port->isOpen())
            port->close();
        TerminalFrame::instance().setCommandEnabled(false);
        mnuSetupConnect->setText(QStringLiteral("Connect..."));
        s.BaudIndex = oldIndex;
        if (port)
            port->setSettings(lineSettings(baudRate(oldIndex)));
        MsgBox(QStringLiteral("Serial communication is lost."), MsgButtons::Ok, MsgIcon::Critical);
        MainFrame::instance().MainFrmRAZ();
        return false;
    }

    Timer1->start();
    mnuSetupConnect->setText(QStringLiteral("Disconnect..."));
    mnuExtrasOffline->setEnabled(false);
    TerminalFrame::instance().setCommandEnabled(true);
    return true;
}

// ---- address menu ---------------------------------------------------------------------------

void P55::mnuSetupAdr_Click(int index)
{
    if (index < 0 || index > 15)
        return;
    // Only without a link: the next handshake addresses this drive.
    if (mnuSetupConnect->text() != QLatin1String("Connect..."))
        return;
    checkAddressMenu(index);
    drive().ParamAD = qint16(index);
}

// ---- offline mode -----------------------------------------------------------------------------

void P55::mnuExtrasTypeVarSimul_Click(int index)
{
    const auto &sets = offlineParameterSets();
    if (index < 0 || index >= int(sets.size()))
        return;
    DriveState &s = drive();

    // The set is checked before anything changes: a missing, unreadable or empty set leaves
    // the image, the windows and the link as they are.
    const QString path = s.DataFolder + QString::fromLatin1(sets[index].fileName);
    QStringList lines;
    if (!QFileInfo(path).isFile() || !ReadParameterFileLines(path, &lines)) {
        MsgBox(QStringLiteral("The selected drive is not available!"), MsgButtons::Ok, MsgIcon::Critical,
               kOfflineChooseTitle);
        return;
    }
    if (std::none_of(lines.cbegin(), lines.cend(), IsParameterLine)) {
        MsgBox(QStringLiteral("The selected file is corrupted !"), MsgButtons::Ok, MsgIcon::Critical,
               kParametersLoadingTitle);
        return;
    }

    ResetDriveState();
    ParSetupFrmOpt::unload();
    s.OfflineMode = true;
    MainFrame::instance().hideCustomModelName();

    // Comments and empty lines are skipped; a line that nothing stores is passed over.
    ApplyParameterLines(lines);

    ScanComPorts();
    mnuSetupConnect_Click();
}

} // namespace quorra
