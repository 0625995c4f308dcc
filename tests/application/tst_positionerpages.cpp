// The pages of the positioner application window against the simulated positioners: each
// page's Ok on the wire from the click to the refresh's first read, the checks and their
// messages, the fills, and the number display shared by every page.
#include "PositionerFixture.h"

#include "application/PositionerNumbers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace quorra;
using namespace quorra::test;

namespace {
// Compared as a whole string with the recorded box texts, so the wording and the final stop must
// match what the window shows.
const QString kRunning = QStringLiteral("Drive must first be stopped.");
}

// The tests share one pattern. useDrive() picks a simulated drive and presets its words, open()
// returns the window, type() and clicks work the page, and then four places are checked: wire()
// for the commands sent, boxes() for the messages, drive() for the image in memory, and the
// widgets. The reads made while the window opens do not show up in wire(), so a list checked after
// a click starts with the "MS" of the stopped check.
class TstPositionerPages : public PositionerFixture {
    Q_OBJECT

    // The epilogue of every successful page Ok.
    void verifyBackOnTheOverview(const PositionerApplication &w)
    {
        // A failed QCOMPARE returns from this helper alone: the calling test is marked as failed
        // but runs on to its next line.
        QCOMPARE(w.PosAppSetupSSTab->currentIndex(), 0);
        QVERIFY(drive().ParametersModified);
        // The list must hold exactly one entry, so the helper fits the first successful Ok of a
        // test. A second Ok in the same test needs its own checks, as the profile test does.
        QCOMPARE(ui->eeprom, QList<bool>{false});
        QVERIFY2(boxes()->boxes.isEmpty(), qPrintable(boxes()->texts().join(u'|')));
    }

private slots:
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so no
    // row sees the drive, boxes or wire of the row before.
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // ---- the number display ------------------------------------------------------------------

    void numbersAreShownInTheirShortestText_data()
    {
        // The values streamed into a row must match these columns in order and in exact type. That
        // is why the integers are cast to qint64: a plain int in a qint64 column stops the test.
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << qint64(65536) << 0 << "65536";
        // The value is divided by ten to the power of the decimals: 125 with 2 decimals is 125 /
        // 100 = 1.25.
        QTest::newRow("two decimals") << qint64(125) << 2 << "1.25";
        QTest::newRow("one decimal") << qint64(125) << 1 << "12.5";
        // 1500 / 1000 would be 1.500 with fixed decimals; the shortest text drops both zeros.
        QTest::newRow("trailing zeros dropped") << qint64(1500) << 3 << "1.5";
        QTest::newRow("zero") << qint64(0) << 3 << "0";
        QTest::newRow("negative") << qint64(-150) << 2 << "-1.5";
        // The lowest 32-bit value, 1000 times reduced, must keep all ten digits. A float with
        // seven digits would not get there.
        QTest::newRow("lowest position") << qint64(-2147483648LL) << 3 << "-2147483.648";
        QTest::newRow("highest position, no decimals") << qint64(2147483647) << 0 << "2147483647";
        QTest::newRow("small quotient") << qint64(1) << 3 << "0.001";
    }

    // Runs once for each row above.
    void numbersAreShownInTheirShortestText()
    {
        QFETCH(qint64, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        // German writes a comma as the decimal sign, so a conversion that followed the default
        // locale would give "1,25" here. The expected texts all carry a point.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(scaledText(value, decimals), text);
        QLocale::setDefault(QLocale::c());
    }

    // A unit is up to four characters packed into one 32-bit word, the first character in the
    // lowest byte.
    void unitTextAndWordAreWindows1252Bytes_data()
    {
        QTest::addColumn<qint64>("word");
        QTest::addColumn<QString>("text");
        QTest::newRow("mm") << qint64(0x6D6D) << "mm";
        QTest::newRow("empty") << qint64(0) << "";
        // The bytes from the lowest up are 61, 62, 63 and E9. With E9 on top the sign bit is set,
        // so the word is the negative number -379362719. The cast through qint32 gives the column
        // that same sign; without it the row would hold a positive number and the comparison on
        // the way back would fail.
        QTest::newRow("four characters, the last above 127") << qint64(qint32(0xE9636261)) << QString::fromUtf8("abc\u00e9");
        // Windows-1252 has the euro sign at 0x80, where Latin-1 has a control character, so this
        // row tells the two encodings apart.
        QTest::newRow("euro sign") << qint64(0x80) << QString::fromUtf8("\u20ac");
    }

    void unitTextAndWordAreWindows1252Bytes()
    {
        QFETCH(qint64, word);
        QFETCH(QString, text);
        QCOMPARE(unitTextOf(qint32(word)), text);
        // The way back, compared as qint64 so that both sides are widened with their sign.
        QCOMPARE(qint64(unitWordOf(text)), word);
        // The text ends at the first zero byte.
        QCOMPARE(unitTextOf(0x00410061), QStringLiteral("a"));
    }

    // ---- manual movement ------------------------------------------------------------------

    void manualOkWritesSixWordsInOrder()
    {
        useDrive(QStringLiteral("WY1-pm"));
        PositionerApplication &w = open();
        w.Cmd_Manual->click();
        type(w.Txt_PASMP_JogSpeed, QStringLiteral("3000"));   // the maximum speed
        // 10.5 and 11.5 together pin the rounding to the even neighbour: they must become 10 (A)
        // and 12 (C). Rounding halves up would give 11 and 12, cutting off 10 and 11.
        type(w.Txt_PASMP_JogAccel, QStringLiteral("10.5"));
        type(w.Txt_PASMP_JogDecel, QStringLiteral("11.5"));
        type(w.Txt_PASMP_ManualSpeed, QStringLiteral("1"));
        // The upper limit itself, as 1 and 10 in the neighbouring fields are lower limits: the
        // ranges include their ends.
        type(w.Txt_PASMP_ManualAccel, QStringLiteral("16000"));
        type(w.Txt_PASMP_ManualDecel, QStringLiteral("10"));
        w.Cmd_PAS_Ok->click();
        // Values go out in hex without leading zeros: 3000 is BB8 and 16000 is 3E80. "MS" is the
        // stopped check's read, and the last "SP" is the first read of the refresh, not a write.
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "JSBB8", "JAA", "JDC", "DS1", "DA3E80", "DDA", "SP"}));
        verifyBackOnTheOverview(w);
        // After the refresh the field shows the rounded value the drive holds, not the 10.5 that
        // was typed.
        QCOMPARE(w.Txt_PASMP_JogAccel->text(), QStringLiteral("10"));
    }

    // Each row spoils the jog speed, the jog acceleration or both, and lists the boxes expected in
    // the order of the fields.
    void manualChecksRefuseBadFields_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("accel");
        QTest::addColumn<QStringList>("messages");
        const QString speedMsg = "Jog speed value is not correct. It must be between 1 and maximum motor speed";
        const QString accelMsg = "Jog acceleration value is not correct. It must be between 10 and 16000";
        // One above the 3000 that the successful test accepts, so the two tests together fix the
        // limit.
        QTest::newRow("above the maximum speed") << "3001" << "100" << QStringList{speedMsg};
        QTest::newRow("zero speed") << "0" << "100" << QStringList{speedMsg};
        QTest::newRow("acceleration 9.4") << "100" << "9.4" << QStringList{accelMsg};
        QTest::newRow("empty field") << "100" << "" << QStringList{accelMsg};
        // A general number parser would read this as 1000, which is in range. The field must
        // refuse it because of the letter.
        QTest::newRow("letters") << "1e3" << "100" << QStringList{speedMsg};
        QTest::newRow("two points") << "100" << "10.0.1" << QStringList{accelMsg};
        QTest::newRow("both, in field order") << "abc" << "5" << QStringList{speedMsg, accelMsg};
    }

    // Every failed field gives its box in field order; then the stopped check reads "MS"
    // and nothing is written; the window stays on the page and the passed values stay in
    // the image.
    void manualChecksRefuseBadFields()
    {
        QFETCH(QString, speed);
        QFETCH(QString, accel);
        QFETCH(QStringList, messages);
        useDrive(QStringLiteral("WY1-pm"));
        PositionerApplication &w = open();
        w.Cmd_Manual->click();
        type(w.Txt_PASMP_JogSpeed, speed);
        type(w.Txt_PASMP_JogAccel, accel);
        // A valid value in a later field, typed to show that the checks go on after a failure and
        // still store what passes.
        type(w.Txt_PASMP_ManualDecel, QStringLiteral("777"));
        w.Cmd_PAS_Ok->click();
        QCOMPARE(boxes()->texts(), messages);
        for (const MsgBoxRecord &b : boxes()->boxes) {
            QCOMPARE(b.title, QStringLiteral("Tormeda"));
            QCOMPARE(b.icon, MsgIcon::Critical);
            QCOMPARE(b.buttons, MsgButtons::Ok);
        }
        // The stopped check runs even though fields have failed, so its read is the one command on
        // the wire.
        QCOMPARE(wire(), QStringList{"MS"});
        QCOMPARE(w.PosAppSetupSSTab->currentIndex(), 1);
        // The image now differs from the drive: 777 is stored in memory but was not sent.
        QCOMPARE(drive().ParamDD, 777);
        QVERIFY(!drive().ParametersModified);
        // No refresh follows a refused Ok, so the text stays as typed and can be corrected.
        QCOMPARE(w.Txt_PASMP_JogAccel->text(), accel);
    }

    // The stopped check comes after the field checks and before the first write, so a running
    // drive blocks the writes but not the storing of the fields.
    void runningDriveStopsTheOk()
    {
        // These two words make the drive count as running. With this "MS" value the check goes on
        // to read "SS" too, a read that does not occur in the tests with a stopped drive.
        useDrive(QStringLiteral("WY1-pm"), Words{{"MS", 0x100}, {"SS", 0x80}});
        PositionerApplication &w = open();
        w.Cmd_Manual->click();
        type(w.Txt_PASMP_JogSpeed, QStringLiteral("1234"));
        w.Cmd_PAS_Ok->click();
        QCOMPARE(boxes()->texts(), QStringList{kRunning});
        QCOMPARE(wire(), QStringList({"MS", "SS"}));
        QCOMPARE(w.PosAppSetupSSTab->currentIndex(), 1);
        QCOMPARE(drive().ParamJS, 1234);   // kept until Cancel or the next refresh
        // Bad fields and a running drive: the field's box, then the stopped check's.
        boxes()->clear();
        // 1 is below the lower limit of 10, so this click has two reasons to fail and must report
        // both.
        type(w.Txt_PASMP_JogAccel, QStringLiteral("1"));
        w.Cmd_PAS_Ok->click();
        QCOMPARE(boxes()->texts(),
                 QStringList({"Jog acceleration value is not correct. It must be between 10 and 16000", kRunning}));
    }

    // ---- field bus -------------------------------------------------------------------------

    void busOkWritesTheProfibusAddress()
    {
        // An address other than the default shows that the field is filled from the drive's "AX"
        // word.
        useDrive(QStringLiteral("WY1-pm"), Words{{"AX", 5}});
        PositionerApplication &w = open();
        QCOMPARE(w.Txt_PASPP_Address->text(), QStringLiteral("5"));
        w.Cmd_Bus->click();
        // One above the upper limit; 127 further down is the limit itself and must pass.
        type(w.Txt_PASPP_Address, QStringLiteral("128"));
        w.Cmd_PAS_Ok->click();
        QCOMPARE(boxes()->texts(), QStringList{"Profibus address value is not correct. It must be between 1 and 127"});
        QCOMPARE(wire(), QStringList{"MS"});
        boxes()->clear();
        // Empties the record of the first click. Otherwise its "MS" would stand in front of the
        // second Ok's commands and the list below would not match.
        sim()->clearReceived();
        type(w.Txt_PASPP_Address, QStringLiteral("127"));
        w.Cmd_PAS_Ok->click();
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "AX7F", "SP"}));
        verifyBackOnTheOverview(w);
    }

    // The page's address field is filled from "AX" here too, but Ok sends no "AX": the stopped
    // check is followed directly by the refresh. The tab change and the modified mark still happen
    // as after a write.
    void deviceNetOkWritesNothingButMarksTheParameters()
    {
        useDrive(QStringLiteral("WY1-dn"), Words{{"AX", 9}, {"PY", 0x100}});
        PositionerApplication &w = open();
        QCOMPARE(w.Txt_PASPP_Address->text(), QStringLiteral("9"));
        QCOMPARE(w.Lbl_PASPP_BaudRateVal->text(), QStringLiteral("250 Kb"));
        w.Cmd_Bus->click();
        w.Cmd_PAS_Ok->click();
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "SP"}));
        verifyBackOnTheOverview(w);
        // A code the table does not name leaves the label as it was.
        sim()->setValue(QStringLiteral("PY"), 0x300);
        // Refreshes directly, without an Ok, so the new "PY" value reaches the label code.
        w.RefreshParamsPositioner();
        QCOMPARE(w.Lbl_PASPP_BaudRateVal->text(), QStringLiteral("250 Kb"));
    }

    // Fills the labels twice from different words, so that the second fill shows which texts move
    // and which hold.
    void profibusStateLabelsFollowTheBusWords()
    {
        // Between this "PY" and the later 0x0540 only bits 6 and 7 differ. The operating mode text
        // changes with them, while the baud rate text stays at 187.5 Kb.
        useDrive(QStringLiteral("WY1-pm"), Words{{"PY", 0x0580}, {"FS", 0x200}, {"PX", 0xF100}});
        PositionerApplication &w = open();
        QCOMPARE(w.Lbl_PASPP_OperModeVal->text(), QStringLiteral("Profibus"));
        QCOMPARE(w.Lbl_PASPP_ConfigVal->text(), QStringLiteral("PPO-Type 3"));
        QCOMPARE(w.Lbl_PASPP_DPStateVal->text(), QStringLiteral("Wait_Prm"));
        QCOMPARE(w.Lbl_PASPP_WatchDogVal->text(), QStringLiteral("DP_Control"));
        QCOMPARE(w.Lbl_PASPP_BaudRateVal->text(), QStringLiteral("187.5 Kb"));
        sim()->setValue(QStringLiteral("PY"), 0x0540);
        sim()->setValue(QStringLiteral("FS"), 0);
        sim()->setValue(QStringLiteral("PX"), 0x1234);
        w.RefreshParamsPositioner();
        QCOMPARE(w.Lbl_PASPP_OperModeVal->text(), QStringLiteral("RS-232"));
        // The configuration text from the first fill is still there after the second set of words.
        QCOMPARE(w.Lbl_PASPP_ConfigVal->text(), QStringLiteral("PPO-Type 3"));
        QCOMPARE(w.Lbl_PASPP_WatchDogVal->text(), QStringLiteral("Baud_Control"));
        QCOMPARE(w.Lbl_PASPP_BaudRateVal->text(), QStringLiteral("187.5 Kb"));
    }

    // ---- inputs and outputs ------------------------------------------------------------------

    void inputsOutputsOkWritesItsWordsAtTwoDecimals()
    {
        // "IS" and "OP" start with non-zero high bytes on purpose: AA and FF must come back
        // unchanged in ISAAFE and OPFF02, which shows that the page alters single bits and does
        // not rebuild the words.
        useDrive(QStringLiteral("WY1-pm"), Words{{"DY", 2}, {"CF", 0x0001}, {"CE", 0}, {"IS", 0xAAFF}, {"OP", 0xFF00},
                                                {"CS", 0}, {"OT", 1000}});
        PositionerApplication &w = open();
        w.Cmd_InputsOutputs->click();
        // A click on a polarity label flips its bit. This one and START below set bits 8 and 0,
        // which makes 0x100 + 0x1 = CE101.
        QTest::mouseClick(w.Lbl_PASIO_PolarityIN[1], Qt::LeftButton);    // IN 1: "CE" bit 8
        QTest::mouseClick(w.Lbl_PASIO_PolarityIN[14], Qt::LeftButton);   // START: bit 0
        QTest::mouseClick(w.Lbl_PASIO_PolarityIN[9], Qt::LeftButton);    // JOG- twice: as it was
        QTest::mouseClick(w.Lbl_PASIO_PolarityIN[9], Qt::LeftButton);
        QTest::mouseClick(w.Lbl_PASIO_PolarityOut[9], Qt::LeftButton);   // OK: "CS" bit 3
        // The label shows the flipped state at once, before anything is written.
        QCOMPARE(w.Lbl_PASIO_PolarityIN[1]->text(), QStringLiteral("0"));
        QCOMPARE(w.Lbl_PASIO_PolarityIN[9]->text(), QStringLiteral("1"));
        // The logic is inverted: ticking the box clears the bit, so the low byte goes from FF to
        // FE. The pulse box on the next line works the other way and sets its bit.
        w.Chk_PASIO_SeqCtrl[1]->click();   // IN 1 selects a sequence: "IS" bit 0 cleared
        w.Chk_PASIO_OutPul[2]->click();    // OUT 2 pulses: "OP" bit 1
        w.Chk_PASIO_InPos->click();        // "CF" bit 13
        // Durations are whole numbers, so 1.4 is rounded and sent as OT1.
        type(w.Txt_PASIO_OutPulsDur, QStringLiteral("1.4"));
        type(w.Txt_PASIO_MinSeqPuls, QStringLiteral("16383"));
        // Positions are scaled by the two decimals from "DY": -1.5 becomes -150, sent as the
        // 32-bit two's complement FFFFFF6A. In the same way 2.5 becomes 250, or FA.
        type(w.Txt_PASIO_InPos, QStringLiteral("-1.5"));
        type(w.Txt_PASIO_CAMPos1, QStringLiteral("2.5"));
        type(w.Txt_PASIO_CAMPos2, QStringLiteral("0"));
        w.Cmd_PAS_Ok->click();
        // Family 2 with a bus (address 125): the three hardware sources as the drive had them.
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "CF2001", "OT1", "CE101", "ISAAFE", "OPFF02", "CS8", "SE3FFF",
                                                   "PIFFFFFF6A", "P1FA", "P20", "SP"}));
        verifyBackOnTheOverview(w);
        QCOMPARE(w.Txt_PASIO_InPos->text(), QStringLiteral("-1.5"));
        // The refill reads the inverted bit back: in AAFE bit 0 is clear, so box 1 is ticked, and
        // bit 1 is set, so box 2 is not.
        QVERIFY(w.Chk_PASIO_SeqCtrl[1]->isChecked());
        QVERIFY(!w.Chk_PASIO_SeqCtrl[2]->isChecked());
    }

    // Below firmware 112 the page still checks "SE", "PI", "P1" and "P2" but never sends them;
    // on family 0 the source options leave "CF" bits 6, 7 and 10 alone.
    void inputsOutputsBelowFirmware112()
    {
        useDrive(QStringLiteral("JN1-m"), Words{{"CF", 0x0401}});
        // Guards the test's own premise. If the simulated drive got a newer firmware, the shorter
        // write list below would no longer apply.
        QVERIFY(drive().FirmwareVersion < 112);
        PositionerApplication &w = open();
        w.Cmd_InputsOutputs->click();
        QVERIFY(w.Opt_PASIO_InHard->isChecked());
        QVERIFY(!w.Opt_PASIO_InBus->isEnabled());
        // click() does nothing on a disabled button, so the option is enabled by hand first. "CF"
        // must still go out as 401, the value it started with.
        w.Opt_PASIO_StartBus->setEnabled(true);
        w.Opt_PASIO_StartBus->click();
        type(w.Txt_PASIO_CAMPos2, QStringLiteral("99999999"));   // above 2147483.647
        w.Cmd_PAS_Ok->click();
        // The field is checked although its word is not sent on this firmware, so a bad value
        // still blocks the whole page.
        QCOMPARE(boxes()->texts(),
                 QStringList{"Digital CAM Pos2 value is not correct. It must be between -2147483.648 and 2147483.647"});
        QCOMPARE(wire(), QStringList{"MS"});
        boxes()->clear();
        sim()->clearReceived();
        type(w.Txt_PASIO_CAMPos2, QStringLiteral("1"));
        w.Cmd_PAS_Ok->click();
        // The list ends after "CS": the four position and pulse words are left out. OT3E8 is the
        // drive's own 1000, written back unchanged.
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "CF401", "OT3E8", "CE0", "ISFF", "OP0", "CS0", "SP"}));
        verifyBackOnTheOverview(w);
    }

    // For refused rows the last column stays empty, since the test then looks at the message and
    // not at a written word.
    void inputsOutputsFieldLimits_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("written");
        QTest::newRow("0") << "0" << false << "";
        QTest::newRow("16001") << "16001" << false << "";
        // The range is checked on the typed number, before rounding. Rounding first would turn 0.6
        // into 1 and let it pass.
        QTest::newRow("0.6 would round to 1") << "0.6" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("16000") << "16000" << true << "OT3E80";
        // A half goes to the even neighbour, so 2.5 is sent as 2 and not 3.
        QTest::newRow("2.5 to the even neighbour") << "2.5" << true << "OT2";
    }

    void inputsOutputsFieldLimits()
    {
        QFETCH(QString, duration);
        QFETCH(bool, accepted);
        QFETCH(QString, written);
        useDrive(QStringLiteral("WY1-pm"));
        PositionerApplication &w = open();
        w.Cmd_InputsOutputs->click();
        type(w.Txt_PASIO_OutPulsDur, duration);
        w.Cmd_PAS_Ok->click();
        if (accepted) {
            // Index 2 is the duration, after "MS" and "CF". value() gives an empty string if the
            // list is too short, so a missing write fails the comparison and does not abort the
            // run.
            QCOMPARE(wire().value(2), written);
            QVERIFY(boxes()->boxes.isEmpty());
        } else {
            QCOMPARE(boxes()->texts(),
                     QStringList{"Output pulse duration value is not correct. It must be between 1 and 16000"});
            QCOMPARE(wire(), QStringList{"MS"});
        }
    }

    // A family-2 drive without a field bus takes every source from the hardware.
    void inputsOutputsWithoutBusSelectsTheHardware()
    {
        // With "AX" at 127 the drive counts as having no field bus. "CF" starts at 0, so every bit
        // in the written word comes from the page.
        useDrive(QStringLiteral("WY1-pm"), Words{{"AX", 127}, {"CF", 0}});
        PositionerApplication &w = open();
        for (QRadioButton *o : {w.Opt_PASIO_StartBus, w.Opt_PASIO_StopBus, w.Opt_PASIO_InBus})
            QVERIFY(!o->isEnabled());
        for (QRadioButton *o : {w.Opt_PASIO_StartHard, w.Opt_PASIO_StopHard, w.Opt_PASIO_InHard})
            QVERIFY(o->isChecked());
        w.Cmd_InputsOutputs->click();
        w.Cmd_PAS_Ok->click();
        // 4C0 is 0x400 + 0x80 + 0x40: bits 10, 7 and 6, which stand for the three hardware
        // sources, are set although nobody touched the options.
        QCOMPARE(wire().value(1), QStringLiteral("CF4C0"));
    }

    // ---- scaling -----------------------------------------------------------------------------

    void scalingOkWritesTheScaleAndTheFeedbackSwitch()
    {
        useDrive(QStringLiteral("WY1-pm"), Words{{"CA", 0}, {"IF", 0x8020}, {"SP", 0}, {"DY", 0x32}, {"UN", 0}});
        PositionerApplication &w = open();
        // The drive holds 0 in "SP", yet the page shows 65536, and Ok later writes that number out
        // as SP10000.
        QCOMPARE(w.Txt_PASSP_PosRes->text(), QStringLiteral("65536"));
        QCOMPARE(ui->captions.last(), qMakePair(QStringLiteral("Position"), QStringLiteral("Reference")));
        w.Cmd_Scaling->click();
        type(w.Txt_PASSP_Unit, QStringLiteral("mm"));
        type(w.Txt_PASSP_DeadBand, QStringLiteral("1.25"));
        // Ticking the box sets bit 0 of "IF". Ok reads the word anew before writing it, so 0x8020
        // becomes 8021 and the other bits are kept.
        w.EnableSecondSensorChk->click();
        // Drops the captions from opening the window, so the list below holds just the one pair
        // set by this Ok.
        ui->captions.clear();
        w.Cmd_PAS_Ok->click();
        QCOMPARE(upToRefresh(wire()),
                 QStringList({"MS", "SP10000", "DY32", "UN6D6D", "BM7D", "IF", "IF8021", "SP"}));
        verifyBackOnTheOverview(w);
        QCOMPARE(ui->sequenceEditorUnloads, 1);
        // The caption takes the unit that was just written, which shows that the refresh has read
        // it back.
        QCOMPARE(ui->captions, (QList<QPair<QString, QString>>{{"Position (mm)", "Reference (mm)"}}));
        QCOMPARE(w.Txt_PASSP_DeadBand->text(), QStringLiteral("1.25"));
        QCOMPARE(w.Lbl_DeadBandUnits->text(), QStringLiteral(" mm"));
    }

    // Failed fields: their boxes, "MS", no write; the passed values and the unit word are in
    // the image already.
    void scalingChecksKeepWhatPassed()
    {
        // Two decimals in the drive matter here: the decimals field will fail, so the dead band is
        // checked against this value.
        useDrive(QStringLiteral("WY1-pm"), Words{{"DY", 2}});
        PositionerApplication &w = open();
        w.Cmd_Scaling->click();
        // Halfway again: 401.5 goes to the even 402.
        type(w.Txt_PASSP_PosRes, QStringLiteral("401.5"));
        type(w.Txt_PASSP_DecNum, QStringLiteral("4"));
        type(w.Txt_PASSP_Unit, QStringLiteral("in"));
        // At two decimals this is 32768, one more than the highest accepted 32767.
        type(w.Txt_PASSP_DeadBand, QStringLiteral("327.68"));
        w.Cmd_PAS_Ok->click();
        QCOMPARE(boxes()->texts(), QStringList({"Decimal number value is not correct. It must be between 1 and 3",
                                                "Dead band value is not correct. It must be between 0 and 327.67"}));
        QCOMPARE(wire(), QStringList{"MS"});
        QCOMPARE(drive().ParamSP, 402);
        // The first letter is in the low byte: "i" is 69 and "n" is 6E.
        QCOMPARE(drive().ParamUN, 0x6E69);
        // The low four bits hold the decimals. The refused 4 has not replaced the 2.
        QCOMPARE(drive().ParamDY & 15, 2);
        QCOMPARE(ui->sequenceEditorUnloads, 0);
    }

    // Takes the negative unit word through the page: written as UNE9636261, read back by the
    // refresh and shown as the same four characters.
    void scalingUnitWithAHighFourthCharacterIsANegativeWord()
    {
        useDrive(QStringLiteral("JN2-m"));
        PositionerApplication &w = open();
        w.Cmd_Scaling->click();
        type(w.Txt_PASSP_Unit, QStringLiteral("abc"));
        // Inserted at the cursor, behind the three letters typed before.
        w.Txt_PASSP_Unit->insert(QString::fromUtf8("\u00e9"));
        w.Cmd_PAS_Ok->click();
        // No second sensor on family 1: no "IF".
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "SP1388", "DY3", "UNE9636261", "BM0", "SP"}));
        QCOMPARE(w.Txt_PASSP_Unit->text(), QString::fromUtf8("abc\u00e9"));
        verifyBackOnTheOverview(w);
    }

    // The button formats with a fixed number of decimals, unlike the fills, which use the shortest
    // text: 4000 at 3 decimals is 4.000 and not 4.
    void displayButtonFormatsFromTheFields_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("deadBand");
        QTest::addColumn<QString>("displacement");
        QTest::addColumn<QString>("deadBandAfter");
        QTest::newRow("4000 at 3") << "4000" << "3" << "1" << "Displacement = 4.000 " << "1.000";
        QTest::newRow("500 at 1") << "500" << "1" << "5" << "Displacement = 50.0 " << "5.0";
        // A dead band of 0 is the exception and is not padded to 0.00.
        QTest::newRow("dead band 0 stays") << "500" << "2" << "0" << "Displacement = 5.00 " << "0";
    }

    void displayButtonFormatsFromTheFields()
    {
        QFETCH(QString, resolution);
        QFETCH(QString, decimals);
        QFETCH(QString, deadBand);
        QFETCH(QString, displacement);
        QFETCH(QString, deadBandAfter);
        // The drive's 9000 differs from the resolutions in all rows, so a label made from the
        // image and not from the fields would be noticed.
        useDrive(QStringLiteral("WY1-pm"), Words{{"SP", 9000}, {"DY", 3}});
        PositionerApplication &w = open();
        QCOMPARE(w.Lbl_Displacement->text(), QStringLiteral("Displacement = 9.000 "));
        w.Cmd_Scaling->click();
        type(w.Txt_PASSP_PosRes, resolution);
        type(w.Txt_PASSP_DecNum, decimals);
        type(w.Txt_PASSP_DeadBand, deadBand);
        w.Cmd_Display->click();
        QCOMPARE(w.Lbl_Displacement->text(), displacement);
        QCOMPARE(w.Txt_PASSP_DeadBand->text(), deadBandAfter);
        // The button works on the page alone: not even the stopped check is sent.
        QCOMPARE(wire(), QStringList());
        QVERIFY(boxes()->boxes.isEmpty());
    }

    // Unlike Ok, which collects a box for each failed field, the Display button ends at the first
    // one.
    void displayButtonStopsAtTheFirstBadField()
    {
        useDrive(QStringLiteral("JN2-m"), Words{{"SP", 5000}});
        PositionerApplication &w = open();
        w.Cmd_Scaling->click();
        type(w.Txt_PASSP_PosRes, QStringLiteral("399"));
        // Also out of range, but no second box may appear, because the resolution before it has
        // already failed.
        type(w.Txt_PASSP_DecNum, QStringLiteral("9"));
        w.Cmd_Display->click();
        QCOMPARE(boxes()->texts(),
                 QStringList{"Position resolution value is not correct. It must be between 400 and 4000000"});
        // The text from the opening fill is still there, so a refused display changes nothing.
        QCOMPARE(w.Lbl_Displacement->text(), QStringLiteral("Displacement = 5.000 "));
    }

    void unitLabelsFollowEveryKeyRelease()
    {
        useDrive(QStringLiteral("WY1-pm"));
        PositionerApplication &w = open();
        w.Cmd_Scaling->click();
        type(w.Txt_PASSP_Unit, QStringLiteral("deg"));
        // This label carries a leading space before the unit; the two below do not.
        QCOMPARE(w.Lbl_DeadBandUnits->text(), QStringLiteral(" deg"));
        QCOMPARE(w.Lbl_DisplacementUnits->text(), QStringLiteral("deg"));
        QCOMPARE(w.Lbl_AbsolutePositionUnits->text(), QStringLiteral("deg"));
        QVERIFY(ui->captions.last().first != QStringLiteral("Position (deg)"));   // only at the next fill
    }

    // The absolute position range: from the image (the encoder display's fill) or from the
    // page's fields (the Display button, while the range label is enabled); the caption is
    // left alone when the decimals are not 1, 2 or 3 or the encoder does not give the position.
    void absolutePositionRangeFromEitherSource_data()
    {
        QTest::addColumn<bool>("page");
        QTest::addColumn<qint64>("fb");
        QTest::addColumn<bool>("secondSensorOn");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("caption");
        // The untouched text starts with a space and ends without one, while the computed texts do
        // the opposite. The comparison therefore also tells a label left alone from one written
        // anew.
        const QString unchanged = QStringLiteral(" Absolute position range = 0");
        // The image holds SP 4000, 3 decimals, NR 16, KF 1, EF 2, RX 1000.
        QTest::newRow("image, motor sensor") << false << qint64(1) << false << "" << "" << "Absolute position range = 64.000 ";
        // The second sensor's range does not use "SP": 16 x 1000 x 2 = 32000, or 32.000 at 3
        // decimals. The motor sensor's range does: 4000 x 16 = 64000, or 64.000.
        QTest::newRow("image, second sensor") << false << qint64(0) << true << "" << "" << "Absolute position range = 32.000 ";
        QTest::newRow("image, encoder input without the second sensor") << false << qint64(0) << false << "" << "" << unchanged;
        QTest::newRow("image, resolver input with the second sensor") << false << qint64(1) << true << "" << "" << unchanged;
        QTest::newRow("page, motor sensor, no overflow")
            << true << qint64(1) << false << "65536" << "1" << "Absolute position range = 104857.6 ";
        // The same 32000 as in the image row, now shown with the page's 2 decimals as 320.00. The
        // typed resolution of 500 has no part in it.
        QTest::newRow("page, second sensor ticked") << true << qint64(0) << true << "500" << "2" << "Absolute position range = 320.00 ";
    }

    void absolutePositionRangeFromEitherSource()
    {
        QFETCH(bool, page);
        QFETCH(qint64, fb);
        QFETCH(bool, secondSensorOn);
        QFETCH(QString, resolution);
        QFETCH(QString, decimals);
        QFETCH(QString, caption);
        useDrive(QStringLiteral("WY1-pm"), Words{{"SP", 4000}, {"DY", 3}, {"CA", 0}});
        PositionerApplication &w = open();
        DriveState &s = drive();
        // The image is set after open(), so the opening fill has not seen these values and the
        // caption still has its initial text, as checked below.
        s.ParamFB = qint32(fb);
        s.ParamNR = 16;
        s.ParamKF = 1;
        s.ParamEF = 2;
        s.ParamRX = 1000;
        s.ParamIF = secondSensorOn ? 1 : 0;
        QCOMPARE(w.Lbl_AbsolutePosRange->text(), QStringLiteral(" Absolute position range = 0"));
        if (page) {
            w.Cmd_Scaling->click();
            type(w.Txt_PASSP_PosRes, resolution);
            type(w.Txt_PASSP_DecNum, decimals);
            w.EnableSecondSensorChk->setChecked(secondSensorOn);
            s.ParamIF = secondSensorOn ? 0 : 1;   // the page source looks at the box only
            // Display recomputes the range only while this label is enabled, so the test enables
            // it by hand.
            w.Lbl_AbsolutePosRange->setEnabled(true);
            w.Cmd_Display->click();
        } else {
            w.AbsolutePositionRangeText(PositionerApplication::RangeSource::Image);
        }
        QCOMPARE(w.Lbl_AbsolutePosRange->text(), caption);
        QCOMPARE(wire(), QStringList());
        QVERIFY2(boxes()->boxes.isEmpty(), qPrintable(boxes()->texts().join(u'|')));
    }

    // While the encoder display is inactive the Display button leaves the range alone.
    void displayLeavesAnInactiveRangeAlone()
    {
        useDrive(QStringLiteral("WY1-pm"), Words{{"SP", 4000}, {"DY", 3}});
        PositionerApplication &w = open();
        drive().ParamFB = 1;
        drive().ParamNR = 16;
        // Checks the premise. With the values above a computed range would read 64.000, so the
        // unchanged caption shows that the step was skipped.
        QVERIFY(!w.Lbl_AbsolutePosRange->isEnabled());
        w.Cmd_Display->click();
        QCOMPARE(w.Lbl_AbsolutePosRange->text(), QStringLiteral(" Absolute position range = 0"));
    }

    // ---- profile -----------------------------------------------------------------------------

    void profileOkMirrorsTheSCurveIntoTP()
    {
        // Each word starts with bits that the page does not own, so a lost or overwritten bit
        // shows up in the lists below.
        useDrive(QStringLiteral("WY1-pm"), Words{{"HW", 0x2}, {"CF", 0x0101}, {"TP", 0x1234}});
        PositionerApplication &w = open();
        w.Cmd_Profile->click();
        w.Opt_PASGP_Curve->click();
        w.Cmd_PAS_Ok->click();
        // The S curve is bit 15 in both words: 0x0101 becomes 8101 and 0x1234 becomes 9234. "HW"
        // is written too, though unchanged.
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "CF8101", "TP9234", "HW2", "SP"}));
        verifyBackOnTheOverview(w);
        QVERIFY(w.Opt_PASGP_Curve->isChecked());
        sim()->clearReceived();
        w.Cmd_Profile->click();
        w.Opt_PASGP_Trapez->click();
        w.Chk_PASGP_Reverse->click();             // "HW" bit 4 here
        w.Chk_PASGP_EnableAnalogInput->click();   // "HW" bit 7
        w.Opt_PASGP_CstSlope->click();            // "CF" bit 3
        w.Cmd_PAS_Ok->click();
        // The second Ok builds on the words of the first. Bit 15 is gone from both words, 0x101 +
        // 0x8 gives CF109, and 0x2 + 0x10 + 0x80 gives HW92.
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "CF109", "TP1234", "HW92", "SP"}));
    }

    // The place of the reversal bit depends on the drive, so each row names the drive and the
    // words that its Ok must write.
    void profileReversalByDrive_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("family 0: CF bit 10") << "JN1-m" << Words{{"CF", 1}} << QStringList{"CF401", "TP0"};
        QTest::newRow("newer without analog input: no HW") << "WY1-pm" << Words{{"CF", 1}} << QStringList{"CF1", "TP0"};
    }

    void profileReversalByDrive()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(QStringList, written);
        useDrive(kind, words);
        PositionerApplication &w = open();
        w.Cmd_Profile->click();
        // isHidden() reports whether the box itself was hidden, whatever its parents do;
        // isVisible() would also be false on a window that is not shown. On a drive without the
        // box the click is left out.
        if (!w.Chk_PASGP_Reverse->isHidden())
            w.Chk_PASGP_Reverse->click();
        w.Cmd_PAS_Ok->click();
        QCOMPARE(upToRefresh(wire()), QStringList{"MS"} + written + QStringList{"SP"});
    }

    // The bits are put into the image before the stopped check, so the refusal leaves "CF" and
    // "TP" changed in memory and unchanged in the drive.
    void profileBitsStayInTheImageWhenTheDriveRuns()
    {
        useDrive(QStringLiteral("WY1-pm"), Words{{"CF", 0x0101}, {"TP", 0x1234}, {"MS", 0x100}, {"SS", 0x80}});
        PositionerApplication &w = open();
        w.Cmd_Profile->click();
        w.Opt_PASGP_Curve->click();
        w.Cmd_PAS_Ok->click();
        QCOMPARE(boxes()->texts(), QStringList{kRunning});
        QCOMPARE(wire(), QStringList({"MS", "SS"}));
        QCOMPARE(drive().ParamCF, 0x8101);
        QCOMPARE(drive().ParamTP, 0x9234);
        QCOMPARE(w.PosAppSetupSSTab->currentIndex(), int(PositionerApplication::Profile));
    }

    // ---- modulo ------------------------------------------------------------------------------

    void moduloOkWritesCFThenTheTwoPositions()
    {
        // Position words are in thousandths here, so 125000 fills the field as 125.
        useDrive(QStringLiteral("WY1-pm"), Words{{"DY", 3}, {"CF", 0x0001}, {"PL", 125000}, {"PH", 0}});
        PositionerApplication &w = open();
        QCOMPARE(w.Txt_PASSP_ClrPosVal->text(), QStringLiteral("125"));
        QCOMPARE(w.Txt_PASSP_ResetCount->text(), QStringLiteral("0"));
        w.Cmd_Modulo->click();
        w.Chk_PASSP_ClrInputEnable->click();
        w.Chk_PASSP_Forward->click();
        type(w.Txt_PASSP_ClrPosVal, QStringLiteral("1.5"));
        type(w.Txt_PASSP_ResetCount, QStringLiteral("-1"));
        w.Cmd_PAS_Ok->click();
        // The two boxes add bits 4 and 5, taking "CF" from 1 to 31. The reset count goes first: -1
        // is -1000, or FFFFFC18. The clear position follows, with 1.5 as 1500, or 5DC.
        QCOMPARE(upToRefresh(wire()), QStringList({"MS", "CF31", "PHFFFFFC18", "PL5DC", "SP"}));
        verifyBackOnTheOverview(w);
        QCOMPARE(w.Txt_PASSP_ResetCount->text(), QStringLiteral("-1"));
    }

    // The bounds are the signed 32-bit limits divided by the decimals' power of ten, so the
    // numbers in the message change with "DY".
    void moduloBoundsAreTheSignedRangeInUserUnits_data()
    {
        QTest::addColumn<qint64>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("a thousandth above the maximum at 3")
            << qint64(3) << "2147483.648"
            << "Clear position value is not correct. It must be between -2147483.648 and 2147483.647";
        // Any refused text would do here; the point is that with no decimals the message shows the
        // limits undivided.
        QTest::newRow("no decimals") << qint64(0) << "x"
                                     << "Clear position value is not correct. It must be between -2147483648 and 2147483647";
        // 2147483.647 x 1000 is exactly 2147483647, the highest signed 32-bit value, and must be
        // sent without loss as 7FFFFFFF.
        QTest::newRow("the maximum passes") << qint64(3) << "2147483.647" << "";
    }

    void moduloBoundsAreTheSignedRangeInUserUnits()
    {
        QFETCH(qint64, decimals);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        useDrive(QStringLiteral("JN1-m"), Words{{"DY", decimals}});
        PositionerApplication &w = open();
        boxes()->clear();   // decimals 0 end the refresh with their message
        w.Cmd_Modulo->click();
        type(w.Txt_PASSP_ClrPosVal, typed);
        // A valid value, so the clear position is the field that decides the outcome.
        type(w.Txt_PASSP_ResetCount, QStringLiteral("0"));
        w.Cmd_PAS_Ok->click();
        if (message.isEmpty()) {
            // Index 3 is "PL", after "MS", "CF" and "PH".
            QCOMPARE(upToRefresh(wire()).value(3), QStringLiteral("PL7FFFFFFF"));
        } else {
            QCOMPARE(boxes()->texts().value(0), message);
            QCOMPARE(wire(), QStringList{"MS"});
        }
    }
};

// The class is local to this source file, so a test runner gets its object through this function.
// The object has no parent, which leaves deleting it to the caller.
QObject *makePositionerPageTests() { return new TstPositionerPages; }

#include "tst_positionerpages.moc"
