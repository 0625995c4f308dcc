#include "main/PcCtrlPositionner.h"

#include "link/DriveState.h"

namespace quorra {

PcCtrlPositionner::PcCtrlPositionner()
{
    setupUi(this);
    connect(PosPcCtrlCloseCmd, &QPushButton::clicked, this, [this] { PosPcCtrlCloseCmd_Click(); });
}

void PcCtrlPositionner::Form_Unload() { drive().PositionerPanelOpen = false; }

void PcCtrlPositionner::PosInfoMvtCtrl() { Handler guard(this); }

void PcCtrlPositionner::PosPcCtrlCloseCmd_Click()
{
    Handler guard(this);
    unload();
}

} // namespace quorra
