#include "application/SecondSensorPage.h"

#include "application/PositionerApplication.h"

namespace quorra {

// The second-sensor controls keep their designed state until this page's section of the
// refresh is built.
void SecondSensorPage::fill() {}

// The checks and writes of this page are not built yet: its Ok does nothing and Cancel
// leads back to the overview.
bool SecondSensorPage::applies() const { return false; }

} // namespace quorra
