#pragma once
// Number helpers shared by the whole program: rounding to integers (halves to the even
// neighbour), hexadecimal writing by the value's width, display patterns with "." as the
// decimal mark whatever the locale, and the parse of the number a text begins with.
#include <QString>
#include <QtGlobal>

#include <concepts>
#include <limits>

namespace quorra {

// ---- rounding ---------------------------------------------------------------------------
// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Does not depend on the floating-point rounding mode. NaN gives 0; values beyond the
// 64-bit range saturate.
qint64 roundHalfEven(double v);
// The same, limited to 32 bits: values beyond the signed 32-bit range saturate, NaN gives 0.
qint32 toInt32HalfEven(double v);
// The same, limited to 16 bits: values beyond the signed 16-bit range saturate, NaN gives 0.
qint16 toInt16HalfEven(double v);

// ---- hexadecimal digits ----------------------------------------------------------------
// Upper-case digits without leading zeros and without prefix, at the value's own width: a
// negative value shows its two's complement at that width (qint8 -1 -> "FF", qint16 -1 ->
// "FFFF", qint32 -1 -> "FFFFFFFF"); 0 gives "0". Pass the variable itself (or cast it): an
// expression of 16-bit operands is an int in C++ and would be written at 32 bits.
QString hexDigits(qint8 v);
QString hexDigits(quint8 v);
QString hexDigits(qint16 v);
QString hexDigits(quint16 v);
QString hexDigits(qint32 v);
QString hexDigits(quint32 v);
// A floating value is first rounded to a 32-bit integer, halves to even, and written at 32
// bits. Values from 2^31 to 2^32 - 1 are written as the unsigned 32-bit value; values
// beyond both ranges saturate; NaN gives "0".
QString hexDigits(double v);
// Types whose width is not one of the above are refused at compile time instead of being
// silently converted (plain char, bool, and the 64-bit and platform-sized long types).
QString hexDigits(char) = delete;
QString hexDigits(bool) = delete;
QString hexDigits(long) = delete;
QString hexDigits(unsigned long) = delete;
QString hexDigits(long long) = delete;
QString hexDigits(unsigned long long) = delete;

// ---- display patterns ------------------------------------------------------------------
// Formats a number with a picture pattern:
//   "0"  a digit that is always shown;        "#"  a digit shown only when significant;
//   "."  the decimal mark, always written as "." (never the locale's mark);
//   "E+00" / "E-00" (or "e+", "e-") scientific form, "+" showing the exponent sign always,
//   "-" only when negative; the zeros give the minimum number of exponent digits.
// Characters before the first placeholder and after the last one are copied as they are.
// The value is rounded at the last fraction placeholder, a decimal half rounding away from
// zero (1.125 with "0.0#" -> "1.13", 2.5 with "0" -> "3", -1.25 with "0.0" -> "-1.3"). The
// half is judged on the shortest decimal text that reads back as the same number, so 1.005
// and 0.125 behave as they are written. Optional trailing fraction digits that are zero are
// dropped; the decimal mark stays when the pattern has one, even with no digit after it
// (3 with "####0.###" -> "3."). A value that shows only zeros carries no minus sign.
// An empty pattern gives the shortest decimal text of the value.
QString formatPattern(double value, const QString &pattern);
// A 32-bit float is judged on its own shortest text (1.005f behaves as 1.005).
QString formatPattern(float value, const QString &pattern);
// Integers are formatted exactly.
QString formatPatternInteger(qint64 value, const QString &pattern);
template <typename T>
    requires std::integral<T> && (!std::same_as<T, bool>)
QString formatPattern(T value, const QString &pattern)
{
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(qint64)) {
        if (value > static_cast<T>(std::numeric_limits<qint64>::max()))
            return formatPattern(static_cast<double>(value), pattern);
    }
    return formatPatternInteger(static_cast<qint64>(value), pattern);
}

// ---- leading-number parse --------------------------------------------------------------
// The number a text begins with: leading blanks and tabs skipped, an optional sign, digits,
// a decimal point ("." only) with more digits, an exponent "e"/"E" with optional sign and
// digits. The parse stops at the first character that does not fit; a text without a
// number gives 0 ("12abc" -> 12, "-1.5e2x" -> -150, "abc" -> 0, "." -> 0, "1e" -> 1).
// A magnitude beyond the double range gives +/- infinity.
double leadingNumber(const QString &text);

} // namespace quorra
