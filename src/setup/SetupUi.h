#pragma once
// What the setup window needs of the windows around it: the status window, the main
// window's menus and toolbar, the terminal, the two manual control panels and the feedback
// dialog. The main window implements it; tests install a recording double. The setup
// folder includes no header of the main window's folder through here.
#include <QString>

class QWidget;

namespace quorra {

class SetupUi {
public:
    virtual ~SetupUi() = default;

    // ---- status window MainFrame ----
    // Lbl_Feedback: the feedback kind ("Resolver feedback", "Encoder feedback", ...).
    virtual void setFeedbackLabel(const QString &) {}
    // DriveID: the drive's name (model name and rating, "Unknown Drive").
    virtual void setDriveId(const QString &) {}
    // DriveID's text as it stands ("No Drive Connected" without a drive).
    virtual QString driveIdText() const { return QString(); }
    // PersoLbl: the customised model name, made visible.
    virtual void showCustomModelName(const QString &) {}
    // The frame "Drive Limitation": DrvLimMaxITLab, DrvLimRatdITLab, DrvLimMSpdTLab.
    virtual void setDriveLimitMaxCurrent(const QString &) {}
    virtual void setDriveLimitRatedCurrent(const QString &) {}
    virtual void setDriveLimitMaxSpeed(const QString &) {}

    // ---- terminal window TerminalFrame ----
    // Length of the text of its transcript Terminal, and emptying it.
    virtual int terminalTextLength() const { return 0; }
    virtual void clearTerminalText() {}

    // ---- main window P55 ----
    // Check marks of mnuPhasingOutputYes / mnuPhasingOutputNo ("Enable "Phasing Ok"
    // output") and of mnuAOKYes / mnuAOKNo ("Undervolt fault opens AOK relay contact"):
    // yes checks the first item and unchecks the second, no the reverse.
    virtual void setPhasingOutputChecked(bool /*yes*/) {}
    virtual void setAokChecked(bool /*yes*/) {}
    // The first toolbar button ("Connect/Disconnect") and the menu item mnuSetupConnect.
    virtual void setConnectCommandsEnabled(bool) {}
    // The check mark of mnuFileEEPROM ("Store parameters to EEPROM").
    virtual void setEepromChecked(bool) {}

    // ---- manual control panels ----
    enum class Controller { P, PI, PI2, Position };
    // Speed-mode panel PcCtrlVarSpeed: selects ControllerPBtn, ControllerPIBtn,
    // ControllerPI2Btn or ControllerPosBtn (the caller has disarmed the controller clicks).
    virtual void selectSpeedPanelController(Controller) {}
    // Closes the speed-mode panel / the positioner panel PcCtrlPositionner.
    virtual void closeSpeedPanel() {}
    virtual void closePositionerPanel() {}
    // The panels' drive-control frames DrvCtrlFrm and PosPCControl.
    virtual void setDriveControlFramesEnabled(bool) {}

    // ---- feedback dialog Frm_Feedback ----
    // The dialog, loaded hidden when it is not loaded (never shown here); its option
    // buttons are found by their names. nullptr when there is none.
    virtual QWidget *feedbackDialog() { return nullptr; }
};

// The installed implementation (a do-nothing one until the main window installs its own).
SetupUi &peerWindows();
// Installs an implementation (not owned); nullptr restores the do-nothing one.
void setSetupUi(SetupUi *ui);

} // namespace quorra
