#include "main/MainFrame.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "files/ParameterFileUi.h"
#include "main/Artwork.h"
#include "main/InitialFrame.h"
#include "main/Lamp.h"
#include "main/P55.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlPositionner.h"
#include "main/ProgramEnd.h"
#include "main/TroubleshootingFrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include "link/FirmwareVersions.h"

namespace quorra {

const QColor MainFrame::kLampRed(255, 0, 0);
const QColor MainFrame::kLampGreen(0, 255, 0);
const QColor MainFrame::kLampWhite(255, 255, 255);

namespace {

void setShown(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

// A label at least as wide as the widest of `texts` in its own font.
void reserveWidth(QLabel *label, const QStringList &texts)
{
    label->ensurePolished();
    int widest = 0;
    for (const QString &t : texts)
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(t));
    const QMargins m = label->contentsMargins();
    label->setMinimumWidth(widest + m.left() + m.right() + 2 * label->margin() + 2);
}

// The unit text of "UN": its four bytes, lowest first, zero bytes skipped.
QString unitText(qint32 un)
{
    QString unit;
    const quint32 v = static_cast<quint32>(un);
    for (int i = 0; i < 4; ++i) {
        const char16_t c = char16_t((v >> (8 * i)) & 0xFF);
        if (c != 0)
            unit += QChar(c);
    }
    return unit;
}

} // namespace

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
    connect(ErrReset, &QPushButton::clicked, this, [this] { ErrReset_Click(); });
    connect(TBSOpenCmd, &QPushButton::clicked, this, [this] { TBSOpenCmd_Click(); });
    connect(TroubleshootingFrm->TBSCloseCmd, &QPushButton::clicked, this, [this] { TBSCloseCmd_Click(); });
    // The limits' values take the width of their longest texts, so that a longer value
    // written later is not cut.
    reserveWidth(DrvLimMSpdTLab, {QStringLiteral("60000 rpm")});
    reserveWidth(DrvLimMaxITLab, {QStringLiteral("100.0 %Imax"), QStringLiteral("120.00/120.00 A")});
    reserveWidth(DrvLimRatdITLab, {QStringLiteral("100.0 %Imax"), QStringLiteral("120.00 A")});
    DriveImage->installEventFilter(this);
    Image1->installEventFilter(this);
    ErreurMsgText->viewport()->installEventFilter(this);
}

bool MainFrame::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (watched == DriveImage) {
        if (t == QEvent::MouseButtonPress)
            DriveImage_Click();
        else if (t == QEvent::MouseButtonDblClick)
            DriveImage_DblClick();
    } else if (watched == Image1) {
        if (t == QEvent::MouseButtonPress)
            Image1_Click();
    } else if (watched == ErreurMsgText->viewport()) {
        if (t == QEvent::MouseButtonRelease)
            ErreurMsgText_Click();
    }
    return QuorraForm::eventFilter(watched, event);
}

void MainFrame::setLampRed(Lamp *lamp, bool on) { lamp->setFillColor(on ? kLampRed : kLampWhite); }

// ---- load ---------------------------------------------------------------------------------

void MainFrame::Form_Load()
{
    Handler guard(this);
    DriveState &s = drive();

    // The window at the top-left corner of the main window, without a frame of its own.
    if (QMdiSubWindow *sub = mdiFrame()) {
        if (!(sub->windowFlags() & Qt::FramelessWindowHint)) {
            const bool wasVisible = sub->isVisible();
            sub->setWindowFlags(Qt::FramelessWindowHint);
            if (wasVisible)
                sub->show();
        }
        sub->move(0, 0);
    }
    // The resume button only appears when a fault stops a sequence.
    MainFrmResumeBtn->setVisible(false);

    // No drive: the window is reset to its empty state.
    if (!s.DriveConnected) {
        MainFrmRAZ();
    } else {
        // The family and, on the newer generation, the feedback option word.
        ReadDriveValue(QStringLiteral("FA"), s.ParamFA, 0xFFFF);
        const bool newerFamily2 = s.Family2Type12 || s.Family2Type3 || s.Family2Type8;
        if (newerFamily2)
            ReadDriveValue(QStringLiteral("FB"), s.ParamFB, 0xFFFF);

        // Base layout.
        arrangeControlLamps(false);
        setShown({MvtPosLab, MvtPosValLab}, true);
        setShown({UOutput, AdressLab, AdressValLab, StatLSpeedLab, StatLSpeedShp, StatBusErrLab, StatBusErrShp,
              CtrlCaptureLab, CtrlCaptureShp},
             false);
        CtrlCIRunLab->setText(QStringLiteral("Run"));
        CtrlCV0IndLab->setText(QStringLiteral("Index"));
        CtrlEnableLab->setText(QStringLiteral("Enable"));

        // Layout by family.
        if (s.ParamFA == 1) {
            setShown({StatHesLab, StatHesShp, CtrlPhasingLab, CtrlPhasingShp}, true);
        } else {
            setShown({StatHesLab, StatHesShp}, false);
            const bool phasing = newerFamily2 && s.ParamFB != 0;
            setShown({CtrlPhasingLab, CtrlPhasingShp}, phasing);
        }
        // The temperature lamp watches the 24 V range on family 2, the amplifier elsewhere.
        StatTAmpliLab->setText(s.ParamFA == 2 ? QStringLiteral("+24V Range") : QStringLiteral("  C° Amplifier"));

        // Layout by drive kind.
        if (s.DriveIsPositioner)
            layoutPositioner();
        else
            layoutOtherDrive();

        // The frames every drive shows.
        setShown({DrvLimitFrm, MotionInfofrm, StatusFrm, InOut}, true);

        // The troubleshooting texts (none offline).
        if (s.OfflineMode) {
            TBSOpenCmd->setVisible(false);
            ErrMsgFrame->setTitle(QStringLiteral("Error message(s)"));
            ErreurMsgText->clear();
        } else {
            LoadTroubleshootingTexts();
        }
        // The error frame.
        ErrMsgFrame->setVisible(true);
    }

    // The start screen goes; the main window fits the status window.
    if (InitialFrame *start = InitialFrame::ifLoaded())
        start->hide();
    fitMainWindow();

    // Connected: the faults are shown and the status poll starts.
    if (s.DriveConnected) {
        SetMesErr(true);
        if (P55 *main = P55::ifLoaded())
            main->Timer1->start();
    }
}

void MainFrame::fitMainWindow()
{
    // The window at its opening size; the main window grows around it (as far as the screen
    // allows, else its MDI area scrolls).
    fitOpeningSize();
}

void MainFrame::arrangeControlLamps(bool captureAbovePhasing)
{
    struct Pair {
        Lamp *lamp;
        QLabel *label;
    };
    QList<Pair> pairs = {{CtrlLogShp, CtrlLogLab},         {CtrlFCPShp, CtrlFCPLab},
                         {CtrlFCMShp, CtrlFCMLab},         {CtrlCIRunShp, CtrlCIRunLab},
                         {CtrlCV0IndShp, CtrlCV0IndLab},   {CtrlEnableShp, CtrlEnableLab},
                         {CtrlPhasingShp, CtrlPhasingLab}, {CtrlCaptureShp, CtrlCaptureLab}};
    if (captureAbovePhasing)
        pairs.swapItemsAt(6, 7);
    for (const Pair &p : pairs) {
        controlLayout->removeWidget(p.lamp);
        controlLayout->removeWidget(p.label);
    }
    for (int row = 0; row < pairs.size(); ++row) {
        controlLayout->addWidget(pairs[row].lamp, row, 0);
        controlLayout->addWidget(pairs[row].label, row, 1);
    }
}

void MainFrame::layOutForFeedback(const StatusWindowLayout &l)
{
    CtrlPhasingLab->setVisible(l.phasingShown);
    CtrlPhasingShp->setVisible(l.phasingShown);
    // The window is laid out by its layouts: the heights are kept as the frames' least
    // heights, and the positions follow from them.
    if (l.InOutHeight)
        InOut->setMinimumHeight(twips(*l.InOutHeight));
    if (l.ControlFrmHeight)
        ControlFrm->setMinimumHeight(twips(*l.ControlFrmHeight));
}

void MainFrame::showPosition() { setShown({MvtPosLab, MvtPosValLab}, true); }

void MainFrame::showCanAddress() { setShown({AdressLab, AdressValLab}, true); }

void MainFrame::showSerialAddress()
{
    SerialAdrLab->setText(QStringLiteral("Serial Address: ") + QString::number(drive().ParamAD));
    SerialAdrLab->setVisible(true);
}

void MainFrame::setModel(const QString &caption)
{
    DriveID->setText(caption);
    DriveModelPrefix = caption;
    // The setup window builds the drive's name with its rating from the model shown here.
    ParSetupFrmOpt::state().DriveModelName = caption;
}

void MainFrame::loadDrivePicture(const QString &fileName)
{
    const QString path = drive().DataFolder + fileName;
    if (!QFileInfo::exists(path))
        return;
    QPixmap picture(path);
    if (picture.isNull())
        return;   // a file that is no picture is left alone like a missing one
    DriveImage->setPixmap(picture);
    DriveImage->setVisible(true);
}

void MainFrame::layoutPositioner()
{
    DriveState &s = drive();
    // Positioner: the servo and brake frame and the control lamps.
    ServoBrakeFrm->setVisible(true);
    arrangeControlLamps(false);

    // Positioner: the position unit.
    QString position = QStringLiteral("Position");
    QString reference = QStringLiteral("Reference");
    if (s.ParamUN != 0) {
        const QString unit = unitText(s.ParamUN);
        position = QStringLiteral("Position (") + unit + QLatin1Char(')');
        reference = QStringLiteral("Reference (") + unit + QLatin1Char(')');
    }
    MvtPosLab->setText(position);
    MvtRefLab->setText(reference);
    if (PcCtrlPositionner *panel = PcCtrlPositionner::ifLoaded())
        panel->setPositionCaptions(position, reference);

    // Positioner: model and picture.
    if (s.ParamFA == 0) {
        setModel(s.VersionVariant5 ? QStringLiteral("QEL-JN1p") : QStringLiteral("QEL-JN1m"));
        loadDrivePicture(QStringLiteral("JN1.jpg"));
        showSerialAddress();
    } else if (s.ParamFA == 1) {
        setModel(s.VersionVariant5 ? QStringLiteral("QEL-JN2p") : QStringLiteral("QEL-JN2m"));
        loadDrivePicture(QStringLiteral("JN2.jpg"));
        showSerialAddress();
    } else {
        bool serial = true;
        if (s.VersionVariant7) {
            loadDrivePicture(QStringLiteral("WY1dn.jpg"));
        } else if ((s.ParamVE & 0xFF00) <= Firmware::kPositionerPmGeneration) {
            loadDrivePicture(QStringLiteral("WY1P.jpg"));
            serial = false;
        } else {
            loadDrivePicture(QStringLiteral("WY1PM.jpg"));
        }
        if (serial)
            showSerialAddress();
    }

    // Positioner: the lamp captions and the movement values.
    CtrlCIRunLab->setText(QStringLiteral("Run"));
    CtrlCV0IndLab->setText(QStringLiteral("Index"));
    setShown({DOutput, DInput, UInput, UOutput, MvtSeqLab, MvtSeqValLab, MvtRefLab, MvtRefValLab, MvtPosLab, MvtPosValLab},
         true);
}

void MainFrame::layoutOtherDrive()
{
    DriveState &s = drive();
    // Other drives: no sequences, the position caption.
    MvtPosLab->setText(QStringLiteral("Position"));
    if (P55 *main = P55::ifLoaded()) {
        main->mnuUtilSequences->setVisible(false);
        main->Toolbar1Button(5)->setVisible(false);
        main->Toolbar1Button(7)->setVisible(false);
    }
    setShown({ServoBrakeFrm, DOutput, DInput, UInput, UOutput, MvtSeqLab, MvtSeqValLab, MvtRefLab, MvtRefValLab, MvtPosLab,
          MvtPosValLab},
         false);
    CtrlCIRunLab->setText(QStringLiteral("CI"));
    CtrlCV0IndLab->setText(QStringLiteral("CV0"));

    // Other drives: the serial address, except on family 2.
    if (s.ParamFA != 2)
        showSerialAddress();

    // Other drives: by kind.
    if (s.ParamFA == 1) {
        loadDrivePicture(QStringLiteral("JN2.jpg"));
        if (s.DriveTypeIs3) {
            setModel(QStringLiteral("QEL-JN2k"));
            showCanAddress();
            CtrlCIRunLab->setText(QStringLiteral("Capture"));
            CtrlCV0IndLab->setText(QStringLiteral("Index"));
            showPosition();
        } else {
            setModel(QStringLiteral("QEL-JN2a"));
        }
    } else if (s.ParamFA == 2) {
        if (s.DriveTypeIs3) {
            loadDrivePicture(QStringLiteral("WY1K.jpg"));
            layoutFamily2Application();
        } else {
            loadDrivePicture(QStringLiteral("WY1A.jpg"));
            if (s.Family2Type12 && ((s.ParamVE & 0x40000) || (s.ParamVE & 0xFFF0) >= Firmware::kType12PositionShown))
                showPosition();
        }
    } else if (s.DriveTypeCode == 2) {
        setModel(QStringLiteral("QEL-JN1h"));
        loadDrivePicture(QStringLiteral("JN1.jpg"));
        showCanAddress();
    } else if (s.DriveTypeIs3) {
        setModel(QStringLiteral("QEL-JN1k"));
        loadDrivePicture(QStringLiteral("JN1.jpg"));
        SerialAdrLab->setVisible(false);
        CtrlCIRunLab->setText(QStringLiteral("Capture"));
        CtrlCV0IndLab->setText(QStringLiteral("Index"));
        if (s.ParamVE != Firmware::kFamily0ApplicationWithoutCan)
            showPosition();
        showCanAddress();
    } else {
        setModel(QStringLiteral("QEL-JN1a"));
        loadDrivePicture(QStringLiteral("JN1.jpg"));
    }
}

void MainFrame::layoutFamily2Application()
{
    setShown({StatLSpeedLab, StatLSpeedShp, StatBusErrLab, StatBusErrShp}, true);
    showPosition();
    UOutput->setVisible(true);
    showCanAddress();
    CtrlCIRunLab->setText(QStringLiteral("Index"));
    CtrlCV0IndLab->setText(QStringLiteral("LS"));
    CtrlEnableLab->setText(QStringLiteral("Inhibit"));
    setShown({CtrlCaptureLab, CtrlCaptureShp}, true);
    arrangeControlLamps(true);
}

// ---- the look without a drive ------------------------------------------------------------------

void MainFrame::MainFrmRAZ()
{
    Handler guard(this);
    setShown({PersoLbl, AdressLab, AdressValLab, SerialAdrLab, DriveImage, DrvLimitFrm, MotionInfofrm, StatusFrm, InOut,
          ErrMsgFrame, TroubleshootingFrm},
         false);
    DriveID->setText(QStringLiteral("No Drive Connected"));
    if (P55 *main = P55::ifLoaded())
        main->mnuExtrasOffline->setEnabled(true);
}

// ---- close ---------------------------------------------------------------------------------------

void MainFrame::Form_Unload(bool &cancel)
{
    Handler guard(this);
    if (!WantDisconnect()) {
        cancel = true;
        return;
    }
    // Closes the port when it is open and ends the run.
    EndProgram();
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

// ---- small handlers ------------------------------------------------------------------------------

void MainFrame::Image1_Click()
{
    Handler guard(this);
    if (NombreClicks < kTerminalUnlockClicks)
        return;
    if (P55 *main = P55::ifLoaded())
        main->Toolbar1Button(6)->setVisible(true);
}

void MainFrame::DriveImage_Click()
{
    Handler guard(this);
    if (NombreClicks < std::numeric_limits<qint16>::max())
        ++NombreClicks;
}

void MainFrame::DriveImage_DblClick()
{
    Handler guard(this);
    if (NombreClicks < std::numeric_limits<qint16>::max())
        ++NombreClicks;
}

void MainFrame::MainFrmResumeBtn_Click()
{
    Handler guard(this);
    drive().CommAbortRequested = true;
}

void MainFrame::setPositionCaptions(const QString &position, const QString &reference)
{
    MvtPosLab->setText(position);
    MvtRefLab->setText(reference);
}

} // namespace quorra
