/*
 * Supplies the fixed lists behind the oscilloscope's choices, the factors that scale raw samples,
 * and the colour conversions for traces. The lists are built once, at first use, and handed out by
 * reference, while the scale factors are computed at each call because they depend on the drive. A
 * signal's position in its list is also its position in the scale table, so the two must keep the
 * same order and length.
 */
#include "scope/ScopeTables.h"

#include "link/DriveState.h"

#include <cmath>

namespace quorra {

const std::array<ScopeSignal, 14> &scopeSignals()
{
    using S = SignalScale;
    // The position matters as well as the content: each drive code is the index less one, so a row
    // inserted in the middle would shift the codes after it.
    static const std::array<ScopeSignal, 14> table = {{
        {QStringLiteral("Off"), -1, QString(), S::One},
        {QStringLiteral("Speed"), 0, QStringLiteral("rpm/DIV"), S::Speed},
        {QStringLiteral("Speed ref"), 1, QStringLiteral("rpm/DIV"), S::Speed},
        {QStringLiteral("Imes"), 2, QStringLiteral("Imax%/DIV"), S::Current},
        {QStringLiteral("Idc"), 3, QStringLiteral("Imax%/DIV"), S::Current},
        {QStringLiteral("Iq"), 4, QStringLiteral("Imax%/DIV"), S::Current},
        {QStringLiteral("Id"), 5, QStringLiteral("Imax%/DIV"), S::Current},
        {QStringLiteral("Resolver"), 6, QStringLiteral("resolver pts/DIV"), S::One},
        {QStringLiteral("Pos error"), 7, QStringLiteral("pts/DIV"), S::One},
        {QStringLiteral("Iflux ref"), 8, QStringLiteral("Imax%/DIV"), S::Current},
        {QStringLiteral("Iflux mes"), 9, QStringLiteral("Imax%/DIV"), S::Current},
        {QStringLiteral("I2t"), 10, QStringLiteral("I2max% .s/DIV"), S::Current},
        {QStringLiteral("DC bus"), 11, QStringLiteral("volt(s)/DIV"), S::DcBus},
        {QStringLiteral("Threshold"), 12, QStringLiteral("pts/DIV"), S::One},
    }};
    return table;
}

QStringList scopeSignalTexts()
{
    QStringList out;
    for (const ScopeSignal &s : scopeSignals())
        out << s.text;
    return out;
}

const QStringList &scopeRangeTexts()
{
    // kDefaultRangeIndex points into this list by position; an entry added before "100" would
    // change the default range.
    static const QStringList ranges = {
        QStringLiteral("0.05"), QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("0.5"),
        QStringLiteral("1"),    QStringLiteral("2"),   QStringLiteral("5"),   QStringLiteral("10"),
        QStringLiteral("20"),   QStringLiteral("50"),  QStringLiteral("100"), QStringLiteral("200"),
        QStringLiteral("500"),  QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("5000"),
        QStringLiteral("10000"),
    };
    return ranges;
}

const std::array<ScopePeriod, 15> &scopePeriods()
{
    // The three columns must agree: "5 ms" is 10 half-milliseconds, and 100 samples a division
    // make 10 x 50 = 500 ms.
    static const std::array<ScopePeriod, 15> table = {{
        {QStringLiteral("0.5 ms"), 1, 50},      {QStringLiteral("1 ms"), 2, 100},
        {QStringLiteral("2 ms"), 4, 200},       {QStringLiteral("4 ms"), 8, 400},
        {QStringLiteral("5 ms"), 10, 500},      {QStringLiteral("10 ms"), 20, 1000},
        {QStringLiteral("20 ms"), 40, 2000},    {QStringLiteral("40 ms"), 80, 4000},
        {QStringLiteral("50 ms"), 100, 5000},   {QStringLiteral("100 ms"), 200, 10000},
        {QStringLiteral("200 ms"), 400, 20000}, {QStringLiteral("400 ms"), 800, 40000},
        {QStringLiteral("500 ms"), 1000, 50000}, {QStringLiteral("1 s"), 2000, 100000},
        {QStringLiteral("2 s"), 4000, 200000},
    }};
    return table;
}

std::array<double, 14> buildScaleTable(qint32 maxSpeedRpm, qint16 uRating)
{
    std::array<double, 14> out{};
    const std::array<ScopeSignal, 14> &signalList = scopeSignals();
    for (size_t i = 0; i < out.size(); ++i) {
        switch (signalList[i].scale) {
        case SignalScale::One:
            out[i] = 1.0;
            break;
        case SignalScale::Speed:
            // A raw 32767 stands for the maximum speed: at 3000 rpm one step is about 0.0916 rpm,
            // so a raw 16384 gives about 1500 rpm.
            out[i] = double(maxSpeedRpm) / 32767.0;
            break;
        case SignalScale::Current:
            out[i] = kCurrentPercentPerStep;
            break;
        case SignalScale::DcBus:
            // Full scale, a raw 32767, comes to about 400 V with the first factor and about 800 V
            // with the second.
            out[i] = uRating == 1 ? 0.01220712739 : 0.0244147011379;
            break;
        }
    }
    return out;
}

std::array<double, 14> currentScaleTable()
{
    return buildScaleTable(drive().MaxSpeedRpm, drive().URating);
}

// Red sits in the lowest byte: 0x80FFFF gives red 255, green 255, blue 128. The top byte is
// ignored.
QColor colorFromBgr(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

quint32 bgrFromColor(const QColor &c)
{
    // Alpha is dropped and the top byte stays 0, so a value of the form 0x00BBGGRR survives the
    // trip through QColor and back.
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

namespace {

constexpr double kLightestOnWhite = 0.75;
constexpr double kShadeOnWhite = 0.3;

double linear(double channel)
{
    // The sRGB decoding curve, for a channel from 0 to 1; the luminance weights apply to linear
    // light, not to the stored values.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Relative luminance of a colour whose channels (0..255) are all scaled by `k`.
double luminance(const QColor &c, double k)
{
    // The scale is applied before decoding, so luminance does not fall in proportion to k, though
    // it does rise steadily with it.
    return 0.2126 * linear(k * c.red() / 255.0) + 0.7152 * linear(k * c.green() / 255.0)
           + 0.0722 * linear(k * c.blue() / 255.0);
}

} // namespace

QColor colourOnWhite(const QColor &c)
{
    if (luminance(c, 1.0) <= kLightestOnWhite)
        return c;
    // The same hue and saturation, darker: the largest common scale of the three channels
    // whose luminance is at most the shade's.
    double low = 0.0, high = 1.0;
    // The luminance at low stays at or below the shade's and at high above it, and each pass
    // halves the gap; 30 passes leave about one part in a thousand million. White ends near a
    // scale of 0.584, which gives 148 in each channel.
    for (int i = 0; i < 30; ++i) {
        const double mid = (low + high) / 2;
        (luminance(c, mid) > kShadeOnWhite ? high : low) = mid;
    }
    // Rounding down, from low rather than high, keeps the result from ending up lighter than the
    // shade.
    auto scaled = [low](int channel) { return int(std::floor(low * channel)); };
    return QColor(scaled(c.red()), scaled(c.green()), scaled(c.blue()));
}

// The match is exact, case included, so "off" counts as a signal name.
bool channelNameIsOff(const QString &name) { return name.isEmpty() || name == QLatin1String("Off"); }

} // namespace quorra
