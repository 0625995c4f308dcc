#pragma once
// The speed-mode control panel: power stage on with the PC (digital) or the external
// (analog) speed reference, or off; jog at a typed speed; controller type; brake; motor
// phasing. Everything goes to the drive through the command layer; the panel keeps no drive
// state of its own beyond the shared parameter image.
//
// Setting an option button from code counts as a click (its handler runs on toggled), so the
// reference-mode handlers return at once while PanelRefreshing is set and the controller
// handlers while ControllerClicksArmed is false.
#include "platform/ui/QuorraForm.h"
#include "setup/SetupUi.h"
#include "ui_PcCtrlVarSpeed.h"

namespace quorra {

class PcCtrlVarSpeed : public QuorraForm, public Ui_PcCtrlVarSpeed {
    Q_OBJECT
    QUORRA_FORM(PcCtrlVarSpeed)
public:
    PcCtrlVarSpeed();

    // Reads the speed reference, lays the panel out for the connected drive and reads its
    // phasing and brake state.
    void Form_Load() override;
    // Clears SoftwareControl and VarSpeedPanelOpen (the main window unchecks its
    // "Software Control" item on the unloaded() signal). Sends nothing.
    void Form_Unload() override;

    // Refreshes the panel from the drive: waits a second (events run), reads "SS" and sets
    // the controller and reference-mode options and the reference controls.
    void InfoMvtCtrlVSpeed();

    // Handlers.
    void BtnOff_Click();
    void BtnDigital_Click();
    void BtnAnalog_Click();
    void JogMCmd_Click();
    void JogPCmd_Click();
    void Jog0Cmd_Click();
    void SpeedRefTxt_KeyPress(int keyAscii);
    void DisableBrakeBtn_Click();
    void ControllerPBtn_Click();
    void ControllerPIBtn_Click();
    void ControllerPI2Btn_Click();
    void ControllerPosBtn_Click();
    void PcCtrlPhasingCmd_Click();
    // "Close".
    void PcCtrlCloseCmd_Click();

    // What the status poll shows here.
    void showBrake(const QColor &lamp, const QString &caption);
    // The brake of an application drive from its outputs "DO": a white lamp and "Enable
    // brake" while the brake output is on, a red lamp and "Disable brake" otherwise.
    void showBrakeOutput(qint32 outputs);
    void enablePhasing();
    void showSpeed(const QString &rpm);
    // The controller options may not change while the motor runs.
    void lockWhileRunning(bool running);

    // What the main window and the setup window set here.
    // Selects the controller option (the caller has disarmed the controller clicks).
    void selectController(SetupUi::Controller controller);
    // The drive-control frame, locked while the setup window runs a procedure.
    void setDriveControlEnabled(bool on) { DrvCtrlFrm->setEnabled(on); }
    // The brake button, usable while the drive's brake control is on.
    void setBrakeButtonEnabled(bool on) { DisableBrakeBtn->setEnabled(on); }

private:
    // Sends the typed reference as "CV" for a jog direction (1 plus, 2 minus).
    void SendSpeedReference(quint8 direction);
    // The motor must be phased before it may be enabled, and is not: says so (and
    // refreshes); true when the caller must stop.
    bool PhasingRefusesEnable();
    void sendController(const QString &command);
    void jog(quint8 direction);
    // The reference field shows the drive's reference "CV" in rpm.
    void showDriveReference();

    // 0 no jog, 1 jog plus, 2 jog minus.
    quint8 JogDirection = 0;
    bool PanelRefreshing = false;
};

} // namespace quorra
