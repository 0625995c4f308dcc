#pragma once
// How the positioner pages show and take numbers and the user unit.
//
// Positions travel in points: a value of p points is shown as p / 10^d user units, where d
// is the number of decimals of the user unit ("DY" bits 0-3), and a typed value v becomes
// round(v * 10^d) points, a half going to the even neighbour.
#include <QString>
#include <QtGlobal>

namespace quorra {

// The shortest decimal text of a number, up to 15 significant digits, "." as the point
// whatever the locale, no grouping, no trailing zeros (1.25, 65536, -2147483.648).
QString numberText(double value);
// value / 10^decimals, shown as numberText does.
QString scaledText(qint64 value, int decimals);
// 10^decimals as a double.
double powerOfTen(int decimals);
// The decimals a field gives when they are exactly 1, 2 or 3; else 0.
int patternDecimals(double d);
// A typed user value in points: round(value * 10^decimals), halves to even, saturated at
// the signed 32-bit range.
qint32 toPoints(double value, int decimals);
// The signed 32-bit range of positions in user units, and the text " and " joins its bounds
// with in the pages' messages ("-2147483.648 and 2147483.647" at 3 decimals).
struct PositionRange {
    double minimum;
    double maximum;
    QString text;
};
PositionRange positionRange(int decimals);
// The number with exactly 1, 2 or 3 decimals ("0.0", "0.00", "0.000"), "." as the point.
QString fixedDecimalsText(double value, int decimals);

// The user unit of the "UN" word: its bytes from the lowest up, as Windows-1252
// characters, ending before the first zero byte (0x6D6D gives "mm", 0 gives "").
QString unitTextOf(qint32 word);
// The "UN" word of a unit text: the Windows-1252 codes of its first four characters, the
// first in bits 0-7, a missing character counting 0. A fourth character of code 128 or
// more gives a negative word.
qint32 unitWordOf(const QString &text);

} // namespace quorra
