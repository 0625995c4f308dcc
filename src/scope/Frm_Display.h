#pragma once
// The display options dialog of the oscilloscope: one or two screens, White Screen, the
// background style and the trace style. Its controls are where every reader finds the
// options; White Screen is also kept in "Scope.dat".
// OK repaints the screens with the options and rewrites "Scope.dat"; Cancel and the close
// box put back the options as they stood when the dialog was opened and repaint nothing.
#include "scope/ScopeDialog.h"
#include "ui_Frm_Display.h"

#include <array>

class QAbstractButton;

namespace quorra {

class Frm_Display : public ScopeDialog, public Ui_Frm_Display {
    Q_OBJECT
    QUORRA_FORM(Frm_Display)
public:
    Frm_Display();

    void MemoInfosMenuDisplay();
    void Cmd_OK_Click();
    void Cmd_Cancel_Click() override;

private:
    // The ten options in a fixed order, and their values at the last snapshot.
    std::array<QAbstractButton *, 10> options_{};
    std::array<bool, 10> memo_{};
    bool memoTaken_ = false;
};

} // namespace quorra
