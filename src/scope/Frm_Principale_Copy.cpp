// The oscilloscope window's copy of a screen to the clipboard (the dialog is Frm_Copy).
#include "scope/Frm_Principale.h"

#include "scope/Frm_Copy.h"
#include "scope/Frm_Display.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace quorra {

void Frm_Principale::Cmd_CopyMenu_Click()
{
    Handler guard(this);
    Frm_Copy::instance().showModal();
}

QImage Frm_Principale::screenDrawingOnWhite(int screen)
{
    const ScopeScreen *shown = screen == 1 ? Pic_Ecran2 : Pic_Ecran1;
    QCheckBox *white = Frm_Display::instance().Chk_WhiteScreen;
    if (white->isChecked())
        return shown->image();
    // Drawn once on white with the screens' own painters, then back as the user has them;
    // the box ends as it was and "Scope.dat" is not rewritten.
    auto redraw = [&](bool on) {
        const QSignalBlocker quiet(white);
        white->setChecked(on);
        DrawScreenBackground();
        AfficheCourbes();
    };
    redraw(true);
    const QImage picture = shown->image();
    redraw(false);
    return picture;
}

} // namespace quorra
