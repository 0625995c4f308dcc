/*
 * Sets up the oscilloscope window and gives its two lamps their fixed green and red.
 */
#include "main/Frm_Principale.h"

namespace quorra {

Frm_Principale::Frm_Principale()
{
    setupUi(this);
    Pic_LedVerte->setFillColor(QColor(0, 255, 0));
    Pic_LedRouge->setFillColor(QColor(255, 0, 0));
}

void Frm_Principale::InitOscillo() { Handler guard(this); }

} // namespace quorra
