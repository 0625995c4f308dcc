#pragma once
// The second position sensor page: input kind, scaling factor numerator and denominator,
// reversal, pulses interpolation and wiring. The scaling page's EnableSecondSensorChk, whose
// click redraws the absolute encoder display, is wired here too.
#include "application/PositionerPage.h"

namespace quorra {

class SecondSensorPage : public PositionerPage {
public:
    explicit SecondSensorPage(PositionerApplication &window);
    void fill() override;

    // The scaling page's switch: redraws the absolute encoder display, sends nothing.
    void EnableSecondSensorChk_Click();

protected:
    bool applies() const override;
    void check(PageChecks &checks) override;
    void write() override;
};

} // namespace quorra
