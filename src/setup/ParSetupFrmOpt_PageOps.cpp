// Page operations that Ok calls and that come with the speed-limit, encoder-output and
// new-motor pages' own work. Until then they send nothing and never report success; the
// record of a new motor is filled from the motor-list fields alone.
#include "setup/ParSetupFrmOpt.h"

#include "motors/MotorFiles.h"
#include "platform/Numbers.h"

namespace quorra {

bool ParSetupFrmOpt::ApplySpeedLimits()
{
    Handler guard(this);
    return false;
}

bool ParSetupFrmOpt::ApplyEncoderOutput()
{
    Handler guard(this);
    return false;
}

} // namespace quorra
