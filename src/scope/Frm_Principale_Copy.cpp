// The oscilloscope window's copy of a screen to the clipboard (the dialog is Frm_Copy).
#include "scope/Frm_Principale.h"

#include "scope/Frm_Copy.h"
#include "scope/Frm_Display.h"
#include "scope/ScopeCanvas.h"

#include <QCheckBox>

namespace quorra {

void Frm_Principale::Cmd_CopyMenu_Click()
{
    Handler guard(this);
    Frm_Copy::instance().showModal();
}

QImage Frm_Principale::screenDrawingOnWhite(int screen)
{
    const ScopeScreen *shown = screen == 1 ? Pic_Ecran2 : Pic_Ecran1;
    if (Frm_Display::instance().Chk_WhiteScreen->isChecked())
        return shown->image();
    // Drawn once more on white, off the screen: the screens, the "White Screen" box and
    // "Scope.dat" stay as the user has them.
    ScopeCanvas screen1, screen2;
    DrawScreenBackground(screen1, screen2, true);
    AfficheCourbes(screen1, screen2, true);
    return (screen == 1 ? screen2 : screen1).image();
}

} // namespace quorra
