#include "setup/SetupUi.h"
#include "platform/ui/QuorraForm.h"
#include <QLabel>
#include "main/MainFrame.h"
