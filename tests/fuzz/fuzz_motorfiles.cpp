// Feeds arbitrary bytes as the motor catalogue ("STD2Motor.dat") and the user-motor file
// ("UserMotor.dat"): every reader and listing must cope with any header, count and record.
#include "FuzzSupport.h"
#include "link/DriveState.h"
#include "motors/MotorCatalogue.h"
#include "motors/UserMotorFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype half = bytes.size() / 2;
    quorra::drive().DataFolder = fuzzsupport::dataFolder();
    fuzzsupport::putFile(QStringLiteral("STD2Motor.dat"), bytes.left(half));
    fuzzsupport::putFile(QStringLiteral("UserMotor.dat"), bytes.mid(half));

    quorra::CatalogueHeader header;
    quorra::readCatalogueHeader(&header);
    quorra::MotorRecord motor;
    for (int n = 1; n <= 4; ++n)
        quorra::readCatalogueMotor(n, &motor);
    for (qint32 fa : {0, 1, 2}) {
        quorra::FeedbackProfile profile;
        profile.ParamFA = fa;
        profile.newerGeneration = fa == 2;
        quorra::listCatalogueMotors(profile, 1281);
        quorra::listUserMotors(profile, 1537);
    }
    quorra::findCatalogueMotor(1281);
    quorra::readUserMotorFile();
    quorra::listAllUserMotors();
    quorra::findUserMotor(1537);
    return 0;
}
