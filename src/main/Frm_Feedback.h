#pragma once
// The feedback-sensor dialog: the motor feedback and the encoder input wired to the drive.
//
// This is the dialog with its controls; the preselection from the drive and the programming
// of the feedback come with the feedback dialog's own work. Until then OK is disabled and
// Cancel closes the dialog.
#include "platform/QuorraForm.h"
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
