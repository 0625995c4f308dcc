/*
 * Paints a centred circle sized from the font, and repaints only when the colour changes.
 */
#include "main/Lamp.h"

#include <QPainter>

namespace quorra {

Lamp::Lamp(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Lamp::setFillColor(const QColor &color)
{
    if (color == fill_)
        return;
    fill_ = color;
    update();
}

QSize Lamp::sizeHint() const
{
    // A font height of 16 gives 12; a height of 12 would give 9 and is raised to 11.
    const int d = qMax(11, fontMetrics().height() * 3 / 4);
    return {d, d};
}

QSize Lamp::minimumSizeHint() const { return sizeHint(); }

void Lamp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = qMin(width(), height()) - 1;
    const QRectF circle((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setPen(QPen(isEnabled() ? Qt::black : Qt::darkGray, 1));
    p.setBrush(fill_);
    // The inset keeps the outline inside: 12 x 12 gives d = 11 and an ellipse from 1 to 11.
    p.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace quorra
