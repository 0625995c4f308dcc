#pragma once
// A simulated servo drive speaking the ASCII command language. Bytes from the program go in
// with receive(); the drive's answer comes out of takeOutput(), each byte with the time at
// which it reaches the program. The engine has no clock and no I/O of its own: SimPort runs
// it in-process on the program clock, drivesim on a pseudo-terminal in real time.
#include "DriveProcedures.h"
#include "DriveProfile.h"
#include "DriveWordSpec.h"
#include "ScopeAcquisition.h"
#include "SequenceStore.h"
#include "ServoLoopCommands.h"
#include "SimFaults.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>

namespace quorra::sim {

class DriveSimulator {
public:
    // Handler of a command outside the word table. Gets the argument text (empty for the
    // bare mnemonic) and returns what goes between the echo and the line end: "" when done,
    // ":" + digits for a value (see valueText), "?" to reject.
    using CommandHandler = std::function<QByteArray(const QString &argument)>;

    explicit DriveSimulator(const DriveProfile &profile = DriveProfile::defaultProfile());
    // The oscilloscope's commands refer to the drive they belong to.
    DriveSimulator(const DriveSimulator &) = delete;
    DriveSimulator &operator=(const DriveSimulator &) = delete;

    // --- the line -----------------------------------------------------------------------
    // Milliseconds as microseconds; "for ever" stays for ever.
    static qint64 toUs(qint64 ms)
    {
        constexpr qint64 most = std::numeric_limits<qint64>::max() / 1000;
        return ms >= most ? std::numeric_limits<qint64>::max() : ms * 1000;
    }
    // Times are the program's clock, in milliseconds, or in microseconds for the ...Us forms.
    // Bytes sent by the program, reaching the drive's side of the line at nowMs (throttled:
    // each character takes in no sooner than the line can carry it after the one before).
    void receive(const QByteArray &data, qint64 nowMs) { receiveUs(data, toUs(nowMs)); }
    void receiveUs(const QByteArray &data, qint64 nowUs);
    // The output bytes due by nowMs, removed from the queue.
    QByteArray takeOutput(qint64 nowMs) { return takeOutputUs(toUs(nowMs)); }
    QByteArray takeOutputUs(qint64 nowUs);
    // Delivery time of the next waiting output byte (rounded up to the millisecond); -1 when
    // nothing waits.
    qint64 nextOutputTime() const;
    qint64 nextOutputTimeUs() const;
    // The next time something happens on the line: an output byte due or a received
    // character fully taken in; -1 when neither waits.
    qint64 nextEventTime() const;
    qint64 nextEventTimeUs() const;
    int pendingOutputCount() const { return int(output_.size()); }
    // Drops output that is due by nowMs (what the program's receive buffer would hold).
    void discardOutput(qint64 nowMs);
    void discardAllOutput() { output_.clear(); }
    // The drive sends these bytes of its own accord at nowMs, outside any command (timed as
    // its replies are): a reply left from before the program opened the line, for example.
    void sendUnasked(const QByteArray &bytes, qint64 nowMs);

    // The program's line settings ("9600,N,8,1"). Empty: assumed to match the drive's.
    void setLineSettings(const QString &settings) { lineSettings_ = settings; }
    QString lineSettings() const { return lineSettings_; }
    // True when the program's settings are this drive's rate with N,8,1.
    bool lineMatches() const;

    // The drive's own rate (default 19200); "BD" changes it too.
    void setBaudRate(int baud) { baud_ = baud; }
    int baudRate() const { return baud_; }

    // When on, both directions are timed at 10 bits per character at the drive's rate, to the
    // microsecond: a command is taken in character by character and each reply character
    // leaves one character time after the one before. Off, a reply is due at once.
    void setThrottle(bool on) { throttle_ = on; }
    bool throttle() const { return throttle_; }

    // --- address --------------------------------------------------------------------------
    void setAddress(int address) { address_ = address; }
    int address() const { return address_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool on) { selected_ = on; }

    // --- drive words ------------------------------------------------------------------------
    // Puts every word back to the table's and the profile's values (address, rate and
    // faults are left alone).
    void setProfile(const DriveProfile &profile);
    const DriveProfile &profile() const { return profile_; }
    void resetWords();

    bool hasWord(const QString &mnemonic) const { return words_.contains(mnemonic); }
    // Value of a word, sign-extended for a signed word; 0 for an unknown word.
    qint64 value(const QString &mnemonic) const;
    // Sets a known word (the value is cut to its width); false for an unknown mnemonic.
    bool setValue(const QString &mnemonic, qint64 value);
    // Adds a word or replaces its row; the value becomes the row's default.
    void defineWord(const DriveWordSpec &def);
    DriveWordSpec wordSpec(const QString &mnemonic) const;

    // Adds a command outside the word table (procedures, transfers...). Replaces one of
    // the same mnemonic.
    void addCommand(const QString &mnemonic, CommandHandler handler);

    // --- procedures and hardware inputs ------------------------------------------------
    // Long procedures ("ST", "AP", ... with "PS"), ENABLE, INHIBIT and RUN, the power stage
    // ("MA") and control by the PC ("MS1", "MS0"), the fault reset "RZ". Their settings are
    // kept by setProfile and resetWords; a running procedure is forgotten.
    DriveProcedures &procedures() { return procedures_; }
    const DriveProcedures &procedures() const { return procedures_; }
    void setEnableInput(bool active) { procedures_.setEnableInput(*this, active); }
    void setInhibitInput(bool active) { procedures_.setInhibitInput(*this, active); }
    void setRunInput(bool active) { procedures_.setRunInput(*this, active); }

    // --- sequences ----------------------------------------------------------------------------
    // The 128 motion sequences of a positioner ("RD", "WR", "XC" to "XZ"); kept by
    // setProfile and resetWords.
    SequenceStore &sequences() { return sequences_; }
    const SequenceStore &sequences() const { return sequences_; }

    // --- cogging-torque table ("LC", "EC"; see ServoLoopCommands.h) -----------------------
    CoggingMemory &cogging() { return cogging_; }
    const CoggingMemory &cogging() const { return cogging_; }

    // --- oscilloscope -----------------------------------------------------------------------
    // "HR" (arm, completion) and "HU" (upload); its settings survive setProfile.
    ScopeAcquisition &scope() { return scope_; }
    const ScopeAcquisition &scope() const { return scope_; }

    // --- faults -----------------------------------------------------------------------------
    SimFaults &faults() { return faults_; }
    const SimFaults &faults() const { return faults_; }
    void setFaults(const SimFaults &f) { faults_ = f; }

    // --- recording --------------------------------------------------------------------------
    // Every byte received, at whatever rate it came.
    QByteArray received() const { return received_; }
    // The command lines (text before the carriage return) the drive understood at its
    // rate, whether it answered them or not. Empty lines are not listed.
    QStringList commands() const { return commands_; }
    void clearReceived() { received_.clear(); commands_.clear(); }

    // ":" followed by the value in upper-case hexadecimal, 4 digits for a 16-bit word and
    // 8 for a 32-bit one (a negative value in its two's complement).
    static QByteArray valueText(qint64 value, int width);
    // The rate of a "BD" argument (hexadecimal) when it is one the drive supports, else 0.
    static int baudFromCode(const QString &code);

private:
    struct Word {
        DriveWordSpec def;
        quint32 raw = 0;
    };
    struct OutByte {
        qint64 dueUs;
        char byte;
    };
    struct InByte {
        qint64 atUs;   // when the character has fully crossed the line
        char byte;
    };

    void takeIn(char c, qint64 atUs);
    void advanceInput(qint64 nowUs);
    void handleLine(const QByteArray &line, qint64 nowUs);
    QByteArray answer(const QString &key, bool bare, const QString &argument, bool *deselect,
                      int *newBaud);
    QByteArray readWord(const QString &key) const;
    QByteArray writeWord(const QString &key, const QString &argument);
    void queue(const QByteArray &bytes, qint64 nowUs);
    double charUs() const;
    static bool parseHex(const QString &text, int maxDigits, quint32 *value);

    DriveProfile profile_;
    QHash<QString, Word> words_;
    QHash<QString, CommandHandler> commandHandlers_;
    SimFaults faults_;
    DriveProcedures procedures_;
    SequenceStore sequences_;
    CoggingMemory cogging_;
    ScopeAcquisition scope_;

    QString lineSettings_;
    int baud_ = 19200;
    bool throttle_ = false;
    int address_ = 0;
    bool selected_ = true;

    QByteArray line_;
    QList<InByte> input_;     // throttled: characters still crossing the line to the drive
    double inLineFreeUs_ = 0; // when the last of them has crossed it
    QList<OutByte> output_;
    double lineFreeUs_ = 0;   // when the last queued byte has left the line (throttled)
    qint64 lastDueUs_ = 0;
    qint64 nowMs_ = 0;        // arrival time of the line being answered

    QByteArray received_;
    QStringList commands_;
};

} // namespace quorra::sim
