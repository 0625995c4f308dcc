/*
 * Keeps the cursor assignment in six radio buttons, three for V1 followed by three for V2.
 * MemoInfosCursor stores their states for Cancel to restore.
 */
#include "scope/Frm_Cursor.h"

#include "scope/Frm_Principale.h"

namespace quorra {

Frm_Cursor::Frm_Cursor()
{
    setupUi(this);
    setDialogFlags();
    applyScopeLook(this);
    options_ = {Opt_V1Ch1, Opt_V1Ch2, Opt_V1Ch3, Opt_V2Ch1, Opt_V2Ch2, Opt_V2Ch3};
    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cmd_Cancel_Click(); });
}

void Frm_Cursor::MemoInfosCursor()
{
    for (size_t i = 0; i < options_.size(); ++i)
        memo_[i] = options_[i]->isChecked();
}

void Frm_Cursor::Cmd_OK_Click()
{
    Handler guard(this);
    Frm_Principale &scope = Frm_Principale::instance();
    scope.Chk_V1_Click();
    scope.Chk_V2_Click();
    hide();
}

void Frm_Cursor::Cmd_Cancel_Click()
{
    Handler guard(this);
    // Only the remembered selections are set; checking a radio button clears the others of its
    // exclusive group.
    for (size_t i = 0; i < options_.size(); ++i)
        if (memo_[i])
            options_[i]->setChecked(true);
    hide();
}

} // namespace quorra
