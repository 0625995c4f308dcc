// The sizes a window opens at and keeps: never smaller than its content asks for, within the
// room of the MDI area or of the screen.
#include "platform/ui/QuorraForm.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabWidget>

namespace quorra {

// A page of a tab control that is not shown keeps the size hints its frames had when it was
// hidden (a hidden widget passes no change on to its parent): every widget of the page
// passes its hints on again, so that they take in what changed since.
void QuorraForm::forgetSizeHints(QWidget *w)
{
    const QList<QWidget *> widgets = w->findChildren<QWidget *>();
    for (QWidget *c : widgets) {
        if (c->isWindow())
            continue;
        c->updateGeometry();
        // A hidden widget's layout keeps the hint it cached: it computes it again.
        if (QLayout *l = c->layout())
            l->invalidate();
    }
    if (QLayout *l = w->layout())
        l->invalidate();
}

void QuorraForm::watchPages()
{
    const QList<QTabWidget *> tabs = findChildren<QTabWidget *>();
    for (QTabWidget *t : tabs) {
        connect(t, &QTabWidget::currentChanged, this, [t](int index) {
            if (QWidget *page = t->widget(index))
                forgetSizeHints(page);
        });
    }
}

QSize QuorraForm::frameExtra()
{
    QWidget *f = mdiFrame_;
    if (!f)
        return QSize(0, 0);
    // The sub-window's size hint is its widget's with the border and the title bar.
    const QSize extra = f->sizeHint() - sizeHint();
    return extra.expandedTo(QSize(0, 0));
}

QSize QuorraForm::minimumFrameSize()
{
    ensurePolished();
    return minimumSizeHint().expandedTo(minimumSize()) + frameExtra();
}

QSize QuorraForm::openingFrameSize()
{
    ensurePolished();
    forgetSizeHints(this);
    // The layout sets the window's minimum size when it runs: let it run on the new hints, so
    // that a minimum left from before counts no more.
    if (QLayout *l = layout())
        l->activate();
    QSize content = sizeHint().expandedTo(minimumSizeHint()).expandedTo(minimumSize());
    const QSize design = designSize();
    if (design.isValid())
        content = content.expandedTo(design);
    return content + frameExtra();
}

void QuorraForm::fitOpeningSize()
{
    if (unloading_)
        return;
    QWidget *f = frame();
    if (f->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // The opening size first: it brings the hints of the hidden pages up to date.
    QSize wanted = f->size().expandedTo(openingFrameSize());
    const QSize minimum = minimumFrameSize();
    wanted = wanted.expandedTo(minimum);

    QRect room;
    if (mdiFrame_) {
        f->setMinimumSize(minimum);
        QSize area;
        if (FormHost *h = formHost())
            area = h->makeRoomFor(QSize(f->x(), f->y()) + wanted);
        if (!area.isValid() && f->parentWidget())
            area = f->parentWidget()->size();
        room = QRect(QPoint(0, 0), area);
    } else if (const QScreen *screen = f->screen() ? f->screen() : QGuiApplication::primaryScreen()) {
        room = screen->availableGeometry();
    }
    if (room.isValid())
        wanted = wanted.boundedTo(room.size());
    wanted = wanted.expandedTo(minimum);
    if (wanted != f->size())
        f->resize(wanted);
    if (room.isValid()) {
        // Back inside the room, the top-left corner first when it does not fit.
        QPoint p = f->pos();
        p.setX(qMax(room.left(), qMin(p.x(), room.right() + 1 - f->width())));
        p.setY(qMax(room.top(), qMin(p.y(), room.bottom() + 1 - f->height())));
        if (p != f->pos())
            f->move(p);
    }
}

void QuorraForm::keepUnsqueezed()
{
    QWidget *f = mdiFrame_;
    if (!f || unloading_)
        return;
    const QSize minimum = minimumFrameSize();
    f->setMinimumSize(minimum);
    if (f->width() < minimum.width() || f->height() < minimum.height())
        f->resize(f->size().expandedTo(minimum));
}

bool QuorraForm::event(QEvent *e)
{
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::LayoutRequest && !isHidden())
        keepUnsqueezed();
    return result;
}

} // namespace quorra
