#include "DriveProcedures.h"

#include "DriveSimulator.h"
#include "link/DriveCommands.h"

namespace quorra::sim {

namespace {

constexpr quint32 kFailedBit = 0x8000;
constexpr quint32 kEnableBit = 0x100;      // "MS"
constexpr quint32 kRunInactiveBit = 0x40;  // "LI"
constexpr quint32 kPcControlBits = 0x40 | 0x2;   // "SS": PC control, PC reference
constexpr quint32 kPcControlBit = 0x40;
constexpr quint32 kPowerStageBit = 0x80;   // "SS"
constexpr quint32 kSoftwareControlBit = 0x40;   // "MS"

struct ProcedureDef {
    QString command;
    quint32 bit;
    bool needsEnable;   // a motion procedure fails when started without ENABLE
};

const QList<ProcedureDef> &definitions()
{
    static const QList<ProcedureDef> defs = {
        {QStringLiteral("ST"), 0x001, false},
        {QStringLiteral("AP"), 0x002, true},
        {QStringLiteral("AT"), 0x004, true},
        {QStringLiteral("CP"), 0x008, true},
        {QStringLiteral("CP2"), 0x008, true},
        {QStringLiteral("OF"), 0x010, false},
        {QStringLiteral("FE"), 0x020, false},
        {QStringLiteral("WF"), 0x040, false},
        {QStringLiteral("SH"), 0x080, false},
        {quorra::phasingCommand(), 0x100, false},
        {quorra::absoluteResetCommand(), 0x200, false},
        {quorra::absoluteCentreCommand(), 0x200, false},
        {QStringLiteral("PZ"), 0x400, false},
    };
    return defs;
}

const ProcedureDef *definition(const QString &command)
{
    for (const ProcedureDef &d : definitions())
        if (d.command == command)
            return &d;
    return nullptr;
}

quint32 word(const DriveSimulator &drive, const char *mnemonic)
{
    return quint32(drive.value(QLatin1String(mnemonic)));
}

void setBits(DriveSimulator &drive, const char *mnemonic, quint32 bits, bool on)
{
    const quint32 v = word(drive, mnemonic);
    drive.setValue(QLatin1String(mnemonic), on ? (v | bits) : (v & ~bits));
}

// The encoder input kind ("CA") that feedback programming makes of an encoder input code
// ("CX"); -1 for a code the drive does not know.
qint64 encoderInputKindOf(qint64 cx)
{
    switch (cx) {
    case 0: return 0;        // TTL incremental
    case 1: return 2;        // TTL + 120 degree Hall sensors
    case 2: return 1;        // TTL + 60 degree Hall sensors
    case 3: return 0x10;     // SinCos incremental
    case 4: return 0x12;     // SinCos + 120 degree Hall sensors
    case 5: return 0x11;     // SinCos + 60 degree Hall sensors
    case 6: return 0x14;     // absolute single-turn SinCos
    case 7: return 0x118;    // EnDat
    case 8: return 0x218;    // Hiperface
    case 15: return 0x8000;  // stepper emulation
    default: return -1;
    }
}

// "WF" programs the feedback hardware from the configuration words: the motor feedback "FX"
// becomes "FB", the SinCos-track choice "MX" becomes "MT" and the encoder input code "CX"
// the encoder input kind "CA" (an unknown code leaves "CA" as it was).
void programFeedback(DriveSimulator &drive)
{
    drive.setValue(QStringLiteral("FB"), drive.value(QStringLiteral("FX")));
    drive.setValue(QStringLiteral("MT"), drive.value(QStringLiteral("MX")));
    const qint64 kind = encoderInputKindOf(drive.value(QStringLiteral("CX")));
    if (kind >= 0)
        drive.setValue(QStringLiteral("CA"), kind);
}

// The procedure command a line names, or "" when it names none.
QString procedureOf(const QString &key, bool bare, const QString &argument)
{
    if (key == QLatin1String("CA"))
        return !bare && argument.compare(quorra::phasingCommandArgument(), Qt::CaseInsensitive) == 0
            ? quorra::phasingCommand()
            : QString();
    if (key == QLatin1String("CP") && argument == QLatin1String("2"))
        return QStringLiteral("CP2");
    // A bare "RL" and "PZ" read their words; "PZ" with a value sets the absolute position
    // and "RL" takes only its two guards.
    if (key == QLatin1String("RL")) {
        if (bare)
            return QString();
        const QString line = key + argument.toUpper();
        return line == quorra::absoluteResetCommand() || line == quorra::absoluteCentreCommand() ? line
                                                                                                 : QStringLiteral("?");
    }
    if (key == QLatin1String("PZ"))
        return bare ? QString() : key;
    if (definition(key))
        return key;
    return QString();
}

} // namespace

DriveProcedures::DriveProcedures() = default;

QStringList DriveProcedures::commands()
{
    QStringList out;
    for (const ProcedureDef &d : definitions())
        out << d.command;
    return out;
}

quint32 DriveProcedures::busyBit(const QString &command)
{
    const ProcedureDef *d = definition(command);
    return d ? d->bit : 0;
}

void DriveProcedures::setBehaviour(const QString &command, const ProcedureBehaviour &behaviour)
{
    behaviours_.insert(command, behaviour);
}

ProcedureBehaviour DriveProcedures::behaviour(const QString &command) const
{
    return behaviours_.value(command);
}

void DriveProcedures::setAllDurationsMs(qint64 ms)
{
    for (const ProcedureDef &d : definitions()) {
        ProcedureBehaviour b = behaviour(d.command);
        b.durationMs = ms;
        behaviours_.insert(d.command, b);
    }
}

// ---------------------------------------------------------------------------------------
// inputs

void DriveProcedures::updateEnableBit(DriveSimulator &drive)
{
    const bool active = enable_ && !inhibit_;
    setBits(drive, "MS", kEnableBit, active);
    if (!active)
        setBits(drive, "SS", kPowerStageBit, false);
}

void DriveProcedures::setEnableInput(DriveSimulator &drive, bool active)
{
    enable_ = active;
    updateEnableBit(drive);
}

void DriveProcedures::setInhibitInput(DriveSimulator &drive, bool active)
{
    inhibit_ = active;
    updateEnableBit(drive);
}

void DriveProcedures::setRunInput(DriveSimulator &drive, bool active)
{
    setBits(drive, "LI", kRunInactiveBit, !active);
}

bool DriveProcedures::runInput(const DriveSimulator &drive) const
{
    return !(word(drive, "LI") & kRunInactiveBit);
}

bool DriveProcedures::powerStageOn(const DriveSimulator &drive) const
{
    return word(drive, "SS") & kPowerStageBit;
}

bool DriveProcedures::pcControl(const DriveSimulator &drive) const
{
    return word(drive, "SS") & kPcControlBit;
}

// ---------------------------------------------------------------------------------------
// engine

void DriveProcedures::reset(const DriveSimulator &drive)
{
    running_.clear();
    endless_ = false;
    failNow_ = false;
    started_.clear();
    enable_ = word(drive, "MS") & kEnableBit;
    inhibit_ = false;
    absolutePosition_ = 0;
    pendingPosition_ = 0;
}

void DriveProcedures::finish(DriveSimulator &drive)
{
    const ProcedureBehaviour b = behaviour(running_);
    const QString command = running_;
    const bool failed = b.failed || failNow_;
    setBits(drive, "PS", busyBit(running_), false);
    if (failed)
        setBits(drive, "PS", kFailedBit, true);
    if (b.faultBits)
        setBits(drive, "ER", b.faultBits, true);
    running_.clear();
    failNow_ = false;
    if (!failed) {
        if (command == QLatin1String("WF"))
            programFeedback(drive);
        else if (command == quorra::absoluteResetCommand())
            absolutePosition_ = 0;
        else if (command == quorra::absoluteCentreCommand())
            absolutePosition_ = absoluteRange(drive) / 2;
        else if (command == QLatin1String("PZ"))
            drive.setValue(QStringLiteral("PZ"), pendingPosition_);
    }
    for (const FinishHook &hook : finishHooks_)
        hook(drive, command, failed);
}

qint64 DriveProcedures::absoluteRange(const DriveSimulator &drive)
{
    return qint64(quint16(word(drive, "NR"))) * 4 * qint64(word(drive, "RX"));
}

void DriveProcedures::advance(DriveSimulator &drive, qint64 nowMs)
{
    if (!running_.isEmpty() && !endless_ && nowMs >= endsAtMs_)
        finish(drive);
}

QByteArray DriveProcedures::start(DriveSimulator &drive, const QString &command, qint64 nowMs)
{
    if (!running_.isEmpty())
        return "?";   // one procedure at a time
    const ProcedureDef *d = definition(command);
    const ProcedureBehaviour b = behaviour(command);
    running_ = command;
    started_ << command;
    failNow_ = d->needsEnable && !(word(drive, "MS") & kEnableBit);
    endless_ = b.durationMs < 0;
    endsAtMs_ = nowMs + qMax<qint64>(b.durationMs, 0);
    setBits(drive, "PS", d->bit, true);
    advance(drive, nowMs);
    return "";
}

bool DriveProcedures::handle(DriveSimulator &drive, const QString &key, bool bare,
                             const QString &argument, qint64 nowMs, QByteArray *body)
{
    const QString procedure = procedureOf(key, bare, argument);
    if (procedure == QLatin1String("?")) {
        *body = "?";
        return true;
    }
    if (procedure == QLatin1String("PZ")) {
        bool ok = false;
        const quint32 v = argument.toUInt(&ok, 16);
        if (!ok || argument.size() > 8) {
            *body = "?";
            return true;
        }
        if (!running_.isEmpty()) {
            *body = "?";   // one procedure at a time
            return true;
        }
        pendingPosition_ = qint32(v);
        *body = start(drive, procedure, nowMs);
        return true;
    }
    if (!procedure.isEmpty()) {
        // A procedure command takes no argument of its own.
        const bool plain = procedure == quorra::phasingCommand() || procedure == QLatin1String("CP2")
            || procedure.startsWith(QLatin1String("RL")) || bare;
        *body = plain ? start(drive, procedure, nowMs) : QByteArray("?");
        return true;
    }
    if (key == QLatin1String("PS") && !bare) {
        if (argument != QLatin1String("0")) {
            *body = "?";
            return true;
        }
        const quint32 keep = stickyBits_ | (running_.isEmpty() ? 0 : busyBit(running_));
        drive.setValue(QStringLiteral("PS"), word(drive, "PS") & keep);
        *body = "";
        return true;
    }
    if (key == QLatin1String("MS") && !bare) {
        if (argument == QLatin1String("1")) {
            setBits(drive, "SS", kPcControlBit, true);
            setBits(drive, "MS", kSoftwareControlBit, true);
        } else if (argument == QLatin1String("0")) {
            setBits(drive, "SS", kPcControlBits, false);
            setBits(drive, "MS", kSoftwareControlBit, false);
        } else {
            *body = "?";
            return true;
        }
        *body = "";
        return true;
    }
    if (key == QLatin1String("MA")) {
        if (!bare) {
            *body = "?";
            return true;
        }
        if (word(drive, "MS") & kEnableBit)
            setBits(drive, "SS", kPowerStageBit, true);
        *body = "";
        return true;
    }
    if (key == QLatin1String("RZ")) {
        if (!bare) {
            *body = "?";
            return true;
        }
        drive.setValue(QStringLiteral("ER"), 0);
        drive.setValue(QStringLiteral("EX"), 0);
        *body = "";
        return true;
    }
    return false;
}

} // namespace quorra::sim
