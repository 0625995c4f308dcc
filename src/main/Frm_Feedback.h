#pragma once
// The feedback-sensor dialog: the motor feedback and the encoder input wired to the drive.
//
// This is the dialog with its controls; the preselection from the drive and the programming
// of the feedback come with the feedback dialog's own work. Until then OK is disabled and
// Cancel closes the dialog.
//
// Stepper emulation is a choice of its own beside the encoder input: it sits in its own
// button group, so that it can be selected together with an encoder input (a TTL
// incremental encoder driven as a stepper) and cleared without selecting another option.
#include "platform/ui/QuorraForm.h"
#include "ui_Frm_Feedback.h"

namespace quorra {

class Frm_Feedback : public QuorraForm, public Ui_Frm_Feedback {
    Q_OBJECT
    QUORRA_FORM(Frm_Feedback)
public:
    Frm_Feedback();

    void OKButton_Click();
    void CancelButton_Click();
};

} // namespace quorra
