#include "main/StartUp.h"

#include "files/ParametersReport.h"
#include "files/ParametersReportWriter.h"
#include "files/ReadParameters.h"
#include "link/DriveIdentity.h"
#include "main/P55.h"
#include "main/ProgramIcon.h"
#include "main/ReportWindows.h"
#include "platform/ui/PlatformDialogs.h"
#include "platform/ui/PlatformPrinter.h"

#include <QApplication>

namespace quorra {

P55 &StartProgram()
{
    // Every window and dialog shows the program's icon.
    QApplication::setWindowIcon(programIcon());
    // Boxes, file dialogs and the printer (a test's responder still answers first).
    installPlatformDialogs();
    installPlatformPrinter();
    // The identity refresh reads the whole parameter image through the file layer.
    SetParameterImageReader(ReadAllDriveParameters);
    // The File menu's report reads the windows through their names.
    setReportSource(&ReportWindows::program());
    SetParametersReportWriter([](const QString &path) { return WriteParametersReport(path); });
    // The main window installs itself as the link's and the setup window's surroundings.
    return P55::instance();
}

} // namespace quorra
