#pragma once
// The launcher button's designed picture, drawn in code. The build draws it once into
// the library's resources (see DrawKestrovaPicture.cpp), so no image file comes from
// anywhere else.
#include <QImage>
#include <QSize>

namespace quorra {

// Fits the designed 41 x 25 pixels of the control with the button's frame around it.
inline constexpr QSize KestrovaPictureSize{18, 18};

QImage drawKestrovaPicture(const QSize &size);

} // namespace quorra
