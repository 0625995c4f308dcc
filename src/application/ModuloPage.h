#pragma once
// The modulo page: the CLR input and clear position value of the hardware modulo, the reset
// counter and forward switch of the software modulo ("CF" "PH" "PL").
#include "application/PositionerPage.h"

namespace quorra {

class ModuloPage : public PositionerPage {
public:
    using PositionerPage::PositionerPage;
    void fill() override;

protected:
    void check(PageChecks &checks) override;
    void write() override;
};

} // namespace quorra
