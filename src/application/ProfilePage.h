#pragma once
// The motion profile page: trapezoidal or S-curve, the profile limit of newer positioners,
// and the speed limitation, speed modulation and analog input switches ("CF", "TP" and
// on newer positioners with the analog input option "HW").
#include "application/PositionerPage.h"

namespace quorra {

class ProfilePage : public PositionerPage {
public:
    using PositionerPage::PositionerPage;
    void fill() override;

protected:
    void check(PageChecks &checks) override;
    void write() override;

private:
    // "CF" bit 10 reverses the analog input: families 0 and 1 without the Profibus option.
    bool reversalInCF() const;
    // "HW" bit 4 reverses it: other newer positioners with the analog input option.
    bool reversalInHW() const;
    bool analogInputOption() const;
};

} // namespace quorra
