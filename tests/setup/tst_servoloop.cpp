// The servo loop page's tuning against the simulated drives: the advanced-functions list,
// the gain sliders, the typed gains sent by Ok, the stability buttons, the offset
// compensation and the auto-tuning run, asserted on what the drive received and the boxes.
#include "SetupTestSupport.h"

#include "setup/GainRows.h"
#include "sim/ServoLoopCommands.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>

using namespace quorra;
using namespace quorra::test;

namespace {

// Exercises the servo loop page against a simulated drive and compares the commands the drive
// received, the message boxes, the page's fields and the shared drive state. A typical test
// selects a drive kind with useDrive, opens the window, clears the simulator's log, performs one
// user action and then reads the log back. The clearing has to come after open(), or the traffic
// of the loading would be counted as a result of the action. Data tables repeat the same steps for
// several kinds, since the kind decides which gains exist and in which order they are sent. The
// constants here are box titles and texts that are compared character by character.
const QString kGainsTitle = QStringLiteral("Velastro  -  Controller Gains");
const QString kTuningTitle = QStringLiteral("Velastro  -  Auto-Tuning procedure");
const QString kStandstill = QStringLiteral("Please check that the motor is at standstill and its movement\r\n"
                                           "over one turn not dangerous for operator and machine.");
const QString kSuccess = QStringLiteral("Procedure successfully executed.");

// Cuts a command to its two-letter mnemonic, so that an order of sending can be compared without
// the values: "KP1EB8" becomes "KP".
QStringList mnemonics(const QStringList &commands)
{
    QStringList out;
    for (const QString &c : commands)
        out << c.left(2);
    return out;
}

// The writes among the commands, without the ones that the option clicks make.
QStringList gainWrites(const QStringList &commands)
{
    // These are the mnemonics that count as gains. A gain added to the page has to be added here
    // too, or a test that expects no gain writes would let it pass unnoticed.
    static const QStringList gains = {"FI", "KP", "KI", "KE", "KV", "KC", "KG", "KB", "KA", "KD", "FD"};
    QStringList out;
    for (const QString &c : writesOf(commands))
        if (gains.contains(c.left(2)))
            out << c;
    return out;
}

} // namespace

class TstServoLoop : public SetupFixture {
    Q_OBJECT

    // Puts a slider at a remembered position without any send.
    void placeSlider(ParSetupFrmOpt &w, int row, int position)
    {
        // Without the blocker, setValue would emit valueChanged and the page would treat the
        // placement as a user's move, limiting it and sending a gain.
        const QSignalBlocker block(w.SLAFCPGainsHScrl[row]);
        w.SLAFCPGainsHScrl[row]->setValue(position);
        // The step limit is measured from this remembered value and not from the slider's previous
        // position, so both have to agree before the move under test.
        w.state().GainSliderLastValues[row] = position;
    }

    void choose(ParSetupFrmOpt &w, const QString &key)
    {
        // The position is looked up by key at each call, because the "Return" entry goes in at the
        // front and shifts the others by one.
        const int index = keysOf(w.SLAdvFctImgC).indexOf(key);
        // A failed QVERIFY2 leaves this helper only. The calling test goes on and is marked as
        // failed.
        QVERIFY2(index >= 0, qPrintable(key));
        w.SLAdvFctImgC->setCurrentIndex(index);
        // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the signal
        // is raised by hand to reach the page's handler.
        emit w.SLAdvFctImgC->activated(index);
    }

    // The auto-tuning options as a user sets them; the interval click's "RR" is not counted.
    void setTuningOptions(ParSetupFrmOpt &w, bool autoSelect)
    {
        // isHidden() reports the explicit hidden state of the frame itself. isVisible() would also
        // depend on the parents, for example on which tab is in front.
        if (!w.AtuneTimeSpFrm->isHidden()) {   // the drive has the interval choice
            w.AtuneTime1Btn->setChecked(true);
            w.AtuneTimeASelChk->setChecked(autoSelect);
        }
        // These choices lead to the expected writes of the auto-tuning tests, such as "BP5".
        // Changing a button here means changing the expected lists there.
        w.AtuneFiltr2Btn->setChecked(true);
        w.AtuneBWHighBtn->setChecked(true);
        w.AtuneReqMinPosOverSBtn->setChecked(true);
        // Cleared last, so that what the clicks above send does not mix with the writes of the
        // tuning run.
        sim->clearReceived();
    }

private slots:
    // Runs once before the first test and turns the paths that Qt's QStandardPaths returns to its
    // test locations, away from the account's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        setUpRun();
        // Zero durations let the simulated procedures end without a wait. The test on sim keeps a
        // failed set-up from turning into a null access here.
        if (sim)
            sim->procedures().setAllDurationsMs(0);
    }
    void cleanup() { tearDownRun(); }

    // ---- advanced-functions list ----------------------------------------------------------

    void listSwitchesViewsAndAddsReturnOnce()
    {
        useDrive(QStringLiteral("WY1-a"));
        ParSetupFrmOpt &w = open();
        sim->clearReceived();
        QCOMPARE(keysOf(w.SLAdvFctImgC), (QStringList{"CtrlParam", "CoggingTC"}));

        choose(w, QStringLiteral("CtrlParam"));
        // The second choice of the same entry is the point of the step: "Return" must be in the
        // list once, not twice.
        choose(w, QStringLiteral("CtrlParam"));
        QCOMPARE(keysOf(w.SLAdvFctImgC), (QStringList{"Return", "CtrlParam", "CoggingTC"}));
        // The selected item is 1 for the controller parameters, 3 for the cogging function and 0
        // when no function is open; the three parts of this test pin one value each.
        QCOMPARE(w.state().SLSelectedItem, quint8(1));
        QVERIFY(!w.SLAFCtrlParamFrm->isHidden());
        QVERIFY(w.AtuneFrm->isHidden());
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Refresh"));
        // The buttons follow the view. The controller parameters show Apply, Refresh and Close,
        // the cogging view shows Close alone, and the plain page shows Apply and Cancel without
        // Close.
        QVERIFY(!w.ParSetApplyCmd->isHidden() && !w.ParSetCancelCmd->isHidden() && !w.ParSetCloseCmd->isHidden());

        choose(w, QStringLiteral("CoggingTC"));
        QCOMPARE(w.state().SLSelectedItem, quint8(3));
        QVERIFY(!w.AcoggingFrm->isHidden());
        // Changing directly from one function to another has to close the first frame, without a
        // detour through "Return".
        QVERIFY(w.SLAFCtrlParamFrm->isHidden());
        QVERIFY(w.ParSetApplyCmd->isHidden() && w.ParSetCancelCmd->isHidden() && !w.ParSetCloseCmd->isHidden());
        QCOMPARE(keysOf(w.SLAdvFctImgC).count(QStringLiteral("Return")), 1);

        choose(w, QStringLiteral("Return"));
        QCOMPARE(keysOf(w.SLAdvFctImgC), (QStringList{"CtrlParam", "CoggingTC"}));
        QCOMPARE(w.state().SLSelectedItem, quint8(0));
        // The frame pointer is cleared along with the item number. If one stayed set, the state
        // would name an open function that is no longer shown.
        QVERIFY(!w.state().SLSelectedFrame);
        QVERIFY(!w.AtuneFrm->isHidden());
        QVERIFY(w.AcoggingFrm->isHidden());
        // QComboBox draws its placeholder text only while the current index is -1, so the index
        // and the text are checked together.
        QCOMPARE(w.SLAdvFctImgC->currentIndex(), -1);
        QCOMPARE(w.SLAdvFctImgC->placeholderText(), QStringLiteral("Advanced Functions"));
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
        QVERIFY(!w.ParSetApplyCmd->isHidden() && !w.ParSetCancelCmd->isHidden() && w.ParSetCloseCmd->isHidden());
        // Changing views may read from the drive but must not write to it, so the reads are
        // filtered out before the comparison.
        QVERIFY2(writesOf(sim->commands()).isEmpty(), qPrintable(sim->commands().join(u' ')));
    }

    // ---- sliders ------------------------------------------------------------------------------

    void sliderMovesWithinItsStepAndSends_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");      // empty: the text stays as it was
        QTest::addColumn<QStringList>("writes");
        // A slider position of 1 stands for 0.4096 of KP, and the drive takes the gain times 16.
        // From 1000 the move to 1500 is held at 1200, which is 20 percent up: 1200 * 0.4096 =
        // 491.52, and times 16 that is 7864.32, sent as 7864 or 1EB8 hex.
        QTest::newRow("KP 1000 to 1500") << "WY1-a" << 0 << 1000 << 1500 << 1200 << "491.52" << QStringList{"KP1EB8"};
        QTest::newRow("KP 3000 up") << "WY1-a" << 0 << 3000 << 5000 << 3600 << "1474.56" << QStringList{"KP5C29"};
        QTest::newRow("KP 3000 down") << "WY1-a" << 0 << 3000 << 1000 << 2400 << "983.04" << QStringList{"KP3D71"};
        // Near the bottom the 20 percent limit does not hold, as it would pin a slider at 3 to its
        // place. The move to 900 is taken whole: 368.64 * 16 = 5898.24, sent as 170A hex.
        QTest::newRow("KP from 3 anywhere") << "WY1-a" << 0 << 3 << 900 << 900 << "368.64" << QStringList{"KP170A"};
        // Position 0 is accepted on the slider, but nothing is sent, the text stays and the
        // remembered value remains 1000.
        QTest::newRow("KP to 0 sends nothing") << "WY1-a" << 0 << 1000 << 0 << 0 << "" << QStringList{};
        // For KI a position is worth 0.0256 and the word is the gain times 256: 550 gives 14.08,
        // then 3604.48, sent as E14 hex. The move of 10 percent is inside the step, so it is not
        // shortened.
        QTest::newRow("KI 500 to 550") << "WY1-a" << 1 << 500 << 550 << 550 << "14.08" << QStringList{"KIE14"};
        // KG allows a wider step than KP at this position: 100 may go up to 200 and not just to
        // 120. The text is a tenth of the position, so 200 shows 20 and sends 14 hex.
        QTest::newRow("KG 100 to 300") << "WY1-a" << 5 << 100 << 300 << 200 << "20" << QStringList{"KG14"};
        // The text keeps the tenth, 12.3, while the drive gets a whole number, 12 or C hex.
        QTest::newRow("KG 100 to 123") << "WY1-a" << 5 << 100 << 123 << 123 << "12.3" << QStringList{"KGC"};
        // Row 5 carries KE on this kind and KG on WY1-a, so a row number means nothing without the
        // kind. Position 1100 shows 0.11 and sends 1C29 hex, which is 7209.
        QTest::newRow("KE on a speed drive") << "JN1-a" << 5 << 1000 << 1100 << 1100 << "0.11" << QStringList{"KE1C29"};
        QTest::newRow("FD 2000 to 2100") << "WY1-a" << 9 << 2000 << 2100 << 2100 << "2.1" << QStringList{"FD834"};
    }

    void sliderMovesWithinItsStepAndSends()
    {
        QFETCH(QString, kind);
        QFETCH(int, row);
        QFETCH(int, remembered);
        QFETCH(int, moved);
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(QStringList, writes);
        useDrive(kind);
        ParSetupFrmOpt &w = open();
        placeSlider(w, row, remembered);
        // Kept for the rows with an empty expected text, where the field must still read what it
        // read before the move.
        const QString before = w.SLAFCPGainsTxt[row]->text();
        // The marks are reset right before the move, so that a change left by the loading cannot
        // be taken for an effect of the slider.
        drive().ParametersModified = false;
        ui->eeprom.clear();
        sim->clearReceived();

        // This setValue is not blocked. It emits valueChanged and stands for the user's drag.
        w.SLAFCPGainsHScrl[row]->setValue(moved);

        // The page puts the slider back to the limited position itself, so the value read here can
        // differ from the one just set.
        QCOMPARE(w.SLAFCPGainsHScrl[row]->value(), position);
        QCOMPARE(w.SLAFCPGainsTxt[row]->text(), shown.isEmpty() ? before : shown);
        // The whole log is compared, reads included. A second send caused by the page moving the
        // slider back to its limit would show up here.
        QCOMPARE(sim->commands(), writes);
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(w.SLAFCPGainsHScrl[row]->isEnabled());
        QVERIFY(w.state().SLGainsSend);
        // The remembered value moves along only when something was sent. After the move to 0 it is
        // still 1000, and the next step is measured from there.
        QCOMPARE(w.state().GainSliderLastValues[row], double(writes.isEmpty() ? remembered : position));
        // A slider move leaves the change mark and the EEPROM check mark alone.
        QVERIFY(!drive().ParametersModified);
        QVERIFY(ui->eeprom.isEmpty());
    }

    void refreshMovesSlidersWithoutSending()
    {
        useDrive(QStringLiteral("WY1-a"), {{"KP", 100}, {"KG", 25}});
        ParSetupFrmOpt &w = open();
        sim->clearReceived();
        qint32 servoLoop = 16;
        w.RefreshParamInfo(servoLoop);
        // KP 100 is a gain of 100 / 16 = 6.25. Divided by 0.4096 per position that gives 15.26, so
        // the slider stands at 15. KG 25 is ten positions per unit, hence 250.
        QCOMPARE(w.SLAFCPGainsHScrl[0]->value(), 15);
        QCOMPARE(w.SLAFCPGainsHScrl[5]->value(), 250);
        // The refresh moves sliders by program, and a rounded position sent back would change the
        // gain: 15 stands for 6.144, not 6.25. The check is limited to gains because option
        // buttons set by the refresh may send commands of their own.
        QCOMPARE(gainWrites(sim->commands()), QStringList{});
    }

    // ---- typed gains ------------------------------------------------------------------------

    void typedGainsAreSentInTheKindsOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("order");
        // The orders differ between kinds in more than length. This row has KV, KA, KB where the
        // family 2 positioner has KV, KB, KA, and family 1 sends KD before KE.
        QTest::newRow("newer family 2") << "WY1-a"
            << QStringList{"FI", "KP", "KI", "KC", "KE", "KV", "KA", "KB", "KG", "KD", "FD"};
        QTest::newRow("family 0 speed drive") << "JN1-a" << QStringList{"FI", "KP", "KI", "KE"};
        QTest::newRow("family 1 positioner") << "JN2-m"
            << QStringList{"FI", "KP", "KI", "KC", "KD", "KE", "KV", "KB", "KA"};
        QTest::newRow("family 2 positioner") << "WY1-pm"
            << QStringList{"FI", "KP", "KI", "KC", "KE", "KV", "KB", "KA", "KG", "KD", "FD"};
    }

    void typedGainsAreSentInTheKindsOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, order);
        useDrive(kind);
        ParSetupFrmOpt &w = open();
        sim->clearReceived();
        ui->eeprom.clear();
        // The return value is false here although the full list goes out and no box appears, so
        // false must not be read as a failure.
        QCOMPARE(w.ApplyControllerGains(), false);
        QCOMPARE(mnemonics(writesOf(sim->commands())), order);
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(u'|')));
        QVERIFY(drive().ParametersModified);
        // One entry and its value are expected. Asking for the EEPROM check once per gain would
        // make the list longer.
        QCOMPARE(ui->eeprom, QList<bool>{false});
        QVERIFY(w.state().SLGainsSend);
    }

    void typedValueIsCheckedAndConverted_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");   // the write of the field's row; empty: none
        QTest::addColumn<QString>("box");    // empty: none
        const QString hintB = QStringLiteral("The value must contain \".\" as decimal symbol.");
        // The upper limit itself is valid, but 4096 * 16 = 65536 does not fit in 16 bits, so the
        // word is held at FFFF. The next row, 4096.5, lies beyond the range and is refused.
        QTest::newRow("KP 4096 clamped") << "SLAFCPGainsTxt_0" << "4096" << "KPFFFF" << "";
        QTest::newRow("KP 4096.5") << "SLAFCPGainsTxt_0" << "4096.5" << ""
                                   << "Proportional speed gain is out of the valid range (0-4096).";
        // 2.15625 * 16 = 34.5 lies exactly between two words. Rounding half to even gives 34, or
        // 22 hex; rounding half up would give 23 hex.
        QTest::newRow("KP half to even") << "SLAFCPGainsTxt_0" << "2.15625" << "KP22" << "";
        QTest::newRow("KP letters") << "SLAFCPGainsTxt_0" << "12a" << ""
            << "Proportional speed gain is not valid (0-4096).\r\nThe value must contain \".\" as decimal symbol but "
               "no digit discrimination.\r\n(Ex: 1234.78).";
        QTest::newRow("KD comma") << "SLAFCPGainsTxt_8" << "1,5" << ""
                                  << "Derivative speed gain is not valid (0-1).\r\n" + hintB + "\r\n(Ex: 0.78).";
        // Zero is a valid value for KD and is sent, whereas the KG field refuses it because its
        // range starts at 1.
        QTest::newRow("KD 0") << "SLAFCPGainsTxt_8" << "0" << "KD0" << "";
        QTest::newRow("KE 1") << "SLAFCPGainsTxt_2" << "1" << "KEFFFF" << "";
        // The word falls as the frequency rises: 20 Hz sends F069 hex and 1000 Hz sends B10 hex.
        // Both ends of the range are accepted, and 19 and 1001 are refused.
        QTest::newRow("FI 20") << "SLCPErrLowPFTxt" << "20" << "FIF069" << "";
        QTest::newRow("FI 1000") << "SLCPErrLowPFTxt" << "1000" << "FIB10" << "";
        QTest::newRow("FI 19") << "SLCPErrLowPFTxt" << "19" << ""
                               << "Error low-pass filter is out of the valid range (20-1000 Hz).";
        QTest::newRow("FI 1001") << "SLCPErrLowPFTxt" << "1001" << ""
                                 << "Error low-pass filter is out of the valid range (20-1000 Hz).";
        // A fraction in an integer field gets the "not valid" text, even when the number lies
        // inside the range. A whole number outside it gets the "out of the valid range" text.
        QTest::newRow("FI 20.5") << "SLCPErrLowPFTxt" << "20.5" << ""
            << "Error low-pass filter is not valid.\r\nThe value must be an Integer within  20 - 1000.";
        QTest::newRow("KG 0") << "SLAFCPGainsTxt_5" << "0" << "" << "Scaling gain is out of the valid range (1-1000).";
        QTest::newRow("KG 12.5") << "SLAFCPGainsTxt_5" << "12.5" << ""
            << "Scaling gain is not valid (1-1000).\r\nThe value must be an Integer within  1 - 1000.\r\n";
        QTest::newRow("KG 1000") << "SLAFCPGainsTxt_5" << "1000" << "KG3E8" << "";
        QTest::newRow("KB 4096.5") << "SLAFCPGainsTxt_6" << "4096.5" << ""
                                   << "Feedforward friction gain is out of the valid range (0-4096).";
        // An empty field is handled as an invalid number and not as zero, so nothing is sent for
        // its row.
        QTest::newRow("KA empty") << "SLAFCPGainsTxt_7" << "" << ""
            << "Feedforward acceleration speed gain is not valid (0-1).\r\n" + hintB + "\r\n(Ex: 0.78).";
        QTest::newRow("FD 10.5") << "SLAFCPGainsTxt_9" << "10.5" << ""
                                 << "Derivative gain filter is out of the valid range (0-10).";
    }

    void typedValueIsCheckedAndConverted()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(QString, box);
        useDrive(QStringLiteral("WY1-a"));
        ParSetupFrmOpt &w = open();
        auto *edit = w.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->setText(typed);
        // The mnemonic comes from the last digit of the field's name: "SLAFCPGainsTxt_8" gives row
        // 8. The filter field has no digit, and row 5 is set to KG by hand for this kind.
        const QString mnemonic = field == QLatin1String("SLCPErrLowPFTxt") ? QStringLiteral("FI")
            : field.endsWith(u'5') ? QStringLiteral("KG")
                                   : QLatin1String(gainRowSpec(field.right(1).toInt(), false).mnemonic);
        sim->clearReceived();

        w.ApplyControllerGains();

        const QStringList writes = writesOf(sim->commands());
        QStringList ofRow;
        for (const QString &c : writes)
            if (c.startsWith(mnemonic))
                ofRow << c;
        QCOMPARE(ofRow, sent.isEmpty() ? QStringList{} : QStringList{sent});
        // A refused row does not stop the others.
        QCOMPARE(writes.size(), sent.isEmpty() ? 10 : 11);
        QCOMPARE(boxes->texts(), box.isEmpty() ? QStringList{} : QStringList{box});
        if (!box.isEmpty()) {
            QCOMPARE(boxes->boxes.first().title, kGainsTitle);
            QCOMPARE(boxes->boxes.first().icon, MsgIcon::Critical);
        }
        // The mark is expected in the refused cases as well, since the remaining rows did change
        // the drive.
        QVERIFY(drive().ParametersModified);
    }

    // ---- stability and offset compensation -----------------------------------------------

    void stabilityButtonsStepTheGainsAndShowThem_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("kp");
        QTest::newRow("servo loop +") << "SLCPStabilityPCmd" << "GS1" << "7.0";
        // FFFF hex is -1 as a signed 16-bit number, so the two buttons send one step up and one
        // step down with the same command.
        QTest::newRow("servo loop -") << "SLCPStabilityMCmd" << "GSFFFF" << "5.0";
        QTest::newRow("summary +") << "GISLStabilityPCmd" << "GS1" << "7.0";
        QTest::newRow("summary -") << "GISLStabilityMCmd" << "GSFFFF" << "5.0";
    }

    void stabilityButtonsStepTheGainsAndShowThem()
    {
        QFETCH(QString, button);
        QFETCH(QString, sent);
        QFETCH(QString, kp);
        // KP is held as sixteenths, so 6 * 16 shows as 6.0 and one step in either direction gives
        // the 7.0 or 5.0 of the table.
        useDrive(QStringLiteral("JN1-a"), {{"KP", 6 * 16}});
        ParSetupFrmOpt &w = open();
        sim->clearReceived();
        ui->eeprom.clear();
        auto *b = w.findChild<QPushButton *>(button);
        QVERIFY(b);
        b->click();
        // After the step the page reads back the four gains this kind has, because the drive works
        // out the new values itself. The page's buttons and the summary's buttons must produce the
        // same traffic.
        QCOMPARE(sim->commands(), (QStringList{sent, "FI", "KP", "KI", "KE"}));
        QCOMPARE(w.SLAFCPGainsTxt[0]->text(), kp);
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(drive().ParametersModified);
        QCOMPARE(ui->eeprom, QList<bool>{false});
    }

    void offsetCompensationRunsAfterTheQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("started");
        QTest::newRow("ok") << int(MsgOk) << QStringList{"OF"};
        QTest::newRow("cancel") << int(MsgCancel) << QStringList{};
    }

    void offsetCompensationRunsAfterTheQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, started);
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        sim->clearReceived();
        bool labelShown = false;
        boxes->answers = {answer};
        // The label is up only during the procedure, so it is sampled from inside the boxes. The
        // flag collects over both boxes, since the label may still be hidden while the question is
        // open.
        boxes->whileOpen = [&](const MsgBoxRecord &) { labelShown = labelShown || !w.SLOffsetCompLab->isHidden(); };
        w.GIAInputOffsCCmd->click();
        QCOMPARE(sim->procedures().started(), started);
        QCOMPARE(boxes->boxes.first().text, QStringLiteral("Set analog reference at 0 Volt then click \"OK\" when ready."));
        QCOMPARE(boxes->boxes.first().title, QStringLiteral("Velastro  -  Offset Compensation Procedure"));
        if (answer == MsgOk) {
            QCOMPARE(boxes->texts().last(), kSuccess);
            QVERIFY(labelShown);   // shown while the procedure's result box is up
        } else {
            // A cancelled question must leave the log empty, without even a read.
            QCOMPARE(sim->commands(), QStringList{});
        }
        QVERIFY(w.SLOffsetCompLab->isHidden());
        QVERIFY(!drive().ParametersModified);
    }

    void controllerClickAfterARefreshWithoutTheServoLoopOnlySends()
    {
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        // Code 4 refreshes the speed limit, while the slider test above uses 16 for the servo
        // loop. The later click has to work with the loop's group left out.
        qint32 speedLimit = 4;
        w.RefreshParamInfo(speedLimit);
        sim->clearReceived();
        w.AtuneCtrlPBtn->click();
        // One bare command is expected; extra reads of the gains after the click would fail the
        // comparison.
        QCOMPARE(sim->commands(), QStringList{"MU"});
    }

    // ---- auto-tuning --------------------------------------------------------------------------

    void autoTuningWritesTheOptionsThenRuns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("autoSelect");
        QTest::addColumn<QStringList>("writes");
        // With a chosen interval RA0 is followed by the interval in RR1. With auto-select RA1 goes
        // out alone, and family 0 has neither these two nor MD.
        QTest::newRow("WY1-a, chosen interval") << "WY1-a" << false << QStringList{"RA0", "RR1", "BP5", "MD1", "PS0"};
        QTest::newRow("WY1-a, auto-select") << "WY1-a" << true << QStringList{"RA1", "BP5", "MD1", "PS0"};
        QTest::newRow("family 0") << "JN1-a" << false << QStringList{"BP5", "PS0"};
    }

    void autoTuningWritesTheOptionsThenRuns()
    {
        QFETCH(QString, kind);
        QFETCH(bool, autoSelect);
        QFETCH(QStringList, writes);
        useDrive(kind);
        // Without the input set, the run would stop at the prompt for the ENABLE signal.
        sim->setEnableInput(true);
        ParSetupFrmOpt &w = open();
        setTuningOptions(w, autoSelect);
        ui->eeprom.clear();

        // No answers are queued, and both boxes are still passed. On failure the message prints
        // the boxes and the commands, which shows the step where the run stopped.
        QVERIFY2(w.RunAutoTuning(), qPrintable(boxes->texts().join(u'|') + sim->commands().join(u' ')));

        const QStringList commands = sim->commands();
        QCOMPARE(writesOf(commands), writes);
        // This kind does not ask the drive for its phasing state. The refusal test below expects
        // "LO" on WY1-k.
        QVERIFY(!commands.contains(QStringLiteral("LO")));
        QCOMPARE(sim->procedures().started(), QStringList{"AT"});
        // The options have to reach the drive before the start, or the tuning would run with the
        // old ones.
        QVERIFY(commands.indexOf(QStringLiteral("AT")) > commands.indexOf(writes.last()));
        QCOMPARE(boxes->texts(), (QStringList{kStandstill, kSuccess}));
        QCOMPARE(boxes->boxes.first().title, kTuningTitle);
        // The gains the drive computed are shown.
        QCOMPARE(w.SLAFCPGainsTxt[0]->text(), QStringLiteral("200.0"));
        QVERIFY(drive().ParametersModified);
        QCOMPARE(ui->eeprom, QList<bool>{false});
        QVERIFY(w.AtuneProcMsg->isHidden());
    }

    void autoTuningIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<bool>("faulty");
        QTest::addColumn<QStringList>("texts");
        const QString prefix = QStringLiteral("Auto-tuning procedure cannot be performed because ");
        const QString moving = QStringLiteral("The auto-tuning procedure cannot be performed because the motor is not at standstill.");
        // The first two refusals come without the standstill question. The two VM rows pass it
        // first, since the speed is judged only after the user has confirmed.
        QTest::newRow("faulty") << "WY1-a" << Words{} << true << QStringList{prefix + "the drive is faulty."};
        QTest::newRow("phasing not done") << "WY1-k" << Words{{"LO", 0}} << false
                                          << QStringList{prefix + "the phasing is not OK."};
        QTest::newRow("VM 7") << "WY1-a" << Words{{"VM", 7}} << false << QStringList{kStandstill, moving};
        QTest::newRow("VM -7") << "WY1-a" << Words{{"VM", -7}} << false << QStringList{kStandstill, moving};
    }

    void autoTuningIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(bool, faulty);
        QFETCH(QStringList, texts);
        useDrive(kind, words);
        sim->setEnableInput(true);
        ParSetupFrmOpt &w = open();
        setTuningOptions(w, false);
        // Set after open(), so that the loading cannot overwrite the prepared state before the run
        // looks at it.
        drive().DriveFaulty = faulty ? 1 : 0;
        drive().ParametersModified = false;

        QVERIFY(!w.RunAutoTuning());

        QCOMPARE(boxes->texts(), texts);
        QCOMPARE(boxes->boxes.last().icon, MsgIcon::Critical);
        // A refusal has to come before the option writes, so that a run that did not start leaves
        // the drive's settings as they were.
        QCOMPARE(writesOf(sim->commands()), QStringList{});
        QVERIFY(sim->procedures().started().isEmpty());
        QVERIFY(!drive().ParametersModified);
        QCOMPARE(sim->commands().contains(QStringLiteral("LO")), kind == QLatin1String("WY1-k"));
    }

    void autoTuningPassesAtSpeedSix()
    {
        // Six is the largest speed value that still counts as standstill, in either direction as
        // the refused 7 and -7 show.
        useDrive(QStringLiteral("WY1-a"), {{"VM", -6}});
        sim->setEnableInput(true);
        ParSetupFrmOpt &w = open();
        setTuningOptions(w, false);
        QVERIFY(w.RunAutoTuning());
        QCOMPARE(sim->procedures().started(), QStringList{"AT"});
        QCOMPARE(boxes->texts(), (QStringList{kStandstill, kSuccess}));
    }

    void autoTuningAsksForAnalogModeUnderPcControl()
    {
        useDrive(QStringLiteral("WY1-a"));
        ParSetupFrmOpt &w = open();
        setTuningOptions(w, false);
        // Bit 80 hex is set and bit 2 cleared, while the other bits keep their values: 02 hex
        // becomes 80 hex. It is changed after the window is open, so the run has to read the word
        // afresh.
        sim->setValue(QStringLiteral("SS"), (sim->value(QStringLiteral("SS")) | 0x80) & ~0x2);
        QVERIFY(!w.RunAutoTuning());
        // In this mode a missing ENABLE signal ends the run with an error. In the usual mode the
        // user is prompted to activate it, as the cancel test below shows.
        QCOMPARE(boxes->texts(),
                 (QStringList{"The auto-tuning procedure is required in ANALOG mode.\r\n" + kStandstill,
                              "The auto-tuning procedure cannot be performed because ENABLE signal is not activated."}));
        QCOMPARE(writesOf(sim->commands()), QStringList{});
    }

    void cancelSendsNothing_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("at the standstill question") << QList<int>{MsgCancel} << QStringList{kStandstill};
        QTest::newRow("at the ENABLE prompt") << QList<int>{MsgOk, MsgCancel}
                                              << QStringList{kStandstill, "Please, activate ENABLE signal."};
    }

    void cancelSendsNothing()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, texts);
        useDrive(QStringLiteral("WY1-a"));
        ParSetupFrmOpt &w = open();
        setTuningOptions(w, false);
        // The answers are used in the order of the boxes: the first for the standstill question,
        // the second for the ENABLE prompt, which appears because the input is not set here.
        boxes->answers = answers;
        QVERIFY(!w.RunAutoTuning());
        QCOMPARE(boxes->texts(), texts);
        QCOMPARE(writesOf(sim->commands()), QStringList{});
        QVERIFY(!drive().ParametersModified);
    }

    void filterCodeIsKeptWhenNoFilterIsSelected()
    {
        useDrive(QStringLiteral("JN1-a"));
        sim->setEnableInput(true);
        ParSetupFrmOpt &w = open();
        setTuningOptions(w, false);
        // Assigned after the options, so that checking filter 2 in the helper cannot replace it.
        w.state().AtuneFilterCode = 6;
        for (QRadioButton *b : {w.AtuneFiltr1Btn, w.AtuneFiltr2Btn, w.AtuneFiltr3Btn}) {
            // An auto-exclusive radio button that is checked cannot be unchecked by
            // setChecked(false). The exclusivity is switched off for the moment and then restored.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        QVERIFY(w.RunAutoTuning());
        // Family 0 writes BP first. Code 6 gives BP8, against BP5 with filter 2 selected and the
        // same bandwidth, so the kept code did enter the word.
        QCOMPARE(writesOf(sim->commands()).first(), QStringLiteral("BP8"));
        QCOMPARE(boxes->texts(), (QStringList{kStandstill, kSuccess}));
        QCOMPARE(drive().ParamBP, 8);
    }
};

// Lets the main file create the class without a header. The caller owns the object; main holds it
// in a QScopedPointer and deletes it after its run.
QObject *makeServoLoopTests() { return new TstServoLoop; }

#include "tst_servoloop.moc"
