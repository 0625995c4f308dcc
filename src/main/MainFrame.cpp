#include "main/MainFrame.h"

#include "link/DriveState.h"
#include "main/Artwork.h"
#include "main/InitialFrame.h"
#include "main/P55.h"

#include <QAction>

namespace quorra {

MainFrame::MainFrame()
{
    setupUi(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(231, 239, 229));
    setPalette(pal);
    setAutoFillBackground(true);
    // Bold captions on the top-level frames only (style sheets do not pass fonts on).
    setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    DriveImage->setPixmap(artwork::drivePicture(QSize(220, 368)));
    Image1->setPixmap(artwork::makerLogo(QSize(532, 106)));
    connect(MainFrmResumeBtn, &QPushButton::clicked, this, [this] { MainFrmResumeBtn_Click(); });
}

void MainFrame::Form_Load()
{
    Handler guard(this);
    MainFrmResumeBtn->setVisible(false);
    if (!drive().DriveConnected) {
        MainFrmRAZ();
    } else {
        for (QWidget *w : {static_cast<QWidget *>(DrvLimitFrm), static_cast<QWidget *>(MotionInfofrm),
                           static_cast<QWidget *>(StatusFrm), static_cast<QWidget *>(InOut)})
            w->setVisible(true);
        ErrMsgFrame->setVisible(true);
    }
    if (InitialFrame *start = InitialFrame::ifLoaded())
        start->hide();
}

void MainFrame::MainFrmRAZ()
{
    Handler guard(this);
    for (QWidget *w : {static_cast<QWidget *>(PersoLbl), static_cast<QWidget *>(AdressLab),
                       static_cast<QWidget *>(AdressValLab), static_cast<QWidget *>(SerialAdrLab),
                       static_cast<QWidget *>(DriveImage), static_cast<QWidget *>(DrvLimitFrm),
                       static_cast<QWidget *>(MotionInfofrm), static_cast<QWidget *>(StatusFrm),
                       static_cast<QWidget *>(InOut), static_cast<QWidget *>(ErrMsgFrame),
                       static_cast<QWidget *>(TroubleshootingFrm)})
        w->setVisible(false);
    DriveID->setText(QStringLiteral("No Drive Connected"));
    if (P55 *main = P55::ifLoaded())
        main->mnuExtrasOffline->setEnabled(true);
}

bool MainFrame::WantDisconnect()
{
    Handler guard(this);
    return true;
}

void MainFrame::SetMesErr(bool)
{
    Handler guard(this);
}

void MainFrame::Image1_Click()
{
    Handler guard(this);
}

void MainFrame::DriveImage_Click()
{
    Handler guard(this);
}

void MainFrame::DriveImage_DblClick()
{
    Handler guard(this);
}

void MainFrame::MainFrmResumeBtn_Click()
{
    Handler guard(this);
    drive().CommAbortRequested = true;
}

} // namespace quorra
