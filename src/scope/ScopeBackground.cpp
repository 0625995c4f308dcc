/*
 * Paints the backgrounds of the two oscilloscope screens and builds the small triangle button
 * image. paintScreensBackground picks a style; the grid, frame and axes painters each create a
 * TwoScreens, which blanks both canvases and then repeats every stroke on both. Their last step is
 * finish, which blanks screen 2 again when only one screen is in use. Positions are in canvas
 * units, inside a margin of 5 on each side.
 */
#include "scope/ScopeBackground.h"

#include "scope/ScopeCanvas.h"

#include <QPainter>

namespace quorra {

namespace {

constexpr double kMargin = 5;
constexpr int kDivisionsAcross = 10;
constexpr int kDivisionsDown = 8;
constexpr int kMinorPerDivision = 5;

// Draws each line on both screens, screen 1 first.
class TwoScreens {
public:
    TwoScreens(ScopeCanvas &s1, ScopeCanvas &s2, bool white) : s1_(s1), s2_(s2), color_(scopeLineColor(white))
    {
        s1_.clear(scopeBackColor(white));
        s2_.clear(scopeBackColor(white));
        // The plot size comes from screen 1 alone and serves both, so screen 2 needs the same size
        // for its lines to fit. A canvas 510 wide gives a plot of 500, from left() = 5 to right()
        // = 505.
        width_ = s1_.width() - 2 * kMargin;
        height_ = s1_.height() - 2 * kMargin;
    }

    void line(double x1, double y1, double x2, double y2)
    {
        s1_.line(float(x1), float(y1), float(x2), float(y2), color_);
        s2_.line(float(x1), float(y1), float(x2), float(y2), color_);
    }

    // Vertical strokes from y1 to y2 at x = margin + i x step, i = 1..count, the position
    // growing by the step.
    void ticksAcross(int count, double step, double y1, double y2)
    {
        // The step is added before the first stroke, so none falls on the left edge. With a plot
        // of 500, 10 steps of 50 put the last stroke at 505, on the right edge, while 9 steps stop
        // at 455.
        double x = kMargin;
        for (int i = 1; i <= count; ++i) {
            x += step;
            line(x, y1, x, y2);
        }
    }

    // Horizontal strokes from x1 to x2 at y = margin + i x step, i = 1..count.
    void ticksDown(int count, double step, double x1, double x2)
    {
        double y = kMargin;
        for (int i = 1; i <= count; ++i) {
            y += step;
            line(x1, y, x2, y);
        }
    }

    double left() const { return kMargin; }
    double top() const { return kMargin; }
    double right() const { return kMargin + width_; }
    double bottom() const { return kMargin + height_; }
    // Half the canvas is also the middle of the plot, because the margins are equal: 510 / 2 = 255
    // = 5 + 500 / 2.
    double halfWidth() const { return s1_.width() / 2.0; }
    double halfHeight() const { return s1_.height() / 2.0; }
    // A plot 500 wide has 10 x 5 = 50 minor steps of 10, and majorAcross() gives 50. As width_ is
    // a double, a size that does not divide evenly keeps its fraction.
    double minorAcross() const { return width_ / (kDivisionsAcross * kMinorPerDivision); }
    double minorDown() const { return height_ / (kDivisionsDown * kMinorPerDivision); }
    double majorAcross() const { return width_ / kDivisionsAcross; }
    double majorDown() const { return height_ / kDivisionsDown; }

    void frame()
    {
        line(left(), top(), left(), bottom());
        line(left(), top(), right(), top());
        line(right(), top(), right(), bottom());
        line(left(), bottom(), right(), bottom());
    }

    // Has to come after the last stroke, since line() draws on both screens whatever the mode;
    // anything drawn later would show on the blanked screen 2.
    void finish(bool oneScreen, bool white)
    {
        if (oneScreen)
            s2_.clear(scopeBackColor(white));
    }

private:
    ScopeCanvas &s1_;
    ScopeCanvas &s2_;
    QColor color_;
    double width_ = 0;
    double height_ = 0;
};

} // namespace

QColor scopeBackColor(bool whiteScreen) { return whiteScreen ? QColor(255, 255, 255) : QColor(0, 0, 0); }

QColor scopeLineColor(bool whiteScreen) { return whiteScreen ? QColor(0, 0, 0) : QColor(0, 128, 0); }

// Takes no oneScreen flag, since both screens end up blank either way.
void paintScreensOff(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen)
{
    screen1.clear(scopeBackColor(whiteScreen));
    screen2.clear(scopeBackColor(whiteScreen));
}

void paintScreensGrid(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen, bool oneScreen)
{
    TwoScreens s(screen1, screen2, whiteScreen);
    s.frame();
    const double cx = s.halfWidth();
    const double cy = s.halfHeight();
    // Minor ticks along the centre lines: on a canvas 410 high, cy is 205 and the strokes run from
    // 204 to 208.
    s.ticksAcross(kDivisionsAcross * kMinorPerDivision, s.minorAcross(), cy - 1, cy + 3);
    s.ticksDown(kDivisionsDown * kMinorPerDivision, s.minorDown(), cx - 2, cx + 4);
    // One line fewer than there are divisions, because the last would fall on the edge that
    // frame() has drawn. The fifth of the nine is the vertical centre line.
    s.ticksAcross(kDivisionsAcross - 1, s.majorAcross(), s.top(), s.bottom());
    s.ticksDown(kDivisionsDown - 1, s.majorDown(), s.left(), s.right());
    s.finish(oneScreen, whiteScreen);
}

void paintScreensAxes(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen, bool oneScreen)
{
    TwoScreens s(screen1, screen2, whiteScreen);
    s.frame();
    const double axisY = s.top() + (s.bottom() - s.top()) / 2;
    s.line(s.left(), axisY, s.right(), axisY);
    s.ticksAcross(kDivisionsAcross * kMinorPerDivision, s.minorAcross(), axisY - 1, axisY + 3);
    // Every fifth minor tick falls on a division; this pass draws over it with a stroke of 6 units
    // instead of 4, so divisions stand out.
    s.ticksAcross(kDivisionsAcross, s.majorAcross(), axisY - 2, axisY + 4);
    const double axisX = s.left() + (s.right() - s.left()) / 2;
    s.line(axisX, s.top(), axisX, s.bottom());
    s.ticksDown(kDivisionsDown * kMinorPerDivision, s.minorDown(), axisX - 2, axisX + 4);
    s.ticksDown(kDivisionsDown, s.majorDown(), axisX - 3, axisX + 5);
    s.finish(oneScreen, whiteScreen);
}

void paintScreensFrame(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen, bool oneScreen)
{
    TwoScreens s(screen1, screen2, whiteScreen);
    const int minorAcross = kDivisionsAcross * kMinorPerDivision;
    const int minorDown = kDivisionsDown * kMinorPerDivision;
    // Left edge: ticks 4 and 6 units into the plot.
    s.line(s.left(), s.top(), s.left(), s.bottom());
    s.ticksDown(minorDown, s.minorDown(), s.left(), s.left() + 4);
    s.ticksDown(kDivisionsDown, s.majorDown(), s.left(), s.left() + 6);
    // Top edge.
    s.line(s.left(), s.top(), s.right(), s.top());
    s.ticksAcross(minorAcross, s.minorAcross(), s.top(), s.top() + 4);
    s.ticksAcross(kDivisionsAcross, s.majorAcross(), s.top(), s.top() + 6);
    // Right edge: the ticks are one unit shorter than on the left.
    s.line(s.right(), s.top(), s.right(), s.bottom());
    s.ticksDown(minorDown, s.minorDown(), s.right() - 3, s.right());
    s.ticksDown(kDivisionsDown, s.majorDown(), s.right() - 5, s.right());
    // Bottom edge: drawn from the edge upwards.
    s.line(s.left(), s.bottom(), s.right(), s.bottom());
    s.ticksAcross(minorAcross, s.minorAcross(), s.bottom(), s.bottom() - 4);
    s.ticksAcross(kDivisionsAcross, s.majorAcross(), s.bottom(), s.bottom() - 6);
    s.finish(oneScreen, whiteScreen);
}

void paintScreensBackground(ScopeBackgroundStyle style, ScopeCanvas &screen1, ScopeCanvas &screen2,
                            bool whiteScreen, bool oneScreen)
{
    // There is no default case: a style without a case here would leave both screens as they were,
    // not even cleared.
    switch (style) {
    case ScopeBackgroundStyle::Off:
        paintScreensOff(screen1, screen2, whiteScreen);
        break;
    case ScopeBackgroundStyle::Grid:
        paintScreensGrid(screen1, screen2, whiteScreen, oneScreen);
        break;
    case ScopeBackgroundStyle::Frame:
        paintScreensFrame(screen1, screen2, whiteScreen, oneScreen);
        break;
    case ScopeBackgroundStyle::Axes:
        paintScreensAxes(screen1, screen2, whiteScreen, oneScreen);
        break;
    }
}

// Returns a 16 x 16 button image with a triangle pointing up or down. Without `red` the inside of
// the triangle keeps the grey of the button face and only the black outline shows.
QImage overScreenMark(bool upward, bool red)
{
    const QColor face(192, 192, 192);
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(face);
    // Raised button edges: white top and left, dark grey bottom and right.
    for (int i = 0; i < 16; ++i) {
        // The order of the writes settles the shared corners: the top right and bottom left pixels
        // turn grey at i = 0 and white again at i = 15, while the bottom right one ends grey.
        img.setPixelColor(i, 0, Qt::white);
        img.setPixelColor(0, i, Qt::white);
        img.setPixelColor(i, 15, QColor(128, 128, 128));
        img.setPixelColor(15, i, QColor(128, 128, 128));
    }
    // The triangle: 11 rows, 2 pixels wide at the tip, one pixel wider on each side every
    // two rows, 10 wide at the base; centred between columns 7 and 8.
    constexpr int kRows = 11;
    constexpr int kTop = 2;
    for (int r = 0; r < kRows; ++r) {
        // Integer division widens the row at every odd r: half is 1, 2, 2, 3, 3, 4, 4 for r = 0 to
        // 6, then 5. Without the cap the last two rows would reach 6. At half = 5 the row covers
        // columns 3 to 12.
        const int half = std::min(5, 1 + (r + 1) / 2);
        // Row r counts from the tip. Pointing up, the tip is at y = 2 and the base at 12; pointing
        // down, the same rows are laid out from y = 12 back to 2.
        const int y = upward ? kTop + r : kTop + kRows - 1 - r;
        const int x0 = 8 - half;
        const int x1 = 7 + half;
        const bool edgeRow = r == 0 || r == kRows - 1;
        for (int x = x0; x <= x1; ++x) {
            const bool outline = edgeRow || x == x0 || x == x1;
            if (outline)
                img.setPixelColor(x, y, Qt::black);
            else if (red)
                img.setPixelColor(x, y, QColor(255, 0, 0));
        }
    }
    return img;
}

} // namespace quorra
