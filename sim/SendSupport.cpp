/*
 * Adds the commands that a parameter send needs and a switch that makes the motor appear started
 * partway through it. The handlers keep no copy of the drive's words: they read and rewrite them
 * in the drive, so "HS" shows in "HC" and the choices show in "SS". The switch works through a
 * replacement "MS" handler, which searches the drive's record of received lines whenever "MS" is
 * read bare. The hexadecimal parser and the mnemonic splitter here also serve as shared helpers.
 */
#include "SendSupport.h"

#include "DriveSimulator.h"

#include <memory>

namespace quorra::sim {

namespace {

constexpr quint32 kPowerStageBit = 0x80;   // "SS": power stage on

void setBit(DriveSimulator &sim, const QString &word, quint32 bit, bool on)
{
    const quint32 v = quint32(sim.value(word));
    sim.setValue(word, on ? (v | bit) : (v & ~bit));
}

// A word answered and written like the table's, for a kind whose answer list lacks it.
void acceptWord(DriveSimulator &sim, const QString &mnemonic)
{
    DriveSimulator *d = &sim;
    sim.addCommand(mnemonic, [d, mnemonic](const QString &arg) -> QByteArray {
        const DriveWordSpec row = d->wordSpec(mnemonic);
        if (arg.isEmpty())
            return DriveSimulator::valueText(d->value(mnemonic), row.width);
        quint32 v = 0;
        // Four bits per digit: a 16-bit word takes at most four significant digits. A rejected
        // argument leaves the word as it was.
        if (!parseHex(arg, row.width / 4, &v))
            return "?";
        d->setValue(mnemonic, v);
        return "";
    });
}

bool isGwy18(const DriveSimulator &sim)
{
    const quint32 ve = quint32(sim.value(QStringLiteral("VE")));
    // For example, with "FA" 2 a "VE" of 0x00100908 passes: low digit 8, bits 20-23 equal to 1,
    // and 0x0900 in bits 8-15, which is the lowest value accepted there.
    return sim.value(QStringLiteral("FA")) == 2 && (ve & 0xF) == 8 && ((ve >> 20) & 0xF) == 1 && (ve & 0xFF00) >= 0x900;
}

struct RunningSwitch {
    QString mnemonic;
    qsizetype from = 0;   // index in commands() where the watch began
};

bool switchedOn(const DriveSimulator &sim, const RunningSwitch &sw)
{
    // An empty mnemonic needs no matching line, so the first bare "MS" already finds the motor
    // running.
    if (sw.mnemonic.isEmpty())
        return true;
    const QStringList lines = sim.commands();
    // The record was cleared since: watch it from its start.
    const qsizetype start = sw.from <= lines.size() ? sw.from : 0;
    for (qsizetype i = start; i < lines.size(); ++i) {
        // Compares split mnemonics rather than line prefixes, so that an indexed word such as
        // "KZ1" is not taken for "KZ".
        if (commandMnemonic(lines.at(i)) == sw.mnemonic)
            return true;
    }
    return false;
}

} // namespace

// Writes *value only on success, so a caller's variable keeps its old content after a rejection.
// Empty text is rejected, which is why handlers that can be read bare test for an empty argument
// first.
bool parseHex(const QString &text, int maxDigits, quint32 *value)
{
    if (text.isEmpty())
        return false;
    quint64 v = 0;
    int significant = 0;
    for (QChar ch : text) {
        const int d = QStringLiteral("0123456789ABCDEF").indexOf(ch.toUpper());
        if (d < 0)
            return false;
        // Counting starts at the first nonzero digit: with maxDigits 4, "00001F" counts two digits
        // and passes, "12345" fails at the fifth, and "000000" counts none and gives 0.
        if (significant > 0 || d != 0)
            ++significant;
        if (significant > maxDigits)
            return false;
        v = (v << 4) | quint64(d);
    }
    *value = quint32(v);
    return true;
}

QString commandMnemonic(const QString &line)
{
    const QString head = line.left(3).toUpper();
    // The third character belongs to the mnemonic only if the line ends there or a comma follows;
    // the size test also guards at(3). Otherwise the first two letters are the mnemonic and the
    // rest is argument.
    if (head.size() == 3 && isIndexedMnemonic(head) && (line.size() == 3 || line.at(3) == QLatin1Char(',')))
        return head;
    return head.left(2);
}

void installSendSupport(DriveSimulator &sim)
{
    DriveSimulator *d = &sim;

    sim.addCommand(QStringLiteral("HS"), [d](const QString &arg) -> QByteArray {
        quint32 v = 0;
        if (!parseHex(arg, 4, &v))
            return "?";
        const quint32 channel = v >> 8;
        const quint32 code = v & 0x1F;
        // Bits 5-7 lie between the code and the channel and must be zero. "HS0205" is channel 2
        // with code 5, which goes to bits 10-14 of "HC"; the mask below leaves the other two
        // channels alone.
        if (channel > 2 || (v & 0xE0))
            return "?";
        const int shift = int(channel) * 5;
        const quint32 hc = quint32(d->value(QStringLiteral("HC")));
        d->setValue(QStringLiteral("HC"), (hc & ~(0x1Fu << shift)) | (code << shift));
        return "";
    });

    const struct {
        const char *mnemonic;
        quint32 bit;
    } choices[] = {{"IP", 0x8}, {"IV", 0x10}, {"CC", 0x100}};
    for (const auto &c : choices) {
        // The handler outlives this loop, so it captures copies of the bit and the mnemonic
        // instead of referring to the local array.
        const quint32 bit = c.bit;
        const QString mnemonic = QLatin1String(c.mnemonic);
        sim.addCommand(mnemonic, [d, bit, mnemonic](const QString &arg) -> QByteArray {
            // A kind that also keeps the choice as a word of its own answers it when read.
            const bool word = d->hasWord(mnemonic);
            if (arg.isEmpty())
                return word ? DriveSimulator::valueText(d->value(mnemonic), d->wordSpec(mnemonic).width) : "?";
            if (arg != QLatin1String("0") && arg != QLatin1String("1"))
                return "?";
            const bool on = arg == QLatin1String("1");
            setBit(*d, QStringLiteral("SS"), bit, on);
            if (word)
                d->setValue(mnemonic, on ? 1 : 0);
            return "";
        });
    }

    // "ID" takes a 32-bit argument (the 9 V reference bit comes sign-extended, "FFFF8xxx")
    // and keeps its low 16 bits.
    sim.addCommand(QStringLiteral("ID"), [d](const QString &arg) -> QByteArray {
        if (arg.isEmpty())
            return DriveSimulator::valueText(d->value(QStringLiteral("ID")), 16);
        quint32 v = 0;
        if (!parseHex(arg, 8, &v))
            return "?";
        // "IDFFFF8012" is stored as 0x8012; eight digits must be let through for that, although
        // the word is read back as 16 bits.
        d->setValue(QStringLiteral("ID"), v & 0xFFFF);
        return "";
    });

    // Decided once, from the "VE" and "FA" values at this moment, so those words must be in place
    // before the install.
    if (isGwy18(sim) && !sim.profile().answersWord(QStringLiteral("IR")))
        acceptWord(sim, QStringLiteral("IR"));
}

namespace {

void installRunningSwitch(DriveSimulator &sim, std::shared_ptr<RunningSwitch> sw)
{
    DriveSimulator *d = &sim;
    sim.addCommand(QStringLiteral("MS"), [d, sw](const QString &arg) -> QByteArray {
        if (!arg.isEmpty()) {
            // "MS1" / "MS0": control by the PC, as the drive handles it.
            QByteArray body;
            d->procedures().handle(*d, QStringLiteral("MS"), false, arg, 0, &body);
            return body;
        }
        // The start takes effect here, on a bare read, and before the answer is fetched, so that
        // this same reply already reflects the active ENABLE input.
        if (sw && switchedOn(*d, *sw)) {
            d->setEnableInput(true);
            setBit(*d, QStringLiteral("SS"), kPowerStageBit, true);
        }
        return DriveSimulator::valueText(d->value(QStringLiteral("MS")), 16);
    });
}

} // namespace

void setMotorRunningFrom(DriveSimulator &sim, const QString &mnemonic)
{
    // Taking the record's present length as the start keeps lines received earlier from triggering
    // the switch. Upper case matches what commandMnemonic() returns.
    installRunningSwitch(sim, std::make_shared<RunningSwitch>(RunningSwitch{mnemonic.toUpper(), sim.commands().size()}));
}

void stopMotor(DriveSimulator &sim)
{
    // The watch is dropped first: with a null switch, later reads of "MS" only report and cannot
    // start the motor again.
    installRunningSwitch(sim, nullptr);
    sim.setEnableInput(false);
    setBit(sim, QStringLiteral("SS"), kPowerStageBit, false);
}

} // namespace quorra::sim
