#include "sequences/SequenceCodec.h"
#include "platform/ui/QuorraForm.h"
#include <QLabel>
#include "main/P55.h"
