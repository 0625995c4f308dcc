#pragma once
// The feedback-sensor dialog: the motor feedback and the encoder input wired to the drive,
// and the drive's programming of its feedback hardware ("WF") with them.
//
// Its loading lays the dialog out for the drive's firmware (SinCos tracks as a third motor
// feedback, EnDat and Hiperface, stepper emulation) and preselects the options from the
// drive (ShowFeedbackSensorSelection). The option rules follow the user's clicks and the
// selections the rules make themselves; the preselection only sets values, and the end of
// the loading applies the enabling of the preselected motor feedback's rule.
//
// Stepper emulation is a choice of its own beside the encoder input: it sits in its own
// button group, so that it can be shown together with an encoder input (a TTL incremental
// encoder driven as a stepper). Selected, it is the encoder input sent; a click on one of the
// other encoder inputs clears it.
#include "platform/ui/QuorraForm.h"
#include "ui_Frm_Feedback.h"

#include <array>

namespace quorra {

class Frm_Feedback : public QuorraForm, public Ui_Frm_Feedback {
    Q_OBJECT
    QUORRA_FORM(Frm_Feedback)
public:
    Frm_Feedback();

    void Form_Load() override;

    // Sends the choice, has the drive program its feedback, then brings the program's view of
    // the drive up to date and closes; stays open when the user keeps the drive enabled.
    void OKButton_Click();
    // Refreshes the setup window's pages and closes; sends nothing.
    void CancelButton_Click();

    void Opt_ResolverSelect_Click();
    void Opt_EncoderSelect_Click();
    void Opt_SinCosTrackSelect_Click();
    void Opt_StepperEmulation_Click();
    // One of the nine encoder inputs other than stepper emulation.
    void Opt_EncoderInput_Click();

private:
    // The nine encoder inputs in the order of their "CX" codes' choice (TTL, TTL + 120° HES,
    // TTL + 60° HES, SIN/COS, SIN/COS + 60° HES, SIN/COS + 120° HES, absolute single turn,
    // EnDat, Hiperface) with the code each sends.
    struct EncoderInput {
        QRadioButton *option;
        qint32 code;
    };
    std::array<EncoderInput, 9> encoderInputs() const;

    // The enabling of the "Resolver selection" / "Encoder selection" rule; stepperToo: stepper
    // emulation too (the clicks enable it whatever the firmware).
    void enableAllEncoderInputs(bool stepperToo);
    // The enabling of the "SinCos tracks selection" rule: TTL incremental and, with stepperOn,
    // stepper emulation only.
    void enableTrackEncoderInputs(bool stepperOn);
    void selectByRule(QRadioButton *option, void (Frm_Feedback::*rule)());

    void sendChoice();
    void refreshSetupData();
    void updateProgramAfterProgramming();
};

} // namespace quorra
