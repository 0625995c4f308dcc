// Feeds arbitrary files to the "*.seq" reader; it must never crash, must leave the contents
// alone when it refuses a file, and what it accepts must survive a write and a read back.
#include "sequences/SequenceFile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quorra;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    SequenceFileContents contents;
    contents.header.Count = 77;
    contents.table[5].Position = 0x1234;
    const SequenceFileContents before = contents;
    if (ParseSequenceFile(bytes, &contents) != SequenceFileStatus::Ok) {
        if (contents.header != before.header || contents.table != before.table)
            std::abort();   // a refused file leaves the contents alone
        return 0;
    }
    const int count = contents.header.Count;
    if (count > kSequenceSlots)
        std::abort();
    for (int n = qMax(count, 0); n < kSequenceSlots; ++n)
        if (!(contents.table[n] == SequenceRecord()))
            std::abort();   // records the file does not hold are zero
    SequenceFileContents back;
    if (ParseSequenceFile(SequenceFileBytes(contents.header, contents.table), &back) != SequenceFileStatus::Ok
        || back.table != contents.table || back.header.Count != contents.header.Count)
        std::abort();
    return 0;
}
