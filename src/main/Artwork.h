#pragma once
// The program's pictures, drawn in code: the program logo, the maker's logo, a servo drive
// and the terminal's picture (the program's icon is ProgramIcon.h).
#include <QPixmap>
#include <QSize>

namespace quorra::artwork {

// The program's logo: a sine trace through a ring with the program's name beside it.
QPixmap programLogo(const QSize &size);
// The maker's logo: the maker's name on a band.
QPixmap makerLogo(const QSize &size);
// A servo drive seen from the front: housing, display, connectors and status lights.
QPixmap drivePicture(const QSize &size);
// A terminal (square): a dark screen with a prompt and a cursor, for the ASCII terminal.
QPixmap terminalIcon(int side);

} // namespace quorra::artwork
