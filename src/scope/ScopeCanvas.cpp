/*
 * Keeps an image and a list of primitives in step: each draw call records its shape and then
 * paints it with a painter of its own, and a clear resets both together.
 */
#include "scope/ScopeCanvas.h"

#include <QPainter>

namespace quorra {

ScopeCanvas::ScopeCanvas() : image_(kWidth, kHeight, QImage::Format_RGB32)
{
    // A new QImage holds uninitialised pixels, so it is filled before anything can read it.
    image_.fill(back_);
}

void ScopeCanvas::clear(const QColor &back)
{
    back_ = back;
    image_.fill(back_);
    drawn_.clear();
}

void ScopeCanvas::line(float x1, float y1, float x2, float y2, const QColor &color)
{
    drawn_.push_back({ScopePrimitive::Line, x1, y1, x2, y2, color.rgb()});
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(color, 0));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void ScopeCanvas::point(float x, float y, const QColor &color)
{
    drawn_.push_back({ScopePrimitive::Point, x, y, x, y, color.rgb()});
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(color, 0));
    p.drawPoint(QPointF(x, y));
}

} // namespace quorra
