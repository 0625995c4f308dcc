#pragma once
// The brake page's timing sketch: the enable command, the motor's enable and the brake
// control output over time, the shaft's state below them, and what the two delays mean: the
// brake output follows the motor's enable after the brake OFF delay, and when the command
// goes the output drops at once while the motor stays enabled for the brake ON delay.
#include "application/PagePicture.h"

namespace quorra {

class BrakeTimingPicture : public PagePicture {
    Q_OBJECT
public:
    explicit BrakeTimingPicture(QWidget *parent = nullptr);

protected:
    QSizeF drawPicture(PictureCanvas &canvas) const override;
};

} // namespace quorra
