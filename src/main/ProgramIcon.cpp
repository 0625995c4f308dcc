#include "main/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace quorra {

QIcon programIcon()
{
    QIcon icon;
    QSvgRenderer picture(QStringLiteral(":/quorra/quorra.svg"));
    if (!picture.isValid())
        return icon;
    for (int side : {16, 22, 24, 32, 48, 64, 96, 128, 256}) {
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        picture.render(&p);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace quorra
