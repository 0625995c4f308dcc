/*
 * Runs the command layer against a simulated drive and checks the bytes on the line, the values
 * stored, the time spent and what the user would be shown. init() builds the fixture anew for each
 * test row, and a test then sets faults on the simulator before it sends. The command layer keeps
 * its state in the shared drive() record, which the tests read and change directly. Most time
 * measurements use the fixture's clock, so a time-out costs no real waiting. The last two tests
 * use a real port class on a pseudo terminal and must detach it from drive() before it is
 * destroyed.
 */
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/Clock.h"
#include "support/RecordingLinkUi.h"
#include "support/DrivesimOnPty.h"
#include "support/MsgBoxRecorder.h"
#include "platform/QtCommPort.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"
#include "support/SimLinkFixture.h"

#include <QElapsedTimer>
#include <QtTest>

#include <sys/resource.h>

using namespace quorra;
using quorra::sim::DriveSimulator;
using quorra::sim::DriveWordSpec;
using quorra::sim::SimPort;

namespace {

// User and system processor time of this test so far.
double processorSeconds()
{
    // Adds the whole seconds of both times to their microseconds divided by a million: 1 s of user
    // time and 250000 us of system time give 1.25. Callers use the difference of two readings.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

// QObject has to be the first base class, as moc requires.
class TstCommandLayer : public QObject, public test::SimLinkFixture {
    Q_OBJECT

    test::RecordingLinkUi *ui = nullptr;
    // Results of the commands tried from inside the disconnect callback, one entry per disconnect.
    QList<bool> sendsDuringDisconnect;

    // The bytes on the line as sent, terminators included.
    QString wire() const { return QString::fromLatin1(sim()->received()); }

    // COM1 opened at 19200 as the link's port.
    static bool openAsCom1(QtCommPort &real)
    {
        // Port number and settings are given before open(). When opening fails, drive() has not
        // been touched. After a success, the caller has to reset drive().Port before the port
        // object goes away.
        real.setCommPort(1);
        real.setSettings(QStringLiteral("19200,N,8,1"));
        if (!real.open())
            return false;
        drive().Port = &real;
        CheckCommPortOpen();
        return true;
    }

private slots:
    void init()
    {
        ui = new test::RecordingLinkUi;
        sendsDuringDisconnect.clear();
        // Sends a command from within the disconnect, as a window reacting to it might. It shows
        // whether the command layer lets a second command start inside the first.
        ui->onDisconnect = [this] { sendsDuringDisconnect << SendDriveCommand(QStringLiteral("MS")); };
        setUp(ui);
    }

    void cleanup()
    {
        tearDown();
    }

    void readsAValueAndWritesTheBareMnemonic()
    {
        // Starts from zero so that the value found later must come from the reply: 07AE is 7 * 256
        // + 10 * 16 + 14 = 1966.
        drive().ParamVL = 0;
        ReadDriveValue(QStringLiteral("VL"), drive().ParamVL, 0xFFFF);
        QVERIFY(drive().LastReadOk);
        QCOMPARE(drive().ParamVL, qint16(1966));
        QCOMPARE(wire(), QStringLiteral("VL\r"));
        QCOMPARE(drive().LastReply, QStringLiteral("VL:07AE\r\n>"));
        QVERIFY(drive().CommandEchoed);
        QVERIFY(!drive().CommandRunning);
        QCOMPARE(port()->rThreshold(), 1);
        QVERIFY(boxes()->boxes.isEmpty());
    }

    void replyValues_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "SS:0448\r\n>" << true << true << 0x448;
        // The value begins after the last colon before the line end, so earlier colons do no harm.
        QTest::newRow("second colon") << "a:b:0448\r\n>" << true << true << 0x448;
        // A carriage return and a line feed must both be present; the rows below show that their
        // order does not matter.
        QTest::newRow("cr only") << "SS:0448\r>" << true << false << 0;
        QTest::newRow("lf only") << "SS:0448\n>" << true << false << 0;
        QTest::newRow("lf before cr") << "SS:0448\n\r>" << true << true << 0x448;
        QTest::newRow("16-bit FFFF") << "VL:FFFF\r\n>" << false << true << -1;
        // The number of digits counts, not just the value. Four digits are taken as a signed
        // 16-bit word even for a wide read, so FFFF is -1, while 0000FFFF two rows below is 65535.
        QTest::newRow("32-bit FFFF") << "VL:FFFF\r\n>" << true << true << -1;
        QTest::newRow("narrow 0000FFFF") << "X:0000FFFF\r\n>" << false << true << -1;
        QTest::newRow("wide 0000FFFF") << "X:0000FFFF\r\n>" << true << true << 65535;
        QTest::newRow("wide 00009C40") << "X:00009C40\r\n>" << true << true << 40000;
        QTest::newRow("wide FFFFFFFF") << "X:FFFFFFFF\r\n>" << true << true << -1;
        QTest::newRow("narrow FFFFFFFF") << "X:FFFFFFFF\r\n>" << false << true << -1;
        QTest::newRow("12345") << "X:12345\r\n>" << true << true << 74565;
        QTest::newRow("7FFF") << "X:7FFF\r\n>" << false << true << 32767;
        QTest::newRow("lower case") << "X:7fff\r\n>" << false << true << 32767;
        QTest::newRow("empty") << "X:\r\n>" << true << false << 0;
        QTest::newRow("not hex") << "X:1G\r\n>" << true << false << 0;
        // Nine digits are refused when the value needs more than 32 bits. The next row also has
        // nine digits but begins with a zero, so its value fits and is accepted.
        QTest::newRow("nine digits") << "X:123456789\r\n>" << true << false << 0;
        QTest::newRow("nine with leading zero") << "X:012345678\r\n>" << true << true << 0x12345678;
        QTest::newRow("no colon") << "X0448\r\n>" << true << false << 0;
        QTest::newRow("end before colon") << "\r\nX:12\r\n>" << true << false << 0;
        QTest::newRow("rejected") << "X?\r\n>" << true << false << 0;
    }
    void replyValues()
    {
        QFETCH(QString, reply);
        QFETCH(bool, wide);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // A marker value unlike any expected result: a refused reply must leave it in place.
        qint32 v = 777;
        QCOMPARE(ParseReplyValue(reply, wide, &v), ok);
        QCOMPARE(v, ok ? value : 777);
    }

    void readsIntoCellsByWidthAndMask_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qint64>("driveValue");
        QTest::addColumn<bool>("narrowTarget");
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("16-bit word into 16-bit cell") << 16 << qint64(0xFFFF) << true << 0xFFFFu << true << -1;
        // The reply FFFF is read as -1, and the mask then keeps its low 16 bits, which gives 65535
        // in the wider cell.
        QTest::newRow("16-bit word, 32-bit cell, mask FFFF") << 16 << qint64(0xFFFF) << false << 0xFFFFu << true << 65535;
        QTest::newRow("32-bit -1, mask FFFFFFFF") << 32 << qint64(-1) << false << 0xFFFFFFFFu << true << -1;
        QTest::newRow("32-bit 40000 stays positive") << 32 << qint64(40000) << false << 0xFFFFFFFFu << true << 40000;
        // 74565 is 12345 in hexadecimal, one digit too many for 16 bits. The read must fail and
        // not store a cut-off value.
        QTest::newRow("32-bit 74565 does not fit 16 bits") << 32 << qint64(74565) << true << 0xFFFFu << false << 0;
    }
    void readsIntoCellsByWidthAndMask()
    {
        QFETCH(int, width);
        QFETCH(qint64, driveValue);
        QFETCH(bool, narrowTarget);
        QFETCH(quint32, mask);
        QFETCH(bool, ok);
        QFETCH(qint32, expected);
        // Defines a word of the width under test in the simulator first, since the value can be
        // set only on a word that exists.
        sim()->defineWord(DriveWordSpec{QStringLiteral("QW"), width, width == 32, 0});
        QVERIFY(sim()->setValue(QStringLiteral("QW"), driveValue));
        if (narrowTarget) {
            // The type of the cell chooses between a 16-bit and a 32-bit read. A refused read must
            // leave the 123 in it.
            qint16 cell = 123;
            ReadDriveValue(QStringLiteral("QW"), cell, mask);
            QCOMPARE(drive().LastReadOk, ok);
            QCOMPARE(qint32(cell), ok ? expected : 123);
        } else {
            qint32 cell = 123;
            ReadDriveValue(QStringLiteral("QW"), cell, mask);
            QCOMPARE(drive().LastReadOk, ok);
            QCOMPARE(cell, ok ? expected : 123);
        }
    }

    void hexArgumentsFollowTheValueWidth()
    {
        drive().ParamAD = 15;
        // The simulated drive must have the address that is about to be selected, or it would not
        // answer the later commands.
        sim()->setAddress(15);
        QVERIFY(SendDriveCommandHex(QStringLiteral("AD"), drive().ParamAD));
        QVERIFY(SendDriveCommandHex(QStringLiteral("VL"), qint16(1966)));
        QVERIFY(SendDriveCommandHex(QStringLiteral("VL"), qint16(-2)));
        QVERIFY(SendDriveCommandHex(QStringLiteral("SN"), qint32(-2)));
        QVERIFY(SendDriveCommandHex(QStringLiteral("SN"), 2.5));
        QVERIFY(SendDriveCommandHex(QStringLiteral("SN"), 3.5f));
        // Leading zeros are dropped (15 is F, 1966 is 7AE), while a negative number takes the
        // width of its type: -2 is FFFE in 16 bits and FFFFFFFE in 32. Fractions are rounded with
        // halves going to the even number, so 2.5 gives 2 and 3.5 gives 4.
        QCOMPARE(sim()->commands(), QStringList({"ADF", "VL7AE", "VLFFFE", "SNFFFFFFFE", "SN2", "SN4"}));
        QCOMPARE(sim()->value(QStringLiteral("SN")), qint64(4));
    }

    void silentDriveShowsOneBoxThenDisconnects()
    {
        sim()->faults().silent = true;
        const qint64 t0 = clock()->nowMs();
        QVERIFY(!SendDriveCommand(QStringLiteral("VL"), QStringLiteral("7AE")));
        QCOMPARE(boxes()->boxes.size(), 1);
        const MsgBoxRecord &box = boxes()->boxes.first();
        QCOMPARE(box.text, QStringLiteral("Communication error...\ncode: VL7AE"));
        QCOMPARE(box.title, QStringLiteral("Tormeda"));
        QCOMPARE(box.icon, MsgIcon::Critical);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 1);
        QCOMPARE(sendsDuringDisconnect, QList<bool>({false})); // refused while the command runs
        QVERIFY(!drive().DriveConnected);
        QVERIFY(!drive().CommandRunning);
        QCOMPARE(wire(), QStringLiteral("VL7AE\r\r")); // the command once, then a lone carriage return
        const qint64 spent = clock()->nowMs() - t0;
        // One time-out of 1000 ms for the command and one more after the lone carriage return make
        // 2000 ms; the margin covers the short waits between.
        QVERIFY2(spent >= 2000 && spent < 2100, qPrintable(QString::number(spent)));
    }

    void silentDriveWithBoxOffOnlyFails()
    {
        sim()->faults().silent = true;
        // With the error box off, a silent drive makes the command fail but neither shows a box
        // nor ends the link. That allows a caller to probe for a drive.
        CommErrorsQuiet();
        QVERIFY(!SendDriveCommand(QStringLiteral("VL")));
        QVERIFY(boxes()->boxes.isEmpty());
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 0);
        QVERIFY(drive().DriveConnected);
        drive().ParamVL = 5;
        ReadDriveValue(QStringLiteral("VL"), drive().ParamVL, 0xFFFF);
        QVERIFY(!drive().LastReadOk);
        QCOMPARE(drive().ParamVL, qint16(5));
    }

    void timeoutByCommandHead_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("timeout");
        // "EC" and "ec" get the longer time-out but "Ec" does not, so the head is compared with
        // two exact spellings and not without regard to case.
        QTest::newRow("EC") << "EC1,0" << 2000;
        QTest::newRow("ec") << "ec1,0" << 2000;
        QTest::newRow("Ec") << "Ec1,0" << 1000;
        QTest::newRow("VL") << "VL" << 1000;
    }
    void timeoutByCommandHead()
    {
        QFETCH(QString, command);
        QFETCH(int, timeout);
        sim()->faults().silent = true;
        CommErrorsQuiet();
        const qint64 t0 = clock()->nowMs();
        QVERIFY(!SendDriveCommand(command));
        // For "EC1,0" this means 2 * 2000 ms, so between 4000 and 4100 ms.
        const qint64 spent = clock()->nowMs() - t0;
        // the time-out, one more empty read, then the recovery wait of one time-out
        QVERIFY2(spent >= 2 * timeout && spent < 2 * timeout + 100, qPrintable(QString::number(spent)));
    }

    void dcQueryIsSuccessButDc0QueryIsNot()
    {
        sim()->faults().dcQuery = true;
        // The 9 must turn into 0: for a read of DC, a question mark as the answer counts as
        // success and stores zero.
        drive().ParamDC = 9;
        ReadDriveValue(QStringLiteral("DC"), drive().ParamDC, 0xFFFF);
        QVERIFY(drive().LastReadOk);
        QCOMPARE(drive().ParamDC, qint16(0));
        QVERIFY(boxes()->boxes.isEmpty());
        QVERIFY(drive().DriveConnected);

        sim()->faults().rejected.insert(QStringLiteral("DC"));
        // With an argument the command is "DC0", and the exception for the bare query no longer
        // applies: box and disconnect follow as for other commands.
        QVERIFY(!SendDriveCommandHex(QStringLiteral("DC"), qint16(0)));
        QCOMPARE(boxes()->texts(), QStringList({"Communication error...\ncode: DC0"}));
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 1);
    }

    void ad0FailureDisconnectsWithoutABox()
    {
        sim()->faults().rejected.insert(QStringLiteral("AD"));
        // "AD0" is the one command here whose failure ends the link while the error box is
        // switched on and still shows none.
        QVERIFY(!SendDriveCommandHex(QStringLiteral("AD"), qint16(0)));
        QVERIFY(boxes()->boxes.isEmpty());
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 1);
        QVERIFY(!drive().DriveConnected);
    }

    void abortFailsWithoutSendingOrDisconnecting()
    {
        drive().CommAbortRequested = true;
        QVERIFY(!SendDriveCommand(QStringLiteral("VL")));
        QVERIFY(sim()->received().isEmpty());
        // The abort clears the connected flag by itself. The user interface's disconnect is not
        // called, as the count of zero below shows.
        QVERIFY(!drive().DriveConnected);
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 0);
        QVERIFY(boxes()->boxes.isEmpty());
        QVERIFY(!drive().CommandRunning);
    }

    void refusedCallsSendNothing()
    {
        drive().CommandRunning = true;
        QVERIFY(!SendDriveCommand(QStringLiteral("VL")));
        drive().CommandRunning = false;
        drive().DriveConnected = false;
        QVERIFY(!SendDriveCommand(QStringLiteral("VL")));
        // Set to true first, so that the check below proves that a refused read clears it and does
        // not leave the result of an earlier read.
        drive().LastReadOk = true;
        ReadDriveValue(QStringLiteral("VL"), drive().ParamVL, 0xFFFF);
        QVERIFY(!drive().LastReadOk);
        QVERIFY(sim()->received().isEmpty());
        QVERIFY(boxes()->boxes.isEmpty());
    }

    void offlineTouchesNoPort()
    {
        // Closes the port to prove that offline mode does not need it: a send succeeds, but the
        // reply argument, the cell and the LastReadOk flag stay as they were.
        port()->close();
        drive().OfflineMode = true;
        QString reply = QStringLiteral("kept");
        QVERIFY(SendDriveCommand(QStringLiteral("VL"), QString(), &reply));
        QCOMPARE(reply, QStringLiteral("kept"));
        drive().ParamVL = 42;
        drive().LastReadOk = false;
        ReadDriveValue(QStringLiteral("VL"), drive().ParamVL, 0xFFFF);
        QCOMPARE(drive().ParamVL, qint16(42));
        QVERIFY(!drive().LastReadOk);
        QVERIFY(SelectDriveAddress());
        QVERIFY(sim()->received().isEmpty());
    }

    void valueWithoutPromptIsAccepted()
    {
        sim()->faults().noPrompt = true;
        const qint64 t0 = clock()->nowMs();
        drive().ParamVL = 0;
        ReadDriveValue(QStringLiteral("VL"), drive().ParamVL, 0xFFFF);
        QVERIFY(drive().LastReadOk);
        QCOMPARE(drive().ParamVL, qint16(1966));
        QVERIFY(boxes()->boxes.isEmpty());
        QVERIFY(clock()->nowMs() - t0 >= 1000); // it waited out the time-out for ">"
        // No lone carriage return follows, so a reply with a complete value is taken without a
        // retry although its prompt never came.
        QCOMPARE(wire(), QStringLiteral("VL\r"));
    }

    void replySplitAcrossReadsIsGathered()
    {
        sim()->faults().splitChars = 3;
        sim()->faults().splitDelayMs = 400;
        drive().ParamVL = 0;
        ReadDriveValue(QStringLiteral("VL"), drive().ParamVL, 0xFFFF);
        QVERIFY(drive().LastReadOk);
        QCOMPARE(drive().ParamVL, qint16(1966));
        // The reply kept is the joined text, not just the piece that arrived last.
        QCOMPARE(drive().LastReply, QStringLiteral("VL:07AE\r\n>"));
        QVERIFY(boxes()->boxes.isEmpty());
    }

    // Characters that belong to no reply of the command just sent: a stale reply or a late
    // prompt used to shift every later reply by one transaction, each read storing the previous
    // command's value; noise before each reply used to fail every command. Each read stores
    // its own value, and the reply kept begins with its echo.
    void everyReadStoresItsOwnValueAfterAStrayReply_data()
    {
        QTest::addColumn<QByteArray>("noise");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<bool>("latePrompt");
        QTest::newRow("stale reply waiting before the first command") << QByteArray() << true << false;
        QTest::newRow("prompt arriving after the time-out") << QByteArray() << false << true;
        QTest::newRow("noise before every reply") << QByteArray("~#!") << false << false;
        QTest::newRow("noise with a value and a line end of its own")
            << QByteArray("\x01\xff:12\r\n", 7) << false << false;
        QTest::newRow("noise, a stale reply and a late prompt") << QByteArray("~#!") << true << true;
        // 253 characters of noise and the two of the echo make 255, the last position at which an
        // echo is still found.
        QTest::newRow("noise up to an echo ending at the 255th character") << QByteArray(253, '~') << false << false;
    }
    void everyReadStoresItsOwnValueAfterAStrayReply()
    {
        QFETCH(QByteArray, noise);
        QFETCH(bool, stale);
        QFETCH(bool, latePrompt);
        sim()->setThrottle(true);   // characters take their time: the late prompt comes alone
        sim()->faults().garbage = noise;
        // The three words get different values, so a reply credited to the wrong command shows up
        // as a wrong number.
        sim()->setValue(QStringLiteral("VL"), 0x111);
        sim()->setValue(QStringLiteral("SS"), 0x448);
        sim()->setValue(QStringLiteral("VE"), 0x241);
        qint16 vl = 0;
        qint16 ss = 0;
        qint32 ve = 0;
        qint16 vlAgain = 0;
        // The stale reply carries 999 for VE, a value no read here should give. The clock moves on
        // 50 ms so that it is already waiting when the first command goes out.
        if (stale) {
            sim()->sendUnasked("VE:00000999\r\n>", clock()->nowMs());
            clock()->advance(50);
        }
        // 1500 ms lies beyond the time-out of 1000 ms, so the first read ends without its prompt,
        // which then arrives while a later command is under way.
        if (latePrompt)
            sim()->faults().promptDelayMs = 1500;   // for the first reply only
        ReadDriveValue(QStringLiteral("VL"), vl, 0xFFFF);
        QVERIFY(drive().LastReadOk);
        sim()->faults().promptDelayMs = 0;
        ReadDriveValue(QStringLiteral("SS"), ss, 0xFFFF);
        QVERIFY(drive().LastReadOk);
        ReadDriveValue(QStringLiteral("VE"), ve, 0xFFFFFFFF);
        QVERIFY(drive().LastReadOk);
        ReadDriveValue(QStringLiteral("VL"), vlAgain, 0xFFFF);
        QVERIFY(drive().LastReadOk);
        QCOMPARE(vl, qint16(0x111));
        QCOMPARE(ss, qint16(0x448));
        QCOMPARE(ve, 0x241);
        QCOMPARE(vlAgain, qint16(0x111));
        // The text begins with the echo, so noise in front of it has been cut off before the reply
        // was kept.
        QCOMPARE(drive().LastReply, QStringLiteral("VL:0111\r\n>"));
        QVERIFY(drive().CommandEchoed);
        QCOMPARE(sim()->commands(), QStringList({"VL", "SS", "VE", "VL"}));
        QVERIFY(boxes()->boxes.isEmpty());
        QVERIFY(drive().DriveConnected);
    }

    // A reply in which this command's echo does not stand within its first 255 characters is
    // not this command's, whatever value it carries: a failed attempt, as silence is.
    void replyWithoutItsEchoIsAFailedAttempt_data()
    {
        QTest::addColumn<QByteArray>("arriving");   // what comes after the command, the drive silent
        QTest::addColumn<int>("repeats");           // ... so many times, 10 ms apart
        QTest::addColumn<QByteArray>("noise");      // or: the drive's noise before its replies
        QTest::newRow("another command's reply") << QByteArray("SS:0448\r\n>") << 1 << QByteArray();
        QTest::newRow("noise alone") << QByteArray("~#!") << 1 << QByteArray();
        // One character more than in the accepted case above: the echo would end at position 256.
        QTest::newRow("echo beyond the first 255 characters") << QByteArray() << 0 << QByteArray(254, '~');
        // 6000 repeats 10 ms apart last 60 seconds. A wait that started afresh with each character
        // would go on for all of that time.
        QTest::newRow("a line that keeps sending for a minute") << QByteArray("~#!>") << 6000 << QByteArray();
    }
    void replyWithoutItsEchoIsAFailedAttempt()
    {
        QFETCH(QByteArray, arriving);
        QFETCH(int, repeats);
        QFETCH(QByteArray, noise);
        // The drive itself is silenced, so the injected text is all that arrives. The noise row
        // leaves the drive answering and puts the noise before its reply.
        if (repeats > 0) {
            sim()->faults().silent = true;
            // Due just after the command has gone out, so that no discard before it takes it.
            for (int i = 0; i < repeats; ++i)
                sim()->sendUnasked(arriving, clock()->nowMs() + 5 + 10 * i);
        }
        sim()->faults().garbage = noise;
        drive().ParamVL = 5;
        const qint64 t0 = clock()->nowMs();
        ReadDriveValue(QStringLiteral("VL"), drive().ParamVL, 0xFFFF);
        // The time-out, the retry's carriage return and its wait, not the length of the noise.
        QVERIFY2(clock()->nowMs() - t0 < 5000, qPrintable(QString::number(clock()->nowMs() - t0)));
        QVERIFY(!drive().LastReadOk);
        QVERIFY(!drive().CommandEchoed);
        QCOMPARE(drive().ParamVL, qint16(5));
        QCOMPARE(boxes()->texts(), QStringList({"Communication error...\ncode: VL"}));
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 1);
        QCOMPARE(wire(), QStringLiteral("VL\r\r"));   // the command, then the lone carriage return
    }

    // A device that goes away (an adapter pulled) answers nothing and never will: the command
    // fails at once and the link ends, without waiting out a time-out or writing a retry.
    void vanishedPortEndsTheLinkAtOnce_data()
    {
        QTest::addColumn<bool>("boxOn");
        QTest::newRow("error box on") << true;
        QTest::newRow("error box off") << false;
    }
    void vanishedPortEndsTheLinkAtOnce()
    {
        QFETCH(bool, boxOn);
        if (!boxOn)
            CommErrorsQuiet();
        // The port disappears when this command is written, so the command still shows on the line
        // but no answer can come.
        port()->vanishOn(QStringLiteral("SS"));
        const qint64 t0 = clock()->nowMs();
        drive().ParamSS = 7;
        ReadDriveValue(QStringLiteral("SS"), drive().ParamSS, 0xFFFF);
        QVERIFY(!drive().LastReadOk);
        QCOMPARE(drive().ParamSS, qint16(7));
        // Not a single millisecond may pass on the fixture's clock, which rules out a time-out as
        // well as a recovery wait.
        QCOMPARE(clock()->nowMs() - t0, qint64(0));
        QVERIFY2(port()->waitsAfterVanishing() <= 1, qPrintable(QString::number(port()->waitsAfterVanishing())));
        QCOMPARE(boxes()->texts(), boxOn ? QStringList({"Communication error...\ncode: SS"}) : QStringList());
        // Unlike a silent drive, a vanished port ends the link even with the error box off; that
        // setting decides about the box alone.
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 1);
        QVERIFY(!drive().DriveConnected);
        QVERIFY(!drive().CommandRunning);
        QVERIFY(!port()->isOpen());
        QCOMPARE(wire(), QStringLiteral("SS\r"));
    }

    void longReplyIsReadWhole()
    {
        const QByteArray body = ":" + QByteArray(5120, 'A');
        sim()->addCommand(QStringLiteral("HZ"), [body](const QString &) { return body; });
        QString reply;
        QVERIFY(SendDriveCommand(QStringLiteral("HZ"), QString(), &reply));
        // Two characters of echo, a body of 1 + 5120 and three for the line end and prompt make
        // 5126.
        QCOMPARE(reply.size(), 2 + body.size() + 3);
        QVERIFY(reply.endsWith(QStringLiteral("\r\n>")));
        QCOMPARE(reply, drive().LastReply);
    }

    void pollRepliesAreKeptApart()
    {
        drive().LastReply = QStringLiteral("before");
        // While a poll runs, replies go to PollReply. The reply of the user's last command must
        // survive a poll that comes between.
        drive().PollRunning = 1;
        ReadDriveValue(QStringLiteral("SS"), drive().ParamSS, 0xFFFF);
        drive().PollRunning = 0;
        QVERIFY(drive().LastReadOk);
        QCOMPARE(drive().ParamSS, 0x448);
        QCOMPARE(drive().PollReply, QStringLiteral("SS:0448\r\n>"));
        QCOMPARE(drive().LastReply, QStringLiteral("before"));
    }

    void terminalQueryShowsTheAnswerAndSucceeds()
    {
        // The drive does not know "QQ" and answers with a question mark, which would normally be
        // an error. With this flag set the answer is shown in the terminal and counts as success,
        // and the flag is cleared for the next command.
        ui->setTermCmd(true);
        QVERIFY(SendDriveCommand(QStringLiteral("QQ")));
        QCOMPARE(ui->terminalReplies.size(), 1);
        QVERIFY(ui->terminalReplies.first().startsWith(QStringLiteral("QQ?")));
        QVERIFY(!ui->termCmd());
        QVERIFY(boxes()->boxes.isEmpty());
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 0);
        QVERIFY(drive().DriveConnected);
    }

    void selectDriveAddress()
    {
        // closed port: false, menu untouched
        port()->close();
        QVERIFY(!SelectDriveAddress());
        QVERIFY(ui->calls(QStringLiteral("checkAddressMenu")).isEmpty());
        QVERIFY(port()->open());

        // a drive at address 7 echoes "AD0" and stays silent: false without a box, mode restored
        sim()->setAddress(7);
        drive().ParamAD = 0;
        // Sent directly, a failing "AD0" ends the link. Within SelectDriveAddress() it must not:
        // the function switches the error mode for its attempt and puts it back, as the checks
        // below show.
        QVERIFY(!SelectDriveAddress());
        QVERIFY(drive().CommandEchoed);
        QVERIFY(boxes()->boxes.isEmpty());
        QVERIFY(drive().ErrorBoxOn);
        QVERIFY(drive().DriveConnected);

        drive().ParamAD = 7;
        QVERIFY(SelectDriveAddress());
        // Exactly one entry: the two failed attempts before have not touched the menu.
        QCOMPARE(ui->calls(QStringLiteral("checkAddressMenu")), QStringList{"checkAddressMenu 7"});
    }

    void checkCommPortOpenRefusesCommandsWhilePortClosed()
    {
        CommErrorsQuiet();
        port()->close();
        CheckCommPortOpen();
        // A closed port is marked by setting CommandRunning, the same flag that refuses a command
        // during another one. The check also switches the error box back on.
        QVERIFY(drive().CommandRunning);
        QVERIFY(drive().ErrorBoxOn);
        QVERIFY(!SendDriveCommand(QStringLiteral("VL")));
        QVERIFY(port()->open());
        // Opening the port does not clear the flag by itself; the check has to run again before
        // commands are accepted.
        CheckCommPortOpen();
        QVERIFY(!drive().CommandRunning);
        QVERIFY(SendDriveCommand(QStringLiteral("VL")));
    }

    void ifStoppedSendersRefuseWhileTheMotorRuns()
    {
        sim()->setValue(QStringLiteral("MS"), 0x100);
        sim()->setValue(QStringLiteral("SS"), 0x448 | 0x80);
        QVERIFY(!SendDriveCommandHexIfStopped(QStringLiteral("VL"), qint16(100)));
        QCOMPARE(boxes()->texts(), QStringList({"Drive must first be stopped."}));
        // Only the two status queries went out. The refused command itself must never reach a
        // running motor.
        QCOMPARE(sim()->commands(), QStringList({"MS", "SS"}));
        drive().RaiseErrorIfRunning = true;
        QVERIFY_THROWS_EXCEPTION(DriveRunningError, SendDriveCommandIfStopped(QStringLiteral("VL"), QStringLiteral("64")));
        drive().RaiseErrorIfRunning = false;
        // Two boxes in total: the call that throws shows its box as well, before the exception
        // leaves it.
        QCOMPARE(boxes()->texts(), QStringList(2, QStringLiteral("Drive must first be stopped.")));

        // Changing SS alone is enough to allow the command, while MS keeps its value. The command
        // log is emptied so that the last check sees just this call; 100 goes out as 64 in
        // hexadecimal.
        sim()->setValue(QStringLiteral("SS"), 0x448);
        sim()->clearReceived();
        QVERIFY(SendDriveCommandHexIfStopped(QStringLiteral("VL"), qint16(100)));
        QCOMPARE(sim()->commands(), QStringList({"MS", "SS", "VL64"}));
    }

    // The device goes while the program idles between two commands (the other end of the line
    // closed, as an adapter pulled out does): the next command's write cannot reach it. The
    // command fails at once; nothing of it stays waiting to be written behind the error box (the
    // box's event loop would try it again and again), and the port is closed before the box.
    void deviceGoneOverAPseudoTerminalCostsNoProcessorTime_data()
    {
        QTest::addColumn<QString>("mnemonic");
        QTest::addColumn<bool>("pollTick");
        QTest::newRow("between two commands") << "VL" << false;
        QTest::newRow("between two poll ticks") << "ER" << true;
    }
    void deviceGoneOverAPseudoTerminalCostsNoProcessorTime()
    {
        QFETCH(QString, mnemonic);
        QFETCH(bool, pollTick);
        test::DrivesimOnPty pty({});
        QVERIFY2(pty.started(), qPrintable(pty.error()));
        {
            // The inner block destroys this port before the pseudo terminal it is connected to.
            QtCommPort real;
            QVERIFY(openAsCom1(real));
            QVERIFY(SelectDriveAddress());
            drive().PollRunning = pollTick ? 1 : 0;
            qint32 value = 0;
            // One poll read succeeds first, so the failure that follows comes from the lost device
            // and not from the setup.
            if (pollTick) {
                ReadDriveValue(mnemonic, value, 0xFFFFFFFF);
                QVERIFY(drive().LastReadOk);
            }
            pty.process().kill();
            // Waits until the process is really gone, because the other end of the line is closed
            // only then and the next write must find it so.
            QVERIFY(pty.process().waitForFinished(5000));
            // Both start with values that fail the checks below, so the test also notices when no
            // box was shown and the callback never ran.
            bool openWhileBoxShown = true;
            qint64 waitingWhileBoxShown = -1;
            boxes()->whileOpen = [&](const MsgBoxRecord &) {
                openWhileBoxShown = real.isOpen();
                waitingWhileBoxShown = real.outBufferCount();
            };

            const double cpu0 = processorSeconds();
            QElapsedTimer wall;
            wall.start();
            ReadDriveValue(mnemonic, value, 0xFFFFFFFF);
            const qint64 wallMs = wall.elapsed();
            const double cpuMs = (processorSeconds() - cpu0) * 1000.0;
            drive().PollRunning = 0;
            QVERIFY(!drive().LastReadOk);
            // Two limits for two faults: 500 ms of elapsed time is less than one time-out of 1000
            // ms, and 100 ms of processor time excludes a loop that keeps trying to write.
            QVERIFY2(wallMs < 500, qPrintable(QString::number(wallMs)));
            QVERIFY2(cpuMs < 100.0, qPrintable(QString::number(cpuMs)));
            QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 1);
            QVERIFY(!drive().DriveConnected);
            QCOMPARE(boxes()->texts(), QStringList({"Communication error...\ncode: " + mnemonic}));
            QVERIFY(!openWhileBoxShown);
            QCOMPARE(waitingWhileBoxShown, qint64(0));
            QVERIFY(!real.isOpen());
            QCOMPARE(real.outBufferCount(), qint64(0));
            // The port is destroyed at the end of this block, and drive() must not keep a pointer
            // to it for cleanup().
            drive().Port = nullptr;
        }
    }

    void endToEndOverAPseudoTerminal_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("clean line") << QStringList();
        QTest::newRow("noise before every reply, paced") << QStringList{"--garbage", "~#!", "--throttle"};
    }
    void endToEndOverAPseudoTerminal()
    {
        QFETCH(QStringList, faults);
        test::DrivesimOnPty pty(QStringList{QStringLiteral("--address"), QStringLiteral("3")} + faults);
        QVERIFY2(pty.started(), qPrintable(pty.error()));
        {
            QtCommPort real;
            QVERIFY(openAsCom1(real));
            // Has to match the address given to the simulator above, or the drive would not
            // respond to the selection.
            drive().ParamAD = 3;
            QVERIFY(SelectDriveAddress());
            drive().ParamVL = 0;
            ReadDriveValue(QStringLiteral("VL"), drive().ParamVL, 0xFFFF);
            QVERIFY(drive().LastReadOk);
            QCOMPARE(drive().ParamVL, qint16(1966));
            // The same text is expected in both rows, so the noise before the reply must not show
            // in it.
            QCOMPARE(drive().LastReply, QStringLiteral("VL:07AE\r\n>"));
            drive().Port = nullptr;
        }
        QVERIFY(pty.stop());
    }
};

// No graphical application is created: the boxes and the user interface are recorders, so the test
// also runs without a display.
QTEST_GUILESS_MAIN(TstCommandLayer)
#include "tst_commandlayer.moc"
