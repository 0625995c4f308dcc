/*
 * Rounds numbers to integers, writes them as hexadecimal or patterned text, and reads the number
 * at the start of a text. Patterned output follows one route: the value becomes a Decimal, the
 * pattern is parsed into a Pattern, and the fixed or scientific formatter rounds and writes from
 * the two. Rounding for display therefore works on decimal digits and takes halves away from zero,
 * while rounding to integers works on the double and takes halves to even. No state is kept
 * between calls, and the locale plays no part.
 */
#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace quorra {

// ---- rounding ---------------------------------------------------------------------------

qint64 roundHalfEven(double v)
{
    // NaN fails every comparison below and would reach the integer cast, which is undefined for
    // it.
    if (std::isnan(v))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (v >= limit)
        return std::numeric_limits<qint64>::max();
    if (v <= -limit)
        return std::numeric_limits<qint64>::min();

    // Work on the magnitude: a - floor(a) is then exact, and the parity of floor(a) decides
    // a half the same way for both signs.
    const double a = std::fabs(v);
    const double f = std::floor(a);
    const double frac = a - f;
    // The magnitude is below 2^63 here, so the cast fits. From 2^52 on a double has no fraction,
    // so the increment below cannot overflow.
    qint64 n = static_cast<qint64>(f);
    // 3.5 has floor 3, which is odd, and goes up to 4; 2.5 has floor 2 and stays. For -3.5 the
    // magnitude gives 4 and the sign is put back last.
    if (frac > 0.5 || (frac == 0.5 && (n & 1) != 0))
        ++n;
    return v < 0 ? -n : n;
}

qint32 toInt32HalfEven(double v)
{
    const qint64 n = roundHalfEven(v);
    if (n > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (n < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(n);
}

qint16 toInt16HalfEven(double v)
{
    // Rounding comes before the limit: 32767.5 rounds to 32768 and is then held at 32767.
    const qint64 n = roundHalfEven(v);
    if (n > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (n < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(n);
}

// ---- hexadecimal digits ----------------------------------------------------------------

namespace {
// Callers with a signed value cast it to the unsigned type of the same width first. Widening a
// negative value directly would extend its sign and give sixteen digits.
QString hexOf(quint64 bits) { return QString::number(bits, 16).toUpper(); }
} // namespace

QString hexDigits(qint8 v) { return hexOf(static_cast<quint8>(v)); }
QString hexDigits(quint8 v) { return hexOf(v); }
QString hexDigits(qint16 v) { return hexOf(static_cast<quint16>(v)); }
QString hexDigits(quint16 v) { return hexOf(v); }
QString hexDigits(qint32 v) { return hexOf(static_cast<quint32>(v)); }
QString hexDigits(quint32 v) { return hexOf(v); }

QString hexDigits(double v)
{
    const qint64 n = roundHalfEven(v);
    // The accepted range joins the signed and unsigned 32-bit ranges. The mask keeps the low 32
    // bits, so -1 gives FFFFFFFF and 4294967295 gives the same. Outside it the signed limits
    // apply: 5e9 gives 7FFFFFFF and -3e9 gives 80000000.
    if (n >= std::numeric_limits<qint32>::min() && n <= static_cast<qint64>(std::numeric_limits<quint32>::max()))
        return hexOf(static_cast<quint32>(static_cast<quint64>(n) & 0xFFFFFFFFu));
    return hexDigits(toInt32HalfEven(v));
}

// ---- display patterns ------------------------------------------------------------------

namespace {

// A decimal number: value = 0.digits x 10^point, digits without leading or trailing zeros
// (empty for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool isZero() const { return digits.empty(); }

    // Restores the form the other methods rely on. A leading zero takes up a place, so removing it
    // lowers point: digits "0012" with point 4 become "12" with point 2. Trailing zeros go without
    // touching point, because positions past the end read as zero.
    void normalize()
    {
        std::size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0')
            ++lead;
        digits.erase(0, lead);
        point -= static_cast<int>(lead);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty())
            point = 0;
    }

    // Keeps `keep` digits, rounding a dropped half away from zero.
    void roundToDigits(int keep)
    {
        if (keep >= static_cast<int>(digits.size()))
            return;
        // The first significant digit lies at least one place below the rounding position, so the
        // value is under a tenth of the last kept unit and becomes zero: 0.04 rounded to a whole
        // number has keep -1.
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        // Only the first dropped digit matters, as the digits are decimal text. With keep 0
        // nothing remains, yet a carry can still create a digit: 0.5 to a whole number becomes "1"
        // with point 1.
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            // Carries through the nines. 9.99 kept to two digits turns "99" into "00", then a 1
            // goes in front and point rises from 1 to 2, giving 10. The zeros left behind are
            // trimmed by normalize().
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
        normalize();
    }

    // Rounds at `fractionDigits` places after the decimal mark.
    void roundToFraction(int fractionDigits) { roundToDigits(point + fractionDigits); }

    // The digit at `index` counted from the first significant digit (0 outside).
    char digitAt(int index) const
    {
        if (index < 0 || index >= static_cast<int>(digits.size()))
            return '0';
        return digits[static_cast<std::size_t>(index)];
    }
};

// Builds a Decimal from the shortest scientific text that std::to_chars writes ("1.125e+00").
Decimal decimalFromScientific(const char *begin, const char *end)
{
    Decimal d;
    const char *p = begin;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    int exponent = 0;
    int digitsBeforePoint = 0;
    bool seenPoint = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            d.digits.push_back(c);
            if (!seenPoint)
                ++digitsBeforePoint;
        } else if (c == '.') {
            seenPoint = true;
        } else if (c == 'e' || c == 'E') {
            // std::from_chars takes a minus sign but no plus sign, so a plus is stepped over.
            std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
            break;
        }
    }
    // The digits are stored without their mark, so "1.125e+00" gives digits "1125" and point 1 +
    // 0, that is 0.1125 x 10^1.
    d.point = digitsBeforePoint + exponent;
    d.normalize();
    return d;
}

// Finite values only; formatFloating deals with the others first. F matters: a float must reach
// std::to_chars as a float, because widening it to double would bring out digits that its own
// shortest text does not have.
template <typename F>
Decimal shortestDecimal(F value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return decimalFromScientific(buf, res.ptr);
}

Decimal integerDecimal(qint64 value)
{
    Decimal d;
    d.negative = value < 0;
    // Magnitude through unsigned arithmetic, so that the most negative value works too.
    quint64 mag = d.negative ? (~static_cast<quint64>(value) + 1) : static_cast<quint64>(value);
    // For 1500 this gives "1500" with point 4, which normalize() turns into "15" with point 4.
    // Zero ends with no digits and point 0.
    d.digits = std::to_string(mag);
    d.point = static_cast<int>(d.digits.size());
    d.normalize();
    return d;
}

// A pattern split into literal text around one numeric body. For "0.0#0#" fracMax is 4 and
// fracRequired is 3: the last '0' makes the '#' before it required as well.
struct Pattern {
    QString prefix;
    QString suffix;
    int intRequired = 0;     // '0' placeholders before the mark
    bool hasPoint = false;
    int fracMax = 0;         // placeholders after the mark
    int fracRequired = 0;    // up to and including the last '0' after the mark
    bool scientific = false;
    QChar expLetter;
    bool expAlwaysSign = false;
    int expDigits = 0;
    int intPlaceholders = 0;
    bool anyPlaceholder = false;
};

// Reads left to right in three parts: literal prefix, numeric body, literal suffix. The body
// starts at the first '0', '#' or '.', so a dot in leading text already counts as the decimal
// mark. A second dot or any other character ends it.
Pattern parsePattern(const QString &pattern)
{
    Pattern p;
    const int n = static_cast<int>(pattern.size());
    int i = 0;
    auto isBodyStart = [&](int k) {
        const QChar c = pattern.at(k);
        return c == u'0' || c == u'#' || c == u'.';
    };
    while (i < n && !isBodyStart(i))
        p.prefix.append(pattern.at(i++));
    for (; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c == u'0' || c == u'#') {
            p.anyPlaceholder = true;
            if (p.hasPoint) {
                ++p.fracMax;
                if (c == u'0')
                    p.fracRequired = p.fracMax;
            } else {
                ++p.intPlaceholders;
                if (c == u'0')
                    ++p.intRequired;
            }
        } else if (c == u'.' && !p.hasPoint) {
            p.hasPoint = true;
        } else {
            break;
        }
    }
    // Scientific tail: E+ / E- / e+ / e- followed by exponent placeholders.
    if (i + 1 < n && p.anyPlaceholder && (pattern.at(i) == u'E' || pattern.at(i) == u'e')
        && (pattern.at(i + 1) == u'+' || pattern.at(i + 1) == u'-')) {
        int k = i + 2;
        int digits = 0;
        while (k < n && (pattern.at(k) == u'0' || pattern.at(k) == u'#')) {
            if (pattern.at(k) == u'0')
                ++digits;
            ++k;
        }
        // Without a placeholder after the sign this is no exponent. The index then stays put, and
        // the "E+" falls into the literal suffix.
        if (k > i + 2) {
            p.scientific = true;
            p.expLetter = pattern.at(i);
            p.expAlwaysSign = pattern.at(i + 1) == u'+';
            p.expDigits = digits;
            i = k;
        }
    }
    p.suffix = pattern.mid(i);
    return p;
}

// Expects d to be rounded to fracMax places already. Starting at d.point also covers small values:
// 0.05 has digits "5" and point -1, so the first place reads index -1 as zero and the second reads
// the 5. Trailing zeros are then cut, but never below fracRequired.
QString fractionText(const Decimal &d, const Pattern &p)
{
    QString frac;
    for (int k = 0; k < p.fracMax; ++k)
        frac.append(QLatin1Char(d.digitAt(d.point + k)));
    int keep = static_cast<int>(frac.size());
    while (keep > p.fracRequired && frac.at(keep - 1) == u'0')
        --keep;
    frac.truncate(keep);
    return frac;
}

QString formatFixed(Decimal d, const Pattern &p)
{
    // Rounding has to come before the integer digits are read, since a carry can add one: 9.99
    // with "0.0" becomes 10.0.
    d.roundToFraction(p.fracMax);
    QString intPart;
    // Writes every integer digit, however few placeholders there are: 123 with "0" gives "123". A
    // value below 1 yields none here, so 0.5 with "#.##" gives ".5".
    for (int k = 0; k < d.point; ++k)
        intPart.append(QLatin1Char(d.digitAt(k)));
    while (intPart.size() < p.intRequired)
        intPart.prepend(u'0');
    QString body = intPart;
    if (p.hasPoint)
        body += u'.' + fractionText(d, p);
    // Tested after rounding, so -0.04 with "0.0" gives "0.0" without a sign.
    if (d.negative && !d.isZero())
        body.prepend(u'-');
    return body;
}

// The number of integer placeholders fixes how many digits stand before the mark. 12345 with
// "##0.0E+0" keeps four digits, "1235" with point 5; the exponent is 5 - 3 = 2 and the text is
// "123.5E+2".
QString formatScientific(Decimal d, const Pattern &p)
{
    const int intDigits = qMax(1, p.intPlaceholders);
    int exponent = 0;
    if (!d.isZero()) {
        // The exponent is taken after rounding because a carry moves point: 9.996 with "0.00E+00"
        // becomes 10, so the exponent is 1 and the text "1.00E+01".
        d.roundToDigits(intDigits + p.fracMax);
        exponent = d.point - intDigits;
        d.point = intDigits;  // the mantissa: intDigits digits before the mark
    }
    QString intPart;
    for (int k = 0; k < d.point; ++k)
        intPart.append(QLatin1Char(d.digitAt(k)));
    // Zero has no integer digits of its own, so at least one is forced here.
    while (intPart.size() < qMax(1, p.intRequired))
        intPart.prepend(u'0');
    QString body = intPart;
    if (p.hasPoint)
        body += u'.' + fractionText(d, p);
    body += p.expLetter;
    if (exponent < 0)
        body += u'-';
    else if (p.expAlwaysSign)
        body += u'+';
    QString expText = QString::number(exponent < 0 ? -exponent : exponent);
    // The placeholder count is a minimum: 1e100 with "0E+00" gives "1E+100".
    while (expText.size() < p.expDigits)
        expText.prepend(u'0');
    body += expText;
    if (d.negative && !d.isZero())
        body.prepend(u'-');
    return body;
}

QString shortestText(const Decimal &d)
{
    if (d.isZero())
        return QStringLiteral("0");
    // Builds a pattern just wide enough for all digits, so formatFixed rounds nothing away. 0.05
    // has one digit and point -1, hence two fraction places; 1500 has two digits and point 4,
    // hence no mark. Large values are written out in full, not in scientific form.
    Pattern p;
    p.intRequired = 1;
    p.hasPoint = d.point < static_cast<int>(d.digits.size());
    p.fracMax = qMax(0, static_cast<int>(d.digits.size()) - d.point);
    p.fracRequired = 0;
    return formatFixed(d, p);
}

QString formatDecimal(const Decimal &d, const QString &pattern)
{
    if (pattern.isEmpty())
        return shortestText(d);
    const Pattern p = parsePattern(pattern);
    // With neither a placeholder nor a mark there is no place for the number, so the pattern is
    // returned as plain text.
    if (!p.anyPlaceholder && !p.hasPoint)
        return pattern;
    QString body = p.scientific ? formatScientific(d, p) : formatFixed(d, p);
    // The minus sign leads the whole text, literal prefix included.
    if (body.startsWith(u'-'))
        return u'-' + p.prefix + body.mid(1) + p.suffix;
    return p.prefix + body + p.suffix;
}

template <typename F>
QString formatFloating(F value, const QString &pattern)
{
    // These values have no digits to place, so the pattern, with its prefix and suffix, is left
    // out entirely.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    return formatDecimal(shortestDecimal(value), pattern);
}

} // namespace

QString formatPattern(double value, const QString &pattern) { return formatFloating(value, pattern); }

QString formatPattern(float value, const QString &pattern) { return formatFloating(value, pattern); }

QString formatPatternInteger(qint64 value, const QString &pattern)
{
    return formatDecimal(integerDecimal(value), pattern);
}

// ---- leading-number parse --------------------------------------------------------------

double leadingNumber(const QString &text)
{
    // Copies the part that fits into num as plain ASCII and lets std::from_chars convert it, which
    // keeps the result independent of the locale.
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;

    std::string num;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        // Only a minus sign is copied, since std::from_chars refuses a leading plus.
        if (text.at(i) == u'-')
            num.push_back('-');
        ++i;
    }
    // Only ASCII digits count, so the later casts to char lose nothing.
    auto isDigit = [&](int k) { return k < n && text.at(k) >= u'0' && text.at(k) <= u'9'; };

    int mantissaDigits = 0;
    int firstSignificant = -1;   // index in `num` of the first non-zero digit
    int pointIndex = -1;         // index in `num` of the decimal point
    while (isDigit(i)) {
        if (firstSignificant < 0 && text.at(i) != u'0')
            firstSignificant = static_cast<int>(num.size());
        num.push_back(static_cast<char>(text.at(i++).unicode()));
        ++mantissaDigits;
    }
    if (i < n && text.at(i) == u'.') {
        pointIndex = static_cast<int>(num.size());
        num.push_back('.');
        ++i;
        while (isDigit(i)) {
            if (firstSignificant < 0 && text.at(i) != u'0')
                firstSignificant = static_cast<int>(num.size());
            num.push_back(static_cast<char>(text.at(i++).unicode()));
            ++mantissaDigits;
        }
    }
    // Covers an empty text, a lone sign and a lone point, which would otherwise go to the
    // conversion without a digit.
    if (mantissaDigits == 0)
        return 0.0;

    long long exponent = 0;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        int k = i + 1;
        bool negExp = false;
        if (k < n && (text.at(k) == u'+' || text.at(k) == u'-')) {
            negExp = text.at(k) == u'-';
            ++k;
        }
        // The exponent joins num only once a digit is found, so a bare "e" or "e+" leaves the
        // mantissa as it is.
        if (isDigit(k)) {
            std::string exp = negExp ? "e-" : "e";
            while (isDigit(k)) {
                const char c = static_cast<char>(text.at(k++).unicode());
                exp.push_back(c);
                // This copy of the exponent serves only the overflow decision below. It stops
                // growing at six digits so that a long exponent cannot overflow it, while num
                // keeps the full text.
                if (exponent < 100000)
                    exponent = exponent * 10 + (c - '0');
            }
            if (negExp)
                exponent = -exponent;
            num += exp;
        }
    }

    // A mantissa of zeros is zero whatever its exponent. Leaving here also means the range branch
    // below can rely on firstSignificant, and "-0" gives zero without a sign.
    if (firstSignificant < 0)
        return 0.0;

    const char *begin = num.data();
    const char *end = num.data() + num.size();
    double value = 0.0;
    const auto res = std::from_chars(begin, end, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // The decimal magnitude of the first significant digit tells overflow from underflow:
        // value = 0.d... x 10^(position + exponent).
        const std::size_t e = num.find('e');
        const int intEnd = pointIndex >= 0 ? pointIndex
                                           : static_cast<int>(e == std::string::npos ? num.size() : e);
        // Position matches the point of a Decimal. "1e400" has its digit at 0 and intEnd 1, so 1 +
        // 400 is positive and the result is infinite. In "0.001e-400" the digit is at 4 and intEnd
        // is 1; the added 1 makes up for the point character, giving -2, and -402 means underflow.
        const long long position = firstSignificant < intEnd ? intEnd - firstSignificant
                                                             : intEnd - firstSignificant + 1;
        const bool negative = num.front() == '-';
        if (position + exponent > 0)
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        // Underflow keeps the sign as a negative zero.
        return negative ? -0.0 : 0.0;
    }
    if (res.ec != std::errc())
        return 0.0;
    return value;
}

} // namespace quorra
