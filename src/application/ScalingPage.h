#pragma once
// The position scaling page: resolution, decimals and text of the user unit, the second-
// sensor feedback switch and, below the separator, the absolute encoder display. Its dead
// band field is filled with the safety page's section of the refresh (SafetyPage).
#include "application/PositionerPage.h"

namespace quorra {

class ScalingPage : public PositionerPage {
public:
    using PositionerPage::PositionerPage;
    void fill() override;

protected:
    void check(PageChecks &checks) override;
    void write() override;
    // An open sequence editor shows positions in the old units: it closes.
    void afterRefresh() override;

private:
    // The absolute encoder display's section of the refresh.
    void fillAbsoluteEncoderDisplay();
};

} // namespace quorra
