// The speed-mode and positioner control panels and the ASCII terminal, driven as the user
// drives them in the running program (main window, connection search) against the
// in-process drive simulator: what reaches the drive, what the windows show, which boxes
// appear.
#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "main/Frm_Feedback.h"
#include "main/HardOptionFrm.h"
#include "main/InitialFrame.h"
#include "main/P55.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/ProgramEnd.h"
#include "main/TerminalFrame.h"
#include "main/frmAbout.h"
#include "main/frmImport.h"
#include "platform/Clock.h"
#include "support/MsgBoxRecorder.h"
#include "platform/Numbers.h"
#include "sim/DriveSimulator.h"
#include "sim/MotionCommands.h"
#include "sim/SimPort.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;

namespace {

// "SS": PI speed controller, control by the PC, power stage on, PC (digital) reference.
constexpr qint64 kSpeedDriveRunning = 0x0448 | 0x0080 | 0x0002;
// "SS" of a positioner in position mode with the power stage on.
constexpr qint64 kPositionerRunning = 0x0800 | 0x0080 | 0x0040 | 0x0008;

// A newer family-2 positioner (type nibble 8, version 0x100).
DriveProfile newerPositioner()
{
    // Starts from the default profile and overwrites only what makes the drive a positioner, so a
    // value not named here keeps its default.
    DriveProfile p = DriveProfile::defaultProfile();
    p.family = 2;
    p.name = QStringLiteral("family 2 positioner");
    p.values.insert(QStringLiteral("FA"), 2);
    // Both facts sit in one number: the lowest four bits of 0x1008 are 8, and the bits above them
    // give 0x100.
    p.values.insert(QStringLiteral("VE"), 0x1008);
    p.values.insert(QStringLiteral("SS"), kPositionerRunning);
    // Three decimals mean 1000 drive units to one user unit, so a target of 1.5 goes out as 1500.
    p.values.insert(QStringLiteral("DY"), 3);
    return p;
}

// Finds a control by its object name and type, searching nested children too. A missing name ends
// the whole run with a message instead of handing back null, so callers use the pointer without a
// check. The caller doesn't own the control, and the pointer dies with its window.
template <class W>
W *child(QWidget &window, const char *name)
{
    W *w = window.findChild<W *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

} // namespace

// Each test sets up the simulated drive, connects, opens one window, works its controls, then
// compares three records: the commands the simulator received, the message boxes raised and the
// text the window shows. The simulator, port, clock and box recorder come from the fixture. Drive
// values that the connection should meet have to be set before startConnected(), and the wire is
// cleared when a panel opens, so the expected lists hold only what the test itself caused.
class TstPanels : public QObject, public quorra::test::MainWindowFixture {
    Q_OBJECT

    void useProfile(const DriveProfile &profile)
    {
        // init() calls this with the default profile before each test. A positioner test calls it
        // again before startConnected(), so that the program connects to the replacement.
        sim->setProfile(profile);
        sim::installMotionCommands(*sim);
        sim->setEnableInput(true);
    }

    // The program started and connected to the drive; the status poll held (its ticks would
    // mix their reads into the wire), then a clean wire and no boxes.
    P55 &startConnected() { return MainWindowFixture::startConnected(Poll::Held); }

    // The speed limit as the drive information display sets it from "VL".
    void takeSpeedLimit()
    {
        // Needs a connected drive, because "VL" is read over the link. The scale is in rpm per
        // drive unit, with 32768 units standing for 3600 rpm; the speed tests take their expected
        // "CV" values from this ratio.
        DriveState &s = drive();
        ReadDriveValue(QStringLiteral("VL"), s.ParamVL);
        ComputeSpeedScale();
        s.MaxSpeedRpm = 3600;
        QCOMPARE(s.SpeedScale * 32768.0, 3600.0);
    }

    // The speed-mode panel as the software-control switch opens it.
    PcCtrlVarSpeed &openSpeedPanel()
    {
        PcCtrlVarSpeed &p = PcCtrlVarSpeed::instance();
        p.InfoMvtCtrlVSpeed();
        p.show();
        // Sets by hand the flags that go with an open panel, since the test doesn't go through the
        // switch itself.
        drive().SoftwareControl = drive().VarSpeedPanelOpen = true;
        // Filling the panel and the earlier "VL" read may have left commands in the record.
        // Clearing comes last, so that the list starts with the test's first click or key.
        sim->clearReceived();
        return p;
    }

    // Opens the positioner panel with its flag set and the wire record emptied. Connect first:
    // what the panel shows depends on the drive that was found.
    PcCtrlPositionner &openPositionerPanel()
    {
        PcCtrlPositionner &p = PcCtrlPositionner::instance();
        p.show();
        drive().PositionerPanelOpen = true;
        sim->clearReceived();
        return p;
    }

    // Replaces the field's content by real key events, so the field's own key handling takes part.
    // The final comparison shows if a character was refused or changed. When it fails it leaves
    // only this helper; the calling test is marked as failed but runs on.
    static void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
        QCOMPARE(field->text(), text);
    }

    // The command line as the user leaves it: the prompt, then the typed text.
    static void typeCommand(TerminalFrame &t, const QString &text)
    {
        // The prompt has to be set first: the keys are typed behind it, and the comparison expects
        // exactly one ">" in front of the text.
        t.SetCommandPrompt();
        QTest::keyClicks(t.Command, text);
        QCOMPARE(t.Command->toPlainText(), QStringLiteral(">") + text);
    }

private slots:
    // Runs once before the first test, whereas init() and cleanup() run around each data row.
    void initTestCase() { setUpTestCase(); }

    void init()
    {
        setUp();
        useProfile(DriveProfile::defaultProfile());
    }

    // The windows are single instances that outlive a test function. Without unloading, the next
    // row would get the old window from instance(), with its remembered jog direction or
    // transcript. They go before the fixture is torn down.
    void cleanup()
    {
        PcCtrlVarSpeed::unload();
        PcCtrlPositionner::unload();
        TerminalFrame::unload();
        tearDown();
    }

    // ---- speed-mode panel -------------------------------------------------------------------------

    void jogSendsTheTypedReferenceInDriveUnits_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("wire");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("fieldAfter");
        const QString none;
        // 100 rpm * 32768 / 3600 = 910.2, cut to 910, which is 38E in hexadecimal.
        QTest::newRow("100 plus") << "100" << "JogPCmd" << QStringList{"CV38E"} << none << "100";
        // The minus button negates the reference: -910 as a 32-bit two's complement is FFFFFC72.
        // Eight digits are sent, not the four that a 16-bit value would need.
        QTest::newRow("100 minus, 32-bit complement") << "100" << "JogMCmd" << QStringList{"CVFFFFFC72"} << none
                                                      << "100";
        QTest::newRow("-100 minus turns positive") << "-100" << "JogMCmd" << QStringList{"CV38E"} << none << "-100";
        // 3600 rpm scales to 32768, one more than a signed 16-bit value can hold, so 32767 (7FFF)
        // is sent.
        QTest::newRow("limit, 32768 clamped") << "3600" << "JogPCmd" << QStringList{"CV7FFF"} << none << "3600";
        // One rpm too many sends no new reference. The lone "CV" is a read: the panel fetches the
        // drive's present reference and puts it back in the field, here -200.
        QTest::newRow("beyond the limit") << "3601" << "JogPCmd" << QStringList{"CV"}
                                          << "Reference speed is out of valid range (-3600 to 3600)." << "-200";
        // Text that isn't an integer is refused before anything is sent, and the field keeps what
        // was typed. This differs from the range error above, which replaces it.
        QTest::newRow("not an integer") << "12.5" << "JogPCmd" << QStringList{}
                                        << "Reference Speed value is not valid\nThe value must be an integer"
                                        << "12.5";
        QTest::newRow("zero reference") << "0" << "JogPCmd" << QStringList{"CV0"} << none << "0";
        // Stop sends zero whatever the field holds, and leaves the typed 100 in place for the next
        // jog.
        QTest::newRow("jog stop") << "100" << "Jog0Cmd" << QStringList{"CV0"} << none << "100";
    }

    void jogSendsTheTypedReferenceInDriveUnits()
    {
        QFETCH(QString, reference);
        QFETCH(QString, button);
        QFETCH(QStringList, wire);
        QFETCH(QString, box);
        QFETCH(QString, fieldAfter);
        sim->setValue(QStringLiteral("SS"), kSpeedDriveRunning);
        // -1820 * 3600 / 32768 = -199.95, shown as -200. The value differs from the typed
        // references, so the out-of-range row can tell a field refilled from the drive from one
        // left alone.
        sim->setValue(QStringLiteral("CV"), -1820);   // -200 rpm
        startConnected();
        takeSpeedLimit();
        PcCtrlVarSpeed &panel = openSpeedPanel();
        // Checks that the panel took its state from the seeded "SS". With the jog button disabled,
        // the click below would do nothing and the wire comparison would mislead.
        QVERIFY(panel.BtnDigital->isChecked());
        QVERIFY(panel.JogPCmd->isEnabled());

        QLineEdit *field = child<QLineEdit>(panel, "SpeedRefTxt");
        type(field, reference);
        child<QPushButton>(panel, button.toLatin1().constData())->click();

        QCOMPARE(sim->commands(), wire);
        // An empty box text in the row stands for no box at all, not for a box without text.
        QCOMPARE(boxes->texts(), box.isEmpty() ? QStringList() : QStringList{box});
        for (const MsgBoxRecord &b : boxes->boxes) {
            QCOMPARE(b.icon, MsgIcon::Critical);
            QCOMPARE(b.title, QStringLiteral("Tormeda"));
        }
        QCOMPARE(field->text(), fieldAfter);
        QVERIFY(drive().DriveConnected);   // the drive took every value sent
    }

    void enterResendsOnlyAfterAJogOfTheSamePanel()
    {
        sim->setValue(QStringLiteral("SS"), kSpeedDriveRunning);
        startConnected();
        takeSpeedLimit();
        PcCtrlVarSpeed *panel = &openSpeedPanel();
        QLineEdit *field = child<QLineEdit>(*panel, "SpeedRefTxt");

        type(field, QStringLiteral("100"));
        QTest::keyClick(field, Qt::Key_Return);
        // No jog has been made yet, so there is no direction to apply and Enter sends nothing.
        QCOMPARE(sim->commands(), QStringList());

        child<QPushButton>(*panel, "JogPCmd")->click();
        type(field, QStringLiteral("200"));
        QTest::keyClick(field, Qt::Key_Return);
        // The record holds both sends. Enter reuses the direction of the jog: 200 rpm gives 1820,
        // which is 71C, with the plus sign kept.
        QCOMPARE(sim->commands(), QStringList({"CV38E", "CV71C"}));

        // Closed and opened again, the panel has forgotten the direction.
        child<QPushButton>(*panel, "PcCtrlCloseCmd")->click();
        QVERIFY(!PcCtrlVarSpeed::isLoaded());
        // Closing unloads the panel at once, but the object is deleted later. After this call the
        // old panel and field pointers are invalid, so both are fetched again below.
        flushDeletes();
        panel = &openSpeedPanel();
        field = child<QLineEdit>(*panel, "SpeedRefTxt");
        type(field, QStringLiteral("100"));
        QTest::keyClick(field, Qt::Key_Return);
        // openSpeedPanel() emptied the record, so an empty list means that this Enter sent
        // nothing, not even a read.
        QCOMPARE(sim->commands(), QStringList());
        QVERIFY(boxes->boxes.isEmpty());
    }

    // ---- positioner panel ---------------------------------------------------------------------------

    void targetIsSentInDriveUnits_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QStringList>("wire");
        QTest::addColumn<QString>("box");
        const QString none;
        const QString range = QStringLiteral("Reference position is out of valid range.");
        // 1.5 * 1000 = 1500, which is 5DC.
        QTest::newRow("Go 1.5") << "1.5" << false << QStringList{"MP5DC"} << none;
        QTest::newRow("Enter 1.5, scaled as Go") << "1.5" << true << QStringList{"MP5DC"} << none;
        // -0.002 * 1000 = -2, sent as its 32-bit complement FFFFFFFE.
        QTest::newRow("Go negative") << "-0.002" << false << QStringList{"MPFFFFFFFE"} << none;
        // 3000000 * 1000 is 3000000000, above the largest signed 32-bit value, 2147483647. The
        // target is refused before anything is sent.
        QTest::newRow("Go beyond 32 bits") << "3000000" << false << QStringList{} << range;
        // -2147484 * 1000 = -2147484000, just below the smallest 32-bit value, -2147483648.
        QTest::newRow("Enter beyond 32 bits") << "-2147484" << true << QStringList{} << range;
        // The largest target that fits: scaled by 1000 it is exactly 2147483647. One unit lost to
        // rounding would change the last hexadecimal digit.
        QTest::newRow("Go at the 32-bit limit") << "2147483.647" << false << QStringList{"MP7FFFFFFF"} << none;
    }

    void targetIsSentInDriveUnits()
    {
        QFETCH(QString, target);
        QFETCH(bool, enter);
        QFETCH(QStringList, wire);
        QFETCH(QString, box);
        useProfile(newerPositioner());
        startConnected();
        drive().ParamDY = 3;   // the parameter image: three decimals
        PcCtrlPositionner &panel = openPositionerPanel();
        QVERIFY(panel.PosSoftCOnBtn->isChecked());

        QLineEdit *field = child<QLineEdit>(panel, "PosMvtReftxt");
        type(field, target);
        if (enter)
            QTest::keyClick(field, Qt::Key_Return);
        else
            child<QPushButton>(panel, "PosGoCmd")->click();

        // Compared before "PF" is read below, since reads are recorded on the wire as well.
        QCOMPARE(sim->commands(), wire);
        QCOMPARE(boxes->texts(), box.isEmpty() ? QStringList() : QStringList{box});
        QVERIFY(drive().DriveConnected);
        // A refused target starts no move, so those rows have no position to check.
        if (!wire.isEmpty()) {
            // The axis travels to the target.
            clk->advance(sim::kMoveMs);
            qint32 pf = 0;
            ReadDriveValue(QStringLiteral("PF"), pf);
            // Turns the position read back into the form of the command. For 1.5 the axis stands
            // at 1500, giving "MP5DC" again.
            QCOMPARE(QStringLiteral("MP") + hexDigits(pf), wire.first());
        }
    }

    void sequenceNumberMustLieIn0To128_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("wire");
        QTest::addColumn<bool>("refused");
        // 128 is 80 in hexadecimal and is still accepted; 129 is the first number refused.
        QTest::newRow("128") << "128" << QStringList{"GO80"} << false;
        QTest::newRow("10 in hexadecimal") << "10" << QStringList{"GOA"} << false;
        QTest::newRow("0") << "0" << QStringList{"GO0"} << false;
        QTest::newRow("129") << "129" << QStringList{} << true;
        QTest::newRow("-1") << "-1" << QStringList{} << true;
    }

    void sequenceNumberMustLieIn0To128()
    {
        QFETCH(QString, number);
        QFETCH(QStringList, wire);
        QFETCH(bool, refused);
        useProfile(newerPositioner());
        startConnected();
        PcCtrlPositionner &panel = openPositionerPanel();
        type(child<QLineEdit>(panel, "PosMvtSeqTxt"), number);
        child<QPushButton>(panel, "PosSeqRunCmd")->click();
        QCOMPARE(sim->commands(), wire);
        if (refused) {
            QCOMPARE(boxes->texts(), QStringList{"Sequence number is out of range (0-128)."});
            QCOMPARE(boxes->boxes.first().icon, MsgIcon::Critical);
        } else {
            QVERIFY(boxes->boxes.isEmpty());
            // The drive runs the sequence: its number in the high byte of "SX".
            qint32 sx = 0;
            ReadDriveValue(QStringLiteral("SX"), sx, 0xFFFF);
            // For sequence 10 the word is 0x0Axx, and shifting by 8 leaves 10. The mask matters
            // for 128: its high byte is 0x80, so a sign-extended word would otherwise give a
            // negative number.
            QCOMPARE((sx >> 8) & 0xFF, number.toInt());
        }
    }

    void stopButtonsSendSOFF_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("sequence stop") << "PosSeqStopCmd";
        QTest::newRow("positioning stop") << "PosStopCmd";
    }

    void stopButtonsSendSOFF()
    {
        QFETCH(QString, button);
        useProfile(newerPositioner());
        startConnected();
        drive().ParamDY = 3;
        PcCtrlPositionner &panel = openPositionerPanel();
        type(child<QLineEdit>(panel, "PosMvtReftxt"), QStringLiteral("10"));
        child<QPushButton>(panel, "PosGoCmd")->click();
        // The button has to be pressed while the axis is moving. After half the travel time the
        // axis is half-way to 10000 units.
        clk->advance(sim::kMoveMs / 2);
        child<QPushButton>(panel, button.toLatin1().constData())->click();
        // 10 * 1000 = 10000, which is 2710. Both stop buttons end in the same command.
        QCOMPARE(sim->commands(), QStringList({"MP2710", "SOFF"}));
        // Stopped half-way, the axis stays there.
        clk->advance(sim::kMoveMs);
        qint32 pf = 0;
        ReadDriveValue(QStringLiteral("PF"), pf);
        // A full travel time has passed since the stop. Had the move gone on, the position would
        // be 10000.
        QCOMPARE(pf, 5000);
    }

    void jogSetsItsBitInTheManualMotionWord_data()
    {
        QTest::addColumn<int>("mn");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("wire");
        QTest::newRow("plus from rest") << 0 << "JogPCmd" << QStringList{"MN", "MN10"};
        // The word is read first, then written with the opposite direction's bit removed: 0x20
        // becomes 0x10, not 0x30 with both directions set.
        QTest::newRow("plus while jogging minus") << 0x20 << "JogPCmd" << QStringList{"MN", "MN10"};
        QTest::newRow("minus while jogging plus") << 0x10 << "JogMCmd" << QStringList{"MN", "MN20"};
    }

    void jogSetsItsBitInTheManualMotionWord()
    {
        QFETCH(int, mn);
        QFETCH(QString, button);
        QFETCH(QStringList, wire);
        useProfile(newerPositioner());
        sim->setValue(QStringLiteral("MN"), mn);
        startConnected();
        PcCtrlPositionner &panel = openPositionerPanel();
        // Asks whether the frame would show once the panel does, so the result doesn't depend on
        // the panel window itself being on screen.
        QVERIFY(panel.JogFrm->isVisibleTo(&panel));
        child<QPushButton>(panel, button.toLatin1().constData())->click();
        QCOMPARE(sim->commands(), wire);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // ---- terminal ------------------------------------------------------------------------------------

    void typedCommandAndItsReplyGoToTheTranscript_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Send") << false;
        QTest::newRow("Enter") << true;
    }

    void typedCommandAndItsReplyGoToTheTranscript()
    {
        QFETCH(bool, enter);
        startConnected();
        TerminalFrame &t = TerminalFrame::instance();
        t.show();
        // The transcript may already hold text, so the exchange is checked as an addition to what
        // was there.
        const QString before = t.TerminalText();
        typeCommand(t, QStringLiteral("VE"));
        if (enter)
            QTest::keyClick(t.Command, Qt::Key_Return);
        else
            child<QPushButton>(t, "CmdTransmit")->click();

        QCOMPARE(sim->commands(), QStringList{"VE"});
        // The command isn't echoed on a line of its own: the reply starts with its name, and a new
        // prompt follows.
        QCOMPARE(t.TerminalText(), before + QStringLiteral("\r\nVE:00000241\r\n>"));
        QCOMPARE(t.Command->toPlainText(), QStringLiteral(">"));   // no line break kept either
        // The cursor stands behind the prompt, ready for the next command to be typed there.
        QCOMPARE(t.Command->textCursor().position(), 1);
        // While set, this flag claims the next reply for the terminal. It has to be down again
        // once the reply is in, or another command's answer could land in the transcript.
        QVERIFY(!TerminalFrame::state().TermCmd);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void rejectedCommandShowsTheDrivesAnswerAndKeepsTheLink()
    {
        startConnected();
        TerminalFrame &t = TerminalFrame::instance();
        t.show();
        typeCommand(t, QStringLiteral("ZZ"));
        child<QPushButton>(t, "CmdTransmit")->click();
        // The drive's refusal is shown like an ordinary reply: the command followed by a question
        // mark, then a new prompt.
        QVERIFY(t.TerminalText().endsWith(QStringLiteral("\r\nZZ?\r\n>")));
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(drive().DriveConnected);
        QVERIFY(!TerminalFrame::state().TermCmd);
        // The link still works.
        typeCommand(t, QStringLiteral("SS"));
        child<QPushButton>(t, "CmdTransmit")->click();
        QVERIFY(t.TerminalText().endsWith(QStringLiteral("\r\nSS:0448\r\n>")));
    }

    void sendWithoutAConnectionRefuses()
    {
        // The drive has to be taken away before the main window is created, because showing that
        // window starts the search.
        useDrive(nullptr);   // nothing answers: the start-up finds no drive
        P55::instance().show();
        QVERIFY(!drive().DriveConnected);
        // Drops any boxes raised by the unsuccessful start, so that the next one recorded comes
        // from the Send button.
        boxes->clear();
        TerminalFrame &t = TerminalFrame::instance();
        t.show();
        const QString log = t.TerminalText();
        t.SetCommandPrompt();
        child<QPushButton>(t, "CmdTransmit")->click();
        QCOMPARE(boxes->texts(), QStringList{"You must first be connected to the drive !"});
        QCOMPARE(boxes->boxes.first().icon, MsgIcon::Exclamation);
        QCOMPARE(boxes->boxes.first().title, QStringLiteral("Tormeda"));
        QVERIFY(!TerminalFrame::state().TermCmd);

        // Enter goes to the command layer, which refuses without a word; the refused line
        // leaves no claim on the next command's reply.
        boxes->clear();
        // Calls the key handler directly with the code of the Enter key, 13.
        t.Command_KeyPress(13);
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(!TerminalFrame::state().TermCmd);
        QCOMPARE(t.TerminalText(), log);
    }

    void unsolicitedInputIsLoggedOnlyWhenShort_data()
    {
        QTest::addColumn<int>("logLength");
        QTest::addColumn<int>("inputLength");
        QTest::addColumn<bool>("appended");
        QTest::addColumn<bool>("cleared");
        // Two separate limits are tested on both sides: input of 20 characters or more is dropped,
        // and a log of more than 1024 characters is emptied before new input is added.
        QTest::newRow("19 characters") << 10 << 19 << true << false;
        QTest::newRow("20 characters dropped") << 10 << 20 << false << false;
        QTest::newRow("log at 1024 kept") << 1024 << 5 << true << false;
        QTest::newRow("log over 1024 cleared first") << 1025 << 5 << true << true;
    }

    void unsolicitedInputIsLoggedOnlyWhenShort()
    {
        QFETCH(int, logLength);
        QFETCH(int, inputLength);
        QFETCH(bool, appended);
        QFETCH(bool, cleared);
        startConnected();
        TerminalFrame &t = TerminalFrame::instance();
        // Emptying first makes the log exactly as long as the row says; a leftover prompt would
        // shift the 1024 limit.
        t.ClearTerminal();
        const QString log(logLength, QLatin1Char('x'));
        t.AppendText(log);
        // The main window's receive event hands the input to the terminal.
        port->onComm = [] { TerminalFrame::instance().ReceiveSerialInput(); };

        QByteArray text;
        for (int i = 0; i < inputLength; ++i)
            text += char('A' + i % 26);
        sim::sendUnsolicitedText(*sim, text, clk->nowMs());
        // The pump reports that input was waiting and runs the receive handler set above.
        QVERIFY(port->pump());

        const QString added = QStringLiteral("\r\n") + QString::fromLatin1(text);
        // With a log of 1025 and 5 characters of input, only a line break and "ABCDE" remain. With
        // a log of 10 and 20 characters of input, the log stays as it was.
        QString expected = cleared ? QString() : log;
        if (appended)
            expected += added;
        QCOMPARE(t.TerminalText(), expected);
        QCOMPARE(port->inBufferCount(), 0);   // taken from the port either way
        // Nothing is left at the port, so a second pump has no event to report.
        QVERIFY(!port->pump());
    }

    // A receive event that comes while a command waits (a long transfer keeps the windows
    // painted meanwhile) leaves the characters at the port: they are the command's reply.
    void inputDuringACommandStaysForTheCommand()
    {
        startConnected();
        TerminalFrame &t = TerminalFrame::instance();
        t.ClearTerminal();
        port->onComm = [] { TerminalFrame::instance().ReceiveSerialInput(); };
        // These 14 characters are below the terminal's limit of 20, so an empty transcript can't
        // be put down to their length.
        sim::sendUnsolicitedText(*sim, "HU1:0001 0002 ", clk->nowMs());
        // Stands in for a command that is waiting for its reply; the flag is up only while the
        // receive event is delivered.
        drive().CommandRunning = true;
        QVERIFY(port->pump());
        drive().CommandRunning = false;
        QCOMPARE(t.TerminalText(), QString());
        // The whole text is still at the port, so the waiting command could read its reply from
        // the first character.
        QCOMPARE(port->inBufferCount(), 14);
    }

    void transcriptIsEmptyAfterClosingAndReopening()
    {
        startConnected();
        TerminalFrame *t = &TerminalFrame::instance();
        t->show();
        typeCommand(*t, QStringLiteral("VE"));
        child<QPushButton>(*t, "CmdTransmit")->click();
        QVERIFY(t->TerminalText().contains(QStringLiteral("VE:00000241")));

        t->close();
        QVERIFY(!TerminalFrame::isLoaded());
        // Completes the deletion of the closed window; the old pointer must not be used afterwards
        // and is replaced on the next line.
        flushDeletes();
        t = &TerminalFrame::instance();
        QVERIFY(t->TerminalText().isEmpty());
        QVERIFY(t->Terminal->toPlainText().isEmpty());
        // A new terminal sets its own prompt: nothing in this test has called for one since it was
        // reopened.
        QCOMPARE(t->Command->toPlainText(), QStringLiteral(">"));
    }
};

// Supplies main() with an application object, which the windows need. The moc include below
// belongs here because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TstPanels)
#include "tst_panels.moc"
