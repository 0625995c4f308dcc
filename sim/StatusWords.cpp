/*
 * Stores both fault words in a simulated drive, widened from unsigned so bit 31 stays positive.
 */
#include "StatusWords.h"

#include "DriveSimulator.h"

namespace quorra::sim {

void setDriveFaults(DriveSimulator &sim, quint32 faultWord, quint32 extendedFaultWord)
{
    sim.setValue(QStringLiteral("ER"), qint64(faultWord));
    sim.setValue(QStringLiteral("EX"), qint64(extendedFaultWord));
}

} // namespace quorra::sim
