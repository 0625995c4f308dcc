#pragma once
// The cursor dialog of the oscilloscope: which channel each horizontal cursor (V1, V2)
// measures. OK refreshes the two cursors on the oscilloscope window; Cancel and the close
// box put back the assignment as it stood when the dialog was opened.
#include "scope/ScopeDialog.h"
#include "ui_Frm_Cursor.h"

#include <array>

class QRadioButton;

namespace quorra {

class Frm_Cursor : public ScopeDialog, public Ui_Frm_Cursor {
    Q_OBJECT
    QUORRA_FORM(Frm_Cursor)
public:
    Frm_Cursor();

    void MemoInfosCursor();
    void Cmd_OK_Click();
    void Cmd_Cancel_Click() override;

private:
    std::array<QRadioButton *, 6> options_{};
    std::array<bool, 6> memo_{true, false, false, true, false, false};
};

} // namespace quorra
