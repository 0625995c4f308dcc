#include "files/ParameterFile.h"
#include "link/DriveState.h"
#include "main/P55.h"
