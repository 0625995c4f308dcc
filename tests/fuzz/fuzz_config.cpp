// Feeds arbitrary bytes as "Config.dat" to the record reader the connection uses for it:
// a short, long or garbled file must read as a whole record or as none (zeros), never
// crash; the fields decoded are range-checked by the caller.
#include "FuzzSupport.h"
#include "link/DriveConnection.h"
#include "platform/RecordFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzsupport::putFile(QStringLiteral("Config.dat"),
                                              QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (int recordNumber : {1, 2}) {
        QByteArray record;
        const bool whole = quorra::RecordFile::readRecord(path, recordNumber, quorra::kCommSettingsRecordSize, &record);
        // A record is read whole or not at all (a short file reads as zeros below).
        if (record.size() != (whole ? quorra::kCommSettingsRecordSize : 0))
            std::abort();
        quorra::RecordReader r(record);
        (void)r.getI16();
        (void)r.getI32();
    }
    return 0;
}
