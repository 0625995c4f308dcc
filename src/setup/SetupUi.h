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

    // ---- status window ----
    // The feedback kind ("Resolver feedback", "Encoder feedback", ...).
    virtual void setFeedbackLabel(const QString &text) = 0;
    // The drive's name (model name and rating, "Unknown Drive"), and the name as it stands
    // ("No Drive Connected" without a drive).
    virtual void setDriveId(const QString &text) = 0;
    virtual QString driveIdText() const = 0;
    // The customised model name, shown.
    virtual void showCustomModelName(const QString &text) = 0;
    // The drive limits shown: maximum and rated current, maximum speed (texts with units).
    virtual void setDriveLimitMaxCurrent(const QString &text) = 0;
    virtual void setDriveLimitRatedCurrent(const QString &text) = 0;
    virtual void setDriveLimitMaxSpeed(const QString &text) = 0;

    // ---- terminal ----
    // The length of the terminal's transcript, and emptying it.
    virtual int terminalTextLength() const = 0;
    virtual void clearTerminalText() = 0;

    // ---- main window ----
    // The drive's "Phasing Ok" output and its undervoltage opening of the AOK relay, as
    // the main window's option menus show them.
    virtual void setPhasingOutputChecked(bool yes) = 0;
    virtual void setAokChecked(bool yes) = 0;
    // The connect / disconnect commands usable or not (not while a procedure runs).
    virtual void setConnectCommandsEnabled(bool on) = 0;
    // The mark that says the drive holds its parameters in its EEPROM.
    virtual void setEepromChecked(bool on) = 0;

    // ---- manual control panels ----
    enum class Controller { P, PI, PI2, Position };
    // The speed-mode panel shows the controller type (when it is open; the caller has
    // disarmed the controller clicks).
    virtual void selectSpeedPanelController(Controller controller) = 0;
    // Closes the speed-mode panel / the positioner panel.
    virtual void closeSpeedPanel() = 0;
    virtual void closePositionerPanel() = 0;
    // The panels' drive-control frames usable or not (not while a procedure runs).
    virtual void setDriveControlFramesEnabled(bool on) = 0;

    // ---- feedback dialog ----
    // The dialog, loaded hidden when it is not loaded (never shown here); its option
    // buttons are found by their names. nullptr when there is none.
    virtual QWidget *feedbackDialog() = 0;
};

// Without windows around the setup window: nothing is shown, the terminal is empty and there
// is no feedback dialog. The stand-in until the main window installs itself, and a base for
// doubles that need only a few of the operations.
class NoSetupWindows : public SetupUi {
public:
    void setFeedbackLabel(const QString &) override {}
    void setDriveId(const QString &) override {}
    QString driveIdText() const override { return QString(); }
    void showCustomModelName(const QString &) override {}
    void setDriveLimitMaxCurrent(const QString &) override {}
    void setDriveLimitRatedCurrent(const QString &) override {}
    void setDriveLimitMaxSpeed(const QString &) override {}
    int terminalTextLength() const override { return 0; }
    void clearTerminalText() override {}
    void setPhasingOutputChecked(bool) override {}
    void setAokChecked(bool) override {}
    void setConnectCommandsEnabled(bool) override {}
    void setEepromChecked(bool) override {}
    void selectSpeedPanelController(Controller) override {}
    void closeSpeedPanel() override {}
    void closePositionerPanel() override {}
    void setDriveControlFramesEnabled(bool) override {}
    QWidget *feedbackDialog() override { return nullptr; }
};

// The installed implementation (a do-nothing one until the main window installs its own).
SetupUi &peerWindows();
// Installs an implementation (not owned); nullptr restores the do-nothing one.
void setSetupUi(SetupUi *ui);

} // namespace quorra
