#pragma once
// The main window: the program's one top-level window, an MDI frame with the menu bar, the
// toolbar Toolbar1, the status bar StatusBar1, the status-poll timer Timer1 and the serial
// port MSComm. Its load handler MDIForm_Load is the program's start-up. It is the link's
// window interface (LinkUi) and the host that places the child windows in its MDI area.
#include "link/LinkUi.h"
#include "application/ApplicationUi.h"
#include "platform/ui/QuorraForm.h"
#include "setup/SetupUi.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QToolBar;
class QTimer;

namespace Ui {
class P55;
}

namespace quorra {

class CommPort;
class QtCommPort;

class P55 : public QMainWindow, public LinkUi, public SetupUi, public ApplicationUi, public FormHost {
    Q_OBJECT
public:
    // The version shown in the window title and the about box.
    static const QString kVersion;

    // The window, created (hidden) on first use; its creation runs MDIForm_Load.
    static P55 &instance();
    static bool isLoaded();
    static P55 *ifLoaded();
    // Destroys the window (end of the run, tests).
    static void unload();

    ~P55() override;

    // ---- controls (named as on the form) -------------------------------------------
    QMdiArea *mdiArea = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr;
    // The serial port of the link (drive().Port): the real port unless one was installed
    // before the window was created.
    CommPort *MSComm = nullptr;

    QAction *mnuFile, *mnuFileLParam, *mnuFileSParam, *mnuFileSep1, *mnuFileReport, *mnuFileSep2,
        *mnuFileEEPROM, *mnuFileSep3, *mnuFileExit;
    QAction *mnuSetup, *mnuSetupConnect, *mnuSetupPort, *mnuSetupBaud, *mnuSetupSelectAdr,
        *mnuSetupSep0, *mnuSetupFeedback, *mnuSetupSep1, *mnuSetupCommandEmulation,
        *mnuSetupCommandEmulationYes, *mnuSetupCommandEmulationNo, *mnuSetupCANbus, *mnuBrakeControl,
        *mnuAOK, *mnuAOKYes, *mnuAOKNo, *mnuPhasingOutput, *mnuPhasingOutputYes, *mnuPhasingOutputNo,
        *mnuSetupSep2, *mnuHardware, *mnuSoftCtrl, *mnuDriveSetup;
    std::array<QAction *, 8> mnuSetupPortN{};  // mnuSetupPort1 .. mnuSetupPort8 (index 0 = COM1)
    std::array<QAction *, 5> mnuSetupBaudN{};  // mnuSetupBaud1 .. mnuSetupBaud5 (index 0 = 1200)
    std::array<QAction *, 16> mnuSetupAdr{};   // mnuSetupAdr_0 .. mnuSetupAdr_15
    QAction *mnuUtilities, *mnuUtilOscillo, *mnuUtilSequences, *mnuUtilApplication;
    QAction *mnuExtras, *mnuExtrasOffline;
    std::array<QAction *, 13> mnuExtrasTypeVarSimul{};
    QAction *mnuHelp, *mnuHelpAbout;

    // Toolbar1's buttons, 1-based as the toolbar numbers them (1 "Connect/Disconnect" ...
    // 7 "Positioner application setup"); the tool tip is the button's text.
    QAction *Toolbar1Button(int index) const;

    // StatusBar1's panels, 1-based: 1 the link state, 2 "Feedback", 3 Num Lock, 4 the clock.
    QString StatusBar1Panel(int index) const;
    void setStatusBar1Panel(int index, const QString &text);

    // ---- the window's variables ------------------------------------------------------
    bool PortChosenByMenu = false;

    // ---- public operations -------------------------------------------------------------
    void MDIForm_Load();
    void displayInfo();
    void Timer1_Timer();
    void mnuSetupConnect_Click();
    // The connect command's own steps (search, connected look, status poll), whatever the
    // caption of mnuSetupConnect: "Connect..." and the fault frame's "Reset" without a drive.
    void ConnectCommand();
    void mnuFileSParam_Click();
    void mnuSoftCtrl_Click();
    void Toolbar1_ButtonClick(int index);

    // ---- handlers -----------------------------------------------------------------------
    void mnuSetupCommandEmulationYes_Click();
    void mnuSetupCommandEmulationNo_Click();
    void mnuAOKYes_Click();
    void mnuAOKNo_Click();
    void mnuPhasingOutputYes_Click();
    void mnuPhasingOutputNo_Click();
    void mnuSetupCANbus_Click();
    void mnuBrakeControl_Click();
    void mnuDriveSetup_Click();
    void mnuHardware_Click();
    void mnuHelpAbout_Click();
    void mnuSetupFeedback_Click();
    void mnuUtilApplication_Click();
    void mnuUtilSequences_Click();
    void mnuUtilOscillo_Click();
    void mnuFileLParam_Click();
    void mnuFileReport_Click();
    void mnuFileEEPROM_Click();
    void mnuFileExit_Click();
    void mnuSetupPort_Click(int n);
    void mnuSetupBaud_Click(int index);
    void mnuSetupAdr_Click(int index);
    void mnuExtrasTypeVarSimul_Click(int index);
    void MSComm_OnComm();

    // ---- LinkUi ---------------------------------------------------------------------------
    void DriveDisconnect() override;
    void setPollTimerEnabled(bool on) override;
    void setPollTimerInterval(int ms) override;
    void checkAddressMenu(int index) override;
    bool termCmd() const override;
    void setTermCmd(bool on) override;
    void showTerminalReply(const QString &reply) override;
    void appendTerminalText(const QString &text) override;
    bool wiringReversedChecked() const override;
    void showWiring(bool reversed) override;
    void processEvents() override;
    void setBusyPointer(bool busy) override;
    void showStopButton() override;
    void setInitialLabel(const QString &text) override;
    void appendInitialLabel(const QString &text) override;
    bool initialFrameVisible() const override;
    void initialFrameDriveFound() override;
    void disablePortMenu(int n) override;
    void checkPortMenu(int n) override;
    void checkBaudMenu(int index) override;
    void showLinkUp() override;
    void connectionSucceeded() override;
    void enableScopeAcquisition() override;
    void connectionFailed() override;
    void showHardwareOption(HardwareOptionRow row, const QString &value) override;
    void showHardwareOptionRow(HardwareOptionRow row, bool visible) override;
    void setSoftCtrlChecked(bool on) override;
    void InfoMvtCtrlVSpeed() override;
    void SetMesErr(bool force) override;
    void setActiveWindowBusyPointer(bool busy) override;

    // ---- SetupUi (the setup window's view of the windows around it) ---------------------
    void setFeedbackLabel(const QString &text) override;
    void setDriveId(const QString &text) override;
    QString driveIdText() const override;
    void showCustomModelName(const QString &text) override;
    void setDriveLimitMaxCurrent(const QString &text) override;
    void setDriveLimitRatedCurrent(const QString &text) override;
    void setDriveLimitMaxSpeed(const QString &text) override;
    int terminalTextLength() const override;
    void clearTerminalText() override;
    void setPhasingOutputChecked(bool yes) override;
    void setAokChecked(bool yes) override;
    void setConnectCommandsEnabled(bool on) override;
    void setEepromChecked(bool on) override;
    void selectSpeedPanelController(Controller controller) override;
    void closeSpeedPanel() override;
    void closePositionerPanel() override;
    void setDriveControlFramesEnabled(bool on) override;
    // Whether the panels' drive-control frames are usable: a panel that loads while the
    // setup window holds the drive (wizard, new motor) opens with its frame disabled.
    bool driveControlFramesEnabled() const { return driveControlFramesEnabled_; }
    QWidget *feedbackDialog() override;

    // ---- ApplicationUi (the application windows' view of the windows around them) ----------
    // setEepromChecked above serves both.
    void setPositionCaptions(const QString &position, const QString &reference) override;
    void unloadSequenceEditor() override;

    // ---- FormHost -------------------------------------------------------------------------
    void adoptForm(QuorraForm &form) override;
    QSize makeRoomFor(const QSize &size) override;
    // The size of the MDI area's client part at the window's present size.
    QSize mdiClientSize();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    P55();
    void setUpMenus();
    void setUpToolbar();
    void setUpStatusBar();
    void InitRunState();
    // Not-connected look of the main window's own menus, toolbar and status bar.
    void showLinkDown();
    // The terminal's command line back to the prompt ">", the caret after it.
    void setTerminalCommandPrompt();

    // Connection commands: the status window's look without a drive, the port and
    // baud-rate changes, the check mark of the current port's item.
    void ResetStatusWindow();
    bool SelectComPort(qint16 n);
    bool SelectBaudRate(qint32 k);
    void CheckPortMenu(bool check);

    // The option menus: one word's bit written, read back and shown.
    void setCommandEmulation(qint16 value);
    void setHardwareOption(qint32 bit, bool on, QAction *yes, QAction *no);

    std::unique_ptr<Ui::P55> ui_;
    std::unique_ptr<QtCommPort> ownPort_;
    std::array<QAction *, 7> buttons_{};
    std::array<QLabel *, 4> panels_{};
    QTimer *clockTimer_ = nullptr;
    QPointer<QWidget> busyWindow_;   // the window that shows the busy pointer
    bool disconnecting_ = false;
    bool loaded_ = false;
    bool driveControlFramesEnabled_ = true;
};

} // namespace quorra
