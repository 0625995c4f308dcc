#pragma once
// The field-bus page: the Profibus address and a view of the bus state, or on a DeviceNet
// drive the address and the baud rate, read only.
#include "application/PositionerPage.h"

namespace quorra {

class BusPage : public PositionerPage {
public:
    using PositionerPage::PositionerPage;
    void fill() override;

protected:
    bool applies() const override;
    void check(PageChecks &checks) override;
    void write() override;
};

} // namespace quorra
