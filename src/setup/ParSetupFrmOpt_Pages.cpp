// Moving between the setup window's pages and leaving them: the page change (which tabs
// stay usable, where the focus goes, how Ok, Cancel and Close look), the five summary
// buttons of "General Info.", Cancel and Close, and the start of the setup wizard.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "link/ProcedureRunner.h"
#include "platform/MessageBox.h"
#include "setup/SetupUi.h"

#include <QComboBox>
#include <QTabBar>

namespace quorra {

namespace {

const QString kAdvancedFunctions = QStringLiteral("Advanced Functions");
const QString kQuit = QStringLiteral("Quit");

// Judged relative to the window, so a control on the current page counts as usable even before the
// window itself is on screen. A hidden or disabled parent rules it out.
bool usable(const QWidget *w) { return w->isVisibleTo(w->window()) && w->isEnabled(); }

} // namespace

// ---- the page change --------------------------------------------------------------------

void ParSetupFrmOpt::showPage(int page)
{
    // Selecting the page shown already changes nothing in the tab control: the page change
    // then runs here.
    if (ParSetupSSTab->currentIndex() != page)
        ParSetupSSTab->setCurrentIndex(page);
    else
        ParSetupSSTab_Click(qint16(lastTab_));
}

// Undoes both kinds of lock: the one on the tab bar alone, set by the page change, and the one
// through setTabEnabled of the tab control, which disables the page behind the tab as well.
void ParSetupFrmOpt::enableAllTabs()
{
    for (int i = 0; i < ParSetupSSTab->count(); ++i)
        ParSetupSSTab->setTabEnabled(i, true);
}

// SLSelectedFrame stays set when another page is selected, so the frame counts as shown only
// together with page 5. The null test keeps an unselected frame from matching. coggingShown
// follows the same rule.
bool ParSetupFrmOpt::controllerParametersShown() const
{
    const QWidget *frame = state().SLSelectedFrame;
    return ParSetupSSTab->currentIndex() == 5 && frame && frame == SLAFCtrlParamFrm;
}

bool ParSetupFrmOpt::coggingShown() const
{
    const QWidget *frame = state().SLSelectedFrame;
    return ParSetupSSTab->currentIndex() == 5 && frame && frame == AcoggingFrm;
}

// The argument is ignored: the page is read from the tab control, which has already changed by
// then. This is also why showPage can call the handler directly.
void ParSetupFrmOpt::ParSetupSSTab_Click(qint16)
{
    Handler guard(this);
    const State &st = state();
    const DriveState &s = drive();
    const int page = ParSetupSSTab->currentIndex();

    // Ok works on pages 2 to 5. On page 1 it needs an opened frame, and on the summary page 0 it
    // stays disabled.
    ParSetApplyCmd->setEnabled((page >= 2 && page <= 5) || (page == 1 && st.SMSelectedFrame));

    if (page >= 1 && page <= 5) {
        // One page at a time: Ok, Cancel and Close open the other tabs again. Only the tabs
        // are locked, not the pages behind them.
        for (int i = 0; i < ParSetupSSTab->count(); ++i) {
            // The current tab is left out because Qt moves the selection away from a current tab
            // that gets disabled, which would start another page change.
            if (i != page)
                ParSetupSSTab->tabBar()->setTabEnabled(i, false);
        }
        switch (page) {
        case 1:
            // The motor list gets the focus only with a motor selected in it. Otherwise the focus
            // goes to the first usable control, the new-motor button before the function list.
            if (usable(MotorListFrm[0]) && usable(SMMListCmbL) && SMMListCmbL->currentIndex() >= 0)
                SMMListCmbL->setFocus();
            else if (usable(SMNewMotorCmd))
                SMNewMotorCmd->setFocus();
            else if (usable(SMAdvFctImgC))
                SMAdvFctImgC->setFocus();
            break;
        case 3:
            if (SpLimFrm->isEnabled())
                SpLimRevMChk->setFocus();
            break;
        case 4:
            if (s.ParamFA == 0 && ResCodFrm->isEnabled())
                ResCodJN1Txt->setFocus();
            break;
        case 5:
            // The wizard disables this list when it starts, so it could not take the focus.
            if (!st.WizardActivated)
                SLAdvFctImgC->setFocus();
            break;
        default:
            break;
        }
    }

    // The two frame tests come before the wizard test, so an open controller or cogging frame
    // decides the look of the buttons even while the wizard runs. "Refresh" matches the Cancel
    // handler, which only reads the drive again in that case.
    if (controllerParametersShown()) {
        ParSetCancelCmd->setText(QStringLiteral("Refresh"));
        ParSetCloseCmd->setVisible(true);
        ParSetApplyCmd->setVisible(true);
    } else if (coggingShown()) {
        ParSetCancelCmd->setVisible(false);
        ParSetCloseCmd->setVisible(true);
        ParSetApplyCmd->setVisible(false);
    } else if (st.WizardActivated || st.NewMotorActivated) {
        // The Cancel caption is left alone here: "Quit" has to survive the page changes, because
        // the Cancel handler chooses its path by that text.
        ParSetCloseCmd->setVisible(false);
    } else {
        ParSetCancelCmd->setText(QStringLiteral("Cancel"));
        ParSetCancelCmd->setVisible(true);
        ParSetCloseCmd->setVisible(false);
        ParSetApplyCmd->setVisible(true);
    }
}

// ---- the summary buttons of "General Info." ----------------------------------------------

void ParSetupFrmOpt::summaryButtonClicked(qint32 pageMask, int page)
{
    // Values are read before the page appears, so it opens with the drive's current state. Page n
    // belongs to mask bit n - 1: the speed limit is mask 4 and page 3.
    Handler guard(this);
    RefreshParamInfo(pageMask);
    showPage(page);
}

void ParSetupFrmOpt::connectPageHandlers()
{
    connect(GISMMSelectCmd, &QPushButton::clicked, this, [this] { summaryButtonClicked(1, 1); });
    connect(GICLModifCmd, &QPushButton::clicked, this, [this] { summaryButtonClicked(2, 2); });
    connect(GIAIModifCmd, &QPushButton::clicked, this, [this] { summaryButtonClicked(4, 3); });
    connect(GIEOModifCmd, &QPushButton::clicked, this, [this] { summaryButtonClicked(8, 4); });
    connect(GISLATuneCmd, &QPushButton::clicked, this, [this] { summaryButtonClicked(16, 5); });
}

// ---- Close and Cancel -------------------------------------------------------------------

void ParSetupFrmOpt::ParSetCloseCmd_Click()
{
    // Page 0 lies outside the range that locks tabs, so the page change does not lock again what
    // the next call opens. The mask 31 is 1 + 2 + 4 + 8 + 16, all five groups; it needs a variable
    // because RefreshParamInfo takes a reference.
    Handler guard(this);
    showPage(0);
    enableAllTabs();
    qint32 all = 31;
    RefreshParamInfo(all);
}

void ParSetupFrmOpt::removeReturnEntry()
{
    for (int i = 0; i < SMAdvFctImgC->count(); ++i) {
        if (listKey(SMAdvFctImgC, i) == QLatin1String("Return")) {
            // Removing an entry shifts the following ones, so the loop ends at once instead of
            // going on with stale indices.
            SMAdvFctImgC->removeItem(i);
            return;
        }
    }
}

// One button, five outcomes, tested in this order: no drive, controller parameters shown (read
// again), summary page (close the window), caption other than "Quit" (back to the summary), and
// "Quit" (leave the wizard or the new motor). Reordering the tests changes what a click does.
void ParSetupFrmOpt::ParSetCancelCmd_Click()
{
    Handler guard(this);
    State &st = state();
    // Comes first because the paths below read from the drive.
    if (!drive().DriveOnline) {
        cancelWithoutDrive();
        return;
    }
    qint32 all = 31;
    if (controllerParametersShown()) {
        RefreshParamInfo(all);
        return;
    }
    if (ParSetupSSTab->currentIndex() == 0) {
        unload();
        return;
    }
    enableAllTabs();

    if (ParSetCancelCmd->text() != kQuit) {
        StartWzrdcmd->setVisible(true);
        ParSetNextCmd->setVisible(false);
        ParSetNextCmd->setEnabled(true);
        showPage(0);
        st.SMSelectedItem = 0;
        // The "Back to advanced functions" entry belongs to the view that this closes.
        removeReturnEntry();
        setListText(SMAdvFctImgC, kAdvancedFunctions);
        LeaveWizardMode();
        MotorListFrm[0]->setVisible(true);
        {
            // Clearing the list moves its index to -1 and would report this as a selection change.
            // The blocker lives only inside these braces, so signals work again for the two load
            // calls.
            const QSignalBlocker blocker(SMMListCmbL);
            SMMListCmbL->clear();
        }
        LoadCatalogueMotor();
        LoadUserMotor();
        RefreshParamInfo(all);
        // Page 0 is already selected by the first call, so this one runs the page-change handler
        // directly and sets the buttons anew, after LeaveWizardMode and the refresh.
        showPage(0);
        return;
    }

    // Preset to Ok, so that only the wizard asks. Leaving a new motor goes straight on to the
    // reset below.
    int answer = MsgOk;
    if (st.WizardActivated) {
        answer = MsgBox(QStringLiteral("Do you really want to exit Wizard ?"), MsgButtons::OkCancel, MsgIcon::Exclamation);
    } else if (st.NewMotorActivated) {
        bool erase = true;
        MotorReset(erase);
        LeaveWizardMode();
    }
    if (answer == MsgOk) {
        Re_InitWizard();
        RefreshParamInfo(all);
    } else {
        // The user stays in the wizard, so "Next" must be usable.
        ParSetNextCmd->setEnabled(true);
    }
}

// Puts the page back to locked fields and an empty selection without reading the drive. With the
// caption "Quit" the window stays open and the caption returns to "Cancel"; the next click then
// closes the window.
void ParSetupFrmOpt::cancelWithoutDrive()
{
    State &st = state();
    peerWindows().setConnectCommandsEnabled(true);
    ParSetNextCmd->setVisible(false);
    ParSetNextCmd->setEnabled(true);
    ParSetCancelCmd->setEnabled(true);
    ParSetApplyCmd->setEnabled(true);
    ParSetApplyCmd->setVisible(false);
    bool lock = true;
    MParamLock(lock);
    LockMotorListFields(lock);
    MotorListFrm[1]->setVisible(false);
    SMMICatalogMsg[1]->setVisible(false);
    SMMListCmbL->setEnabled(true);
    SMAdvFctImgC->setEnabled(true);
    setListText(SMAdvFctImgC, kAdvancedFunctions);
    MParamFrm->setVisible(false);
    st.SMSelectedItem = 0;
    if (st.SMSelectedFrame) {
        // The frame is hidden before the pointer is dropped, since the pointer is what tells which
        // frame is open.
        st.SMSelectedFrame->setVisible(false);
        st.SMSelectedFrame = nullptr;
    }
    MotorResetHC();
    if (ParSetCancelCmd->text() == kQuit)
        ParSetCancelCmd->setText(QStringLiteral("Cancel"));
    else
        unload();
}

// ---- the wizard's start -----------------------------------------------------------------

void ParSetupFrmOpt::StartWzrdcmd_Click()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    if (s.DriveFaulty) {
        MsgBox(QStringLiteral("Drive Setup Wizard cannot be performed because the drive is faulty."), MsgButtons::Ok,
               MsgIcon::Critical);
        return;
    }
    if (!s.DriveConnected) {
        MsgBox(QStringLiteral("Communication is not OK. Please, try to establish it."), MsgButtons::Ok,
               MsgIcon::Critical, QStringLiteral("Velastro  -  Wizard Procedure"));
        return;
    }
    // Both status words are read afresh, so the question below depends on the drive's present
    // state and not on an older image. With bit 0x40 set in ParamMS and bit 0x80 clear in ParamSS,
    // no question is asked.
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    ReadDriveValue(QStringLiteral("MS"), s.ParamMS, 0xFFFF);
    // Software control not chosen, or the power stage on: the wizard takes the drive over.
    if (!(s.ParamMS & 0x40) || (s.ParamSS & 0x80)) {
        const int answer = MsgBox(QStringLiteral("Drive will be stopped and controlled by software.\r\n"
                                                       "Do you want to continue ?"),
                                        MsgButtons::OkCancel, MsgIcon::Exclamation,
                                        QStringLiteral("Velastro  -  Wizard Security"));
        if (answer != MsgOk)
            return;
    }
    // Sent only after the user's consent. The enable check follows them, and any result but 1 ends
    // the start while WizardActivated and the button captions are still unchanged.
    SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));
    SendDriveCommand(QStringLiteral("AR"));
    SendDriveCommand(QStringLiteral("DI"));
    linkUi().InfoMvtCtrlVSpeed();
    if (CheckEnableForMotion() != 1)
        return;

    ParSetCancelCmd->setText(kQuit);
    ParSetApplyCmd->setVisible(false);
    StartWzrdcmd->setVisible(false);
    ParSetNextCmd->setVisible(true);
    // Must be set before page 1 is selected below, since the page-change handler reads it to
    // choose the look of the buttons.
    st.WizardActivated = true;
    SMAdvFctImgC->setEnabled(false);
    SLAdvFctImgC->setEnabled(false);
    CurrntLoopFrm->setVisible(false);
    SMFeedBSFrm->setVisible(false);
    MParamFrm->setVisible(false);
    MParamFrm->setEnabled(false);
    CFLeadFrm->setVisible(false);
    SMMICatalogMsg[0]->setVisible(false);
    MotorListFrm[0]->setEnabled(true);
    MotorListFrm[0]->setVisible(true);
    peerWindows().setDriveControlFramesEnabled(false);
    peerWindows().setConnectCommandsEnabled(false);
    ParSetupSSTab->setCurrentIndex(1);
    SMNewMotorCmd->setVisible(true);
    // The frame was disabled above, so the selected motor's parameters can be seen but not edited.
    if (SMMListCmbL->currentIndex() != -1)
        MParamFrm->setVisible(true);
    // The frame of item 3 stays open. For the others the frame, the item number, the "Return"
    // entry and the list text are reset together, so that they keep describing the same view.
    if (st.SMSelectedFrame && st.SMSelectedItem != 3) {
        st.SMSelectedFrame->setVisible(false);
        st.SMSelectedFrame = nullptr;
        st.SMSelectedItem = 0;
        removeReturnEntry();
        setListText(SMAdvFctImgC, kAdvancedFunctions);
        MotorListFrm[0]->setEnabled(true);
        ParSetApplyCmd->setEnabled(false);
    }
    if (st.SLSelectedFrame) {
        st.SLSelectedFrame->setVisible(false);
        st.SLSelectedFrame = nullptr;
        st.SLSelectedItem = 0;
        // More entries than the base count means that an extra one stands at the top, so index 0
        // is removed. At the base count the list is left as it is.
        if (SLAdvFctImgC->count() > st.SLAdvFctBaseCount)
            SLAdvFctImgC->removeItem(0);
        setListText(SLAdvFctImgC, kAdvancedFunctions);
        AtuneFrm->setVisible(true);
    }
    // The pages change only through "Next >".
    disableAllTabs();
}

} // namespace quorra
