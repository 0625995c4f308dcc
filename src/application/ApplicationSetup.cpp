/*
 * Runs a tabbed window that shows the drive's application parameters and writes them back one page
 * at a time. Form_Load decides from the drive type and firmware which tabs, slots and captions
 * appear, then the refresh reads the words it needs into the shared drive() image and fills the
 * fields from it. Ok checks the current page, sends its values, refreshes again and goes back to
 * the Overview tab, while Cancel refreshes without sending. The CA word has to be read before the
 * drive conditions that test its bits are asked. The two detection options bypass Ok and send at
 * the click.
 */
#include "application/ApplicationSetup.h"

#include "application/AbsoluteEncoder.h"
#include "application/ApplicationUi.h"
#include "application/SecondSensorWords.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/FirmwareVersions.h"
#include "link/NumericChecks.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

#include <QMdiSubWindow>

namespace quorra {

namespace {

// "VE" bit 18: a type-12 drive with the second-sensor feedback switch.
constexpr qint32 kFeedbackSwitchBit = 0x40000;
constexpr qint16 kSecondSensorFeedback = 0x1;   // "IF" bit 0
constexpr int kTabs = 9;

const QString kValidityTitle = QStringLiteral("Velastro  -  Parameter validity");

// The three lines of a validity message.
QString validityMessage(const QString &first)
{
    return first + QStringLiteral("\r\nThe value must contain \".\" as decimal symbol but no digit discrimination."
                                  "\r\n(Ex: 1234.78).");
}

QString boundsText(double minimum, double maximum)
{
    // The casts matter: QString::number of the double 4000000 gives "4e+06" and not the digits.
    return QString::number(qint64(minimum)) + QLatin1Char('-') + QString::number(qint64(maximum));
}

// The field's number, or the box and nothing.
std::optional<double> checked(const QLineEdit *field, double minimum, double maximum, const QString &message,
                              const QString &title, bool &failed)
{
    // failed is set but never cleared, so one flag can gather the outcome of several fields; the
    // caller tests it before using a result.
    const QString text = field->text();
    if (IsNumberInRange(text, minimum, maximum))
        return leadingNumber(text);
    MsgBox(message, MsgButtons::Ok, MsgIcon::Critical, title);
    failed = true;
    return std::nullopt;
}

// Keeps bits 4 to 15: 0x4A123 becomes 0xA120. The lowest digit therefore never affects a
// comparison, and bit 18 is lost, which is why feedbackSwitchDrive tests ParamVE itself.
qint32 versionField() { return drive().ParamVE & 0xFFF0; }
bool newerApplicationDrive() { return drive().Family2Type3 || drive().Family2Type12; }

} // namespace

ApplicationSetup::ApplicationSetup()
{
    setupUi(this);
    // Needs the widgets made by setupUi. The arrays are filled from index 1 so that the index is
    // the slot number, and the lambda copies i because the loop variable is gone when the button
    // is clicked.
    for (int i = 1; i <= 8; ++i) {
        slotFrame[i] = findChild<QGroupBox *>(QStringLiteral("slotFrame%1").arg(i));
        Lbl_Cadre[i] = findChild<QLabel *>(QStringLiteral("Lbl_Cadre%1").arg(i));
        Cmd_Modify[i] = findChild<QPushButton *>(QStringLiteral("Cmd_Modify%1").arg(i));
        connect(Cmd_Modify[i], &QPushButton::clicked, this, [this, i] { Cmd_Modify_Click(i); });
    }
    // Tabs 5 to 8 are never shown; the detection mode only on the drives that have it.
    for (int i = 5; i < kTabs; ++i)
        DriveAppSetupSSTab->setTabVisible(i, false);
    for (QWidget *c : std::initializer_list<QWidget *>{SpFolDetectModeLab, SPAbsDetectOpt, SPRelDetectOpt})
        c->setVisible(false);
    // The window comes up on the Scaling page with every tab enabled; the tab rule applies
    // from the first change of tab.
    DriveAppSetupSSTab->setCurrentIndex(Scaling);

    // Connected after the opening setCurrentIndex; otherwise that call could run the tab rule and
    // disable the other tabs.
    connect(DriveAppSetupSSTab, &QTabWidget::currentChanged, this, [this] { DriveAppSetupSSTab_Click(); });
    connect(Cmd_DAS_Ok, &QPushButton::clicked, this, &ApplicationSetup::Cmd_DAS_Ok_Click);
    connect(Cmd_DAS_Cancel, &QPushButton::clicked, this, &ApplicationSetup::Cmd_DAS_Cancel_Click);
    // The detection mode is sent when its option becomes selected while clicks are armed.
    connect(SPAbsDetectOpt, &QRadioButton::toggled, this, [this](bool on) {
        // toggled also fires for the option being switched off; without this test one click would
        // send both modes.
        if (on)
            SPAbsDetectOpt_Click();
    });
    connect(SPRelDetectOpt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SPRelDetectOpt_Click();
    });
    // clicked is not emitted by setChecked, so a refresh can set this box without coming back
    // here.
    connect(EnableSecondSensorChk, &QCheckBox::clicked, this, &ApplicationSetup::EnableSecondSensorChk_Click);
    connect(Cmd_AbsolutePosReset, &QPushButton::clicked, this, &ApplicationSetup::Cmd_AbsolutePosReset_Click);
    connect(Cmd_AbsolutePosSet, &QPushButton::clicked, this, &ApplicationSetup::Cmd_AbsolutePosSet_Click);
}

// ---- drive conditions -------------------------------------------------------------------

bool ApplicationSetup::secondSensorDrive() const
{
    return newerApplicationDrive() && versionField() >= Firmware::kApplicationFunctions && !(drive().ParamCA & kNoSecondSensor);
}

bool ApplicationSetup::feedbackSwitchDrive() const
{
    const DriveState &s = drive();
    return (s.Family2Type3 && versionField() >= Firmware::kApplicationFunctions)
        || (s.Family2Type12 && (s.ParamVE & kFeedbackSwitchBit));
}

bool ApplicationSetup::absoluteEncoderDrive() const
{
    const qint32 v = versionField();
    return newerApplicationDrive() && (drive().ParamCA & kAbsoluteEncoderOption)
        && (v == Firmware::kLowResolution || v == Firmware::kAbsoluteEncoderThirdTrial || v >= Firmware::kSinCosTracks);
}

ApplicationSetup::Limits ApplicationSetup::limits() const
{
    // The first match wins: a drive with ParamFA 1 gets its threshold range of 1-4000000 even if
    // it is also Family2Type3. The last value is the mask for reading SP and ET; the fallback's
    // largest values, 32768 and 32767, fit in its 16 bits.
    const DriveState &s = drive();
    if (s.ParamFA == 1)
        return {400, 4000000, 1, 4000000, 0xFFFFFFFF};
    if (s.Family2Type3)
        return {256, 4000000, 0, 65535, 0xFFFFFFFF};
    if (s.Family2Type12)
        return {400, 4000000, 0, 65535, 0xFFFFFFFF};
    return {256, 32768, 0, 32767, 0xFFFF};
}

// ---- load -------------------------------------------------------------------------------

void ApplicationSetup::placeUpperSlots(const std::array<int, 4> &slotAtColumn)
{
    // The four left positions of a row, 360, 2520, 4680 and 6840 twips, are the grid's columns.
    for (int column = 0; column < 4; ++column)
        applicationLayout->addWidget(slotFrame[slotAtColumn[size_t(column)]], 0, column);
}

void ApplicationSetup::Form_Load()
{
    Handler guard(this);
    DriveState &s = drive();

    // A fixed single border without minimise and maximise boxes, placed by the system.
    if (QMdiSubWindow *f = mdiFrame()) {
        f->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
        f->setFixedSize(openingFrameSize());
    } else {
        setFixedSize(openingFrameSize());
    }

    // The default order. A type-12 drive with a second sensor is placed again below; addWidget
    // moves a frame that is already in the layout, so slot 1, left there without caption or
    // button, ends in the fourth column.
    placeUpperSlots({1, 2, 3, 4});
    for (int i = 5; i <= 8; ++i)
        applicationLayout->addWidget(slotFrame[i], 1, i - 5);

    const bool typeIs3 = s.DriveTypeIs3;
    if (typeIs3 || s.Family2Type12) {
        if (typeIs3) {
            // secondSensorDrive below tests a CA bit, so the word has to be read by then. A drive
            // that is not Family2Type3 does without this read.
            if (s.Family2Type3)
                ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
            for (int tab : {Overview, CanBus, Scaling, Safety})
                DriveAppSetupSSTab->setTabVisible(tab, true);
        } else {
            DriveAppSetupSSTab->setTabVisible(Overview, true);
            DriveAppSetupSSTab->setTabVisible(CanBus, false);
            DriveAppSetupSSTab->setTabVisible(Scaling, true);
            DriveAppSetupSSTab->setTabVisible(Safety, true);
            ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
            // The used slots come first.
            if (secondSensorDrive())
                placeUpperSlots({2, 3, 4, 1});
        }
        const bool secondSensor = secondSensorDrive();
        DriveAppSetupSSTab->setTabVisible(SecondSensor, secondSensor);
        Cmd_Modify[1]->setVisible(typeIs3);
        Cmd_Modify[1]->setEnabled(typeIs3);
        Cmd_Modify[2]->setEnabled(true);
        Cmd_Modify[3]->setEnabled(true);
        Cmd_Modify[4]->setVisible(secondSensor);
        Cmd_Modify[4]->setEnabled(secondSensor);
        for (int i = 5; i <= 8; ++i)
            Cmd_Modify[i]->setVisible(false);
        Lbl_Cadre[1]->setText(typeIs3 ? QStringLiteral("CAN bus communication") : QString());
        Lbl_Cadre[2]->setText(QStringLiteral("Position resolution"));
        Lbl_Cadre[3]->setText(QStringLiteral("Position following error"));
        Lbl_Cadre[4]->setText(secondSensor ? QStringLiteral("Second position sensor") : QString());
        for (int i = 5; i <= 8; ++i)
            Lbl_Cadre[i]->clear();
    }

    const Limits l = limits();
    const QString resolutionCaption =
        QStringLiteral("Position resolution (") + boundsText(l.resolutionMin, l.resolutionMax) + QLatin1Char(')');
    if (typeIs3) {
        if (s.Family2Type3) {
            Lbl_BaudRate->setVisible(true);
            Lbl_BaudRateVal->setVisible(true);
        }
        if (s.ParamFA == 0 && s.ParamVE == Firmware::kFamily0ApplicationWithoutCan) {
            Lbl_CANState->setVisible(false);
            Lbl_CANStateVal->setVisible(false);
        }
        SPPosResolLab->setText(resolutionCaption);
        EnableSecondSensorChk->setVisible(secondSensorDrive());
    } else if (s.Family2Type12) {
        EnableSecondSensorChk->setVisible(s.ParamVE & kFeedbackSwitchBit);
        SPPosResolLab->setText(QStringLiteral("Position resolution (400-4000000)"));
    }
    if (typeIs3 || s.Family2Type12)
        SpLimFolowELab->setText(QStringLiteral("Position following error threshold (")
                                + boundsText(l.thresholdMin, l.thresholdMax) + QLatin1Char(')'));
    // The same condition guards the reading of IT in the refresh. The two must stay alike, or the
    // options would show a mode that was not read.
    if (s.ParamFA == 1 || s.Family2Type3 || s.Family2Type12) {
        for (QWidget *c : std::initializer_list<QWidget *>{SpFolDetectModeLab, SPAbsDetectOpt, SPRelDetectOpt})
            c->setVisible(true);
    }

    // The second sensor's check boxes.
    PulsesInterpolChk->setVisible(newerApplicationDrive() && versionField() >= Firmware::kApplicationFunctions && s.ParamFB == 0);
    ReversedWiringChk->setVisible(newerApplicationDrive() && s.ParamFB == 0 && (s.ParamCA & kAbsoluteEncoderOption));
    ReversePosChk->setVisible(true);

    RefreshParamsApplication();
}

// ---- refresh ----------------------------------------------------------------------------

void ApplicationSetup::RefreshParamsApplication()
{
    Handler guard(this);
    DriveState &s = drive();
    const Limits l = limits();
    if (s.DriveTypeIs3) {
        ReadDriveValue(QStringLiteral("AX"), s.ParamAX, 0xFFFF);
        Lbl_AdressVal->setText(QString::number(s.ParamAX));
        ReadDriveValue(QStringLiteral("TS"), s.ParamTS);
        SPCANcycleTimeTxt->setText(QString::number(s.ParamTS));
        if (s.Family2Type3) {
            ReadDriveValue(QStringLiteral("PY"), s.ParamPY);
            static const char *const rates[] = {"1 Mb", "500 Kb", "250 Kb", "125 Kb"};
            // Bits 8 and 9 give the index: 0x200 picks entry 2, 250 Kb. The mask holds the index
            // to 0-3, so it cannot pass the end of the table.
            Lbl_BaudRateVal->setText(QLatin1String(rates[(s.ParamPY & 0x300) >> 8]));
        }
    }
    if (s.DriveTypeIs3 || s.Family2Type12) {
        ReadDriveValue(QStringLiteral("SP"), s.ParamSP, l.mask);
        // This field must be filled before the encoder display below, which takes the resolution
        // from its text and not from ParamSP.
        SPPosResolTxt->setText(QString::number(s.ParamSP));
        ReadDriveValue(QStringLiteral("BM"), s.ParamBM, 0xFFFF);
        Txt_DeadBand->setText(QString::number(s.ParamBM));
        if (feedbackSwitchDrive()) {
            // Also comes before the encoder display, which receives bit 0 of ParamIF. A drive
            // without the switch skips the read and uses what the image already holds.
            ReadDriveValue(QStringLiteral("IF"), s.ParamIF);
            EnableSecondSensorChk->setChecked(s.ParamIF & kSecondSensorFeedback);
        }
    }

    // Stays false both for a drive without the encoder and for encoder words that are neither
    // rotary nor linear, so both get the inactive display.
    bool encoderShown = false;
    if (absoluteEncoderDrive()) {
        ReadDriveValue(QStringLiteral("RL"), s.ParamRL, 0xFFFF);
        ReadDriveValue(QStringLiteral("NR"), s.ParamNR, 0xFFFF);
        ReadDriveValue(QStringLiteral("KF"), s.ParamKF, 0xFFFF);
        readScalingDenominator();
        if (rotaryEncoder(s) || linearEncoder(s)) {
            UpdateAbsoluteEncoderDisplay(s.ParamIF & kSecondSensorFeedback);
            encoderShown = true;
        }
    }
    if (!encoderShown)
        showInactiveEncoder(encoderDisplay());

    if (s.DriveTypeIs3 || s.Family2Type12) {
        ReadDriveValue(QStringLiteral("ET"), s.ParamET, l.mask);
        SpLimFolowETxt->setText(QString::number(s.ParamET));
    }
    if (s.ParamFA == 1 || s.Family2Type3 || s.Family2Type12) {
        ReadDriveValue(QStringLiteral("IT"), s.ParamIT, 0xFFFF);
        // The selection's clicks send nothing.
        s.ControllerClicksArmed = false;
        (s.ParamIT != 0 ? SPRelDetectOpt : SPAbsDetectOpt)->setChecked(true);
        // setChecked emits toggled before it returns, so the handlers have already run unarmed by
        // now. Left armed, a refresh would send IT to the drive whenever the value read changed
        // the selection.
        s.ControllerClicksArmed = true;
    }
    if (newerApplicationDrive()) {
        ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
        refreshSecondSensor();
    }
}

void ApplicationSetup::refreshSecondSensor()
{
    DriveState &s = drive();
    if (secondSensorDrive()) {
        ReadDriveValue(QStringLiteral("FB"), s.ParamFB, 0xFFFF);
        Lbl_InputType->setText(inputTypeText(s.ParamFB));
        ReadDriveValue(QStringLiteral("KF"), s.ParamKF, 0xFFFF);
        PosScalingFactorTxt->setText(QString::number(s.ParamKF));
        readScalingDenominator();
        ReadDriveValue(QStringLiteral("IF"), s.ParamIF);
        ReversePosChk->setChecked(s.ParamIF & kReversePosition);
        if (s.ParamFB == 0)
            readPulsesInterpolation(PulsesInterpolChk);
    }
    // Outside the block above, because the wiring box depends on the absolute encoder and not on
    // the second-sensor condition.
    if (s.ParamFB == 0 && (s.ParamCA & kAbsoluteEncoderOption))
        readReversedWiring(ReversedWiringChk);
}

// ---- the absolute encoder -----------------------------------------------------------------

AbsoluteEncoderDisplay ApplicationSetup::encoderDisplay()
{
    // Made anew for each call, so the version test is current; the pointers are borrowed from the
    // window. units and unitsText stay empty, which the display code accepts.
    AbsoluteEncoderDisplay d;
    d.position = Lbl_AbsolutePosition;
    d.minimum = Lbl_AbsoluteMin;
    d.centre = Lbl_AbsoluteCenter;
    d.maximum = Lbl_AbsoluteMax;
    d.travel = Lbl_AxisTravelRange;
    d.travelLine = Lbl_AxisTravelRangeLine;
    d.range = Lbl_AbsolutePosRange;
    d.rangeLine = Lbl_AbsolutePosRangeLine;
    d.reset = Cmd_AbsolutePosReset;
    d.centreSet = Cmd_AbsolutePosSet;
    // The display's frame lies at 3000 twips from the top of the Scaling page's layout.
    d.frameTopTwips = 3000;
    // With the frame at 3000, the rotary tops fall at 16 and 24 pixels inside it, and the linear
    // ones at 40 and 48.
    d.travelTop = 3240;
    d.travelLineTop = 3360;
    d.linearTravelTop = 3600;
    d.linearTravelLineTop = 3720;
    d.inactiveRangeText = QStringLiteral("Absolute position range");
    d.centreSetVersion = versionField() >= Firmware::kSinCosTracks;
    return d;
}

// Takes the resolution from the field as typed, so a click on the second-sensor box uses a number
// that Ok may not have sent yet. With 4096 in the field, ParamNR 4096, ParamFB non-zero and the
// switch off, the range is 16777216 increments.
void ApplicationSetup::UpdateAbsoluteEncoderDisplay(bool secondSensorOn)
{
    // The range in increments, with one decimal.
    showAbsoluteEncoder(encoderDisplay(), {leadingNumber(SPPosResolTxt->text()), secondSensorOn,
                                           {.scaleDecimals = 0, .decimals = 1, .suffix = QStringLiteral(" inc")}});
}

void ApplicationSetup::EnableSecondSensorChk_Click()
{
    Handler guard(this);
    const DriveState &s = drive();
    // Only a preview: nothing is sent here, and bit 0 of IF changes when Ok, the reset or the
    // centre-set writes it.
    if (absoluteEncoderDrive() && (rotaryEncoder(s) || linearEncoder(s)))
        UpdateAbsoluteEncoderDisplay(EnableSecondSensorChk->isChecked());
}

void ApplicationSetup::Cmd_AbsolutePosReset_Click()
{
    Handler guard(this);
    // The box is passed as it stands, so a tick not yet confirmed with Ok reaches IF through this
    // command.
    absolutePositionReset(AbsoluteWindow::DriveApplication, EnableSecondSensorChk->isChecked());
}

void ApplicationSetup::Cmd_AbsolutePosSet_Click()
{
    Handler guard(this);
    absolutePositionCentreSet(AbsoluteWindow::DriveApplication, EnableSecondSensorChk->isChecked());
}

// ---- tabs, Ok and Cancel ------------------------------------------------------------------

void ApplicationSetup::DriveAppSetupSSTab_Click()
{
    // From the Overview every tab is enabled; on any other page only that page stays enabled, so
    // the user goes back through Ok or Cancel.
    const int current = DriveAppSetupSSTab->currentIndex();
    for (int tab = 0; tab < kTabs; ++tab)
        DriveAppSetupSSTab->setTabEnabled(tab, current == Overview || tab == current);
}

void ApplicationSetup::Cmd_Modify_Click(int index)
{
    Handler guard(this);
    DriveAppSetupSSTab->setCurrentIndex(index);
    // Called directly as well, because currentChanged is not emitted when the index is already the
    // current one.
    DriveAppSetupSSTab_Click();
}

void ApplicationSetup::finishPageOk()
{
    drive().ParametersModified = true;
    applicationPeers().setEepromChecked(false);
    RefreshParamsApplication();
    // Once the window is unloading, the tabs are left alone.
    if (isUnloading())
        return;
    DriveAppSetupSSTab->setCurrentIndex(Overview);
    DriveAppSetupSSTab_Click();
}

void ApplicationSetup::Cmd_DAS_Ok_Click()
{
    Handler guard(this);
    DriveState &s = drive();
    const Limits l = limits();
    bool failed = false;
    // A case that breaks goes on to finishPageOk; one that returns skips it, so nothing is marked
    // modified. The Overview has nothing to send, and Ok there closes the window.
    switch (DriveAppSetupSSTab->currentIndex()) {
    case Overview:
        unload();
        return;
    case CanBus: {
        if (!s.DriveTypeIs3)
            return;
        const auto time = checked(SPCANcycleTimeTxt, 0, 20000,
                                  validityMessage(QStringLiteral("CAN bus cycle time value is not valid (0-20000).")),
                                  kValidityTitle, failed);
        if (failed)
            return;
        SendDriveCommandHex(QStringLiteral("TS"), *time);
        break;
    }
    case Scaling: {
        if (!(s.DriveTypeIs3 || s.Family2Type12))
            return;
        const auto resolution =
            checked(SPPosResolTxt, l.resolutionMin, l.resolutionMax,
                    validityMessage(QStringLiteral("Position resolution value is not valid (")
                                    + boundsText(l.resolutionMin, l.resolutionMax) + QStringLiteral(").")),
                    kValidityTitle, failed);
        // A valid dead band is in the image at once, whatever the resolution gave.
        if (const auto band = checked(Txt_DeadBand, 0, 32767,
                                      QStringLiteral("Dead band value is not correct. It must be between 0 and 32767"),
                                      kProgramTitle, failed))
            s.ParamBM = toInt32HalfEven(*band);
        // Tested after both fields, so two wrong entries give two boxes in one Ok, and one wrong
        // entry stops both sends. A dead band accepted beside a wrong resolution is in the image
        // but unsent; the next refresh replaces it with the drive's value.
        if (failed)
            return;
        SendDriveCommandHex(QStringLiteral("SP"), *resolution);
        // Sends the rounded image value: 12.5 typed becomes 12, and 13.5 becomes 14.
        SendDriveCommand(QStringLiteral("BM"), hexDigits(s.ParamBM));
        if (feedbackSwitchDrive()) {
            // IF also carries other settings such as the reverse-position bit, hence the read
            // before the change. A hidden box still holds the state set by the last refresh, so
            // its bit goes back as it was read then.
            ReadDriveValue(QStringLiteral("IF"), s.ParamIF);
            s.ParamIF = EnableSecondSensorChk->isChecked() ? qint16(s.ParamIF | kSecondSensorFeedback)
                                                           : qint16(s.ParamIF & ~kSecondSensorFeedback);
            SendDriveCommand(QStringLiteral("IF"), hexDigits(s.ParamIF));
        }
        break;
    }
    case Safety: {
        if (!(s.DriveTypeIs3 || s.Family2Type12))
            return;
        const auto threshold =
            checked(SpLimFolowETxt, l.thresholdMin, l.thresholdMax,
                    validityMessage(QStringLiteral("Position following error limit value is not valid (")
                                    + boundsText(l.thresholdMin, l.thresholdMax) + QStringLiteral(").")),
                    kValidityTitle, failed);
        if (failed)
            return;
        SendDriveCommandHex(QStringLiteral("ET"), *threshold);
        break;
    }
    case SecondSensor:
        if (!okSecondSensor())
            return;
        break;
    default:
        return;
    }
    if (isUnloading())
        return;
    finishPageOk();
}

bool ApplicationSetup::okSecondSensor()
{
    DriveState &s = drive();
    if (!newerApplicationDrive() || versionField() < Firmware::kApplicationFunctions)
        return false;
    const QString text = PosScalingFactorTxt->text();
    if (!IsNumberInRange(text, 1, 1024)) {
        MsgBox(QStringLiteral("Position scaling factor value is not correct. It must be between 1 and 1024"),
               MsgButtons::Ok, MsgIcon::Critical, kProgramTitle);
        return false;
    }
    // Half-even rounding gives a whole number: 2.5 becomes 2 and 3.5 becomes 4. The range test
    // came first, so the result lies in 1-1024.
    s.ParamKF = toInt32HalfEven(leadingNumber(text));
    SendDriveCommandHex(QStringLiteral("KF"), s.ParamKF);
    writeSensorSwitches(ReversePosChk, PulsesInterpolChk, ReversedWiringChk);
    return true;
}

void ApplicationSetup::Cmd_DAS_Cancel_Click()
{
    Handler guard(this);
    // Puts the drive's values back over whatever was typed. On the Overview this still runs before
    // the window closes.
    RefreshParamsApplication();
    if (isUnloading())
        return;
    if (DriveAppSetupSSTab->currentIndex() != Overview) {
        DriveAppSetupSSTab->setCurrentIndex(Overview);
        DriveAppSetupSSTab_Click();
    } else {
        unload();
    }
}

// The detection mode goes to the drive at the user's click, without Ok.
void ApplicationSetup::SPAbsDetectOpt_Click()
{
    // Unarmed while the refresh selects an option, so a selection made by the program is not sent
    // back to the drive.
    if (drive().ControllerClicksArmed)
        SendDriveCommand(QStringLiteral("IT"), QStringLiteral("0"));
}

void ApplicationSetup::SPRelDetectOpt_Click()
{
    if (drive().ControllerClicksArmed)
        SendDriveCommand(QStringLiteral("IT"), QStringLiteral("1"));
}

} // namespace quorra
