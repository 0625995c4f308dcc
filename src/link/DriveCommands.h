#pragma once
// Fixed commands of the drive language that the program and the drive simulator must agree
// on. Self-contained (Qt only), so that the simulator can include it too.
#include <QString>

namespace quorra {

// Motor phasing is started by "CA" followed by this four-digit guard. "CA" otherwise takes
// the feedback configuration, whose low byte is an encoder kind (0, 1, 2, 16, 17, 18, 20,
// 24, or 0xFF/0xFE for -1/-2) with bit 15 for stepper emulation: a low byte of 0xA5 is no
// kind, so no configuration value of "CA" is ever this guard.
inline constexpr quint16 kPhasingCommandArgument = 0x5AA5;

inline QString phasingCommandArgument()
{
    return QStringLiteral("%1").arg(kPhasingCommandArgument, 4, 16, QLatin1Char('0')).toUpper();
}

// The whole phasing command: "CA5AA5".
inline QString phasingCommand()
{
    return QStringLiteral("CA") + phasingCommandArgument();
}

} // namespace quorra
