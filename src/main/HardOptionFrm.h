#pragma once
// The hardware-option dialog: the connected drive's software version, hardware options and,
// when the drive reports them, its serial number, customization code and analog-input
// option. The identity read fills the value labels and shows or hides the optional rows.
#include "link/LinkUi.h"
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

    // The value of a row ("\n" is a line break), and whether the row, its caption with its
    // value, is shown.
    void showValue(HardwareOptionRow row, const QString &text);
    void showRow(HardwareOptionRow row, bool visible);
    // The software version as shown ("29.88").
    QString softwareVersion() const { return SoftVersionTLab->text(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *captionLabel(HardwareOptionRow row) const;
    QLabel *valueLabel(HardwareOptionRow row) const;
};

} // namespace quorra
