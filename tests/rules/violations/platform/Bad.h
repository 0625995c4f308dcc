#include "platform/Clock.h"
#include <QtCore>
#include "platform/ui/QuorraForm.h"
