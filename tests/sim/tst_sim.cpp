/*
 * Drives a simulated serial drive in three ways: command bytes handed straight to DriveSimulator
 * with a timestamp, the same bytes through SimPort under a fake clock, and a separate drivesim
 * process on a pseudo-terminal. An accepted line is echoed and closed with CR, LF and ">", a
 * refused one gets "?" before that ending, and a deselected drive gives the bare echo. Functions
 * ending in _data build the rows for their namesake, and Qt Test runs the namesake once per row,
 * so a simulator's state carries over within one row and not between rows. Procedures and line
 * pacing follow the timestamp passed in; the oscilloscope and SimPort follow the fake clock.
 */
#include "DriveProfile.h"
#include "DriveSimulator.h"
#include "SimPort.h"
#include "platform/Clock.h"
#include "link/DriveCommands.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace quorra;
using namespace quorra::sim;

namespace {

// As the "now" of takeOutput this lies beyond any due time, so a throttled or delayed reply is
// collected whole without stepping through time.
constexpr qint64 kEver = std::numeric_limits<qint64>::max();

// Sends one line and returns everything the drive answers to it.
QByteArray ask(DriveSimulator &d, const QByteArray &command, qint64 now = 0)
{
    // The carriage return is what makes the drive act on the line. With the default time of 0,
    // successive calls happen at the same instant, so tests about durations must pass their own
    // timestamps.
    d.receive(command + '\r', now);
    return d.takeOutput(kEver);
}

// Row selector for faultsThroughSimPort, which turns each value into settings of the simulator's
// fault switches.
enum class Fault { None, Silent, Reject, NoPrompt, Split, Garbage };

// What a reader of the port gets: the pieces as they arrive, up to ">" or a 1 s silence.
struct Gathered {
    QByteArrayList pieces;
    QByteArray all;
    qint64 elapsedMs = 0;
};

// Fake time moves while the port waits, so the elapsed time is simulated and exact. It includes
// the final silent wait: a reply without ">" that arrives at once yields 1000 ms, not 0.
Gathered gather(SimPort &port, FakeClock &clock)
{
    Gathered g;
    const qint64 start = clock.nowMs();
    while (!g.all.contains('>')) {
        // The second is granted anew for each piece, so a reply split by 50 ms gaps never runs
        // into it, however many pieces there are.
        if (!port.waitForInput(1000))
            break;
        // Taking whatever has arrived after each wait is what keeps the piece boundaries visible;
        // pieces due at different times stay separate entries.
        const QByteArray piece = port.input();
        g.pieces << piece;
        g.all += piece;
    }
    g.elapsedMs = clock.nowMs() - start;
    return g;
}

} // namespace

// Registers the enum with the meta-type system so that a test table can hold it as a column. The
// macro has to stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

class TstSim : public QObject {
    Q_OBJECT
private slots:
    // ---- oscilloscope -------------------------------------------------------------------------

    void uploadReplyCarriesTheWholeBuffer()
    {
        DriveSimulator d;
        // Three code fields of five bits: the lowest belongs to channel 0 (code 0), the next to
        // channel 1 (code 1), the third to channel 2 (code 3). The value is 3072 + 32 = 3104, and
        // "HU2" below therefore delivers samples of code 3.
        d.setValue(QStringLiteral("HC"), (3 << 10) | (1 << 5) | 0);
        const QByteArray reply = ask(d, "HU2");
        // 4 characters of "HU2:", 1024 samples of 5 characters and 3 characters of line end and
        // prompt: 4 + 5120 + 3 = 5127. The last sample keeps its blank too, which the check on the
        // ending confirms.
        QCOMPARE(reply.size(), 5127);
        QVERIFY(reply.startsWith("HU2:"));
        QVERIFY(reply.endsWith(" \r\n>"));
        // Sample i of channel 3 (code 3): four upper-case digits and a blank each.
        for (int i : {0, 1, 100, 1023}) {
            // The cast to unsigned keeps a negative sample at four digits: -4096 becomes F000.
            // Sample i starts at 4 + 5 * i, so sample 100 is at offset 504.
            const quint16 v = quint16(quorra::sim::ScopeAcquisition::defaultSample(2, 3, i));
            QCOMPARE(reply.mid(4 + 5 * i, 5), QByteArray::number(v, 16).toUpper().rightJustified(4, '0') + ' ');
        }
        // Pins the built-in curve at two points, so that a changed curve is noticed here even
        // though the loop above compares the reply with the same function.
        QCOMPARE(quorra::sim::ScopeAcquisition::defaultSample(0, 0, 0), qint16(-4096));
        QCOMPARE(quorra::sim::ScopeAcquisition::defaultSample(0, 0, 127), qint16(4032));
        // Channel numbers count from 0, so 3 is already out of range, and a missing number is
        // refused as well.
        QCOMPARE(ask(d, "HU3"), QByteArray("HU3?\r\n>"));
        QCOMPARE(ask(d, "HU"), QByteArray("HU?\r\n>"));
        d.scope().setSampleFunction([](int channel, int code, int i) { return qint16(-(channel + code + i)); });
        // Channel 1 still has code 1 from the "HC" value, so the first samples are -(1 + 1 + 0) =
        // -2 and -(1 + 1 + 1) = -3, printed as FFFE and FFFD.
        QCOMPARE(ask(d, "HU1").mid(4, 10), QByteArray("FFFE FFFD "));
    }

    void acquisitionCompletesAfterItsTime_data()
    {
        QTest::addColumn<qint64>("period");   // "HT"
        QTest::addColumn<qint64>("setMs");    // -1: the default
        QTest::addColumn<qint64>("doneMs");
        // The period counts in steps of 0.5 ms: 1024 samples at one step take 512 ms. In the next
        // row 0x14 is 20 steps or 10 ms, which would need 10240 ms and is cut to the 2000 ms cap.
        QTest::newRow("0.5 ms: 512 ms") << qint64(1) << qint64(-1) << qint64(512);
        QTest::newRow("10 ms: capped at 2 s") << qint64(0x14) << qint64(-1) << qint64(2000);
        QTest::newRow("set by a test") << qint64(0x14) << qint64(300) << qint64(300);
    }

    void acquisitionCompletesAfterItsTime()
    {
        QFETCH(qint64, period);
        QFETCH(qint64, setMs);
        QFETCH(qint64, doneMs);
        // The commands below are sent with the default timestamp 0, so the progress seen here
        // comes from the fake clock alone. ScopedClock holds a pointer to it, so the clock is
        // declared first and destroyed last.
        FakeClock fake;
        ScopedClock scoped(&fake);
        DriveSimulator d;
        QCOMPARE(ask(d, "HR"), QByteArray("HR:0000\r\n>"));   // idle
        // The period and the override are in place before the arming command, which starts the
        // measured time. An override of -1 leaves the duration derived from the period.
        d.setValue(QStringLiteral("HT"), period);
        d.scope().setAcquisitionMs(setMs);
        QCOMPARE(ask(d, "HR20D"), QByteArray("HR20D\r\n>"));
        // The digits after "HR" are hexadecimal, and a bare "HR" only asks for the state.
        QCOMPARE(d.scope().lastArmValue(), 0x20D);
        // Brackets the end: one millisecond early the acquisition must still report 0001, at
        // exactly doneMs it must report 0000.
        fake.advance(doneMs - 1);
        QCOMPARE(ask(d, "HR"), QByteArray("HR:0001\r\n>"));
        fake.advance(1);
        QCOMPARE(ask(d, "HR"), QByteArray("HR:0000\r\n>"));
        // Held, it runs on; released, it is complete again.
        d.scope().setHold(true);
        QCOMPARE(ask(d, "HR"), QByteArray("HR:0001\r\n>"));
        d.scope().setHold(false);
        QCOMPARE(ask(d, "HR"), QByteArray("HR:0000\r\n>"));
        QCOMPARE(ask(d, "HRXY"), QByteArray("HRXY?\r\n>"));
    }
    // --- reply format -----------------------------------------------------------------
    void replyFormat_data()
    {
        // An empty word means the row sets nothing beforehand and its value column is ignored; the
        // reply then shows the default of the profile.
        QTest::addColumn<QString>("word");
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("reply");

        QTest::newRow("16-bit read") << QString() << 0LL << QByteArray("VL") << QByteArray("VL:07AE\r\n>");
        QTest::newRow("32-bit read") << QString() << 0LL << QByteArray("RX") << QByteArray("RX:00000400\r\n>");
        QTest::newRow("32-bit serial number") << QString() << 0LL << QByteArray("SN") << QByteArray("SN:0001E0F3\r\n>");
        QTest::newRow("status word 16-bit") << QString() << 0LL << QByteArray("SS") << QByteArray("SS:0448\r\n>");
        QTest::newRow("16-bit signed default") << QString() << 0LL << QByteArray("PM") << QByteArray("PM:AAAA\r\n>");
        // Negative values print as two's complement at the width of the word: -1 takes four digits
        // in a 16-bit word and eight in a 32-bit one.
        QTest::newRow("16-bit -1") << "VM" << -1LL << QByteArray("VM") << QByteArray("VM:FFFF\r\n>");
        QTest::newRow("32-bit -1") << "PZ" << -1LL << QByteArray("PZ") << QByteArray("PZ:FFFFFFFF\r\n>");
        QTest::newRow("32-bit -2") << "PZ" << -2LL << QByteArray("PZ") << QByteArray("PZ:FFFFFFFE\r\n>");
        QTest::newRow("family") << QString() << 0LL << QByteArray("FA") << QByteArray("FA:0000\r\n>");
        QTest::newRow("write") << QString() << 0LL << QByteArray("VL7AF") << QByteArray("VL7AF\r\n>");
        QTest::newRow("write zero") << QString() << 0LL << QByteArray("DC0") << QByteArray("DC0\r\n>");
        // The index digit belongs to the name of the word, so "KZ2" without a comma is a read; a
        // write needs the comma between index and value.
        QTest::newRow("indexed read") << "KZ2" << 0x1FLL << QByteArray("KZ2") << QByteArray("KZ2:001F\r\n>");
        QTest::newRow("indexed write") << QString() << 0LL << QByteArray("KZ1,1A") << QByteArray("KZ1,1A\r\n>");
        // The lookup ignores case, but the echo repeats the letters as they were sent.
        QTest::newRow("lower case") << QString() << 0LL << QByteArray("vl") << QByteArray("vl:07AE\r\n>");
        QTest::newRow("unknown mnemonic") << QString() << 0LL << QByteArray("QQ") << QByteArray("QQ?\r\n>");
        QTest::newRow("one letter") << QString() << 0LL << QByteArray("V") << QByteArray("V?\r\n>");
        QTest::newRow("not hex") << QString() << 0LL << QByteArray("VL7G") << QByteArray("VL7G?\r\n>");
        // A value that does not fit is refused, not cut: eight F digits are too wide for a 16-bit
        // word even though their low 16 bits would be a valid -1.
        QTest::newRow("too wide for 16 bits") << QString() << 0LL << QByteArray("VLFFFFFFFF") << QByteArray("VLFFFFFFFF?\r\n>");
        QTest::newRow("too wide for 32 bits") << QString() << 0LL << QByteArray("PZ123456789") << QByteArray("PZ123456789?\r\n>");
        // The width is judged by the value and not by the number of digits, so eight digits pass
        // here because 7AE fits in 16 bits.
        QTest::newRow("leading zeros fit") << QString() << 0LL << QByteArray("VL000007AE") << QByteArray("VL000007AE\r\n>");
        QTest::newRow("indexed without comma") << QString() << 0LL << QByteArray("KZ11A") << QByteArray("KZ11A?\r\n>");
        QTest::newRow("indexed empty value") << QString() << 0LL << QByteArray("KZ1,") << QByteArray("KZ1,?\r\n>");
        QTest::newRow("index without digit") << QString() << 0LL << QByteArray("KZ") << QByteArray("KZ?\r\n>");
        QTest::newRow("blank argument") << QString() << 0LL << QByteArray("VL 7AE") << QByteArray("VL 7AE?\r\n>");
    }
    void replyFormat()
    {
        QFETCH(QString, word);
        QFETCH(qlonglong, value);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, reply);
        DriveSimulator d;
        // Goes in through the simulator's own setter, so the reply format is tested without
        // relying on the write command.
        if (!word.isEmpty())
            QVERIFY(d.setValue(word, value));
        QCOMPARE(ask(d, command), reply);
    }

    void writeThenRead_data()
    {
        QTest::addColumn<QByteArray>("write");
        QTest::addColumn<QString>("word");
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QByteArray>("readReply");

        QTest::newRow("16-bit") << QByteArray("VL123") << "VL" << 0x123LL << QByteArray("VL:0123\r\n>");
        // The signedness of the word decides how the stored number reads back in the program: FFFE
        // becomes -2 in VL, while FFFF in SS stays 65535. On the line both look the same as what
        // was sent.
        QTest::newRow("16-bit negative") << QByteArray("VLFFFE") << "VL" << -2LL << QByteArray("VL:FFFE\r\n>");
        QTest::newRow("16-bit unsigned") << QByteArray("SSFFFF") << "SS" << 65535LL << QByteArray("SS:FFFF\r\n>");
        QTest::newRow("32-bit negative") << QByteArray("FPFFFFFFFE") << "FP" << -2LL << QByteArray("FP:FFFFFFFE\r\n>");
        QTest::newRow("32-bit small") << QByteArray("FP1") << "FP" << 1LL << QByteArray("FP:00000001\r\n>");
        // Sign extension starts from the width of the word, not from the number of digits sent.
        // Four F digits in a 32-bit word are therefore 65535, and -1 needs eight.
        QTest::newRow("16-bit -1 into 32-bit word stays 65535") << QByteArray("FPFFFF") << "FP" << 65535LL << QByteArray("FP:0000FFFF\r\n>");
        QTest::newRow("indexed") << QByteArray("KY2,2B") << "KY2" << 0x2BLL << QByteArray("KY2:002B\r\n>");
        // TM exists both as a plain word and with an index, and the comma tells them apart: "TM12"
        // stores 0x12 in the 16-bit TM, "TM1,12" stores it in the 32-bit TM1.
        QTest::newRow("TM with value 12, not TM1") << QByteArray("TM12") << "TM" << 0x12LL << QByteArray("TM:0012\r\n>");
        QTest::newRow("TM1 indexed") << QByteArray("TM1,12") << "TM1" << 0x12LL << QByteArray("TM1:00000012\r\n>");
    }
    void writeThenRead()
    {
        QFETCH(QByteArray, write);
        QFETCH(QString, word);
        QFETCH(qlonglong, value);
        QFETCH(QByteArray, readReply);
        DriveSimulator d;
        // Taken before the write, to show afterwards that a neighbour with a similar name was not
        // hit: TM1 when TM is written, KY1 when KY2 is written.
        const qint64 tm1 = d.value(QStringLiteral("TM1"));
        const qint64 ky1 = d.value(QStringLiteral("KY1"));
        QCOMPARE(ask(d, write), write + "\r\n>");
        QCOMPARE(d.value(word), value);
        // The bare word is the read command, so this checks the stored value a second time as it
        // appears on the line.
        QCOMPARE(ask(d, word.toLatin1()), readReply);
        if (word == QLatin1String("TM"))
            QCOMPARE(d.value(QStringLiteral("TM1")), tm1);
        if (word == QLatin1String("KY2"))
            QCOMPARE(d.value(QStringLiteral("KY1")), ky1);
    }

    void rejectedWriteKeepsValue()
    {
        DriveSimulator d;
        QCOMPARE(ask(d, "VL12345"), QByteArray("VL12345?\r\n>"));
        QCOMPARE(d.value(QStringLiteral("VL")), 0x7AE);
    }

    void emptyLinesAndPartialInput()
    {
        DriveSimulator d;
        // A lone carriage return is an empty line and yields neither an echo nor a prompt. A next
        // output time of -1 means that nothing is queued.
        d.receive("\r", 0);
        QCOMPARE(d.nextOutputTime(), -1);
        // Bytes wait in the simulator until a carriage return ends the line, so a command may
        // arrive over several calls.
        d.receive("V", 0);
        QCOMPARE(d.nextOutputTime(), -1);
        d.receive("L\r\r", 0);
        QCOMPARE(d.takeOutput(kEver), QByteArray("VL:07AE\r\n>"));
        // Neither the first empty line nor the one after "VL" counts as a command.
        QCOMPARE(d.commands(), QStringList{QStringLiteral("VL")});
    }

    void twoCommandsInOneWrite()
    {
        DriveSimulator d;
        // Both lines are processed within one call, and their replies queue up in the order of the
        // commands.
        d.receive("VL\rFA\r", 0);
        QCOMPARE(d.takeOutput(kEver), QByteArray("VL:07AE\r\n>FA:0000\r\n>"));
    }

    // --- address --------------------------------------------------------------------------
    void addressSelectsAndDeselects()
    {
        DriveSimulator d;
        // Setting the address leaves the drive selected, so it answers before any "AD" command has
        // been sent.
        d.setAddress(5);
        QVERIFY(d.isSelected());
        QCOMPARE(ask(d, "AD"), QByteArray("AD:0005\r\n>"));
        QCOMPARE(ask(d, "AD5"), QByteArray("AD5\r\n>"));
        // A foreign address gives the bare echo, with no line end and no prompt. Code that waits
        // for ">" after selecting another drive would run into its time-out.
        QCOMPARE(ask(d, "AD7"), QByteArray("AD7"));
        QVERIFY(!d.isSelected());
        // Deselected: every line is echoed and nothing more, "AD" of another address too.
        QCOMPARE(ask(d, "VL"), QByteArray("VL"));
        QCOMPARE(ask(d, "VL123"), QByteArray("VL123"));
        // The write that was echoed while deselected has not been carried out.
        QCOMPARE(d.value(QStringLiteral("VL")), 0x7AE);
        // Address 0 has no special role for a deselected drive: it stays silent apart from the
        // echo until its own address comes.
        QCOMPARE(ask(d, "AD0"), QByteArray("AD0"));
        QCOMPARE(ask(d, "AD"), QByteArray("AD"));
        QCOMPARE(ask(d, "AD5"), QByteArray("AD5\r\n>"));
        QVERIFY(d.isSelected());
        QCOMPARE(ask(d, "VL"), QByteArray("VL:07AE\r\n>"));
        QCOMPARE(ask(d, "ADF"), QByteArray("ADF"));
        // The preceding "ADF" deselected the drive again. "05" brings it back because the number
        // is compared, not the text.
        QCOMPARE(ask(d, "AD05"), QByteArray("AD05\r\n>"));
    }

    void badAddressArgumentIsRejected()
    {
        DriveSimulator d;
        // An argument that is no address is answered with "?" like any bad command and must leave
        // the selection as it was.
        QCOMPARE(ask(d, "ADX"), QByteArray("ADX?\r\n>"));
        QVERIFY(d.isSelected());
    }

    // --- line rate --------------------------------------------------------------------------
    void lineRate_data()
    {
        QTest::addColumn<int>("driveBaud");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("answered");
        QTest::newRow("same rate") << 19200 << "19200,N,8,1" << true;
        // With empty settings the drive has nothing to compare and answers as if the rates
        // matched, which is why tests that talk to it directly need no line settings.
        QTest::newRow("not told") << 19200 << QString() << true;
        QTest::newRow("other rate") << 19200 << "9600,N,8,1" << false;
        QTest::newRow("drive slower") << 4800 << "19200,N,8,1" << false;
        QTest::newRow("drive at 4800") << 4800 << "4800,N,8,1" << true;
        QTest::newRow("parity") << 19200 << "19200,E,8,1" << false;
        QTest::newRow("7 bits") << 19200 << "19200,N,7,1" << false;
        QTest::newRow("2 stop bits") << 19200 << "19200,N,8,2" << false;
        // Settings that cannot be read count as a mismatch, unlike empty ones.
        QTest::newRow("malformed") << 19200 << "fast" << false;
    }
    void lineRate()
    {
        QFETCH(int, driveBaud);
        QFETCH(QString, settings);
        QFETCH(bool, answered);
        DriveSimulator d;
        d.setBaudRate(driveBaud);
        d.setLineSettings(settings);
        // "AD7" is foreign to a drive left at its default address, so carrying it out deselects
        // the drive. The selection below thus shows whether the line was understood, independently
        // of the echo.
        QCOMPARE(ask(d, "AD7"), answered ? QByteArray("AD7") : QByteArray());
        QCOMPARE(d.isSelected(), !answered);
        // The raw record takes the bytes even at the wrong rate; the list of commands takes only
        // lines the drive could read.
        QCOMPARE(d.received(), QByteArray("AD7\r"));
        QCOMPARE(d.commands().size(), answered ? 1 : 0);
    }

    void wrongRateBytesDoNotJoinLaterLine()
    {
        DriveSimulator d;
        d.setLineSettings(QStringLiteral("9600,N,8,1"));
        // Sent at the wrong rate, these two characters must be dropped. If they stayed in the line
        // buffer, the carriage return sent later at the right rate would complete "VL" and produce
        // a reply.
        d.receive("VL", 0);
        d.setLineSettings(QStringLiteral("19200,N,8,1"));
        d.receive("\r", 0);
        QCOMPARE(d.takeOutput(kEver), QByteArray());
        QCOMPARE(ask(d, "VL"), QByteArray("VL:07AE\r\n>"));
    }

    void baudSwitchAfterReplyLine()
    {
        DriveSimulator d;
        d.setThrottle(true);
        d.setLineSettings(QStringLiteral("19200,N,8,1"));
        QCOMPARE(ask(d, "BD"), QByteArray("BD:4B00\r\n>"));
        // A blank before the argument is allowed for "BD", so the refusal is due to the number:
        // 0x1234 is 4660. The current rate 0x4B00 is 19200, and 0x2580 below is 9600.
        QCOMPARE(ask(d, "BD 1234"), QByteArray("BD 1234?\r\n>"));
        QCOMPARE(d.baudRate(), 19200);

        d.receive("BD 2580\r", 1000);
        // The command takes 8 characters of 10 bits to come in (4.17 ms), and the reply still
        // goes out at 19200: its ninth character at 1008.85 ms, its tenth at 1009.38 ms.
        QCOMPARE(d.takeOutput(1004), QByteArray());
        QCOMPARE(d.takeOutput(1009), QByteArray("BD 2580\r\n"));
        QCOMPARE(d.takeOutput(1010), QByteArray(">"));
        // The new rate is in force once the prompt has left; the prompt itself was still sent at
        // the old one.
        QCOMPARE(d.baudRate(), 9600);

        // The host side is still set to 19200 while the drive now listens at 9600, so this line is
        // lost.
        QCOMPARE(ask(d, "VL", 2000), QByteArray());
        d.setLineSettings(QStringLiteral("9600,N,8,1"));
        d.receive("VL\r", 3000);
        // 3 characters in (3.13 ms at 9600), then the ninth reply character at 3012.5 ms.
        QCOMPARE(d.takeOutput(3013), QByteArray("VL:07AE\r\n"));
        QCOMPARE(d.takeOutput(3014), QByteArray(">"));
        QCOMPARE(ask(d, "BD4B00", 4000), QByteArray("BD4B00\r\n>"));
        QCOMPARE(d.baudRate(), 19200);
    }

    void dcWord()
    {
        DriveSimulator d;
        QCOMPARE(ask(d, "DC"), QByteArray("DC:0001\r\n>"));
        QCOMPARE(ask(d, "DC0"), QByteArray("DC0\r\n>"));
        QCOMPARE(ask(d, "DC"), QByteArray("DC:0000\r\n>"));
        // This fault hits only the read: a write is still acknowledged and stored, so the result
        // has to be looked up through value().
        d.faults().dcQuery = true;
        QCOMPARE(ask(d, "DC"), QByteArray("DC?\r\n>"));
        QCOMPARE(ask(d, "DC1"), QByteArray("DC1\r\n>"));
        QCOMPARE(d.value(QStringLiteral("DC")), 1);
    }

    void profileAndExtensions()
    {
        DriveProfile p = DriveProfile::defaultProfile();
        // A value in the profile takes precedence over the word's own default, both at the start
        // and after resetWords() below.
        p.values[QStringLiteral("VE")] = 0x12345678;
        // Added at the end of the list, this entry determines the width: "ER" answers here with
        // eight digits, while a simulator with the default profile answers with four, as
        // procedureOutcomes shows.
        p.words << DriveWordSpec{QStringLiteral("ER"), 32, false, 0};
        DriveSimulator d(p);
        QCOMPARE(ask(d, "VE"), QByteArray("VE:12345678\r\n>"));
        QCOMPARE(ask(d, "ER"), QByteArray("ER:00000000\r\n>"));
        QCOMPARE(ask(d, "VL3"), QByteArray("VL3\r\n>"));
        // Returns to the profile, not to zero: VL goes from 3 back to 0x7AE, and VE keeps the
        // number the profile gave it.
        d.resetWords();
        QCOMPARE(d.value(QStringLiteral("VL")), 0x7AE);
        QCOMPARE(d.value(QStringLiteral("VE")), 0x12345678);

        // A word can also be added to a simulator that already exists; its default -3 reads back
        // as FFFD in 16 bits.
        d.defineWord({QStringLiteral("ZZ"), 16, true, -3});
        QCOMPARE(ask(d, "ZZ"), QByteArray("ZZ:FFFD\r\n>"));
        QCOMPARE(d.value(QStringLiteral("ZZ")), -3);
        // Setting an undefined word reports false and does not create it.
        QVERIFY(!d.setValue(QStringLiteral("YY"), 1));

        QStringList args;
        // The handler takes over "ST", which is otherwise a procedure. It receives the text after
        // the mnemonic; an empty result accepts the command, and returned bytes go between the
        // echo and the line end, so "?" makes a refusal.
        d.addCommand(QStringLiteral("ST"), [&args](const QString &a) {
            args << a;
            return a.isEmpty() ? QByteArray() : QByteArray("?");
        });
        QCOMPARE(ask(d, "ST"), QByteArray("ST\r\n>"));
        QCOMPARE(ask(d, "ST5"), QByteArray("ST5?\r\n>"));
        QCOMPARE(args, (QStringList{QString(), QStringLiteral("5")}));

        QVERIFY(DriveProfile::forFamily(0).has_value());
        QVERIFY(!DriveProfile::forFamily(7).has_value());
    }

    // --- faults through the port ---------------------------------------------------------
    void faultsThroughSimPort_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<qint64>("elapsedMs");

        QTest::newRow("none") << Fault::None << QByteArrayList{"VL:07AE\r\n>"} << qint64(0);
        // Nothing arrives at all, so the one wait of 1000 ms is the whole elapsed time and no
        // piece is recorded.
        QTest::newRow("silent") << Fault::Silent << QByteArrayList{} << qint64(1000);
        QTest::newRow("reject") << Fault::Reject << QByteArrayList{"VL?\r\n>"} << qint64(0);
        // Without ">" the reader waits out its time-out after the line end.
        QTest::newRow("no prompt") << Fault::NoPrompt << QByteArrayList{"VL:07AE\r\n"} << qint64(1000);
        // The 10 characters of the reply leave as 4, 4 and 2. The first piece is there at once and
        // the others follow 50 ms apart, so the prompt comes at 100 ms.
        QTest::newRow("split") << Fault::Split << QByteArrayList{"VL:0", "7AE\r", "\n>"} << qint64(100);
        // The stray bytes precede the reply without a gap, so the reader gets them in the same
        // piece and has to find the reply inside it.
        QTest::newRow("garbage") << Fault::Garbage << QByteArrayList{QByteArray("#\x01\xFF", 3) + "VL:07AE\r\n>"} << qint64(0);
    }
    void faultsThroughSimPort()
    {
        QFETCH(Fault, fault);
        QFETCH(QByteArrayList, pieces);
        QFETCH(qint64, elapsedMs);
        FakeClock fake;
        ScopedClock scoped(&fake);
        DriveSimulator d;
        switch (fault) {
        case Fault::None: break;
        case Fault::Silent: d.faults().silent = true; break;
        case Fault::Reject: d.faults().rejected = {QStringLiteral("VL")}; break;
        case Fault::NoPrompt: d.faults().noPrompt = true; break;
        case Fault::Split: d.faults().splitChars = 4; d.faults().splitDelayMs = 50; break;
        case Fault::Garbage: d.faults().garbage = QByteArray("#\x01\xFF", 3); break;
        }
        SimPort port(&d);
        // The port passes these settings on to the drive, which answers only if they agree with
        // its own 19200 baud.
        port.setSettings(QStringLiteral("19200,N,8,1"));
        QVERIFY(port.open());
        port.output("VL\r");
        const Gathered g = gather(port, fake);
        QCOMPARE(g.pieces, pieces);
        QCOMPARE(g.elapsedMs, elapsedMs);
        // The bytes reached the drive whatever the fault; even a silent one has received its
        // command.
        QCOMPARE(d.received(), QByteArray("VL\r"));
    }

    void rejectOnlyChosenMnemonics()
    {
        DriveSimulator d;
        // An indexed word is chosen with its index, so KZ1 is refused while KZ2 still answers. The
        // refused commands have no effect: KZ1 stays 0 and the drive remains selected.
        d.faults().rejected = {QStringLiteral("KZ1"), QStringLiteral("AD")};
        QCOMPARE(ask(d, "KZ1,5"), QByteArray("KZ1,5?\r\n>"));
        QCOMPARE(d.value(QStringLiteral("KZ1")), 0);
        QCOMPARE(ask(d, "KZ2"), QByteArray("KZ2:0000\r\n>"));
        QCOMPARE(ask(d, "AD0"), QByteArray("AD0?\r\n>"));
        QCOMPARE(ask(d, "VL"), QByteArray("VL:07AE\r\n>"));
    }

    void throttling_data()
    {
        QTest::addColumn<bool>("throttle");
        QTest::addColumn<int>("baud");
        QTest::addColumn<qint64>("firstMs");
        QTest::addColumn<qint64>("lastMs");
        QTest::newRow("off") << false << 9600 << qint64(0) << qint64(0);
        // "VL" and its carriage return come in (3 characters of 10 bits), then the 10 reply
        // characters go out: the first at 4 character times, the last at 13 (6.77 ms at
        // 19200, 13.54 ms at 9600, 108.3 ms at 1200), seen at the next whole millisecond.
        QTest::newRow("19200") << true << 19200 << qint64(3) << qint64(7);
        QTest::newRow("9600") << true << 9600 << qint64(5) << qint64(14);
        QTest::newRow("1200") << true << 1200 << qint64(34) << qint64(109);
    }
    void throttling()
    {
        QFETCH(bool, throttle);
        QFETCH(int, baud);
        QFETCH(qint64, firstMs);
        QFETCH(qint64, lastMs);
        FakeClock fake;
        ScopedClock scoped(&fake);
        DriveSimulator d;
        d.setThrottle(throttle);
        d.setBaudRate(baud);
        SimPort port(&d);
        port.setSettings(QStringLiteral("%1,N,8,1").arg(baud));
        QVERIFY(port.open());
        const qint64 t0 = fake.nowMs();
        port.output("VL\r");
        // This first wait moves the fake clock just as far as the first character needs, which is
        // checked before anything is read.
        QVERIFY(port.waitForInput(1000));
        QCOMPARE(fake.nowMs() - t0, firstMs);
        const Gathered g = gather(port, fake);
        // The prompt was the last byte, so nothing may be left behind it.
        QCOMPARE(port.input(), QByteArray());
        QCOMPARE(fake.nowMs() - t0, lastMs);
        QVERIFY(g.all.endsWith(">"));
        // The exact number of pieces is left open, because at higher rates more than one character
        // falls into the same millisecond.
        if (throttle)
            QVERIFY(g.pieces.size() > 1);
    }

    void throttlePacesBothDirectionsToTheMicrosecond()
    {
        DriveSimulator d;
        d.setThrottle(true);
        // 19200 baud, 10 bits a character: 520.83 us each way. "VL" and its carriage return
        // are in at 1562.5 us (1563 on the microsecond clock); the reply's characters follow
        // one character time apart.
        d.receiveUs("VL\r", 0);
        // The simulator moves on only when it is asked for output at a given time. The command is
        // therefore not recorded before a call at 1563 us or later has been made.
        QCOMPARE(d.takeOutputUs(1562), QByteArray());
        QVERIFY(d.commands().isEmpty());   // the carriage return is still on the line
        // The next event may be the end of an incoming line as well as an outgoing character.
        // Waiting only for output would skip the moment at which the command is carried out.
        QCOMPARE(d.nextEventTimeUs(), qint64(1563));
        QCOMPARE(d.takeOutputUs(1563), QByteArray());
        QCOMPARE(d.commands(), QStringList{"VL"});
        QCOMPARE(d.takeOutputUs(2083), QByteArray());
        // The first character is complete at 1563 + 520.83 = 2083.83 us and is handed out at the
        // next whole microsecond, 2084. The second follows at 2604.67, hence 2605.
        QCOMPARE(d.takeOutputUs(2084), QByteArray("V"));
        QCOMPARE(d.nextOutputTimeUs(), qint64(2605));
        // The tenth character is due at 1563 + 5208.33 = 6771.33 us, so at 6771 everything but the
        // prompt has come out.
        QCOMPARE(d.takeOutputUs(6771), QByteArray("L:07AE\r\n"));
        QCOMPARE(d.takeOutputUs(6772), QByteArray(">"));

        // Exchanges back to back do not drift: each costs its 13 characters of line time
        // (6770.8 us), rounded up to the microsecond once each way.
        qint64 t = 6772;
        for (int i = 0; i < 99; ++i) {
            // The next command starts in the very microsecond in which the last prompt left, so
            // any idle time or rounding per character would add up over the loop.
            d.receiveUs("VL\r", t);
            QByteArray got;
            while (!got.endsWith('>')) {
                // Stepping from event to event also passes the one at which the command is
                // complete; takeOutputUs then returns nothing and the loop goes on.
                t = d.nextEventTimeUs();
                QVERIFY(t > 0);
                got += d.takeOutputUs(t);
            }
            QCOMPARE(got, QByteArray("VL:07AE\r\n>"));
        }
        // Includes the first exchange above: 100 exchanges of 6772 us end at exactly 677200 us.
        QCOMPARE(t, qint64(100 * 6772));
    }

    // --- SimPort ------------------------------------------------------------------------------
    void simPortClosedAndAbsent()
    {
        FakeClock fake;
        ScopedClock scoped(&fake);
        DriveSimulator d;
        SimPort port(&d);
        // A closed port treats the calls differently: sending throws, reading returns nothing, and
        // waiting uses up its time before it returns false.
        QVERIFY_THROWS_EXCEPTION(CommPortError, port.output("VL\r"));
        QCOMPARE(port.input(), QByteArray());
        QVERIFY(!port.waitForInput(1000));
        // This compares the absolute reading of the clock, so it depends on the value at which the
        // fake clock starts as well as on the 1000 ms wait.
        QCOMPARE(fake.nowMs(), 2000);

        // Two ways for open() to fail without throwing: a port marked as absent, and number 9,
        // which has no port behind it.
        port.setPortPresent(3, false);
        port.setCommPort(3);
        QVERIFY(!port.open());
        QVERIFY(!port.isOpen());
        port.setCommPort(9);
        QVERIFY(!port.open());
        port.setCommPort(2);
        QVERIFY(port.open());
        QCOMPARE(port.commPort(), 2);
        // Failed attempts are not counted. The received record being empty also shows that the
        // output refused on the closed port never reached the drive.
        QCOMPARE(port.openCount(), 1);
        QVERIFY(d.received().isEmpty());
    }

    void simPortReadsInPieces()
    {
        FakeClock fake;
        ScopedClock scoped(&fake);
        DriveSimulator d;
        SimPort port(&d);
        port.setSettings(QStringLiteral("19200,N,8,1"));
        QVERIFY(port.open());
        port.output("VL\r");
        // Without throttling the whole reply is waiting as soon as output() returns, without any
        // clock step.
        QCOMPARE(port.inBufferCount(), 10);
        // A count limits how much is taken, and the rest stays in the buffer: 4 + 4 + 2
        // characters.
        QCOMPARE(port.input(4), QByteArray("VL:0"));
        QCOMPARE(port.input(4), QByteArray("7AE\r"));
        QCOMPARE(port.input(), QByteArray("\n>"));
        QCOMPARE(port.input(), QByteArray());

        port.output("VL\r");
        port.discardInput();
        QCOMPARE(port.inBufferCount(), 0);

        // Closing loses what the drive still sends.
        d.faults().splitChars = 2;
        d.faults().splitDelayMs = 10;
        port.output("VL\r");
        // Of five pieces due at 0 to 40 ms only the first can have arrived at this point. The 100
        // ms wait after reopening outlasts the last of them, so silence proves that they are gone.
        port.close();
        QVERIFY(port.open());
        QVERIFY(!port.waitForInput(100));
    }

    void simPortDiscardKeepsBytesStillOnTheWay()
    {
        FakeClock fake;
        ScopedClock scoped(&fake);
        DriveSimulator d;
        d.faults().splitChars = 5;
        d.faults().splitDelayMs = 20;
        SimPort port(&d);
        port.setSettings(QStringLiteral("19200,N,8,1"));
        QVERIFY(port.open());
        port.output("VL\r");
        // Discarding empties only what has arrived: "VL:07" is lost, while "AE" with the line end
        // and prompt comes 20 ms later and is still delivered. Code that discards before sending
        // can therefore still meet the tail of an older reply.
        port.discardInput();
        const Gathered g = gather(port, fake);
        QCOMPARE(g.all, QByteArray("AE\r\n>"));
    }

    void simPortTellsDriveTheLineSettings()
    {
        FakeClock fake;
        ScopedClock scoped(&fake);
        DriveSimulator d;
        SimPort port(&d);
        port.setSettings(QStringLiteral("9600,N,8,1"));
        QVERIFY(port.open());
        port.output("VL\r");
        QVERIFY(!port.waitForInput(1000));
        // New settings on an open port take effect without reopening it. The first command stays
        // unanswered for good, but both appear in the drive's record.
        port.setSettings(QStringLiteral("19200,N,8,1"));
        port.output("VL\r");
        QVERIFY(port.waitForInput(1000));
        QCOMPARE(port.input(), QByteArray("VL:07AE\r\n>"));
        QCOMPARE(d.received(), QByteArray("VL\rVL\r"));
    }

    void simPortDriveOnOnePortOnly()
    {
        FakeClock fake;
        ScopedClock scoped(&fake);
        DriveSimulator d;
        SimPort port;
        // The drive is wired to port 2 alone. Port 1 still exists and opens, but its output goes
        // nowhere, so a program searching for the drive sees a time-out there and not an open
        // error.
        port.onlyOnPort(2, &d);
        port.setPortPresent(5, false);
        port.setSettings(QStringLiteral("19200,N,8,1"));
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(port.isPortPresent(n), n != 5);

        port.setCommPort(1);
        QVERIFY(port.open());
        port.output("VL\r");
        QVERIFY(!port.waitForInput(1000));
        port.close();
        QVERIFY(d.received().isEmpty());

        port.setCommPort(2);
        QVERIFY(port.open());
        QCOMPARE(port.drive(), &d);
        port.output("VL\r");
        QVERIFY(port.waitForInput(1000));
        QCOMPARE(port.input(), QByteArray("VL:07AE\r\n>"));
    }

    void pumpRaisesOnCommAtThreshold_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("raised");
        // A threshold of 0 switches the event off; it does not mean "on any byte". The other rows
        // compare the threshold with the 10 characters of the reply, and an equal count is enough.
        QTest::newRow("off") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("whole reply") << 10 << true;
        QTest::newRow("more than waits") << 11 << false;
        QTest::newRow("100") << 100 << false;
    }
    void pumpRaisesOnCommAtThreshold()
    {
        QFETCH(int, threshold);
        QFETCH(bool, raised);
        FakeClock fake;
        ScopedClock scoped(&fake);
        DriveSimulator d;
        SimPort port(&d);
        port.setSettings(QStringLiteral("19200,N,8,1"));
        int events = 0;
        port.onComm = [&events] { ++events; };
        port.setRThreshold(threshold);
        QVERIFY(port.open());
        // With nothing waiting, pump() raises no event and says so in its result.
        QVERIFY(!port.pump());
        port.output("VL\r");
        QCOMPARE(port.pump(), raised);
        // One call raises at most one event, even when ten bytes wait at a threshold of 1. It
        // takes nothing from the buffer, so the handler can still read the whole reply.
        QCOMPARE(events, raised ? 1 : 0);
        QCOMPARE(port.inBufferCount(), 10);
    }

    void recordsEveryByteReceived()
    {
        DriveSimulator d;
        d.setAddress(1);
        // Covers an answered line, an empty one, a foreign address that deselects the drive, and
        // the start of a line that the next call completes.
        d.receive("VL\r\rAD3\rX", 0);
        // The length is given because the data holds a zero byte, at which a plain string literal
        // would end. The same goes for the expected values below.
        d.receive(QByteArray("Y\0\r", 3), 0);
        QCOMPARE(d.received(), QByteArray("VL\r\rAD3\rXY\0\r", 12));
        QCOMPARE(d.commands(), (QStringList{QStringLiteral("VL"), QStringLiteral("AD3"), QString::fromLatin1("XY\0", 3)}));
        // 10 characters answer "VL"; then come the bare echoes "AD3" and "XY" with its zero byte,
        // 3 each, because the drive is deselected by then.
        QCOMPARE(d.takeOutput(kEver), QByteArray("VL:07AE\r\n>AD3XY\0", 16));
        d.clearReceived();
        QVERIFY(d.received().isEmpty());
        QVERIFY(d.commands().isEmpty());
        // Silence concerns the output alone: the command is still recorded.
        d.faults().silent = true;
        d.receive("FA\r", 0);
        QCOMPARE(d.received(), QByteArray("FA\r"));
        QCOMPARE(d.commands(), QStringList{QStringLiteral("FA")});
        QCOMPARE(d.nextOutputTime(), -1);
    }

    // --- procedures ----------------------------------------------------------------------------
    void procedureIsBusyForItsTime_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("busyReply");
        // The running procedure shows as a single bit in the 32-bit state word "PS", and the rows
        // differ in which bit it is.
        QTest::newRow("ST") << QByteArray("ST") << QByteArray("PS:00000001\r\n>");
        QTest::newRow("AP") << QByteArray("AP") << QByteArray("PS:00000002\r\n>");
        QTest::newRow("CP2") << QByteArray("CP2") << QByteArray("PS:00000008\r\n>");
        QTest::newRow("SH") << QByteArray("SH") << QByteArray("PS:00000080\r\n>");
        QTest::newRow("phasing") << quorra::phasingCommand().toLatin1() << QByteArray("PS:00000100\r\n>");
        QTest::newRow("absolute reset") << quorra::absoluteResetCommand().toLatin1() << QByteArray("PS:00000200\r\n>");
        QTest::newRow("absolute centre") << quorra::absoluteCentreCommand().toLatin1() << QByteArray("PS:00000200\r\n>");
    }
    void procedureIsBusyForItsTime()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, busyReply);
        DriveSimulator d;
        // Without this input a procedure ends as failed, as the last row of procedureOutcomes
        // shows. The duration must be set before the start, too.
        d.setEnableInput(true);
        d.procedures().setAllDurationsMs(300);
        // The phasing command starts with the same letters as this word, so the value is kept to
        // prove that the command was not taken for a write.
        const qint64 ca = d.value(QStringLiteral("CA"));
        QCOMPARE(ask(d, command, 1000), command + "\r\n>");
        QCOMPARE(ask(d, "PS", 1000), busyReply);
        // Started at 1000 with 300 ms, the procedure is busy up to 1299 and over at 1300.
        QCOMPARE(ask(d, "PS", 1299), busyReply);
        QCOMPARE(ask(d, "PS", 1300), QByteArray("PS:00000000\r\n>"));
        // The record holds the command with its argument, such as "CP2".
        QCOMPARE(d.procedures().started(), QStringList{QString::fromLatin1(command)});
        QCOMPARE(d.value(QStringLiteral("CA")), ca);   // the phasing guard is no "CA" value
    }

    void procedureOutcomes_data()
    {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("faultBits");
        QTest::addColumn<QByteArray>("ps");
        QTest::addColumn<QByteArray>("er");
        QTest::newRow("success") << true << false << 0 << QByteArray("PS:00000000\r\n>") << QByteArray("ER:0000\r\n>");
        // Bit 0x8000 of "PS" marks the failed outcome. The fault word "ER" is separate: the next
        // row sets it although the procedure itself succeeds.
        QTest::newRow("failed") << true << true << 0 << QByteArray("PS:00008000\r\n>") << QByteArray("ER:0000\r\n>");
        QTest::newRow("EEPROM fault") << true << false << 0x10 << QByteArray("PS:00000000\r\n>") << QByteArray("ER:0010\r\n>");
        // The configured behaviour says success here, yet the outcome is a failure, because the
        // missing input overrides it.
        QTest::newRow("without ENABLE") << false << false << 0x20 << QByteArray("PS:00008000\r\n>") << QByteArray("ER:0020\r\n>");
    }
    void procedureOutcomes()
    {
        QFETCH(bool, enable);
        QFETCH(bool, failed);
        QFETCH(int, faultBits);
        QFETCH(QByteArray, ps);
        QFETCH(QByteArray, er);
        DriveSimulator d;
        d.setEnableInput(enable);
        // The members are the duration in ms, the failure flag and the fault bits. With 50 ms, the
        // questions at 60 find the procedure finished.
        d.procedures().setBehaviour(QStringLiteral("AT"), ProcedureBehaviour{50, failed, quint32(faultBits)});
        QCOMPARE(ask(d, "AT", 0), QByteArray("AT\r\n>"));
        QCOMPARE(ask(d, "PS", 60), ps);
        QCOMPARE(ask(d, "ER", 60), er);
        // "PS0" clears the outcome, "RZ" the fault words.
        d.setValue(QStringLiteral("EX"), 7);
        QCOMPARE(ask(d, "PS0", 70), QByteArray("PS0\r\n>"));
        QCOMPARE(ask(d, "PS", 70), QByteArray("PS:00000000\r\n>"));
        QCOMPARE(ask(d, "RZ", 70), QByteArray("RZ\r\n>"));
        QCOMPARE(d.value(QStringLiteral("ER")), 0);
        QCOMPARE(d.value(QStringLiteral("EX")), 0);
    }

    void procedureCommandsAndStateWord()
    {
        DriveSimulator d;
        // A duration of -1 never runs out: the procedure is still busy at 100000 ms and ends only
        // with the reset below.
        d.procedures().setBehaviour(QStringLiteral("ST"), ProcedureBehaviour{-1});
        d.procedures().setStickyStateBits(0x4000);
        d.setValue(QStringLiteral("PS"), 0xC000);
        QCOMPARE(ask(d, "ST", 0), QByteArray("ST\r\n>"));
        // One procedure at a time; a procedure command takes no argument.
        QCOMPARE(ask(d, "OF", 10), QByteArray("OF?\r\n>"));
        QCOMPARE(ask(d, "FE1", 10), QByteArray("FE1?\r\n>"));
        // The state word cannot be written freely: apart from a bare read, 0 is the argument that
        // is accepted.
        QCOMPARE(ask(d, "PS1", 10), QByteArray("PS1?\r\n>"));
        // "PS0" keeps the running procedure's bit and the sticky bits.
        QCOMPARE(ask(d, "PS0", 10), QByteArray("PS0\r\n>"));
        // Of the preset 0xC000 the outcome bit 0x8000 is gone and the sticky 0x4000 remains; with
        // bit 0x1 of the running "ST" that gives 4001.
        QCOMPARE(ask(d, "PS", 100000), QByteArray("PS:00004001\r\n>"));
        QCOMPARE(d.procedures().running(), QStringLiteral("ST"));
        // The reset also drops the running procedure, the sticky bits and the list of started
        // procedures, which is why that list is empty at the end although "ST" was started.
        d.resetWords();
        QVERIFY(d.procedures().running().isEmpty());
        QCOMPARE(ask(d, "PS", 100000), QByteArray("PS:00000000\r\n>"));
        // "CA" with any other argument is the configuration word.
        QCOMPARE(ask(d, "CA11", 0), QByteArray("CA11\r\n>"));
        QCOMPARE(d.value(QStringLiteral("CA")), 0x11);
        QVERIFY(d.procedures().started().isEmpty());
    }

    void absolutePositionProcedures()
    {
        DriveSimulator d;
        d.setValue(QStringLiteral("NR"), 16);
        d.setValue(QStringLiteral("RX"), 1024);
        d.procedures().setAllDurationsMs(50);
        d.procedures().setAbsolutePosition(12345);
        // The centre-set: half of 16 revolutions of 4 x 1024 counts, at the procedure's end.
        QCOMPARE(ask(d, quorra::absoluteCentreCommand().toLatin1(), 0), quorra::absoluteCentreCommand().toLatin1() + "\r\n>");
        // The position still has its old value because the procedure applies its result at the
        // end: 16 / 2 * 4 * 1024 = 32768.
        QCOMPARE(d.procedures().absolutePosition(), 12345);
        // This question does more than check the state: its timestamp carries the simulator past
        // the 50 ms. absolutePosition() takes no time, so without a later command it would still
        // show the old value.
        QCOMPARE(ask(d, "PS", 60), QByteArray("PS:00000000\r\n>"));
        QCOMPARE(d.procedures().absolutePosition(), 32768);
        QCOMPARE(ask(d, quorra::absoluteResetCommand().toLatin1(), 100), quorra::absoluteResetCommand().toLatin1() + "\r\n>");
        QCOMPARE(ask(d, "PS", 200), QByteArray("PS:00000000\r\n>"));
        QCOMPARE(d.procedures().absolutePosition(), 0);
        // "PZ" + value stores the value when it ends; a bare "PZ" reads it.
        QCOMPARE(ask(d, "PZFFFFFFF0", 300), QByteArray("PZFFFFFFF0\r\n>"));
        // The write is acknowledged at once but runs as a procedure with its own state bit, so a
        // program has to wait for "PS" to clear before it reads the value back.
        QCOMPARE(ask(d, "PS", 300), QByteArray("PS:00000400\r\n>"));
        QCOMPARE(ask(d, "PZ", 400), QByteArray("PZ:FFFFFFF0\r\n>"));
        // A failed set stores nothing.
        d.procedures().setBehaviour(QStringLiteral("PZ"), ProcedureBehaviour{10, true});
        // The failure does not show in the acknowledgement, which looks like that of a successful
        // set; it appears in "PS" afterwards.
        QCOMPARE(ask(d, "PZ5", 500), QByteArray("PZ5\r\n>"));
        QCOMPARE(ask(d, "PS", 600), QByteArray("PS:00008000\r\n>"));
        QCOMPARE(ask(d, "PZ", 600), QByteArray("PZ:FFFFFFF0\r\n>"));
        // "RL" reads the encoder kind; with any other argument it is refused.
        d.setValue(QStringLiteral("RL"), 1);
        QCOMPARE(ask(d, "RL", 700), QByteArray("RL:00000001\r\n>"));
        QCOMPARE(ask(d, "RL1", 700), QByteArray("RL1?\r\n>"));
        QCOMPARE(d.value(QStringLiteral("RL")), 1);
    }

    // "WF" programs the feedback from the configuration words; a failed one changes nothing.
    void feedbackProgrammingTakesTheConfigurationWords_data()
    {
        QTest::addColumn<QByteArray>("cx");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QByteArray>("ca");
        // The first six rows form two groups of three: the base is 0000 for TTL and 0010 for
        // SinCos, and in both the 120 variant adds 2 and the 60 variant adds 1.
        QTest::newRow("TTL") << QByteArray("CX0") << false << QByteArray("CA:0000\r\n>");
        QTest::newRow("TTL 120") << QByteArray("CX1") << false << QByteArray("CA:0002\r\n>");
        QTest::newRow("TTL 60") << QByteArray("CX2") << false << QByteArray("CA:0001\r\n>");
        QTest::newRow("SinCos") << QByteArray("CX3") << false << QByteArray("CA:0010\r\n>");
        QTest::newRow("SinCos 120") << QByteArray("CX4") << false << QByteArray("CA:0012\r\n>");
        QTest::newRow("SinCos 60") << QByteArray("CX5") << false << QByteArray("CA:0011\r\n>");
        QTest::newRow("absolute") << QByteArray("CX6") << false << QByteArray("CA:0014\r\n>");
        QTest::newRow("EnDat") << QByteArray("CX7") << false << QByteArray("CA:0118\r\n>");
        QTest::newRow("Hiperface") << QByteArray("CX8") << false << QByteArray("CA:0218\r\n>");
        QTest::newRow("stepper") << QByteArray("CXF") << false << QByteArray("CA:8000\r\n>");
        // An unknown code leaves "CA" alone but is no failure: the procedure still takes over the
        // other two words.
        QTest::newRow("unknown code") << QByteArray("CX9") << false << QByteArray("CA:0014\r\n>");
        QTest::newRow("failed") << QByteArray("CX7") << true << QByteArray("CA:0014\r\n>");
    }
    void feedbackProgrammingTakesTheConfigurationWords()
    {
        QFETCH(QByteArray, cx);
        QFETCH(bool, failed);
        QFETCH(QByteArray, ca);
        DriveSimulator d(*DriveProfile::named(QStringLiteral("WY1-a")));
        // Starting value that the rows "unknown code" and "failed" must still show at the end.
        d.setValue(QStringLiteral("CA"), 0x14);
        d.procedures().setBehaviour(QStringLiteral("WF"), ProcedureBehaviour{50, failed, 0});
        // These three words only prepare the change. "WF" then carries FX into FB, MX into MT and
        // the code in CX into CA, so they have to be sent before it.
        for (const QByteArray &line : {QByteArray("FX1"), QByteArray("MX1"), cx})
            QCOMPARE(ask(d, line, 0), line + "\r\n>");
        QCOMPARE(ask(d, "WF", 0), QByteArray("WF\r\n>"));
        QCOMPARE(ask(d, "CA", 10), QByteArray("CA:0014\r\n>"));   // still busy
        QCOMPARE(ask(d, "CA", 60), ca);
        // On failure none of the three targets changes, so a program never finds a half-programmed
        // feedback.
        QCOMPARE(ask(d, "FB", 60), failed ? QByteArray("FB:0000\r\n>") : QByteArray("FB:0001\r\n>"));
        QCOMPARE(ask(d, "MT", 60), failed ? QByteArray("MT:0000\r\n>") : QByteArray("MT:0001\r\n>"));
    }

    void inputsPowerStageAndPcControl()
    {
        DriveSimulator d;
        d.setValue(QStringLiteral("SS"), 0x408);
        // The command is acknowledged even though the input is missing, so the reply alone does
        // not tell whether the power stage came on.
        QCOMPARE(ask(d, "MA"), QByteArray("MA\r\n>"));
        QVERIFY(!d.procedures().powerStageOn(d));      // no ENABLE, no power stage
        d.setEnableInput(true);
        QCOMPARE(ask(d, "MS"), QByteArray("MS:0100\r\n>"));
        QCOMPARE(ask(d, "MA"), QByteArray("MA\r\n>"));
        // The power stage shows as bit 0x80 in the status word: 0x408 becomes 0x488, and the other
        // bits stay as set.
        QCOMPARE(ask(d, "SS"), QByteArray("SS:0488\r\n>"));
        // The inhibit input masks ENABLE in "MS" and also switches the power stage off. Releasing
        // it brings the ENABLE bit back.
        d.setInhibitInput(true);
        QCOMPARE(ask(d, "MS"), QByteArray("MS:0000\r\n>"));
        QCOMPARE(ask(d, "SS"), QByteArray("SS:0408\r\n>"));
        d.setInhibitInput(false);
        QCOMPARE(ask(d, "MS"), QByteArray("MS:0100\r\n>"));

        QCOMPARE(ask(d, "MS1"), QByteArray("MS1\r\n>"));
        QVERIFY(d.procedures().pcControl(d));
        QCOMPARE(ask(d, "MS0"), QByteArray("MS0\r\n>"));
        QVERIFY(!d.procedures().pcControl(d));
        QCOMPARE(ask(d, "MS5"), QByteArray("MS5?\r\n>"));
        // "MS" is asymmetric: 0 and 1 as arguments switch PC control, while the bare read reports
        // the inputs and still shows 0100 after "MS0".
        QCOMPARE(ask(d, "MS"), QByteArray("MS:0100\r\n>"));

        d.setRunInput(false);
        // The run input reads inverted: bit 0x40 is set while the input is off.
        QCOMPARE(ask(d, "LI"), QByteArray("LI:0040\r\n>"));
        d.setRunInput(true);
        QVERIFY(d.procedures().runInput(d));
        QCOMPARE(ask(d, "LI"), QByteArray("LI:0000\r\n>"));
    }

    // --- the executable ----------------------------------------------------------------------
    void drivesimOnPseudoTerminal_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("default") << QStringList{} << 19200 << QByteArray("VL") << QByteArray("VL:07AE\r\n>");
        QTest::newRow("9600 with throttle") << QStringList{"--baud", "9600", "--throttle"} << 9600 << QByteArray("VL") << QByteArray("VL:07AE\r\n>");
        QTest::newRow("address") << QStringList{"--address", "3"} << 19200 << QByteArray("AD3") << QByteArray("AD3\r\n>");
        // The option may be repeated, and its mnemonics are taken in either case.
        QTest::newRow("reject") << QStringList{"--reject", "vl", "--reject", "FA"} << 19200 << QByteArray("VL") << QByteArray("VL?\r\n>");
        QTest::newRow("late prompt") << QStringList{"--prompt-delay", "30", "--throttle"} << 19200 << QByteArray("VL") << QByteArray("VL:07AE\r\n>");
        // Three characters every 20 ms, with the garbage in front. The reading loop collects until
        // ">", so the pieces do not show in the result.
        QTest::newRow("split and garbage") << QStringList{"--split", "3:20", "--garbage", "~~"} << 19200 << QByteArray("SN") << QByteArray("~~SN:0001E0F3\r\n>");
    }
    void drivesimOnPseudoTerminal()
    {
#ifndef DRIVESIM_PATH
        QSKIP("drivesim is not built");
#else
        QFETCH(QStringList, args);
        QFETCH(int, baud);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, reply);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString logPath = dir.filePath(QStringLiteral("wire.log"));

        QProcess sim;
        sim.start(QStringLiteral(DRIVESIM_PATH), args + QStringList{QStringLiteral("--log"), logPath});
        QVERIFY2(sim.waitForStarted(10000), qPrintable(sim.errorString()));
        // One budget for the start and the exchange together. The later loops share it, so a
        // process that hangs fails the test and does not block it once per wait.
        QDeadlineTimer deadline(20000);
        while (!sim.canReadLine() && !deadline.hasExpired())
            sim.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
        // On failure the message is whatever the process wrote to its error output.
        QVERIFY2(sim.canReadLine(), sim.readAllStandardError().constData());
        // The process announces its terminal as the first line on standard output; the tests
        // depend on that line to know where to connect.
        const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY(device.startsWith(QLatin1String("/dev/")));

        QByteArray got;
        {
            // The inner block closes the serial port before the process is asked to stop.
            QSerialPort serial;
            serial.setPortName(device);
            QVERIFY2(serial.open(QIODevice::ReadWrite), qPrintable(serial.errorString()));
            QVERIFY(serial.setBaudRate(baud));
            QVERIFY(serial.setDataBits(QSerialPort::Data8));
            QVERIFY(serial.setParity(QSerialPort::NoParity));
            QVERIFY(serial.setStopBits(QSerialPort::OneStop));
            QVERIFY(serial.setFlowControl(QSerialPort::NoFlowControl));
            serial.write(command + '\r');
            QVERIFY(serial.waitForBytesWritten(5000));
            // Ends at the prompt, so a row whose reply lacks ">" would use up the whole deadline.
            while (!got.endsWith('>') && !deadline.hasExpired()) {
                if (serial.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1))))
                    got += serial.readAll();
            }
        }
        // A termination request has to lead to an orderly exit with code 0, not to death by
        // signal. Waiting for it also means the log is read after its writer has gone.
        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.exitCode(), 0);

        QCOMPARE(got, reply);
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The log holds what the drive received; its replies are not part of it.
        QCOMPARE(log.readAll(), command + '\r');
#endif
    }

    void drivesimTakesControlLinesWhileItRuns()
    {
#ifndef DRIVESIM_PATH
        QSKIP("drivesim is not built");
#else
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString controlPath = dir.filePath(QStringLiteral("control"));
        QProcess sim;
        sim.start(QStringLiteral(DRIVESIM_PATH), {QStringLiteral("--control"), controlPath});
        QVERIFY2(sim.waitForStarted(10000), qPrintable(sim.errorString()));
        QDeadlineTimer deadline(20000);
        while (!sim.canReadLine() && !deadline.hasExpired())
            sim.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
        QVERIFY2(sim.canReadLine(), sim.readAllStandardError().constData());
        const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();

        QSerialPort serial;
        serial.setPortName(device);
        QVERIFY2(serial.open(QIODevice::ReadWrite), qPrintable(serial.errorString()));
        QVERIFY(serial.setBaudRate(19200));
        // Hides the helper of the same name at the top: this one talks to the real process. When
        // the deadline passes it returns what has come so far, so the comparison fails and the
        // loop ends.
        const auto ask = [&](const QByteArray &command) {
            QByteArray got;
            serial.write(command + '\r');
            serial.waitForBytesWritten(5000);
            while (!got.endsWith('>') && !deadline.hasExpired()) {
                if (serial.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1))))
                    got += serial.readAll();
            }
            return got;
        };
        QCOMPARE(ask("ER"), QByteArray("ER:0000\r\n>"));
        {
            QFile control(controlPath);
            // Unbuffered, so that both lines go out in the write call itself. The end of the block
            // then closes the file while the process keeps running.
            QVERIFY(control.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            QVERIFY(control.write("set ER 14\nenable 1\n") > 0);
        }
        // The lines are taken before any later command, but the FIFO and the terminal are two
        // channels: ask until the change shows, within the deadline.
        QByteArray er;
        while (er != "ER:0014\r\n>" && !deadline.hasExpired())
            er = ask("ER");
        QCOMPARE(er, QByteArray("ER:0014\r\n>"));
        // One question is enough here: "enable 1" travelled in the same write as the "ER" change
        // that has just been seen.
        QCOMPARE(ask("MS"), QByteArray("MS:0100\r\n>"));
        serial.close();
        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitCode(), 0);
#endif
    }

    void drivesimRefusesABadOption_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("address") << QStringList{"--address", "16"} << 2 << "drivesim: bad --address";
        // The earlier valid value does not help: the last one given is used, and it is the one
        // that is checked.
        QTest::newRow("last address counts") << QStringList{"--address", "3", "--address", "x"} << 2 << "drivesim: bad --address";
        QTest::newRow("baud") << QStringList{"--baud", "0"} << 2 << "drivesim: bad --baud";
        QTest::newRow("split") << QStringList{"--split", "0:5"} << 2 << "drivesim: bad --split, expected N:MS";
        QTest::newRow("prompt delay") << QStringList{"--prompt-delay", "-1"} << 2 << "drivesim: bad --prompt-delay";
        // For "--busy" each occurrence counts, so one unknown procedure name spoils the call even
        // beside a valid entry.
        QTest::newRow("busy") << QStringList{"--busy", "AT:5", "--busy", "ZZ:5"} << 2
                              << "drivesim: bad --busy, expected PROC:MS with PROC one of ST, AP, AT";
        // The expected text is only the beginning of the message, so the list of known profiles
        // can grow without touching this row.
        QTest::newRow("profile") << QStringList{"--profile", "NOPE"} << 2 << "drivesim: no profile NOPE (known: WY1-a";
        QTest::newRow("family") << QStringList{"--family", "9"} << 2 << "drivesim: no profile for family 9";
        // Both options are bad, and the message must be about the profile: it is looked up before
        // the address is checked, regardless of their order on the command line.
        QTest::newRow("the type is named first") << QStringList{"--address", "99", "--profile", "NOPE"} << 2
                                                 << "drivesim: no profile NOPE";
        QTest::newRow("log") << QStringList{"--log", "/nonexistent/wire.log"} << 2
                             << "drivesim: cannot open log /nonexistent/wire.log";
    }
    void drivesimRefusesABadOption()
    {
#ifndef DRIVESIM_PATH
        QSKIP("drivesim is not built");
#else
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QProcess sim;
        sim.start(QStringLiteral(DRIVESIM_PATH), args);
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitCode(), exitCode);
        // No terminal name may be printed on a refusal, since a caller takes the first line of
        // standard output as the device to open.
        QCOMPARE(sim.readAllStandardOutput(), QByteArray());
        const QString err = QString::fromLocal8Bit(sim.readAllStandardError());
        QVERIFY2(err.startsWith(message), qPrintable(err));
        // Exactly one line break: a single message, without usage text or follow-up errors.
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
#endif
    }

    void sequenceStore_data()
    {
        QTest::addColumn<QByteArrayList>("commands");
        QTest::addColumn<QByteArrayList>("replies");
        // "XC" to "XN" fill a working set, "WR" + number stores it in a slot and "RD" + number
        // loads a slot back. "XS" was never written and reads 0000.
        QTest::newRow("write, store, select, read")
            << QByteArrayList{"XC1", "XPFFFFFFFF", "XNFFFF", "WR7F", "RD7F", "XC", "XP", "XN", "XS"}
            << QByteArrayList{"XC1\r\n>", "XPFFFFFFFF\r\n>", "XNFFFF\r\n>", "WR7F\r\n>", "RD7F\r\n>",
                              "XC:0001\r\n>", "XP:FFFFFFFF\r\n>", "XN:FFFF\r\n>", "XS:0000\r\n>"};
        // Written under one name, the value reads back under both, so setting one of them
        // overwrites the other.
        QTest::newRow("XS and XV are one field") << QByteArrayList{"XV4000", "WR3", "RD3", "XS", "XV"}
                                                 << QByteArrayList{"XV4000\r\n>", "WR3\r\n>", "RD3\r\n>",
                                                                   "XS:4000\r\n>", "XV:4000\r\n>"};
        // The same width rule as for ordinary words: "XC" holds 16 bits and "XP" 32, and a leading
        // zero does no harm.
        QTest::newRow("wider than the field") << QByteArrayList{"XC10000", "XP100000000", "XC0FFFF"}
                                              << QByteArrayList{"XC10000?\r\n>", "XP100000000?\r\n>",
                                                                "XC0FFFF\r\n>"};
        // 7F is the highest slot. "WR80" is accepted although "RD80" is not, because it is no slot
        // but the commit counted in sequenceStoreSlotsInProcess.
        QTest::newRow("sequence numbers") << QByteArrayList{"RD80", "WR81", "RD", "WR", "RDX", "WR80"}
                                          << QByteArrayList{"RD80?\r\n>", "WR81?\r\n>", "RD?\r\n>", "WR?\r\n>",
                                                            "RDX?\r\n>", "WR80\r\n>"};
    }

    void sequenceStore()
    {
        QFETCH(QByteArrayList, commands);
        QFETCH(QByteArrayList, replies);
        DriveSimulator d;
        QByteArrayList got;
        // One simulator runs through the whole list, so a later reply depends on the commands
        // before it.
        for (const QByteArray &c : commands)
            got << ask(d, c);
        QCOMPARE(got, replies);
    }

    void sequenceStoreSlotsInProcess()
    {
        DriveSimulator d;
        // Writes into slot 5 directly, past the working set, so "RD5" is needed before the bare
        // words show it.
        d.sequences().setValue(5, QStringLiteral("XQ"), -2);
        // The setter cuts a value that is too wide, leaving 0x2345, whereas a command on the line
        // would be refused.
        d.sequences().setValue(5, QStringLiteral("XT"), 0x12345);   // cut to 16 bits
        QCOMPARE(ask(d, "RD5"), QByteArray("RD5\r\n>"));
        QCOMPARE(ask(d, "XQ"), QByteArray("XQ:FFFFFFFE\r\n>"));
        QCOMPARE(ask(d, "XT"), QByteArray("XT:2345\r\n>"));
        QCOMPARE(d.sequences().value(5, QStringLiteral("XQ")), qint64(-2));
        ask(d, "XAFFFF");
        ask(d, "WR9");
        ask(d, "WR80");
        // "XA" is signed with 16 bits, so FFFF on the line is -1 in the slot.
        QCOMPARE(d.sequences().value(9, QStringLiteral("XA")), qint64(-1));
        // "WR9" merely stores into a slot; "WR80" is the one that counts as a commit.
        QCOMPARE(d.sequences().commits(), 1);
    }
};

// Provides main() with a core application and no GUI, so the tests run without a display. The moc
// include after it is needed because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_GUILESS_MAIN(TstSim)
#include "tst_sim.moc"
