// Quorra: the program starts by creating its main window, whose load runs the start-up
// (data folder, import offer, start screen, search for a drive).
#include "files/ReadParameters.h"
#include "link/DriveIdentity.h"
#include "main/P55.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The identity refresh reads the whole parameter image through the file layer.
    quorra::SetParameterImageReader(quorra::ReadAllDriveParameters);

    quorra::P55 &window = quorra::P55::instance();
    window.show();
    const int code = QApplication::exec();
    quorra::P55::unload();
    return code;
}
