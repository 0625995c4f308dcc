#pragma once
// The manual movement page: speed, acceleration and deceleration of the jog and of the
// manual positioning movements ("JS" "JA" "JD" "DS" "DA" "DD").
#include "application/PositionerPage.h"

namespace quorra {

class ManualPage : public PositionerPage {
public:
    using PositionerPage::PositionerPage;
    void fill() override;

protected:
    void check(PageChecks &checks) override;
    void write() override;
};

} // namespace quorra
