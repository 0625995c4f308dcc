#include "main/StartUp.h"
#include <QApplication>
#include "link/DriveState.h"
