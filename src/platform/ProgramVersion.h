#pragma once
// The program's version as its windows, reports and files show it.
#include <QString>

namespace quorra {

inline QString programVersion() { return QStringLiteral("5.4"); }

} // namespace quorra
