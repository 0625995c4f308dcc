// Feeds arbitrary files to the "*.cog" reader; it must never crash, must leave the table
// alone when it refuses a file, and what it accepts must survive a write and a read back.
#include "setup/CoggingFile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quorra;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString driveId = QStringLiteral("WY1-a-400/7.2");
    const QStringList lines = coggingLinesOf(bytes, 3 + kCoggingTableSize + 1);
    CoggingFileHeader header;
    const CoggingReadResult h = readCoggingHeader(lines, driveId, &header);
    CoggingTableData table{};
    table.fill(0x1234);
    const CoggingReadResult e = readCoggingEntries(lines, &table);
    if (e != CoggingReadResult::Ok) {
        for (qint16 v : table)
            if (v != 0x1234)
                std::abort();   // a refused file leaves the table alone
        return 0;
    }
    if (lines.size() < 4 || lines.size() > 3 + kCoggingTableSize)
        std::abort();
    if (h == CoggingReadResult::Ok) {
        const QStringList again = coggingFileLines(header.date, driveId, 0, table);
        CoggingTableData back{};
        if (readCoggingEntries(again, &back) != CoggingReadResult::Ok || back != table)
            std::abort();
    }
    return 0;
}
