#pragma once
// The picture of one oscilloscope screen: 360 x 210 units at one pixel per unit, origin top
// left, y downwards. Everything drawn into it goes through two primitives, a line and a
// point, given in single-precision units with a colour, drawn without antialiasing with a
// one-pixel pen. The canvas also keeps the list of primitives drawn since its last clear, so
// that what a painter drew can be read back exactly.
#include <QColor>
#include <QImage>

#include <vector>

namespace quorra {

struct ScopePrimitive {
    enum Kind { Line, Point };
    Kind kind = Line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // a point has x2 = x1, y2 = y1
    QRgb color = 0;

    bool operator==(const ScopePrimitive &) const = default;
};

class ScopeCanvas {
public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 210;

    ScopeCanvas();

    const QImage &image() const { return image_; }
    QColor backColor() const { return back_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // Every pixel set to the colour, which becomes the back colour; the list is emptied.
    void clear(const QColor &back);
    void line(float x1, float y1, float x2, float y2, const QColor &color);
    void point(float x, float y, const QColor &color);

    // What was drawn since the last clear, in order.
    const std::vector<ScopePrimitive> &primitives() const { return drawn_; }

private:
    QImage image_;
    QColor back_ = Qt::black;
    std::vector<ScopePrimitive> drawn_;
};

} // namespace quorra
