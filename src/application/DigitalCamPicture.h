#pragma once
// The digital CAM's sketch: the output OUT 1 over a position axis, high between the
// positions Pos 1 and Pos 2.
#include "application/PagePicture.h"

namespace quorra {

class DigitalCamPicture : public PagePicture {
    Q_OBJECT
public:
    explicit DigitalCamPicture(QWidget *parent = nullptr);

protected:
    QSizeF drawPicture(PictureCanvas &canvas) const override;
};

} // namespace quorra
