// What the main window changes in the setup window: while the motor runs (the status poll),
// the setting frames and Ok are locked and the cogging switch follows the drive's cogging
// state; the wiring display; the look after a connection that failed and after a disconnection.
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

void ParSetupFrmOpt::showWiring(bool reversed)
{
    MPFBROWiringChk->setChecked(reversed);
    GISMROWiringLab->setText(reversed ? QStringLiteral("Reversed Wiring") : QStringLiteral("Direct Wiring"));
}

void ParSetupFrmOpt::showConnectionFailed()
{
    ParSetupSSTab->setCurrentIndex(1);
    for (int i = 0; i < ParSetupSSTab->count(); ++i) {
        if (i != 1)
            ParSetupSSTab->setTabEnabled(i, false);
    }
    SMNewMotorCmd->setVisible(false);
    StartWzrdcmd->setVisible(false);
    ParSetNextCmd->setEnabled(true);
    ParSetNextCmd->setVisible(false);
    ParSetApplyCmd->setEnabled(true);
    ParSetApplyCmd->setVisible(false);
}

void ParSetupFrmOpt::showNoDrive()
{
    MotorResetHC();
    URating = -1;
    IRating = -1.0f;
    IdMotorfromVar = 1;
    ParSetupSSTab->setCurrentIndex(1);
    for (int i = 0; i < ParSetupSSTab->count(); ++i)
        ParSetupSSTab->setTabEnabled(i, i == 1);
    StartWzrdcmd->setVisible(false);
    ParSetNextCmd->setVisible(false);
    ParSetApplyCmd->setVisible(false);
    SMNewMotorCmd->setVisible(false);
}

} // namespace quorra
