#pragma once
// The drive application window of the drives that are not positioners: CAN bus, scaling,
// safety and second-sensor pages in the tab control DriveAppSetupSSTab.
//
// This is the window with its controls; reading, checking and writing its pages come with
// the application windows' own work. The status poll writes the CAN state into
// Lbl_CANStateVal whether or not the window is shown.
#include "platform/ui/QuorraForm.h"
#include "ui_ApplicationSetup.h"

namespace quorra {

class ApplicationSetup : public QuorraForm, public Ui_ApplicationSetup {
    Q_OBJECT
    QUORRA_FORM(ApplicationSetup)
public:
    ApplicationSetup();

    // Re-reads the application parameters from the drive and fills the window (no effect yet).
    void RefreshParamsApplication();
    // The CAN bus state the status poll read ("Operational", ...).
    void showCanState(const QString &state) { Lbl_CANStateVal->setText(state); }
};

} // namespace quorra
