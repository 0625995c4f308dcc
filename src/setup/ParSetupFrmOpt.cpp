/*
 * Builds the setup window, wires its widgets to their handlers and puts it back to its normal
 * state after a wizard run or a new-motor entry. The constructor fills the control arrays and sets
 * the idle selections before it connects signals, since a selection set by the program is handled
 * like a click afterwards. Re_InitWizard builds on LeaveWizardMode, and both work on the shared
 * State as well as on the widgets. The small click handlers at the end send a setting to the drive
 * and keep the paired controls on different pages alike. The list helpers in between change a
 * combo box without losing its selection or its idle text.
 */
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "platform/ui/FieldWidths.h"
#include "setup/SetupUi.h"

#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace quorra {

namespace {
// Idle caption of both function lists. setListText shows it as a placeholder unless a list holds
// an entry with this very text.
const QString kAdvancedFunctions = QStringLiteral("Advanced Functions");
} // namespace

// The one State is built on the first call and shared by every instance of the window, so a
// reopened window starts with the values the last one left. The reference members in the header
// bind to it before the constructor body runs. Its frame pointers are QPointers, which turn null
// when the widgets of a closed window are destroyed.
ParSetupFrmOpt::State &ParSetupFrmOpt::state()
{
    static State s;
    return s;
}

// Order matters here: setupUi creates the widgets that the arrays point to, and the connect calls
// come last so that the selections set in between do not run the list handlers.
ParSetupFrmOpt::ParSetupFrmOpt()
{
    setupUi(this);
    // Slot 0 stays null so that Setup_1 to Setup_6 keep their own numbers as index.
    Setup = {nullptr, Setup_1, Setup_2, Setup_3, Setup_4, Setup_5, Setup_6};
    MotorListFrm = {MotorListFrm_0, MotorListFrm_1, MotorListFrm_2};
    MListTxt = {MListTxt_0, MListTxt_1, MListTxt_2, MListTxt_3, MListTxt_4,
                MListTxt_5, MListTxt_6, MListTxt_7, MListTxt_8, MListTxt_9};
    MListLab = {MListLab_0, MListLab_1, MListLab_2, MListLab_3, MListLab_4,
                MListLab_5, MListLab_6, MListLab_7, MListLab_8, MListLab_9};
    SMMICatalogMsg = {SMMICatalogMsg_0, SMMICatalogMsg_1};
    SLAFCPGainsFrm = {SLAFCPGainsFrm_0, SLAFCPGainsFrm_1};
    SLAFCPGainsLab = {SLAFCPGainsLab_0, SLAFCPGainsLab_1, SLAFCPGainsLab_2, SLAFCPGainsLab_3, SLAFCPGainsLab_4,
                      SLAFCPGainsLab_5, SLAFCPGainsLab_6, SLAFCPGainsLab_7, SLAFCPGainsLab_8, SLAFCPGainsLab_9};
    SLAFCPGainsTxt = {SLAFCPGainsTxt_0, SLAFCPGainsTxt_1, SLAFCPGainsTxt_2, SLAFCPGainsTxt_3, SLAFCPGainsTxt_4,
                      SLAFCPGainsTxt_5, SLAFCPGainsTxt_6, SLAFCPGainsTxt_7, SLAFCPGainsTxt_8, SLAFCPGainsTxt_9};
    SLAFCPGainsHScrl = {SLAFCPGainsHScrl_0, SLAFCPGainsHScrl_1, SLAFCPGainsHScrl_2, SLAFCPGainsHScrl_3,
                        SLAFCPGainsHScrl_4, SLAFCPGainsHScrl_5, SLAFCPGainsHScrl_6, SLAFCPGainsHScrl_7,
                        SLAFCPGainsHScrl_8, SLAFCPGainsHScrl_9};

    // Drop-down lists start without a selection; the two function lists show their idle
    // text.
    for (QComboBox *c : {SMMListCmbL, SMMTypeImgC, CLimURatdCmb, CLimIMaxCmb, SMAdvFctImgC, SLAdvFctImgC})
        c->setCurrentIndex(-1);
    setListText(SMAdvFctImgC, kAdvancedFunctions);
    setListText(SLAdvFctImgC, kAdvancedFunctions);
    // The summary page's commands line up at one width on the right of their frames; the
    // window's own commands take one width too.
    for (QPushButton *b : {GISMMSelectCmd, GICLModifCmd, GIAIModifCmd, GIEOModifCmd}) {
        if (QLayout *l = b->parentWidget()->layout())
            l->setAlignment(b, Qt::AlignRight);
    }
    giveSameWidth({GISMMSelectCmd, GICLModifCmd, GIAIModifCmd, GIEOModifCmd});
    giveSameWidth({ParSetNextCmd, StartWzrdcmd, ParSetApplyCmd, ParSetCancelCmd, ParSetCloseCmd});
    // "Start Wizard" answers the Escape key.
    StartWzrdcmd->setShortcut(QKeySequence(Qt::Key_Escape));
    // Must be set before connectHandlers: the tab signal carries the new index alone, and lastTab_
    // supplies the page being left.
    lastTab_ = ParSetupSSTab->currentIndex();
    // The "Sensor Type" frame belongs to the entry of a new user motor; the functions that
    // show it hide it again.
    MotorListFrm[2]->setVisible(false);

    connectHandlers();
    connectPageHandlers();
    connectAdvancedFunctionHandlers();
    connectServoLoopHandlers();
}

void ParSetupFrmOpt::Form_Unload()
{
    // Leaving the window during the wizard or a new-motor entry gives the drive control back
    // to the panels and the main window.
    peerWindows().setDriveControlFramesEnabled(true);
    peerWindows().setConnectCommandsEnabled(true);
}

// ---- window modes -----------------------------------------------------------------------

void ParSetupFrmOpt::Re_InitWizard()
{
    // Full reset to the first page. It goes further than LeaveWizardMode, which leaves
    // WizardActivated, the page shown and the servo loop function as they are.
    Handler guard(this);
    State &st = state();
    LeaveWizardMode();
    ParSetCancelCmd->setText(QStringLiteral("Cancel"));
    ParSetApplyCmd->setVisible(true);
    StartWzrdcmd->setVisible(true);
    ParSetNextCmd->setVisible(false);
    ParSetNextCmd->setEnabled(true);
    ParSetApplyCmd->setEnabled(false);
    // Both flags are cleared before the page changes, because setCurrentIndex runs
    // ParSetupSSTab_Click at once when another page was shown.
    st.WizardActivated = false;
    st.NewMotorActivated = false;
    ParSetupSSTab->setCurrentIndex(0);
    st.WizardStep = 0;
    SMAdvFctImgC->setEnabled(true);
    SLAdvFctImgC->setEnabled(true);
    SMNewMotorCmd->setVisible(true);
    SMNewMotorCmd->setEnabled(true);
    SpLimFrm->setVisible(true);
    for (int i = 0; i < ParSetupSSTab->count(); ++i)
        ParSetupSSTab->setTabEnabled(i, true);
    MParamFrm->setEnabled(true);
    CFLeadFrm->setVisible(false);
    SMFeedBSFrm->setVisible(false);
    CurrntLoopFrm->setVisible(false);
    MotorListFrm[0]->setVisible(true);
    MotorListFrm[1]->setVisible(false);
    SMMListCmbL->setEnabled(true);
    st.CTNPClickConfirm = true;
    SMTSensorFrm->setVisible(false);
    peerWindows().setDriveControlFramesEnabled(true);
    peerWindows().setConnectCommandsEnabled(true);
    // An open servo loop function is closed here: its frame is hidden, the first entry of its list
    // is removed, the idle text comes back and the auto-tuning frame takes its place. Without an
    // open function the list must stay untouched, or it would lose a regular entry.
    if (st.SLSelectedFrame) {
        st.SLSelectedFrame->setVisible(false);
        st.SLSelectedFrame = nullptr;
        st.SLSelectedItem = 0;
        if (SLAdvFctImgC->count() > 0)
            SLAdvFctImgC->removeItem(0);
        setListText(SLAdvFctImgC, kAdvancedFunctions);
        AtuneFrm->setVisible(true);
    }
}

void ParSetupFrmOpt::LeaveWizardMode()
{
    Handler guard(this);
    State &st = state();
    st.NewMotorActivated = false;
    ParSetCancelCmd->setText(QStringLiteral("Cancel"));
    StartWzrdcmd->setVisible(true);
    MParamFrm->setEnabled(true);
    MParamFrm->setVisible(true);
    ParSetNextCmd->setVisible(false);
    ParSetApplyCmd->setVisible(true);
    SMNewMotorCmd->setEnabled(true);
    SMMListCmbL->setEnabled(true);
    SMAdvFctImgC->setEnabled(true);
    // With this flag set, a change of the temperature sensor button writes "HW" to the drive
    // again; see temperatureSensorClicked.
    st.CTNPClickConfirm = true;
    SMTSensorFrm->setVisible(false);
    SMMICatalogMsg[0]->setVisible(false);

    // A catalogue motor has no identifier of the user's; no selection counts as one too.
    if (SMMListCmbL->currentIndex() < st.CatalogueListCount) {
        // With 40 catalogue motors, indices -1 to 39 come here, and index 40 is the first entry
        // after the catalogue.
        MListTxt[7]->clear();
        MListTxt[7]->setVisible(false);
        MListLab[7]->setVisible(false);
    } else {
        MListTxt[7]->setVisible(true);
        MListLab[7]->setVisible(true);
    }
    // LockMotorListFields takes a reference to a non-const bool, so a literal true would not
    // compile.
    bool lock = true;
    LockMotorListFields(lock);

    peerWindows().setDriveControlFramesEnabled(true);
    peerWindows().setConnectCommandsEnabled(true);
    for (int i = 0; i < ParSetupSSTab->count(); ++i)
        ParSetupSSTab->setTabEnabled(i, true);
    MotorListFrm[1]->setVisible(false);
    st.WizardStep = 0;

    // Item 3 is the motor parameter frame. Any other function still open is hidden first, so that
    // two frames of the motor page are not shown together; item and frame pointer must change as a
    // pair.
    if (st.SMSelectedItem != 3) {
        if (st.SMSelectedFrame)
            st.SMSelectedFrame->setVisible(false);
        st.SMSelectedItem = 3;
        MParamFrm->setVisible(true);
        st.SMSelectedFrame = MParamFrm;
    }
}

// ---- lists ------------------------------------------------------------------------------

QString ParSetupFrmOpt::listKey(const QComboBox *list, int index)
{
    // An index without an entry, such as -1 for no selection, gives an empty key.
    return list->itemData(index).toString();
}

// Selects the entry with exactly this text, or else shows the text as a placeholder with nothing
// selected. Either way the current index may change, which runs a connected handler.
void ParSetupFrmOpt::setListText(QComboBox *list, const QString &text)
{
    const int found = list->findText(text);
    if (found >= 0) {
        list->setCurrentIndex(found);
        return;
    }
    list->setPlaceholderText(text);
    list->setCurrentIndex(-1);
}

void ParSetupFrmOpt::insertListEntry(QComboBox *list, int position, const QString &key, const QString &text)
{
    // Positions count from 1; one beyond the end appends.
    const int index = qBound(0, position - 1, list->count());
    // Signals stay blocked until the function returns, so neither the insertion nor the restored
    // selection counts as a click.
    const QSignalBlocker blocker(list);
    // Noted before the insertion, because a combo box may select the first item put into an empty
    // list by itself; the idle state is then put back.
    const bool idle = list->currentIndex() < 0;
    list->insertItem(index, text, key);
    if (idle)
        list->setCurrentIndex(-1);
}

void ParSetupFrmOpt::addSortedItem(QComboBox *list, const QString &text, int data)
{
    // The list keeps itself sorted by its text; adding an entry is no click.
    int index = 0;
    // Equal texts count as smaller, so a duplicate goes behind those already listed. The scan
    // stops at the first greater text and therefore relies on the list being in case-insensitive
    // order already.
    while (index < list->count() && QString::compare(list->itemText(index), text, Qt::CaseInsensitive) <= 0)
        ++index;
    const QSignalBlocker blocker(list);
    const int selected = list->currentIndex();
    list->insertItem(index, text, data);
    // Keeps the same entry selected: with entry 4 selected, an insertion at 2 moves the selection
    // to 5, while an insertion at 6 leaves it at 4.
    list->setCurrentIndex(selected < 0 ? -1 : (selected >= index ? selected + 1 : selected));
}

// ---- handlers ---------------------------------------------------------------------------

void ParSetupFrmOpt::connectHandlers()
{
    connect(StartWzrdcmd, &QPushButton::clicked, this, [this] { StartWzrdcmd_Click(); });
    connect(ParSetNextCmd, &QPushButton::clicked, this, [this] { ParSetNextCmd_Click(); });
    connect(ParSetCancelCmd, &QPushButton::clicked, this, [this] { ParSetCancelCmd_Click(); });
    connect(ParSetCloseCmd, &QPushButton::clicked, this, [this] { ParSetCloseCmd_Click(); });
    connect(SMNewMotorCmd, &QPushButton::clicked, this, [this] { SMNewMotorCmd_Click(); });
    connect(ParSetApplyCmd, &QPushButton::clicked, this, [this] { ParSetApplyCmd_Click(); });
    connect(CLoopCalcCmd, &QPushButton::clicked, this, [this] { CLoopCalcCmd_Click(); });
    connect(CFLeadCalcCmd, &QPushButton::clicked, this, [this] { CFLeadCalcCmd_Click(); });
    connect(ParSetupSSTab, &QTabWidget::currentChanged, this, [this](int index) {
        const qint16 previous = qint16(lastTab_);
        // Updated before the handler runs, so that a further page change made inside it gets the
        // right previous page.
        lastTab_ = index;
        ParSetupSSTab_Click(previous);
    });

    // Lists: setting the selection from the program is handled as a click.
    connect(SMMListCmbL, &QComboBox::currentIndexChanged, this, [this] { SMMListCmbL_click(); });
    connect(SMMTypeImgC, &QComboBox::currentIndexChanged, this, [this] { SMMTypeImgC_Click(); });
    connect(CLimURatdCmb, &QComboBox::currentIndexChanged, this, [this] { CLimURatdCmb_Click(); });
    connect(CLimIMaxCmb, &QComboBox::currentIndexChanged, this, [this] { CLimIMaxCmb_Click(); });

    // Option buttons are "clicked" when they become selected, by the user or the program;
    // check boxes on every change of their state.
    auto onSelect = [this](QRadioButton *b, auto handler) {
        // A change within a group toggles two buttons, one off and one on. Reacting to "on" alone
        // runs one handler for each choice, and setting a button that is already checked runs
        // none.
        connect(b, &QRadioButton::toggled, this, [handler](bool on) {
            if (on)
                handler();
        });
    };
    onSelect(SMCTNBtn, [this] { temperatureSensorClicked(false); });
    onSelect(SMCTPBtn, [this] { temperatureSensorClicked(true); });
    onSelect(AtuneCtrlPBtn, [this] { controllerTypeClicked("MU"); });
    onSelect(AtuneCtrlPIBtn, [this] { controllerTypeClicked("MV"); });
    onSelect(AtuneCtrlPI2Btn, [this] { controllerTypeClicked("MW"); });
    onSelect(AtuneCtrlPosBtn, [this] { controllerTypeClicked("MI"); });
    onSelect(AtuneTime0Btn, [this] { autoTuneIntervalClicked(0); });
    onSelect(AtuneTime1Btn, [this] { autoTuneIntervalClicked(1); });
    onSelect(AtuneTime2Btn, [this] { autoTuneIntervalClicked(2); });
    onSelect(SLAFCPTime0Btn, [this] { controllerIntervalClicked(0); });
    onSelect(SLAFCPTime1Btn, [this] { controllerIntervalClicked(1); });
    onSelect(SLAFCPTime2Btn, [this] { controllerIntervalClicked(2); });

    // While the automatic choice is ticked, the three interval buttons cannot be picked by hand;
    // their present selection is kept.
    connect(AtuneTimeASelChk, &QCheckBox::toggled, this, [this](bool on) {
        for (QRadioButton *b : {AtuneTime0Btn, AtuneTime1Btn, AtuneTime2Btn})
            b->setEnabled(!on);
    });
    connect(SLCPAntiResChk, &QCheckBox::toggled, this, [this](bool on) {
        Handler guard(this);
        SendDriveCommandHex(QStringLiteral("FR"), qint16(on ? 1 : 0));
    });
    connect(CoggingTCompChk, &QCheckBox::toggled, this, [this](bool on) {
        Handler guard(this);
        SendDriveCommandHex(QStringLiteral("CC"), qint16(on ? 1 : 0));
    });

    // Change marks of the motor parameter frame: an edit, by the user or the program,
    // marks the frame as changed.
    auto mark = [] { state().ParamMoteurModifies = true; };
    for (QLineEdit *e : {MParamGPoleTxt, MPFBResOffsTxt, MPFBResolTxt, MPramCFLAFTxt, MPCLoopIDPTxt,
                         MPCLoopIDITxt, MPCLoopIQPTxt, MPCLoopIQITxt})
        connect(e, &QLineEdit::textChanged, this, mark);
    for (QRadioButton *b : {MParamGFOrder1Opt, MParamGFOrder2Opt})
        connect(b, &QRadioButton::toggled, this, [mark](bool on) {
            if (on)
                mark();
        });
    connect(MPFBROWiringChk, &QCheckBox::toggled, this, mark);

    // The two pairs of temperature thresholds follow each other.
    auto twin = [this](QLineEdit *from, QLineEdit *to) {
        // The comparison ends the echo: "120" typed in one field is copied to the other, whose own
        // handler then finds equal texts. Text that fails the number check is not copied, so the
        // two fields can differ during typing.
        connect(from, &QLineEdit::textChanged, this, [to](const QString &text) {
            if (IsNumberInRange(text, 0.0) && to->text() != text)
                to->setText(text);
        });
    };
    twin(SMWarTxt, SMMPWarTxt);
    twin(SMMPWarTxt, SMWarTxt);
    twin(SMErrTxt, SMMPErrTxt);
    twin(SMMPErrTxt, SMErrTxt);
}

void ParSetupFrmOpt::temperatureSensorClicked(bool ctp)
{
    Handler guard(this);
    DriveState &s = drive();
    if (state().CTNPClickConfirm) {
        // The word is read first because one bit of it changes and the others must be kept: 0x0023
        // becomes 0x1023 for CTP, and 0x1023 becomes 0x0023 for CTN. With CTNPClickConfirm false
        // the drive is left alone and just the twin button follows.
        ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
        if (ctp)
            s.ParamHW |= 0x1000;
        else
            s.ParamHW &= ~0x1000;
        SendDriveCommandHex(QStringLiteral("HW"), s.ParamHW);
    }
    (ctp ? SMMPCTPBtn : SMMPCTNBtn)->setChecked(true);
}

void ParSetupFrmOpt::controllerTypeClicked(const char *mnemonic)
{
    Handler guard(this);
    // Lets the program set the controller buttons without sending a command, as long as the clicks
    // are not armed.
    if (!drive().ControllerClicksArmed)
        return;
    SendDriveCommand(QLatin1String(mnemonic));
    if (state().ControllerClickRefresh) {
        // Page bit 16 is the servo loop page. RefreshParamInfo takes its mask by reference, hence
        // the variable.
        qint32 servoLoop = 16;
        RefreshParamInfo(servoLoop);
    }
}

// Sends nothing itself: checking the twin button runs controllerIntervalClicked, which sends "RR".
// For AtuneTime1Btn that is "RR" with 1. If the twin is checked already, no signal follows and
// nothing is sent.
void ParSetupFrmOpt::autoTuneIntervalClicked(int code)
{
    QRadioButton *twin[] = {SLAFCPTime0Btn, SLAFCPTime1Btn, SLAFCPTime2Btn};
    twin[code]->setChecked(true);
}

void ParSetupFrmOpt::controllerIntervalClicked(int code)
{
    Handler guard(this);
    SendDriveCommandHex(QStringLiteral("RR"), qint16(code));
    QRadioButton *twin[] = {AtuneTime0Btn, AtuneTime1Btn, AtuneTime2Btn};
    // Checking the twin calls autoTuneIntervalClicked, which finds this button checked already, so
    // the chain ends there. The code is used as an array index and must be 0, 1 or 2.
    twin[code]->setChecked(true);
}

} // namespace quorra
