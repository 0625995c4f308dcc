/*
 * Turns a run of samples into points or line segments on a canvas and reports whether any of them
 * had to be clamped. Each sample goes through the same value-to-y mapping, then the clamp, then
 * the trace style, while x advances by the step that the zoom factor gives.
 */
#include "scope/ScopeCurves.h"

#include "scope/ScopeCanvas.h"
#include "scope/ScopeTables.h"

#include <algorithm>
#include <cmath>

namespace quorra {

namespace {

constexpr double kMargin = 5;
constexpr double kUnitsPerDivision = 25;
constexpr double kTopClamp = 0;

} // namespace

double scopeSampleStep(const ScopeCanvas &screen, double zoomFactor)
{
    // Factor 1 gives 350 / 1000 = 0.35 units a sample; factor 0.5 gives 0.7, so half as many
    // samples fill the plot.
    return (screen.width() - 2 * kMargin) / (1000.0 * zoomFactor);
}

ScopeCurveClamps drawScopeCurve(ScopeCanvas &screen, const ScopeCurve &curve, int firstSample, double zoomFactor,
                                ScopeTraceStyle style)
{
    ScopeCurveClamps clamps;
    // Without a range there is no position for any point.
    if (!curve.samples || curve.range == 0 || !std::isfinite(curve.range))
        return clamps;
    const double centre = screen.height() / 2.0;
    const double bottomClamp = screen.height() - kMargin;
    const double xmax = screen.width() - kMargin;
    const double step = scopeSampleStep(screen, zoomFactor);
    const int count = std::min(curve.count, kScopeSamples);
    // y grows downwards, hence the minus: on a screen 210 high, with offset 0 and range 100, a
    // value of 200 lands at 105 - 2 x 25 = 55.
    auto Y = [&](double v) { return centre - (v - curve.offset) / curve.range * kUnitsPerDivision; };

    int i = firstSample;
    if (i < 0 || i >= count)
        return clamps;
    double x = kMargin;
    // The pen starts at the first sample's own position, not clamped.
    double px = x;
    double py = Y(curve.samples[i]);
    while (i < count && x <= xmax) {
        double y = Y(curve.samples[i]);
        if (y < kTopClamp) {
            y = kTopClamp;
            clamps.above = true;
        }
        if (y > bottomClamp) {
            y = bottomClamp;
            clamps.below = true;
        }
        switch (style) {
        case ScopeTraceStyle::Dots:
            screen.point(float(x), float(y), curve.color);
            break;
        case ScopeTraceStyle::Connected:
            screen.line(float(px), float(py), float(x), float(y), curve.color);
            break;
        case ScopeTraceStyle::Discret:
            screen.line(float(px), float(py), float(x), float(py), curve.color);
            screen.line(float(x), float(py), float(x), float(y), curve.color);
            break;
        }
        px = x;
        // The clamped y is kept, so the next segment starts where this one ended.
        py = y;
        ++i;
        x += step;
    }
    return clamps;
}

} // namespace quorra
