#pragma once
// What the application pages' pictures draw with: the widget's font and palette, one unit
// (the font's line height) that every length is measured in, so that a picture grows with
// the font, and the few marks they share: words, lines, arrows, spans, axes and boxes.
//
// A canvas made without a painter only measures: every drawing call does nothing, so one
// function of a picture both lays it out (its size) and draws it.
#include <QColor>
#include <QFontMetricsF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;
class QWidget;

namespace quorra {

class PictureCanvas {
public:
    // Measures only.
    explicit PictureCanvas(const QWidget &widget);
    // Draws with `painter` on `widget`.
    PictureCanvas(QPainter &painter, const QWidget &widget);

    // The unit of length: the line height of the widget's font.
    qreal em() const { return em_; }
    qreal textWidth(const QString &text) const;

    // The colours: the page's text colour for lines and words, an accent for what a picture
    // points out, and a faint colour for guide lines; all readable on the page's background.
    QColor ink() const { return ink_; }
    QColor accent() const { return accent_; }

    // A word anchored at `at`: `align` says which side of the word lies there (AlignLeft: its
    // left end; AlignHCenter: its middle; AlignTop: its top; AlignVCenter: its middle line...).
    // Answers the rectangle it takes.
    QRectF text(const QPointF &at, const QString &text, Qt::Alignment align);
    void line(const QPointF &a, const QPointF &b);
    // A signal, a curve: a thicker line through the points, in `color`.
    void trace(const QPolygonF &points, const QColor &color);
    void trace(const QPainterPath &path, const QColor &color);
    // A thin dashed line that ties a mark to another.
    void guide(const QPointF &a, const QPointF &b);
    // A line from `from` with an arrowhead at `to`.
    void arrow(const QPointF &from, const QPointF &to, const QColor &color);
    // A length between two points: arrowheads at both ends.
    void span(const QPointF &a, const QPointF &b, const QColor &color);
    // A value axis up and a time (or position) axis to the right from `origin`.
    void axes(const QPointF &origin, qreal width, qreal height);
    // An outlined box with a word in its middle (none when `word` is empty), filled with a
    // light shade of the ink, or of `tint` when one is given (`filled` false: not filled).
    void box(const QRectF &rect, const QString &word, bool filled = true, const QColor &tint = QColor());
    // A turn: most of the ellipse, with an arrowhead that says which way it goes.
    void rotation(const QRectF &ellipse, const QColor &color);

private:
    void head(const QPointF &from, const QPointF &to, const QColor &color);

    QPainter *painter_ = nullptr;
    QFontMetricsF metrics_;
    qreal em_;
    QColor ink_;
    QColor accent_;
    QColor paper_;
};

} // namespace quorra
