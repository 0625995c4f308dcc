#pragma once
// Named ways in which the simulated drive misbehaves; tests and drivesim's options set them.
#include <QByteArray>
#include <QSet>
#include <QString>

namespace quorra::sim {

struct SimFaults {
    bool silent = false;          // answers nothing at all, not even the echo
    QSet<QString> rejected;       // mnemonics answered with "?" ("VL", "KZ1", ...)
    bool noPrompt = false;        // replies end after "\r\n", without ">"
    int splitChars = 0;           // > 0: replies go out in pieces of this many characters ...
    int splitDelayMs = 0;         // ... one piece every this many milliseconds
    QByteArray garbage;           // bytes sent before each reply
    bool dcQuery = false;         // a bare "DC" is answered with "?"
    int promptDelayMs = 0;        // > 0: the ">" of each reply comes this much after the rest
    int coggingReadRejectedFrom = -1;  // >= 0: "LC" of this cogging entry and later ones answers "?"
    int coggingReadNoValueFrom = -1;   // >= 0: "LC" of this entry and later ones answers without a value
    int coggingReadBackWrongAt = -1;   // >= 0: "LC" of this entry answers its value plus 1
    qint64 autophasingPolePairs = 4;   // "NP" an auto-phasing ("AP") ends with
};

} // namespace quorra::sim
