/*
 * Draws a small diagram of speed over time for one of four profile shapes. setShape stores the
 * shape and passes its name, summary and axis letters to describe; drawPicture later reads the
 * stored shape to choose the curves. Lengths are multiples of the canvas em or fractions of the
 * plot, so the proportions hold at any em, and the size returned follows from what was drawn.
 */
#include "application/ProfileShapePicture.h"

#include "application/PictureCanvas.h"

#include <QPainterPath>

namespace quorra {

namespace {

const QString kSpeed = QStringLiteral("v");
const QString kTime = QStringLiteral("t");

struct ShapeText {
    const char *name;
    const char *summary;
};

ShapeText textOf(ProfileShapePicture::Shape shape)
{
    switch (shape) {
    case ProfileShapePicture::SCurve:
        return {"S-Curve", "S-Curve: speed v over time t, the speed changing smoothly at the ends of each ramp"};
    case ProfileShapePicture::ConstantTime:
        return {"Constant time", "Constant time: speed v over time t of two moves of different speeds whose ramps "
                                 "last the same time"};
    case ProfileShapePicture::ConstantSlope:
        return {"Constant slope", "Constant slope: speed v over time t of two moves whose ramps have the same slope, "
                                  "the slower reaching its speed sooner"};
    // Leaves the switch for the final return, which also serves a value outside the enumerators,
    // so every path returns a text.
    case ProfileShapePicture::Trapezoidal:
        break;
    }
    return {"Trapezoidal", "Trapezoidal: speed v over time t, straight ramps up to the speed and down to a stop"};
}

// A trapezoid in the plot: ramps of `up` and `down` (fractions of its width) to `level` (a
// fraction of its height).
QPolygonF trapezoid(const QRectF &plot, qreal up, qreal down, qreal level)
{
    // y grows downwards, so the level is subtracted from the bottom: 0.9 of a plot 2 em high puts
    // the top 1.8 em above the axis. up and down together must not exceed 1, or the upper corners
    // would cross.
    const qreal y = plot.bottom() - plot.height() * level;
    return QPolygonF({plot.bottomLeft(), QPointF(plot.left() + plot.width() * up, y),
                      QPointF(plot.right() - plot.width() * down, y), plot.bottomRight()});
}

} // namespace

ProfileShapePicture::ProfileShapePicture(QWidget *parent) : PagePicture(QString(), QString(), {}, parent)
{
    // The base class starts with empty texts; this call supplies the first real ones.
    setShape(Trapezoidal);
}

void ProfileShapePicture::setShape(Shape shape)
{
    shape_ = shape;
    const ShapeText t = textOf(shape);
    describe(QString::fromLatin1(t.name), QString::fromLatin1(t.summary), {kSpeed, kTime});
}

QSizeF ProfileShapePicture::drawPicture(PictureCanvas &c) const
{
    const qreal em = c.em(), margin = em / 4;
    // The measured width of the "v" label sets where the axis starts, so the label fits between
    // the margin and the axis.
    const qreal left = margin + c.textWidth(kSpeed) + 0.3 * em;
    const QRectF plot(left + 0.2 * em, margin + 0.5 * em, 6 * em, 2 * em);
    const QPointF origin(left, plot.bottom());
    // The plot begins 0.2 em right of the origin and is 6 em wide, so an axis of 6.9 em runs 0.7
    // em past it; "t" follows at 7.1 em.
    c.axes(origin, plot.width() + 0.9 * em, plot.height() + 0.5 * em);
    c.text(QPointF(left - 0.2 * em, margin), kSpeed, Qt::AlignRight | Qt::AlignTop);
    const QRectF time =
        c.text(QPointF(origin.x() + plot.width() + 1.1 * em, origin.y()), kTime, Qt::AlignLeft | Qt::AlignVCenter);

    switch (shape_) {
    case Trapezoidal:
        c.trace(trapezoid(plot, 0.25, 0.25, 0.9), c.accent());
        break;
    case SCurve: {
        const qreal top = plot.bottom() - plot.height() * 0.9, w = plot.width();
        QPainterPath s(plot.bottomLeft());
        // Both control points sit at the ramp's middle, 0.16 of the width, each at the height of
        // its nearer end. The curve therefore starts and ends horizontally and meets the flat part
        // without a corner. The second ramp mirrors this one.
        s.cubicTo(QPointF(plot.left() + w * 0.16, plot.bottom()), QPointF(plot.left() + w * 0.16, top),
                  QPointF(plot.left() + w * 0.32, top));
        s.lineTo(QPointF(plot.right() - w * 0.32, top));
        s.cubicTo(QPointF(plot.right() - w * 0.16, top), QPointF(plot.right() - w * 0.16, plot.bottom()),
                  plot.bottomRight());
        c.trace(s, c.accent());
        break;
    }
    case ConstantTime:
        // Both moves reach their speed at the same moment: the ramp time is held.
        c.trace(trapezoid(plot, 0.25, 0.25, 0.9), c.accent());
        // The same 0.25 ramp to half the level gives half the slope; the guide marks where both
        // ramps end.
        c.trace(trapezoid(plot, 0.25, 0.25, 0.45), c.ink());
        c.guide(QPointF(plot.left() + plot.width() * 0.25, plot.top()),
                QPointF(plot.left() + plot.width() * 0.25, plot.bottom()));
        break;
    case ConstantSlope:
        // Both ramps climb as steeply: the slower move reaches its speed sooner.
        c.trace(trapezoid(plot, 0.3, 0.3, 0.9), c.accent());
        // Level over ramp is 3 for both moves, 0.9 / 0.3 and 0.45 / 0.15; change one pair and the
        // other must follow.
        c.trace(trapezoid(plot, 0.15, 0.15, 0.45), c.ink());
        break;
    }
    // The width follows the drawn "t"; the height comes to 3.3 em, with 0.3 em below the axis and
    // the margin.
    return QSizeF(time.right() + margin, origin.y() + 0.3 * em + margin);
}

} // namespace quorra
