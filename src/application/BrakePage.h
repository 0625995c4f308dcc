#pragma once
// The brake page: brake ON and OFF delays and the reaction to the ENABLE input and faults.
#include "application/PositionerPage.h"

namespace quorra {

class BrakePage : public PositionerPage {
public:
    using PositionerPage::PositionerPage;
    void fill() override;

protected:
    bool applies() const override;
};

} // namespace quorra
