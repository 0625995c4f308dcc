/*
 * Paints four pictures with QPainter from proportions of the requested size, so they scale without
 * stored images. Each public function gets a transparent pixmap from blank(), draws on it from
 * back to front and returns it; later shapes cover earlier ones, so the order of the calls
 * matters. Pen, brush and font stay set on the painter until replaced, so a shape that is moved
 * takes on the settings of its new neighbours.
 */
#include "main/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace quorra::artwork {

namespace {

const QColor kBlue(0, 70, 140);
const QColor kGreen(0, 150, 70);

// A size below one pixel is raised to 1 x 1, because QPainter cannot paint on a null pixmap. The
// fill is needed too: a new QPixmap holds undefined pixels.
QPixmap blank(const QSize &size)
{
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    pm.fill(Qt::transparent);
    return pm;
}

// A ring with one period of a sine across it, filling the square r.
void drawEmblem(QPainter &p, const QRectF &r)
{
    const qreal w = r.width();
    p.setPen(QPen(kBlue, qMax<qreal>(1.5, w / 12)));
    p.setBrush(Qt::NoBrush);
    // The pen straddles the outline, so the inset keeps the whole stroke inside r. For w = 48 the
    // pen is 4 wide and the inset 4, which leaves 2 pixels free at the edge.
    p.drawEllipse(r.adjusted(w / 12, w / 12, -w / 12, -w / 12));
    QPainterPath sine;
    const qreal x0 = r.left() + w * 0.2, x1 = r.right() - w * 0.2;
    const qreal cy = r.center().y(), amp = w * 0.2;
    for (int i = 0; i <= 48; ++i) {
        const qreal t = i / 48.0;
        // Pixel y grows downward, hence the minus: the trace rises first. At t = 0.25 it stands
        // amp above the centre, at t = 0.75 amp below.
        const QPointF pt(x0 + (x1 - x0) * t, cy - amp * qSin(2 * M_PI * t));
        i == 0 ? sine.moveTo(pt) : sine.lineTo(pt);
    }
    p.setPen(QPen(kGreen, qMax<qreal>(1.5, w / 14), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sine);
}

} // namespace

QPixmap programLogo(const QSize &size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The height alone sets the emblem and the letters; the width only limits the room for the
    // text. At 200 x 40 the emblem takes 40 x 40, the letters are 18 pixels high and the text
    // starts at x = 44.
    const qreal h = pm.height();
    drawEmblem(p, QRectF(0, 0, h, h));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(qMax(8, int(h * 0.45)));
    p.setFont(f);
    p.setPen(kBlue);
    p.drawText(QRectF(h * 1.1, 0, pm.width() - h * 1.1, h), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Velastro"));
    return pm;
}

QPixmap makerLogo(const QSize &size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the antialiased edge of the band within the pixmap.
    const QRectF r(0.5, 0.5, pm.width() - 1.0, pm.height() - 1.0);
    QLinearGradient band(r.topLeft(), r.bottomLeft());
    band.setColorAt(0, kBlue.lighter(130));
    band.setColorAt(1, kBlue.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(r, r.height() / 5, r.height() / 5);
    QFont f = p.font();
    f.setBold(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 115);
    f.setPixelSize(qMax(8, int(r.height() * 0.55)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("HALVORIN"));
    return pm;
}

QPixmap drivePicture(const QSize &size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = pm.width(), h = pm.height();
    // Housing with a cooling fin strip on the left.
    const QRectF body(w * 0.12, h * 0.03, w * 0.80, h * 0.94);
    QLinearGradient metal(body.topLeft(), body.topRight());
    metal.setColorAt(0, QColor(170, 175, 180));
    metal.setColorAt(1, QColor(110, 115, 120));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(metal);
    p.drawRoundedRect(body, w * 0.04, w * 0.04);
    p.setPen(QPen(QColor(80, 80, 80), qMax<qreal>(1, w / 60)));
    for (int i = 0; i < 10; ++i) {
        // Ten fins at 6 % to 87 % of the housing's height, 9 % apart, each ending at the housing's
        // left edge.
        const qreal y = body.top() + body.height() * (0.06 + 0.09 * i);
        p.drawLine(QPointF(w * 0.04, y), QPointF(body.left(), y));
    }
    // Front panel.
    const QRectF panel = body.adjusted(w * 0.08, h * 0.04, -w * 0.08, -h * 0.04);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(45, 50, 60));
    p.drawRect(panel);
    // Display with a digit pattern.
    const QRectF display(panel.left() + panel.width() * 0.15, panel.top() + panel.height() * 0.05,
                         panel.width() * 0.7, panel.height() * 0.08);
    p.setBrush(QColor(10, 30, 10));
    p.drawRect(display);
    QFont f = p.font();
    // The lower limit keeps the pixel size positive on tiny pictures, as QFont requires.
    f.setPixelSize(qMax(6, int(display.height() * 0.8)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 230, 0));
    p.drawText(display, Qt::AlignCenter, QStringLiteral("8.8"));
    // Status lights.
    const QColor lights[] = {QColor(0, 220, 0), QColor(230, 0, 0), QColor(240, 180, 0)};
    for (int i = 0; i < 3; ++i) {
        const qreal d = panel.width() * 0.12;
        const QPointF c(panel.left() + panel.width() * (0.28 + 0.22 * i), panel.top() + panel.height() * 0.19);
        p.setPen(Qt::NoPen);
        p.setBrush(lights[i]);
        p.drawEllipse(c, d / 2, d / 2);
    }
    // Connectors (sub-D shapes with pins).
    for (int i = 0; i < 4; ++i) {
        // The tops lie at 28, 45, 62 and 79 % of the panel, each connector 10 % high, so the last
        // ends at 89 %, inside the panel and clear of the lights above.
        const QRectF conn(panel.left() + panel.width() * 0.2, panel.top() + panel.height() * (0.28 + 0.17 * i),
                          panel.width() * 0.6, panel.height() * 0.1);
        // Set on each pass: the lights switched the pen off, and the pins of the previous
        // connector left their dark brush behind.
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(QColor(150, 150, 155));
        p.drawRoundedRect(conn, conn.height() / 3, conn.height() / 3);
        p.setBrush(QColor(60, 60, 60));
        const int pins = 5;
        for (int k = 0; k < pins; ++k) {
            // Five pins divide the width into six equal gaps, so none sits on the connector's
            // edge.
            const QPointF c(conn.left() + conn.width() * (k + 1) / (pins + 1), conn.center().y());
            p.drawEllipse(c, conn.height() / 7, conn.height() / 7);
        }
    }
    return pm;
}

QPixmap terminalIcon(int side)
{
    QPixmap pm = blank(QSize(side, side));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a grid of 16 units. At side = 32 a unit is 2 pixels and the
    // screen spans x 2 to 30 and y 4 to 26.
    const qreal u = side / 16.0;
    // The screen in its frame.
    p.setPen(QPen(QColor(90, 90, 90), u));
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(QRectF(u, 2 * u, 14 * u, 11 * u), u, u);
    // The prompt ">" and the cursor "_".
    p.setPen(QPen(QColor(0, 220, 0), 1.5 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(3.5 * u, 5 * u), QPointF(6 * u, 7.5 * u), QPointF(3.5 * u, 10 * u)}));
    p.drawLine(QPointF(7.5 * u, 10 * u), QPointF(11 * u, 10 * u));
    return pm;
}

} // namespace quorra::artwork
