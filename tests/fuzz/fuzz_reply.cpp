// Feeds arbitrary reply texts to the reply parser; it must never crash and must only accept
// values it can hold.
#include "link/CommandLayer.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    for (bool wide : {false, true}) {
        qint32 v = 12345;
        if (!quorra::ParseReplyValue(reply, wide, &v) && v != 12345)
            std::abort(); // a refused reply must leave the value alone
    }
    return 0;
}
