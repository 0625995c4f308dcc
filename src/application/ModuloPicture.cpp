/*
 * Draws two plots side by side, each a position over time that wraps between zero and the reset
 * counter. The courses are stored as fractions of a panel and mapped to canvas coordinates while
 * drawing, so the shapes scale with the font. The same pass adds up the size that the base class
 * needs for its size hint.
 */
#include "application/ModuloPicture.h"

#include "application/PictureCanvas.h"

#include <QList>

namespace quorra {

namespace {

const QString kForwardOn = QStringLiteral("Forward On");
const QString kForwardOff = QStringLiteral("Forward Off");
const QString kResetCounter = QStringLiteral("Reset counter");
const QString kZero = QStringLiteral("0");

// A position course in a panel: runs of (time, level) points, time and level as fractions
// of the panel (level 1 = the reset counter); between two runs the position wraps.
using Course = QList<QPolygonF>;

const Course &forwardOn()
{
    // Built on the first call and shared afterwards. Each run ends at level 1 and the next starts
    // at level 0 at the same time, 0.38 and then 0.9, which makes the wraps vertical.
    static const Course c = {QPolygonF({QPointF(0, 0.3), QPointF(0.38, 1)}),
                             QPolygonF({QPointF(0.38, 0), QPointF(0.9, 1)}),
                             QPolygonF({QPointF(0.9, 0), QPointF(1, 0.2)})};
    return c;
}

const Course &forwardOff()
{
    // The first wrap drops from 1 to 0 at time 0.25; the position turns round at 0.45, and the
    // second wrap jumps from 0 up to 1 at 0.65.
    static const Course c = {QPolygonF({QPointF(0, 0.5), QPointF(0.25, 1)}),
                             QPolygonF({QPointF(0.25, 0), QPointF(0.45, 0.4), QPointF(0.65, 0)}),
                             QPolygonF({QPointF(0.65, 1), QPointF(1, 0.35)})};
    return c;
}

} // namespace

ModuloPicture::ModuloPicture(QWidget *parent)
    : PagePicture(QStringLiteral("Software modulo"),
                  QStringLiteral("Position over time between 0 and the reset counter. Forward On: it counts up only "
                                 "and wraps to 0 at the reset counter; Forward Off: it goes both ways and wraps at "
                                 "either end"),
                  {kForwardOn, kForwardOff, kResetCounter, kZero}, parent)
{
}

QSizeF ModuloPicture::drawPicture(PictureCanvas &c) const
{
    const qreal em = c.em(), margin = em / 2;
    const qreal labels = margin + qMax(c.textWidth(kResetCounter), c.textWidth(kZero)) + 0.4 * em;
    const qreal panel = qMax(9 * em, qMax(c.textWidth(kForwardOn), c.textWidth(kForwardOff)) + 2 * em);
    const qreal gap = 1.5 * em;
    // Canvas y grows downwards, so the zero line has the largest y. With an em of 10 the margin is
    // 5, plotTop 17, level 21 and zero 47.
    const qreal plotTop = margin + 1.2 * em, level = plotTop + 0.4 * em, zero = plotTop + 3 * em;
    const qreal right = labels + 2 * panel + gap;

    c.text(QPointF(labels - 0.4 * em, level), kResetCounter, Qt::AlignRight | Qt::AlignVCenter);
    c.text(QPointF(labels - 0.4 * em, zero), kZero, Qt::AlignRight | Qt::AlignVCenter);
    c.guide(QPointF(labels, level), QPointF(right, level));

    struct Panel {
        const QString &caption;
        const Course &course;
    };
    const Panel panels[] = {{kForwardOn, forwardOn()}, {kForwardOff, forwardOff()}};
    qreal left = labels;
    for (const Panel &p : panels) {
        c.text(QPointF(left + panel / 2, margin), p.caption, Qt::AlignHCenter | Qt::AlignTop);
        c.axes(QPointF(left, zero), panel, zero - plotTop);
        // One em short of the axis, so that the curve ends before the arrowhead.
        const qreal w = panel - em;
        // Level 1 lands on the reset counter line and level 0 on the time axis; with zero at 47
        // and level at 21, a level of 0.5 gives 34.
        const auto at = [&](const QPointF &f) { return QPointF(left + f.x() * w, zero - f.y() * (zero - level)); };
        for (int i = 0; i < p.course.size(); ++i) {
            QPolygonF run;
            for (const QPointF &f : p.course[i])
                run << at(f);
            c.trace(run, c.accent());
            if (i > 0)
                c.guide(at(p.course[i - 1].last()), at(p.course[i].first()));
        }
        left += panel + gap;
    }
    return QSizeF(right + margin, zero + 0.3 * em + margin);
}

} // namespace quorra
