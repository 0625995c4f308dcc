// The procedure runner, the drive-state prompts, the stopped-drive guard and the error box,
// against the simulated drive on the fake clock.
#include "link/CommandLayer.h"
#include "link/DriveCommands.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "link/ProcedureRunner.h"
#include "platform/Clock.h"
#include "support/RecordingLinkUi.h"
#include "support/MsgBoxRecorder.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"
#include "support/SimLinkFixture.h"

#include <QtTest>

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::ProcedureBehaviour;
using quorra::sim::SimPort;

namespace {

// What the runner asks of the windows, in order.
const QStringList kGivenBack{"setActiveWindowBusyPointer true", "setPollTimerEnabled false",
                             "setPollTimerEnabled true", "setActiveWindowBusyPointer false"};
// The sequence of a run that got as far as starting its procedure, whether it then succeeded,
// failed, timed out or lost the link. The shorter one above belongs to runs that stop earlier. In
// both, the poll timer is off while the runner uses the line and comes back before the pointer is
// restored.
const QStringList kFullRun{"setActiveWindowBusyPointer true", "setPollTimerEnabled false", "setBusyPointer true",
                           "setBusyPointer false", "SetMesErr true", "setPollTimerEnabled true",
                           "setActiveWindowBusyPointer false"};

// Box texts are compared letter by letter, so a change of wording in the program has to be made
// here as well.
const QString kSuccess = QStringLiteral("Procedure successfully executed.");
const QString kEnableText = QStringLiteral("Please, activate ENABLE signal.");
const QString kInhibitOffText = QStringLiteral("Please, desactivate INHIBIT signal.");

// Left unscoped so that the values convert to int, the column type used in the tables; runPrompt
// casts them back.
enum Prompt { Enable, EnableRun, InhibitSetup, InhibitChange };

// The prompts answer 1 when the drive is in the wanted state, or when OK is accepted offline, and
// 2 when the user cancels or no drive is connected. The 0 at the end matches no expected result,
// so an unknown number fails the test.
qint16 runPrompt(int prompt)
{
    switch (Prompt(prompt)) {
    case Enable: return CheckEnableForMotion();
    case EnableRun: return CheckEnableRunForMotion();
    case InhibitSetup: return CheckInhibitForSetup();
    case InhibitChange: return CheckInhibitBeforeChange();
    }
    return 0;
}

// Builds on the default profile and changes only the family and the version word. The fault word
// ER is added for family 2, where the auto-phasing row of outcomes_data reads it.
DriveProfile profileOf(int family, qint64 ve)
{
    DriveProfile p = DriveProfile::defaultProfile();
    p.family = family;
    p.values[QStringLiteral("FA")] = family;
    p.values[QStringLiteral("VE")] = ve;
    if (family == 2)
        p.words << sim::DriveWordSpec{QStringLiteral("ER"), 32, false, 0};
    return p;
}

} // namespace

// Runs the real command layer against the simulated drive. wire() gives the commands the drive
// received, boxes() the message boxes shown and ui->log the calls to the windows, so a test can
// check the order within each of them.
class TstProcedures : public QObject, public test::SimLinkFixture {
    Q_OBJECT

    test::RecordingLinkUi *ui = nullptr;

    // What a procedure run does to the windows: pointers, the poll timer and the fault display.
    QStringList runCalls() const
    {
        // Disconnect calls are left out, so that the same expected list fits runs with and without
        // a lost link. The tests that care count them separately.
        QStringList out;
        for (const QString &e : ui->log)
            if (!e.startsWith(QLatin1String("DriveDisconnect")))
                out << e;
        return out;
    }

    // A drive of this family and version word, as the identity read would leave it.
    void useDrive(int family, qint64 ve)
    {
        // The simulator and the program's state must describe the same drive, because the code
        // under test relies on the stored identity and does not read FA or VE again.
        sim()->setProfile(profileOf(family, ve));
        DriveState &s = drive();
        s.ParamFA = family;
        s.ParamVE = qint32(ve);
        // The low four bits of the version word give the drive type, and bits 16 to 19 the
        // variant. For example, 0x00050248 is a positioner (8) of variant 5, and 0x1203 has type
        // 3, called an application drive in the row names.
        s.DriveTypeIs3 = (ve & 0xF) == 3;
        s.DriveIsPositioner = (ve & 0xF) == 8;
        s.VersionVariant5 = ((ve >> 16) & 0xF) == 5;
        // Forgets what was sent before, so that wire() starts with the first command of the test.
        sim()->clearReceived();
    }

    // "PS" reads from the third command on, up to the last `tailLength` commands.
    static bool pollsOnly(const QStringList &w, int from, int tailLength)
    {
        // Requires at least one poll between the head and the tail; without this, a run that never
        // polled would pass. With from = 4 and tailLength = 1, the shortest accepted list has six
        // commands.
        if (w.size() < from + tailLength + 1)
            return false;
        for (int i = from; i < w.size() - tailLength; ++i)
            if (w[i] != QLatin1String("PS"))
                return false;
        return true;
    }

private slots:
    void init()
    {
        ui = new test::RecordingLinkUi;
        setUp(ui);
        // Replies take their time on the line, so that time passes while the runner polls.
        sim()->setThrottle(true);
        // A prompt loop that never ends would hang the test: give up after many boxes.
        boxes()->whileOpen = [this](const MsgBoxRecord &) {
            // Cancel goes to the front of the prepared answers, so it is the next one taken and
            // ends the loop whatever else is waiting.
            if (boxes()->boxes.peekSize() > 30)
                boxes()->answers.prepend(MsgCancel);
        };
        // The version word ends in 1, so the default drive is neither an application drive nor a
        // positioner. Tests that need another one call useDrive again.
        useDrive(0, 0x0241);
        // Removes the calls logged while the fixture was being set up; runCalls() is compared as a
        // whole list.
        ui->clear();
    }

    void cleanup()
    {
        tearDown();
    }

    // --- the runner -------------------------------------------------------------------------
    void storesToEepromOnFamilies0And1_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("family 0") << 0;
        QTest::newRow("family 1") << 1;
    }
    void storesToEepromOnFamilies0And1()
    {
        QFETCH(int, family);
        useDrive(family, 0x0241);
        // The simulated store keeps the drive busy for 500 ms, long enough for several polls on
        // the throttled line.
        sim()->procedures().setBehaviour(QStringLiteral("ST"), ProcedureBehaviour{500});
        const qint64 t0 = clock()->nowMs();

        QVERIFY(RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true));
        const QStringList w = wire();
        // The runner first reads the state to see that the drive is free, then clears it with PS0
        // and reads it again before starting. The read after clearing shows which bits could not
        // be cleared, as the 0x4000 rows of outcomes_data need.
        QCOMPARE(w.mid(0, 4), QStringList({"PS", "PS0", "PS", "ST"}));
        QVERIFY2(pollsOnly(w, 4, 1), qPrintable(w.join(' ')));
        // A store is judged by the fault word too, so ER is read once the polling is over.
        QCOMPARE(w.last(), QStringLiteral("ER"));
        // Four commands before the polls and ER after them make five, so more than seven means at
        // least three polls.
        QVERIFY(w.size() > 7);   // the drive stayed busy for several polls
        QVERIFY(clock()->nowMs() - t0 >= 500);
        QCOMPARE(boxes()->texts(), QStringList{kSuccess});
        QCOMPARE(boxes()->boxes.first().title, kProcedureTitle);
        QCOMPARE(boxes()->boxes.first().icon, MsgIcon::Information);
        QCOMPARE(boxes()->boxes.first().buttons, MsgButtons::Ok);
        QCOMPARE(runCalls(), kFullRun);
        // Polling works in a quiet mode without communication boxes. The normal error display and
        // the limit of one attempt must be in force again afterwards, or later commands would
        // behave differently.
        QVERIFY(drive().ErrorBoxOn);
        QCOMPARE(drive().AttemptLimit, quint8(1));
    }

    void deviceGoneWhileTheRunnerPollsEndsAtOnce()
    {
        // The quiet polling of a long procedure used to wait on a port that could no longer
        // answer until the procedure's whole time-out had passed.
        sim()->procedures().setBehaviour(QStringLiteral("ST"), ProcedureBehaviour{15000});
        // PS0 is not counted: the reads before and after the clearing are the first two, so the
        // fourth is the second poll.
        port()->vanishOn(QStringLiteral("PS"), 4);   // the second poll after the start
        const qint64 t0 = clock()->nowMs();

        QVERIFY(!RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true));

        // Measured on the fake clock, so the speed of the machine running the test has no
        // influence.
        QVERIFY2(clock()->nowMs() - t0 < 1000, qPrintable(QString::number(clock()->nowMs() - t0)));
        // One wait may already be under way when the device goes; a second would mean that the
        // runner still tries to talk to it.
        QVERIFY2(port()->waitsAfterVanishing() <= 1, qPrintable(QString::number(port()->waitsAfterVanishing())));
        // The last "PS" went with the device, still on the line; nothing followed it.
        QCOMPARE(wire(), QStringList({"PS", "PS0", "PS", "ST", "PS"}));
        // The raw bytes show that the last poll was sent, although wire() does not list it.
        QVERIFY(sim()->received().endsWith("\rPS\r"));
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 1);
        QVERIFY(!drive().DriveConnected);
        // A vanished device gives only the procedure's own error text. A communication box as well
        // would report the same event twice.
        QCOMPARE(boxes()->texts(), QStringList{QStringLiteral("EEPROM error.")});
        QVERIFY(drive().ErrorBoxOn);
        QCOMPARE(runCalls(), kFullRun);
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<bool>("checkEnable");
        QTest::addColumn<bool>("report");
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("faultBits");
        QTest::addColumn<int>("sticky");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("head");
        QTest::addColumn<QString>("last");

        const QString ee = QStringLiteral("EEPROM error.");
        const QString at = QStringLiteral("Auto-tuning procedure error.");
        const QString ap = QStringLiteral("Auto-phasing procedure error.");
        const QString fe = QStringLiteral("Encoder programmation error.");
        const QStringList st{"PS", "PS0", "PS", "ST"};

        // The drive itself reports the failure in the state word. That settles the outcome, so ER
        // is not read and the last command is a poll.
        QTest::newRow("ST fails: PS bit 15") << "ST" << ee << false << true << qint64(0x0241) << 0 << true << 0 << 0
                                              << false << ee << st << "PS";
        // Here the state word shows no failure and only the fault word does, so the runner has to
        // read ER before it reports success.
        QTest::newRow("ST: ER bit 4") << "ST" << ee << false << true << qint64(0x0241) << 0 << false << 0x10 << 0
                                      << false << ee << st << "ER";
        // Which fault bits count depends on the command: 0x20 does not concern a store, but it
        // fails AT and AP on an application drive.
        QTest::newRow("ST: ER bit 5 is not a store failure") << "ST" << ee << false << true << qint64(0x0241) << 0 << false
                                                             << 0x20 << 0 << true << kSuccess << st << "ER";
        // With 0x4000 still set after PS0, the run returns true but shows no success box. ER is
        // not read either, so the 0x10 waiting there goes unnoticed.
        QTest::newRow("ST: state 0x4000 after clearing, outcome not reported")
            << "ST" << ee << false << true << qint64(0x0241) << 0 << false << 0x10 << 0x4000 << true << QString() << st << "PS";
        QTest::newRow("ST: 0x4000 does not hide bit 15") << "ST" << ee << false << true << qint64(0x0241) << 0 << true << 0
                                                         << 0x4000 << false << ee << st << "PS";
        // With the enable check requested, MS is read between the first PS and the clearing. A
        // refused prompt thus leaves the drive's state untouched.
        QTest::newRow("AT: ER bit 5 on an application drive")
            << "AT" << at << true << true << qint64(0x0243) << 0 << false << 0x20 << 0 << false << at
            << QStringList{"PS", "MS", "PS0", "PS", "AT"} << "ER";
        // On a drive that is not an application drive, ER is not consulted after AT. The same
        // fault bit therefore changes nothing, and the last command is a poll.
        QTest::newRow("AT: ER bit 5 on another drive") << "AT" << at << true << true << qint64(0x0241) << 0 << false << 0x20
                                                      << 0 << true << kSuccess << QStringList{"PS", "MS", "PS0", "PS", "AT"} << "PS";
        QTest::newRow("AP: ER bit 5 on a family-2 application drive")
            << "AP" << ap << true << true << qint64(0x1203) << 2 << false << 0x20 << 0 << false << ap
            << QStringList{"PS", "MS", "PS0", "PS", "AP"} << "ER";
        // Shows that reading ER is tied to the drive type and not to a fault being present: the
        // word is read, is clear, and success is reported.
        QTest::newRow("AP: application drive, ER clear") << "AP" << ap << true << true << qint64(0x0243) << 1 << false << 0
                                                         << 0 << true << kSuccess << QStringList{"PS", "MS", "PS0", "PS", "AP"} << "ER";
        // Without a report, the read after PS0 is left out and no success box appears.
        QTest::newRow("FE without report") << "FE" << fe << false << false << qint64(0x0241) << 0 << false << 0 << 0
                                           << true << QString() << QStringList{"PS", "PS0", "FE"} << "PS";
        // Turning the report off silences success only; a failure still brings up its box.
        QTest::newRow("FE without report still shows bit 15") << "FE" << fe << false << false << qint64(0x0241) << 0 << true
                                                               << 0 << 0 << false << fe << QStringList{"PS", "PS0", "FE"} << "PS";
        QTest::newRow("CP2") << "CP2" << "Cogging Torque acquisition procedure error." << true << true << qint64(0x0241) << 0
                             << false << 0 << 0 << true << kSuccess << QStringList{"PS", "MS", "PS0", "PS", "CP2"} << "PS";
        // The command text comes from phasingCommand(), so this row follows the program if the
        // text changes there.
        QTest::newRow("phasing") << phasingCommand() << "Motor phasing error." << false << true << qint64(0x0241) << 1
                                 << false << 0 << 0 << true << kSuccess << QStringList{"PS", "PS0", "PS", phasingCommand()} << "PS";
    }
    void outcomes()
    {
        QFETCH(QString, command);
        QFETCH(QString, errorText);
        QFETCH(bool, checkEnable);
        QFETCH(bool, report);
        QFETCH(qint64, ve);
        QFETCH(int, family);
        QFETCH(bool, failed);
        QFETCH(int, faultBits);
        QFETCH(int, sticky);
        QFETCH(bool, result);
        QFETCH(QString, box);
        QFETCH(QStringList, head);
        QFETCH(QString, last);
        useDrive(family, ve);
        // ENABLE is active from the start, so rows with the check pass it without a box and the
        // list of boxes holds only the outcome.
        sim()->setEnableInput(true);
        sim()->procedures().setBehaviour(command, ProcedureBehaviour{200, failed, quint32(faultBits)});
        // The sticky bits are the ones PS0 cannot clear. The value of PS is set as well, so that
        // the very first read already shows them.
        sim()->procedures().setStickyStateBits(quint32(sticky));
        sim()->setValue(QStringLiteral("PS"), sticky);

        QCOMPARE(RunDriveProcedure(command, errorText, checkEnable, 10, 20, report), result);
        const QStringList w = wire();
        QCOMPARE(w.mid(0, head.size()), head);
        // When ER is the last command it is not a poll, so one command is excluded from the check.
        QVERIFY2(pollsOnly(w, head.size(), last == QLatin1String("ER") ? 1 : 0), qPrintable(w.join(' ')));
        QCOMPARE(w.last(), last);
        QCOMPARE(boxes()->texts(), box.isEmpty() ? QStringList{} : QStringList{box});
        if (!box.isEmpty()) {
            QCOMPARE(boxes()->boxes.first().title, kProcedureTitle);
            QCOMPARE(boxes()->boxes.first().icon, box == kSuccess ? MsgIcon::Information : MsgIcon::Critical);
        }
        QCOMPARE(runCalls(), kFullRun);
        // The procedure must have been started exactly once: a repeated start would run it again
        // on the drive.
        QCOMPARE(sim()->procedures().started(), QStringList{command});
    }

    void busyDriveIsLeftAlone()
    {
        // A state of 1 means that a procedure is already running. The runner then gives up after
        // this one read, without clearing the state or showing a box, so it does not disturb the
        // procedure.
        sim()->setValue(QStringLiteral("PS"), 0x0001);
        QVERIFY(!RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true));
        QCOMPARE(wire(), QStringList{"PS"});
        QVERIFY(boxes()->boxes.isEmpty());
        QCOMPARE(runCalls(), kGivenBack);
    }

    void cancelledEnablePromptStartsNothing()
    {
        // The prompt comes before PS0 and before the command, so Cancel leaves the drive as it
        // was. The user made the choice, so no error box follows.
        boxes()->answers = {MsgCancel};
        QVERIFY(!RunDriveProcedure(QStringLiteral("AP"), QStringLiteral("Auto-phasing procedure error."), true, 20, 15, true));
        QCOMPARE(wire(), QStringList({"PS", "MS"}));
        QCOMPARE(boxes()->texts(), QStringList{kEnableText});
        QCOMPARE(runCalls(), kGivenBack);
    }

    void procedureStillBusyAtTheTimeOutHasFailed()
    {
        // A duration of -1 makes a procedure that never ends.
        sim()->procedures().setBehaviour(QStringLiteral("ST"), ProcedureBehaviour{-1});
        const qint64 t0 = clock()->nowMs();
        QVERIFY(!RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true));
        const qint64 waited = clock()->nowMs() - t0;
        // The time-out is the fifth argument, in seconds: 20 gives 20000 ms. The extra 200 ms
        // allow for the commands before the start and for the last poll on the paced line.
        QVERIFY2(waited > 20000 && waited < 20200, qPrintable(QString::number(waited)));
        QCOMPARE(boxes()->texts(), QStringList{"EEPROM error."});
        QCOMPARE(boxes()->boxes.first().icon, MsgIcon::Critical);
        // With a tail of 0, the commands after the start must be polls to the very end: ER is not
        // read after a time-out.
        QVERIFY(pollsOnly(wire(), 4, 0));
        QCOMPARE(runCalls(), kFullRun);
    }

    void procedureEndingJustAfterTheTimeOutSucceeds()
    {
        // The only poll sees it busy; by the final read it has ended.
        int reads = 0;
        // Replaces the simulator's own PS. The handler also receives PS0, with "0" as its
        // argument, and this must not be counted as a read.
        sim()->addCommand(QStringLiteral("PS"), [&reads](const QString &argument) {
            if (!argument.isEmpty())
                return QByteArray();
            // Reads 1 and 2 come before the start. Read 3 is the only poll that the time-out of 0
            // allows and still reports busy, and read 4 is the final one and finds the drive idle.
            // The runner must judge by that last read.
            return DriveSimulator::valueText(++reads == 3 ? 0x0010 : 0, 32);
        });
        QVERIFY(RunDriveProcedure(QStringLiteral("OF"), QStringLiteral("Analog input offset acquisition procedure error."),
                                  false, 10, 0, true));
        QCOMPARE(boxes()->texts(), QStringList{kSuccess});
        QCOMPARE(wire(), QStringList({"PS", "PS0", "PS", "OF", "PS", "PS"}));
    }

    void linkLostWhilePollingIsAFailureWithoutCommunicationBox()
    {
        int polls = 0;
        sim()->addCommand(QStringLiteral("PS"), [&polls](const QString &argument) {
            if (!argument.isEmpty())
                return QByteArray();
            // Reads 1 and 2 come before the start, so the fifth is the third poll. That is why
            // exactly three PS follow ST in the expected list.
            if (++polls == 5)
                drive().CommAbortRequested = true;   // the user breaks off communication
            return DriveSimulator::valueText(polls > 2 ? 0x0001 : 0, 32);
        });
        QVERIFY(!RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true));
        QVERIFY(!drive().DriveConnected);
        QCOMPARE(wire(), QStringList({"PS", "PS0", "PS", "ST", "PS", "PS", "PS"}));
        QCOMPARE(boxes()->texts(), QStringList{"EEPROM error."});
        // The link ends without a call to DriveDisconnect, unlike in the tests where the device
        // vanishes or the drive falls silent.
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 0);
        QCOMPARE(runCalls(), kFullRun);
        // Losing the link in the middle of quiet polling must not leave the error display switched
        // off.
        QVERIFY(drive().ErrorBoxOn);
    }

    void driveFallingSilentShowsOneCommunicationBox()
    {
        sim()->procedures().setBehaviour(QStringLiteral("ST"), ProcedureBehaviour{-1});
        int polls = 0;
        DriveSimulator *d = sim();
        sim()->addCommand(QStringLiteral("PS"), [&polls, d](const QString &argument) {
            if (!argument.isEmpty())
                return QByteArray();
            // The third read is the first poll, so the drive accepts the procedure and then stops
            // answering.
            if (++polls == 3)
                d->faults().silent = true;
            return DriveSimulator::valueText(polls > 2 ? 0x0001 : 0, 32);
        });
        QVERIFY(!RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true));
        // Quiet while polling; the final read in the normal mode reports and disconnects.
        QCOMPARE(boxes()->texts(), QStringList({"Communication error...\ncode: PS", "EEPROM error."}));
        // The communication error is reported once, by the final read, and that same read ends the
        // connection. The polls that failed before it add no boxes and no further disconnects.
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 1);
        QVERIFY(!drive().DriveConnected);
        // A silent drive might still answer, so the runner uses up its 20 s, whereas a vanished
        // device ends the run at once.
        QVERIFY(clock()->nowMs() > 20000);
    }

    void offlineRunsThePathOnTheHeldWords()
    {
        DriveState &s = drive();
        // Offline nothing is sent, and the outcome is judged from the state and fault words held
        // in memory. These are clear after the reset, so the run counts as a success and the
        // windows see the full sequence.
        s.OfflineMode = true;
        s.LastReadOk = false;   // a stale flag must not fail the procedure
        QVERIFY(RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true));
        QVERIFY(sim()->received().isEmpty());
        QCOMPARE(boxes()->texts(), QStringList{kSuccess});
        QCOMPARE(runCalls(), kFullRun);
    }

    void notConnectedStartsNothing()
    {
        // Without a connection the runner must not judge stored words as it does offline: it
        // returns false, sends nothing and shows no box.
        drive().DriveConnected = false;
        QVERIFY(!RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true));
        QVERIFY(sim()->received().isEmpty());
        QVERIFY(boxes()->boxes.isEmpty());
        QCOMPARE(runCalls(), kGivenBack);
    }

    void unreadableStateStartsNothing()
    {
        // A rejected first read leaves the drive's state unknown, so nothing is cleared or
        // started. The runner adds no box of its own, because the procedure never began.
        sim()->faults().rejected = {QStringLiteral("PS")};
        QVERIFY(!RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true));
        QCOMPARE(wire(), QStringList{"PS"});
        // The command layer reported the failed read and ended the connection.
        QCOMPARE(boxes()->texts(), QStringList{"Communication error...\ncode: PS"});
        QCOMPARE(runCalls(), kGivenBack);
    }

    void unreadableFaultWordFailsTheStore()
    {
        // The store itself ends normally, but its result cannot be confirmed without ER. An
        // unreadable fault word therefore counts as a failure and not as a word without faults.
        sim()->faults().rejected = {QStringLiteral("ER")};
        QVERIFY(!RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true));
        QCOMPARE(boxes()->texts(), QStringList({"Communication error...\ncode: ER", "EEPROM error."}));
    }

    // --- prompts ----------------------------------------------------------------------------
    void prompts_data()
    {
        QTest::addColumn<int>("prompt");
        QTest::addColumn<int>("family");
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<QString>("input");      // the input the user puts right while the box is open
        QTest::addColumn<bool>("startActive");   // that input's state before the prompt
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("reads");

        const QString enableRun = QStringLiteral("Please, activate ENABLE and RUN signals.");
        const QString inhibitOn = QStringLiteral("Please, activate INHIBIT signal");
        const QString setupText = QStringLiteral("Please, desactivate ENABLE signal\nor run in analog mode.");
        const QString changeText = QStringLiteral("Please, desactivate ENABLE signal");
        using L = QList<int>;

        // A state that is already right costs one read and no box.
        QTest::newRow("enable: already active") << int(Enable) << 0 << qint64(0x0241) << "enable" << true << L{} << 1
                                                << QStringList{} << QStringList{"MS"};
        QTest::newRow("enable: activated after the box") << int(Enable) << 0 << qint64(0x0241) << "enable" << false
                                                         << L{MsgOk} << 1 << QStringList{kEnableText} << QStringList{"MS", "MS"};
        // The state is read again after OK, so an answer alone is not enough: the second MS has to
        // confirm that the input has really changed.
        QTest::newRow("enable: asked again until cancelled") << int(Enable) << 0 << qint64(0x0241) << "" << false
                                                             << L{MsgOk, MsgCancel} << 2 << QStringList{kEnableText, kEnableText}
                                                             << QStringList{"MS", "MS"};
        // On a family-2 application drive the user is asked to release INHIBIT, not to activate
        // ENABLE. The next row uses the same version word in family 1 and gets the ENABLE text, so
        // family and type are both needed for the choice.
        QTest::newRow("enable: family-2 application drive") << int(Enable) << 2 << qint64(0x1203) << "inhibit" << false
                                                            << L{MsgOk} << 1 << QStringList{kInhibitOffText} << QStringList{"MS", "MS"};
        QTest::newRow("enable: family-1 application drive") << int(Enable) << 1 << qint64(0x1203) << "" << false
                                                            << L{MsgCancel} << 2 << QStringList{kEnableText} << QStringList{"MS"};
        // A family-0 positioner also needs RUN, which is read through LI. Both words are read
        // again after the box, since either input may have changed while it was open.
        QTest::newRow("enable and run: family-0 positioner") << int(EnableRun) << 0 << qint64(0x0248) << "run" << false
                                                             << L{MsgOk} << 1 << QStringList{enableRun}
                                                             << QStringList{"MS", "LI", "MS", "LI"};
        QTest::newRow("enable and run: ready") << int(EnableRun) << 0 << qint64(0x0248) << "run" << true << L{} << 1
                                               << QStringList{} << QStringList{"MS", "LI"};
        // The version word differs from the row above only in bits 16 to 19. RUN stays off, yet
        // the prompt is satisfied and never reads LI.
        QTest::newRow("enable and run: variant 5 needs no RUN") << int(EnableRun) << 0 << qint64(0x00050248) << "run" << false
                                                                << L{} << 1 << QStringList{} << QStringList{"MS"};
        QTest::newRow("enable and run: family-1 positioner") << int(EnableRun) << 1 << qint64(0x0248) << "enable" << false
                                                             << L{MsgOk} << 1 << QStringList{kEnableText} << QStringList{"MS", "MS"};
        // INHIBIT is released while the box is open, but Cancel still wins: the result is 2 and MS
        // is not read again.
        QTest::newRow("enable and run: family-2 application drive") << int(EnableRun) << 2 << qint64(0x1203) << "inhibit"
                                                                    << false << L{MsgCancel} << 2 << QStringList{kInhibitOffText}
                                                                    << QStringList{"MS"};
        // For this input startActive means that ENABLE is already off, which is the state that the
        // setup prompt wants.
        QTest::newRow("inhibit for setup: already inhibited") << int(InhibitSetup) << 0 << qint64(0x0241) << "disable" << true
                                                              << L{} << 1 << QStringList{} << QStringList{"MS"};
        QTest::newRow("inhibit for setup") << int(InhibitSetup) << 0 << qint64(0x0241) << "disable" << false << L{MsgOk} << 1
                                           << QStringList{setupText} << QStringList{"MS", "MS"};
        QTest::newRow("inhibit for setup: family-2 application drive") << int(InhibitSetup) << 2 << qint64(0x1203) << ""
                                                                       << false << L{MsgCancel} << 2 << QStringList{inhibitOn}
                                                                       << QStringList{"MS"};
        QTest::newRow("inhibit before change") << int(InhibitChange) << 1 << qint64(0x0241) << "disable" << false
                                               << L{MsgOk} << 1 << QStringList{changeText} << QStringList{"MS", "MS"};
        // Here the prompt wants INHIBIT on, so "inhibit-on" switches that input on, the opposite
        // of what "inhibit" does.
        QTest::newRow("inhibit before change: family-2 application drive") << int(InhibitChange) << 2 << qint64(0x1203)
                                                                           << "inhibit-on" << false << L{MsgOk} << 1
                                                                           << QStringList{inhibitOn} << QStringList{"MS", "MS"};
    }
    void prompts()
    {
        QFETCH(int, prompt);
        QFETCH(int, family);
        QFETCH(qint64, ve);
        QFETCH(QString, input);
        QFETCH(bool, startActive);
        QFETCH(QList<int>, answers);
        QFETCH(int, result);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, reads);
        useDrive(family, ve);

        // Start from a drive in the wrong state for the prompt, then let `input` be put right.
        const bool wantEnabled = prompt == Enable || prompt == EnableRun;
        // Motion prompts start with ENABLE off and inhibit prompts with it on. In rows without an
        // input nothing corrects this, so only Cancel can end the prompt.
        sim()->setEnableInput(wantEnabled ? false : true);
        sim()->setRunInput(true);
        // Called with false it sets up the wrong state, with true the right one. For "inhibit" and
        // "run", ENABLE is switched on in both cases, so that the named input is the only thing
        // the prompt can complain about.
        auto putRight = [this, input](bool right) {
            if (input.isEmpty())
                return;
            if (input == QLatin1String("enable"))
                sim()->setEnableInput(right);
            else if (input == QLatin1String("inhibit")) {
                sim()->setEnableInput(true);
                sim()->setInhibitInput(!right);
            } else if (input == QLatin1String("inhibit-on"))
                sim()->setInhibitInput(right);
            else if (input == QLatin1String("run")) {
                sim()->setEnableInput(true);
                sim()->setRunInput(right);
            } else if (input == QLatin1String("disable"))
                sim()->setEnableInput(!right);
        };
        putRight(startActive);
        // Setting the inputs is only preparation; wire() must list just the reads made by the
        // prompt.
        sim()->clearReceived();
        boxes()->answers = answers;
        // This replaces the handler installed in init, so the limit on the number of boxes has to
        // be repeated here.
        boxes()->whileOpen = [this, putRight](const MsgBoxRecord &) {
            putRight(true);
            if (boxes()->boxes.peekSize() > 30)
                boxes()->answers.prepend(MsgCancel);
        };

        const qint16 got = runPrompt(prompt);
        QCOMPARE(int(got), result);
        QCOMPARE(boxes()->texts(), texts);
        for (const MsgBoxRecord &r : boxes()->boxes) {
            QCOMPARE(r.title, QStringLiteral("Velastro"));
            QCOMPARE(r.icon, MsgIcon::Exclamation);
            QCOMPARE(r.buttons, MsgButtons::OkCancel);
        }
        QCOMPARE(wire(), reads);
    }

    void offlinePromptsAskAtMostOnce_data()
    {
        QTest::addColumn<int>("prompt");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<int>("result");
        // Offline the stored MS cannot change while the box is open, and asking until it does
        // would never end. OK is therefore taken as the answer after one box and gives 1; Cancel
        // gives 2.
        QTest::newRow("enable, stored inactive, OK") << int(Enable) << 0 << int(MsgOk) << 1 << 1;
        QTest::newRow("enable, stored inactive, Cancel") << int(Enable) << 0 << int(MsgCancel) << 1 << 2;
        // Bit 0x100 of the stored MS marks ENABLE as active, so a motion prompt is satisfied at
        // once, while the inhibit prompts below have to ask.
        QTest::newRow("enable, stored active") << int(Enable) << 0x100 << int(MsgOk) << 0 << 1;
        QTest::newRow("enable and run, stored inactive") << int(EnableRun) << 0 << int(MsgOk) << 1 << 1;
        QTest::newRow("inhibit, stored enabled") << int(InhibitSetup) << 0x100 << int(MsgOk) << 1 << 1;
        QTest::newRow("inhibit before change, stored enabled") << int(InhibitChange) << 0x100 << int(MsgCancel) << 1 << 2;
    }
    void offlinePromptsAskAtMostOnce()
    {
        QFETCH(int, prompt);
        QFETCH(int, ms);
        QFETCH(int, answer);
        QFETCH(int, boxCount);
        QFETCH(int, result);
        drive().OfflineMode = true;
        drive().ParamMS = ms;
        // An answer is prepared only where a box is expected, so the other row leaves none waiting
        // unused.
        if (boxCount > 0)
            boxes()->answers = {answer};
        const qint16 got = runPrompt(prompt);
        QCOMPARE(int(got), result);
        QCOMPARE(boxes()->boxes.size(), boxCount);
        QVERIFY(sim()->received().isEmpty());
    }

    void promptWithoutDriveGivesUp()
    {
        drive().DriveConnected = false;
        // Giving up has the same result as Cancel, so a caller that goes on only after 1 stops
        // here too.
        QCOMPARE(int(CheckEnableForMotion()), 2);
        QCOMPARE(int(CheckInhibitForSetup()), 2);
        QVERIFY(boxes()->boxes.isEmpty());
        QVERIFY(sim()->received().isEmpty());
    }

    // --- stopped-drive guard ------------------------------------------------------------------
    void driveMustBeStopped_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("powerOn");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("reads");
        // With ENABLE inactive the drive counts as stopped and SS is not needed. The power stage
        // had been on before, so the row also covers a drive that was stopped by taking ENABLE
        // away.
        QTest::newRow("ENABLE inactive: no status read") << false << true << true << false << QStringList{"MS"};
        QTest::newRow("enabled, stopped") << true << false << true << false << QStringList{"MS", "SS"};
        QTest::newRow("running, with message") << true << true << true << true << QStringList{"MS", "SS"};
        QTest::newRow("running, silent") << true << true << false << true << QStringList{"MS", "SS"};
    }
    void driveMustBeStopped()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, powerOn);
        QFETCH(bool, show);
        QFETCH(bool, running);
        QFETCH(QStringList, reads);
        sim()->setEnableInput(true);
        // MA goes straight into the simulator and not through the command layer, so it leaves no
        // trace in the program's own state.
        if (powerOn) {
            // "MA" switches the power stage on only while ENABLE is active.
            sim()->receive("MA\r", clock()->nowMs());
            clock()->advance(10);   // the paced line takes the command in
            // Any reply to MA is thrown away, or the program would take it for the answer to its
            // first read.
            sim()->takeOutput(clock()->nowMs());
            sim()->discardAllOutput();
        }
        sim()->setEnableInput(enabled);
        // Checks the preparation itself: taking ENABLE away must already have switched the power
        // stage off in the simulator.
        if (!enabled && powerOn)
            QVERIFY(!sim()->procedures().powerStageOn(*sim()));
        sim()->clearReceived();

        QCOMPARE(DriveMustBeStopped(show), running);
        QCOMPARE(wire(), reads);
        // The flag only controls the message. A running drive is reported through the result in
        // both cases, so a silent caller still has to look at it.
        QCOMPARE(boxes()->texts(), (show && running) ? QStringList{"Drive must first be stopped."} : QStringList{});
        if (!boxes()->boxes.isEmpty()) {
            QCOMPARE(boxes()->boxes.first().icon, MsgIcon::Critical);
            QCOMPARE(boxes()->boxes.first().title, QStringLiteral("Velastro"));
        }
    }

    void driveMustBeStoppedWithoutDrive()
    {
        // These stored words describe an enabled, running drive. The guard must still answer false
        // when disconnected or offline, so old values cannot block the user when there is no drive
        // to protect.
        drive().ParamMS = 0x100;
        drive().ParamSS = 0x80;
        drive().DriveConnected = false;
        QVERIFY(!DriveMustBeStopped(true));
        drive().DriveConnected = true;
        drive().OfflineMode = true;
        QVERIFY(!DriveMustBeStopped(true));
        QVERIFY(sim()->received().isEmpty());
        QVERIFY(boxes()->boxes.isEmpty());
    }

    // --- error box ------------------------------------------------------------------------------
    void errorBox_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("53") << 53 << "File access failed." << "Error # 53 : File access failed.";
        QTest::newRow("13") << 13 << "Data File not found" << "Error # 13 : Data File not found";
        // 0 is a valid number and is printed as given, not taken as a sign that no number was
        // passed.
        QTest::newRow("0") << 0 << "x" << "Error # 0 : x";
        // A number that is not negative is preceded by a blank, and a negative one has its minus
        // sign in that place: "# 53" but "#-2147220990".
        QTest::newRow("negative") << -2147220990 << "x" << "Error #-2147220990 : x";
    }
    void errorBox()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        ShowErrorBox(text, number);
        QCOMPARE(boxes()->boxes.size(), 1);
        QCOMPARE(boxes()->boxes.first().text, shown);
        QCOMPARE(boxes()->boxes.first().title, QStringLiteral("Error"));
        QCOMPARE(boxes()->boxes.first().icon, MsgIcon::None);
        QCOMPARE(boxes()->boxes.first().buttons, MsgButtons::Ok);
    }

    void errorBoxTakesTheHandledError()
    {
        // Called without a number, the box takes it from the exception being handled, so the call
        // has to stand inside the catch block. RunTimeError brings its own number,
        // DriveRunningError stands for -2147220990, and another standard exception is shown as 51.
        try {
            throw RunTimeError(53);
        } catch (...) {
            ShowErrorBox(QStringLiteral("File access failed."));
        }
        try {
            throw DriveRunningError();
        } catch (...) {
            ShowErrorBox(QStringLiteral("a"));
        }
        try {
            throw std::runtime_error("other");
        } catch (...) {
            ShowErrorBox(QStringLiteral("b"));
        }
        QCOMPARE(boxes()->texts(), QStringList({"Error # 53 : File access failed.", "Error #-2147220990 : a",
                                              "Error # 51 : b"}));
    }
};

// Message boxes and window calls are recorded and not displayed, so the tests run without a
// graphical application.
QTEST_GUILESS_MAIN(TstProcedures)
#include "tst_procedures.moc"
