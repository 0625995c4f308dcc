#pragma once
// The program's icon: the picture installed with the desktop entry, compiled into the
// program, drawn at the sizes title bars, task bars and the about box ask for. Every window
// and dialog shows it (the start-up makes it the application's window icon).
#include <QIcon>

namespace quorra {

QIcon programIcon();

} // namespace quorra
