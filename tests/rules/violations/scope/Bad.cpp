#include "scope/ScopeTables.h"
#include "link/DriveState.h"
#include "platform/ui/QuorraForm.h"
#include <QLabel>
#include "setup/ParSetupFrmOpt.h"
