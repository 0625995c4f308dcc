#pragma once
// The safety page: following error threshold, maximum braking distance (family 1), the
// following error detection mode (sent at the click), software position limits and the
// position initialisation, homing or absolute mode, with the set of the absolute position.
// Its section of the refresh also fills the scaling page's dead band field.
#include "application/PositionerPage.h"

namespace quorra {

class SafetyPage : public PositionerPage {
public:
    explicit SafetyPage(PositionerApplication &window);
    void fill() override;

    // Clicks of the page's options; each runs also when the fill selects its option.
    void Opt_HomingMode_Click();
    void Opt_AbsoluteMode_Click();
    void SPAbsDetectOpt_Click();
    void SPRelDetectOpt_Click();

protected:
    void check(PageChecks &checks) override;
    void write() override;

private:
    void fillPositionInitialisation();
};

} // namespace quorra
