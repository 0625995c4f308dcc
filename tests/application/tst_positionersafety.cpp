// The positioner window's safety, brake and second-sensor pages and its absolute encoder
// against the simulated positioners: each Ok on the wire, the checks and their messages, the
// detection mode sent at the click, the position initialisation, the encoder display's states
// and the three absolute position commands.
#include "PositionerFixture.h"

#include "link/DriveCommands.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace quorra;
using namespace quorra::test;

namespace {
// These texts are compared character for character with the recorded boxes, so a changed full stop
// or space in the program fails the tests.
const QString kRunning = QStringLiteral("Drive must first be stopped.");
const QString kSuccess = QStringLiteral("Procedure successfully executed.");
const QString kFaulty = QStringLiteral("This procedure cannot be performed because the drive is faulty.");

// The commands with every run of "PS" polls folded into one.
QStringList folded(const QStringList &commands)
{
    // The comparison is exact, so "PS0" ends a run of "PS". A repeat is dropped only once four
    // entries are kept: MS, IF, IF2000, PS, PS0, PS, PS, PS becomes MS, IF, IF2000, PS, PS0, PS.
    // The number of polls depends on timing, and folding them lets a test compare the start of the
    // list by position.
    QStringList out;
    for (const QString &c : commands) {
        if (c == QLatin1String("PS") && !out.isEmpty() && out.last() == QLatin1String("PS") && out.size() > 3)
            continue;
        out << c;
    }
    return out;
}
} // namespace

// A test chooses a drive kind and its words with usePositioner, opens the window, edits a page,
// clicks, and compares the recorded commands. open() hands the window over with an empty command
// record, so what follows comes from the test's own clicks; tests interested in the reads of the
// load call PositionerApplication::instance() directly. A write is the two-letter word followed by
// its value in upper-case hexadecimal, 32-bit two's complement when negative, while the two
// letters alone are a read. Values set through sim() are the drive's, and those set through
// drive() are the program's image of them.
class TstPositionerSafety : public PositionerFixture {
    Q_OBJECT

    // A positioner whose pages pass their checks as the drive holds them: a following error
    // threshold and a stop current within range.
    void usePositioner(const QString &kind, Words words = {})
    {
        // The defaults go in only where the test gave no value, and into this function's own copy.
        // A threshold or a stop current of 0 would be refused by the pages' checks; 32767 is shown
        // as 100 percent.
        if (!words.contains(QStringLiteral("ET")))
            words.insert(QStringLiteral("ET"), 1000);
        if (!words.contains(QStringLiteral("TO")))
            words.insert(QStringLiteral("TO"), 32767);
        useDrive(kind, words);
    }

    // Expects exactly one EEPROM notification, with false, so it belongs after the first accepted
    // Ok of a test. A failing QCOMPARE returns from this helper only: the test is marked as
    // failed, but the caller carries on.
    void verifyBackOnTheOverview(const PositionerApplication &w)
    {
        QCOMPARE(w.PosAppSetupSSTab->currentIndex(), 0);
        QVERIFY(drive().ParametersModified);
        QCOMPARE(ui->eeprom, QList<bool>{false});
        QVERIFY2(boxes()->boxes.isEmpty(), qPrintable(boxes()->texts().join(u'|')));
    }

private slots:
    void init()
    {
        setUpRun();
        // Replies take their time on the line, so that the procedures' polling sees time pass.
        sim()->setThrottle(true);
    }
    void cleanup() { tearDownRun(); }

    // ---- safety page -------------------------------------------------------------------------

    void safetyOkWritesItsWordsInOrder()
    {
        // An absolute-encoder positioner whose encoder gives the position: "TI" is written.
        usePositioner(QStringLiteral("WY1-dn"), Words{{"ET", 2500}, {"FP", 100000}, {"FM", -100000}, {"CF", 0x0101}, {"TI", 0x14}});
        PositionerApplication &w = open();
        // The drive holds whole points and the page shows them at three decimals with trailing
        // zeros dropped: 2500 is "2.5" and 100000 is "100".
        QCOMPARE(w.Txt_PASSP_FollowingErr->text(), QStringLiteral("2.5"));
        QCOMPARE(w.Txt_PASSP_FCP->text(), QStringLiteral("100"));
        QCOMPARE(w.Txt_PASSP_FCM->text(), QStringLiteral("-100"));
        // In "CF", bit 0 is the FC+ box and bit 1 the FC- box. 0x0101 ticks only the first; after
        // both are clicked the word is 0x0102, with bit 8 carried along untouched.
        QVERIFY(w.Chk_PASSP_FCP->isChecked());
        QVERIFY(!w.Chk_PASSP_FCM->isChecked());
        QVERIFY(w.Opt_HomingMode->isChecked());
        QVERIFY(w.Txt_AbsolutePosSet->isEnabled());   // the fill enables the Set controls in either mode
        w.Cmd_Safety->click();
        type(w.Txt_PASSP_FollowingErr, QStringLiteral("1.5"));
        type(w.Txt_PASSP_FCP, QStringLiteral("10"));
        type(w.Txt_PASSP_FCM, QStringLiteral("-10"));
        w.Chk_PASSP_FCP->click();
        w.Chk_PASSP_FCM->click();
        w.Opt_AbsoluteMode->click();
        sim()->setValue(QStringLiteral("TI"), 0x30);   // the Ok reads "TI" afresh
        w.Cmd_PAS_Ok->click();
        // "TI" is read and the stopped check "MS" made before the first write. At three decimals
        // 1.5 is 1500 (5DC), 10 is 10000 (2710) and -10 is FFFFD8F0. Absolute mode sets bit 0 of
        // the word just read, 0x30, giving 31; the word known from the load, 0x14, would have
        // given 15.
        QCOMPARE(upToRefresh(wire()),
                 QStringList({"TI", "MS", "CF102", "ET5DC", "FP2710", "FMFFFFD8F0", "TI31", "SP"}));
        verifyBackOnTheOverview(w);
        QCOMPARE(sim()->value(QStringLiteral("CF")), 0x0102);
    }

    void familyOneWritesTheBrakingDistance()
    {
        // With one decimal, an "EF" of 55 reads as 5.5 on this family's page. On the WY1 kinds the
        // same word is the scaling factor's denominator, so the two uses must not be mixed up.
        usePositioner(QStringLiteral("JN2-m"), Words{{"DY", 1}, {"EF", 55}, {"ET", 10}});
        PositionerApplication &w = open();
        w.Cmd_Safety->click();
        QVERIFY(w.Txt_PASSP_MaxBraking->isVisible());
        QCOMPARE(w.Txt_PASSP_MaxBraking->text(), QStringLiteral("5.5"));
        // With the position initialisation disabled, the Ok has no "TI" to read or write, which is
        // why none appears below.
        QVERIFY(!w.Fra_PositionInit->isEnabled());
        type(w.Txt_PASSP_MaxBraking, QStringLiteral("7.25"));
        w.Cmd_PAS_Ok->click();
        // 7.25 is 72.5 points and goes to the even neighbour 72, hexadecimal 48. "ETA" is the word
        // "ET" with the value A, which is 10.
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "CF1", "ETA", "EF48", "FP0", "FM0", "SP"}));
        verifyBackOnTheOverview(w);
    }

    void thresholdBoundsByFamily_data()
    {
        // The lower bound is one point and the upper one depends on the kind: 65535, 32767 or
        // 2147483647 points. Both are printed at the drive's decimals, so 65535 at three decimals
        // becomes 65.535.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("dy");
        QTest::addColumn<QString>("bounds");
        QTest::newRow("newer positioner, 3 decimals") << "WY1-pm" << qint64(3) << "0.001 and 65.535";
        QTest::newRow("family 0, no decimals") << "JN1-m" << qint64(0) << "1 and 32767";
        QTest::newRow("family 1, 3 decimals") << "JN2-m" << qint64(3) << "0.001 and 2147483.647";
    }

    void thresholdBoundsByFamily()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, dy);
        QFETCH(QString, bounds);
        usePositioner(kind, Words{{"DY", dy}});
        PositionerApplication &w = open();
        // No decimals: the refresh's Display step says so (the scaling page's own check).
        if (dy == 0)
            QCOMPARE(boxes()->texts(), QStringList{"Decimal number value is not correct. It must be between 1 and 3"});
        // Drops the message the opening may have raised, so that the comparison below sees the
        // Ok's message alone.
        boxes()->clear();
        w.Cmd_Safety->click();
        // Zero lies under the one-point minimum in every row, so a single entry serves all three
        // kinds.
        type(w.Txt_PASSP_FollowingErr, QStringLiteral("0"));
        w.Cmd_PAS_Ok->click();
        QCOMPARE(boxes()->texts().join(u'|'),
                 "Following error threshold value is not correct. It must be between " + bounds);
        QCOMPARE(boxes()->boxes.first().title, QStringLiteral("Tormeda"));
        // The stopped check is the only traffic: a refused value stops the Ok before its first
        // write, and the safety page stays in front.
        QCOMPARE(wire(), QStringList{"MS"});
        QCOMPARE(w.PosAppSetupSSTab->currentIndex(), int(PositionerApplication::Safety));
    }

    // The limits' values are checked whether their boxes are ticked or not; their bits are in
    // the image at once.
    void uncheckedLimitStillChecksItsValue()
    {
        usePositioner(QStringLiteral("WY1-pm"), Words{{"CF", 0x0103}});
        PositionerApplication &w = open();
        w.Cmd_Safety->click();
        w.Chk_PASSP_FCP->click();
        // At three decimals this is 2147484000 points, 353 above the largest 32-bit value.
        type(w.Txt_PASSP_FCP, QStringLiteral("2147484"));
        // Read as 1000 this would be well within range, so the refusal shows that exponent
        // notation is not accepted. Both fields are checked in one pass, and each gives its own
        // message.
        type(w.Txt_PASSP_FCM, QStringLiteral("1e3"));
        w.Cmd_PAS_Ok->click();
        QCOMPARE(boxes()->texts(),
                 QStringList({"Soft FC+ value is not correct. It must be between -2147483.648 and 2147483.647",
                              "Soft FC- value is not correct. It must be between -2147483.648 and 2147483.647"}));
        QCOMPARE(wire(), QStringList{"MS"});
        // Unticking FC+ cleared bit 0 of 0x0103 in the image although the Ok was refused and no
        // "CF" reached the drive.
        QCOMPARE(drive().ParamCF, 0x0102);
    }

    // The fill's selection sends nothing; the user's click sends "IT" at once, without Ok or
    // stopped check, and Cancel does not undo it.
    void detectionModeGoesToTheDriveAtTheClick()
    {
        // The "MS" and "SS" values make the drive count as running, so the click below shows that
        // the mode is sent without a stopped check. The 5 selects relative detection.
        usePositioner(QStringLiteral("WY1-pm"), Words{{"IT", 5}, {"MS", 0x100}, {"SS", 0x80}});
        PositionerApplication &w = open();
        QVERIFY(w.SPRelDetectOpt->isChecked());
        w.Cmd_Safety->click();
        QCOMPARE(wire(), QStringList());
        w.SPAbsDetectOpt->click();
        // The whole word is replaced rather than one bit of it: 5 becomes 0, and selecting
        // relative detection again gives 1, not 5.
        QCOMPARE(wire(), QStringList{"IT0"});
        QVERIFY(!drive().ParametersModified);
        w.Cmd_PAS_Cancel->click();
        QVERIFY(w.SPAbsDetectOpt->isChecked());
        // Cancel may read the word again, but it must not write the earlier mode back.
        QVERIFY(!wire().contains(QStringLiteral("IT1")));
        QCOMPARE(sim()->value(QStringLiteral("IT")), 0);
        // Removes whatever Cancel sent, leaving the next click's command on its own.
        sim()->clearReceived();
        w.SPRelDetectOpt->click();
        QCOMPARE(wire(), QStringList{"IT1"});
    }

    void positionInitialisationAvailability_data()
    {
        // "FB" 1 is a resolver input and 0 an encoder input; bit 0 of "IF" switches the second
        // sensor on. The initialisation is available with a resolver input and the bit clear, or
        // an encoder input and the bit set. It also needs version 2948 or later and a kind with an
        // absolute encoder. Reading "NR" depends on those last two conditions only, hence two
        // result columns.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<qint64>("fb");
        QTest::addColumn<qint64>("ifWord");
        QTest::addColumn<bool>("readsNR");
        QTest::addColumn<bool>("available");
        QTest::newRow("resolver input, motor sensor") << "WY1-dn" << qint64(0x72998) << qint64(1) << qint64(0x2000) << true << true;
        QTest::newRow("resolver input, second sensor on") << "WY1-dn" << qint64(0x72998) << qint64(1) << qint64(0x2001) << true << false;
        QTest::newRow("encoder input, feedback off") << "WY1-dn" << qint64(0x72998) << qint64(0) << qint64(0x2000) << true << false;
        QTest::newRow("encoder input, feedback on") << "WY1-dn" << qint64(0x72998) << qint64(0) << qint64(0x2001) << true << true;
        QTest::newRow("version 2947") << "WY1-dn" << qint64(0x72947) << qint64(1) << qint64(0x2000) << false << false;
        QTest::newRow("version 2948") << "WY1-dn" << qint64(0x72948) << qint64(1) << qint64(0x2000) << true << true;
        QTest::newRow("no absolute encoder") << "WY1-pm" << qint64(0x52998) << qint64(1) << qint64(0x2000) << false << false;
    }

    void positionInitialisationAvailability()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, ve);
        QFETCH(qint64, fb);
        QFETCH(qint64, ifWord);
        QFETCH(bool, readsNR);
        QFETCH(bool, available);
        usePositioner(kind, Words{{"FB", fb}, {"IF", ifWord}, {"TI", 0x15}});
        // The version's low four bits are the type code: the edges are set in the image.
        drive().ParamVE = qint32(ve);
        // The first instance() loads the window, and it must come after the version is set,
        // because the load decides by it what to read. open() is not used here, as it would leave
        // the load's commands out of the record.
        PositionerApplication &w = PositionerApplication::instance();
        const QStringList commands = wire();
        QCOMPARE(commands.contains(QStringLiteral("NR")), readsNR);
        QCOMPARE(commands.contains(QStringLiteral("TI")), available);
        for (QWidget *c : std::initializer_list<QWidget *>{w.Fra_PositionInit, w.Opt_AbsoluteMode, w.Opt_HomingMode,
                                                           w.Lbl_AbsolutePosSet, w.Txt_AbsolutePosSet,
                                                           w.Cmd_AbsolutePosSet})
            QCOMPARE(c->isEnabled(), available);
        // "TI" is 0x15, whose bit 0 means absolute mode. When the word is not read, nothing
        // selects the option, so its state follows availability.
        QCOMPARE(w.Opt_AbsoluteMode->isChecked(), available);
        // Ok neither reads nor writes "TI" when the initialisation is not available.
        sim()->clearReceived();
        w.Cmd_Safety->click();
        w.Cmd_PAS_Ok->click();
        // Looks for the bare read "TI". The list is compared only up to the refresh, so that a
        // read made by the refresh is not taken for one made by the Ok.
        QCOMPARE(upToRefresh(wire()).contains(QStringLiteral("TI")), available);
    }

    // Selecting an option, by a click or by code, runs its rule on the Set controls.
    void homingModeDisablesTheSetControls()
    {
        usePositioner(QStringLiteral("WY1-dn"), Words{{"TI", 0x14}});
        PositionerApplication &w = open();
        w.Cmd_Safety->click();
        // The drive starts in homing mode (0x14, bit 0 clear), and clicking a radio button that is
        // already selected changes nothing. Absolute mode is therefore chosen first, to make the
        // homing click a real change.
        w.Opt_AbsoluteMode->click();
        QVERIFY(w.Cmd_AbsolutePosSet->isEnabled());
        w.Opt_HomingMode->click();
        QVERIFY(!w.Cmd_AbsolutePosSet->isEnabled());
        QVERIFY(!w.Txt_AbsolutePosSet->isEnabled());
        QVERIFY(!w.Lbl_AbsolutePosSet->isEnabled());
        w.Cmd_PAS_Ok->click();
        // Homing leaves bit 0 clear, so the word goes back as 14; it is written even though it
        // equals what the drive holds.
        QVERIFY(upToRefresh(wire()).contains(QStringLiteral("TI14")));
        // By code: a selection made by the program runs the rule too.
        w.Opt_AbsoluteMode->setChecked(true);
        QVERIFY(w.Cmd_AbsolutePosSet->isEnabled());
        w.Opt_HomingMode->setChecked(true);
        QVERIFY(!w.Cmd_AbsolutePosSet->isEnabled());
    }

    // ---- brake page --------------------------------------------------------------------------

    void brakeOkChangesOnlyBitTenOfHW()
    {
        // The cast through qint32 makes the value negative, as a 32-bit drive word with its top
        // bit set is. The high half is filled so that a write that lost or altered those bits
        // would show.
        usePositioner(QStringLiteral("WY1-pm"), Words{{"HW", qint64(qint32(0xFFFF0001))}, {"TO", 32767}, {"BO", 10}, {"BF", 20}});
        PositionerApplication &w = open();
        QCOMPARE(w.Txt_PASGP_BrakeOn->text(), QStringLiteral("10"));
        QCOMPARE(w.Txt_PASGP_BrakeOff->text(), QStringLiteral("20"));
        QCOMPARE(w.Txt_StopCurLim->text(), QStringLiteral("100"));
        QVERIFY(w.Opt_SwitchOff->isChecked());
        w.Cmd_Brake->click();
        type(w.Txt_PASGP_BrakeOn, QStringLiteral("100"));
        type(w.Txt_PASGP_BrakeOff, QStringLiteral("200.5"));
        type(w.Txt_StopCurLim, QStringLiteral("50"));
        w.Opt_StopCurLim->click();
        w.Cmd_PAS_Ok->click();
        // Bit 10 is 0x400, so 0xFFFF0001 becomes FFFF0401. 200.5 goes to the even neighbour 200,
        // hexadecimal C8. Fifty percent of 32767 is 16383.5, sent as 16384, hexadecimal 4000.
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "BO64", "BFC8", "HWFFFF0401", "TO4000", "SP"}));
        verifyBackOnTheOverview(w);
        // Shown back from the drive.
        QCOMPARE(w.Txt_StopCurLim->text(), QStringLiteral("50"));
        QVERIFY(w.Opt_StopCurLim->isChecked());
        // Switch off clears bit 10 and nothing else.
        sim()->clearReceived();
        w.Cmd_Brake->click();
        w.Opt_SwitchOff->click();
        w.Cmd_PAS_Ok->click();
        QVERIFY(upToRefresh(wire()).contains(QStringLiteral("HWFFFF0001")));
    }

    void brakeChecks_data()
    {
        // An empty message marks a row whose value must be accepted. The refused values sit one
        // step outside their range: 0 and 101 around 1 to 100, and -1 and 16001 around 0 to 16000.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString stop = QStringLiteral("Stop current limit value is not correct. It must be between 1 and 100.");
        QTest::newRow("stop current 0") << "WY1-pm" << "Txt_StopCurLim" << "0" << stop;
        QTest::newRow("stop current 101") << "WY1-pm" << "Txt_StopCurLim" << "101" << stop;
        QTest::newRow("stop current not checked on family 1") << "JN2-m" << "Txt_StopCurLim" << "0" << "";
        QTest::newRow("brake on delay") << "WY1-pm" << "Txt_PASGP_BrakeOn" << "16001"
                                        << "Brake on delay value is not correct. It must be between 0 and 16000.";
        QTest::newRow("brake off delay") << "JN2-m" << "Txt_PASGP_BrakeOff" << "-1"
                                         << "Brake off delay value is not correct. It must be between 0 and 16000.";
    }

    void brakeChecks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        usePositioner(kind);
        PositionerApplication &w = open();
        w.Cmd_Brake->click();
        // The rows name the control by its object name; a misspelt one gives a null pointer, which
        // the check below catches before it is used.
        auto *edit = w.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        // A disabled field takes no keyboard input, so the text is then put in by code. The value
        // has to be in the field either way, or the row that expects it to be ignored would prove
        // nothing.
        if (edit->isEnabled())
            type(edit, text);
        else
            edit->setText(text);
        w.Cmd_PAS_Ok->click();
        if (message.isEmpty()) {
            // The accepted row is the family 1 one, where the Ok writes the two delays and neither
            // "HW" nor "TO".
            QCOMPARE(upToRefresh(wire()), QStringList({"MS", "BO0", "BF0", "SP"}));
            verifyBackOnTheOverview(w);
        } else {
            QCOMPARE(boxes()->texts(), QStringList{message});
            QCOMPARE(wire(), QStringList{"MS"});
        }
    }

    // ---- absolute position commands ------------------------------------------------------------

    void faultBitsThatBlockTheCommands_data()
    {
        // Bits 11 and 20 are tolerated, alone or together. Bit 31 makes the word negative, so a
        // check for values above zero would miss it.
        QTest::addColumn<qint64>("faults");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("bit 11") << qint64(0x800) << false;
        QTest::newRow("bit 20") << qint64(0x100000) << false;
        QTest::newRow("bits 11 and 20") << qint64(0x100800) << false;
        QTest::newRow("bit 0") << qint64(0x1) << true;
        QTest::newRow("bit 31") << qint64(qint32(0x80000000)) << true;
    }

    void faultBitsThatBlockTheCommands()
    {
        QFETCH(qint64, faults);
        QFETCH(bool, blocked);
        usePositioner(QStringLiteral("WY1-dn"), Words{{"RL", 1}, {"NR", 16}});
        PositionerApplication &w = open();
        // The fault word is set in the image and not in the simulator: the command decides on what
        // the program already knows and sends nothing to find out.
        drive().DriveFaulty = qint32(faults);
        // The cancel stops an allowed command at its confirmation, so the procedure does not run.
        // A blocked command asks no question and needs no answer.
        boxes()->answers = {MsgCancel};
        if (blocked)
            boxes()->answers.clear();
        w.Cmd_AbsolutePosReset->click();
        if (blocked) {
            QCOMPARE(boxes()->texts(), QStringList{kFaulty});
            QCOMPARE(boxes()->boxes.first().title, QStringLiteral("Velastro"));
            // The fault check comes before everything else: not even the stopped check is sent. In
            // the other branch the confirmation has been shown and "MS" follows it.
            QCOMPARE(wire(), QStringList());
        } else {
            QCOMPARE(boxes()->boxes.size(), 1);
            QVERIFY(boxes()->texts().first().startsWith(QStringLiteral("This command sets at 0")));
            QCOMPARE(wire(), QStringList{"MS"});
        }
    }

    // The reset writes the second-sensor switch from the window's box, waits a second and runs
    // "RL" + the reset guard.
    void resetWritesIFBeforeTheProcedure()
    {
        // An encoder input with the second-sensor feedback on: the encoder gives the position.
        usePositioner(QStringLiteral("WY1-dn"), Words{{"RL", 1}, {"NR", 16}, {"FB", 0}, {"IF", 0x2001}});
        PositionerApplication &w = open();
        QVERIFY(w.EnableSecondSensorChk->isChecked());
        // Changed by code, the box leaves the reset button enabled; a disabled button would ignore
        // click() and no procedure would run.
        w.EnableSecondSensorChk->setChecked(false);
        // A position other than 0, so that the 0 found at the end can only come from the reset.
        sim()->procedures().setAbsolutePosition(777);
        const qint64 before = link.clock()->nowMs();
        w.Cmd_AbsolutePosReset->click();
        // No answer is queued, and the confirmation then counts as accepted. It comes first, the
        // success message last.
        QCOMPARE(boxes()->texts(),
                 QStringList({"This command sets at 0 the rotating encoder absolute position value, and must be\r\n"
                              "executed out of the axis travel range to avoid absolute position roll-over.\r\n"
                              "The user reference position can be set inside the axis travel range by using the\r\n"
                              "position initialisation command",
                              kSuccess}));
        QCOMPARE(boxes()->boxes.first().icon, MsgIcon::Exclamation);
        // Measured on the link's clock, which is the one the procedure's wait has to advance.
        QVERIFY(link.clock()->nowMs() - before >= 1000);
        // "IF" is read and written back with only bit 0 cleared, 0x2001 to 0x2000. "PS" is then
        // polled around the "PS0" write before the reset command goes out.
        QCOMPARE(folded(wire()).mid(0, 7),
                 QStringList({"MS", "IF", "IF2000", "PS", "PS0", "PS", absoluteResetCommand()}));
        QCOMPARE(sim()->procedures().absolutePosition(), 0);
        QVERIFY(!drive().ParametersModified);
    }

    void centreSetOnTheCentreSetVersion_data()
    {
        // The rows are the two sides of the version limit: below 2988 the centre set is disabled
        // while the reset stays available.
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("2987") << qint64(0x72987) << false;
        QTest::newRow("2988") << qint64(0x72988) << true;
    }

    void centreSetOnTheCentreSetVersion()
    {
        QFETCH(qint64, ve);
        QFETCH(bool, enabled);
        usePositioner(QStringLiteral("WY1-dn"), Words{{"RL", 0}, {"NR", 16}, {"RX", 1024}});
        drive().ParamVE = qint32(ve);   // the low four bits are the type code: set in the image
        PositionerApplication &w = open();
        QVERIFY(w.Cmd_AbsolutePosReset->isEnabled());
        QCOMPARE(w.Cmd_AbsolutePosCenterSet->isEnabled(), enabled);
        QCOMPARE(w.Lbl_AbsoluteCenter->isEnabled(), enabled);
        // A disabled button ignores click(), so the older version has nothing further to check.
        if (!enabled)
            return;
        w.Cmd_AbsolutePosCenterSet->click();
        QCOMPARE(boxes()->texts(),
                 QStringList({"This command sets the rotating encoder absolute position value \r\n"
                              "at the center of the absolute position range, to avoid absolute position roll-over.\r\n"
                              "The user reference position can be set inside the axis travel range by using the\r\n"
                              "position initialization command or the homing sequence.",
                              kSuccess}));
        QVERIFY(wire().contains(absoluteCentreCommand()));
        // The range is 16 revolutions of 4 x 1024 counts, 65536 in all, and the centre is half of
        // it, 32768.
        QCOMPARE(sim()->procedures().absolutePosition(), 16 * 4 * 1024 / 2);
    }

    // A cancelled confirmation still runs the stopped check; nothing is sent.
    void cancelledConfirmationStillChecksTheDrive()
    {
        // "RL" 2 with no revolutions selects the linear encoder's wording. "MS" and "SS" describe
        // a running drive.
        usePositioner(QStringLiteral("WY1-dn"), Words{{"RL", 2}, {"NR", 0}, {"MS", 0x100}, {"SS", 0x80}});
        PositionerApplication &w = open();
        boxes()->answers = {MsgCancel};
        w.Cmd_AbsolutePosReset->click();
        QCOMPARE(boxes()->texts(),
                 QStringList({"This command sets at 0 the linear encoder absolute position value.\r\n"
                              "The user reference position can be set inside the axis travel range by using the\r\n"
                              "position initialisation command.",
                              kRunning}));
        // "SS" is asked for as well because "MS" does not show a stopped drive; on a stopped one
        // "MS" alone is enough.
        QCOMPARE(wire(), QStringList({"MS", "SS"}));
    }

    // The set at one decimal: 2.25 becomes 22 points (22.5 to the even neighbour), "PZ16";
    // "TI" is changed in the image only and read back afterwards with "PZ".
    void setSendsTheRoundedPositionAndReadsBack()
    {
        usePositioner(QStringLiteral("WY1-dn"), Words{{"DY", 1}, {"TI", 0x15}});
        PositionerApplication &w = open();
        QVERIFY(w.Opt_AbsoluteMode->isChecked());
        w.Cmd_Safety->click();
        // At one decimal the field can only show tenths, so after the read-back the typed 2.25 is
        // replaced by 2.2, the 22 points the drive holds.
        type(w.Txt_AbsolutePosSet, QStringLiteral("2.25"));
        // Makes the drive differ from the image, so that the outcome tells them apart: had the
        // absolute mode been written to the drive, homing would not come back at the end.
        sim()->setValue(QStringLiteral("TI"), 0x14);   // the drive went back to homing meanwhile
        w.Cmd_AbsolutePosSet->click();
        QCOMPARE(boxes()->texts(),
                 QStringList({"This command sets the user reference position and must be executed\r\n"
                              "inside the axis travel range for the initialisation of the absolute position.\r\n"
                              "In the absolute mode, the homing procedure is no more necessary at the next  \r\n"
                              "amplifier power up.",
                              kSuccess}));
        QCOMPARE(boxes()->boxes.first().title, QStringLiteral("Velastro  -  Software Information"));
        const QStringList commands = folded(wire());
        QCOMPARE(commands.mid(0, 6), QStringList({"MS", "TI", "PS", "PS0", "PS", "PZ16"}));
        // "TI" returns 0x14 with bit 0 clear, and this is what moves the page to homing mode. The
        // poll count varies, so these two are taken from the end of the list.
        QCOMPARE(commands.mid(commands.size() - 2), QStringList({"TI", "PZ"}));
        QVERIFY(!commands.contains(QStringLiteral("TI15")));
        QCOMPARE(drive().ParamPZ, 22);
        QCOMPARE(w.Txt_AbsolutePosSet->text(), QStringLiteral("2.2"));
        // The read-back selected homing mode, and its rule ran.
        QVERIFY(w.Opt_HomingMode->isChecked());
        QVERIFY(!w.Cmd_AbsolutePosSet->isEnabled());
        QVERIFY(!drive().ParametersModified);
    }

    void setRefusesAPositionOutOfRange()
    {
        usePositioner(QStringLiteral("WY1-dn"), Words{{"DY", 1}, {"TI", 0x15}});
        PositionerApplication &w = open();
        w.Cmd_Safety->click();
        // At one decimal this is -2147483649 points, one below the smallest 32-bit value.
        type(w.Txt_AbsolutePosSet, QStringLiteral("-214748364.9"));
        w.Cmd_AbsolutePosSet->click();
        // The confirmation is shown first and the value is checked only once it is accepted, so
        // the refusal is the second box.
        QCOMPARE(boxes()->boxes.size(), 2);
        QCOMPARE(boxes()->boxes.at(1).text,
                 QStringLiteral("Absolute position value is not correct. It must be between -214748364.8 and 214748364.7"));
        QCOMPARE(boxes()->boxes.at(1).title, QStringLiteral("Tormeda"));
        // The refusal comes after the stopped check and before the "TI" read, and the position in
        // the image stays at 0.
        QCOMPARE(wire(), QStringList{"MS"});
        QCOMPARE(drive().ParamPZ, 0);
    }

    // ---- the absolute encoder display -----------------------------------------------------------

    void encoderDisplayStates_data()
    {
        // "rl" is the encoder kind and "nr" its revolutions. Kinds 0 and 1 give the rotary display
        // and kind 2 the linear one, but only with no revolutions. With the motor sensor, 4096
        // revolutions of 4096 points are 16777216, shown as 16777.216; with the second sensor, 16
        // x 4 x 1024 is 65536, shown as 6553.6 at one decimal.
        QTest::addColumn<qint64>("rl");
        QTest::addColumn<qint64>("nr");
        QTest::addColumn<qint64>("fb");
        QTest::addColumn<qint64>("ifWord");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("range");
        QTest::newRow("rotary, motor sensor") << qint64(1) << qint64(4096) << qint64(1) << qint64(0) << "active"
                                              << "Absolute position range = 16777.216 ";
        QTest::newRow("rotary, blocked by the feedback") << qint64(1) << qint64(4096) << qint64(1) << qint64(1)
                                                         << "inactive" << "Absolute position range         ";
        QTest::newRow("rotary, second sensor") << qint64(0) << qint64(16) << qint64(0) << qint64(1) << "active"
                                               << "Absolute position range = 6553.6 ";
        QTest::newRow("linear") << qint64(2) << qint64(0) << qint64(1) << qint64(0) << "linear" << "";
        QTest::newRow("linear, blocked") << qint64(2) << qint64(0) << qint64(0) << qint64(0) << "linear blocked" << "";
        QTest::newRow("linear kind with revolutions") << qint64(2) << qint64(3) << qint64(1) << qint64(0) << "inactive"
                                                      << "Absolute position range         ";
        QTest::newRow("unknown kind") << qint64(5) << qint64(16) << qint64(1) << qint64(0) << "inactive"
                                      << "Absolute position range         ";
    }

    void encoderDisplayStates()
    {
        QFETCH(qint64, rl);
        QFETCH(qint64, nr);
        QFETCH(qint64, fb);
        QFETCH(qint64, ifWord);
        QFETCH(QString, state);
        QFETCH(QString, range);
        // 4096 points a revolution at three decimals; a second sensor of 1 x 4 x 1024 counts
        // at one decimal (the range of "rotary, second sensor" reads DY 1).
        const qint64 dy = fb == 0 && ifWord == 1 ? 1 : 3;
        usePositioner(QStringLiteral("WY1-dn"), Words{{"RL", rl}, {"NR", nr}, {"FB", fb}, {"IF", ifWord}, {"SP", 4096},
                                                {"DY", dy}, {"KF", 1}, {"EF", 0}, {"RX", 1024}});
        PositionerApplication &w = open();
        // The state name carries two facts: which layout is used, linear or rotary, and whether
        // its controls are enabled. "linear blocked" therefore has the linear layout with
        // everything disabled.
        const bool linear = state.startsWith(QLatin1String("linear"));
        const bool active = state == QLatin1String("active") || state == QLatin1String("linear");
        QCOMPARE(w.Lbl_AbsolutePosition->text(),
                 linear ? QStringLiteral("Absolute linear encoder") : QStringLiteral("Absolute rotary encoder"));
        for (QWidget *c : std::initializer_list<QWidget *>{w.Lbl_AbsolutePosition, w.Lbl_AbsoluteMin,
                                                           w.Cmd_AbsolutePosReset, w.Lbl_AxisTravelRange,
                                                           w.Lbl_AxisTravelRangeLine})
            QCOMPARE(c->isEnabled(), active);
        // isHidden is asked instead of isVisible because isVisible is also false when a parent,
        // such as a page not in front, is not shown.
        for (QWidget *c : std::initializer_list<QWidget *>{w.Lbl_AbsoluteCenter, w.Cmd_AbsolutePosCenterSet,
                                                           w.Lbl_AbsoluteMax, w.Lbl_AbsolutePosRange,
                                                           w.Lbl_AbsolutePosRangeLine})
            QCOMPARE(!c->isHidden(), !linear);
        // Stricter than the layout: an inactive rotary display keeps its range label, without a
        // figure, but hides the unit.
        QCOMPARE(!w.Lbl_AbsolutePositionUnits->isHidden(), state == QLatin1String("active"));
        // The states move controls: 1 px = 15 twips inside the display's frame.
        QCOMPARE(w.Lbl_AbsoluteMin->x(), (linear ? 3360 : 1080) / 15);
        QCOMPARE(w.Cmd_AbsolutePosReset->x(), (linear ? 3720 : 1440) / 15);
        // The vertical positions are first made relative to the frame by subtracting 3120, giving
        // 16 px for the rotary layout and 40 px for the linear one.
        QCOMPARE(w.Lbl_AxisTravelRange->y(), ((linear ? 3720 : 3360) - 3120) / 15);
        QCOMPARE(w.Lbl_AxisTravelRangeLine->text(), linear ? QStringLiteral("< -------------------+------------------- >")
                                                           : QStringLiteral("< --------------------------------------- >"));
        // The linear layout hides this label, so its text does not matter there.
        if (!linear)
            QCOMPARE(w.Lbl_AbsolutePosRange->text(), range);
        QCOMPARE(drive().ParamEF, 1);   // a 0 read is taken as 1
        QVERIFY2(boxes()->boxes.isEmpty(), qPrintable(boxes()->texts().join(u'|')));
    }

    void encoderReadsFromTheInitialisationVersion_data()
    {
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<bool>("reads");
        QTest::newRow("2947") << qint64(0x72947) << false;
        QTest::newRow("2948") << qint64(0x72948) << true;
    }

    void encoderReadsFromTheInitialisationVersion()
    {
        QFETCH(qint64, ve);
        QFETCH(bool, reads);
        usePositioner(QStringLiteral("WY1-dn"), Words{{"RL", 1}, {"NR", 16}});
        drive().ParamVE = qint32(ve);   // the low four bits are the type code: set in the image
        // Called for its effect, the load, whose reads then stay in the record. The version has to
        // be set before it.
        PositionerApplication::instance();
        QCOMPARE(wire().contains(QStringLiteral("RL")), reads);
        // Below the version limit the encoder kind is not read, so the display stays disabled
        // although the simulated drive has a rotary encoder.
        QCOMPARE(PositionerApplication::instance().Lbl_AbsolutePosition->isEnabled(), reads);
    }

    // The second-sensor switch redraws the display from the box and sends nothing.
    void secondSensorSwitchRedrawsTheDisplayOnly()
    {
        usePositioner(QStringLiteral("WY1-dn"), Words{{"RL", 1}, {"NR", 16}, {"FB", 1}, {"IF", 0x2000}});
        PositionerApplication &w = open();
        w.Cmd_Scaling->click();
        QVERIFY(w.Lbl_AbsolutePosRange->isEnabled());
        // The unit is typed but not confirmed with Ok; the label checked further down shows that
        // the redraw takes it from the field.
        type(w.Txt_PASSP_Unit, QStringLiteral("deg"));
        // With a resolver input the encoder display is active only while the second sensor is off,
        // so ticking the box disables it and unticking brings it back.
        w.EnableSecondSensorChk->click();
        QVERIFY(!w.Lbl_AbsolutePosRange->isEnabled());
        QVERIFY(w.Lbl_AbsolutePositionUnits->isHidden());
        w.EnableSecondSensorChk->click();
        QVERIFY(w.Lbl_AbsolutePosRange->isEnabled());
        QCOMPARE(w.Lbl_AbsolutePositionUnits->text(), QStringLiteral("deg"));
        QCOMPARE(wire(), QStringList());
        // An encoder of unknown kind: the display stays as it is.
        drive().ParamRL = 3;
        w.EnableSecondSensorChk->click();
        QVERIFY(w.Lbl_AbsolutePosRange->isEnabled());
        QCOMPARE(wire(), QStringList());
    }

    // ---- second sensor page ----------------------------------------------------------------------

    void secondSensorPageReadsAndWritesItsWords()
    {
        // An encoder input with the absolute encoder: "IC" and "CH" too.
        usePositioner(QStringLiteral("WY1-pm"), Words{{"CA", 0x8}, {"FB", 0}, {"KF", 3}, {"EF", 0}, {"IF", 0x8021},
                                                {"IC", 0x200}, {"CH", 0x0123}});
        PositionerApplication &w = open();
        QCOMPARE(w.Lbl_InputType->text(), QStringLiteral("Encoder input"));
        QCOMPARE(w.PosScalingFactorNumTxt->text(), QStringLiteral("3"));
        // The drive's "EF" is 0 here, and the page shows it as 1.
        QCOMPARE(w.PosScalingFactorDenTxt->text(), QStringLiteral("1"));
        QVERIFY(w.ReversePosChk->isChecked());
        QVERIFY(w.PulsesInterpolChk->isChecked());      // any non-zero "IC"
        QVERIFY(!w.ReversedWiringChk->isChecked());     // "CH" bit 15 only
        w.Cmd_SecondSensor->click();
        type(w.PosScalingFactorNumTxt, QStringLiteral("2.5"));
        type(w.PosScalingFactorDenTxt, QStringLiteral("65535"));
        w.ReversePosChk->click();
        w.Cmd_PAS_Ok->click();
        // 2.5 goes to the even neighbour 2, and "EFFFFF" is the word "EF" with the value FFFF.
        // "IF" is read again and loses only bit 5, from 0x8021 to 0x8001. The ticked interpolation
        // box writes a plain 1 in place of 0x200, while "CH" keeps its other bits.
        QCOMPARE(upToRefresh(wire()),
                 QStringList({"MS", "KF2", "EFFFFF", "IF", "IF8001", "IC1", "CH", "CH123", "SP"}));
        verifyBackOnTheOverview(w);
        QCOMPARE(sim()->value(QStringLiteral("CH")), 0x0123);
    }

    void secondSensorChecksBothFactors()
    {
        usePositioner(QStringLiteral("WY1-pm"), Words{{"FB", 1}});
        PositionerApplication &w = open();
        QCOMPARE(w.Lbl_InputType->text(), QStringLiteral("Resolver input"));
        w.Cmd_SecondSensor->click();
        // One factor lies below the range and the other above it. Two messages are expected, so
        // the first refusal does not stop the second check.
        type(w.PosScalingFactorNumTxt, QStringLiteral("0"));
        type(w.PosScalingFactorDenTxt, QStringLiteral("70000"));
        w.Cmd_PAS_Ok->click();
        QCOMPARE(boxes()->texts(),
                 QStringList({"Position scaling factor numerator value is not correct.\r\nIt must be between 1 and 65535",
                              "Position scaling factor denominator value is not correct.\r\nIt must be between 1 and 65535"}));
        QCOMPARE(wire(), QStringList{"MS"});
        // A resolver input: neither "IC" nor "CH".
        boxes()->clear();
        sim()->clearReceived();
        type(w.PosScalingFactorNumTxt, QStringLiteral("1"));
        type(w.PosScalingFactorDenTxt, QStringLiteral("1"));
        w.Cmd_PAS_Ok->click();
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "KF1", "EF1", "IF", "IF2000", "SP"}));
    }
};

// Returns an object without a parent, which the caller takes over.
QObject *makeTstPositionerSafety() { return new TstPositionerSafety; }

#include "tst_positionersafety.moc"
