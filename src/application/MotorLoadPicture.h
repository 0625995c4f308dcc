#pragma once
// The scaling page's picture of the motor and the load: one motor revolution turns the screw
// that moves the load by the displacement shown beside it.
#include "application/PagePicture.h"

namespace quorra {

class MotorLoadPicture : public PagePicture {
    Q_OBJECT
public:
    explicit MotorLoadPicture(QWidget *parent = nullptr);

protected:
    QSizeF drawPicture(PictureCanvas &canvas) const override;
};

} // namespace quorra
