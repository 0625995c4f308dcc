// What the status poll changes in the setup window: while the motor runs, the setting frames
// and Ok are locked and the cogging switch follows the drive's cogging state.
#include "setup/ParSetupFrmOpt.h"

#include "link/DriveState.h"

namespace quorra {

namespace {
constexpr qint32 kMsCogging = 0x40;
constexpr qint32 kHwCogging = 0x01;
} // namespace

void ParSetupFrmOpt::lockWhileRunning(bool running)
{
    const DriveState &s = drive();
    const bool enabled = !running;
    if (!WizardActivated && !NewMotorActivated)
        MParamFrm->setEnabled(enabled);
    for (QWidget *w : {static_cast<QWidget *>(MotorListFrm[0]), static_cast<QWidget *>(CFLeadFrm),
                       static_cast<QWidget *>(SMFeedBSFrm), static_cast<QWidget *>(CurrntLoopFrm),
                       static_cast<QWidget *>(SpLimFrm), static_cast<QWidget *>(ResCodFrm),
                       static_cast<QWidget *>(AtuneCtrlFrm)}) {
        if (w)
            w->setEnabled(enabled);
    }
    const int tab = ParSetupSSTab->currentIndex();
    if ((tab == 1 && SMSelectedItem != 0) || tab == 3 || tab == 4)
        ParSetApplyCmd->setEnabled(enabled);
    if (!s.DriveIsPositioner && s.ParamFA != 2)
        CoggingTCompChk->setEnabled((s.ParamHW & kHwCogging) && (s.ParamMS & kMsCogging));
}

} // namespace quorra
