#include "motors/MotorCatalogue.h"
#include "platform/RecordFile.h"
#include <QtWidgets/QWidget>
