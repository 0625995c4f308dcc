#include "application/ApplicationUi.h"
#include "platform/ui/QuorraForm.h"
#include <QLabel>
#include "setup/ParSetupFrmOpt.h"
