#pragma once
// The display options dialog of the oscilloscope: one or two screens, White Screen, the
// background style and the trace style. Its controls are where every reader finds the
// options; White Screen is also kept in "Scope.dat".
//
// The form only, so far: applying the options comes with the screens' own work. OK and
// Cancel hide it; closing it by its close box acts as Cancel.
#include "scope/ScopeDialog.h"
#include "ui_Frm_Display.h"

namespace quorra {

class Frm_Display : public ScopeDialog, public Ui_Frm_Display {
    Q_OBJECT
    QUORRA_FORM(Frm_Display)
public:
    Frm_Display();

    void MemoInfosMenuDisplay();
    void Cmd_OK_Click();
    void Cmd_Cancel_Click() override;
};

} // namespace quorra
