/*
 * Serves the cogging table, the stability step and the results of the servo procedures. "EC"
 * writes table entries and "LC" reads them back, with the drive's fault settings able to spoil the
 * reading; a finished "CP" or "CP2" overwrites the whole table with a computed pattern. "GS"
 * shifts the gains "KP" and "KI" from their current values, while a finished "AT" replaces them,
 * along with "KC" and "KE", by fixed ones.
 */
#include "ServoLoopCommands.h"

#include "DriveSimulator.h"
#include "SendSupport.h"

#include <algorithm>

namespace quorra::sim {

namespace {

const QByteArray kDone;
const QByteArray kRejected("?");

// Hexadecimal digits of a 16-bit value.
bool parseHex16(const QString &text, quint32 *value) { return parseHex(text, 4, value); }

qint64 clampWord(qint64 v) { return std::clamp<qint64>(v, 0, 0xFFFF); }

} // namespace

// For indexes from 0 the result stays within -400 to 400: index 0 gives -400, index 1 gives -327,
// and index 11 wraps (803 mod 801 = 2) to -398.
qint16 coggingPattern(int index) { return qint16((index * 73) % 801 - 400); }

const QHash<QString, qint64> &autoTuningGains()
{
    static const QHash<QString, qint64> gains = {
        {QStringLiteral("KP"), 0x0C80}, {QStringLiteral("KI"), 0x1400},
        {QStringLiteral("KC"), 0x0300}, {QStringLiteral("KE"), 0x0200}};
    return gains;
}

void installServoLoopCommands(DriveSimulator &sim)
{
    DriveSimulator *d = &sim;

    sim.addCommand(QStringLiteral("LC"), [d](const QString &arg) -> QByteArray {
        quint32 i = 0;
        if (!parseHex16(arg, &i) || i >= quint32(kCoggingEntries))
            return kRejected;
        const SimFaults &f = d->faults();
        // A negative threshold turns its fault off. Rejection is tested first, so it wins where
        // both faults cover an entry.
        if (f.coggingReadRejectedFrom >= 0 && int(i) >= f.coggingReadRejectedFrom)
            return kRejected;
        if (f.coggingReadNoValueFrom >= 0 && int(i) >= f.coggingReadNoValueFrom)
            return kDone;
        qint16 v = d->cogging().table[i];
        // Only the reply is off by one; the stored entry stays as it is.
        if (int(i) == f.coggingReadBackWrongAt)
            v = qint16(v + 1);
        return DriveSimulator::valueText(v, 16);
    });

    sim.addCommand(QStringLiteral("EC"), [d](const QString &arg) -> QByteArray {
        const int comma = arg.indexOf(QLatin1Char(','));
        quint32 i = 0;
        if (comma < 0) {
            // Without a comma the only argument accepted is the entry count itself, one past the
            // last index. It marks the end of a transfer and is counted, leaving the table alone.
            if (!parseHex16(arg, &i) || i != quint32(kCoggingEntries))
                return kRejected;
            ++d->cogging().endMarks;
            return kDone;
        }
        quint32 v = 0;
        // Index and value are both checked before anything is stored. The value is 16-bit two's
        // complement, so "FE70" becomes -400.
        if (!parseHex16(arg.left(comma), &i) || i >= quint32(kCoggingEntries) || !parseHex16(arg.mid(comma + 1), &v))
            return kRejected;
        d->cogging().table[i] = qint16(quint16(v));
        return kDone;
    });

    sim.addCommand(QStringLiteral("GS"), [d](const QString &arg) -> QByteArray {
        int direction = 0;
        // The text is compared, not parsed, so "0001" is refused; "FFFF" is -1 in 16 bits.
        if (arg == QLatin1String("1"))
            direction = 1;
        else if (arg.compare(QLatin1String("FFFF"), Qt::CaseInsensitive) == 0)
            direction = -1;
        else
            return kRejected;
        // A gain stops at 0 or 0xFFFF instead of wrapping. After such a stop, a step back starts
        // from the limit, so opposite steps need not cancel out.
        d->setValue(QStringLiteral("KP"), clampWord(d->value(QStringLiteral("KP")) + direction * kStabilityStepKP));
        d->setValue(QStringLiteral("KI"), clampWord(d->value(QStringLiteral("KI")) + direction * kStabilityStepKI));
        return kDone;
    });

    sim.procedures().addFinishHook([](DriveSimulator &drive, const QString &command, bool failed) {
        // A failed procedure leaves the table and gains untouched.
        if (failed)
            return;
        if (command == QLatin1String("CP") || command == QLatin1String("CP2")) {
            for (int i = 0; i < kCoggingEntries; ++i)
                drive.cogging().table[size_t(i)] = coggingPattern(i);
        } else if (command == QLatin1String("AT")) {
            const QHash<QString, qint64> &gains = autoTuningGains();
            for (auto it = gains.cbegin(); it != gains.cend(); ++it)
                drive.setValue(it.key(), it.value());
        }
    });
}

} // namespace quorra::sim
