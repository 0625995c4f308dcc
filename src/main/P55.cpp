#include "main/P55.h"

#include "link/DriveState.h"
#include "main/Artwork.h"
#include "main/MainFrame.h"
#include "main/TerminalFrame.h"
#include "platform/ProgramVersion.h"
#include "platform/QtCommPort.h"
#include "ui_P55.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>

namespace quorra {

const QString P55::kVersion = programVersion();

namespace {

P55 *theWindow = nullptr;

const QColor kBackground(231, 239, 229);

// A menu item: its click runs the handler. A click on a checkable item does not toggle its
// check mark by itself: the handlers set the marks from what the drive holds.
template <class F>
void onClick(QObject *context, QAction *action, F handler)
{
    QObject::connect(action, &QAction::triggered, context, [action, handler](bool checked) {
        if (action->isCheckable())
            action->setChecked(!checked);
        handler();
    });
}

} // namespace

P55 &P55::instance()
{
    if (!theWindow) {
        theWindow = new P55;
        theWindow->MDIForm_Load();
    }
    return *theWindow;
}

bool P55::isLoaded() { return theWindow != nullptr; }

P55 *P55::ifLoaded() { return theWindow; }

void P55::unload()
{
    P55 *w = theWindow;
    theWindow = nullptr;
    delete w;
}

P55::P55() : ui_(new Ui::P55)
{
    ui_->setupUi(this);
    mdiArea = ui_->mdiArea;
    mdiArea->setBackground(kBackground);
    // A child window larger than the area is reached with the scroll bars.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Toolbar1 = ui_->Toolbar1;
    StatusBar1 = ui_->StatusBar1;

    setUpMenus();
    setUpToolbar();
    setUpStatusBar();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    DriveState &s = drive();
    if (!s.Port) {
        ownPort_ = std::make_unique<QtCommPort>();
        s.Port = ownPort_.get();
    }
    MSComm = s.Port;
    MSComm->onComm = [this] { MSComm_OnComm(); };

    resize(twips(11055), twips(8295));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    setLinkUi(this);
    setSetupUi(this);
    setApplicationUi(this);
    QuorraForm::setFormHost(this);
}

P55::~P55()
{
    if (theWindow == this)
        theWindow = nullptr;
    QuorraForm::setFormHost(nullptr);
    setLinkUi(nullptr);
    setSetupUi(nullptr);
    setApplicationUi(nullptr);
    Timer1->stop();
    if (MSComm)
        MSComm->onComm = nullptr;
    if (ownPort_) {
        ownPort_->close();
        if (drive().Port == ownPort_.get())
            drive().Port = nullptr;
    }
    // The child windows go with the MDI area (their accessors forget them as they go).
}

void P55::setUpMenus()
{
    Ui::P55 &u = *ui_;
    // Every item carries its own name, submenus too (their menu actions are named as the
    // menus, so that both are found by that name).
    const QList<QMenu *> menus = findChildren<QMenu *>();
    for (QMenu *m : menus)
        m->menuAction()->setObjectName(m->objectName());

    mnuFile = u.mnuFile->menuAction();
    mnuFileLParam = u.mnuFileLParam;
    mnuFileSParam = u.mnuFileSParam;
    mnuFileSep1 = u.mnuFileSep1;
    mnuFileReport = u.mnuFileReport;
    mnuFileSep2 = u.mnuFileSep2;
    mnuFileEEPROM = u.mnuFileEEPROM;
    mnuFileSep3 = u.mnuFileSep3;
    mnuFileExit = u.mnuFileExit;

    mnuSetup = u.mnuSetup->menuAction();
    mnuSetupConnect = u.mnuSetupConnect;
    mnuSetupPort = u.mnuSetupPort->menuAction();
    mnuSetupBaud = u.mnuSetupBaud->menuAction();
    mnuSetupSelectAdr = u.mnuSetupSelectAdr->menuAction();
    mnuSetupSep0 = u.mnuSetupSep0;
    mnuSetupFeedback = u.mnuSetupFeedback;
    mnuSetupSep1 = u.mnuSetupSep1;
    mnuSetupCommandEmulation = u.mnuSetupCommandEmulation->menuAction();
    mnuSetupCommandEmulationYes = u.mnuSetupCommandEmulationYes;
    mnuSetupCommandEmulationNo = u.mnuSetupCommandEmulationNo;
    mnuSetupCANbus = u.mnuSetupCANbus;
    mnuBrakeControl = u.mnuBrakeControl;
    mnuAOK = u.mnuAOK->menuAction();
    mnuAOKYes = u.mnuAOKYes;
    mnuAOKNo = u.mnuAOKNo;
    mnuPhasingOutput = u.mnuPhasingOutput->menuAction();
    mnuPhasingOutputYes = u.mnuPhasingOutputYes;
    mnuPhasingOutputNo = u.mnuPhasingOutputNo;
    mnuSetupSep2 = u.mnuSetupSep2;
    mnuHardware = u.mnuHardware;
    mnuSoftCtrl = u.mnuSoftCtrl;
    mnuDriveSetup = u.mnuDriveSetup;
    mnuSetupPortN = {u.mnuSetupPort1, u.mnuSetupPort2, u.mnuSetupPort3, u.mnuSetupPort4,
                     u.mnuSetupPort5, u.mnuSetupPort6, u.mnuSetupPort7, u.mnuSetupPort8};
    mnuSetupBaudN = {u.mnuSetupBaud1, u.mnuSetupBaud2, u.mnuSetupBaud3, u.mnuSetupBaud4, u.mnuSetupBaud5};
    for (int i = 0; i < 16; ++i)
        mnuSetupAdr[i] = findChild<QAction *>(QStringLiteral("mnuSetupAdr_%1").arg(i));

    mnuUtilities = u.mnuUtilities->menuAction();
    mnuUtilOscillo = u.mnuUtilOscillo;
    mnuUtilSequences = u.mnuUtilSequences;
    mnuUtilApplication = u.mnuUtilApplication;

    mnuExtras = u.mnuExtras->menuAction();
    mnuExtrasOffline = u.mnuExtrasOffline->menuAction();
    for (int i = 0; i < 13; ++i)
        mnuExtrasTypeVarSimul[i] = findChild<QAction *>(QStringLiteral("mnuExtrasTypeVarSimul_%1").arg(i));

    mnuHelp = u.mnuHelp->menuAction();
    mnuHelpAbout = u.mnuHelpAbout;

    // The separators are items of their own, so that they can be shown and hidden.
    for (QAction *sep : {mnuFileSep1, mnuFileSep2, mnuFileSep3, mnuSetupSep0, mnuSetupSep1, mnuSetupSep2}) {
        sep->setText(QString());   // a separator with a text would be drawn as a heading
        sep->setSeparator(true);
    }

    // Initial states of the submenus (the form sets those of the plain items).
    mnuSetupCommandEmulation->setVisible(false);
    mnuAOK->setVisible(false);
    mnuPhasingOutput->setVisible(false);
    mnuExtrasOffline->setEnabled(false);

    onClick(this, mnuFileLParam, [this] { mnuFileLParam_Click(); });
    onClick(this, mnuFileSParam, [this] { mnuFileSParam_Click(); });
    onClick(this, mnuFileReport, [this] { mnuFileReport_Click(); });
    onClick(this, mnuFileEEPROM, [this] { mnuFileEEPROM_Click(); });
    onClick(this, mnuFileExit, [this] { mnuFileExit_Click(); });
    onClick(this, mnuSetupConnect, [this] { mnuSetupConnect_Click(); });
    for (int n = 1; n <= 8; ++n)
        onClick(this, mnuSetupPortN[n - 1], [this, n] { mnuSetupPort_Click(n); });
    for (int k = 0; k < 5; ++k)
        onClick(this, mnuSetupBaudN[k], [this, k] { mnuSetupBaud_Click(k); });
    for (int i = 0; i < 16; ++i)
        onClick(this, mnuSetupAdr[i], [this, i] { mnuSetupAdr_Click(i); });
    onClick(this, mnuSetupFeedback, [this] { mnuSetupFeedback_Click(); });
    onClick(this, mnuSetupCommandEmulationYes, [this] { mnuSetupCommandEmulationYes_Click(); });
    onClick(this, mnuSetupCommandEmulationNo, [this] { mnuSetupCommandEmulationNo_Click(); });
    onClick(this, mnuSetupCANbus, [this] { mnuSetupCANbus_Click(); });
    onClick(this, mnuBrakeControl, [this] { mnuBrakeControl_Click(); });
    onClick(this, mnuAOKYes, [this] { mnuAOKYes_Click(); });
    onClick(this, mnuAOKNo, [this] { mnuAOKNo_Click(); });
    onClick(this, mnuPhasingOutputYes, [this] { mnuPhasingOutputYes_Click(); });
    onClick(this, mnuPhasingOutputNo, [this] { mnuPhasingOutputNo_Click(); });
    onClick(this, mnuHardware, [this] { mnuHardware_Click(); });
    onClick(this, mnuSoftCtrl, [this] { mnuSoftCtrl_Click(); });
    onClick(this, mnuDriveSetup, [this] { mnuDriveSetup_Click(); });
    onClick(this, mnuUtilOscillo, [this] { mnuUtilOscillo_Click(); });
    onClick(this, mnuUtilSequences, [this] { mnuUtilSequences_Click(); });
    onClick(this, mnuUtilApplication, [this] { mnuUtilApplication_Click(); });
    for (int i = 0; i < 13; ++i)
        onClick(this, mnuExtrasTypeVarSimul[i], [this, i] { mnuExtrasTypeVarSimul_Click(i); });
    onClick(this, mnuHelpAbout, [this] { mnuHelpAbout_Click(); });
}

void P55::setUpToolbar()
{
    Ui::P55 &u = *ui_;
    buttons_ = {u.Toolbar1_Button1, u.Toolbar1_Button2, u.Toolbar1_Button3, u.Toolbar1_Button4,
                u.Toolbar1_Button5, u.Toolbar1_Button6, u.Toolbar1_Button7};
    // ImageList2: the toolbar's pictures.
    const QStyle::StandardPixmap pictures[7] = {
        QStyle::SP_DriveNetIcon,           QStyle::SP_MediaPlay,          QStyle::SP_FileDialogDetailedView,
        QStyle::SP_ComputerIcon,           QStyle::SP_FileDialogListView, QStyle::SP_CustomBase /* drawn */,
        QStyle::SP_FileDialogContentsView,
    };
    for (int i = 0; i < 7; ++i) {
        // The style has no terminal picture (its title-bar menu picture is the toolkit's
        // logo): the terminal's button gets one drawn.
        if (i == 5) {
            QIcon terminal;
            for (int side : {16, 24, 32})
                terminal.addPixmap(artwork::terminalIcon(side));
            buttons_[i]->setIcon(terminal);
        } else {
            buttons_[i]->setIcon(style()->standardIcon(pictures[i]));
        }
        const int index = i + 1;
        connect(buttons_[i], &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
    }
}

QAction *P55::Toolbar1Button(int index) const
{
    if (index < 1 || index > 7)
        return nullptr;
    return buttons_[index - 1];
}

void P55::setUpStatusBar()
{
    const int widths[4] = {twips(7056), twips(7056), twips(2540), twips(2540)};
    const QString texts[4] = {QStringLiteral("Drive Not on Line"), QStringLiteral("Feedback"), QStringLiteral("NUM"),
                              QTime::currentTime().toString(QStringLiteral("HH:mm"))};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(texts[i], StatusBar1);
        panel->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // The two text panels share the width the window has (down to their texts), so the
        // status bar never makes the window wider than its design; the indicator panels
        // keep theirs.
        if (i >= 2)
            panel->setMinimumWidth(widths[i]);
        StatusBar1->addWidget(panel, i < 2 ? 1 : 0);
        panels_[i] = panel;
    }
    // Panel 4 is the clock.
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(1000);
    connect(clockTimer_, &QTimer::timeout, this,
            [this] { panels_[3]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm"))); });
    clockTimer_->start();
}

QString P55::StatusBar1Panel(int index) const
{
    if (index < 1 || index > 4)
        return QString();
    return panels_[index - 1]->text();
}

void P55::setStatusBar1Panel(int index, const QString &text)
{
    if (index >= 1 && index <= 4)
        panels_[index - 1]->setText(text);
}

// ---- the link's window interface: main window ----------------------------------------------

void P55::showLinkDown()
{
    mnuSetupConnect->setText(QStringLiteral("Connect..."));
    setStatusBar1Panel(1, QStringLiteral("Drive Not On Line"));
    Toolbar1Button(2)->setEnabled(false);
    mnuUtilSequences->setVisible(true);
    Toolbar1Button(5)->setVisible(true);
    for (QAction *a : {mnuFileLParam, mnuFileSParam, mnuFileReport, mnuFileEEPROM, mnuHardware, mnuSoftCtrl,
                       mnuDriveSetup})
        a->setEnabled(false);
    for (QAction *a : {mnuUtilApplication, mnuSetupCANbus, mnuBrakeControl, mnuSetupFeedback, mnuPhasingOutput,
                       mnuAOK, mnuSetupSep1, mnuSetupSep2, mnuSetupCommandEmulation})
        a->setVisible(false);
    Toolbar1Button(7)->setVisible(false);
}

void P55::setPollTimerEnabled(bool on)
{
    if (on)
        Timer1->start();
    else
        Timer1->stop();
}

void P55::setPollTimerInterval(int ms) { Timer1->setInterval(ms); }

void P55::checkAddressMenu(int index)
{
    for (int i = 0; i < 16; ++i)
        mnuSetupAdr[i]->setChecked(i == index);
}

void P55::disablePortMenu(int n)
{
    if (n >= 1 && n <= 8)
        mnuSetupPortN[n - 1]->setEnabled(false);
}

void P55::checkPortMenu(int n)
{
    for (int i = 0; i < 8; ++i)
        mnuSetupPortN[i]->setChecked(i == n - 1);
}

void P55::checkBaudMenu(int index)
{
    for (int i = 0; i < 5; ++i)
        mnuSetupBaudN[i]->setChecked(i == index);
}

void P55::showLinkUp()
{
    mnuSetupConnect->setText(QStringLiteral("Disconnect..."));
    mnuExtrasOffline->setEnabled(false);
}

void P55::connectionSucceeded()
{
    setStatusBar1Panel(1, QStringLiteral("Drive On Line"));
    Toolbar1Button(2)->setEnabled(true);
    for (QAction *a : {mnuFileLParam, mnuFileSParam, mnuFileReport, mnuFileEEPROM, mnuHardware, mnuSoftCtrl,
                       mnuDriveSetup, mnuSetupCANbus, mnuBrakeControl, mnuSetupFeedback})
        a->setEnabled(true);
}

void P55::processEvents() { QCoreApplication::processEvents(); }

// ---- FormHost ----------------------------------------------------------------------------

void P55::adoptForm(QuorraForm &form)
{
    // The child windows of the frame; the dialogs, the start screen, the oscilloscope and the
    // sequence editor stay top-level.
    static const QStringList children = {
        QStringLiteral("MainFrame"),       QStringLiteral("ParSetupFrmOpt"),        QStringLiteral("TerminalFrame"),
        QStringLiteral("PcCtrlVarSpeed"),  QStringLiteral("PcCtrlPositionner"),
        QStringLiteral("ApplicationSetup"), QStringLiteral("PositionerApplication"),
    };
    QString name = QString::fromLatin1(form.metaObject()->className());
    name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    if (children.contains(name))
        form.placeInMdiArea(mdiArea);
    // The sequence editor is a window of its own beside the frame; it still belongs to the
    // run of the frame (it goes when the frame goes and never keeps the program open).
    if (name == QLatin1String("SeqSetupFrame"))
        form.setParent(this, form.windowFlags() | Qt::Window);
    // Closing a control panel ends the software control it showed.
    if (name == QLatin1String("PcCtrlVarSpeed") || name == QLatin1String("PcCtrlPositionner"))
        connect(&form, &QuorraForm::unloaded, this, [this] { mnuSoftCtrl->setChecked(false); });
}

QSize P55::mdiClientSize()
{
    // A hidden window lays its children out only when shown: lay it out now.
    if (QLayout *l = layout()) {
        l->invalidate();
        l->activate();
    }
    if (QLayout *l = centralWidget()->layout()) {
        l->invalidate();
        l->activate();
    }
    const int border = 2 * mdiArea->frameWidth();
    return mdiArea->geometry().size() - QSize(border, border);
}

QSize P55::makeRoomFor(const QSize &wanted)
{
    QSize area = mdiClientSize();
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return area;
    if (area.width() >= wanted.width() && area.height() >= wanted.height())
        return area;
    const QSize chrome = size() - area;
    QSize target = size().expandedTo(wanted + chrome);
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        const QSize decoration = (frameGeometry().size() - size()).expandedTo(QSize(0, 0));
        target = target.boundedTo(free.size() - decoration);
        if (target != size())
            resize(target);
        // Back on the screen when the larger window spills over its edge.
        QPoint p = pos();
        const QSize outer = size() + decoration;
        p.setX(qMax(free.left(), qMin(p.x(), free.right() + 1 - outer.width())));
        p.setY(qMax(free.top(), qMin(p.y(), free.bottom() + 1 - outer.height())));
        if (p != pos())
            move(p);
    } else if (target != size()) {
        resize(target);
    }
    return mdiClientSize();
}

void P55::closeEvent(QCloseEvent *event)
{
    // The status window consents first ("Exit" and the close box alike); it may keep the
    // program open, or end it at once.
    if (MainFrame *status = MainFrame::ifLoaded()) {
        bool cancel = false;
        status->Form_Unload(cancel);
        if (cancel) {
            event->ignore();
            return;
        }
    }
    event->accept();
    DriveState &s = drive();
    Timer1->stop();
    if (s.Port && s.Port->isOpen())
        s.Port->close();
}

// ---- hooks of later work ------------------------------------------------------------------

void P55::MSComm_OnComm() { TerminalFrame::instance().ReceiveSerialInput(); }

} // namespace quorra
