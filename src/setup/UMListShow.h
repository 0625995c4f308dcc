#pragma once
// The user-motor list window: every user motor of "UserMotor.dat" in a grid, by identifier,
// with its maker and model. The grid's heading row is the table's header; its first column
// (the row numbers) is styled as a fixed column.
#include "platform/ui/QuorraForm.h"
#include "setup/ui_UMListShow.h"

namespace quorra {

class UMListShow : public QuorraForm, public Ui_UMListShow {
    Q_OBJECT
    QUORRA_FORM(UMListShow)
public:
    // Heights of the grid, in twips: a row, the margin, and the most the grid takes.
    static constexpr int kRowTwips = 239;
    static constexpr int kMarginTwips = 100;
    static constexpr int kMaxGridTwips = 2729;
    // What the window adds to the grid's height, in twips.
    static constexpr int kWindowExtraTwips = 400;

    UMListShow();

    void Form_Load() override;
    // Fills the grid from the user-motor file and shows the window (not modal); says "User
    // motor list is empty !" instead when there is no user motor.
    void UMListShowInit();

    // The grid's height for this number of motor rows (the heading row comes on top).
    static int gridHeightTwips(int motorRows);
};

} // namespace quorra
