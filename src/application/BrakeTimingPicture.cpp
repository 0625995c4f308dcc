#include "application/BrakeTimingPicture.h"

#include "application/PictureCanvas.h"

namespace quorra {

namespace {

const QString kEnableCommand = QStringLiteral("Enable command");
const QString kMotorEnabled = QStringLiteral("Motor enabled");
const QString kBrakeOutput = QStringLiteral("Brake control output");
const QString kShaftLocked = QStringLiteral("Shaft locked");
const QString kShaftFree = QStringLiteral("Shaft free");
const QString kOffDelay = QStringLiteral("Brake OFF delay");
const QString kOnDelay = QStringLiteral("Brake ON delay");

} // namespace

BrakeTimingPicture::BrakeTimingPicture(QWidget *parent)
    : PagePicture(QStringLiteral("Brake timing"),
                  QStringLiteral("Timing of the brake. The motor is enabled with the command, the brake control "
                                 "output follows after the brake OFF delay; when the command goes the output "
                                 "drops at once and the motor stays enabled for the brake ON delay"),
                  {kEnableCommand, kMotorEnabled, kBrakeOutput, kShaftLocked, kShaftFree, kShaftLocked, kOffDelay,
                   kOnDelay},
                  parent)
{
}

QSizeF BrakeTimingPicture::drawPicture(PictureCanvas &c) const
{
    const qreal em = c.em(), margin = em / 2;
    const qreal names = qMax(qMax(c.textWidth(kEnableCommand), c.textWidth(kMotorEnabled)), c.textWidth(kBrakeOutput));
    const qreal x0 = margin + names + em;
    const qreal width = qMax(26 * em, 3.5 * (c.textWidth(kShaftLocked) + em));
    // The moments: the command comes (t1), the brake output follows (t2), the command goes
    // and the output drops (t3), the motor is disabled (t4).
    const qreal t1 = x0 + width * 0.10, t2 = x0 + width * 0.34, t3 = x0 + width * 0.64, t4 = x0 + width * 0.86;
    const qreal end = x0 + width;
    const qreal row = 1.9 * em;

    // The three traces: high between the moments that switch them.
    struct Trace {
        const QString &name;
        qreal on, off;
        bool accent;
    };
    const Trace traces[] = {
        {kEnableCommand, t1, t3, false}, {kMotorEnabled, t1, t4, false}, {kBrakeOutput, t2, t3, true}};
    qreal top = margin;
    for (const Trace &t : traces) {
        const qreal high = top + 0.4 * em, low = top + row - 0.4 * em;
        c.text(QPointF(margin, (high + low) / 2), t.name, Qt::AlignLeft | Qt::AlignVCenter);
        c.trace(QPolygonF({QPointF(x0, low), QPointF(t.on, low), QPointF(t.on, high), QPointF(t.off, high),
                           QPointF(t.off, low), QPointF(end, low)}),
                t.accent ? c.accent() : c.ink());
        top += row;
    }

    // The shaft's state under the traces, split where the brake output switches.
    const qreal shaft = top + 0.35 * em;
    c.text(QPointF((x0 + t2) / 2, shaft), kShaftLocked, Qt::AlignHCenter | Qt::AlignTop);
    c.text(QPointF((t2 + t3) / 2, shaft), kShaftFree, Qt::AlignHCenter | Qt::AlignTop);
    c.text(QPointF((t3 + end) / 2, shaft), kShaftLocked, Qt::AlignHCenter | Qt::AlignTop);

    // The delays, each a span between its two moments, named under it.
    const qreal delays = shaft + 1.6 * em;
    for (qreal t : {t1, t2, t3, t4})
        c.guide(QPointF(t, margin), QPointF(t, delays));
    c.span(QPointF(t1, delays), QPointF(t2, delays), c.accent());
    c.span(QPointF(t3, delays), QPointF(t4, delays), c.accent());
    const QRectF offName =
        c.text(QPointF((t1 + t2) / 2, delays + 0.2 * em), kOffDelay, Qt::AlignHCenter | Qt::AlignTop);
    c.text(QPointF((t3 + t4) / 2, delays + 0.2 * em), kOnDelay, Qt::AlignHCenter | Qt::AlignTop);
    return QSizeF(end + margin, offName.bottom() + margin);
}

} // namespace quorra
