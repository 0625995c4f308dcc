#include "scope/CurveFile.h"

#include "platform/Numbers.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <optional>

namespace quorra {

namespace {

const QString kSampleLine = QStringLiteral("SAMPLE");

// A number written in a text like "SAMPLE  20 " or "CH1 12": blanks around it are ignored,
// anything else makes it unreadable.
std::optional<double> wholeNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^[ \t]*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?[ \t]*$)"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const double v = leadingNumber(text);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// Numbers are written as a signed value: a blank in place of the sign when not negative.
QString signedText(double v)
{
    const QString digits = formatPattern(v, QString());
    return digits.startsWith(QLatin1Char('-')) ? digits : QLatin1Char(' ') + digits;
}

// The largest magnitude a sample line can hold: the writer keeps eleven significant digits,
// and a larger value would be written as one beyond the range of a double.
constexpr double kLargestSample = 1.7976931348e308;

// A signal code is rounded to the nearest integer; outside this span it is no list index,
// and nothing beyond it is converted.
constexpr double kLowestSignalCode = -2.0;
constexpr double kHighestSignalCode = 14.0;

// The value of a sample line: the number it begins with (0 when it begins with none), or
// nothing when the line holds a value that is not finite ("nan", "inf", "-Infinity", ...)
// or one beyond what the file can hold.
std::optional<double> sampleValue(const QString &line)
{
    static const QRegularExpression notFinite(QStringLiteral(R"(^[ \t]*[+-]?(nan|inf(inity)?)(?![a-z]))"),
                                              QRegularExpression::CaseInsensitiveOption);
    const double v = leadingNumber(line);
    if (!std::isfinite(v) || std::abs(v) > kLargestSample)
        return std::nullopt;
    if (v == 0 && notFinite.match(line).hasMatch())
        return std::nullopt;
    return v;
}

QStringList fileLines(const QByteArray &bytes)
{
    QString text = QString::fromLatin1(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A line end closes the last line; it does not open another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QByteArray curveFileText(const CurveFileData &data)
{
    QString out = kSampleLine + QLatin1Char(' ') + signedText(data.timebase / 50.0) + QStringLiteral(" \r\n");
    for (int n = 0; n < kScopeChannels; ++n) {
        const int count = qBound(0, int(data.counts[size_t(n)]), kScopeSamples);
        if (count == 0)
            continue;
        out += QStringLiteral("CH%1 %2\r\n").arg(n + 1).arg(data.signalCode[size_t(n)]);
        for (int i = 0; i < count; ++i) {
            QString value = formatPattern(data.samples[size_t(n)][size_t(i)], QStringLiteral("0.0000000000E+00"));
            value.replace(QLatin1Char(','), QLatin1Char('.'));
            out += value + QStringLiteral("\r\n");
        }
    }
    return out.toLatin1();
}

CurveFileReadResult readCurveFile(const QByteArray &bytes)
{
    CurveFileReadResult r;
    auto readError = [&r](int number) {
        r.status = CurveFileReadResult::ReadError;
        r.error = number;
        return r;
    };
    const QStringList lines = fileLines(bytes);
    if (lines.isEmpty())
        return readError(62);   // the file ends before its first line

    const QString &first = lines.first();
    const int at = first.indexOf(kSampleLine);
    if (at < 0) {
        r.status = CurveFileReadResult::NotValid;
        return r;
    }
    // The code follows "SAMPLE" and the blank after it.
    const std::optional<double> code = wholeNumber(first.mid(at + kSampleLine.size() + 1));
    if (!code || !std::isfinite(50.0 * *code))
        return readError(13);
    r.data.timebase = 50.0 * *code;

    int channel = -1;
    std::array<int, kScopeChannels> counter{};
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QString &line = lines.at(l);
        const qsizetype q = line.indexOf(QStringLiteral("CH"));
        if (q >= 0) {
            const QChar digit = q + 2 < line.size() ? line.at(q + 2) : QChar();
            if (digit < QLatin1Char('1') || digit > QLatin1Char('3')) {
                r.status = CurveFileReadResult::NotValid;   // read on to the end all the same
                continue;
            }
            const std::optional<double> signal = wholeNumber(line.mid(q + 4));
            if (!signal)
                return readError(13);
            if (!(*signal > kLowestSignalCode && *signal < kHighestSignalCode))
                return readError(380);
            const qint64 index = roundHalfEven(*signal) + 1;
            if (index < 0 || index >= qint64(scopeSignals().size()))
                return readError(380);
            channel = digit.unicode() - '1';
            r.data.named[size_t(channel)] = true;
            r.data.signalCode[size_t(channel)] = int(index - 1);
            counter[size_t(channel)] = 0;
            continue;
        }
        if (channel < 0)
            continue;   // values before the first channel line are dropped
        int &c = counter[size_t(channel)];
        if (c >= kScopeSamples)
            return readError(9);
        const std::optional<double> value = sampleValue(line);
        if (!value)
            return readError(13);
        r.data.samples[size_t(channel)][size_t(c)] = *value;
        ++c;
    }
    for (int n = 0; n < kScopeChannels; ++n)
        r.data.counts[size_t(n)] = qint16(counter[size_t(n)]);
    return r;
}

} // namespace quorra
