#pragma once
// The sample period dialog: the period the drive samples at ("HT", sent at OK), and the
// trigger delay and reference position that the next arm uses.
#include "scope/ScopeDialog.h"
#include "ui_Frm_SamplePeriod.h"

#include <array>

namespace quorra {

class Frm_SamplePeriod : public ScopeDialog, public Ui_Frm_SamplePeriod {
    Q_OBJECT
    QUORRA_FORM(Frm_SamplePeriod)
public:
    Frm_SamplePeriod();

    // The timebase of each period entry, ms per division; filled at each OK.
    std::array<qint32, 15> BaseDetempsEnMs{};

    void MemoInfosMenuPeriod();
    void Cmd_OK_Click();
    void Cmd_Cancel_Click() override;

private:
    struct Snapshot {
        int period = -1;
        QString delay = QStringLiteral("0");
        bool left = false;
        bool center = true;
        bool right = false;
    } memo_;
};

} // namespace quorra
