/*
 * Turns the program's bytes into command lines and the drive's answers into output bytes with due
 * times. receiveUs() feeds takeIn() directly or, when throttled, through input_; a carriage return
 * hands the line to handleLine(), answer() finds the reply, and queue() puts it in output_. Time
 * moves only with the times the caller passes in, so input still crossing the line is worked off
 * when data arrives or output is taken or discarded. Words live in words_ as raw bits, which
 * command handlers reach through value() and setValue().
 */
#include "DriveSimulator.h"
#include "MotionCommands.h"
#include "MotorCommands.h"
#include "SendSupport.h"
#include "SequenceStore.h"

#include <QtMath>
#include <algorithm>

namespace quorra::sim {

namespace {

constexpr int kMaxLine = 4096;        // a line without carriage return is dropped beyond this
constexpr double kBitsPerChar = 10.0; // start bit, 8 data bits, stop bit

quint32 maskFor(int width) { return width == 16 ? 0xFFFFu : 0xFFFFFFFFu; }

} // namespace

DriveSimulator::DriveSimulator(const DriveProfile &profile)
{
    // The words must exist before the installers run: setValue() does nothing for a mnemonic
    // missing from words_, and installMotionCommands() presets "SX" that way. The order of the
    // installers matters too, as a later addCommand() of the same mnemonic replaces the earlier
    // handler.
    setProfile(profile);
    installMotionCommands(*this);
    installSendSupport(*this);
    installSequenceStore(*this);
    installServoLoopCommands(*this);
    installMotorCommands(*this);
    scope_.install(*this);
}

// ---------------------------------------------------------------------------------------
// words

void DriveSimulator::setProfile(const DriveProfile &profile)
{
    profile_ = profile;
    resetWords();
}

void DriveSimulator::resetWords()
{
    words_.clear();
    for (const DriveWordSpec &def : driveWordTable())
        words_.insert(def.mnemonic, Word{def, quint32(quint64(def.defaultValue) & maskFor(def.width))});
    // A profile row replaces the table row of the same mnemonic, width and sign included. The
    // profile's values come after both, since setValue() needs the row and its width; values for
    // unknown mnemonics are dropped.
    for (const DriveWordSpec &def : profile_.words)
        words_.insert(def.mnemonic, Word{def, quint32(quint64(def.defaultValue) & maskFor(def.width))});
    for (auto it = profile_.values.cbegin(); it != profile_.values.cend(); ++it)
        setValue(it.key(), it.value());
    procedures_.reset(*this);
}

qint64 DriveSimulator::value(const QString &mnemonic) const
{
    const auto it = words_.constFind(mnemonic);
    if (it == words_.cend())
        return 0;
    if (!it->def.isSigned)
        return it->raw;
    // raw holds the bits without a sign, so 0xFFFF in a signed 16-bit word has to pass through
    // qint16 to come out as -1.
    return it->def.width == 16 ? qint64(qint16(quint16(it->raw))) : qint64(qint32(it->raw));
}

bool DriveSimulator::setValue(const QString &mnemonic, qint64 value)
{
    const auto it = words_.find(mnemonic);
    if (it == words_.end())
        return false;
    // 0x12345 put in a 16-bit word leaves 0x2345, and -1 leaves 0xFFFF.
    it->raw = quint32(quint64(value) & maskFor(it->def.width));
    return true;
}

void DriveSimulator::defineWord(const DriveWordSpec &def)
{
    words_.insert(def.mnemonic, Word{def, quint32(quint64(def.defaultValue) & maskFor(def.width))});
}

DriveWordSpec DriveSimulator::wordSpec(const QString &mnemonic) const
{
    // An unknown mnemonic gives a default row: no name, 16 bits, unsigned.
    return words_.value(mnemonic).def;
}

void DriveSimulator::addCommand(const QString &mnemonic, CommandHandler handler)
{
    commandHandlers_.insert(mnemonic, std::move(handler));
}

// ---------------------------------------------------------------------------------------
// the line

bool DriveSimulator::lineMatches() const
{
    if (lineSettings_.isEmpty())
        return true;
    const QStringList parts = lineSettings_.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int rate = parts[0].trimmed().toInt(&ok);
    return ok && rate == baud_
        && parts[1].trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0
        && parts[2].trimmed() == QLatin1String("8") && parts[3].trimmed() == QLatin1String("1");
}

double DriveSimulator::charUs() const
{
    // At 9600 this is about 1041.67 us. The lower bound of 1 avoids a division by zero and a
    // negative time.
    return kBitsPerChar * 1e6 / double(std::max(baud_, 1));
}

void DriveSimulator::receiveUs(const QByteArray &data, qint64 nowUs)
{
    received_ += data;
    if (!throttle_) {
        for (char c : data)
            takeIn(c, nowUs);
        return;
    }
    // Each character is fully in one character time after it began, and it begins no sooner
    // than the one before it has crossed the line.
    advanceInput(nowUs);
    // Older characters are taken in before this loop, since a "BD" among them changes the rate
    // that times the new ones.
    for (char c : data) {
        const double begin = std::max(double(nowUs), inLineFreeUs_);
        inLineFreeUs_ = begin + charUs();
        // At 19200, two characters sent at time 0 are in after 521 and 1042 us. Subtracting 1e-6
        // keeps rounding error in the running sum from pushing a whole microsecond up to the next
        // one.
        input_.append(InByte{qint64(std::ceil(inLineFreeUs_ - 1e-6)), c});
    }
    advanceInput(nowUs);
}

// Characters wait in order of arrival, so the first one not yet in ends the loop. Each is handed
// on with its own arrival time rather than nowUs, so a reply is timed from its carriage return
// however late the caller polls.
void DriveSimulator::advanceInput(qint64 nowUs)
{
    int n = 0;
    while (n < input_.size() && input_[n].atUs <= nowUs) {
        const InByte in = input_[n++];
        takeIn(in.byte, in.atUs);
    }
    input_.remove(0, n);
}

void DriveSimulator::takeIn(char c, qint64 atUs)
{
    if (!lineMatches()) {
        // At another rate the drive sees only noise: it answers nothing and keeps nothing.
        line_.clear();
        return;
    }
    if (c == '\r') {
        const QByteArray line = line_;
        line_.clear();
        handleLine(line, atUs);
    } else if (line_.size() < kMaxLine) {
        line_.append(c);
    } else {
        // The character that does not fit is dropped with the line; those after it start a new
        // one.
        line_.clear();
    }
}

QByteArray DriveSimulator::takeOutputUs(qint64 nowUs)
{
    // A carriage return that has crossed the line by now may still have to produce its reply, and
    // part of that reply may already be due.
    advanceInput(nowUs);
    QByteArray out;
    int n = 0;
    while (n < output_.size() && output_[n].dueUs <= nowUs)
        out.append(output_[n++].byte);
    output_.remove(0, n);
    return out;
}

qint64 DriveSimulator::nextOutputTimeUs() const
{
    return output_.isEmpty() ? -1 : output_.first().dueUs;
}

qint64 DriveSimulator::nextOutputTime() const
{
    const qint64 us = nextOutputTimeUs();
    // Rounding up keeps a caller that waits until this time from coming too early: 1000 us gives 1
    // ms, 1001 us gives 2.
    return us < 0 ? -1 : (us + 999) / 1000;
}

qint64 DriveSimulator::nextEventTimeUs() const
{
    const qint64 out = nextOutputTimeUs();
    const qint64 in = input_.isEmpty() ? -1 : input_.first().atUs;
    if (out < 0)
        return in;
    return in < 0 ? out : std::min(in, out);
}

qint64 DriveSimulator::nextEventTime() const
{
    const qint64 us = nextEventTimeUs();
    return us < 0 ? -1 : (us + 999) / 1000;
}

void DriveSimulator::discardOutput(qint64 nowMs)
{
    const qint64 nowUs = toUs(nowMs);
    // Commands that arrived by now are still carried out; only their output is dropped.
    advanceInput(nowUs);
    int n = 0;
    while (n < output_.size() && output_[n].dueUs <= nowUs)
        ++n;
    output_.remove(0, n);
}

void DriveSimulator::sendUnasked(const QByteArray &bytes, qint64 nowMs)
{
    queue(bytes, toUs(nowMs));
}

void DriveSimulator::queue(const QByteArray &bytes, qint64 nowUs)
{
    // Starting no earlier than the last due time keeps a new reply behind one that a fault has
    // delayed, and keeps output_ sorted by time.
    const qint64 start = std::max(nowUs, lastDueUs_);
    const bool split = faults_.splitChars > 0;
    for (int i = 0; i < bytes.size(); ++i) {
        qint64 earliest = start;
        // With splitChars 4 and splitDelayMs 20, bytes 0 to 3 go at start, bytes 4 to 7 go 20 ms
        // later and bytes 8 to 11 go 40 ms later. A negative delay counts as none.
        if (split)
            earliest += qint64(i / faults_.splitChars) * std::max(faults_.splitDelayMs, 0) * 1000;
        // Only a '>' at the very end is held back; one inside the echo is left alone.
        if (faults_.promptDelayMs > 0 && bytes[i] == '>' && i == bytes.size() - 1)
            earliest += qint64(faults_.promptDelayMs) * 1000;
        qint64 due = earliest;
        if (throttle_) {
            // Each character leaves one character time after the line is free for it.
            const double begin = std::max(double(earliest), lineFreeUs_);
            lineFreeUs_ = begin + charUs();
            due = qint64(std::ceil(lineFreeUs_ - 1e-6));
        }
        due = std::max(due, lastDueUs_);
        lastDueUs_ = due;
        output_.append(OutByte{due, bytes[i]});
    }
}

// ---------------------------------------------------------------------------------------
// commands

bool DriveSimulator::parseHex(const QString &text, int maxDigits, quint32 *value)
{
    if (text.isEmpty())
        return false;
    quint64 v = 0;
    int significant = 0;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        int d = 0;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else
            return false;
        // Leading zeros do not count: with maxDigits 4, "00001A" gives 0x1A but "10000" is
        // refused. *value is written only on success.
        if (significant > 0 || d != 0)
            ++significant;
        if (significant > maxDigits)
            return false;
        v = (v << 4) | quint64(d);
    }
    *value = quint32(v);
    return true;
}

QByteArray DriveSimulator::valueText(qint64 value, int width)
{
    const quint32 raw = quint32(quint64(value) & maskFor(width));
    return ':' + QByteArray::number(raw, 16).toUpper().rightJustified(width / 4, '0');
}

int DriveSimulator::baudFromCode(const QString &code)
{
    quint32 rate = 0;
    if (!parseHex(code, 8, &rate))
        return 0;
    // The code is the rate itself in hexadecimal: "2580" is 9600, while "9600" reads as 38400 and
    // gives 0.
    static const quint32 rates[] = {1200, 2400, 4800, 9600, 19200};
    return std::find(std::begin(rates), std::end(rates), rate) != std::end(rates) ? int(rate) : 0;
}

QByteArray DriveSimulator::readWord(const QString &key) const
{
    const auto it = words_.constFind(key);
    if (it == words_.cend())
        return "?";
    return valueText(it->raw, it->def.width);
}

QByteArray DriveSimulator::writeWord(const QString &key, const QString &argument)
{
    const auto it = words_.find(key);
    if (it == words_.end())
        return "?";
    quint32 v = 0;
    // An argument wider than the word is refused rather than cut.
    if (!parseHex(argument, it->def.width / 4, &v))
        return "?";
    it->raw = v & maskFor(it->def.width);
    return "";
}

void DriveSimulator::handleLine(const QByteArray &line, qint64 nowUs)
{
    const qint64 nowMs = nowUs / 1000;
    if (line.isEmpty())
        return;
    const QString text = QString::fromLatin1(line);
    commands_ << text;
    // Time passes for the drive's procedures whether it answers or not.
    procedures_.advance(*this, nowMs);
    nowMs_ = nowMs;
    // A silent drive still records the line and lets its procedures advance, but the command
    // itself is not carried out.
    if (faults_.silent)
        return;

    // Split into mnemonic and argument. The indexed words take their value after a comma.
    const QString head = QString::fromLatin1(line.left(3).toUpper());   // ASCII letters only
    QString key = head.left(2);
    QString argument = text.mid(2);
    bool hasArgument = !argument.isEmpty();
    // "KZ1,1A" gives key KZ1 and argument 1A, and "KZ1" alone reads the word. With another
    // character in place of the comma the digit belongs to the argument: "TM12" writes 12 to "TM".
    if (head.size() == 3 && isIndexedMnemonic(head) && (line.size() == 3 || line[3] == ',')) {
        key = head;
        hasArgument = line.size() > 3;
        argument = text.mid(4);
    }

    QByteArray out = faults_.garbage + line;
    if (!selected_) {
        // Deselected: only "AD" with our own address is answered; the rest is echoed.
        quint32 a = 0;
        if (key != QLatin1String("AD") || !hasArgument || !parseHex(argument, 4, &a)
            || int(a) != address_) {
            queue(out, nowUs);
            return;
        }
        selected_ = true;
    }

    bool deselect = false;
    int newBaud = 0;
    const QByteArray body = faults_.rejected.contains(key)
        ? QByteArray("?")
        : answer(key, !hasArgument, argument, &deselect, &newBaud);
    // Another address was called: the echo goes out alone, without line end or prompt.
    if (deselect) {
        selected_ = false;
        queue(out, nowUs);
        return;
    }
    out += body;
    out += "\r\n";
    if (!faults_.noPrompt)
        out += '>';
    queue(out, nowUs);
    // Changed only after queue() has timed the reply, so the answer to "BD" still leaves at the
    // old rate.
    if (newBaud > 0)
        baud_ = newBaud;
}

QByteArray DriveSimulator::answer(const QString &key, bool bare, const QString &argument,
                                  bool *deselect, int *newBaud)
{
    // The order of the checks decides who answers: address and rate first, then installed
    // handlers, then the procedures, and last the word table. A handler therefore hides a table
    // word of the same mnemonic.
    if (key == QLatin1String("AD")) {
        if (bare)
            return valueText(address_, 16);
        quint32 a = 0;
        if (!parseHex(argument, 4, &a))
            return "?";
        if (int(a) != address_)
            *deselect = true;
        return "";
    }
    if (key == QLatin1String("BD")) {
        if (bare)
            return valueText(baud_, 16);
        const QString code = argument.startsWith(QLatin1Char(' ')) ? argument.mid(1) : argument;
        const int rate = baudFromCode(code);
        if (rate == 0)
            return "?";
        *newBaud = rate;
        return "";
    }
    // Only reading "DC" is refused under this fault; writing it goes on below.
    if (key == QLatin1String("DC") && bare && faults_.dcQuery)
        return "?";
    const auto handler = commandHandlers_.constFind(key);
    if (handler != commandHandlers_.cend())
        return (*handler)(bare ? QString() : argument);
    QByteArray body;
    if (procedures_.handle(*this, key, bare, argument, nowMs_, &body))
        return body;
    if (!profile_.answersWord(key))
        return "?";   // a word this kind of drive does not have
    return bare ? readWord(key) : writeWord(key, argument);
}

} // namespace quorra::sim
