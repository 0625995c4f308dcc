#include "main/Frm_Feedback.h"

#include "application/PositionerApplication.h"
#include "files/ParameterSend.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/FaultTables.h"
#include "link/FirmwareVersions.h"
#include "link/ProcedureRunner.h"
#include "application/ApplicationSetup.h"
#include "main/MainFrame.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "setup/FeedbackSensorSelection.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"

namespace quorra {

namespace {

const QString kFeedbackError = QStringLiteral("Feedback programmation error.");
constexpr qint32 kStepperEmulationCode = 15;

// Stepper emulation came with this firmware (the version field, ParamVE And FFF0 hex).
bool stepperEmulationAllowed(const DriveState &s) { return (s.ParamVE & 0xFFF0) >= Firmware::kApplicationFunctions; }

} // namespace

Frm_Feedback::Frm_Feedback()
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    // The rules follow the user's clicks, never a value set by the program.
    connect(Opt_ResolverSelect, &QAbstractButton::clicked, this, [this] { Opt_ResolverSelect_Click(); });
    connect(Opt_EncoderSelect, &QAbstractButton::clicked, this, [this] { Opt_EncoderSelect_Click(); });
    connect(Opt_SinCosTrackSelect, &QAbstractButton::clicked, this, [this] { Opt_SinCosTrackSelect_Click(); });
    connect(Opt_StepperEmulation, &QAbstractButton::clicked, this, [this] { Opt_StepperEmulation_Click(); });
    for (const EncoderInput &input : encoderInputs())
        connect(input.option, &QAbstractButton::clicked, this, [this] { Opt_EncoderInput_Click(); });
}

std::array<Frm_Feedback::EncoderInput, 9> Frm_Feedback::encoderInputs() const
{
    return {{{Opt_TTLIncr, 0},
             {Opt_TTLIncr120HES, 1},
             {Opt_TTLIncr60HES, 2},
             {Opt_SINCOSIncr, 3},
             {Opt_SINCOSIncr60HES, 5},
             {Opt_SINCOSIncr120HES, 4},
             {Opt_AbsolSglTurnSINCOS, 6},
             {Opt_Endat, 7},
             {Opt_Hiperface, 8}}};
}

// ---- loading --------------------------------------------------------------------------------

void Frm_Feedback::Form_Load()
{
    Handler guard(this);
    const DriveState &s = drive();
    const bool stepperAllowed = stepperEmulationAllowed(s);
    Opt_StepperEmulation->setEnabled(stepperAllowed);
    // SinCos tracks as a third motor feedback; the frames and the dialog take their sizes from
    // their layouts.
    Opt_SinCosTrackSelect->setVisible(isThreeChoiceFeedbackDrive(s));
    if (firmwareRefusesSerialEncoders(s)) {
        Opt_Endat->setEnabled(false);
        Opt_Hiperface->setEnabled(false);
    }

    ShowFeedbackSensorSelection();

    // The preselected motor feedback's rule gives the encoder inputs their enabling (it
    // selects nothing here); stepper emulation keeps the firmware's answer above.
    if (Opt_SinCosTrackSelect->isChecked())
        enableTrackEncoderInputs(stepperAllowed);
    else if (Opt_ResolverSelect->isChecked() || Opt_EncoderSelect->isChecked())
        enableAllEncoderInputs(false);
}

// ---- option rules ---------------------------------------------------------------------------

void Frm_Feedback::enableAllEncoderInputs(bool stepperToo)
{
    for (QRadioButton *o : {Opt_TTLIncr, Opt_TTLIncr120HES, Opt_TTLIncr60HES, Opt_SINCOSIncr, Opt_SINCOSIncr60HES,
                            Opt_SINCOSIncr120HES, Opt_AbsolSglTurnSINCOS})
        o->setEnabled(true);
    if (!firmwareRefusesSerialEncoders(drive())) {
        Opt_Endat->setEnabled(true);
        Opt_Hiperface->setEnabled(true);
    }
    if (stepperToo)
        Opt_StepperEmulation->setEnabled(true);
}

void Frm_Feedback::enableTrackEncoderInputs(bool stepperOn)
{
    for (const EncoderInput &input : encoderInputs())
        input.option->setEnabled(input.option == Opt_TTLIncr);
    Opt_StepperEmulation->setEnabled(stepperOn);
}

void Frm_Feedback::selectByRule(QRadioButton *option, void (Frm_Feedback::*rule)())
{
    option->setChecked(true);
    (this->*rule)();
}

void Frm_Feedback::Opt_ResolverSelect_Click() { enableAllEncoderInputs(true); }

void Frm_Feedback::Opt_EncoderSelect_Click() { enableAllEncoderInputs(true); }

void Frm_Feedback::Opt_SinCosTrackSelect_Click()
{
    enableTrackEncoderInputs(true);
    selectByRule(Opt_TTLIncr, &Frm_Feedback::Opt_EncoderInput_Click);
}

void Frm_Feedback::Opt_EncoderInput_Click()
{
    // One choice among the ten encoder inputs: stepper emulation gives way.
    Opt_StepperEmulation->setChecked(false);
    Opt_EncoderSelect->setEnabled(true);
}

void Frm_Feedback::Opt_StepperEmulation_Click()
{
    if (!Opt_StepperEmulation->isChecked()) {
        // Cleared by its own click: the selected encoder input is the choice again.
        Opt_EncoderSelect->setEnabled(true);
        return;
    }
    selectByRule(Opt_ResolverSelect, &Frm_Feedback::Opt_ResolverSelect_Click);
    Opt_EncoderSelect->setEnabled(false);
}

// ---- OK and Cancel --------------------------------------------------------------------------

void Frm_Feedback::sendChoice()
{
    DriveState &s = drive();
    if (isThreeChoiceFeedbackDrive(s)) {
        if (Opt_ResolverSelect->isChecked()) {
            s.ParamFX = 0;
            s.ParamMX = 0;
        } else if (Opt_EncoderSelect->isChecked()) {
            s.ParamFX = 1;
            s.ParamMX = 0;
        } else if (Opt_SinCosTrackSelect->isChecked()) {
            s.ParamFX = 0;
            s.ParamMX = 1;
        }
        SendDriveCommandHex(QStringLiteral("FX"), s.ParamFX);
        SendDriveCommandHex(QStringLiteral("MX"), s.ParamMX);
    } else {
        s.ParamFX = Opt_ResolverSelect->isChecked() ? 0 : 1;
        SendDriveCommandHex(QStringLiteral("FX"), s.ParamFX);
    }

    if (Opt_StepperEmulation->isChecked()) {
        s.ParamCX = kStepperEmulationCode;
    } else {
        for (const EncoderInput &input : encoderInputs()) {
            if (input.option->isChecked()) {
                s.ParamCX = input.code;
                break;
            }
        }
    }
    SendDriveCommandHex(QStringLiteral("CX"), s.ParamCX);
    s.ParametersModified = true;
    peerWindows().setEepromChecked(false);
}

void Frm_Feedback::OKButton_Click()
{
    Handler guard(this);
    sendChoice();
    // The choice is in the drive's working memory; it is programmed only on a disabled drive.
    if (CheckInhibitBeforeChange() != 1)
        return;
    RunDriveProcedure(QStringLiteral("WF"), kFeedbackError, false, 10, 20, true);
    updateProgramAfterProgramming();
    unload();
}

// Whatever the programming's result: the fault texts and the setup data follow the drive's
// feedback again, and the windows laid out for the old feedback close.
void Frm_Feedback::updateProgramAfterProgramming()
{
    DriveState &s = drive();
    BuildFaultTables();
    MainFrame::instance().SetMesErr(true);

    refreshSetupData();
    peerWindows().setFeedbackLabel(feedbackLabelOf(motorSensorOf(s)));
    ParSetupFrmOpt::unload();
    ApplicationSetup::unload();
    PositionerApplication::unload();
    PcCtrlVarSpeed::unload();
    if (s.DriveIsPositioner)
        PcCtrlPositionner::unload();

    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    ReadDriveValue(QStringLiteral("MS"), s.ParamMS, 0xFFFF);
    if (!(s.ParamSS & 0x40) && !s.DriveIsPositioner) {
        SendDriveCommand(QStringLiteral("MA"), QString());
        SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));
    }

    MainFrame::instance().layOutForFeedback(statusWindowLayoutFor(s));
}

// The setup window's pages read from the drive again. Loading the window reads them all, so a
// window that is not loaded is only loaded, not read twice.
void Frm_Feedback::refreshSetupData()
{
    if (!ParSetupFrmOpt::isLoaded()) {
        ParSetupFrmOpt::instance();
        return;
    }
    qint32 allPages = 31;
    ParSetupFrmOpt::instance().RefreshParamInfo(allPages);
}

void Frm_Feedback::CancelButton_Click()
{
    Handler guard(this);
    refreshSetupData();
    unload();
}

} // namespace quorra
