// The simulated drive's servo-loop commands: the cogging table's read and write, its faults,
// the stability steps, the results the acquisition and the auto-tuning leave, and the
// software-control bit of "MS1" / "MS0".
#include "DriveSimulator.h"

#include <QtTest>

#include <limits>

using namespace quorra::sim;

namespace {

// Sends one command with its carriage return and returns what the drive then gives out, echo and
// line end included.
QByteArray ask(DriveSimulator &d, const QByteArray &command)
{
    d.receive(command + '\r', 0);
    return d.takeOutput(std::numeric_limits<qint64>::max());
}

// What goes between the echo and the line end.
QByteArray body(DriveSimulator &d, const QByteArray &command)
{
    // The reply is cut by length alone: the echo is as long as the command and the line end takes
    // three bytes. For "LC3" an 11-byte reply leaves mid(3, 5), such as ":0006"; a 6-byte reply
    // leaves an empty body.
    const QByteArray out = ask(d, command);
    return out.mid(command.size(), out.size() - command.size() - 3);
}

} // namespace

// QtTest runs each slot once, or once per row where a slot of the same name ending in _data
// supplies rows. Every run builds its own drive, so no state passes between rows.
class TstSimServoLoop : public QObject {
    Q_OBJECT
private slots:
    void coggingCommands_data()
    {
        QTest::addColumn<QByteArrayList>("commands");
        QTest::addColumn<QByteArray>("lastBody");
        // Index and value are hexadecimal, the value a 16-bit two's complement: FFEC is -20,
        // stored in entry 31.
        QTest::newRow("write then read a negative entry") << QByteArrayList{"EC1F,FFEC", "LC1F"} << QByteArray(":FFEC");
        QTest::newRow("last entry") << QByteArrayList{"EC7FF,7FFF", "LC7FF"} << QByteArray(":7FFF");
        QTest::newRow("read beyond the table") << QByteArrayList{"LC800"} << QByteArray("?");
        QTest::newRow("write beyond the table") << QByteArrayList{"EC800,1"} << QByteArray("?");
        QTest::newRow("value wider than 16 bits") << QByteArrayList{"EC0,10000"} << QByteArray("?");
        // The index refused with a value above is accepted without one, and answers with an empty
        // body.
        QTest::newRow("end marker") << QByteArrayList{"EC800"} << QByteArray("");
        QTest::newRow("bare read") << QByteArrayList{"LC"} << QByteArray("?");
        // KP starts at 0x10 in every row, so one step up to 0x20 is a step of 0x10.
        QTest::newRow("stability up") << QByteArrayList{"GS1", "KP"} << QByteArray(":00000020");
        // The first step down already uses up the starting 0x10; the second shows that KP stays at
        // 0 instead of going negative.
        QTest::newRow("stability down floors at 0") << QByteArrayList{"GSFFFF", "GSFFFF", "KP"} << QByteArray(":00000000");
        QTest::newRow("stability other step") << QByteArrayList{"GS2"} << QByteArray("?");
        QTest::newRow("software control on") << QByteArrayList{"MS1", "MS"} << QByteArray(":0040");
        QTest::newRow("software control off") << QByteArrayList{"MS1", "MS0", "MS"} << QByteArray(":0000");
    }

    void coggingCommands()
    {
        QFETCH(QByteArrayList, commands);
        QFETCH(QByteArray, lastBody);
        DriveSimulator d;
        d.setValue(QStringLiteral("KP"), 0x10);
        QByteArray last;
        // Only the last reply is compared; earlier commands count through the state they leave.
        for (const QByteArray &c : commands)
            last = body(d, c);
        QCOMPARE(last, lastBody);
    }

    void endMarkerIsCounted()
    {
        DriveSimulator d;
        ask(d, "EC800");
        QCOMPARE(d.cogging().endMarks, 1);
    }

    void coggingFaults()
    {
        DriveSimulator d;
        d.cogging().table[3] = 5;
        d.faults().coggingReadBackWrongAt = 3;
        QCOMPARE(body(d, "LC3"), QByteArray(":0006"));
        // The faults add up on one drive. This one starts at entry 2, so entry 1 still answers
        // with its value until the rejection below reaches it.
        d.faults().coggingReadNoValueFrom = 2;
        QCOMPARE(body(d, "LC1"), QByteArray(":0000"));
        QCOMPARE(body(d, "LC2"), QByteArray(""));
        d.faults().coggingReadRejectedFrom = 1;
        QCOMPARE(body(d, "LC1"), QByteArray("?"));
    }

    void proceduresLeaveTheirResults_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<qint64>("kp");
        QTest::newRow("CP") << QByteArray("CP") << true << true << qint64(0x10);
        QTest::newRow("CP2") << QByteArray("CP2") << true << true << qint64(0x10);
        QTest::newRow("CP without ENABLE fails") << QByteArray("CP") << false << false << qint64(0x10);
        QTest::newRow("AT") << QByteArray("AT") << true << false << qint64(0x0C80);
        QTest::newRow("AT without ENABLE fails") << QByteArray("AT") << false << false << qint64(0x10);
    }

    void proceduresLeaveTheirResults()
    {
        QFETCH(QByteArray, command);
        QFETCH(bool, enable);
        QFETCH(bool, filled);
        QFETCH(qint64, kp);
        DriveSimulator d;
        d.setValue(QStringLiteral("KP"), 0x10);
        d.setEnableInput(enable);
        // Zero durations let a procedure end without time having to pass between the two commands.
        d.procedures().setAllDurationsMs(0);
        ask(d, command);
        ask(d, "PS");
        // Two entries stand for the whole table; an unfilled table must differ from the pattern in
        // at least one of them.
        QCOMPARE(d.cogging().table[5] == coggingPattern(5) && d.cogging().table[100] == coggingPattern(100), filled);
        QCOMPARE(d.value(QStringLiteral("KP")), kp);
    }

    void patternHasBothSigns()
    {
        bool negative = false, positive = false;
        for (int i = 0; i < kCoggingEntries; ++i) {
            negative = negative || coggingPattern(i) < 0;
            positive = positive || coggingPattern(i) > 0;
        }
        QVERIFY(negative && positive);
    }
};

// The test needs no window system, so it runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TstSimServoLoop)
#include "tst_simservoloop.moc"
