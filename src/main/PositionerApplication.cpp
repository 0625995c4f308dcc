#include "main/PositionerApplication.h"

namespace quorra {

PositionerApplication::PositionerApplication()
{
    setupUi(this);

}

void PositionerApplication::RefreshParamsPositioner() { Handler guard(this); }

} // namespace quorra
