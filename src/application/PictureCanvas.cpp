/*
 * Turns the marks of a picture into painter calls in the widget's font and colours, or only
 * measures when no painter was given. text() answers its rectangle in both modes, so layouts can
 * build on it. The painter's pen and brush stay as the last mark left them, so each mark sets the
 * ones it depends on. head() uses the painter without a test, so its callers have to test first.
 */
#include "application/PictureCanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <QtMath>

namespace quorra {

namespace {

// The accent: the palette's highlight, unless it lies too close to the background for a
// line to be read on it; then the text colour.
QColor accentOn(const QPalette &palette)
{
    const QColor accent = palette.color(QPalette::Highlight);
    const QColor back = palette.color(QPalette::Window);
    // Grey levels run from 0 to 255. On a window of grey 240 a highlight of grey 120 differs by
    // 120 and is kept, while one of grey 200 differs by 40 and gives way to the text colour.
    const int contrast = qAbs(qGray(accent.rgb()) - qGray(back.rgb()));
    return contrast >= 64 ? accent : palette.color(QPalette::WindowText);
}

} // namespace

// Members are initialised in the order of their declaration, so metrics_ has to stay declared
// before em_, which is computed from it.
PictureCanvas::PictureCanvas(const QWidget &widget)
    : metrics_(widget.font()),
      em_(metrics_.height()),
      ink_(widget.palette().color(QPalette::WindowText)),
      accent_(accentOn(widget.palette())),
      paper_(widget.palette().color(QPalette::Window))
{
}

PictureCanvas::PictureCanvas(QPainter &painter, const QWidget &widget) : PictureCanvas(widget)
{
    // The painter is only borrowed, so it must outlive the canvas.
    painter_ = &painter;
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setFont(widget.font());
}

qreal PictureCanvas::textWidth(const QString &text) const { return metrics_.horizontalAdvance(text); }

QRectF PictureCanvas::text(const QPointF &at, const QString &text, Qt::Alignment align)
{
    // Rounded up with one more for slack: a measured width of 40.3 gives 42.
    const qreal w = qCeil(textWidth(text)) + 1;
    const qreal h = em_;
    qreal x = at.x(), y = at.y();
    if (align & Qt::AlignRight)
        x -= w;
    else if (align & Qt::AlignHCenter)
        x -= w / 2;
    if (align & Qt::AlignBottom)
        y -= h;
    else if (align & Qt::AlignVCenter)
        y -= h / 2;
    const QRectF rect(x, y, w, h);
    if (painter_) {
        painter_->setPen(ink_);
        painter_->drawText(rect, Qt::AlignCenter, text);
    }
    return rect;
}

void PictureCanvas::line(const QPointF &a, const QPointF &b)
{
    if (!painter_)
        return;
    // The width follows the font but does not fall below 1: a line height of 28 gives 2, one of 10
    // gives 1.
    painter_->setPen(QPen(ink_, qMax<qreal>(1, em_ / 14)));
    painter_->drawLine(a, b);
}

void PictureCanvas::trace(const QPolygonF &points, const QColor &color)
{
    QPainterPath path;
    // addPolygon() leaves the path open, so the last point is not joined to the first.
    path.addPolygon(points);
    trace(path, color);
}

void PictureCanvas::trace(const QPainterPath &path, const QColor &color)
{
    if (!painter_)
        return;
    painter_->setPen(QPen(color, qMax<qreal>(1.5, em_ / 7), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // drawPath() would otherwise fill the curve with a brush left over from an earlier arrowhead
    // or box.
    painter_->setBrush(Qt::NoBrush);
    painter_->drawPath(path);
}

void PictureCanvas::guide(const QPointF &a, const QPointF &b)
{
    if (!painter_)
        return;
    QColor faint = ink_;
    faint.setAlpha(140);
    painter_->setPen(QPen(faint, 1, Qt::DashLine));
    painter_->drawLine(a, b);
}

void PictureCanvas::head(const QPointF &from, const QPointF &to, const QColor &color)
{
    const qreal angle = qAtan2(to.y() - from.y(), to.x() - from.x());
    const qreal length = em_ * 0.45, spread = M_PI / 7;
    // Both back corners lie 0.45 em from the tip, turned about 26 degrees to either side of the
    // direction of travel.
    const QPointF left = to - QPointF(qCos(angle - spread), qSin(angle - spread)) * length;
    const QPointF right = to - QPointF(qCos(angle + spread), qSin(angle + spread)) * length;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(color);
    painter_->drawPolygon(QPolygonF({to, left, right}));
}

void PictureCanvas::arrow(const QPointF &from, const QPointF &to, const QColor &color)
{
    if (!painter_)
        return;
    painter_->setPen(QPen(color, qMax<qreal>(1, em_ / 14)));
    painter_->drawLine(from, to);
    head(from, to, color);
}

void PictureCanvas::span(const QPointF &a, const QPointF &b, const QColor &color)
{
    arrow(a, b, color);
    // arrow() has drawn the line and the head at b, so only the head at a is left.
    if (painter_)
        head(b, a, color);
}

void PictureCanvas::axes(const QPointF &origin, qreal width, qreal height)
{
    arrow(origin, origin + QPointF(width, 0), ink_);
    arrow(origin, origin - QPointF(0, height), ink_);
}

void PictureCanvas::box(const QRectF &rect, const QString &word, bool filled, const QColor &tint)
{
    if (painter_) {
        // An opaque shade, so that what lies behind the box does not show through it.
        const QColor over = tint.isValid() ? tint : ink_;
        const qreal part = tint.isValid() ? 0.45 : 0.15;
        // Each channel moves from the paper towards the tint by the given part: paper 1.0 and ink
        // 0.0 at 0.15 give 0.85.
        const QColor shade = QColor::fromRgbF(paper_.redF() + (over.redF() - paper_.redF()) * part,
                                              paper_.greenF() + (over.greenF() - paper_.greenF()) * part,
                                              paper_.blueF() + (over.blueF() - paper_.blueF()) * part);
        painter_->setPen(QPen(ink_, qMax<qreal>(1, em_ / 12)));
        painter_->setBrush(filled ? QBrush(shade) : QBrush(Qt::NoBrush));
        painter_->drawRoundedRect(rect, em_ / 6, em_ / 6);
    }
    if (!word.isEmpty())
        text(rect.center(), word, Qt::AlignCenter);
}

void PictureCanvas::rotation(const QRectF &ellipse, const QColor &color)
{
    if (!painter_)
        return;
    // From the top round the front and back to just short of the top, the head there.
    QPainterPath arc;
    // Angles are degrees counterclockwise from three o'clock. The arc starts at 100, just left of
    // the top, and a sweep of 300 ends at 400, which is 40, at the upper right.
    arc.arcMoveTo(ellipse, 100);
    arc.arcTo(ellipse, 100, 300);
    painter_->setPen(QPen(color, qMax<qreal>(1, em_ / 12)));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawPath(arc);
    // The short chord over the last 7 percent of the arc approximates its direction at the end, so
    // the head points along the curve.
    const QPointF tip = arc.pointAtPercent(1), before = arc.pointAtPercent(0.93);
    head(before, tip, color);
}

} // namespace quorra
