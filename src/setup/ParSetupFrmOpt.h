#pragma once
// The setup window: six pages in the tab control ParSetupSSTab (containers Setup_1 to
// Setup_6: general information, servo motor, current limit, speed limit, encoder output,
// servo loop), the wizard buttons along the bottom, the two "Advanced Functions" lists and
// the window's variables, which survive closing and reopening it (state()).
//
// Its loading (Form_Load) decides between the set-up of the drive on line (also in offline
// mode, on the loaded parameter set) and the editing of the user motors without a drive,
// lays the pages out for the drive's family, kind and firmware, and ends with the refresh of
// all pages from the drive (RefreshParamInfo). The behaviour is split over a few files by
// function: _Load (loading and layout), _Refresh (refresh), _Gains (the gain rows), _Motor
// (the motor list, showing a motor), _MotorPage (clearing, locking and laying out the motor
// page, new motor), _Limits (the current-range lists), _CurrentLimit, _SpeedLimit and
// _EncoderOutput (the limit pages' checks and sends).
#include "platform/ui/QuorraForm.h"
#include "link/DriveState.h"
#include "motors/MotorRecord.h"
#include "motors/UserMotorRecord.h"
#include "setup/CoggingFile.h"
#include "setup/ui_ParSetupFrmOpt.h"

#include <QPointer>
#include <array>
#include <optional>

class QComboBox;
class QScrollBar;

namespace quorra {

class ParSetupFrmOpt : public QuorraForm, public Ui_ParSetupFrmOpt {
    Q_OBJECT
    QUORRA_FORM(ParSetupFrmOpt)
public:
    // Variables that outlive the window's widgets.
    struct State {
        // ---- public variables ----
        QPointer<QWidget> SMSelectedFrame;   // frame of the motor-page function shown
        quint8 SMSelectedItem = 0;           // 0 none, 3 motor parameters, 1-7 the functions
        qint16 SMSelectedMotor = -1;         // list index taken over; -1 none; -2 unlisted motor
        float rAvPhase = 0.0f, rKt = 0.0f, rL = 0.0f, rIstallMot = 0.0f;
        qint32 rNpoles = 0, rVitMaxMot = 0;
        float v_InductanceSV = 0.0f;
        qint32 v_KZ1SV = 0, v_KZ2SV = 0, v_KY1SV = 0, v_KY2SV = 0;
        qint32 v_AFSV = 0;
        qint32 v_ResCodSV = 0;
        float IRating = -1.0f;               // A; 0 no rating; -1 not chosen
        qint16 ILIndex = -1, ULIndex = -1;
        bool WizardActivated = false;
        bool NewMotorActivated = false;
        bool MotorChanger = false;
        quint8 IdMotorfromVar = 2;           // 0 ignored, 1 set by the program, 2 by the user
        bool CTNPClickConfirm = true;
        bool MoteurNonSauve = false;
        bool ParamMoteurModifies = false;
        bool ParamCatalogueEnvoyes = false;
        bool MouseClick = false;
        bool SLGainsSend = true;
        // ---- the window's own ----
        QPointer<QWidget> SLSelectedFrame;
        quint8 SLSelectedItem = 0;
        quint8 SMAdvFctBaseCount = 0;        // entries of SMAdvFctImgC without "Return"
        quint8 SLAdvFctBaseCount = 0;        // entries of SLAdvFctImgC without "Return"
        qint16 WizardStep = 0;
        bool UserMotorSelected = false;
        std::array<double, 10> GainSliderLastValues{};  // remembered position of each gain slider
        bool ControllerClickRefresh = true;  // a controller-type click refreshes the servo loop page
        bool RangeComboBusy = false;
        qint16 MinOutputResolution = 0;      // encoder output bounds
        qint16 MaxOutputResolution = 0;
        qint16 MaxZeroPulseShift = 0;
        qint16 MaxZeroPulseWidth = 0;
        // ---- values the window publishes ----
        QString DriveModelName;              // the model-name prefix of the drive
        float KZ1Factor = 19.0f, KZ2Factor = 19.0f, KY1Factor = 36.0f, KY2Factor = 36.0f;
        qint32 MaxPolePairs = 12;
        // ---- the motor lists ----
        qint16 CatalogueListCount = 0;       // catalogue motors at the top of SMMListCmbL
        qint16 Catalogue230Count = 0, Catalogue400Count = 0;
        qint16 CatalogueGroup3Count = 0, CatalogueGroup4Count = 0;
        qint32 MotorIndexFound = -1;
        qint16 UserMotorCount = 0;
        MotorRecord CurrentMotorRecord;
        MotorRecord SelectedMotorRecord;
        UserMotorRecord UserMotorBuffer;
        UserMotorRecord FormUserMotorRecord;   // the window's motor record, filled from the page
        // ---- servo loop page ----
        std::array<double, 10> SLGainValues{};   // engineering value last set by each slider
        quint8 AtuneFilterCode = 0;              // 0 Standard, 3 Antiresonance, 6 Max. stiffness
        quint8 AtuneBandwidthCode = 0;           // 0 Low, 1 Medium, 2 High
        CoggingTableData CoggingTable{};
        QString CogFileDate, CogFileDriveType, CogFileVersion;   // header of the last file read
        bool CoggingBusy = false;                // a cogging transfer or acquisition runs
    };
    static State &state();

    ParSetupFrmOpt();

    // The public variables, as members of the window (they live in state(), the voltage class
    // URating in the shared drive state).
    QPointer<QWidget> &SMSelectedFrame = state().SMSelectedFrame;
    quint8 &SMSelectedItem = state().SMSelectedItem;
    qint16 &SMSelectedMotor = state().SMSelectedMotor;
    float &rAvPhase = state().rAvPhase;
    float &rKt = state().rKt;
    float &rL = state().rL;
    float &rIstallMot = state().rIstallMot;
    qint32 &rNpoles = state().rNpoles;
    qint32 &rVitMaxMot = state().rVitMaxMot;
    float &v_InductanceSV = state().v_InductanceSV;
    qint32 &v_KZ1SV = state().v_KZ1SV;
    qint32 &v_KZ2SV = state().v_KZ2SV;
    qint32 &v_KY1SV = state().v_KY1SV;
    qint32 &v_KY2SV = state().v_KY2SV;
    qint32 &v_AFSV = state().v_AFSV;
    qint32 &v_ResCodSV = state().v_ResCodSV;
    float &IRating = state().IRating;
    qint16 &URating = drive().URating;
    qint16 &ILIndex = state().ILIndex;
    qint16 &ULIndex = state().ULIndex;
    bool &WizardActivated = state().WizardActivated;
    bool &NewMotorActivated = state().NewMotorActivated;
    bool &MotorChanger = state().MotorChanger;
    quint8 &IdMotorfromVar = state().IdMotorfromVar;
    bool &CTNPClickConfirm = state().CTNPClickConfirm;
    bool &MoteurNonSauve = state().MoteurNonSauve;
    bool &ParamMoteurModifies = state().ParamMoteurModifies;
    bool &ParamCatalogueEnvoyes = state().ParamCatalogueEnvoyes;
    bool &MouseClick = state().MouseClick;
    bool &SLGainsSend = state().SLGainsSend;

    // Control arrays (index as on the form; Setup[0] unused).
    std::array<QWidget *, 7> Setup{};
    std::array<QGroupBox *, 3> MotorListFrm{};
    std::array<QLineEdit *, 10> MListTxt{};
    std::array<QLabel *, 10> MListLab{};
    std::array<QLabel *, 2> SMMICatalogMsg{};
    std::array<QGroupBox *, 2> SLAFCPGainsFrm{};
    std::array<QLabel *, 10> SLAFCPGainsLab{};
    std::array<QLineEdit *, 10> SLAFCPGainsTxt{};
    std::array<QScrollBar *, 10> SLAFCPGainsHScrl{};

    // ---- loading and refresh ----
    void Form_Load() override;
    void Form_Unload() override;
    // pageMask: 1 Servo Motor, 2 Current Limit, 4 Speed Limit, 8 Encoder Output,
    // 16 Servo Loop, 31 all five; other bits are ignored. Not changed.
    void RefreshParamInfo(qint32 &pageMask);
    // Reads the speed-controller gains and shows them in the ten gain rows.
    void ShowControllerGains();

    // ---- window modes ----
    void Re_InitWizard();
    void LeaveWizardMode();
    void StartWzrdcmd_Click();
    void ParSetNextCmd_Click();
    void ParSetCancelCmd_Click();
    void ParSetCloseCmd_Click();
    void ParSetupSSTab_Click(qint16 previousTab);
    // The common end of the motor steps of the wizard and of a new-motor entry.
    void EndMotorSetup();

    // ---- motor list and motor page ----
    void LoadCatalogueMotor();
    void LoadUserMotor();
    void ListUserMotors();
    void SMMListCmbL_click();
    void ShowMotorRecord(const MotorRecord &motor);
    bool MotorConsistensy();
    void MotorReset(bool &eraseDriveMotor);
    void MotorResetHC();
    // What a parameter file's load reads and sets here (_FileMotor): the motor caption of the
    // general-information page; the motor list's length, the catalogue motors at its top and
    // the record number of an entry; and the take-over of a file's motor as the drive's motor,
    // which selects its entry, shows it and captions the motor, its pole pairs and its phase
    // order from the drive's words (nothing is sent).
    QString motorIdText() const;
    int motorListCount() const;
    int motorListCatalogueLength() const;
    int motorListItemData(int index) const;
    void adoptMotor(int index, const MotorRecord &motor);
    // The status poll: the setting frames, Ok and the cogging switch follow whether the motor
    // runs (the motor parameters stay as they are during the wizard and a new-motor entry).
    void lockWhileRunning(bool running);
    // The feedback wiring check box and its summary caption.
    bool wiringReversed() const { return MPFBROWiringChk->isChecked(); }
    void showWiring(bool reversed);
    // A connection that failed: the motor page alone, its entry buttons hidden.
    void showConnectionFailed();
    // After a disconnection, on the new window: no motor, no rating, the motor page alone.
    void showNoDrive();
    void MParamLock(bool &yesNo);
    void MParamEnable(bool &yesNo);
    void LockMotorListFields(bool &lock);
    // Lays the feedback-sensor fields out for a sensor code (used without a drive link).
    void FeedBackSensorInit(qint16 &FBSType);
    // The "Sensor Type" list of the user-motor editor: lays the fields out for the kind picked.
    void SMMTypeImgC_Click();
    // "New Motor": starts the entry of a new motor (leaves through LeaveWizardMode).
    void SMNewMotorCmd_Click();
    bool CLoopCalculate();
    void CLoopCalcCmd_Click();
    void CFLeadCalcCmd_Click();
    // The calculation of "Calculate": false (after its box) when an input is not valid.
    bool calculatePhaseLead();
    // The phase-lead frame: checks its five fields into rNpoles ... rVitMaxMot; computes
    // rAvPhase; CPLead_Init computes it and ParamAF from the motor shown.
    bool ValidatePhaseLeadInputs();
    void ComputePhaseLead(qint32 polePairs, float torqueConstant, float inductance, float stallCurrent,
                          qint32 maxSpeed);
    void CPLead_Init();

    // ---- sending the motor and the motor parameter frame ----
    void EnvoieParamMoteur();
    bool ValidateMotorParamPage();
    bool SendMotorParameters();
    // The lowest encoder resolution the drive takes: 16 or 64 pulses by bit 4 of "CA" on
    // firmware that takes such encoders, else 500.
    qint32 MinimumEncoderResolution() const;
    // The motor temperature thresholds of the frame: order of the two values, then each
    // value into ParamTM1 (error) and ParamTM2 (warning). One box per failed check; false
    // when any failed. Sends nothing.
    bool CheckTemperatureThresholds();

    // ---- user motors (entry and file) ----
    // The identification fields of a new or modified user motor and the T° sensor choice
    // (first failure: one box, focus on the field); with alsoMotorPage also the frame.
    bool ValidateNewMotorFields(bool &alsoMotorPage);
    // False (after its box) when the identifier, or the maker and model, typed is in
    // "UserMotor.dat" already; isNew false passes over the motor list's selected record.
    bool CheckUserMotorUnique(bool &isNew);
    // Every field of the record from the window's fields and the drive's words.
    void BuildUserMotorRecord(UserMotorRecord &record);
    // Appends the motor typed to "UserMotor.dat", lists it and makes it the drive's motor.
    bool AddUserMotor();
    // The motor page's "Advanced Functions" list, on the entry picked (by its key).
    void SMAdvFctImgC_Click(int index);

    // ---- Ok ----
    void ParSetApplyCmd_Click();
    // True when the text is an integer within the 32-bit range and the bounds given.
    static bool ParamValidInt(const QString &value, std::optional<double> minimum = std::nullopt,
                              std::optional<double> maximum = std::nullopt);

    // ---- current limit page: the drive range ----
    void CLimURatdCmb_Click();
    void CLimIMaxCmb_Click();
    // ---- current limit, speed limit and encoder output pages: check and send ----
    // Puts the current limit page back to an unknown rating and shows the drive's present
    // limits in percent (called during a rating change).
    void ShowCurrentLimitLabels();
    // Each checks its page and sends it; true when every value was accepted and sent (the
    // encoder output: and its programming succeeded).
    bool ApplyCurrentLimits();
    bool ApplySpeedLimits();
    bool ApplyEncoderOutput();
    // The captions of the current limits on the Current Limit page and in the summary: in
    // amperes when the drive's rating is known, else in percent of Imax.
    void showCurrentLimitUnit(bool amperes);
    // The current limit page's captions in percent of IMax; twoMaxima: one maximum for each
    // direction of rotation.
    void showPercentLimitCaptions(bool twoMaxima);

    // ---- servo loop page (_ServoLoop, _AutoTuning, _Cogging) ----
    // Checks the auto-tuning view's options, writes them and runs the drive's auto-tuning;
    // true when the procedure ran and succeeded.
    bool RunAutoTuning();
    // Checks and sends the typed gains of the Controller Parameters view; always false.
    bool ApplyControllerGains();
    void SLAdvFctImgC_Click();
    void SLAFCPGainsHScrl_Change(int index);
    void SLCPStabilityPCmd_Click();
    void SLCPStabilityMCmd_Click();
    void GISLStabilityPCmd_Click();
    void GISLStabilityMCmd_Click();
    void GIAInputOffsCCmd_Click();
    void CoggingTStartBtn_Click();
    void LinearCoggingTStartBtn_Click();
    void ReadCoggingTBtn_Click();
    void WriteCoggingTBtn_Click();

    // The entry key of an "Advanced Functions" list ("MUListShow", "CtrlParam", ...).
    static QString listKey(const QComboBox *list, int index);

private:
    // Loading, by page (_Load).
    void closeOpenFunctions();
    void loadOnline();
    void loadUserMotorEditing();
    void layoutMotorFeedback();
    void layoutFamily2Rating();
    void layoutPhaseLeadFamilies();
    void layoutCurrentLimitPage();
    void layoutSpeedLimitPage();
    void layoutEncoderOutputPage();
    void layoutCoggingFrame();
    void layoutAutoTuningFrame();
    void layoutGainRows();

    // Refresh, by page (_Refresh).
    void refreshServoMotor();
    void refreshFeedbackOffset();
    void refreshCurrentLimit();
    void refreshSpeedLimit();
    void refreshEncoderOutput();
    void refreshServoLoop();
    void showDivisionRatio(qint32 resolution);
    // scalingGain: row 5 shows "KG" instead of "KE".
    void fillGainRow(int row, qint32 driveValue, bool scalingGain = false);

    // The motor page (_MotorPage).
    void clearMotorListFields();
    // Steps shared by FeedBackSensorInit and the sensor-type list: pole-pair bound, ParamFA,
    // ParamCA and the fields of the sensor kind. lowResolutionCaptions: the 64 and 16 pulse
    // bounds, else the 500 pulse bound.
    void layoutFeedbackSensor(qint16 sensorCode, bool lowResolutionCaptions);
    // Disables every tab of ParSetupSSTab and keeps the page shown.
    void disableAllTabs();

    // Pages (_Pages): selecting a page runs the page change also when it is shown already.
    void showPage(int page);
    void enableAllTabs();
    bool controllerParametersShown() const;
    bool coggingShown() const;
    void summaryButtonClicked(qint32 pageMask, int page);
    void connectPageHandlers();
    void cancelWithoutDrive();
    void removeReturnEntry();
    // The motor page's advanced functions (_AdvFunctions).
    void connectAdvancedFunctionHandlers();
    void hideMotorView();
    void openCalculationView(quint8 item, QWidget *frame, const QString &text, QWidget *focus);
    void runAutophasing();
    bool autophasingGainsAndFeedbackSent();
    // After an auto-phasing the drive reported done: the motor page read again with the
    // phasing's results; true when the drive found a usable pole-pair count.
    bool takeAutophasingResults();
    void advancedAddNewMotor();
    // The record's sensor part and current-loop factors (_NewMotor).
    void buildSensorPart(UserMotorRecord &record);
    void buildEncoderPart(UserMotorRecord &record);
    void buildFamily2Factors(UserMotorRecord &record);

    // The steps of "Next >" (_Wizard).
    void wizardMotorStep();
    void wizardMotorList();
    void wizardFamily2Feedback();
    void wizardCurrentLoop();
    void wizardCurrentLimitReached();
    void wizardPhaseLead();
    void wizardMotorParameters();
    void wizardNewMotorIdentification();
    void wizardCurrentLimit();
    void wizardAutophasing();
    bool autophasingDoneInWizard();
    void wizardServoLoop();
    void userMotorEntryNext();
    void showTemperatureSensorFrame();
    // The feedback frame's resolution and zero-mark pitch: checked, then sent with the
    // resolution under resolutionMnemonic; false (after its box) when one is not valid.
    bool wizardFeedbackFields(qint32 lowest, const char *resolutionMnemonic);

    // Handlers connected in the constructor.
    void connectHandlers();
    void temperatureSensorClicked(bool ctp);
    void controllerTypeClicked(const char *mnemonic);
    void autoTuneIntervalClicked(int code);
    void controllerIntervalClicked(int code);
    void connectServoLoopHandlers();
    void stabilityStep(qint16 step);
    void runCoggingAcquisition(bool linear);
    // The phasing of the motor must be done before a procedure moves it: false (nothing
    // more to do) when the drive reports it not done.
    bool phasingDone();

    // "Advanced Functions" lists and other lists.
    static void setListText(QComboBox *list, const QString &text);
    static void insertListEntry(QComboBox *list, int position, const QString &key, const QString &text);
    static void addSortedItem(QComboBox *list, const QString &text, int data);
    void restoreDesignRangeList();

    // Ok (_Apply): the servo-motor tab, its common end and the other tabs.
    bool applyServoMotorTab(bool &result);
    void applyCurrentLoopGains(bool &result);
    void applyPhaseLead(bool &result);
    void applyMotorParameters(bool &result);
    void applySensorKind();
    void applyInterpolationAndZeroMark(bool &result);
    void applyTemperatureThresholds(bool &result);
    void leaveMotorFunction();
    void showFirstTab();
    // User-motor maintenance on Ok (_UserMotors); false: Ok ends there.
    bool addUserMotorRecord();
    bool modifyUserMotorRecord();
    bool deleteUserMotorRecord();
    void addNewMotorToUserList();
    void reportUserMotorFileError();
    // Sending the motor (_MotorSend).
    void sendSelectedMotor();
    void restorePreviousSelection();
    void showIdentifierField();

    int lastTab_ = 0;
};

} // namespace quorra
