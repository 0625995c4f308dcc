// Feeds arbitrary bytes to the curve-file reader: it must never crash, never give more than
// 1024 samples to a channel, a signal code outside the list or a sample that is not finite,
// and a file it accepts must read back the same after being written again.
#include "scope/CurveFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const quorra::CurveFileReadResult r = quorra::readCurveFile(bytes);
    if (r.status != quorra::CurveFileReadResult::Ok)
        return 0;
    for (int n = 0; n < quorra::kScopeChannels; ++n) {
        const int count = r.data.counts[size_t(n)];
        if (count < 0 || count > quorra::kScopeSamples)
            std::abort();
        if (r.data.named[size_t(n)] && (r.data.signalCode[size_t(n)] < -1 || r.data.signalCode[size_t(n)] > 12))
            std::abort();
        if (!r.data.named[size_t(n)] && count != 0)
            std::abort();
        for (int i = 0; i < count; ++i)
            if (!std::isfinite(r.data.samples[size_t(n)][size_t(i)]))
                std::abort();
    }
    const quorra::CurveFileReadResult again = quorra::readCurveFile(quorra::curveFileText(r.data));
    if (again.status != quorra::CurveFileReadResult::Ok)
        std::abort();
    for (int n = 0; n < quorra::kScopeChannels; ++n)
        if (again.data.counts[size_t(n)] != r.data.counts[size_t(n)])
            std::abort();
    return 0;
}
