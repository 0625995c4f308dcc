#include "DriveSimulator.h"
#include "platform/Clock.h"
#include "link/DriveCommands.h"
#include <QByteArray>
#include "src/link/DriveCommands.h"
