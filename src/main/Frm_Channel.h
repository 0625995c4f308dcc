#pragma once
// The channel dialog of the oscilloscope: signal, range, offset and reversal of each of the
// three channels.
//
// This is the dialog with its controls; applying the choices comes with the oscilloscope's
// own work. Until then OK and Cancel only hide it; the dialog keeps its choices while
// hidden (the channel settings live in its lists).
#include "platform/ui/QuorraForm.h"
#include "ui_Frm_Channel.h"

namespace quorra {

class Frm_Channel : public QuorraForm, public Ui_Frm_Channel {
    Q_OBJECT
    QUORRA_FORM(Frm_Channel)
public:
    Frm_Channel();

    void Cmd_Ok_Click();
    void Cmd_Cancel_Click();
};

} // namespace quorra
