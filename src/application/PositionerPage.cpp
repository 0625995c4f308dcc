/*
 * Runs one page's Ok from its checks to the return to the overview, with a fresh PageChecks
 * collecting failures for that run alone. An early return does not undo what check() has already
 * stored in the image.
 */
#include "application/PositionerPage.h"

#include "application/PositionerApplication.h"
#include "link/NumericChecks.h"
#include "link/ProcedureRunner.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

#include <QLineEdit>

namespace quorra {

std::optional<double> PageChecks::number(const QLineEdit *field, double minimum, double maximum,
                                         const QString &message)
{
    const QString text = field->text();
    if (IsNumberInRange(text, minimum, maximum))
        return leadingNumber(text);
    MsgBox(message, MsgButtons::Ok, MsgIcon::Critical, kProgramTitle);
    failed_ = true;
    return std::nullopt;
}

void PositionerPage::ok()
{
    if (!applies())
        return;
    PageChecks checks;
    check(checks);
    // Called before the failed test on purpose: joined behind it in one condition, the drive check
    // would be skipped after a bad field.
    const bool running = DriveMustBeStopped(true);
    if (running || checks.failed())
        return;
    write();
    w.RefreshParamsPositioner();
    afterRefresh();
    w.finishPageOk();
}

} // namespace quorra
