#pragma once
// A long transfer (an upload, a parameter or sequence transfer, a whole-image read) keeps its
// windows painted and shows how far it is. While one of these objects lives, every piece of a
// reply the command layer reads comes here; at most every 50 ms on the program clock it puts
// the position on show and processes the pending window events other than user input, on a
// piece after which more of the reply is to come, so that the line does not wait for it (on
// a complete reply when 100 ms have passed without such a piece). The
// pieces come while a command is in progress (CommandRunning set), so a poll tick or another
// timer that runs meanwhile has every command refused. The user's input waits until the
// transfer ends, and so does the window system's request to close a window; the wait pointer
// shows meanwhile.
#include "platform/TransferPulse.h"

#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QObject;
class QProgressBar;
class QWidget;

namespace quorra {

class TransferProgress final : public TransferListener {
public:
    using Show = std::function<void(qint64 done)>;
    static constexpr qint64 kTurnIntervalMs = 50;

    // show receives the position at each turn (may be empty: the windows are only kept painted).
    explicit TransferProgress(Show show = {});
    // The position goes to the window's own bar (whose range the caller sets).
    explicit TransferProgress(QProgressBar *bar);
    // A caption and a bar from 0 to total, in the main window's status bar from the first turn
    // to the transfer's end (a short transfer shows nothing, nor does one without a visible
    // main window). Without a total the caption counts the position and the bar only moves.
    // A transfer inside another one shows in the outer one's display while it runs.
    TransferProgress(const QString &caption, qint64 total);
    ~TransferProgress() override;
    TransferProgress(const TransferProgress &) = delete;
    TransferProgress &operator=(const TransferProgress &) = delete;

    // The position shown at the next turn (lines, slots, ...).
    void setDone(qint64 done) { done_ = done; }
    qint64 done() const { return done_; }
    // The position counts the characters of the replies read (an upload of long replies).
    void countReplyCharacters() { counting_ = Counting::Characters; }
    // The position counts the replies completed (a transfer of many short commands).
    void countReplies() { counting_ = Counting::Replies; }

    void replyPiece(const QByteArray &piece) override;

    // A closing line in the main window's status bar, for a transfer that ends without a box.
    static void showClosingMessage(const QString &text);

private:
    void begin();
    void turn();
    void showInStatusBar();

    Show show_;
    qint64 done_ = 0;
    enum class Counting { None, Characters, Replies };
    Counting counting_ = Counting::None;
    qint64 lastTurnMs_ = 0;
    TransferListener *outer_ = nullptr;
    QObject *closeFilter_ = nullptr;
    // In the main window's status bar: the caption, the total, and the display (made by this
    // transfer, or by the one it runs inside).
    QString caption_;
    qint64 total_ = 0;
    bool inStatusBar_ = false;
    QPointer<QWidget> ownDisplay_;
    QPointer<QLabel> statusLabel_;
    QPointer<QProgressBar> statusBar_;
};

} // namespace quorra
