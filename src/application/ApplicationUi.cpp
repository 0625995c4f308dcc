#include "application/ApplicationUi.h"

namespace quorra {

namespace {

// Without windows around the application windows: nothing is shown or closed.
class NoWindows final : public ApplicationUi {
public:
    void setEepromChecked(bool) override {}
    void setPositionCaptions(const QString &, const QString &) override {}
    void unloadSequenceEditor() override {}
};

NoWindows nullUi;
ApplicationUi *current = &nullUi;

} // namespace

ApplicationUi &applicationPeers() { return *current; }

void setApplicationUi(ApplicationUi *ui) { current = ui ? ui : &nullUi; }

} // namespace quorra
