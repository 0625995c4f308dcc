// The current phase lead of the servo-motor page: from pole pairs, torque constant,
// inductance, stall current and maximum speed, in electrical degrees per 1000 rpm (0 to 3).
// "Calculate" checks and computes the frame's fields; CPLead_Init computes the lead of the
// motor shown and its drive value "AF". Neither sends anything.
#include "setup/ParSetupFrmOpt.h"

#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/SetupSends.h"

namespace quorra {

namespace {

const QString kBr = QStringLiteral("\r\n");
// 0.000045777 × 65536: the lead factor's full scale in degrees per 1000 rpm.
constexpr double kLeadScale = 3.000041472;

// Built from kBr when the program starts. Constants of one source file are initialized in the
// order of their definition, so kBr has to stay above this one.
const QString kNumberHint = kBr + QStringLiteral("The value must contain \".\" as decimal symbol but no digit "
                                                 "discrimination.")
                            + kBr + QStringLiteral("(Ex: 12345.78).");

// Shows one decimal at least and two at most: 1.5 gives "1.5" and 1.234 gives "1.23".
QString leadText(float lead) { return formatPattern(lead, QStringLiteral("0.0#")); }

} // namespace

// Checks the fields from top to bottom and stops at the first bad one, after a message and with
// the focus on it. Each good value is stored at once, so after a refusal the fields before the bad
// one are already in the state.
bool ParSetupFrmOpt::ValidatePhaseLeadInputs()
{
    Handler guard(this);
    State &st = state();
    // Returns false itself, so that a check can show the message, move the focus and leave in a
    // single statement.
    auto refuse = [](QLineEdit *field, const QString &text) {
        MsgBox(text, MsgButtons::Ok, MsgIcon::Critical);
        field->setFocus();
        return false;
    };
    if (!IsIntegerNumber(CFLeadPoleTxt->text()))
        return refuse(CFLeadPoleTxt, QStringLiteral("Pole pairs value is not correct. It must be an Integer."));
    st.rNpoles = toInt32HalfEven(leadingNumber(CFLeadPoleTxt->text()));
    if (!IsDecimalNumber(CFLeadTorqCstTxt->text()))
        return refuse(CFLeadTorqCstTxt, QStringLiteral("Torque constant value is not numerical.") + kNumberHint);
    st.rKt = static_cast<float>(leadingNumber(CFLeadTorqCstTxt->text()));
    if (!IsDecimalNumber(CFLeadInductTxt->text()))
        return refuse(CFLeadInductTxt, QStringLiteral("Motor inductance value is not numerical.") + kNumberHint);
    st.rL = static_cast<float>(leadingNumber(CFLeadInductTxt->text()));
    if (!IsDecimalNumber(CFLeadStallCTxt->text()))
        return refuse(CFLeadStallCTxt, QStringLiteral("Stall current value is not numerical.") + kNumberHint);
    st.rIstallMot = static_cast<float>(leadingNumber(CFLeadStallCTxt->text()));
    if (!IsIntegerNumber(CFLeadMaxSpTxt->text()))
        return refuse(CFLeadMaxSpTxt, QStringLiteral("Maximum speed value is not correct. It must be an Integer."));
    st.rVitMaxMot = toInt32HalfEven(leadingNumber(CFLeadMaxSpTxt->text()));
    return true;
}

// Works in two steps, from the motor data to an angle and from the angle to a factor, which is
// then scaled. The result goes to rAvPhase, where both callers pick it up. A factor of 0.5 gives
// about 1.50002 degrees per 1000 rpm, shown as "1.5".
void ParSetupFrmOpt::ComputePhaseLead(qint32 polePairs, float torqueConstant, float inductance, float stallCurrent,
                                      qint32 maxSpeed)
{
    const float angle = ComputePhaseLeadAngle(torqueConstant, polePairs, maxSpeed, inductance, stallCurrent);
    const float factor = ComputePhaseLeadFactor(angle, maxSpeed);
    state().rAvPhase = static_cast<float>(double(factor) * kLeadScale);
}

void ParSetupFrmOpt::CFLeadCalcCmd_Click()
{
    Handler guard(this);
    calculatePhaseLead();
}

// On refused input it returns false and leaves the shown lead and the Ok button as they were.
bool ParSetupFrmOpt::calculatePhaseLead()
{
    State &st = state();
    if (!ValidatePhaseLeadInputs())
        return false;
    ComputePhaseLead(st.rNpoles, st.rKt, st.rL, st.rIstallMot, st.rVitMaxMot);
    CFLeadTxt->setText(leadText(st.rAvPhase));
    MPramCFLAFTxt->setText(CFLeadTxt->text());
    ParSetApplyCmd->setEnabled(true);
    return true;
}

// Unlike "Calculate", this takes the numbers from the drive state, not from the fields, and so
// needs no input check. It also overwrites ParamAF in the parameter image.
void ParSetupFrmOpt::CPLead_Init()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();
    CFLeadPoleTxt->setText(QString::number(s.ParamNP));
    ComputePhaseLead(s.ParamNP, s.MotorTorqueConstant, s.MotorInductance, s.MotorStallCurrent, s.MotorMaxSpeed);
    // Computed from the unrounded lead, before the text shown is cut to two decimals.
    s.ParamAF = toInt32HalfEven(double(st.rAvPhase) / kPhaseLeadUnit);
    CFLeadTxt->setText(leadText(st.rAvPhase));

    // The fields receive rounded text: an inductance of 3.456 appears as 3.46, and a later
    // "Calculate" works with 3.46. The frame's fields copy the text of the motor list, so both
    // places show the same digits.
    const QString twoDecimals = QStringLiteral("0.0#");
    MListTxt[4]->setText(formatPattern(s.MotorTorqueConstant, twoDecimals));
    MListTxt[6]->setText(formatPattern(s.MotorInductance, twoDecimals));
    MListTxt[3]->setText(formatPattern(s.MotorStallCurrent, twoDecimals));
    MListTxt[0]->setText(QString::number(s.MotorMaxSpeed));
    CFLeadTorqCstTxt->setText(MListTxt[4]->text());
    CFLeadInductTxt->setText(MListTxt[6]->text());
    CFLeadStallCTxt->setText(MListTxt[3]->text());
    CFLeadMaxSpTxt->setText(MListTxt[0]->text());
}

} // namespace quorra
