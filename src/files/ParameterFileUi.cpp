/*
 * Keeps one program-wide pointer to the window implementation and hands out a do-nothing object
 * while none is installed, so callers can use the returned reference without a null check.
 */
#include "files/ParameterFileUi.h"

namespace quorra {

namespace {

// Without windows: empty header texts, an empty motor list, every motor accepted, nothing
// shown or unloaded.
class NoWindows final : public ParameterFileUi {
public:
    QString driveIdText() override { return QString(); }
    QString softwareVersionText() override { return QString(); }
    QString motorIdText() override { return QString(); }
    void unloadDriveWindows(bool) override {}
    void layOutStatusWindow(const StatusWindowLayout &) override {}
    int motorListCount() override { return 0; }
    int motorListCatalogueLength() override { return 0; }
    int motorListItemData(int) override { return 0; }
    void MotorReset(bool) override {}
    bool CheckMotorAmplifierLimits(const MotorRecord &) override { return true; }
    void adoptMotor(int, const MotorRecord &) override {}
    void setEepromChecked(bool) override {}
};

NoWindows nothing;
// Whoever installs an object keeps it alive for as long as this points to it.
ParameterFileUi *installed = nullptr;

} // namespace

ParameterFileUi &parameterFileUi() { return installed ? *installed : nothing; }

void setParameterFileUi(ParameterFileUi *ui) { installed = ui; }

// The old pointer is read before the body overwrites it, so guards nest when they end in reverse
// order.
ScopedParameterFileUi::ScopedParameterFileUi(ParameterFileUi *ui) : previous_(installed) { installed = ui; }

ScopedParameterFileUi::~ScopedParameterFileUi() { installed = previous_; }

} // namespace quorra
