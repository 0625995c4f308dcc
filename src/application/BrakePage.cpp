#include "application/BrakePage.h"

#include "application/PositionerApplication.h"

namespace quorra {

// The brake delays and the amplifier-disable reaction keep their designed texts until this
// page's section of the refresh is built.
void BrakePage::fill() {}

// The checks and writes of this page are not built yet: its Ok does nothing and Cancel
// leads back to the overview.
bool BrakePage::applies() const { return false; }

} // namespace quorra
