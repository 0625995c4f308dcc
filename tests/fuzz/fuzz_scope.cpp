// Feeds arbitrary bytes to the oscilloscope's readers of outside input: as the reply of an
// upload ("HU"), which must give at most 1024 samples and never crash, and as "Scope.dat",
// which must read as a whole record or as none.
#include "FuzzSupport.h"
#include "scope/ScopeSettings.h"
#include "scope/ScopeUpload.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<double> samples = quorra::parseUploadSamples(QString::fromLatin1(bytes), 1.0);
    if (samples.size() > 1024)
        std::abort();
    for (double v : samples)
        if (v < -32768.0 || v > 32767.0)
            std::abort();
    const QString path = fuzzsupport::putFile(QStringLiteral("Scope.dat"), bytes);
    quorra::ScopeSettingsRecord rec;
    const bool whole = quorra::readScopeSettings(path, &rec);
    if (whole != (size >= size_t(quorra::kScopeSettingsRecordSize)))
        std::abort();
    return 0;
}
