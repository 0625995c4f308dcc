#pragma once
// The second position sensor's picture: the motor with its own sensor at its back, and a
// second sensor that reads the load's position on a scale beside the load.
#include "application/PagePicture.h"

namespace quorra {

class SecondSensorPicture : public PagePicture {
    Q_OBJECT
public:
    explicit SecondSensorPicture(QWidget *parent = nullptr);

protected:
    QSizeF drawPicture(PictureCanvas &canvas) const override;
};

} // namespace quorra
