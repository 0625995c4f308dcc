#include "application/MotorLoadPicture.h"

#include "application/MachineSketch.h"
#include "application/PictureCanvas.h"

namespace quorra {

MotorLoadPicture::MotorLoadPicture(QWidget *parent)
    : PagePicture(QStringLiteral("Motor and load"),
                  QStringLiteral("One motor revolution moves the load by the displacement"),
                  {sketch::kMotor, sketch::kRevolution, sketch::kLoad}, parent)
{
}

QSizeF MotorLoadPicture::drawPicture(PictureCanvas &c) const
{
    const qreal em = c.em(), margin = em / 2;
    // Room above the motor for the revolution's name, centred on the turning shaft.
    const sketch::Machine m = sketch::drawMachine(c, QPointF(margin, margin + 1.4 * em), {false, true});
    const QRectF name = c.text(QPointF(m.turn.x(), margin), sketch::kRevolution, Qt::AlignHCenter | Qt::AlignTop);
    // The load's travel for that revolution.
    const qreal below = m.load.bottom() + 0.5 * em;
    c.arrow(QPointF(m.load.left(), below), QPointF(m.load.left() + 3 * em, below), c.accent());
    return QSizeF(qMax(m.right, name.right()) + margin, below + 0.4 * em + margin);
}

} // namespace quorra
