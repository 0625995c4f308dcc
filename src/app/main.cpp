// Quorra: the program starts, shows its main window and runs until it is closed.
#include "main/P55.h"
#include "main/StartUp.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quorra::P55 &window = quorra::StartProgram();
    window.show();
    const int code = QApplication::exec();
    quorra::P55::unload();
    return code;
}
