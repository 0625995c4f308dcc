#pragma once
// The positioner application window: an overview with one "Modify" button per topic and a
// page per topic in the tab control PosAppSetupSSTab. The user works on one page at a time:
// opening a page locks every other tab, Ok checks and writes it and Cancel drops the edits,
// both going back to the overview; Ok or Cancel on the overview closes the window.
//
// The window keeps nothing of its own beyond its controls: the pages show the parameter
// image and write it back. Each page is an object (PositionerPage) with its fill and Ok.
#include "platform/ui/QuorraForm.h"
#include "ui_PositionerApplication.h"

#include <array>
#include <memory>

class QLabel;
class QCheckBox;

namespace quorra {

class PositionerPage;

class PositionerApplication : public QuorraForm, public Ui_PositionerApplication {
    Q_OBJECT
    QUORRA_FORM(PositionerApplication)
public:
    PositionerApplication();
    ~PositionerApplication() override;

    // Tabs of PosAppSetupSSTab.
    enum Tab { Overview = 0, Manual, Bus, InputsOutputs, Scaling, Profile, Safety, Modulo, Brake, SecondSensor };

    void Form_Load() override;

    // Reads the positioner parameters from the drive and fills every page; leaves the
    // current tab and the enabled tabs alone.
    void RefreshParamsPositioner();

    // The tab rule for the current tab; runs on every tab change and is harmless twice.
    void PosAppSetupSSTab_Click();
    void Cmd_PAS_Ok_Click();
    void Cmd_PAS_Cancel_Click();
    // A Modify button: its page's tab, then the tab rule.
    void openPage(int tab);

    // Scaling page: the displacement, range and dead band displays from the fields.
    void Cmd_Display_Click();
    // Scaling page: the unit labels follow the unit field at every key release.
    void Txt_PASSP_Unit_KeyUp();
    // Inputs-outputs page: a polarity label's caption "1" becomes "0" and back.
    void Lbl_PASIO_PolarityIN_Click(int index);
    void Lbl_PASIO_PolarityOut_Click(int index);

    // Where the absolute position range text takes its numbers from.
    enum class RangeSource { Image, Page };
    // Lbl_AbsolutePosRange from the resolution, decimals and second-sensor switch of the
    // source; left as it is when the decimals are not 1, 2 or 3 or the encoder does not
    // give the position.
    void AbsolutePositionRangeText(RangeSource source);

    // The last steps of every successful page Ok: parameters modified, the EEPROM mark
    // cleared, back to the overview.
    void finishPageOk();

    // ---- drive conditions -------------------------------------------------------------
    // Family 2, type code 8, newer generation.
    bool newerPositioner() const;
    bool profibusDrive() const;
    bool deviceNetDrive() const;
    // A DeviceNet drive, or a Profibus drive whose address "AX" is not 127.
    bool fieldBusPresent() const;
    // A newer positioner whose "CA" bit 15 was clear when the window loaded.
    bool secondSensorAvailable() const { return secondSensorAvailable_; }
    // The decimals of the user unit in the image ("DY" bits 0-3).
    int decimals() const;

    // Messages of the scaling checks, shared by its Ok and the Display button.
    QString resolutionMessage() const;
    QString decimalsMessage() const;
    QString deadBandMessage(double limit) const;

    // Control arrays (element 0 unused).
    std::array<QLabel *, 15> Lbl_PASIO_PolarityIN{};
    std::array<QLabel *, 13> Lbl_PASIO_PolarityOut{};
    std::array<QCheckBox *, 9> Chk_PASIO_SeqCtrl{};
    std::array<QCheckBox *, 9> Chk_PASIO_OutPul{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadBusTexts();
    void loadProfileVariants();
    void loadInputsOutputsVariants();
    PositionerPage *page(int tab) const;

    std::array<std::unique_ptr<PositionerPage>, 10> pages_;
    bool secondSensorAvailable_ = false;
};

} // namespace quorra
