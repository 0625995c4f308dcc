// What the connection, the drive information and the setup window show in the status window:
// the drive's name, its feedback kind and customised model name, the drive limits, the frames
// unlocked once a drive is there, the wait message of a long store, the message of a search
// that found nothing, and the reset to the look without a drive.
#include "main/MainFrame.h"

#include "link/DriveState.h"
#include "main/Lamp.h"

namespace quorra {

void MainFrame::showDriveName(const QString &text) { DriveID->setText(text); }

QString MainFrame::driveName() const { return DriveID->text(); }

void MainFrame::showFeedbackKind(const QString &text) { Lbl_Feedback->setText(text); }

void MainFrame::showCustomModelName(const QString &text)
{
    PersoLbl->setText(text);
    PersoLbl->setVisible(true);
}

void MainFrame::hideCustomModelName() { PersoLbl->setVisible(false); }

void MainFrame::hideOfflineBanner() { OfflineLbl->setVisible(false); }

void MainFrame::showMaxSpeedLimit(const QString &text) { DrvLimMSpdTLab->setText(text); }

void MainFrame::showMaxCurrentLimit(const QString &text) { DrvLimMaxITLab->setText(text); }

void MainFrame::showRatedCurrentLimit(const QString &text) { DrvLimRatdITLab->setText(text); }

void MainFrame::showDriveLimits(const QString &maxSpeed, const QString &maxCurrent, const QString &ratedCurrent)
{
    showMaxSpeedLimit(maxSpeed);
    showMaxCurrentLimit(maxCurrent);
    showRatedCurrentLimit(ratedCurrent);
}

void MainFrame::enableDriveDisplay()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             DrvLimMSpdTLab, AdressLab, MotionInfofrm, StatusFrm, InOut, MAFrm, ControlFrm, DInput, DOutput, UInput,
             UOutput, MvtSpeedLab, MvtSpeedValLab, MvtSeqLab, MvtSeqValLab, MvtRefLab, MvtRefValLab, MvtPosLab,
             MvtPosValLab})
        w->setEnabled(true);
}

void MainFrame::showBusAddress(qint32 address) { AdressValLab->setText(QString::number(address)); }

void MainFrame::showWaitMessage(bool shown) { WaitMsgLab->setVisible(shown); }

void MainFrame::showNoCommunication()
{
    ErreurMsgText->setPlainText(QStringLiteral("No Serial Communication Found"));
    ErrMsgFrame->setTitle(QStringLiteral("Error message(s) - Click on ? button to open Troubleshooting  window"));
    TBSOpenCmd->setVisible(true);
    // The reset to the look without a drive hides the message frame; the message is meant to
    // be read, so the frame is shown with it.
    ErrMsgFrame->setVisible(true);
}

void MainFrame::resetStatusDisplay()
{
    const DriveState &s = drive();

    PersoLbl->setVisible(false);
    PersoLbl->clear();
    DriveID->setText(QStringLiteral("No Drive Connected"));

    Form_Load();

    for (Lamp *lamp : {StatPosShp, StatI2tShp, StatRDCShp, StatResShp, StatPowerShp, StatTAmpliShp, StatUnderVoltShp,
                       StatTMoteurShp, StatE2promShp, StatBusyShp})
        lamp->setFillColor(kLampWhite);
    if (s.ParamFA == 1)
        StatHesShp->setFillColor(kLampWhite);
    if (s.ParamFA == 2 && s.DriveTypeIs3) {
        StatLSpeedShp->setFillColor(kLampWhite);
        StatBusErrShp->setFillColor(kLampWhite);
    }
    MAShp->setFillColor(kLampWhite);
    MALab->setText(QStringLiteral("Off"));
    for (Lamp *lamp : {CtrlLogShp, CtrlEnableShp, CtrlFCPShp, CtrlFCMShp, CtrlCIRunShp, CtrlCV0IndShp, CtrlPhasingShp,
                       CtrlCaptureShp})
        lamp->setFillColor(kLampWhite);
    if (s.ParamFA == 2 && s.DriveIsPositioner) {
        for (Lamp *lamp : {DInStartshp, DInStopshp, DInWaitShp, DInTeachShp, DInJogPshp, DInJogMShp, DOutSeqShp,
                           DOutPosShp, DOutSpeedShp, DOutOkshp, In1Shp, In2Shp, In3Shp, In4Shp, In5Shp, In6Shp, In7Shp,
                           In8Shp, Out1Shp, Out2Shp, Out3Shp, Out4Shp, Out5Shp, Out6Shp, Out7Shp, Out8Shp})
            lamp->setFillColor(kLampWhite);
    }

    showDriveLimits(QStringLiteral("0 rpm"), QStringLiteral("0.0 %Imax"), QStringLiteral("0.0 %Imax"));
    MvtSpeedValLab->setText(QStringLiteral("0"));
    MvtSeqValLab->clear();
    MvtRefValLab->clear();
    MvtPosValLab->clear();

    ErrReset->setEnabled(false);
    ErreurMsgText->clear();
    ErrMsgFrame->setTitle(QStringLiteral("Error message(s)"));
    TBSOpenCmd->setVisible(false);
    TroubleshootingFrm->setVisible(false);
}

} // namespace quorra
