#pragma once
// Long transfers keep their windows painted. The command layer reports every piece of a reply
// it takes from the port; while a long transfer runs, its listener (TransferProgress in
// platform/ui) shows how far it is and lets the window system repaint. The pieces come while
// a command is in progress, so no timer can start a command of its own meanwhile.
#include <QByteArray>

namespace quorra {

class TransferListener {
public:
    virtual ~TransferListener() = default;
    // The piece of a reply just read.
    virtual void replyPiece(const QByteArray &piece) = 0;
};

// The listener of the transfer in progress, or nullptr.
TransferListener *transferListener();
void setTransferListener(TransferListener *listener);

// Called by the command layer for each piece of a reply it reads.
inline void reportReplyPiece(const QByteArray &piece)
{
    if (TransferListener *l = transferListener())
        l->replyPiece(piece);
}

} // namespace quorra
