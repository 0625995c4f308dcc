#include "main/PcCtrlVarSpeed.h"

#include "link/DriveState.h"

namespace quorra {

PcCtrlVarSpeed::PcCtrlVarSpeed()
{
    setupUi(this);
    connect(PcCtrlCloseCmd, &QPushButton::clicked, this, [this] { PcCtrlCloseCmd_Click(); });
}

void PcCtrlVarSpeed::Form_Unload()
{
    drive().SoftwareControl = false;
    drive().VarSpeedPanelOpen = false;
}

void PcCtrlVarSpeed::InfoMvtCtrlVSpeed() { Handler guard(this); }

void PcCtrlVarSpeed::PcCtrlCloseCmd_Click()
{
    Handler guard(this);
    unload();
}

} // namespace quorra
