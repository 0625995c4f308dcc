#include "application/DigitalCamPicture.h"

#include "application/PictureCanvas.h"

namespace quorra {

namespace {

const QString kOutput = QStringLiteral("OUT 1");
const QString kPos1 = QStringLiteral("Pos 1");
const QString kPos2 = QStringLiteral("Pos 2");
const QString kPosition = QStringLiteral("Position");

} // namespace

DigitalCamPicture::DigitalCamPicture(QWidget *parent)
    : PagePicture(QStringLiteral("Digital CAM"),
                  QStringLiteral("The output is high while the position lies between Pos 1 and Pos 2"),
                  {kOutput, kPos1, kPos2, kPosition}, parent)
{
}

QSizeF DigitalCamPicture::drawPicture(PictureCanvas &c) const
{
    const qreal em = c.em(), margin = em / 2;
    const qreal x0 = margin + c.textWidth(kOutput) + 0.8 * em;
    const qreal width = qMax(14 * em, 4 * (c.textWidth(kPos1) + em));
    const qreal pos1 = x0 + width * 0.3, pos2 = x0 + width * 0.68, end = x0 + width;
    const qreal high = margin + 0.3 * em, low = margin + 1.6 * em, axis = margin + 2.4 * em;

    c.text(QPointF(margin, (high + low) / 2), kOutput, Qt::AlignLeft | Qt::AlignVCenter);
    c.trace(QPolygonF({QPointF(x0, low), QPointF(pos1, low), QPointF(pos1, high), QPointF(pos2, high),
                       QPointF(pos2, low), QPointF(end - em, low)}),
            c.accent());
    c.arrow(QPointF(x0, axis), QPointF(end, axis), c.ink());
    c.text(QPointF(end + 0.3 * em, axis), kPosition, Qt::AlignLeft | Qt::AlignVCenter);
    for (qreal x : {pos1, pos2}) {
        c.guide(QPointF(x, high), QPointF(x, axis));
        c.line(QPointF(x, axis - 0.25 * em), QPointF(x, axis + 0.25 * em));
    }
    c.text(QPointF(pos1, axis + 0.3 * em), kPos1, Qt::AlignHCenter | Qt::AlignTop);
    const QRectF name = c.text(QPointF(pos2, axis + 0.3 * em), kPos2, Qt::AlignHCenter | Qt::AlignTop);
    return QSizeF(end + 0.3 * em + c.textWidth(kPosition) + 1 + margin, name.bottom() + margin);
}

} // namespace quorra
