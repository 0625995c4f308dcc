#pragma once
// Checks of typed numbers and the fixed conversions between the drive's integer units and
// engineering units: filter codes and hertz, the current phase lead, the speed scale and
// the drive's 16-bit phase-angle codes. Intermediate products are formed in double; the
// results, and the values stored on the way where noted, are single-precision floats.
//
// Invalid arithmetic throws instead of giving a meaningless number: std::domain_error for a
// negative filter code or a zero pole-pair count in the incremental angle form,
// std::overflow_error for an angle code beyond the 32-bit range.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace quorra {

// An optional sign followed by decimal digits only ("+" or "-" alone passes; "" fails).
bool IsIntegerNumber(const QString &text);
// As IsIntegerNumber, with at most one "." among the characters after the sign ("." alone,
// "5." and ".5" pass). No other decimal mark, no exponent, no blanks.
bool IsDecimalNumber(const QString &text);
// IsDecimalNumber and, for each bound given, within it (bounds inclusive).
bool IsNumberInRange(const QString &text, std::optional<double> minimum = std::nullopt,
                     std::optional<double> maximum = std::nullopt);

// Above 65535 becomes 65535, anything not >= 0 (NaN included) becomes 0; changes `value`
// in place and returns it.
float ClampToWord(float &value);
// Above 32767 becomes 32767, below -32768 becomes -32768; in place, returns the value.
float ClampToInteger(float &value);

// Frequency in Hz of a filter code. A code of 0 means 65535 and is changed so in the
// caller's variable. Codes above 65536 give negative frequencies; a negative code throws
// std::domain_error.
float FilterCodeToFrequency(qint32 &code);
// Filter code (0 to 65535, not yet rounded) of a frequency in Hz.
float FrequencyToFilterCode(float frequency);

// Current phase lead angle in degrees (0 to 45) from the motor's torque constant (Nm/A),
// pole pairs, maximum speed (rpm), inductance (mH) and stall current (A).
float ComputePhaseLeadAngle(float torqueConstant, qint32 polePairs, qint32 maxSpeed, float inductance,
                            float stallCurrent);
// Phase-lead factor (at most 0.99998) of an angle at a maximum speed; 0 for a speed <= 0.
float ComputePhaseLeadFactor(float angle, qint32 maxSpeed);

// Sets drive().SpeedScale, rpm per drive speed unit, from drive().ParamVL.
void ComputeSpeedScale();

// Phase angle in degrees of a drive angle code. In the absolute form the setup window's
// wiring display shows whether the code carries the reversed-wiring bit.
float RawToPhaseAngle(qint32 raw, qint32 polePairs);
// Drive angle code (0 to 65535) of a phase angle; the absolute form takes the reversed-
// wiring bit from the setup window's wiring check box.
qint32 PhaseAngleToRaw(float degrees, qint32 polePairs);
// True when the angle codes travel in the absolute form (bit 15: reversed wiring), false
// for the incremental form (electrical angle), decided from the shared drive state.
bool PhaseAngleCodeIsAbsolute();

// Words of a command line: runs of characters other than blank and tab, at most `maximum`
// of them (the list's first element is word 1). A line without words gives an empty list.
QStringList SplitCommandLine(const QString &commandLine, int maximum = 10);
// The same over the program's arguments after its own name, taken as one line.
QStringList SplitCommandLine(const QStringList &argumentsAfterProgramName, int maximum = 10);
// The same over this program's own command line (QCoreApplication::arguments()).
QStringList SplitCommandLine(int maximum = 10);

} // namespace quorra
