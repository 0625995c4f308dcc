// Feeds arbitrary bytes as a parameter file to the loader: it must never crash, whatever
// the lines, their values or the header hold.
#include "FuzzSupport.h"
#include "files/ParameterFileLoad.h"
#include "link/DriveState.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzsupport::putFile(QStringLiteral("fuzz.par"),
                                              QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    quorra::ResetDriveState();
    quorra::DriveState &s = quorra::drive();
    s.DataFolder = fuzzsupport::dataFolder();
    for (int family : {0, 1, 2}) {
        s.ParamFA = family;
        quorra::LoadParameterFile(path);
    }
    return 0;
}
