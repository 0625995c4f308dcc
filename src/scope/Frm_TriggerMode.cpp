/*
 * Chooses the drive's trigger mode through a group of radio buttons. The options, their drive
 * codes and the Cancel snapshot share one index, so the three arrays must keep the same order. A
 * code comes in through selectMode, which InitOscillo calls with the drive's HE, and goes out at
 * OK.
 */
#include "scope/Frm_TriggerMode.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "scope/Frm_Principale.h"

namespace quorra {

namespace {

constexpr std::array<qint16, 5> kModeCodes = {0, 1, -1, 2, -2};

} // namespace

Frm_TriggerMode::Frm_TriggerMode()
{
    setupUi(this);
    setDialogFlags();
    applyScopeLook(this);
    options_ = {Opt_Error, Opt_PositiveLevel, Opt_NegativeLevel, Opt_PositiveEdge, Opt_NegativeEdge};
    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cmd_Cancel_Click(); });
}

void Frm_TriggerMode::Form_Load()
{
    Handler guard(this);
    Frm_Principale::instance().InitOscillo();
}

void Frm_TriggerMode::selectMode(qint32 code)
{
    // The comparison is signed: InitOscillo has already turned a raw 0xFFFF into -1, which matches
    // index 2, the negative level.
    for (size_t i = 0; i < options_.size(); ++i) {
        if (kModeCodes[i] == code) {
            options_[i]->setChecked(true);
            return;
        }
    }
}

void Frm_TriggerMode::MemoInfosMenuTrigger()
{
    for (size_t i = 0; i < options_.size(); ++i)
        memo_[i] = options_[i]->isChecked();
}

void Frm_TriggerMode::Cmd_OK_Click()
{
    Handler guard(this);
    if (drive().DriveConnected) {
        for (size_t i = 0; i < options_.size(); ++i) {
            if (options_[i]->isChecked()) {
                SendDriveCommandHex(QStringLiteral("HE"), kModeCodes[i]);
                break;
            }
        }
    }
    hide();
}

void Frm_TriggerMode::Cmd_Cancel_Click()
{
    Handler guard(this);
    // Only the stored option is set, so releasing the others rests on the buttons being exclusive.
    // Nothing is sent to the drive.
    for (size_t i = 0; i < options_.size(); ++i) {
        if (memo_[i])
            options_[i]->setChecked(true);
    }
    hide();
}

} // namespace quorra
