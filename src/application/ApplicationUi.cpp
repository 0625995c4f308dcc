#include "application/ApplicationUi.h"

namespace quorra {

namespace {
ApplicationUi nullUi;
ApplicationUi *current = &nullUi;
} // namespace

ApplicationUi &applicationPeers() { return *current; }

void setApplicationUi(ApplicationUi *ui) { current = ui ? ui : &nullUi; }

} // namespace quorra
