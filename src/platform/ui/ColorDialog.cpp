#include "platform/ui/ColorDialog.h"

#include <QApplication>
#include <QColorDialog>

namespace quorra {

namespace {

ColorDialogResponder responder;

std::optional<QColor> showReal(const ColorDialogRequest &r)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return std::nullopt;
    // The platform dialog always offers its custom colours; the options that forbid them
    // are kept for whoever answers the request.
    QColorDialog dialog(r.initial.isValid() ? r.initial : QColor(Qt::white), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace

std::optional<QColor> ShowColorDialog(const ColorDialogRequest &request)
{
    std::optional<QColor> chosen = responder ? responder(request) : showReal(request);
    if (chosen && !chosen->isValid())
        return std::nullopt;
    return chosen;
}

void setColorDialogResponder(ColorDialogResponder r) { responder = std::move(r); }

} // namespace quorra
