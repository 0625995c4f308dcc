/*
 * Goes through the button's own click(), so a key runs the same connected slots as the mouse does.
 */
#include "main/DialogKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace quorra {

bool pressCloseButtonOnKey(QKeyEvent *event, QAbstractButton *closeButton)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        closeButton->click();
        return true;
    default:
        return false;
    }
}

} // namespace quorra
