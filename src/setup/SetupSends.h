#pragma once
// Small pieces the setup window's sends share.
#include "link/CommandLayer.h"
#include "platform/Numbers.h"

namespace quorra {

// One drive unit of the current phase lead "AF", in electrical degrees per 1000 rpm.
inline constexpr double kPhaseLeadUnit = 0.000045777;

// The indexed words ("KZ1" ... "KY2", "TM1", "TM2") carry their value after a comma.
inline void sendIndexed(const char *mnemonic, qint32 value)
{
    SendDriveCommand(QLatin1String(mnemonic), u',' + hexDigits(value));
}

} // namespace quorra
