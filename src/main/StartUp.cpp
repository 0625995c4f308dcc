#include "main/StartUp.h"

#include "files/ReadParameters.h"
#include "link/DriveIdentity.h"
#include "main/P55.h"
#include "platform/ui/PlatformDialogs.h"
#include "platform/ui/PlatformPrinter.h"

namespace quorra {

P55 &StartProgram()
{
    // Boxes, file dialogs and the printer (a test's responder still answers first).
    installPlatformDialogs();
    installPlatformPrinter();
    // The identity refresh reads the whole parameter image through the file layer.
    SetParameterImageReader(ReadAllDriveParameters);
    // The main window installs itself as the link's and the setup window's surroundings.
    return P55::instance();
}

} // namespace quorra
