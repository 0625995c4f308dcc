#include "application/MachineSketch.h"

#include "application/PictureCanvas.h"

namespace quorra::sketch {

Machine drawMachine(PictureCanvas &c, const QPointF &topLeft, MachineParts parts)
{
    const qreal em = c.em();
    Machine m;
    qreal x = topLeft.x();
    const qreal y = topLeft.y();
    if (parts.motorSensor) {
        m.sensor = QRectF(x, y + 0.6 * em, 1.4 * em, 1.8 * em);
        c.box(m.sensor, QString(), true, c.accent());
        x = m.sensor.right();
    }
    m.motor = QRectF(x, y, qMax(5 * em, c.textWidth(kMotor) + em), 3 * em);
    c.box(m.motor, kMotor);
    const qreal shaft = m.motor.center().y();

    // The shaft, turning, then the screw with its thread up to the bearing at its end.
    const qreal screwStart = m.motor.right() + 1.8 * em, screwEnd = screwStart + 12 * em;
    c.box(QRectF(m.motor.right(), shaft - 0.2 * em, 1.8 * em, 0.4 * em), QString());
    if (parts.turning) {
        const QRectF round(m.motor.right() + 0.55 * em, shaft - 1.1 * em, 0.7 * em, 2.2 * em);
        c.rotation(round, c.accent());
        m.turn = QPointF(round.center().x(), round.top());
    }
    c.line(QPointF(screwStart, shaft - 0.25 * em), QPointF(screwEnd, shaft - 0.25 * em));
    c.line(QPointF(screwStart, shaft + 0.25 * em), QPointF(screwEnd, shaft + 0.25 * em));
    for (qreal t = screwStart; t + 0.3 * em <= screwEnd; t += 0.45 * em)
        c.line(QPointF(t, shaft + 0.25 * em), QPointF(t + 0.3 * em, shaft - 0.25 * em));
    const QRectF bearing(screwEnd, shaft - 0.8 * em, 0.6 * em, 1.6 * em);
    c.box(bearing, QString());

    m.load = QRectF(screwStart + 4.5 * em, shaft - 1.1 * em, qMax(4 * em, c.textWidth(kLoad) + em), 2.2 * em);
    c.box(m.load, kLoad);
    m.right = bearing.right();
    return m;
}

} // namespace quorra::sketch
