#pragma once
// The safety page: following error threshold, maximum braking distance, detection mode,
// software position limits and position initialisation. Its section of the refresh also
// fills the scaling page's dead band field.
#include "application/PositionerPage.h"

namespace quorra {

class SafetyPage : public PositionerPage {
public:
    using PositionerPage::PositionerPage;
    void fill() override;

protected:
    bool applies() const override;
};

} // namespace quorra
