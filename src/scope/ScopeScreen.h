#pragma once
// One screen of the oscilloscope: a retained picture of 360 x 210 units shown at one pixel
// per unit, origin top left, y downwards (a ScopeCanvas, drawn by lines and points). What is
// drawn into the picture stays until it is cleared. Over it the screen paints its overlays, which are not part of the picture: lines
// given by their ends in units (the trigger level, the cursors) and text labels, each with a
// colour and shown or hidden.
#include "scope/ScopeCanvas.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

namespace quorra {

class ScopeScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 210;

    explicit ScopeScreen(QWidget *parent = nullptr);

    // ---- the picture ----
    const QImage &image() const { return canvas_.image(); }
    QColor backColor() const { return canvas_.backColor(); }
    // Every pixel set to the colour, which becomes the back colour.
    void clear(const QColor &back);
    // The picture to draw into; the screen shows it again at its next paint.
    ScopeCanvas &canvas();
    const ScopeCanvas &canvas() const { return canvas_; }
    // ---- overlays ----
    struct OverlayLine {
        QLineF line;        // ends in units
        QColor color;
        bool visible = false;
    };
    struct OverlayLabel {
        QPointF topLeft;    // in units
        QString text;
        QColor color;
        bool visible = false;
    };
    // Adds an overlay and returns its number (from 0, in the order of adding; later ones
    // are painted over earlier ones).
    int addOverlayLine(const OverlayLine &line);
    int addOverlayLabel(const OverlayLabel &label);
    OverlayLine overlayLine(int id) const { return lines_.at(size_t(id)); }
    OverlayLabel overlayLabel(int id) const { return labels_.at(size_t(id)); }
    void setOverlayLine(int id, const QLineF &line);
    void setOverlayLineVisible(int id, bool visible);
    void setOverlayLineColor(int id, const QColor &color);
    void setOverlayLabel(int id, const OverlayLabel &label);

    // The screen as it shows: the picture with the visible overlays painted over it.
    QImage rendered() const;

    QSize sizeHint() const override { return {kWidth, kHeight}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // A press on the screen, at its position in units.
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void paintOverlays(QPainter &p) const;

    ScopeCanvas canvas_;
    std::vector<OverlayLine> lines_;
    std::vector<OverlayLabel> labels_;
};

} // namespace quorra
