// The servo loop page's hand tuning: the advanced-functions list that switches the page's
// views, the gain sliders that send as they move, the typed gains sent by Ok, the stability
// buttons and the analog input offset compensation.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "link/ProcedureRunner.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/GainRows.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"

#include <QComboBox>
#include <QScrollBar>

#include <optional>

namespace quorra {

namespace {

const QString kGainsTitle = QStringLiteral("Velastro  -  Controller Gains");

// When a row is sent by ApplyControllerGains, beside the drive kind.
enum class When { Always, FamilyNot0, Family1, Family1Or2, Family1Or2WithType8 };

struct ApplyStep {
    std::optional<GainDriveKind> kind;   // none: every kind
    int row;
    When when;
};

// The order in which Ok sends the typed gains: the common rows, then those of the drive's
// kind (note "KA" before "KB" on the newer family-2 drives, "KB" before "KA" on the
// position-type drives).
constexpr GainDriveKind kNewer = GainDriveKind::NewerFamily2;
constexpr GainDriveKind kPosition = GainDriveKind::PositionType;
const ApplyStep kApplyOrder[] = {
    {std::nullopt, 0, When::Always},        {std::nullopt, 1, When::Always},
    {std::nullopt, 4, When::FamilyNot0},    {std::nullopt, 8, When::Family1},
    {kNewer, 2, When::Always},              {kNewer, 3, When::Always},
    {kNewer, 7, When::Always},              {kNewer, 6, When::Always},
    {kNewer, 5, When::Always},              {kNewer, 8, When::Always},
    {kNewer, 9, When::Always},              {kPosition, 2, When::Always},
    {kPosition, 3, When::Always},           {kPosition, 6, When::Family1Or2},
    {kPosition, 7, When::Family1Or2},       {kPosition, 5, When::Family1Or2WithType8},
    {kPosition, 8, When::Family1Or2WithType8}, {kPosition, 9, When::Family1Or2WithType8},
    {GainDriveKind::Speed, 5, When::Always},
};

bool applies(const ApplyStep &step, const DriveState &s, GainDriveKind kind)
{
    if (step.kind && *step.kind != kind)
        return false;
    switch (step.when) {
    case When::Always: return true;
    case When::FamilyNot0: return s.ParamFA != 0;
    case When::Family1: return s.ParamFA == 1;
    case When::Family1Or2: return s.ParamFA == 1 || s.ParamFA == 2;
    case When::Family1Or2WithType8: return (s.ParamFA == 1 || s.ParamFA == 2) && s.Family2Type8;
    }
    return false;
}

void refuse(const QString &text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, kGainsTitle); }

// The word sent for an engineering value: value x factor, clamped to 0..65535, rounded.
qint32 driveWord(double engineering, double factor)
{
    float v = float(engineering * factor);
    return toInt32HalfEven(ClampToWord(v));
}

void markParametersChanged()
{
    drive().ParametersModified = true;
    peerWindows().setEepromChecked(false);
}

} // namespace

void ParSetupFrmOpt::connectServoLoopHandlers()
{
    // A choice in the list, also the same one again, runs the list's handler; the program's
    // own changes of the list's text do not.
    connect(SLAdvFctImgC, &QComboBox::activated, this, [this] { SLAdvFctImgC_Click(); });
    for (int i = 0; i < 10; ++i) {
        // A drag sends once, when the slider is let go; the slider gets the room to be
        // dragged.
        SLAFCPGainsHScrl[i]->setTracking(false);
        SLAFCPGainsHScrl[i]->setMinimumWidth(220);
        connect(SLAFCPGainsHScrl[i], &QScrollBar::valueChanged, this, [this, i] { SLAFCPGainsHScrl_Change(i); });
    }
    // The transfer's bar shows where it is; the percentage is the text above it.
    ProgressBar1->setTextVisible(false);
    connect(SLCPStabilityPCmd, &QPushButton::clicked, this, [this] { SLCPStabilityPCmd_Click(); });
    connect(SLCPStabilityMCmd, &QPushButton::clicked, this, [this] { SLCPStabilityMCmd_Click(); });
    connect(GISLStabilityPCmd, &QPushButton::clicked, this, [this] { GISLStabilityPCmd_Click(); });
    connect(GISLStabilityMCmd, &QPushButton::clicked, this, [this] { GISLStabilityMCmd_Click(); });
    connect(GIAInputOffsCCmd, &QPushButton::clicked, this, [this] { GIAInputOffsCCmd_Click(); });
    connect(CoggingTStartBtn, &QPushButton::clicked, this, [this] { CoggingTStartBtn_Click(); });
    connect(LinearCoggingTStartBtn, &QPushButton::clicked, this, [this] { LinearCoggingTStartBtn_Click(); });
    connect(ReadCoggingTBtn, &QPushButton::clicked, this, [this] { ReadCoggingTBtn_Click(); });
    connect(WriteCoggingTBtn, &QPushButton::clicked, this, [this] { WriteCoggingTBtn_Click(); });
}

// ---- the advanced-functions list ----------------------------------------------------------

void ParSetupFrmOpt::SLAdvFctImgC_Click()
{
    Handler guard(this);
    State &st = state();
    const QString key = listKey(SLAdvFctImgC, SLAdvFctImgC->currentIndex());

    AtuneFrm->setVisible(false);
    if (st.SLSelectedFrame) {
        st.SLSelectedFrame->setVisible(false);
        st.SLSelectedFrame = nullptr;
        st.SLSelectedItem = 0;
    }
    if (key == QLatin1String("CtrlParam") || key == QLatin1String("CoggingTC")) {
        const bool controller = key == QLatin1String("CtrlParam");
        QWidget *frame = controller ? static_cast<QWidget *>(SLAFCtrlParamFrm) : static_cast<QWidget *>(AcoggingFrm);
        st.SLSelectedItem = controller ? 1 : 3;
        frame->setVisible(true);
        st.SLSelectedFrame = frame;
        setListText(SLAdvFctImgC, controller ? QStringLiteral("Controller Parameters")
                                             : QStringLiteral("Cogging torque compensation"));
        if (SLAdvFctImgC->count() == st.SLAdvFctBaseCount)
            insertListEntry(SLAdvFctImgC, 1, QStringLiteral("Return"), QStringLiteral("Back to advanced functions"));
        SLAdvFctImgC->update();
    } else if (key == QLatin1String("Return")) {
        st.SLSelectedItem = 0;
        SLAdvFctImgC->removeItem(0);
        setListText(SLAdvFctImgC, QStringLiteral("Advanced Functions"));
        AtuneFrm->setVisible(true);
        st.SLSelectedFrame = nullptr;
    }

    // The window's buttons for the view shown.
    if (st.SLSelectedItem == 1) {
        ParSetCancelCmd->setText(QStringLiteral("Refresh"));
        for (QWidget *b : {static_cast<QWidget *>(ParSetApplyCmd), static_cast<QWidget *>(ParSetCancelCmd),
                           static_cast<QWidget *>(ParSetCloseCmd)})
            b->setVisible(true);
    } else if (st.SLSelectedItem == 3) {
        ParSetApplyCmd->setVisible(false);
        ParSetCancelCmd->setVisible(false);
        ParSetCloseCmd->setVisible(true);
    } else {
        ParSetCancelCmd->setText(QStringLiteral("Cancel"));
        ParSetApplyCmd->setVisible(true);
        ParSetCancelCmd->setVisible(true);
        ParSetCloseCmd->setVisible(false);
    }
}

// ---- sliders ------------------------------------------------------------------------------

void ParSetupFrmOpt::SLAFCPGainsHScrl_Change(int index)
{
    State &st = state();
    if (!st.SLGainsSend)
        return;
    QScrollBar *slider = SLAFCPGainsHScrl[index];
    int p = slider->value();
    // The proportional speed gain is never set to 0 from its slider.
    if (index == 0 && p == 0)
        return;
    Handler guard(this);
    st.SLGainsSend = false;
    slider->setEnabled(false);

    const DriveState &s = drive();
    const bool scaling = index == 5 && row5IsScalingGain(s);
    const double r = st.GainSliderLastValues[index];
    // One move goes at most a fifth of the remembered position (100 positions on the scaling
    // gain); from a position below 5 any move goes through.
    double limit = scaling ? 100.0 : 0.2 * r;
    if (!scaling && limit < 1.0)
        limit = p + r;
    if (p - r > limit)
        slider->setValue(int(roundHalfEven(r + limit)));
    else if (r - p > limit)
        slider->setValue(int(roundHalfEven(r - limit)));
    p = slider->value();

    const GainRowSpec &row = gainRowSpec(index, scaling);
    const double v = p * row.sliderUnit;
    st.SLGainValues[index] = v;
    if (scaling) {
        SLAFCPGainsTxt[index]->setText(QString::number(v, 'g', 15));
        SendDriveCommandHex(QLatin1String(row.mnemonic), driveWord(v, 1.0));
    } else {
        SLAFCPGainsTxt[index]->setText(formatPattern(v, QLatin1String(row.sliderFormat)));
        SendDriveCommandHex(QLatin1String(row.mnemonic), driveWord(v, row.factor));
    }

    slider->setEnabled(true);
    st.GainSliderLastValues[index] = slider->value();
    st.SLGainsSend = true;
}

// ---- typed gains --------------------------------------------------------------------------

bool ParSetupFrmOpt::ApplyControllerGains()
{
    Handler guard(this);
    State &st = state();
    const DriveState &s = drive();
    st.SLGainsSend = false;

    const QString filter = SLCPErrLowPFTxt->text();
    if (IsIntegerNumber(filter)) {
        const float f = float(leadingNumber(filter));
        if (f < 20.0f || f > 1000.0f)
            refuse(QStringLiteral("Error low-pass filter is out of the valid range (20-1000 Hz)."));
        else
            SendDriveCommandHex(QStringLiteral("FI"), toInt32HalfEven(FrequencyToFilterCode(f)));
    } else {
        refuse(QStringLiteral("Error low-pass filter is not valid.\r\nThe value must be an Integer within  20 - 1000."));
    }

    const GainDriveKind kind = gainDriveKindOf(s);
    const bool scaling = row5IsScalingGain(s);
    for (const ApplyStep &step : kApplyOrder) {
        if (!applies(step, s, kind))
            continue;
        const GainRowSpec &row = gainRowSpec(step.row, scaling);
        const QString text = SLAFCPGainsTxt[step.row]->text();
        if (!(row.integer ? IsIntegerNumber(text) : IsDecimalNumber(text))) {
            refuse(gainNotValidText(row));
            continue;
        }
        const float v = float(leadingNumber(text));
        if (v < float(row.minimum) || v > float(row.maximum)) {
            refuse(QLatin1String(row.outOfRange));
            continue;
        }
        SendDriveCommandHex(QLatin1String(row.mnemonic), driveWord(v, row.factor));
    }

    markParametersChanged();
    st.SLGainsSend = true;
    return false;
}

// ---- stability and offset compensation ----------------------------------------------------

void ParSetupFrmOpt::stabilityStep(qint16 step)
{
    Handler guard(this);
    SendDriveCommandHex(QStringLiteral("GS"), step);
    ShowControllerGains();
    markParametersChanged();
}

void ParSetupFrmOpt::SLCPStabilityPCmd_Click() { stabilityStep(1); }
void ParSetupFrmOpt::SLCPStabilityMCmd_Click() { stabilityStep(-1); }
void ParSetupFrmOpt::GISLStabilityPCmd_Click() { stabilityStep(1); }
void ParSetupFrmOpt::GISLStabilityMCmd_Click() { stabilityStep(-1); }

void ParSetupFrmOpt::GIAInputOffsCCmd_Click()
{
    Handler guard(this);
    if (MsgBox(QStringLiteral("Set analog reference at 0 Volt then click \"OK\" when ready."), MsgButtons::OkCancel,
               MsgIcon::Information, QStringLiteral("Velastro  -  Offset Compensation Procedure"))
        != MsgOk)
        return;
    SLOffsetCompLab->setVisible(true);
    RunDriveProcedure(QStringLiteral("OF"), QStringLiteral("Analog input offset acquisition procedure error."), false,
                      10, 30, true);
    SLOffsetCompLab->setVisible(false);
}

} // namespace quorra
