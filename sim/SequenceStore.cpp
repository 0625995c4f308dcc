/*
 * Keeps the motion sequences as raw field bits and answers the commands that read and write them.
 * Writes and reads take different paths: a field write lands in the staging record, "WR" copies
 * that record to a slot, and a bare field read answers from the slot chosen by "RD". A value just
 * written therefore reads back only once it has been stored in the selected slot. One handler
 * serves all the mnemonics, which are registered on the drive one by one.
 */
#include "SequenceStore.h"

#include "DriveSimulator.h"
#include "SendSupport.h"

namespace quorra::sim {

namespace {

quint32 maskOf(int width) { return width == 16 ? 0xFFFFu : 0xFFFFFFFFu; }

} // namespace

const QStringList &SequenceStore::fieldMnemonics()
{
    // The position in this list is the field number that widthOf(), fieldOf() and the slot arrays
    // rely on, so reordering it changes widths and stored layouts.
    static const QStringList names = {"XC", "XP", "XS", "XA", "XD", "XT", "XN",
                                      "XI", "XL", "XF", "XO", "XQ", "XZ"};
    return names;
}

int SequenceStore::fieldOf(const QString &mnemonic)
{
    if (mnemonic == QLatin1String("XV"))
        return 2;
    return int(fieldMnemonics().indexOf(mnemonic));
}

// Fields 1 and 11 are "XP" and "XQ".
int SequenceStore::widthOf(int field) { return field == 1 || field == 11 ? 32 : 16; }

qint64 SequenceStore::value(int slot, const QString &mnemonic) const
{
    const int f = fieldOf(mnemonic);
    if (f < 0)
        return 0;
    const quint32 raw = slots_[slot][f];
    // The narrow cast restores the sign: raw 0xFF9C in a 16-bit field comes back as -100.
    return widthOf(f) == 16 ? qint64(qint16(quint16(raw))) : qint64(qint32(raw));
}

void SequenceStore::setValue(int slot, const QString &mnemonic, qint64 value)
{
    const int f = fieldOf(mnemonic);
    if (f >= 0)
        slots_[slot][f] = quint32(quint64(value) & maskOf(widthOf(f)));
}

void SequenceStore::clear()
{
    slots_ = {};
    staging_ = {};
    selected_ = 0;
    commits_ = 0;
}

bool SequenceStore::handle(const QString &mnemonic, const QString &argument, QByteArray *body)
{
    if (mnemonic == QLatin1String("RD") || mnemonic == QLatin1String("WR")) {
        quint32 n = 0;
        // Two digits allow up to FF, so the range is tested too: 80 passes for "WR" alone, and 81
        // is refused for both.
        if (!parseHex(argument, 2, &n) || n > quint32(kSlots) ||
            (n == quint32(kSlots) && mnemonic == QLatin1String("RD"))) {
            *body = "?";
        } else if (mnemonic == QLatin1String("RD")) {
            selected_ = int(n);
            *body = "";
        } else if (n == quint32(kSlots)) {
            ++commits_;
            *body = "";
        } else {
            // The staging record is copied, not emptied: fields that are not written again carry
            // over into the next slot stored.
            slots_[n] = staging_;
            *body = "";
        }
        return true;
    }
    const int f = fieldOf(mnemonic);
    if (f < 0)
        return false;
    const int width = widthOf(f);
    if (argument.isEmpty()) {
        *body = DriveSimulator::valueText(slots_[selected_][f], width);
        return true;
    }
    quint32 v = 0;
    if (!parseHex(argument, width / 4, &v)) {
        *body = "?";
        return true;
    }
    staging_[f] = v & maskOf(width);
    *body = "";
    return true;
}

void installSequenceStore(DriveSimulator &sim)
{
    SequenceStore *store = &sim.sequences();
    QStringList names = SequenceStore::fieldMnemonics();
    names << QStringLiteral("XV") << QStringLiteral("RD") << QStringLiteral("WR");
    for (const QString &name : names) {
        sim.addCommand(name, [store, name](const QString &arg) {
            QByteArray body;
            store->handle(name, arg, &body);
            return body;
        });
    }
}

} // namespace quorra::sim
