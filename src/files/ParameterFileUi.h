#pragma once
// What the parameter-file operations need of the windows: the texts of a file's header, the
// setup window's motor list and motor page, the windows that feedback programming closes,
// the status window's layout and the main window's EEPROM check mark. The main window's
// file commands install their implementation while they run; tests install a recording
// double. The files folder includes no widget header; every window effect of the load, the
// save and the send goes through here.
#include <QString>
#include <optional>

namespace quorra {

struct MotorRecord;

// Geometry of the status window after feedback programming, in twips (15 to the pixel). An
// unset value leaves the control as it is.
struct StatusWindowLayout {
    bool phasingShown = false;             // CtrlPhasingLab and CtrlPhasingShp
    std::optional<int> InOutHeight;
    std::optional<int> ControlFrmHeight;
    std::optional<int> AdressLabTop;
    std::optional<int> AdressValLabTop;
    std::optional<int> UOutputTop;
    std::optional<int> CtrlPhasingLabTop;
    std::optional<int> CtrlPhasingShpTop;
    std::optional<int> ServoBrakeFrmTop;

    bool operator==(const StatusWindowLayout &) const = default;
};

class ParameterFileUi {
public:
    virtual ~ParameterFileUi() = default;

    // ---- header of a saved file ----
    // The drive's name as the status window shows it, the software version as the
    // hardware-option window shows it and the motor as the setup window names it (reading a
    // window that is not loaded loads it hidden).
    virtual QString driveIdText() = 0;
    virtual QString softwareVersionText() = 0;
    virtual QString motorIdText() = 0;

    // ---- after feedback programming ----
    // Unloads the setup window, the drive application window and the speed-mode control
    // panel; on a positioner also the positioner application window and the positioner
    // control panel.
    virtual void unloadDriveWindows(bool positioner) = 0;
    // Lays the status window out (loaded if need be).
    virtual void layOutStatusWindow(const StatusWindowLayout &layout) = 0;

    // ---- the setup window's motor list (using it loads the window) ----
    virtual int motorListCount() = 0;
    // The catalogue motors at the top of the list; the user motors follow them.
    virtual int motorListCatalogueLength() = 0;
    // The record number in its motor file of entry `index`.
    virtual int motorListItemData(int index) = 0;
    // The setup window's MotorReset.
    virtual void MotorReset(bool eraseDriveMotor) = 0;
    // Whether the motor may be used with the drive (it may ask, limit and send currents).
    virtual bool CheckMotorAmplifierLimits(const MotorRecord &motor) = 0;
    // Takes the motor over as the drive's motor: the list's entry `index` selected, the motor
    // shown, the captions of the motor, its pole pairs and its phase order. Sends nothing.
    virtual void adoptMotor(int index, const MotorRecord &motor) = 0;

    // ---- main window ----
    // The mark that says the drive holds its parameters in its EEPROM.
    virtual void setEepromChecked(bool on) = 0;
};

// The installed implementation (a do-nothing one until a caller installs its own).
ParameterFileUi &parameterFileUi();
// Installs an implementation (not owned); nullptr restores the do-nothing one.
void setParameterFileUi(ParameterFileUi *ui);

// Installs an implementation for the lifetime of the guard and then puts the previous back.
class ScopedParameterFileUi {
public:
    explicit ScopedParameterFileUi(ParameterFileUi *ui);
    ~ScopedParameterFileUi();
    ScopedParameterFileUi(const ScopedParameterFileUi &) = delete;
    ScopedParameterFileUi &operator=(const ScopedParameterFileUi &) = delete;

private:
    ParameterFileUi *previous_;
};

} // namespace quorra
