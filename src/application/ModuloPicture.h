#pragma once
// The software modulo's picture: the position over time between 0 and the reset counter.
// With "Forward On" it counts up only and wraps to 0 at the reset counter; with "Forward Off"
// it goes both ways and wraps at either end.
#include "application/PagePicture.h"

namespace quorra {

class ModuloPicture : public PagePicture {
    Q_OBJECT
public:
    explicit ModuloPicture(QWidget *parent = nullptr);

protected:
    QSizeF drawPicture(PictureCanvas &canvas) const override;
};

} // namespace quorra
