#include "KestrovaPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace quorra {

QImage drawKestrovaPicture(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 100 x 100 grid, scaled to the size asked for.
    p.scale(size.width() / 100.0, size.height() / 100.0);

    // The drive: a dark blue case with a lighter front panel.
    p.setPen(QPen(QColor(20, 35, 70), 4));
    p.setBrush(QColor(40, 70, 140));
    p.drawRoundedRect(QRectF(6, 6, 88, 88), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 130, 200));
    p.drawRoundedRect(QRectF(16, 16, 68, 68), 8, 8);

    // The start mark: a white triangle pointing right.
    QPainterPath triangle;
    triangle.moveTo(38, 30);
    triangle.lineTo(70, 50);
    triangle.lineTo(38, 70);
    triangle.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(triangle);

    // The ready lamp in the corner.
    p.setBrush(QColor(60, 200, 80));
    p.drawEllipse(QRectF(70, 18, 10, 10));
    p.end();
    return image;
}

} // namespace quorra
