// The setup window's loading: the window is brought into step with the connection, laid
// out for the drive's family, kind and firmware, and filled from the drive.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/Numbers.h"
#include "setup/DriveRating.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSignalBlocker>

#include <cmath>

namespace quorra {

namespace {

// Rebuilds the whole setup window each time it loads. Form_Load closes what the last run left
// open, resets the shared state and then takes one of two ways: loadOnline lays out the pages for
// the connected drive, loadUserMotorEditing leaves only the motor page for editing user motors. On
// line, the layout methods read the words they depend on, decide what is shown and store ratings
// and bounds in the state. Motor lists and values come last, when the pages have their final form.
const QString kAdvancedFunctions = QStringLiteral("Advanced Functions");

void setShown(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

void setEnabledAll(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}

} // namespace

// Can run again on a window that was used before, so nothing here relies on the state of a new
// one: lists are emptied before they are filled, and flags are set in both directions.
void ParSetupFrmOpt::Form_Load()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    centreOnScreen();
    // Needs the selected items and frames of the last run, so it comes before they are reset
    // below.
    closeOpenFunctions();

    st.GainSliderLastValues.fill(0.0);
    st.SLGainValues.fill(0.0);
    st.SMSelectedFrame = nullptr;
    st.SLSelectedFrame = nullptr;
    st.SMSelectedItem = 0;
    st.SLSelectedItem = 0;
    // The value -2 survives the load; every other one becomes -1, no motor selected.
    if (st.SMSelectedMotor != -2)
        st.SMSelectedMotor = -1;
    st.UserMotorSelected = false;
    // Cleared here too, so that the range lists react again whatever happened in the last run.
    st.RangeComboBusy = false;
    s.ControllerClicksArmed = true;
    st.CTNPClickConfirm = true;
    st.WizardStep = 0;
    st.WizardActivated = false;
    st.NewMotorActivated = false;
    st.MouseClick = false;
    st.SLGainsSend = true;
    st.ControllerClickRefresh = true;

    SMMPTSensorFrm->setVisible(false);
    SMMListCmbL->clear();
    SMAdvFctImgC->clear();
    SMMTypeImgC->clear();
    SLAdvFctImgC->clear();
    setListText(SMAdvFctImgC, kAdvancedFunctions);
    setListText(SLAdvFctImgC, kAdvancedFunctions);

    // The motor identifier field is for user motors (and for the user-motor editor).
    if (SMMListCmbL->currentIndex() >= st.CatalogueListCount || !s.DriveOnline) {
        setShown({MListTxt[7], MListLab[7]}, true);
    } else {
        // Emptied before it is hidden, so no identifier typed for a user motor stays behind
        // unseen.
        MListTxt[7]->clear();
        setShown({MListTxt[7], MListLab[7]}, false);
    }

    // Goes in first for both ways of loading. On line, later entries are put at positions 1 and 2
    // and push it further down.
    insertListEntry(SMAdvFctImgC, 1, QStringLiteral("MUListShow"), QStringLiteral("Show the user motors list"));

    if (s.DriveOnline)
        loadOnline();
    else
        loadUserMotorEditing();
}

// Acts only where an item number and a frame are both set, so it does nothing on the first load.
// On the servo loop side the auto-tuning frame returns in place of the closed one.
void ParSetupFrmOpt::closeOpenFunctions()
{
    State &st = state();
    if (st.SMSelectedItem != 0 && st.SMSelectedFrame) {
        st.SMSelectedFrame->setVisible(false);
        setListText(SMAdvFctImgC, kAdvancedFunctions);
    }
    if (st.SLSelectedItem != 0 && st.SLSelectedFrame) {
        st.SLSelectedFrame->setVisible(false);
        AtuneFrm->setVisible(true);
        setListText(SLAdvFctImgC, kAdvancedFunctions);
    }
}

// ---- a drive on line (or offline mode) --------------------------------------------------

void ParSetupFrmOpt::loadOnline()
{
    State &st = state();
    DriveState &s = drive();

    st.MoteurNonSauve = false;
    st.SMAdvFctBaseCount = 3;
    st.IdMotorfromVar = 2;
    ParSetupSSTab->setCurrentIndex(0);
    ParSetApplyCmd->setEnabled(false);
    bool unlocked = false;
    MParamLock(unlocked);

    // Read before the layouts, because bit 0x100 of this word sets the cogging compensation box
    // further down.
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
    if (s.DriveIsPositioner)
        SpLimRatdSpLab->setText(QStringLiteral("Maximum speed (rpm)"));

    // The same condition switches these widgets on and off, so a change of drive between two loads
    // leaves none of them behind.
    setShown({MPFBPulsesInterpChk, MPFBZeroMarkPLab, MPFBZeroMarkPTxt}, s.ParamFA == 1 || isNewerFamily2(s));
    layoutMotorFeedback();

    if (s.ParamFA == 2) {
        // The two frames exclude each other: family 2 gets the current loop, families 0 and 1 the
        // phase lead. Any other family runs neither layout method.
        MPCLoopFrm->setVisible(true);
        MPramCFLeadFrm->setVisible(false);
        layoutFamily2Rating();
    } else if (s.ParamFA == 0 || s.ParamFA == 1) {
        layoutPhaseLeadFamilies();
    }

    layoutCurrentLimitPage();
    layoutSpeedLimitPage();
    // The entries go in by position, so the order of the calls shapes the list. Family 2 ends with
    // the current loop, auto-phasing and the user motors; the others with auto-phasing, the phase
    // lead and the user motors. That makes the three entries counted in SMAdvFctBaseCount.
    insertListEntry(SMAdvFctImgC, 1, QStringLiteral("Autophasing"), QStringLiteral("Auto-phasing procedure"));
    layoutEncoderOutputPage();
    if (s.ParamFA == 2)
        insertListEntry(SMAdvFctImgC, 1, QStringLiteral("CLoopAdj"), QStringLiteral("Current loop adjustment"));
    else
        insertListEntry(SMAdvFctImgC, 2, QStringLiteral("CFLeadC"), QStringLiteral("Current phase lead calculation"));

    Re_InitWizard();
    // The parameter frame counts as an open function from the start, so the next load closes it
    // through closeOpenFunctions.
    st.SMSelectedItem = 3;
    MParamFrm->setVisible(true);
    st.SMSelectedFrame = MParamFrm;

    insertListEntry(SLAdvFctImgC, 1, QStringLiteral("CtrlParam"), QStringLiteral("Controller Parameters"));
    layoutCoggingFrame();
    const bool cogging = qualifiesForCogging(s);
    if (cogging) {
        insertListEntry(SLAdvFctImgC, 2, QStringLiteral("CoggingTC"), QStringLiteral("Cogging torque compensation"));
        CoggingTCompChk->setChecked(s.ParamSS & 0x100);
    }
    // Counts the cogging entry, except on a drive of family 0 with DriveTypeIs3, where the count
    // stays 1 although the entry is there.
    st.SLAdvFctBaseCount = (cogging && !(s.ParamFA == 0 && s.DriveTypeIs3)) ? 2 : 1;

    layoutAutoTuningFrame();
    layoutGainRows();

    // Catalogue motors go in before user motors, since an index from CatalogueListCount upward is
    // taken for a user motor.
    LoadCatalogueMotor();
    LoadUserMotor();
    qint32 allPages = 31;
    RefreshParamInfo(allPages);
}

// Finds the sensor first, reading only the words the route needs, and then sets the captions from
// it. A drive on neither encoder route is taken to have a resolver, without any reading.
void ParSetupFrmOpt::layoutMotorFeedback()
{
    DriveState &s = drive();
    const FeedbackRoute route = feedbackRouteOf(s);
    MotorSensor sensor = MotorSensor::Resolver;
    if (route == FeedbackRoute::IncrementalEncoder) {
        ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
        sensor = MotorSensor::Encoder;
    } else if (route == FeedbackRoute::NewerFamily2) {
        ReadDriveValue(QStringLiteral("FB"), s.ParamFB, 0xFFFF);
        if (hasSinCosTrackWord(s))
            ReadDriveValue(QStringLiteral("MT"), s.ParamMT, 0xFFFF);
        // "FB" decides the sensor, together with "MT" on drives that have that word. "CA" is read
        // afterwards, as only an encoder needs it.
        sensor = newerFamily2SensorOf(s.ParamFB, s.ParamMT);
        if (sensor == MotorSensor::Encoder)
            ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
    }

    peerWindows().setFeedbackLabel(feedbackLabelOf(sensor));
    if (sensor != MotorSensor::Encoder) {
        // Resolver and SinCos tracks share this branch: both have one offset and no resolution, so
        // only the wording differs.
        const bool tracks = sensor == MotorSensor::SinCosTracks;
        MPFBInfoLab->setText(tracks ? QStringLiteral("SinCos tracks") : QStringLiteral("Single turn absolute resolver"));
        // The summary copies the text from the page, so this has to follow the line that sets it.
        GISMFBInfoLab->setText(MPFBInfoLab->text());
        MPFBResOffsLab->setText(tracks ? QStringLiteral("Position offset (0-360°)")
                                       : QStringLiteral("Resolver offset (0-360°)"));
        if (tracks)
            GISMResOffsLab->setText(QStringLiteral("Position offset:"));
        setShown({MPFBResOffsLab, MPFBResOffsTxt}, true);
        setShown({MPFBROWiringChk, MPFBResolLab, MPFBResolTxt, GISMResolLab, GISMResolTLab}, false);
        if (route == FeedbackRoute::ResolverDrive && s.ParamFA == 2) {
            SMMPTSensorFrm->setVisible(true);
            setEnabledAll({SMMPWarLab, SMMPWarTxt, SMMPErrLab, SMMPErrTxt}, s.DriveTypeIs3);
        }
    } else {
        setShown({MPFBResolLab, MPFBResolTxt, GISMResolLab, GISMResolTLab}, true);
        MPFBResolLab->setText(route == FeedbackRoute::IncrementalEncoder
                                  ? QStringLiteral("Resolution (ppr) 500-1000000")
                                  : newerEncoderResolutionCaption(s));
        // Relies on "CA" having been read above. The description may leave parts open: a missing
        // text or an undecided offset row keeps what the window shows already.
        const EncoderDescription d = encoderDescriptionOf(s.ParamCA);
        if (d.info)
            MPFBInfoLab->setText(*d.info);
        if (d.offsetRowShown)
            setShown({MPFBResOffsLab, MPFBResOffsTxt, GISMResOffsLab, GISMResOffsTLab, MPFBROWiringChk, GISMROWiringLab},
                 *d.offsetRowShown);
        if (!d.offsetCaption.isEmpty()) {
            MPFBResOffsLab->setText(d.offsetCaption);
            GISMResOffsLab->setText(d.summaryOffsetCaption);
        }
        GISMFBInfoLab->setText(MPFBInfoLab->text());
        SMFBInfoLab->setText(MPFBInfoLab->text());
    }
    // Stands outside the sensor branches, because a newer family 2 drive gets this frame with any
    // sensor.
    if (route == FeedbackRoute::NewerFamily2) {
        SMMPTSensorFrm->setVisible(true);
        setEnabledAll({SMMPWarLab, SMMPWarTxt, SMMPErrLab, SMMPErrTxt}, true);
    }
}

// Family 2 reports its rating, so both range lists get one entry each and are locked. Filling them
// does not disturb the rating, as both click handlers return at once for this family.
void ParSetupFrmOpt::layoutFamily2Rating()
{
    State &st = state();
    DriveState &s = drive();
    // layoutCurrentLimitPage makes the same test to show the second maximum; the two must agree,
    // or a caption is set for a hidden field.
    const bool twoMaxima = s.DriveModelText == QLatin1String("GWY1-8");

    ReadDriveValue(QStringLiteral("IZ"), s.ParamIZ, 0xFFFF);
    CLimURatdCmb->clear();
    CLimIMaxCmb->clear();
    st.DriveModelName = driveModelPrefixOf(s);

    if (twoMaxima) {
        CLimMaxCLab->setText(QStringLiteral("Maximum current (A)  Rotation in positive direction"));
        CLimMaxC2Lab->setText(QStringLiteral("Maximum current (A)  Rotation in negative direction"));
        GICLMaxCLab->setText(QStringLiteral("        Maximum current (A) :"));
        GICLMaxCT2Lab->setVisible(true);
    } else {
        CLimMaxCLab->setText(QStringLiteral("Maximum current (A)"));
        GICLMaxCLab->setText(QStringLiteral("        Maximum current (A) :"));
    }
    CLimRatdCLab->setText(QStringLiteral("Rated current (A)"));
    GICLRatdLab->setText(QStringLiteral("        Rated current (A) :"));

    const Family2Rating rating = family2RatingOf(s.ParamIZ);
    if (rating.is400V) {
        drive().URating = 2;
        // On 400 V drives the factors are smaller by the square root of 3: 19 becomes about 10.97
        // and 36 about 20.78.
        const float p = static_cast<float>(19.0 / std::sqrt(3.0));
        const float i = static_cast<float>(36.0 / std::sqrt(3.0));
        st.KZ1Factor = st.KZ2Factor = p;
        st.KY1Factor = st.KY2Factor = i;
    } else {
        st.KZ1Factor = st.KZ2Factor = 19.0f;
        st.KY1Factor = st.KY2Factor = 36.0f;
        drive().URating = 1;
    }
    CLimURatdCmb->addItem(rating.voltageEntry);
    st.IRating = rating.IRating;
    CLimIMaxCmb->addItem(rating.currentEntry);
    SMCLARatingTLab->setText(rating.ratingLabel);
    peerWindows().setDriveId(family2DriveNameOf(s));
    // The captions were set to amperes above. Without a known rating there is nothing to convert
    // with, so they are changed to percent.
    if (!rating.known)
        showPercentLimitCaptions(twoMaxima);
    if (!s.DriveModelText.isEmpty() && !s.OfflineMode)
        peerWindows().showCustomModelName(s.DriveModelText);

    CLimURatdCmb->setCurrentIndex(0);
    CLimIMaxCmb->setCurrentIndex(0);
    st.ILIndex = 0;
    st.ULIndex = 0;
    CLimURatdCmb->setEnabled(false);
    CLimIMaxCmb->setEnabled(false);

    ReadDriveValue(QStringLiteral("KZ1"), s.ParamKZ1, 0xFFFF);
    ReadDriveValue(QStringLiteral("KZ2"), s.ParamKZ2, 0xFFFF);
    ReadDriveValue(QStringLiteral("KY1"), s.ParamKY1, 0xFFFF);
    ReadDriveValue(QStringLiteral("KY2"), s.ParamKY2, 0xFFFF);
    // Copies of the four words as read at loading, kept apart from the drive state.
    st.v_KZ1SV = s.ParamKZ1;
    st.v_KZ2SV = s.ParamKZ2;
    st.v_KY1SV = s.ParamKY1;
    st.v_KY2SV = s.ParamKY2;

    // The calculated gains start at 0, and the fields of the motor page take their text from
    // these.
    for (QLineEdit *e : {SMCLoopIDPTxt, SMCLoopIDITxt, SMCLoopIQPTxt, SMCLoopIQITxt})
        e->setText(QStringLiteral("0"));
    MPCLoopIDPTxt->setText(SMCLoopIDPTxt->text());
    MPCLoopIDITxt->setText(SMCLoopIDITxt->text());
    MPCLoopIQPTxt->setText(SMCLoopIQPTxt->text());
    MPCLoopIQITxt->setText(SMCLoopIQITxt->text());
}

// The counterpart of layoutFamily2Rating for drives that do not report a rating: besides the phase
// lead it restores the range the user chose.
void ParSetupFrmOpt::layoutPhaseLeadFamilies()
{
    State &st = state();
    DriveState &s = drive();

    CFLeadTxt->setText(QStringLiteral("0"));
    ReadDriveValue(QStringLiteral("AF"), s.ParamAF, 0xFFFF);
    st.v_AFSV = s.ParamAF;
    // Scales the word for display: 16384 shows as 0.75.
    MPramCFLAFTxt->setText(formatPattern(s.ParamAF * 0.000045777, QStringLiteral("0.0#")));
    if (s.ParamFA == 1) {
        ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
        ReadDriveValue(QStringLiteral("CH"), s.ParamCH, 0xFFFF);
        // The answer to "RC" goes into ParamRX here, with a copy in v_ResCodSV.
        ReadDriveValue(QStringLiteral("RC"), s.ParamRX, 0xFFFFFFFF);
        st.v_ResCodSV = s.ParamRX;
        // Seven digits are enough for 1000000, the highest resolution named in the caption of an
        // incremental encoder.
        MPFBResolTxt->setMaxLength(7);
    }
    MPCLoopFrm->setVisible(false);
    MPramCFLeadFrm->setVisible(true);

    // The range chosen earlier in this run comes back without the current choice being
    // made again.
    restoreDesignRangeList();
    if (drive().URating != -1) {
        // CLimURatdCmb_Click sets IRating to -1 and refills the current list. So the rating is
        // kept aside, the voltage is selected before the current, and RangeComboBusy stops
        // CLimIMaxCmb_Click from applying the limits again.
        const float remembered = st.IRating;
        st.RangeComboBusy = true;
        CLimURatdCmb->setCurrentIndex(st.ULIndex);
        CLimIMaxCmb->setCurrentIndex(st.ILIndex);
        st.IRating = remembered;
        st.RangeComboBusy = false;
    }
    // The page and its summary name the unit the values are shown in.
    showCurrentLimitUnit(st.IRating > 0);
}

void ParSetupFrmOpt::restoreDesignRangeList()
{
    // A window loaded for a family-2 drive holds that drive's one rating; the user's choice
    // of families 0 and 1 needs the form's own list back.
    const QStringList design = {QStringLiteral("Reset"), QStringLiteral("230"), QStringLiteral("400")};
    QStringList items;
    for (int i = 0; i < CLimURatdCmb->count(); ++i)
        items << CLimURatdCmb->itemText(i);
    // A list that is already right is left alone, and its selection with it.
    if (items != design) {
        // Replacing the entries is no choice of a voltage, so no signal may leave the list;
        // addItems would select "Reset" by itself.
        const QSignalBlocker blocker(CLimURatdCmb);
        CLimURatdCmb->clear();
        CLimURatdCmb->addItems(design);
        CLimURatdCmb->setCurrentIndex(-1);
    }
    // Done in any case, because layoutFamily2Rating locks both lists.
    CLimURatdCmb->setEnabled(true);
    CLimIMaxCmb->setEnabled(true);
}

void ParSetupFrmOpt::layoutCurrentLimitPage()
{
    const DriveState &s = drive();
    const bool twoMaxima = s.ParamFA == 2 && s.DriveModelText == QLatin1String("GWY1-8");
    setShown({CLimMaxC2Lab, CLimMaxC2Txt}, twoMaxima);
    // Set on every load, so these widgets disappear again when the next drive lacks Family2Type12.
    setShown({CLimACLReversalChk, GIAnaCurLimRevLab, GIAnaCurLimRevChk}, s.Family2Type12);
}

void ParSetupFrmOpt::layoutSpeedLimitPage()
{
    const DriveState &s = drive();
    setShown({SpLimFolowELab, SpLimFolowETxt}, hasSpeedFollowingError(s));
    const bool positionDrive = s.DriveIsPositioner || s.DriveTypeIs3;
    SpLimVolt->setVisible(!positionDrive);
    // Narrower than positionDrive: a drive of family 1 with DriveTypeIs3 loses the voltage frame
    // but does not get this caption.
    if (s.DriveIsPositioner || (s.DriveTypeIs3 && (s.ParamFA == 0 || s.ParamFA == 2)))
        SpLimRatdSpLab->setText(QStringLiteral("Maximum speed (rpm)"));
}

// Only carries out what encoderOutputRowsOf decides. Every row is set to shown or hidden, so
// nothing remains from the drive loaded before.
void ParSetupFrmOpt::layoutEncoderOutputPage()
{
    const EncoderOutputRows r = encoderOutputRowsOf(drive());
    setShown({ResCodJN1Lab, ResCodJN1Txt}, r.resolutionEntry);
    setShown({ResCodLab, ResCodFixValLab}, r.fixedResolution);
    setShown({ResCodZPulsLab, ResCodZPulsTxt}, r.zeroPulses);
    setShown({ResCodDeadBandLab, ResCodDeadBandTxt}, r.deadband);
    ResCodRatioFrm->setVisible(r.divisionRatio);
    setShown({ResCodZPOrgLab, ResCodZPOrgTxt}, r.zeroPulseOrigin);
    setShown({ResCodZPWidthLab, ResCodZPWidthTxt}, r.zeroPulseWidth);
    // The page is addressed by its tab number, 4, which has to follow if tabs are added or moved
    // in front of it.
    ParSetupSSTab->setTabVisible(4, !r.pageHidden);
    EncoderOutfrm->setVisible(!r.pageHidden);
    GIEOEncResTLab->setVisible(!r.summaryValueHidden);
}

void ParSetupFrmOpt::layoutCoggingFrame()
{
    const DriveState &s = drive();
    // Positioners leave the frame untouched.
    if (s.DriveIsPositioner)
        return;
    // Family 1 has the start button in place of reading and writing. For the other families the
    // read and write buttons are not touched here.
    const bool linear = s.ParamFA == 1;
    setShown({LinearCoggingTStartLab, LinearCoggingTStartBtn}, linear);
    if (linear)
        setShown({ReadCoggingTBtn, WriteCoggingTBtn}, false);
}

void ParSetupFrmOpt::layoutAutoTuningFrame()
{
    State &st = state();
    const DriveState &s = drive();
    if (s.ParamFA == 0) {
        AtuneFiltr3Btn->setEnabled(false);
        AtuneFiltr3Btn->setVisible(false);
    }
    if (hidesSpeedMeasurementInterval(s)) {
        AtuneTimeSpFrm->setVisible(false);
        setEnabledAll({SLAFCPTimeSpFrm, SLAFCPTime0Btn, SLAFCPTime1Btn, SLAFCPTime2Btn}, false);
    }
    // Stored as well as shown, so that the limit and both captions come from one value: with 12
    // the captions read "Pole pairs (1-12)".
    st.MaxPolePairs = maxPolePairsOf(s);
    const QString caption = QStringLiteral("Pole pairs (1-%1)").arg(st.MaxPolePairs);
    CFLeadPoleLab->setText(caption);
    MParamGPoleLab->setText(caption);
}

// ---- no drive: the user-motor editor ----------------------------------------------------

void ParSetupFrmOpt::loadUserMotorEditing()
{
    State &st = state();
    st.CTNPClickConfirm = false;
    // Only user motors are listed here; the catalogue is not loaded on this way.
    SMMListCmbL->clear();
    ListUserMotors();

    ParSetupSSTab->setCurrentIndex(1);
    // Tab 1 was selected just before, so the current tab is the one that stays enabled.
    for (int i = 0; i < ParSetupSSTab->count(); ++i)
        ParSetupSSTab->setTabEnabled(i, i == 1);

    setShown({SMNewMotorCmd, StartWzrdcmd}, false);
    setEnabledAll({ParSetNextCmd, ParSetApplyCmd}, true);
    setShown({ParSetNextCmd, ParSetApplyCmd}, false);

    MParamFrm->setEnabled(true);
    MParamFrm->setVisible(true);
    bool locked = true;
    MParamLock(locked);
    MotorListFrm[0]->setEnabled(true);

    setShown({MPramCFLeadFrm, MPCLoopFrm, SMMPTSensorFrm, MPFBPulsesInterpChk, MPFBZeroMarkPLab, MPFBZeroMarkPTxt,
          MParamFrm},
         false);
    SMTSensorFrm->setVisible(false);

    // Positions 2 to 4 follow the user motors entry, which Form_Load has put at 1.
    insertListEntry(SMAdvFctImgC, 2, QStringLiteral("MAdd"), QStringLiteral("Add a motor to the list"));
    insertListEntry(SMAdvFctImgC, 3, QStringLiteral("MModify"), QStringLiteral("Modify motor parameters"));
    insertListEntry(SMAdvFctImgC, 4, QStringLiteral("MDelete"), QStringLiteral("Delete a motor from the list"));

    // Lasts to the end of the method. Adding the types selects the first one and the last line
    // removes that selection; neither may pass for a choice by the user.
    const QSignalBlocker blocker(SMMTypeImgC);
    SMMTypeImgC->addItems({QStringLiteral("Resolver"), QStringLiteral("TTL incremental encoder"),
                           QStringLiteral("TTL incremental encoder with 60° HES"),
                           QStringLiteral("TTL incremental encoder with 120° HES"),
                           QStringLiteral("Sin/Cos incremental encoder"),
                           QStringLiteral("Sin/Cos incremental encoder with 60° HES"),
                           QStringLiteral("Sin/Cos incremental encoder with 120° HES"),
                           QStringLiteral("Absolute single turn Sin/Cos encoder"), QStringLiteral("Endat encoder"),
                           QStringLiteral("Hiperface encoder"), QStringLiteral("SinCos tracks")});
    SMMTypeImgC->setCurrentIndex(-1);
}

} // namespace quorra
