/*
 * Keeps the one listener pointer that reportReplyPiece reads, without owning the object.
 */
#include "platform/TransferPulse.h"

namespace quorra {

namespace {
TransferListener *listener = nullptr;
}

TransferListener *transferListener() { return listener; }
void setTransferListener(TransferListener *l) { listener = l; }

} // namespace quorra
