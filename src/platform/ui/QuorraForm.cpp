#include "platform/ui/QuorraForm.h"

#include "platform/ui/FieldWidths.h"

#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace quorra {

namespace {
FormHost *host = nullptr;
QuorraForm::ModalResponder modalResponder;

// Ends a modal wait when the window is hidden.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget *watched, QEventLoop *loop) : loop_(loop) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            loop_->quit();
        return false;
    }
private:
    QEventLoop *loop_;
};
} // namespace

QuorraForm::QuorraForm(QWidget *parent) : QWidget(parent) {}

QuorraForm::~QuorraForm() = default;

QuorraForm::Handler::Handler(QuorraForm *form) : form_(form) { ++form_->handlerDepth_; }

QuorraForm::Handler::~Handler()
{
    if (--form_->handlerDepth_ == 0 && form_->unloading_)
        form_->destroyWhenIdle();
}

void QuorraForm::setFormHost(FormHost *h) { host = h; }

FormHost *QuorraForm::formHost() { return host; }

void QuorraForm::setModalResponder(ModalResponder responder) { modalResponder = std::move(responder); }

void QuorraForm::adoptByHost()
{
    fitFieldWidths(this);
    watchPages();
    if (host)
        host->adoptForm(*this);
}

void QuorraForm::placeInMdiArea(QMdiArea *area)
{
    if (mdiFrame_ || !area)
        return;
    const bool wasHidden = isHidden();
    mdiFrame_ = area->addSubWindow(this);
    if (wasHidden) {
        hide();
        mdiFrame_->hide();
    }
}

QMdiSubWindow *QuorraForm::mdiFrame() const { return qobject_cast<QMdiSubWindow *>(mdiFrame_.data()); }

QWidget *QuorraForm::frame()
{
    if (mdiFrame_)
        return mdiFrame_;
    return this;
}

void QuorraForm::centreOnScreen()
{
    QWidget *f = frame();
    if (f->windowState() & Qt::WindowMinimized)
        return;
    QRect area;
    if (QWidget *parent = f->parentWidget())
        area = parent->rect();
    else if (QScreen *screen = f->screen() ? f->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    // Centred at the size it opens at (the window grows to it when shown).
    const QSize size = f->size().expandedTo(openingFrameSize()).boundedTo(area.size());
    f->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void QuorraForm::setVisible(bool visible)
{
    const bool opening = visible && isHidden();
    QWidget::setVisible(visible);
    if (opening) {
        fitFieldWidths(this);
        fitOpeningSize();
    }
    // Showing the window shows its sub-window by itself; hiding it must hide the sub-window
    // too, except when the sub-window hides the window because it is being minimised.
    if (!visible && mdiFrame_ && !(mdiFrame_->windowState() & Qt::WindowMinimized))
        mdiFrame_->hide();
}

void QuorraForm::showModal()
{
    if (modalResponder) {
        show();
        modalResponder(*this);
        return;
    }
    QPointer<QuorraForm> self(this);
    QEventLoop loop;
    HideWatcher watcher(this, &loop);
    connect(this, &QuorraForm::unloaded, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    if (isVisible())
        loop.exec();
    if (self) {
        removeEventFilter(&watcher);
        setWindowModality(Qt::NonModal);
    }
}

void QuorraForm::beginUnload()
{
    if (unloading_)
        return;
    unloading_ = true;
    hide();
    emit unloaded();
    if (handlerDepth_ == 0)
        destroyWhenIdle();
}

void QuorraForm::destroyWhenIdle()
{
    // deleteLater waits for the event loop, and Qt does not run it inside a nested loop
    // (a message box) opened after this call. A window in the MDI area goes with its
    // sub-window.
    if (mdiFrame_)
        mdiFrame_->deleteLater();
    else
        deleteLater();
}

void QuorraForm::closeEvent(QCloseEvent *event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    event->ignore();
    unloadSelf();
}

} // namespace quorra
