#include "SetupWords.h"

#include "DriveSimulator.h"

namespace quorra::sim {

void installSetupWords(DriveSimulator &sim)
{
    DriveProfile p = sim.profile();
    const QString cogging = QStringLiteral("CC");   // cogging compensation on (1) or off (0)
    bool defined = false;
    for (const DriveWordSpec &w : p.words)
        defined = defined || w.mnemonic == cogging;
    if (!defined)
        p.words.append(DriveWordSpec{cogging, 16, false, 0});
    if (!p.answers.isEmpty()) {
        p.answers.insert(cogging);
        p.answers.insert(QStringLiteral("FR"));
        if (p.family == 1)
            p.answers.insert(QStringLiteral("MD"));
    }
    sim.setProfile(p);

    // The controller type of the servo-loop page: "MU" P, "MV" PI, "MW" PI², "MI" position;
    // the status word "SS" reports it (bits 400, 800, 1000 and 2000 hex).
    const struct {
        const char *mnemonic;
        qint64 bits;
    } controllers[] = {{"MU", 0x1000}, {"MV", 0x0400}, {"MW", 0x2000}, {"MI", 0x0800}};
    for (const auto &c : controllers) {
        const qint64 bits = c.bits;
        DriveSimulator *drive = &sim;
        sim.addCommand(QLatin1String(c.mnemonic), [drive, bits](const QString &argument) -> QByteArray {
            if (!argument.isEmpty())
                return "?";
            drive->setValue(QStringLiteral("SS"), (drive->value(QStringLiteral("SS")) & ~qint64(0x3C00)) | bits);
            return "";
        });
    }
}

} // namespace quorra::sim
