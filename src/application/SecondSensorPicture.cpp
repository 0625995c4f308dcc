#include "application/SecondSensorPicture.h"

#include "application/MachineSketch.h"
#include "application/PictureCanvas.h"

namespace quorra {

namespace {

const QString kMotorSensor = QStringLiteral("Motor sensor");
const QString kSecondSensor = QStringLiteral("Second sensor");

} // namespace

SecondSensorPicture::SecondSensorPicture(QWidget *parent)
    : PagePicture(QStringLiteral("Second position sensor"),
                  QStringLiteral("The motor has its own position sensor; a second sensor reads the position of the "
                                 "load"),
                  {sketch::kMotor, kMotorSensor, sketch::kLoad, kSecondSensor}, parent)
{
}

QSizeF SecondSensorPicture::drawPicture(PictureCanvas &c) const
{
    const qreal em = c.em(), margin = em / 2;
    // The motor sensor's name above it, which may reach left of the sensor by half its width.
    const qreal left = margin + qMax<qreal>(0, c.textWidth(kMotorSensor) / 2 - 0.7 * em);
    const sketch::Machine m = sketch::drawMachine(c, QPointF(left, margin + 1.2 * em), {true, false});
    c.text(QPointF(m.sensor.center().x(), m.motor.top() - 0.1 * em), kMotorSensor, Qt::AlignHCenter | Qt::AlignBottom);

    // The scale along the load's way, and the second sensor's head on the load reading it.
    const qreal scale = m.motor.bottom() + 0.7 * em;
    const qreal from = m.motor.right() + 2.5 * em, to = m.right;
    c.line(QPointF(from, scale), QPointF(to, scale));
    for (qreal x = from; x <= to; x += 0.5 * em)
        c.line(QPointF(x, scale), QPointF(x, scale + 0.3 * em));
    const QRectF head(m.load.center().x() - 0.6 * em, m.load.bottom(), 1.2 * em, scale - m.load.bottom());
    c.box(head, QString(), true, c.accent());
    const QRectF name =
        c.text(QPointF(m.load.center().x(), scale + 0.4 * em), kSecondSensor, Qt::AlignHCenter | Qt::AlignTop);
    return QSizeF(qMax(m.right, name.right()) + margin, name.bottom() + margin);
}

} // namespace quorra
