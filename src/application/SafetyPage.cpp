#include "application/SafetyPage.h"

#include "application/PositionerApplication.h"
#include "application/PositionerNumbers.h"
#include "link/DriveState.h"

namespace quorra {

void SafetyPage::fill()
{
    // The scaling page's dead band, filled in this section of the refresh.
    const DriveState &s = drive();
    w.Txt_PASSP_DeadBand->setText(scaledText(s.ParamBM, w.decimals()));
}

// The checks and writes of this page are not built yet: its Ok does nothing and Cancel
// leads back to the overview.
bool SafetyPage::applies() const { return false; }

} // namespace quorra
