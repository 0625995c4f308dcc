#pragma once
// The trigger mode dialog: how the drive triggers on channel 1 ("HE", sent at OK). Its load
// reads the acquisition set-up back (the oscilloscope window's InitOscillo).
#include "scope/ScopeDialog.h"
#include "ui_Frm_TriggerMode.h"

#include <array>

class QRadioButton;

namespace quorra {

class Frm_TriggerMode : public ScopeDialog, public Ui_Frm_TriggerMode {
    Q_OBJECT
    QUORRA_FORM(Frm_TriggerMode)
public:
    Frm_TriggerMode();

    void Form_Load() override;

    // Selects the option of a drive mode code (0 error, 1 / -1 positive / negative level,
    // 2 / -2 positive / negative edge); any other code leaves the options as they are.
    void selectMode(qint32 code);

    void MemoInfosMenuTrigger();
    void Cmd_OK_Click();
    void Cmd_Cancel_Click() override;

private:
    // In the order OK tests them: Error, positive level, negative level, positive edge,
    // negative edge.
    std::array<QRadioButton *, 5> options_{};
    std::array<bool, 5> memo_{false, true, false, false, false};
};

} // namespace quorra
