/*
 * When "AP" ends without failure, a finish hook writes the drive's motor words: the pole pair
 * count from the fault settings, then a fixed table of results.
 */
#include "MotorCommands.h"

#include "DriveSimulator.h"

namespace quorra::sim {

namespace {
constexpr qint64 kPhasingDone = 0x0004;   // "LO"
} // namespace

const QHash<QString, qint64> &autophasingResults()
{
    static const QHash<QString, qint64> words = {
        {QStringLiteral("PM"), 0x5555}, {QStringLiteral("CL"), 0x2AB4}, {QStringLiteral("AF"), 0x0153}};
    return words;
}

void installMotorCommands(DriveSimulator &sim)
{
    sim.procedures().addFinishHook([](DriveSimulator &drive, const QString &command, bool failed) {
        if (failed || command != QLatin1String("AP"))
            return;
        drive.setValue(QStringLiteral("NP"), drive.faults().autophasingPolePairs);
        const QHash<QString, qint64> &words = autophasingResults();
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            drive.setValue(it.key(), it.value());
        // ORed onto the current word so that the other bits of "LO" survive.
        drive.setValue(QStringLiteral("LO"), drive.value(QStringLiteral("LO")) | kPhasingDone);
    });
}

} // namespace quorra::sim
