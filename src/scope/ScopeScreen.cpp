/*
 * Shows a canvas as a widget and lays lines and labels over it at paint time, so moving an overlay
 * leaves the picture untouched. Changes schedule a repaint, and the widget and the rendered image
 * share one overlay routine.
 */
#include "scope/ScopeScreen.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorra {

ScopeScreen::ScopeScreen(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScopeScreen::clear(const QColor &back)
{
    canvas_.clear(back);
    update();
}

ScopeCanvas &ScopeScreen::canvas()
{
    // update() only queues a paint, so what is drawn through the reference before control returns
    // to the event loop is shown; later drawing needs a fresh call.
    update();
    return canvas_;
}

int ScopeScreen::addOverlayLine(const OverlayLine &line)
{
    lines_.push_back(line);
    update();
    return int(lines_.size()) - 1;
}

int ScopeScreen::addOverlayLabel(const OverlayLabel &label)
{
    labels_.push_back(label);
    update();
    return int(labels_.size()) - 1;
}

void ScopeScreen::setOverlayLine(int id, const QLineF &line)
{
    // at() throws std::out_of_range for an unknown id; -1 becomes a huge index and throws too.
    lines_.at(size_t(id)).line = line;
    update();
}

void ScopeScreen::setOverlayLineVisible(int id, bool visible)
{
    lines_.at(size_t(id)).visible = visible;
    update();
}

void ScopeScreen::setOverlayLineColor(int id, const QColor &color)
{
    lines_.at(size_t(id)).color = color;
    update();
}

void ScopeScreen::setOverlayLabel(int id, const OverlayLabel &label)
{
    labels_.at(size_t(id)) = label;
    update();
}

void ScopeScreen::paintOverlays(QPainter &p) const
{
    for (const OverlayLine &l : lines_) {
        if (!l.visible)
            continue;
        p.setPen(QPen(l.color, 0));
        p.drawLine(l.line);
    }
    for (const OverlayLabel &l : labels_) {
        if (!l.visible)
            continue;
        p.setPen(l.color);
        const QFontMetrics fm(p.font());
        // drawText takes the baseline, so the ascent is added to the label's top edge.
        p.drawText(l.topLeft + QPointF(0, fm.ascent()), l.text);
    }
}

QImage ScopeScreen::rendered() const
{
    QImage out = canvas_.image();
    QPainter p(&out);
    // A painter on an image does not take over the widget's font, which paintEvent's painter does.
    p.setFont(font());
    paintOverlays(p);
    return out;
}

void ScopeScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, canvas_.image());
    paintOverlays(p);
}

void ScopeScreen::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button(), event->modifiers(), event->position());
}

} // namespace quorra
