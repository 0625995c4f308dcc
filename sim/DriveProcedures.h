#pragma once
// The simulated drive's long procedures, hardware inputs and power stage.
//
// A procedure command ("ST", "AP", "AT", "CP", "CP2", "OF", "FE", "WF", "SH" and the
// phasing command "CA" + guard) sets its busy bit in "PS" for a configurable time; at the
// end the bit clears and the configured outcome shows: "PS" bit 15 for a failed procedure,
// bits ORed into the fault word "ER". "PS0" clears the procedure word. The engine has no
// clock: time comes with each line received, and a procedure ends at the first line that
// arrives after its end time.
//
// Hardware inputs are kept in the words the program reads: ENABLE active and INHIBIT
// inactive set "MS" bit 8; RUN active clears "LI" bit 6. "MA" switches the power stage on
// ("SS" bit 7) only while "MS" bit 8 is set; losing ENABLE switches it off. "MS1" and
// "MS0" switch control by the PC on and off ("SS" bit 6 and "MS" bit 6, software control).
// "RZ" clears "ER" and "EX". A feedback programming "WF" that ends without failure puts the
// configuration words "FX", "MX" and "CX" into "FB", "MT" and "CA". Finish hooks see every
// procedure that ends.
//
// The absolute encoder: "RL" + the reset guard puts its position at 0, "RL" + the centre
// guard at half its range ("NR" revolutions of 4 x "RX" counts), and "PZ" + a value stores
// the value in "PZ" (the position of the initialisation), each a procedure of its own busy
// bit; "RL" with any other argument is refused.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace quorra::sim {

class DriveSimulator;

struct ProcedureBehaviour {
    qint64 durationMs = 100;   // busy time after the command; negative: never ends
    bool failed = false;       // "PS" bit 15 at the end
    quint32 faultBits = 0;     // ORed into "ER" at the end
};

class DriveProcedures {
public:
    DriveProcedures();

    // The procedure commands, as sent: "ST", "AP", ..., "CP2", "CA" + guard.
    static QStringList commands();
    // The busy bit of a procedure in "PS" (0 for an unknown command).
    static quint32 busyBit(const QString &command);

    // --- settings (kept by reset) -------------------------------------------------------
    void setBehaviour(const QString &command, const ProcedureBehaviour &behaviour);
    ProcedureBehaviour behaviour(const QString &command) const;
    // Every procedure takes this busy time.
    void setAllDurationsMs(qint64 ms);
    // Bits of "PS" that "PS0" does not clear (0x4000: the outcome is not to be reported).
    void setStickyStateBits(quint32 bits) { stickyBits_ = bits; }
    quint32 stickyStateBits() const { return stickyBits_; }
    // Called when a procedure ends (failed: "PS" bit 15 is set); kept by reset.
    using FinishHook = std::function<void(DriveSimulator &drive, const QString &command, bool failed)>;
    void addFinishHook(FinishHook hook) { finishHooks_.append(std::move(hook)); }

    // --- state --------------------------------------------------------------------------
    // The procedure running ("" when none) and the commands started so far.
    QString running() const { return running_; }
    QStringList started() const { return started_; }
    // The simulated absolute encoder's position, in counts.
    qint64 absolutePosition() const { return absolutePosition_; }
    void setAbsolutePosition(qint64 position) { absolutePosition_ = position; }
    // The encoder's range in counts: "NR" x 4 x "RX".
    static qint64 absoluteRange(const DriveSimulator &drive);

    // Hardware inputs.
    void setEnableInput(DriveSimulator &drive, bool active);
    void setInhibitInput(DriveSimulator &drive, bool active);
    void setRunInput(DriveSimulator &drive, bool active);
    bool enableInput() const { return enable_; }
    bool inhibitInput() const { return inhibit_; }
    bool runInput(const DriveSimulator &drive) const;
    bool powerStageOn(const DriveSimulator &drive) const;
    bool pcControl(const DriveSimulator &drive) const;

    // --- engine -------------------------------------------------------------------------
    // Forgets any running procedure and takes the inputs from the words as they are now.
    void reset(const DriveSimulator &drive);
    // Ends a procedure whose time has come.
    void advance(DriveSimulator &drive, qint64 nowMs);
    // Handles a command of this class; false leaves it to the word table. `body` gets what
    // goes between the echo and the line end.
    bool handle(DriveSimulator &drive, const QString &key, bool bare, const QString &argument,
                qint64 nowMs, QByteArray *body);

private:
    QByteArray start(DriveSimulator &drive, const QString &command, qint64 nowMs);
    void finish(DriveSimulator &drive);
    void updateEnableBit(DriveSimulator &drive);

    QHash<QString, ProcedureBehaviour> behaviours_;
    quint32 stickyBits_ = 0;
    QList<FinishHook> finishHooks_;

    QString running_;
    qint64 endsAtMs_ = 0;
    bool endless_ = false;
    bool failNow_ = false;   // a motion procedure started without ENABLE
    QStringList started_;

    bool enable_ = false;
    bool inhibit_ = false;

    qint64 absolutePosition_ = 0;
    qint32 pendingPosition_ = 0;   // the value of the "PZ" procedure running
};

} // namespace quorra::sim
