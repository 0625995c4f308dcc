#pragma once
// The setup window lives in the setup folder; this header keeps the main window's includes
// working.
#include "setup/ParSetupFrmOpt.h"
