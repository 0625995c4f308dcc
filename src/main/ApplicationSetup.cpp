#include "main/ApplicationSetup.h"

namespace quorra {

ApplicationSetup::ApplicationSetup()
{
    setupUi(this);
    // Tabs 5 to 8 are never shown.
    for (int i = 5; i <= 8; ++i)
        DriveAppSetupSSTab->setTabVisible(i, false);
}

void ApplicationSetup::RefreshParamsApplication() { Handler guard(this); }

} // namespace quorra
