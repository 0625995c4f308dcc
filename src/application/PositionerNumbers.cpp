/*
 * Converts between the 32-bit words the drive uses and what the pages show: points to user units
 * and back by a power of ten, and the unit word to its characters and back. The functions keep no
 * state, and both scaledText and positionRange end in numberText, so a value reads alike wherever
 * it appears.
 */
#include "application/PositionerNumbers.h"

#include "platform/Numbers.h"
#include "platform/RecordFile.h"

#include <cmath>

namespace quorra {

QString numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");   // never "-0"
    return QString::number(value, 'g', 15);
}

double powerOfTen(int decimals) { return std::pow(10.0, decimals); }

int patternDecimals(double d) { return d == 1.0 || d == 2.0 || d == 3.0 ? int(d) : 0; }

QString scaledText(qint64 value, int decimals) { return numberText(double(value) / powerOfTen(decimals)); }

qint32 toPoints(double value, int decimals) { return toInt32HalfEven(value * powerOfTen(decimals)); }

PositionRange positionRange(int decimals)
{
    const double minimum = -2147483648.0 / powerOfTen(decimals);
    const double maximum = 2147483647.0 / powerOfTen(decimals);
    return {minimum, maximum, numberText(minimum) + QStringLiteral(" and ") + numberText(maximum)};
}

QString fixedDecimalsText(double value, int decimals)
{
    return formatPattern(value, QStringLiteral("0.") + QString(decimals, QLatin1Char('0')));
}

QString unitTextOf(qint32 word)
{
    QByteArray bytes;
    const quint32 v = quint32(word);
    for (int i = 0; i < 4; ++i) {
        const char c = char((v >> (8 * i)) & 0xFF);
        if (c == 0)
            break;
        bytes.append(c);
    }
    return decodeWindows1252(bytes);
}

qint32 unitWordOf(const QString &text)
{
    const QByteArray bytes = encodeWindows1252(QStringView(text).left(4));
    quint32 word = 0;
    // The quint8 step keeps a code of 128 or more from sign-extending over the higher bytes.
    for (int i = 0; i < bytes.size(); ++i)
        word |= quint32(quint8(bytes.at(i))) << (8 * i);
    return qint32(word);
}

} // namespace quorra
