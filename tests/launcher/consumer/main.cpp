// Creates the launcher button as any Qt program would and prints what it shows: its class, its
// caption, whether its button is on screen and whether the designed picture came with the library.
#include <kestrova/Kestrova.h>

#include <QApplication>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quorra::Kestrova launcher;
    launcher.setCaption(QStringLiteral("Start"));
    launcher.show();
    QApplication::processEvents();
    const QPushButton *button = launcher.findChild<QPushButton *>();
    const bool picture = !QPixmap(quorra::Kestrova::DesignedPicture).isNull();
    std::printf("%s [%s] %s %s\n", launcher.metaObject()->className(), qPrintable(launcher.Caption()),
                button && button->isVisible() ? "shown" : "not shown", picture ? "picture" : "no picture");
    return 0;
}
