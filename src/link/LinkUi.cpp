#include "link/LinkUi.h"

namespace quorra {

namespace {

// Without windows: nothing is shown, nothing is asked, and the terminal flag is only kept.
class NoWindows final : public LinkUi {
public:
    void DriveDisconnect() override {}
    void setPollTimerEnabled(bool) override {}
    void setPollTimerInterval(int) override {}
    void checkAddressMenu(int) override {}
    bool termCmd() const override { return termCmd_; }
    // Kept here so that termCmd() reads back what was set; the flag belongs to this object and
    // does not pass to the next implementation installed.
    void setTermCmd(bool on) override { termCmd_ = on; }
    void showTerminalReply(const QString &) override {}
    void appendTerminalText(const QString &) override {}
    bool wiringReversedChecked() const override { return false; }
    void showWiring(bool) override {}
    void processEvents() override {}
    void setBusyPointer(bool) override {}
    void showStopButton() override {}
    void setInitialLabel(const QString &) override {}
    void appendInitialLabel(const QString &) override {}
    bool initialFrameVisible() const override { return false; }
    void initialFrameDriveFound() override {}
    void disablePortMenu(int) override {}
    void checkPortMenu(int) override {}
    void checkBaudMenu(int) override {}
    void showLinkUp() override {}
    void connectionSucceeded() override {}
    void enableScopeAcquisition() override {}
    void connectionFailed() override {}
    void showHardwareOption(HardwareOptionRow, const QString &) override {}
    void showHardwareOptionRow(HardwareOptionRow, bool) override {}
    void setSoftCtrlChecked(bool) override {}
    void InfoMvtCtrlVSpeed() override {}
    void SetMesErr(bool) override {}
    void setActiveWindowBusyPointer(bool) override {}

private:
    bool termCmd_ = false;
};

NoWindows nullUi;
LinkUi *current = &nullUi;

} // namespace

LinkUi &linkUi() { return *current; }

// An installed object must be replaced, or nullptr passed, before it is destroyed.
void setLinkUi(LinkUi *ui) { current = ui ? ui : &nullUi; }

void SetPollTimerInterval() { linkUi().setPollTimerInterval(500); }

} // namespace quorra
