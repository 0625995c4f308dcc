#pragma once
// The program's pictures, drawn in code: the program logo, the maker's logo, a servo drive
// the program icon and the terminal's picture.
#include <QPixmap>
#include <QSize>

namespace quorra::artwork {

// The program's logo: a sine trace through a ring with the program's name beside it.
QPixmap programLogo(const QSize &size);
// The maker's logo: the maker's name on a band.
QPixmap makerLogo(const QSize &size);
// A servo drive seen from the front: housing, display, connectors and status lights.
QPixmap drivePicture(const QSize &size);
// The program icon (square).
QPixmap programIcon(int side);
// A terminal (square): a dark screen with a prompt and a cursor, for the ASCII terminal.
QPixmap terminalIcon(int side);

} // namespace quorra::artwork
