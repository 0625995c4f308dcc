#pragma once
// A small picture of a speed profile, speed (v) over time (t), beside the option that
// chooses it: the trapezoid, the S-curve, and the two profile limits, constant time (moves
// of different speeds whose ramps last the same time) and constant slope (ramps of the same
// slope, a slower move reaching its speed sooner).
#include "application/PagePicture.h"

namespace quorra {

class ProfileShapePicture : public PagePicture {
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
public:
    enum Shape { Trapezoidal, SCurve, ConstantTime, ConstantSlope };
    Q_ENUM(Shape)

    explicit ProfileShapePicture(QWidget *parent = nullptr);

    Shape shape() const { return shape_; }
    void setShape(Shape shape);

protected:
    QSizeF drawPicture(PictureCanvas &canvas) const override;

private:
    Shape shape_ = Trapezoidal;
};

} // namespace quorra
