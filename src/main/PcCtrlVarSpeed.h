#pragma once
// The speed-mode control panel: power stage, speed reference, jog, controller type, brake
// and phasing, driven from the PC.
//
// This is the panel with its controls and its unload; its refresh and its commands come with
// the control panels' own work.
#include "platform/QuorraForm.h"
#include "ui_PcCtrlVarSpeed.h"

namespace quorra {

class PcCtrlVarSpeed : public QuorraForm, public Ui_PcCtrlVarSpeed {
    Q_OBJECT
    QUORRA_FORM(PcCtrlVarSpeed)
public:
    PcCtrlVarSpeed();

    // Clears SoftwareControl and VarSpeedPanelOpen (the main window unchecks its
    // "Software Control" item on the unloaded() signal).
    void Form_Unload() override;

    // Refreshes the panel from the drive (no effect yet).
    void InfoMvtCtrlVSpeed();
    // "Close".
    void PcCtrlCloseCmd_Click();
};

} // namespace quorra
