#include "platform/ui/TransferProgress.h"

#include "platform/Clock.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

namespace quorra {

namespace {

constexpr int kClosingMessageMs = 5000;

// The status bar of the visible main window, or nullptr.
QStatusBar *mainStatusBar()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        auto *main = qobject_cast<QMainWindow *>(w);
        if (!main || !main->isVisible())
            continue;
        if (auto *bar = main->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly))
            return bar;
    }
    return nullptr;
}

// The window system's close requests are user input: they wait with the rest of it (the
// user closes the window again once the transfer has ended).
class CloseRequestFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A box or a modal dialog that a transfer opens closes as usual.
        if (event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType()
            && !static_cast<QWidget *>(watched)->isModal()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

TransferProgress::TransferProgress(Show show) : show_(std::move(show)) { begin(); }

TransferProgress::TransferProgress(QProgressBar *bar)
{
    if (bar)
        show_ = [bar](qint64 done) { bar->setValue(int(qMin<qint64>(done, bar->maximum()))); };
    begin();
}

TransferProgress::TransferProgress(const QString &caption, qint64 total)
    : caption_(caption), total_(total), inStatusBar_(true)
{
    begin();
}

// One display in the status bar for every transfer in progress: a transfer inside another
// one (a refresh inside a send) writes its caption and position into the display the outer
// one put there, and the outer one writes its own back at its next turn.
void TransferProgress::showInStatusBar()
{
    if (!statusLabel_) {
        QStatusBar *status = mainStatusBar();
        if (!status)
            return;
        QWidget *display = status->findChild<QWidget *>(QStringLiteral("transferProgress"));
        if (!display) {
            display = new QWidget;
            display->setObjectName(QStringLiteral("transferProgress"));
            auto *layout = new QHBoxLayout(display);
            layout->setContentsMargins(0, 0, 0, 0);
            auto *label = new QLabel(display);
            label->setObjectName(QStringLiteral("transferProgressCaption"));
            layout->addWidget(label);
            auto *bar = new QProgressBar(display);
            bar->setObjectName(QStringLiteral("transferProgressBar"));
            bar->setMaximumWidth(bar->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 20);
            // No taller than a line of text, so that the status bar keeps its height and the
            // windows above it keep their room.
            bar->setMaximumHeight(label->sizeHint().height());
            layout->addWidget(bar);
            status->addPermanentWidget(display);
            display->show();
            ownDisplay_ = display;
        }
        statusLabel_ = display->findChild<QLabel *>(QStringLiteral("transferProgressCaption"));
        statusBar_ = display->findChild<QProgressBar *>(QStringLiteral("transferProgressBar"));
        if (!statusLabel_ || !statusBar_)
            return;
    }
    if (total_ > 0) {
        statusLabel_->setText(caption_);
        statusBar_->setTextVisible(true);
        statusBar_->setRange(0, int(qMin<qint64>(total_, INT_MAX)));
        statusBar_->setValue(int(qMin<qint64>(done_, statusBar_->maximum())));
    } else {
        // No total: the count itself, and a bar that only says the transfer goes on.
        statusLabel_->setText(caption_ + QStringLiteral(" ") + QString::number(done_));
        statusBar_->setTextVisible(false);
        statusBar_->setRange(0, 0);
    }
}

void TransferProgress::begin()
{
    outer_ = transferListener();
    setTransferListener(this);
    lastTurnMs_ = clock().nowMs();
    if (qApp) {
        closeFilter_ = new CloseRequestFilter;
        qApp->installEventFilter(closeFilter_);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

TransferProgress::~TransferProgress()
{
    setTransferListener(outer_);
    delete ownDisplay_;
    if (closeFilter_) {
        delete closeFilter_;   // deleting it removes it from the application
        QApplication::restoreOverrideCursor();
    }
}

void TransferProgress::replyPiece(const QByteArray &piece)
{
    if (counting_ == Counting::Characters)
        done_ += piece.size();
    else if (counting_ == Counting::Replies)
        done_ += piece.count('>');
    // The window work goes where the line does not wait for it: while the rest of a reply
    // is still coming (a piece without the prompt). A transfer whose replies come whole has
    // its turn on a complete reply once twice the interval has passed.
    const qint64 now = clock().nowMs();
    const qint64 since = now - lastTurnMs_;
    const bool replyGoesOn = !piece.contains('>');
    if (since < kTurnIntervalMs || (!replyGoesOn && since < 2 * kTurnIntervalMs))
        return;
    lastTurnMs_ = now;
    turn();
}

void TransferProgress::turn()
{
    if (inStatusBar_)
        showInStatusBar();
    else if (show_)
        show_(done_);
    if (qApp)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TransferProgress::showClosingMessage(const QString &text)
{
    if (QStatusBar *status = mainStatusBar())
        status->showMessage(text, kClosingMessageMs);
}

} // namespace quorra
