#pragma once
// The brake page: brake ON and OFF delays and, on newer positioners of recent versions, the
// reaction to the ENABLE input and to faults: switch off, or stop with a current limit.
#include "application/PositionerPage.h"

namespace quorra {

class BrakePage : public PositionerPage {
public:
    using PositionerPage::PositionerPage;
    void fill() override;

protected:
    void check(PageChecks &checks) override;
    void write() override;

private:
    // A newer positioner whose version has the amplifier-disable reaction.
    bool amplifierDisable() const;
};

} // namespace quorra
