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

// The absolute encoder's position is reset to 0 by "RL" followed by this four-digit guard, and
// set at the centre of its range by "RL" followed by the other one. A bare "RL" reads the
// encoder kind (0 to 2); the drive answers "?" to "RL" with any other argument.
inline constexpr quint16 kAbsoluteResetArgument = 0xA50F;
inline constexpr quint16 kAbsoluteCentreArgument = 0xA5F0;

inline QString guardArgument(quint16 guard)
{
    return QStringLiteral("%1").arg(guard, 4, 16, QLatin1Char('0')).toUpper();
}

// The whole commands: "RLA50F" and "RLA5F0".
inline QString absoluteResetCommand() { return QStringLiteral("RL") + guardArgument(kAbsoluteResetArgument); }
inline QString absoluteCentreCommand() { return QStringLiteral("RL") + guardArgument(kAbsoluteCentreArgument); }

} // namespace quorra
