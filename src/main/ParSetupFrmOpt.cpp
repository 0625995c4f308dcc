/*
 * Builds the setup window: it creates the widgets, gathers the numbered frames into arrays and
 * connects four buttons to their click handlers. The window's State is kept apart from the window
 * object, in one function-level static. It is created at the first call and outlives any window.
 */
#include "main/ParSetupFrmOpt.h"

namespace quorra {

ParSetupFrmOpt::State &ParSetupFrmOpt::state()
{
    static State s;
    return s;
}

ParSetupFrmOpt::ParSetupFrmOpt()
{
    setupUi(this);
    // This must follow setupUi, which creates the frames copied here. The null first entry makes
    // the index match the name, so Setup[1] is Setup_1, while MotorListFrm counts from 0.
    Setup = {nullptr, Setup_1, Setup_2, Setup_3, Setup_4, Setup_5, Setup_6};
    MotorListFrm = {MotorListFrm_0, MotorListFrm_1, MotorListFrm_2};
    SMAdvFctImgC->setEditText(QStringLiteral("Advanced Functions"));
    SLAdvFctImgC->setEditText(QStringLiteral("Advanced Functions"));
    connect(StartWzrdcmd, &QPushButton::clicked, this, [this] { StartWzrdcmd_Click(); });
    connect(ParSetNextCmd, &QPushButton::clicked, this, [this] { ParSetNextCmd_Click(); });
    connect(ParSetCancelCmd, &QPushButton::clicked, this, [this] { ParSetCancelCmd_Click(); });
    connect(ParSetCloseCmd, &QPushButton::clicked, this, [this] { ParSetCloseCmd_Click(); });
}

void ParSetupFrmOpt::Form_Load() { Handler guard(this); }

void ParSetupFrmOpt::RefreshParamInfo(qint32 &) { Handler guard(this); }

void ParSetupFrmOpt::Re_InitWizard() { Handler guard(this); }

void ParSetupFrmOpt::MotorResetHC() { Handler guard(this); }

void ParSetupFrmOpt::StartWzrdcmd_Click() { Handler guard(this); }

void ParSetupFrmOpt::ParSetNextCmd_Click() { Handler guard(this); }

void ParSetupFrmOpt::ParSetCancelCmd_Click() { Handler guard(this); }

void ParSetupFrmOpt::ParSetCloseCmd_Click() { Handler guard(this); }

void ParSetupFrmOpt::ParSetupSSTab_Click(qint16) { Handler guard(this); }

} // namespace quorra
