/*
 * Registers two drive commands around one object's state: "HR" with a value stamps the arm time,
 * and a bare "HR" compares the program clock with that stamp. No timer runs, so completion is
 * worked out anew at each query. "HU" builds its samples when asked, whether or not an acquisition
 * was armed or has finished.
 */
#include "ScopeAcquisition.h"

#include "DriveSimulator.h"
#include "platform/Clock.h"

#include <algorithm>

namespace quorra::sim {

namespace {

bool parseHex(const QString &text, quint32 *value)
{
    if (text.isEmpty() || text.size() > 8)
        return false;
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    if (ok)
        *value = v;
    return ok;
}

const char kHexDigits[] = "0123456789ABCDEF";

} // namespace

qint16 ScopeAcquisition::defaultSample(int, int code, int index)
{
    // Code 1 rises by 128 per sample: index 0 gives -4096, index 1 gives -3968, and index 64 is
    // back at -4096.
    return qint16(((index * (code + 1) * 64) % 8192) - 4096);
}

qint64 ScopeAcquisition::acquisitionMs(const DriveSimulator &sim) const
{
    if (acquisitionMs_ >= 0)
        return acquisitionMs_;
    const qint64 periodHalfMs = qint64(quint16(sim.value(QStringLiteral("HT"))));
    // "HT" 1 gives 512 ms; "HT" 4 would give 2048 and is cut to 2000. The quint16 cast keeps a
    // period with bit 15 set positive.
    return std::min<qint64>(kMaxDefaultMs, periodHalfMs * kSamples / 2);
}

bool ScopeAcquisition::running(const DriveSimulator &sim) const
{
    if (!armed_)
        return false;
    if (hold_)
        return true;
    return quorra::clock().nowMs() - armedAtMs_ < acquisitionMs(sim);
}

void ScopeAcquisition::install(DriveSimulator &sim)
{
    // The handlers keep plain pointers to this object and the drive, so both must outlive the
    // commands.
    DriveSimulator *d = &sim;
    sim.addCommand(QStringLiteral("HR"), [this, d](const QString &arg) -> QByteArray {
        if (arg.isEmpty())
            return DriveSimulator::valueText(running(*d) ? 1 : 0, 16);
        quint32 v = 0;
        if (!parseHex(arg, &v))
            return "?";
        armed_ = true;
        armedAtMs_ = quorra::clock().nowMs();
        armValue_ = qint32(v);
        return "";
    });
    sim.addCommand(QStringLiteral("HU"), [this, d](const QString &arg) -> QByteArray {
        if (arg.size() != 1 || arg.at(0) < QLatin1Char('0') || arg.at(0) > QLatin1Char('2'))
            return "?";
        const int channel = arg.at(0).unicode() - '0';
        // With "HC" 0x0443 the channels 0, 1 and 2 get the codes 3, 2 and 1.
        const int code = int((quint32(d->value(QStringLiteral("HC"))) >> (5 * channel)) & 0x1F);
        QByteArray body;
        body.reserve(1 + 5 * kSamples);
        body.append(':');
        for (int i = 0; i < kSamples; ++i) {
            const quint16 v = quint16(samples_ ? samples_(channel, code, i) : defaultSample(channel, code, i));
            body.append(kHexDigits[(v >> 12) & 0xF]);
            body.append(kHexDigits[(v >> 8) & 0xF]);
            body.append(kHexDigits[(v >> 4) & 0xF]);
            body.append(kHexDigits[v & 0xF]);
            body.append(' ');
        }
        return body;
    });
}

} // namespace quorra::sim
