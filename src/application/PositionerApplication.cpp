/*
 * Runs the positioner setup window: an overview tab and nine pages, whose filling and accepting
 * are left to page objects. Loading adapts the controls to the drive, then a refresh reads the
 * parameters, fills the pages and updates the computed texts. Opening a page locks the other tabs
 * until the overview comes back. Ok hands over to the current page, while Cancel reads everything
 * again. Window and pages work on the same drive image, so reading has to come before filling.
 */
#include "application/PositionerApplication.h"

#include "application/AbsoluteEncoder.h"
#include "application/ApplicationUi.h"
#include "application/BrakePage.h"
#include "application/BusPage.h"
#include "application/InputsOutputsPage.h"
#include "application/ManualPage.h"
#include "application/ModuloPage.h"
#include "application/PositionerAbsoluteEncoder.h"
#include "application/PositionerNumbers.h"
#include "application/ProfilePage.h"
#include "application/SafetyPage.h"
#include "application/ScalingPage.h"
#include "application/SecondSensorPage.h"
#include "files/ReadParameters.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/FirmwareVersions.h"
#include "link/NumericChecks.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>

namespace quorra {

namespace {

// "CA" bit 15: no second position sensor.
constexpr qint32 kNoSecondSensor = 0x8000;
// "CA" bit 3: absolute encoder.
constexpr qint32 kAbsoluteEncoder = 0x8;
constexpr qint32 kProfibusNoAddress = 127;

} // namespace

// Does the work that is the same for every drive: the widget arrays, the pages and the
// connections. What depends on the drive waits for Form_Load().
PositionerApplication::PositionerApplication()
{
    setupUi(this);

    // Indexes start at 1 as in the object names, so entry 0 is not set here. findChild() gives
    // null when no child has the name and type, and the filters below are installed without a
    // test, so the form must hold all 14 input and 12 output labels.
    for (int i = 1; i <= 14; ++i)
        Lbl_PASIO_PolarityIN[i] = findChild<QLabel *>(QStringLiteral("Lbl_PASIO_PolarityIN_%1").arg(i));
    for (int i = 1; i <= 12; ++i)
        Lbl_PASIO_PolarityOut[i] = findChild<QLabel *>(QStringLiteral("Lbl_PASIO_PolarityOut_%1").arg(i));
    for (int n = 1; n <= 8; ++n) {
        Chk_PASIO_SeqCtrl[n] = findChild<QCheckBox *>(QStringLiteral("Chk_PASIO_SeqCtrl_%1").arg(n));
        Chk_PASIO_OutPul[n] = findChild<QCheckBox *>(QStringLiteral("Chk_PASIO_OutPul_%1").arg(n));
    }

    // As designed: the second-sensor page is offered only where the load finds it; the
    // family-1 braking distance, the detection mode, the masks of the inputs-outputs page
    // and the range units of the inactive encoder display are hidden.
    PosAppSetupSSTab->setTabEnabled(SecondSensor, false);
    for (QWidget *c : std::initializer_list<QWidget *>{Lbl_PASSP_MaxBraking, Txt_PASSP_MaxBraking, SpFolDetectModeLab,
                                                       SPAbsDetectOpt, SPRelDetectOpt, Shp_Masque1, Shp_Masque2,
                                                       Lbl_AbsolutePositionUnits})
        c->setVisible(false);

    // The array is indexed by tab number. Every slot from Manual to SecondSensor has to be filled,
    // because the refresh calls fill() on each without a test.
    pages_[Manual] = std::make_unique<ManualPage>(*this);
    pages_[Bus] = std::make_unique<BusPage>(*this);
    pages_[InputsOutputs] = std::make_unique<InputsOutputsPage>(*this);
    pages_[Scaling] = std::make_unique<ScalingPage>(*this);
    pages_[Profile] = std::make_unique<ProfilePage>(*this);
    pages_[Safety] = std::make_unique<SafetyPage>(*this);
    pages_[Modulo] = std::make_unique<ModuloPage>(*this);
    pages_[Brake] = std::make_unique<BrakePage>(*this);
    pages_[SecondSensor] = std::make_unique<SecondSensorPage>(*this);

    // The signal also comes when code changes the tab, and several methods then call the handler
    // themselves as well; the second run only sets the same states again.
    connect(PosAppSetupSSTab, &QTabWidget::currentChanged, this, [this] { PosAppSetupSSTab_Click(); });
    connect(Cmd_PAS_Ok, &QPushButton::clicked, this, &PositionerApplication::Cmd_PAS_Ok_Click);
    connect(Cmd_PAS_Cancel, &QPushButton::clicked, this, &PositionerApplication::Cmd_PAS_Cancel_Click);
    const std::pair<QPushButton *, int> modify[] = {
        {Cmd_Manual, Manual}, {Cmd_Bus, Bus},       {Cmd_InputsOutputs, InputsOutputs},
        {Cmd_Scaling, Scaling}, {Cmd_Profile, Profile}, {Cmd_Safety, Safety},
        {Cmd_Modulo, Modulo}, {Cmd_Brake, Brake},   {Cmd_SecondSensor, SecondSensor}};
    // The capture gives each connection its own copy of the tab number, because the array ends
    // with the constructor.
    for (const auto &[button, tab] : modify)
        connect(button, &QPushButton::clicked, this, [this, page = tab] { openPage(page); });
    connect(Cmd_Display, &QPushButton::clicked, this, &PositionerApplication::Cmd_Display_Click);
    // The unit edit and the polarity labels are watched through eventFilter(); a QLabel has no
    // clicked signal to connect.
    Txt_PASSP_Unit->installEventFilter(this);
    for (int i = 1; i <= 14; ++i)
        Lbl_PASIO_PolarityIN[i]->installEventFilter(this);
    for (int i = 1; i <= 12; ++i)
        Lbl_PASIO_PolarityOut[i]->installEventFilter(this);
}

// Defaulted here, where the page type is complete, because a unique_ptr needs the full type to
// delete what it owns.
PositionerApplication::~PositionerApplication() = default;

// Answers null for the overview and for numbers outside the pages, so callers have to test the
// result. The page stays owned by the window.
PositionerPage *PositionerApplication::page(int tab) const
{
    return tab >= Manual && tab <= SecondSensor ? pages_[tab].get() : nullptr;
}

// ---- drive conditions -------------------------------------------------------------------

bool PositionerApplication::newerPositioner() const { return drive().Family2Type8; }
bool PositionerApplication::profibusDrive() const { return drive().VersionVariant5; }
bool PositionerApplication::deviceNetDrive() const { return drive().VersionVariant7; }

bool PositionerApplication::fieldBusPresent() const
{
    // A DeviceNet drive counts whatever its address is; a Profibus drive counts only when AX
    // differs from 127.
    return deviceNetDrive() || (profibusDrive() && drive().ParamAX != kProfibusNoAddress);
}

// Only the low four bits count, so a DY of 0x13 gives 3.
int PositionerApplication::decimals() const { return drive().ParamDY & 15; }

// ---- load -------------------------------------------------------------------------------

void PositionerApplication::Form_Load()
{
    Handler guard(this);
    DriveState &s = drive();

    // A fixed-size window without minimise and maximise boxes.
    if (QMdiSubWindow *f = mdiFrame())
        f->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
    // Inside an MDI area the frame takes the fixed size; without a frame the form itself does.
    if (QMdiSubWindow *f = mdiFrame())
        f->setFixedSize(openingFrameSize());
    else
        setFixedSize(openingFrameSize());
    centreOnScreen();

    // Both ways into the page are shut, the button on the overview and the tab itself.
    if (!fieldBusPresent()) {
        Frm_PASPP->setEnabled(false);
        Txt_PASPP_Address->setEnabled(false);
        Lbl_Bus->setEnabled(false);
        Cmd_Bus->setEnabled(false);
        PosAppSetupSSTab->setTabEnabled(Bus, false);
    }

    // This has to be read before the tests below, which take the second sensor from bit 15 and the
    // reversed wiring from bit 3.
    if (newerPositioner())
        ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
    // A set bit means that the sensor is absent, hence the negation: on a newer positioner 0x8008
    // gives false and 0x0008 gives true. The answer is kept in a member because the tab handler
    // needs it each time the overview comes back.
    secondSensorAvailable_ = newerPositioner() && !(s.ParamCA & kNoSecondSensor);
    Lbl_SecondSensor->setEnabled(secondSensorAvailable_);
    Cmd_SecondSensor->setEnabled(secondSensorAvailable_);
    PosAppSetupSSTab->setTabEnabled(SecondSensor, secondSensorAvailable_);

    // The mask also drops the lowest hexadecimal digit of the version, so 0x1237 is compared as
    // 0x1230.
    const bool amplifierDisable = newerPositioner() && (s.ParamVE & 0xFFF0) >= Firmware::kType8LowResolution;
    for (QWidget *c : std::initializer_list<QWidget *>{Frm_PASAD, Lbl_EnableInputDesac, Opt_SwitchOff, Opt_StopCurLim,
                                                       Lbl_StopCurLim, Txt_StopCurLim})
        c->setEnabled(amplifierDisable);

    loadBusTexts();
    loadProfileVariants();

    // The limits named in these labels are the ones that Cmd_Display_Click() checks and
    // resolutionMessage() reports, so the three have to change together.
    if (s.ParamFA == 1) {
        Lbl_PASSP_PosRes->setText(QStringLiteral("Position resolut. (400-4000000):"));
        Lbl_PASSP_MaxBraking->setVisible(true);
        Txt_PASSP_MaxBraking->setVisible(true);
    } else {
        Lbl_PASSP_PosRes->setText(QStringLiteral("Position resolution (16-65536):"));
    }

    EnableSecondSensorChk->setVisible(secondSensorAvailable_);

    // When this is false, the reversed-wiring box keeps the visibility it already had.
    const bool encoderInput = newerPositioner() && s.ParamFB == 0;
    PulsesInterpolChk->setVisible(encoderInput);
    if (encoderInput)
        ReversedWiringChk->setVisible(s.ParamCA & kAbsoluteEncoder);

    if (newerPositioner()) {
        SpFolDetectModeLab->setVisible(true);
        SPAbsDetectOpt->setVisible(true);
        SPRelDetectOpt->setVisible(true);
    }

    loadInputsOutputsVariants();

    PosAppSetupSSTab->setCurrentIndex(Overview);
    // setCurrentIndex() sends no signal when the tab is already current, so the handler is called
    // directly to be sure that the tab states are set.
    PosAppSetupSSTab_Click();
    RefreshParamsPositioner();
}

// DeviceNet is tested first. A drive with neither bus keeps the designed texts, and Form_Load()
// has disabled its bus tab by then.
void PositionerApplication::loadBusTexts()
{
    const QList<QWidget *> profibusRows = {Lbl_PASPP_OperMode, Lbl_PASPP_OperModeVal, Lbl_PASPP_Config,
                                           Lbl_PASPP_ConfigVal, Lbl_PASPP_DPState, Lbl_PASPP_DPStateVal,
                                           Lbl_PASPP_WatchDog, Lbl_PASPP_WatchDogVal};
    if (deviceNetDrive()) {
        PosAppSetupSSTab->setTabText(Bus, QStringLiteral("DeviceNet"));
        Frm_PASPP->setTitle(QStringLiteral("DeviceNet parameters"));
        for (QWidget *c : profibusRows)
            c->setVisible(false);
        Lbl_PASPP_BaudRate->setVisible(true);
        Lbl_PASPP_BaudRateVal->setVisible(true);
        // The baud rate takes the first row, that of the operation mode.
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // The position has to be asked for before anything moves. The baud rate pair then takes
        // the row found, and the hidden operation mode pair goes to row 5, out of its cells.
        frmPasppLayout->getItemPosition(frmPasppLayout->indexOf(Lbl_PASPP_OperMode), &row, &column, &rowSpan,
                                        &columnSpan);
        frmPasppLayout->addWidget(Lbl_PASPP_BaudRate, row, 0);
        frmPasppLayout->addWidget(Lbl_PASPP_BaudRateVal, row, 1);
        frmPasppLayout->addWidget(Lbl_PASPP_OperMode, 5, 0);
        frmPasppLayout->addWidget(Lbl_PASPP_OperModeVal, 5, 1);
        Txt_PASPP_Address->setReadOnly(true);
        Lbl_Bus->setText(QStringLiteral("DEVICENET communication parameters"));
    } else if (profibusDrive()) {
        PosAppSetupSSTab->setTabText(Bus, QStringLiteral("Profibus"));
        Frm_PASPP->setTitle(QStringLiteral("Profibus parameters"));
        for (QWidget *c : profibusRows)
            c->setVisible(true);
        Lbl_Bus->setText(QStringLiteral("PROFIBUS communication parameters"));
    }
}

void PositionerApplication::loadProfileVariants()
{
    const DriveState &s = drive();
    // With FA 0 or 1 the reversal box shows unless the drive is a Profibus one, and FA 1 adds
    // speed modulation. A newer positioner with another FA takes analog input and reversal from
    // bit 1 of HW: 0x6 shows both, 0x4 hides both. A drive that fits no branch keeps only the
    // speed limit box.
    bool speedModulation = false, analogInput = false, reversal = false, limitGroup = false;
    if (s.ParamFA == 0) {
        reversal = !profibusDrive();
    } else if (s.ParamFA == 1) {
        speedModulation = true;
        reversal = !profibusDrive();
    } else if (newerPositioner()) {
        speedModulation = true;
        limitGroup = true;
        analogInput = reversal = s.ParamHW & 0x2;
    }
    // The layout stacks the boxes that stay visible without gaps.
    Chk_PASGP_EnableSpeedLim->setVisible(true);
    Chk_PASGP_SpeedModul->setVisible(speedModulation);
    Chk_PASGP_EnableAnalogInput->setVisible(analogInput);
    Chk_PASGP_Reverse->setVisible(reversal);
    profileLimitRow->setVisible(limitGroup);
}

void PositionerApplication::loadInputsOutputsVariants()
{
    const DriveState &s = drive();
    // With another FA the inputs-outputs page stays as designed, with both masks hidden.
    if (s.ParamFA != 2)
        return;
    Shp_Masque1->setVisible(true);
    Shp_Masque2->setVisible(true);
    // Raising puts the masks on top of their sibling widgets, so that they cover what they
    // overlap.
    Shp_Masque1->raise();
    Shp_Masque2->raise();
    if (deviceNetDrive()) {
        Opt_PASIO_StopBus->setText(QStringLiteral("DeviceNet"));
        Opt_PASIO_InBus->setText(QStringLiteral("DeviceNet"));
        for (QWidget *c : std::initializer_list<QWidget *>{FrameStartStop, Opt_PASIO_StartBus, Opt_PASIO_StartHard,
                                                           Opt_PASIO_StopBus, Opt_PASIO_StopHard})
            c->setEnabled(false);
        // From this version on the input source and the sequence boxes are locked too, in addition
        // to the start and stop options above.
        if ((s.ParamVE & 0xFFFF) >= Firmware::kType8DeviceNetInputsFromBus) {
            Opt_PASIO_InBus->setEnabled(false);
            Opt_PASIO_InHard->setEnabled(false);
            Lbl_PASIO_SeqCtrl->setEnabled(false);
            for (int n = 1; n <= 8; ++n)
                Chk_PASIO_SeqCtrl[n]->setEnabled(false);
        }
    } else {
        Opt_PASIO_InBus->setText(QStringLiteral("Profibus"));
        Opt_PASIO_StopBus->setText(QStringLiteral("Profibus"));
    }
}

// ---- refresh ----------------------------------------------------------------------------

void PositionerApplication::RefreshParamsPositioner()
{
    Handler guard(this);
    DriveState &s = drive();
    // The order matters: the image is brought up to date first, then the pages fill their fields
    // from it, and the display step comes last because it works on the texts in those fields.
    ReadApplicationParameters();
    ReadDriveValue(QStringLiteral("HW"), s.ParamHW);
    for (int tab = Manual; tab <= SecondSensor; ++tab)
        pages_[tab]->fill();
    Cmd_Display_Click();
}

// ---- tabs, Ok and Cancel ------------------------------------------------------------------

void PositionerApplication::PosAppSetupSSTab_Click()
{
    const int current = PosAppSetupSSTab->currentIndex();
    if (current == Overview) {
        // The overview is in the list because opening a page disables it as well. The bus and
        // second-sensor tabs are left out, since they open again only where the drive has them.
        for (int tab : {Overview, Manual, InputsOutputs, Scaling, Profile, Safety, Modulo, Brake})
            PosAppSetupSSTab->setTabEnabled(tab, true);
        if (fieldBusPresent())
            PosAppSetupSSTab->setTabEnabled(Bus, true);
        if (secondSensorAvailable_)
            PosAppSetupSSTab->setTabEnabled(SecondSensor, true);
    } else if (current >= Manual && current <= SecondSensor) {
        for (int tab = Overview; tab <= SecondSensor; ++tab) {
            // The current tab is skipped because it must stay usable; the other two cases are tabs
            // that loading has already left disabled.
            if (tab == current || (tab == Bus && !fieldBusPresent()) || (tab == SecondSensor && !newerPositioner()))
                continue;
            PosAppSetupSSTab->setTabEnabled(tab, false);
        }
    }
}

void PositionerApplication::openPage(int tab)
{
    Handler guard(this);
    PosAppSetupSSTab->setCurrentIndex(tab);
    PosAppSetupSSTab_Click();
}

void PositionerApplication::Cmd_PAS_Ok_Click()
{
    Handler guard(this);
    const int current = PosAppSetupSSTab->currentIndex();
    // The overview has no page of its own to accept, so Ok closes the window there.
    if (current == Overview) {
        unload();
        return;
    }
    // The tab is not changed here; finishPageOk() does that.
    if (PositionerPage *p = page(current))
        p->ok();
}

void PositionerApplication::Cmd_PAS_Cancel_Click()
{
    Handler guard(this);
    // Filling the pages again replaces input that was not accepted. The window may be unloading by
    // the time this returns, and then the tabs are left alone.
    RefreshParamsPositioner();
    if (isUnloading())
        return;
    // Cancel on a page goes back to the overview, and Cancel on the overview closes the window.
    if (PosAppSetupSSTab->currentIndex() != Overview) {
        PosAppSetupSSTab->setCurrentIndex(Overview);
        PosAppSetupSSTab_Click();
    } else {
        unload();
    }
}

void PositionerApplication::finishPageOk()
{
    if (isUnloading())
        return;
    // No value is compared here, so an accepted page counts as a modification even when its
    // numbers are the same as before.
    drive().ParametersModified = true;
    applicationPeers().setEepromChecked(false);
    PosAppSetupSSTab->setCurrentIndex(Overview);
    PosAppSetupSSTab_Click();
}

// ---- scaling page ------------------------------------------------------------------------

QString PositionerApplication::resolutionMessage() const
{
    return drive().ParamFA == 1
               ? QStringLiteral("Position resolution value is not correct. It must be between 400 and 4000000")
               : QStringLiteral("Position resolution value is not correct. It must be between 16 and 65536");
}

QString PositionerApplication::decimalsMessage() const
{
    return QStringLiteral("Decimal number value is not correct. It must be between 1 and 3");
}

QString PositionerApplication::deadBandMessage(double limit) const
{
    return QStringLiteral("Dead band value is not correct. It must be between 0 and ") + numberText(limit);
}

namespace {
// Answers true on a failure, after the message has been shown, so a caller can return at once and
// the user sees one message at a time.
bool failsCheck(const QLineEdit *field, double minimum, double maximum, const QString &message)
{
    if (IsNumberInRange(field->text(), minimum, maximum))
        return false;
    MsgBox(message, MsgButtons::Ok, MsgIcon::Critical, kProgramTitle);
    return true;
}
} // namespace

void PositionerApplication::Cmd_Display_Click()
{
    Handler guard(this);
    const bool family1 = drive().ParamFA == 1;
    if (failsCheck(Txt_PASSP_PosRes, family1 ? 400 : 16, family1 ? 4000000 : 65536, resolutionMessage()))
        return;
    if (failsCheck(Txt_PASSP_DecNum, 1, 3, decimalsMessage()))
        return;
    // The dead band counted in points may reach 32767, so its limit in position units shrinks with
    // the decimals: two decimals give 327.67.
    const double limit = 32767.0 / powerOfTen(decimals());
    if (failsCheck(Txt_PASSP_DeadBand, 0, limit, deadBandMessage(limit)))
        return;

    const double r = leadingNumber(Txt_PASSP_PosRes->text());
    const int d = patternDecimals(leadingNumber(Txt_PASSP_DecNum->text()));
    // A resolution of 4096 with two decimals gives a displacement of 40.96. When patternDecimals()
    // answers 0, the label keeps its earlier text.
    if (d != 0)
        Lbl_Displacement->setText(QStringLiteral("Displacement = ") + fixedDecimalsText(r / powerOfTen(d), d)
                                  + QLatin1Char(' '));
    const QString unit = Txt_PASSP_Unit->text();
    Lbl_DisplacementUnits->setText(unit);
    // A disabled range label is left alone. An enabled one is computed from the fields, so it
    // follows what is typed and not yet accepted.
    if (Lbl_AbsolutePosRange->isEnabled())
        AbsolutePositionRangeText(RangeSource::Page);
    Lbl_DeadBandUnits->setText(QLatin1Char(' ') + unit);
    // A plain 0 stays as typed. Other values are written again with the chosen decimals, so 1.5
    // becomes 1.50 with two.
    if (Txt_PASSP_DeadBand->text() == QLatin1String("0"))
        return;
    if (d != 0)
        Txt_PASSP_DeadBand->setText(fixedDecimalsText(leadingNumber(Txt_PASSP_DeadBand->text()), d));
}

// Keeps three labels in step with the unit while it is being typed, without touching the image.
// Only the dead band's label gets a leading blank.
void PositionerApplication::Txt_PASSP_Unit_KeyUp()
{
    const QString unit = Txt_PASSP_Unit->text();
    Lbl_DeadBandUnits->setText(QLatin1Char(' ') + unit);
    Lbl_DisplacementUnits->setText(unit);
    Lbl_AbsolutePositionUnits->setText(unit);
}

void PositionerApplication::AbsolutePositionRangeText(RangeSource source)
{
    showAbsoluteRange(Lbl_AbsolutePosRange, positionerRangeSource(*this, source));
}

// ---- inputs-outputs page -------------------------------------------------------------------

namespace {
// The label's text is itself the state. A text other than 1 or 0 is left as it is, so an empty
// label does not turn into a polarity.
void togglePolarity(QLabel *label)
{
    if (label->text() == QLatin1String("1"))
        label->setText(QStringLiteral("0"));
    else if (label->text() == QLatin1String("0"))
        label->setText(QStringLiteral("1"));
}
} // namespace

void PositionerApplication::Lbl_PASIO_PolarityIN_Click(int index) { togglePolarity(Lbl_PASIO_PolarityIN[index]); }

void PositionerApplication::Lbl_PASIO_PolarityOut_Click(int index) { togglePolarity(Lbl_PASIO_PolarityOut[index]); }

// Handles the watched events without swallowing them: in every case the base class's filter gives
// the answer. The event type is tested before the cast, which is valid only for mouse events.
bool PositionerApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && watched == Txt_PASSP_Unit) {
        Txt_PASSP_Unit_KeyUp();
    } else if (event->type() == QEvent::MouseButtonRelease
               && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int i = 1; i <= 14; ++i) {
            // A filter sees the event before the label does, even when the label is disabled, so
            // the enabled state has to be tested here.
            if (watched == Lbl_PASIO_PolarityIN[i] && Lbl_PASIO_PolarityIN[i]->isEnabled())
                Lbl_PASIO_PolarityIN_Click(i);
        }
        for (int i = 1; i <= 12; ++i) {
            if (watched == Lbl_PASIO_PolarityOut[i] && Lbl_PASIO_PolarityOut[i]->isEnabled())
                Lbl_PASIO_PolarityOut_Click(i);
        }
    }
    return QuorraForm::eventFilter(watched, event);
}

} // namespace quorra
