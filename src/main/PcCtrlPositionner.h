#pragma once
// The positioner control panel: power stage, sequences, positioning to a target in user
// units, jog, electronic gearing, brake, phasing and homing, driven from the PC while the
// drive is in position mode. All drive traffic goes through the command layer.
//
// Drive kinds: a newer positioner (Family2Type8) has jogging, gearing and, with an absolute
// sensor, the absolute mode; on a family-0 positioner (FA 0, not VersionVariant5) the panel
// does not follow the power stage, and "Run" and "Go" first switch it on ("MA") after the
// ENABLE/RUN prompt.
//
// Targets: the user types positions with ParamDY & 15 decimals; the drive takes them as
// 32-bit integers (user value x 10^decimals). A target whose drive value does not fit is
// refused with a message and nothing is sent.
#include "platform/ui/QuorraForm.h"
#include "ui_PcCtrlPositionner.h"

#include <optional>

namespace quorra {

class PcCtrlPositionner : public QuorraForm, public Ui_PcCtrlPositionner {
    Q_OBJECT
    QUORRA_FORM(PcCtrlPositionner)
public:
    PcCtrlPositionner();

    // Captions of MvtPosLab and MvtRefLab.
    void setPositionCaptions(const QString &position, const QString &reference);

    // Unit captions, phasing and absolute-mode controls, the layout of the drive kind, and
    // the first refresh.
    void Form_Load() override;
    // Clears PositionerPanelOpen (the main window unchecks its "Software Control" item on
    // the unloaded() signal). Sends nothing.
    void Form_Unload() override;

    // Refreshes the panel from the drive: "SS" (and "MN" on a newer positioner) into the
    // On/Off options, the motion controls and the jog and gearing buttons.
    void PosInfoMvtCtrl();

    // Handlers.
    void PosSoftCOnBtn_Click();
    void PosSoftCOffBtn_Click();
    void PosSeqRunCmd_Click();
    void PosSeqStopCmd_Click();
    void PosGoCmd_Click();
    void PosStopCmd_Click();
    void PosMvtReftxt_KeyPress(int keyAscii);
    void JogMCmd_Click();
    void JogPCmd_Click();
    void Jog0Cmd_Click();
    void EnableDisableGearingCmd_Click();
    void PosDisableBrakeBtn_Click();
    void Cmd_SaveHoming_Click();
    void PosCtrlPhasingCmd_Click();
    // "Close".
    void PosPcCtrlCloseCmd_Click();

    // What the status poll shows here.
    void showBrake(const QColor &lamp, const QString &caption);
    void enablePhasing();
    void showSpeed(const QString &rpm);
    void showPosition(const QString &text);
    // The absolute-mode controls and the homing store may not be used while the motor runs.
    void lockAbsoluteModeWhileRunning(bool running);
    // The drive-control frame, locked while the setup window runs a procedure.
    void setDriveControlEnabled(bool on) { PosPCControl->setEnabled(on); }

private:
    // The sequence and positioning controls enabled or disabled together.
    void setMotionControlsEnabled(bool on);
    void setJogEnabled(bool on);
    // The target of PosMvtReftxt in drive units; empty (after the message) when it does
    // not fit a signed 32-bit integer.
    std::optional<qint32> driveTarget();
    void sendTarget(qint32 target);
    // Family-0 positioner: ENABLE and RUN confirmed and the power stage switched on; false
    // when the user cancelled or no drive is connected.
    bool switchOnFamily0();
    void jog(quint16 set, quint16 clear);

    bool PanelRefreshing = false;
};

} // namespace quorra
