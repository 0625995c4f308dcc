#include "scope/Frm_Display.h"

#include "scope/Frm_Principale.h"

namespace quorra {

Frm_Display::Frm_Display()
{
    setupUi(this);
    setDialogFlags();
    applyScopeLook(this);
    connect(Cmd_Ok, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cmd_Cancel_Click(); });
}

void Frm_Display::MemoInfosMenuDisplay() {}

void Frm_Display::Cmd_OK_Click()
{
    Handler guard(this);
    hide();
}

void Frm_Display::Cmd_Cancel_Click()
{
    Handler guard(this);
    hide();
}

} // namespace quorra
