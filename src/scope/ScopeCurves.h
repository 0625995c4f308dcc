#pragma once
// The curve of one channel on one screen: the samples from the view's first one, one step
// apart from the plot's left edge (5) up to its right edge (screen width - 5) or the last
// valid sample, the offset on the centre line and one range a division of 25 units. Points
// above the screen are clamped at y 0 (above the frame), below it at 205 (the frame).
#include <QColor>

namespace quorra {

class ScopeCanvas;

enum class ScopeTraceStyle {
    Dots,        // one point per sample
    Connected,   // a line from sample to sample
    Discret,     // steps: each value held until the next sample
};

struct ScopeCurve {
    const double *samples = nullptr;   // kScopeSamples values
    int count = 0;                     // valid samples
    QColor color;
    double offset = 0;
    double range = 0;                  // units per division; 0 draws nothing
};

struct ScopeCurveClamps {
    bool above = false;   // some point was clamped at the top
    bool below = false;   // some point was clamped at the bottom
};

// Sample intervals across the plot at a zoom factor: 350 units / (1000 x factor).
double scopeSampleStep(const ScopeCanvas &screen, double zoomFactor);

ScopeCurveClamps drawScopeCurve(ScopeCanvas &screen, const ScopeCurve &curve, int firstSample, double zoomFactor,
                                ScopeTraceStyle style);

} // namespace quorra
