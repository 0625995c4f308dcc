#pragma once
// The oscilloscope window: acquisition controls, trigger frame, the two screens.
//
// This is the window with the controls that the connection and disconnection switch; the
// acquisition, the screens and the files come with the oscilloscope's own work.
#include "platform/ui/QuorraForm.h"
#include "ui_Frm_Principale.h"

namespace quorra {

class Frm_Principale : public QuorraForm, public Ui_Frm_Principale {
    Q_OBJECT
    QUORRA_FORM(Frm_Principale)
public:
    Frm_Principale();

    // Reads the acquisition set-up back from the drive (no effect yet).
    void InitOscillo();
};

} // namespace quorra
