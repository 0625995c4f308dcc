#include "link/ProcedureRunner.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/MessageBox.h"

namespace quorra {

bool DriveMustBeStopped(bool showMessage)
{
    DriveState &s = drive();
    if (s.OfflineMode)
        return false;
    bool running = false;
    if (s.DriveConnected) {
        ReadDriveValue(QStringLiteral("MS"), s.ParamMS, 0xFFFF);
        if (s.ParamMS & 0x100) {
            ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
            running = (s.ParamSS & 0x80) != 0;
        }
    }
    if (showMessage && running)
        MsgBox(QStringLiteral("Drive must first be stopped."), MsgButtons::Ok, MsgIcon::Critical);
    return running;
}

} // namespace quorra
