#pragma once
// The second position sensor page: input kind, scaling factor, reversal, pulses
// interpolation and wiring.
#include "application/PositionerPage.h"

namespace quorra {

class SecondSensorPage : public PositionerPage {
public:
    using PositionerPage::PositionerPage;
    void fill() override;

protected:
    bool applies() const override;
};

} // namespace quorra
