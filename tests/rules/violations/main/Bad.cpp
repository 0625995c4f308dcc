#include "main/P55.h"
#include "setup/ParSetupFrmOpt.h"
#include "scope/Frm_Principale.h"
#include <QLabel>
#include "setup/ui_ParSetupFrmOpt.h"
