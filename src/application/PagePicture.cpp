/*
 * Gives a picture widget its size, its painting and its accessible texts from one drawing function
 * that derived classes supply. The size hint runs that function on a measuring canvas and painting
 * runs it again with a painter, so its layout must not depend on which of the two it gets.
 */
#include "application/PagePicture.h"

#include "application/PictureCanvas.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace quorra {

PagePicture::PagePicture(const QString &name, const QString &summary, const QStringList &words, QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    describe(name, summary, words);
}

void PagePicture::describe(const QString &name, const QString &summary, const QStringList &words)
{
    words_ = words;
    setAccessibleName(name);
    setAccessibleDescription(summary + QStringLiteral(". Shows: ") + words.join(QStringLiteral(", ")) + u'.');
    updateGeometry();
    update();
}

QSize PagePicture::sizeHint() const
{
    PictureCanvas measure(*this);
    const QSizeF size = drawPicture(measure);
    // Rounded up so that no fraction of a pixel is cut off: a width of 120.2 gives 121.
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

QSize PagePicture::minimumSizeHint() const { return sizeHint(); }

void PagePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PictureCanvas canvas(painter, *this);
    drawPicture(canvas);
}

void PagePicture::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace quorra
