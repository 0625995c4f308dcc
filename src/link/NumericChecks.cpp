/*
 * Tests typed numbers, converts between drive units and engineering units, and splits command
 * lines. The filter and phase-lead formulas work from their arguments alone, while the speed scale
 * and the angle form depend on the shared drive state. Both angle conversions ask
 * PhaseAngleCodeIsAbsolute first, so a code converts back correctly only if that state has not
 * changed in between. In the absolute form they also exchange the wiring mark with the windows
 * through linkUi().
 */
#include "link/NumericChecks.h"

#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/Numbers.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace quorra {

namespace {

// The fixed conversion constants, exactly as the drive's units define them.
constexpr double kFilterLnPerHz = 0.0031415926535;        // pi/1000 cut after 13 decimals
constexpr double kFilterFullScale = 65536;
constexpr double kPhaseLeadDivisor = 17000000;
constexpr double kDegreesPerRadian = 57.29577951472;       // deliberately not 180/pi
constexpr double kPhaseLeadMaxAngle = 45;
constexpr double kPhaseLeadFactorScale = 333.3275205627;
constexpr double kPhaseLeadMaxFactor = 0.99998;
constexpr double kRpmPerSpeedLimitUnit = 1.8310546875;     // 1875/1024
constexpr double kSpeedRounding = 5;
constexpr double kSpeedFullScale = 32768;
constexpr double kAbsoluteDegreesPerUnit = 0.0109866634114;  // 360/32767, 13 significant digits
constexpr double kIncrementalDegreesPerUnit = 0.0054931640625; // 360/65536
constexpr double kFullTurn = 360;
// Bit 15 and all bits above it, so a code that arrives sign-extended as a negative number also
// counts as reversed.
constexpr qint32 kReversedWiringBits = static_cast<qint32>(0xFFFF8000u);

// ASCII digits only; QChar::isDigit would also accept digits of other scripts.
bool isDigitChar(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Needs a non-empty text; both callers test that first.
qsizetype afterSign(const QString &text)
{
    return (text.at(0) == u'-' || text.at(0) == u'+') ? 1 : 0;
}

// Half-to-even rounding of a value that must fit 32 bits.
qint32 roundToInt32Checked(double v)
{
    // Tested before rounding because the result must fit the integer type; the negated form also
    // catches NaN.
    if (!(v >= -2147483648.5 && v <= 2147483647.5))
        throw std::overflow_error("angle code out of the 32-bit range");
    const qint64 n = roundHalfEven(v);
    // Still needed: 2147483647.5 passes the first test but rounds to the even 2147483648, one too
    // many.
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        throw std::overflow_error("angle code out of the 32-bit range");
    return static_cast<qint32>(n);
}

} // namespace

// ---- numeric checks --------------------------------------------------------------------

bool IsIntegerNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (qsizetype i = afterSign(text); i < text.size(); ++i) {
        if (!isDigitChar(text.at(i)))
            return false;
    }
    return true;
}

bool IsDecimalNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    bool seenPoint = false;
    for (qsizetype i = afterSign(text); i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'.') {
            if (seenPoint)
                return false;
            seenPoint = true;
        } else if (!isDigitChar(c)) {
            return false;
        }
    }
    return true;
}

bool IsNumberInRange(const QString &text, std::optional<double> minimum, std::optional<double> maximum)
{
    if (!IsDecimalNumber(text))
        return false;
    const double value = leadingNumber(text);
    // Written negated so that a NaN on either side rejects the number.
    if (minimum && !(value >= *minimum))
        return false;
    if (maximum && !(value <= *maximum))
        return false;
    return true;
}

// ---- clamps ----------------------------------------------------------------------------

float ClampToWord(float &value)
{
    if (value > 65535.0f)
        value = 65535.0f;
    else if (!(value >= 0.0f))
        value = 0.0f;
    return value;
}

float ClampToInteger(float &value)
{
    // NaN fails both comparisons and is returned unchanged, unlike in ClampToWord.
    if (value > 32767.0f)
        value = 32767.0f;
    else if (value < -32768.0f)
        value = -32768.0f;
    return value;
}

// ---- filter codes ----------------------------------------------------------------------

float FilterCodeToFrequency(qint32 &code)
{
    // Keeps the division below away from zero; 65535 corresponds to about 0.005 Hz.
    if (code == 0)
        code = 65535;
    if (code < 0)
        throw std::domain_error("negative filter code");
    const float c = static_cast<float>(code);
    // Inverse of FrequencyToFilterCode: code 32768 gives ln 2 / 0.0031415926535, about 220.6 Hz.
    return static_cast<float>(std::log(kFilterFullScale / c) / kFilterLnPerHz);
}

float FrequencyToFilterCode(float frequency)
{
    const double e = std::exp(-static_cast<double>(frequency) * kFilterLnPerHz);
    // 0 Hz gives 65536, one more than a word holds, hence the clamp to 65535.
    float code = static_cast<float>(e * kFilterFullScale);
    return ClampToWord(code);
}

// ---- phase lead ------------------------------------------------------------------------

float ComputePhaseLeadAngle(float torqueConstant, qint32 polePairs, qint32 maxSpeed, float inductance,
                            float stallCurrent)
{
    if (inductance <= 0.0f || stallCurrent <= 0.0f)
        return 0.0f;
    // The leading cast makes the whole product double, so squaring the speed cannot overflow 32
    // bits. With 0.5 Nm/A, 4 pole pairs, 3000 rpm, 5 mH and 4 A, x is about 0.0529 and the angle
    // about 3.03 degrees.
    const double x = static_cast<double>(torqueConstant) * polePairs * maxSpeed * maxSpeed / kPhaseLeadDivisor
                     / static_cast<double>(inductance) / static_cast<double>(stallCurrent);
    double angle = std::atan(x) * kDegreesPerRadian;
    if (angle > kPhaseLeadMaxAngle)
        angle = kPhaseLeadMaxAngle;
    return static_cast<float>(angle);
}

float ComputePhaseLeadFactor(float angle, qint32 maxSpeed)
{
    if (maxSpeed <= 0)
        return 0.0f;
    // 3.03 degrees at 3000 rpm gives about 0.337; 45 degrees at that speed would give about 5 and
    // is capped.
    double x = static_cast<double>(angle) * kPhaseLeadFactorScale / maxSpeed;
    if (x > kPhaseLeadMaxFactor)
        x = kPhaseLeadMaxFactor;
    return static_cast<float>(x);
}

// ---- speed scale -----------------------------------------------------------------------

void ComputeSpeedScale()
{
    DriveState &s = drive();
    // Full-scale speed is rounded to a multiple of 5 rpm before scaling: ParamVL 1638 gives
    // 2999.27, so 3000 rpm and a scale of 3000/32768. Run again whenever ParamVL changes.
    const qint64 r = roundHalfEven(s.ParamVL * kRpmPerSpeedLimitUnit / kSpeedRounding);
    const float m = static_cast<float>(static_cast<double>(r) * kSpeedRounding);
    s.SpeedScale = static_cast<double>(m) / kSpeedFullScale;
}

// ---- phase angles ----------------------------------------------------------------------

bool PhaseAngleCodeIsAbsolute()
{
    const DriveState &s = drive();
    if (s.DriveOnline) {
        return s.ParamFA == 1
               || ((s.Family2Type12 || s.Family2Type3 || s.Family2Type8) && s.ParamFB != 0);
    }
    // Offline, ParamCA decides instead, and just -1 and -2 select the incremental form.
    return !(s.ParamCA == -1 || s.ParamCA == -2);
}

float RawToPhaseAngle(qint32 raw, qint32 polePairs)
{
    float v = 0.0f;
    if (PhaseAngleCodeIsAbsolute()) {
        // Bit 15 is masked off as it is no part of the angle: 0xA000 gives 8192 units, about 90
        // degrees, with reversed wiring.
        v = static_cast<float>((raw & 0x7FFF) * kAbsoluteDegreesPerUnit);
        linkUi().showWiring((raw & kReversedWiringBits) != 0);
    } else {
        v = static_cast<float>(raw * kIncrementalDegreesPerUnit * polePairs);
    }
    // Removes whole turns but keeps the sign, so results lie between -360 and 360, both excluded.
    // Incremental code 24576 with 4 pole pairs gives 540, hence 180 degrees; absolute code 32767
    // gives 360, hence 0.
    const double turns = std::trunc(static_cast<double>(v) / kFullTurn);
    return static_cast<float>(static_cast<double>(v) - turns * kFullTurn);
}

qint32 PhaseAngleToRaw(float degrees, qint32 polePairs)
{
    float v = 0.0f;
    if (PhaseAngleCodeIsAbsolute()) {
        // Expects 0 to 360 degrees, since other angles would run into bit 15, the wiring mark.
        v = static_cast<float>(static_cast<double>(degrees) / kAbsoluteDegreesPerUnit);
        // Rounded first because the bits are set on an integer: 90 degrees gives 8191.75, then
        // 8192, and finally 0xA000.
        if (linkUi().wiringReversedChecked())
            v = static_cast<float>(roundToInt32Checked(v) | kReversedWiringBits);
    } else {
        if (polePairs == 0)
            throw std::domain_error("zero pole pairs");
        v = static_cast<float>(static_cast<double>(degrees) / (polePairs * kIncrementalDegreesPerUnit));
    }
    // Wraps negative codes into 16 bits: -180 degrees with 4 pole pairs gives -8192, sent as
    // 57344.
    return roundToInt32Checked(v) & 0xFFFF;
}

// ---- command line ----------------------------------------------------------------------

QStringList SplitCommandLine(const QString &commandLine, int maximum)
{
    QStringList words;
    bool previousSeparator = true;   // the start counts as after a separator
    for (const QChar c : commandLine) {
        const bool separator = c == u' ' || c == u'\t';
        if (!separator) {
            if (previousSeparator) {
                // Tested when a further word begins, so the last permitted word is complete and
                // the rest of the line is dropped.
                if (words.size() >= maximum)
                    break;
                words.append(QString());
            }
            words.last().append(c);
        }
        previousSeparator = separator;
    }
    return words;
}

QStringList SplitCommandLine(const QStringList &argumentsAfterProgramName, int maximum)
{
    // Argument boundaries are lost in the join: an argument "my file" becomes two words, each
    // counting towards the maximum.
    return SplitCommandLine(argumentsAfterProgramName.join(u' '), maximum);
}

QStringList SplitCommandLine(int maximum)
{
    QStringList args = QCoreApplication::arguments();
    // The list is empty when no application object exists, and removeFirst needs an element.
    if (!args.isEmpty())
        args.removeFirst();
    return SplitCommandLine(args, maximum);
}

} // namespace quorra
