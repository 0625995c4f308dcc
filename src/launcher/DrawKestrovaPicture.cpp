// Build step: draws the launcher button's picture and writes it as a PNG file, which the
// build then compiles into the kestrova library's resources.
//
//   kestrova_picture OUTPUT.png
#include "KestrovaPicture.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QImage image = quorra::drawKestrovaPicture(quorra::KestrovaPictureSize);
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
