/*
 * Adds the commands for power stage, references, positioning and brake to a DriveSimulator and
 * models the moving axis behind them. Nothing runs in the background: a move is stored as start,
 * target and start time, and advance() works out the position when a command asks for it. The
 * handlers share one MotionState and otherwise keep their state in the drive's words, such as
 * "SS", "SX", "MN" and "PF". Move times come from quorra::clock(), not from the times passed to
 * the simulator.
 */
#include "MotionCommands.h"

#include "DriveSimulator.h"
#include "platform/Clock.h"
#include "link/DriveCommands.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <memory>

namespace quorra::sim {

namespace {

// "SS"
constexpr quint32 kPcReference = 0x0002;
constexpr quint32 kPowerStage = 0x0080;
constexpr quint32 kPositionController = 0x0800;
constexpr quint32 kSpeedControllerField = 0x3400;
// "SX"
constexpr quint32 kBrakeHolding = 0x0080;
constexpr quint32 kSequenceByte = 0xFF00;
constexpr quint32 kNoSequence = 0xFF;
// "IO"
constexpr quint32 kSequenceOutput = 0x0100;
// "MN"
constexpr quint32 kJogPlus = 0x0010;
constexpr quint32 kJogMinus = 0x0020;
// "DO", "DM"
constexpr quint32 kBrakeOutput = 0x0001;
// "LO", "TI", "PS"
constexpr quint32 kPhasingDone = 0x0004;
constexpr quint32 kAbsoluteMode = 0x0001;
constexpr quint32 kProcedureFailed = 0x8000;

constexpr qint32 kSequenceStep = 1000;

const QByteArray kDone;
const QByteArray kRejected("?");

// from and startMs stay fixed during a move. The position is worked out from them afresh each
// time, so rounding does not add up over many reads.
struct Motion {
    bool active = false;
    qint32 from = 0;
    qint32 to = 0;
    qint64 startMs = 0;
    int sequence = -1;   // -1: a positioning move
};

// What the commands keep between calls.
struct MotionState {
    Motion motion;
    int phasingSeen = 0;   // phasing procedures already accounted for
    int homingSeen = 0;
};

// A negative value of a signed word arrives with its sign extended to 32 bits: -1 in a 16-bit word
// gives 0xFFFFFFFF.
quint32 word(const DriveSimulator &sim, const char *mnemonic)
{
    return quint32(quint64(sim.value(QLatin1String(mnemonic))));
}

void setBits(DriveSimulator &sim, const char *mnemonic, quint32 bits, bool on)
{
    const quint32 v = word(sim, mnemonic);
    sim.setValue(QLatin1String(mnemonic), on ? (v | bits) : (v & ~bits));
}

int widthOf(const DriveSimulator &sim, const char *mnemonic)
{
    return sim.wordSpec(QLatin1String(mnemonic)).width;
}

QByteArray readWord(const DriveSimulator &sim, const char *mnemonic)
{
    return DriveSimulator::valueText(sim.value(QLatin1String(mnemonic)), widthOf(sim, mnemonic));
}

// Hexadecimal digits with at most maxDigits significant ones; leading zeros are free.
bool parseHex(const QString &text, int maxDigits, quint32 *value, int *significant = nullptr)
{
    if (text.isEmpty())
        return false;
    quint64 v = 0;
    int digits = 0;
    for (QChar ch : text) {
        const int d = QStringLiteral("0123456789ABCDEF").indexOf(ch.toUpper());
        if (d < 0)
            return false;
        if (digits > 0 || d != 0)
            ++digits;
        if (digits > maxDigits)
            return false;
        v = (v << 4) | quint64(d);
    }
    *value = quint32(v);
    if (significant)
        *significant = digits;
    return true;
}

// A write as the word table does it: digits up to the word's width, else rejected.
QByteArray writeWord(DriveSimulator &sim, const char *mnemonic, const QString &argument)
{
    quint32 v = 0;
    if (!parseHex(argument, widthOf(sim, mnemonic) / 4, &v))
        return kRejected;
    sim.setValue(QLatin1String(mnemonic), v);
    return kDone;
}

qint64 now() { return quorra::clock().nowMs(); }

// ---- positioning ----------------------------------------------------------------------------

void showMotion(DriveSimulator &sim, const Motion &m)
{
    // A positioning move has sequence -1 and shows 0xFF like an idle axis, but the "IO" bit is set
    // for both kinds of move. The lower byte of "SX" is kept, so sequence 5 with the brake bit set
    // gives 0x0580.
    const quint32 sequence = m.active && m.sequence >= 0 ? quint32(m.sequence) : kNoSequence;
    sim.setValue(QStringLiteral("SX"), (word(sim, "SX") & ~kSequenceByte) | (sequence << 8));
    setBits(sim, "IO", kSequenceOutput, m.active);
}

// Brings "PF", "SX" and "IO" to the drive's time.
void advance(DriveSimulator &sim, MotionState &st)
{
    Motion &m = st.motion;
    if (!m.active)
        return;
    const qint64 t = now();
    // Checked before the elapsed time, so a move that lost its power is not completed afterwards:
    // "PF" keeps the value last worked out.
    if (!(word(sim, "SS") & kPowerStage)) {
        // The power stage went off under the move: the axis stays where it is.
        m.active = false;
    } else if (t - m.startMs >= kMoveMs) {
        sim.setValue(QStringLiteral("PF"), m.to);
        m.active = false;
    } else {
        // A quarter of kMoveMs into a move from 1000 to 2000 gives 1250. The difference is taken
        // in double because two 32-bit positions can lie further apart than qint32 can hold.
        const double part = double(t - m.startMs) / double(kMoveMs);
        const double pos = double(m.from) + (double(m.to) - double(m.from)) * part;
        sim.setValue(QStringLiteral("PF"), qint64(std::llround(pos)));
    }
    showMotion(sim, m);
}

void stopMotion(DriveSimulator &sim, MotionState &st)
{
    // "PF" must be brought to the present before the move is forgotten, or it would stay at the
    // last position worked out.
    advance(sim, st);
    st.motion.active = false;
    showMotion(sim, st.motion);
}

void startMove(DriveSimulator &sim, MotionState &st, qint32 target, int sequence)
{
    // A new move replaces a running one from the point reached, so "PF" has to be current before
    // it is read as the new start.
    advance(sim, st);
    if (!(word(sim, "SS") & kPowerStage))
        return;   // nothing moves without the power stage
    Motion &m = st.motion;
    m.active = true;
    m.from = qint32(sim.value(QStringLiteral("PF")));
    m.to = target;
    m.startMs = now();
    m.sequence = sequence;
    showMotion(sim, m);
}

// ---- procedures -------------------------------------------------------------------------------

// True once for each run of `command` that has ended since the last call.
bool procedureEnded(const DriveSimulator &sim, const QString &command, int &seen)
{
    // The count of starts shows a new run even if it began and ended between two calls. seen moves
    // on only when the command is no longer running, and it takes over the whole count, so two
    // runs finished since the last call give a single true.
    const int started = int(sim.procedures().started().count(command));
    if (started < seen)
        seen = started;   // the drive was reset
    if (started == seen || sim.procedures().running() == command)
        return false;
    seen = started;
    return true;
}

bool lastProcedureFailed(const DriveSimulator &sim) { return word(sim, "PS") & kProcedureFailed; }

// ---- speed ----------------------------------------------------------------------------------------

qint16 clamp16(double v)
{
    // Limited before the cast: 40000 from the 32-bit "JS" becomes 32767 instead of wrapping to a
    // negative speed.
    return qint16(std::clamp<double>(std::round(v), -32768.0, 32767.0));
}

qint16 measuredSpeed(DriveSimulator &sim, MotionState &st)
{
    advance(sim, st);
    const quint32 ss = word(sim, "SS");
    // With the power stage off the motor stands; a value a test put in "VM" stays.
    if (!(ss & kPowerStage))
        return qint16(sim.value(QStringLiteral("VM")));
    // The order of the checks sets what wins: a jog over a move, a move over the PC reference, and
    // jog plus when both jog bits are set.
    const quint32 mn = word(sim, "MN");
    if (mn & kJogPlus)
        return clamp16(double(sim.value(QStringLiteral("JS"))));
    if (mn & kJogMinus)
        return clamp16(-double(sim.value(QStringLiteral("JS"))));
    if (st.motion.active) {
        const double sp = double(sim.value(QStringLiteral("SP")));
        return clamp16(st.motion.to >= st.motion.from ? sp : -sp);
    }
    if (ss & kPcReference) {
        // The limit is rounded to a multiple of 5: "VL" 0x7AE is 1966, which the factor turns into
        // 3599.85, so the limit is 3600. "CV" 16384 is half of 32768 and gives 1800; dividing by
        // the factor returns 983.
        const double limit = 5.0 * std::nearbyint(double(sim.value(QStringLiteral("VL"))) * 1.8310546875 / 5.0);
        const double rpm = double(sim.value(QStringLiteral("CV"))) * limit / 32768.0;
        return clamp16(rpm / 1.8310546875);
    }
    return 0;
}

// A plain command: no argument.
QByteArray bareOnly(const QString &argument, const std::function<void()> &action)
{
    // An argument is refused before the action runs, so a rejected command changes nothing.
    if (!argument.isEmpty())
        return kRejected;
    action();
    return kDone;
}

} // namespace

void installMotionCommands(DriveSimulator &sim)
{
    // The handlers that capture st keep the state alive. The drive is held by plain pointer, which
    // holds good because the handlers are stored in that same drive and it cannot be copied.
    auto st = std::make_shared<MotionState>();
    DriveSimulator *d = &sim;

    sim.setValue(QStringLiteral("SX"), (kNoSequence << 8) | kBrakeHolding);

    // Power stage and reference.
    sim.addCommand(QStringLiteral("AR"), [d, st](const QString &arg) {
        return bareOnly(arg, [&] {
            // With the bit cleared first, advance() inside stopMotion() ends the move without
            // working out a new position.
            setBits(*d, "SS", kPowerStage, false);
            stopMotion(*d, *st);
        });
    });
    sim.addCommand(QStringLiteral("DI"), [d](const QString &arg) {
        return bareOnly(arg, [&] { setBits(*d, "SS", kPcReference, true); });
    });
    sim.addCommand(QStringLiteral("AN"), [d](const QString &arg) {
        return bareOnly(arg, [&] { setBits(*d, "SS", kPcReference, false); });
    });

    // Controller type.
    const struct {
        const char *mnemonic;
        quint32 field;
    } speedControllers[] = {{"MU", 0x1000}, {"MV", 0x0400}, {"MW", 0x2000}};
    for (const auto &c : speedControllers) {
        const quint32 field = c.field;
        sim.addCommand(QLatin1String(c.mnemonic), [d, field](const QString &arg) {
            return bareOnly(arg, [&] {
                // One speed controller bit is left: "MV" after "MU" clears 0x1000 and sets 0x0400.
                // The position controller bit goes as well, while "MI" below adds it and leaves
                // the speed controller bits alone.
                const quint32 ss = word(*d, "SS") & ~(kSpeedControllerField | kPositionController);
                d->setValue(QStringLiteral("SS"), ss | field);
            });
        });
    }
    sim.addCommand(QStringLiteral("MI"), [d](const QString &arg) {
        return bareOnly(arg, [&] { setBits(*d, "SS", kPositionController, true); });
    });

    // Speed reference and measured speed.
    sim.addCommand(QStringLiteral("CV"), [d](const QString &arg) {
        if (arg.isEmpty())
            return readWord(*d, "CV");
        quint32 raw = 0;
        int digits = 0;
        if (!parseHex(arg, 8, &raw, &digits))
            return kRejected;
        // Up to four significant digits are a 16-bit two's complement number, more are a 32-bit
        // one. "FF00" and "FFFFFF00" both give -256, while "18000" is 98304 and fails the range
        // check.
        const qint32 v = digits <= 4 ? qint32(qint16(quint16(raw))) : qint32(raw);
        if (v < -32768 || v > 32767)
            return kRejected;
        d->setValue(QStringLiteral("CV"), v);
        return kDone;
    });
    sim.addCommand(QStringLiteral("VM"), [d, st](const QString &arg) {
        if (!arg.isEmpty())
            return kRejected;
        d->setValue(QStringLiteral("VM"), measuredSpeed(*d, *st));
        return readWord(*d, "VM");
    });

    // Positioning.
    sim.addCommand(QStringLiteral("MP"), [d, st](const QString &arg) {
        quint32 raw = 0;
        // The target is absolute and uses all 32 bits: "FFFFFC18" is -1000, but "FC18" is 64536,
        // as short arguments are not sign-extended here. An empty argument is refused.
        if (!parseHex(arg, 8, &raw))
            return kRejected;
        startMove(*d, *st, qint32(raw), -1);
        return kDone;
    });
    sim.addCommand(QStringLiteral("GO"), [d, st](const QString &arg) {
        quint32 n = 0;
        if (!parseHex(arg, 2, &n) || n > 128)
            return kRejected;
        // The number does not change the distance: each sequence aims kSequenceStep above "PF".
        // The sum is taken in 64 bits and limited, so near the top of the range the target is
        // INT32_MAX instead of wrapping.
        const qint64 target = d->value(QStringLiteral("PF")) + kSequenceStep;
        startMove(*d, *st, qint32(std::clamp<qint64>(target, INT32_MIN, INT32_MAX)), int(n));
        return kDone;
    });
    sim.addCommand(QStringLiteral("SO"), [d, st](const QString &arg) {
        // Only FF is accepted, and it ends a jog as well as a move.
        if (arg.compare(QLatin1String("FF"), Qt::CaseInsensitive) != 0)
            return kRejected;
        stopMotion(*d, *st);
        setBits(*d, "MN", kJogPlus | kJogMinus, false);
        return kDone;
    });
    for (const char *m : {"PF", "SX", "IO"}) {
        sim.addCommand(QLatin1String(m), [d, st, m](const QString &arg) {
            // Without this, a read would give the state at the last command that worked it out
            // instead of the present one.
            advance(*d, *st);
            return arg.isEmpty() ? readWord(*d, m) : writeWord(*d, m, arg);
        });
    }

    // Brake.
    sim.addCommand(QStringLiteral("BK"), [d](const QString &arg) {
        if (arg.isEmpty())
            return DriveSimulator::valueText((word(*d, "SX") & kBrakeHolding) ? 1 : 0, 16);
        if (arg != QLatin1String("0") && arg != QLatin1String("1"))
            return kRejected;
        setBits(*d, "SX", kBrakeHolding, arg == QLatin1String("1"));
        return kDone;
    });
    sim.addCommand(QStringLiteral("DO"), [d](const QString &arg) {
        if (arg.isEmpty())
            return readWord(*d, "DO");
        quint32 v = 0;
        if (!parseHex(arg, 8, &v))
            return kRejected;
        // Bit 0 can be changed only while bit 0 of "DM" is set; otherwise it is taken from the old
        // value. With "DO" at 1 and "DM" at 0, writing 6 leaves 7.
        if (!(word(*d, "DM") & kBrakeOutput))
            v = (v & ~kBrakeOutput) | (word(*d, "DO") & kBrakeOutput);
        d->setValue(QStringLiteral("DO"), v);
        return kDone;
    });

    // Results of the procedures.
    sim.addCommand(QStringLiteral("LO"), [d, st](const QString &arg) {
        // The result is picked up only when "LO" is used. procedureEnded() stands first in the
        // condition, so a failed run is counted as seen too and is not judged again by a later
        // "PS".
        if (procedureEnded(*d, quorra::phasingCommand(), st->phasingSeen) && !lastProcedureFailed(*d))
            setBits(*d, "LO", kPhasingDone, true);
        return arg.isEmpty() ? readWord(*d, "LO") : writeWord(*d, "LO", arg);
    });
    sim.addCommand(QStringLiteral("TI"), [d, st](const QString &arg) {
        // The bit is set before a write is applied, so a value written to "TI" has the last word.
        if (procedureEnded(*d, QStringLiteral("SH"), st->homingSeen) && !lastProcedureFailed(*d))
            setBits(*d, "TI", kAbsoluteMode, true);
        return arg.isEmpty() ? readWord(*d, "TI") : writeWord(*d, "TI", arg);
    });
}

void sendUnsolicitedText(DriveSimulator &sim, const QByteArray &text, qint64 nowMs)
{
    // A carriage return inside the text would end the line early and be missing from the echo, and
    // an empty line gets no echo at all.
    if (text.isEmpty() || text.contains('\r'))
        return;
    // A deselected drive answers a line with nothing but its echo: fed the text as a line, it
    // sends exactly that text.
    const bool selected = sim.isSelected();
    const SimFaults faults = sim.faults();
    SimFaults quiet = faults;
    quiet.silent = false;
    quiet.garbage.clear();
    sim.setFaults(quiet);
    sim.setSelected(false);
    sim.receive(text + '\r', nowMs);
    sim.setSelected(selected);
    sim.setFaults(faults);
}

} // namespace quorra::sim
