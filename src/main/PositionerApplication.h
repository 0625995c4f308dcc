#pragma once
// The positioner application window: an overview with one "Modify" button per topic and a
// page per topic in the tab control PosAppSetupSSTab.
//
// This is the window with its controls; reading, checking and writing its pages come with
// the application windows' own work.
#include "platform/ui/QuorraForm.h"
#include "ui_PositionerApplication.h"

namespace quorra {

class PositionerApplication : public QuorraForm, public Ui_PositionerApplication {
    Q_OBJECT
    QUORRA_FORM(PositionerApplication)
public:
    PositionerApplication();

    // Re-reads the positioner parameters from the drive and fills the window (no effect yet).
    void RefreshParamsPositioner();
};

} // namespace quorra
