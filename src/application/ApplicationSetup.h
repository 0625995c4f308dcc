#pragma once
// The drive application window of the drives that are not positioners (type code 3, and the
// newer family-2 drives of type 12): an overview with a "Modify" button per page, and the
// CAN bus, Scaling, Safety and Second Sensor pages in the tab control DriveAppSetupSSTab.
// From the overview the user opens one page, and leaves it only through Ok (checks, writes,
// refresh) or Cancel (refresh); Ok or Cancel on the overview closes the window.
//
// The Scaling page also shows the drive's absolute encoder, whose Reset and Set buttons reset
// its position to 0 or set it at the centre of its range. The status poll writes the CAN
// state into Lbl_CANStateVal while the window is loaded.
#include "platform/ui/QuorraForm.h"
#include "ui_ApplicationSetup.h"

#include <array>

namespace quorra {

struct AbsoluteEncoderDisplay;

class ApplicationSetup : public QuorraForm, public Ui_ApplicationSetup {
    Q_OBJECT
    QUORRA_FORM(ApplicationSetup)
public:
    ApplicationSetup();

    enum Tab { Overview = 0, CanBus, Scaling, Safety, SecondSensor };

    void Form_Load() override;

    // Reads the window's parameters from the drive and fills every page; the current tab and
    // the enabled tabs stay as they are.
    void RefreshParamsApplication();
    // The CAN bus state the status poll read ("Operational", ...).
    void showCanState(const QString &state) { Lbl_CANStateVal->setText(state); }

    // The tab rule: on the overview every tab is enabled, on a page every other tab is not.
    void DriveAppSetupSSTab_Click();
    // Cmd_Modify1 to Cmd_Modify8: the page of the button's number, then the tab rule.
    void Cmd_Modify_Click(int index);
    void Cmd_DAS_Ok_Click();
    void Cmd_DAS_Cancel_Click();
    void SPAbsDetectOpt_Click();
    void SPRelDetectOpt_Click();
    void EnableSecondSensorChk_Click();
    void Cmd_AbsolutePosReset_Click();
    void Cmd_AbsolutePosSet_Click();

    // ---- drive conditions -------------------------------------------------------------
    // Family-2 type 3 or 12 from version &H1100 on, "CA" bit 15 clear.
    bool secondSensorDrive() const;
    // Type 3 from version &H1100 on, or type 12 with "VE" bit 18.
    bool feedbackSwitchDrive() const;
    // Family-2 type 3 or 12 with "CA" bit 3, of version &H1160, &H11C0 or from &H1200 on.
    bool absoluteEncoderDrive() const;

    // Control arrays (element 0 unused).
    std::array<QGroupBox *, 9> slotFrame{};
    std::array<QLabel *, 9> Lbl_Cadre{};
    std::array<QPushButton *, 9> Cmd_Modify{};

private:
    // The limits of the Scaling and Safety pages by drive kind.
    struct Limits {
        double resolutionMin, resolutionMax, thresholdMin, thresholdMax;
        quint32 mask;   // "SP" and "ET" read with it
    };
    Limits limits() const;
    // The slots' frames at the given left positions (twips) of the upper row.
    void placeUpperSlots(const std::array<int, 4> &slotAtColumn);
    AbsoluteEncoderDisplay encoderDisplay();
    void UpdateAbsoluteEncoderDisplay(bool secondSensorOn);
    void refreshSecondSensor();
    bool okSecondSensor();
    // After the writes of a page: parameters modified, the EEPROM mark cleared, the refresh,
    // back to the overview.
    void finishPageOk();
};

} // namespace quorra
