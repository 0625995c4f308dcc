#pragma once
// The simulated drive's own list of words: mnemonic, width on the wire, signedness and
// power-on value. It is kept apart from the program's parameter image on purpose, so that
// a width mistake in the program shows up against the simulator instead of being copied.
#include <QList>
#include <QString>

namespace quorra::sim {

struct DriveWordSpec {
    QString mnemonic;     // "VL", "KZ1", ...
    int width = 16;       // 16 (answered in 4 digits) or 32 (answered in 8 digits)
    bool isSigned = false;
    qint64 defaultValue = 0;
};

// Every word the simulated drive knows, in no particular order. New commands add rows here.
const QList<DriveWordSpec> &driveWordTable();

// True for the mnemonics that carry an index digit and take their value after a comma
// ("KZ1,1A").
bool isIndexedMnemonic(const QString &mnemonic);

} // namespace quorra::sim
