#pragma once
// The positioner control panel: power stage, sequences, positioning, jog, gearing, brake,
// phasing and homing, driven from the PC.
//
// This is the panel with its controls and its unload; its refresh and its commands come with
// the control panels' own work.
#include "platform/QuorraForm.h"
#include "ui_PcCtrlPositionner.h"

namespace quorra {

class PcCtrlPositionner : public QuorraForm, public Ui_PcCtrlPositionner {
    Q_OBJECT
    QUORRA_FORM(PcCtrlPositionner)
public:
    PcCtrlPositionner();

    // Clears PositionerPanelOpen (the main window unchecks its "Software Control" item on
    // the unloaded() signal).
    void Form_Unload() override;

    // Refreshes the panel from the drive (no effect yet).
    void PosInfoMvtCtrl();
    // "Close".
    void PosPcCtrlCloseCmd_Click();
};

} // namespace quorra
