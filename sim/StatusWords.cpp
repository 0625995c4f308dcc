#include "StatusWords.h"

#include "DriveSimulator.h"

namespace quorra::sim {

namespace {

// Redefines a word with another width, keeping its value.
void setWidth(DriveSimulator &sim, const QString &mnemonic, int width, bool isSigned)
{
    DriveWordSpec def = sim.wordSpec(mnemonic);
    if (def.mnemonic.isEmpty())
        def.mnemonic = mnemonic;
    if (def.width == width && def.isSigned == isSigned)
        return;
    const qint64 v = sim.value(mnemonic);
    def.width = width;
    def.isSigned = isSigned;
    def.defaultValue = v;
    sim.defineWord(def);
}

} // namespace

void installStatusWords(DriveSimulator &sim)
{
    // Family 2 reports its power-stage code in bits 16-18, bit 19 and bit 31 of "ER".
    if (sim.profile().family == 2)
        setWidth(sim, QStringLiteral("ER"), 32, false);
    else
        setWidth(sim, QStringLiteral("ER"), 16, false);
}

void setDriveFaults(DriveSimulator &sim, quint32 faultWord, quint32 extendedFaultWord)
{
    sim.setValue(QStringLiteral("ER"), qint64(faultWord));
    sim.setValue(QStringLiteral("EX"), qint64(extendedFaultWord));
}

} // namespace quorra::sim
