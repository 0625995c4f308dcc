/*
 * Holds the display options in one array of ten buttons, and memo_ uses the same order, so an
 * index means the same option in both. MemoInfosMenuDisplay has to run before the dialog is shown
 * for Cancel to have something to restore. OK keeps no copy of the options: it calls the
 * oscilloscope window's own drawing methods and then hides.
 */
#include "scope/Frm_Display.h"

#include "scope/Frm_Principale.h"

namespace quorra {

Frm_Display::Frm_Display()
{
    setupUi(this);
    setDialogFlags();
    applyScopeLook(this);
    options_ = {Opt_Screen1, Opt_Screen2, Chk_WhiteScreen,   Opt_Off,           Opt_Frame,
                Opt_Axes,    Opt_Grid,    Opt_ConnectDotsOff, Opt_ConnectDotsOn, Opt_Discret};
    connect(Cmd_Ok, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cmd_Cancel_Click(); });
}

void Frm_Display::MemoInfosMenuDisplay()
{
    for (size_t i = 0; i < options_.size(); ++i)
        memo_[i] = options_[i]->isChecked();
    memoTaken_ = true;
}

void Frm_Display::Cmd_OK_Click()
{
    Handler guard(this);
    Frm_Principale &scope = Frm_Principale::instance();
    scope.DrawScreenBackground();
    scope.Chk_V1_Click();
    scope.Chk_V2_Click();
    scope.Chk_T1_Click();
    scope.Chk_T2_Click();
    scope.MajFichierConfig();
    scope.AfficheCourbes();
    if (isVisible())
        hide();
}

void Frm_Display::Cmd_Cancel_Click()
{
    Handler guard(this);
    // Before the first snapshot memo_ is all false, and restoring it would clear options.
    if (memoTaken_) {
        // The selected option of each group is set last, so that it is the one that stays.
        for (size_t i = 0; i < options_.size(); ++i)
            if (!memo_[i])
                options_[i]->setChecked(false);
        for (size_t i = 0; i < options_.size(); ++i)
            if (memo_[i])
                options_[i]->setChecked(true);
    }
    hide();
}

} // namespace quorra
