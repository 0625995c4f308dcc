#include "kestrova/Kestrova.h"
#include "platform/MessageBox.h"
#include <QPushButton>
#include "link/DriveState.h"
