#include "application/BusPage.h"

#include "application/PositionerApplication.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/Numbers.h"

#include <initializer_list>
#include <utility>

namespace quorra {

namespace {

using CodeTexts = std::initializer_list<std::pair<qint32, const char *>>;

// The text of a state code; a code the table does not name leaves the label as it was.
void showCode(QLabel *label, qint32 code, CodeTexts table)
{
    for (const auto &[value, text] : table) {
        if (value == code) {
            label->setText(QString::fromLatin1(text));
            return;
        }
    }
}

constexpr qint32 kDpControl = 0x80;

} // namespace

void BusPage::fill()
{
    const DriveState &s = drive();
    const qint32 py = quint16(s.ParamPY);
    if (w.deviceNetDrive()) {
        w.Txt_PASPP_Address->setText(QString::number(s.ParamAX));
        showCode(w.Lbl_PASPP_BaudRateVal, py & 0x300, {{0, "125 Kb"}, {0x100, "250 Kb"}, {0x200, "500 Kb"}});
    } else if (w.profibusDrive()) {
        w.Txt_PASPP_Address->setText(QString::number(s.ParamAX));
        showCode(w.Lbl_PASPP_OperModeVal, s.ParamFS & 0x200, {{0x200, "Profibus"}, {0, "RS-232"}});
        showCode(w.Lbl_PASPP_ConfigVal, s.ParamPX,
                 {{0xF3F1, "PPO-Type 1"}, {0xF3F5, "PPO-Type 2"}, {0xF100, "PPO-Type 3"}, {0xF500, "PPO-Type 4"},
                  {0xF3F9, "PPO-Type 5"}});
        showCode(w.Lbl_PASPP_DPStateVal, py & 0x30, {{0, "Wait_Prm"}, {0x10, "wait_Cfg"}, {0x20, "DATA_Ex"}});
        showCode(w.Lbl_PASPP_WatchDogVal, py & 0xC0, {{0, "Baud_Search"}, {0x40, "Baud_Control"}, {kDpControl, "DP_Control"}});
        if ((py & 0xC0) == kDpControl) {
            showCode(w.Lbl_PASPP_BaudRateVal, py & 0xF00,
                     {{0, "12 Mb"}, {0x100, "6 Mb"}, {0x200, "3 Mb"}, {0x300, "1.5 Mb"}, {0x400, "500 Kb"},
                      {0x500, "187.5 Kb"}, {0x600, "93.75 Kb"}, {0x700, "45.45 Kb"}, {0x800, "19.2 Kb"},
                      {0x900, "9.6 Kb"}});
        }
    }
}

bool BusPage::applies() const { return w.profibusDrive() || w.deviceNetDrive(); }

// The DeviceNet address is read only: nothing to check and nothing to write, though the Ok
// still refreshes and marks the parameters modified.
void BusPage::check(PageChecks &checks)
{
    if (!w.profibusDrive())
        return;
    if (const auto v = checks.number(w.Txt_PASPP_Address, 1, 127,
                                     QStringLiteral("Profibus address value is not correct. It must be between 1 and 127")))
        drive().ParamAX = toInt32HalfEven(*v);
}

void BusPage::write()
{
    if (w.profibusDrive())
        SendDriveCommand(QStringLiteral("AX"), hexDigits(drive().ParamAX));
}

} // namespace quorra
