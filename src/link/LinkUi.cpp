#include "link/LinkUi.h"

namespace quorra {

namespace {
LinkUi nullUi;
LinkUi *current = &nullUi;
} // namespace

LinkUi &linkUi() { return *current; }

void setLinkUi(LinkUi *ui) { current = ui ? ui : &nullUi; }

void SetPollTimerInterval() { linkUi().setPollTimerInterval(500); }

} // namespace quorra
