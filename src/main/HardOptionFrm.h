#pragma once
// The hardware-option dialog: the connected drive's software version, hardware options and,
// when the drive reports them, its serial number, customization code and analog-input
// option. The identity read fills the value labels and shows or hides the optional rows.
#include "platform/ui/QuorraForm.h"
#include "ui_HardOptionFrm.h"

namespace quorra {

class HardOptionFrm : public QuorraForm, public Ui_HardOptionFrm {
    Q_OBJECT
    QUORRA_FORM(HardOptionFrm)
public:
    HardOptionFrm();

    // Reads the identity again, so the labels show the drive as it is now.
    void Form_Load() override;
    // "Close" (also Enter and Escape).
    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quorra
