#pragma once
// The inputs-outputs page: where START, STOP and IN1-IN8 come from, the polarity of every
// input and output, the roles of the inputs, the pulse outputs, the minimum SEQ pulse, the
// in-position window and the digital CAM ("CF" "OT" "CE" "IS" "OP" "CS", and "SE" "PI"
// "P1" "P2" from firmware 112 on).
#include "application/PositionerPage.h"

namespace quorra {

class InputsOutputsPage : public PositionerPage {
public:
    using PositionerPage::PositionerPage;
    void fill() override;

protected:
    void check(PageChecks &checks) override;
    void write() override;
};

} // namespace quorra
