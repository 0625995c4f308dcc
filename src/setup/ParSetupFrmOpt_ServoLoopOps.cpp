// The servo-loop page's operations that Ok calls. Until the page's own work lands they send
// nothing and never report success.
#include "setup/ParSetupFrmOpt.h"

namespace quorra {

bool ParSetupFrmOpt::RunAutoTuning()
{
    Handler guard(this);
    return false;
}

void ParSetupFrmOpt::ApplyControllerGains() { Handler guard(this); }

} // namespace quorra
