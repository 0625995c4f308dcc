// The status window, its fault display, the status poll and the disconnect consent, driven
// against the in-process drive simulator with the fake clock: every poll tick is run by hand
// and checked on the wire and on the screen.
#include "StatusTestFixture.h"

#include <QtTest>

using namespace quorra;
using namespace status_test;

// Runs status poll ticks, fault displays, disconnect questions and window layouts against a
// simulated drive. A test starts the program on a drive profile, changes words of the simulator or
// flags in drive(), runs one action, and compares the commands on the wire, the texts and lamps,
// and the recorded message boxes. The simulator, the drive state and the windows are shared
// through the fixture, so what a test sets before startWith() shapes the connection and what it
// sets afterwards shapes only the action under test. Answers to message boxes have to be queued
// before the call that opens them. Many tests first write a marker such as "old" or "untouched"
// into a label, which tells a label left alone from one rewritten.
class TstStatus : public QObject, public StatusFixture {
    Q_OBJECT

private slots:
    void initTestCase() { setUpTestCase(); }
    // QtTest calls init() and cleanup() around every data row, not just around every test
    // function. A failed QVERIFY or QCOMPARE returns from the test at once, but cleanup() still
    // runs, which is why the tests do not put back the flags they change.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // ---- status poll: the commands of one tick ------------------------------------------------

    void oneTickSendsItsReadsInOrder_data()
    {
        // A string literal streamed into a row is stored by QtTest as a QString, so the profile
        // column is declared as QString although the rows are written with plain literals. The
        // expected list is in wire order.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("positioning");
        QTest::addColumn<QStringList>("expected");
        // With the enable input off the tick leaves out "SS"; the next row differs only in that
        // input and gains "SS" between "MS" and "VM". Tests that depend on a bit of "SS" therefore
        // have to switch the enable input on as well.
        QTest::newRow("speed drive") << "JN1-a" << false << false << QStringList{"ER", "LI", "MS", "VM"};
        QTest::newRow("speed drive enabled") << "JN1-a" << true << false << QStringList{"ER", "LI", "MS", "SS", "VM"};
        // Enabled and positioning, this drive is asked for "PV" after "PF". The next positioner
        // row has neither flag, and both "SS" and "PV" drop out of its list.
        QTest::newRow("positioner, family 0")
            << "JN1-m" << true << true << QStringList{"ER", "LI", "MS", "SS", "SX", "IO", "VM", "PF", "PV"};
        QTest::newRow("positioner, family 1, not positioning")
            << "JN2-m" << false << false << QStringList{"ER", "LI", "MS", "SX", "LO", "IO", "VM", "PF"};
        QTest::newRow("application drive, family 1")
            << "JN2-k" << false << false << QStringList{"ER", "LI", "MS", "DO", "LO", "VM", "PF", "NM"};
        // "DO" appears twice on purpose: once before "LO", and once more directly before "DM". A
        // change that merges the two reads would fail here.
        QTest::newRow("application drive, family 2")
            << "WY1-k" << true << false
            << QStringList{"ER", "LI", "MS", "SS", "DO", "LO", "DO", "DM", "VM", "PF", "NM"};
        // This profile is asked for "EX" straight after "ER", because its fault state is made of
        // two words. The fault tests use the same profile to make the second word fail.
        QTest::newRow("positioner, family 2, newer")
            << "WY1-dn" << false << false << QStringList{"ER", "EX", "LI", "MS", "SX", "LO", "IO", "VM", "PF"};
        QTest::newRow("speed drive, family 2") << "WY1-a" << false << false << QStringList{"ER", "LI", "MS", "VM"};
    }
    void oneTickSendsItsReadsInOrder()
    {
        QFETCH(QString, profile);
        QFETCH(bool, enabled);
        QFETCH(bool, positioning);
        QFETCH(QStringList, expected);
        startWith(profile);
        sim->setEnableInput(enabled);
        // Bit 0x800 of "SS" marks positioning. It is or-ed into the present value so that the
        // other bits the simulator keeps in the word stay as they were.
        if (positioning)
            sim->setValue(QStringLiteral("SS"), sim->value(QStringLiteral("SS")) | 0x800);
        // The whole list is compared, so an extra command, a lost one or a changed order all fail.
        QCOMPARE(tick(), expected);
        // The poll flag must be back at 0 when the tick ends, since a tick that finds it set is
        // turned away. QCOMPARE wants both sides of one type, hence the quint8.
        QCOMPARE(drive().PollRunning, quint8(0));
        QVERIFY(boxes->boxes.isEmpty());
    }

    // A line that puts stray characters before every reply, or brings a stale reply before
    // the first command: the program connects, polls and shows the drive's values.
    void strayCharactersBeforeRepliesStillConnectAndPoll_data()
    {
        QTest::addColumn<QByteArray>("noise");
        QTest::addColumn<bool>("stale");
        QTest::newRow("noise before every reply") << QByteArray("~#!") << false;
        QTest::newRow("noise and a stale reply waiting at the start") << QByteArray("~#!") << true;
    }
    void strayCharactersBeforeRepliesStillConnectAndPoll()
    {
        QFETCH(QByteArray, noise);
        QFETCH(bool, stale);
        // The lambda sets the faults up before the program connects, so the identification and the
        // first parameter reads already meet the noise. Set after startWith(), it would test the
        // poll alone.
        startWith(QString(), [&] {
            sim->faults().garbage = noise;
            // A complete, well-formed reply with its prompt, sent although nothing was asked. If
            // the program took it as the answer to its first command, every later reply would be
            // matched to the wrong command.
            if (stale)
                sim->sendUnasked("VL:0999\r\n>", clk->nowMs());
        });
        // The limit is read during the start-up, so the right text here shows that the stray
        // "0999" did not end up in a parameter.
        QCOMPARE(status().DrvLimMSpdTLab->text(), QStringLiteral("3600 rpm"));
        scriptSpeed();
        sim->setValue(QStringLiteral("VM"), 1536);
        QCOMPARE(tick(), QStringList({"ER", "LI", "MS", "VM"}));
        // 1536 × 60000 / 32768 = 2812.5, which is shown as 2812 because a half goes to the even
        // neighbour.
        QCOMPARE(status().MvtSpeedValLab->text(), QStringLiteral("2812"));
        QVERIFY(drive().DriveConnected);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void openWindowsAddTheirLocksAtTheEndOfTheTick()
    {
        startWith(QStringLiteral("JN1-a"));
        sim->setEnableInput(true);
        PcCtrlVarSpeed &panel = PcCtrlVarSpeed::instance();
        panel.show();
        // The tick looks at this flag and at whether the panel is visible. The flag stays true to
        // the end of the test, so the last step shows that hiding the panel is enough to stop its
        // reads.
        drive().VarSpeedPanelOpen = true;
        // Stopped after the panel is shown, so that the only ticks on the wire are the ones run by
        // hand.
        P55::instance().Timer1->stop();
        QStringList wire = tick();
        // The list is cut at "VM" to leave the ordinary reads out: what follows it are the reads
        // made for the open panel. The parentheses around the list are needed because the
        // preprocessor would otherwise split the macro argument at its commas.
        QCOMPARE(wire.mid(wire.indexOf(QStringLiteral("VM"))), (QStringList{"VM", "MS", "SS"}));
        QVERIFY(panel.ControllerFrm->isEnabled());

        // The motor runs: the controller choice is locked.
        sim->setValue(QStringLiteral("SS"), sim->value(QStringLiteral("SS")) | 0x80);
        tick();
        QVERIFY(!panel.ControllerFrm->isEnabled());
        QCOMPARE(status().MALab->text(), QStringLiteral("On"));
        QCOMPARE(lamp("MAShp")->fillColor(), kRed);

        // A hidden panel is not locked and costs no read.
        panel.hide();
        // The same tick with the panel hidden ends at "VM", without the extra "MS" and "SS".
        wire = tick();
        QCOMPARE(wire.mid(wire.indexOf(QStringLiteral("VM"))), QStringList{"VM"});
    }

    void setupWindowFramesAreLockedWhileTheMotorRuns_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("selectedItem");
        // Tells whether the Apply button is locked together with the setting frames. On the Servo
        // Motor tab that depends on a chosen item: item 3 locks it, item 0 leaves it enabled. On
        // Current Limit it stays enabled even with item 3.
        QTest::addColumn<bool>("okFollows");
        QTest::newRow("Servo Motor, item chosen") << 1 << 3 << true;
        QTest::newRow("Servo Motor, nothing chosen") << 1 << 0 << false;
        QTest::newRow("Current Limit") << 2 << 3 << false;
        QTest::newRow("Speed Limit") << 3 << 0 << true;
        QTest::newRow("Encoder Output") << 4 << 0 << true;
    }
    void setupWindowFramesAreLockedWhileTheMotorRuns()
    {
        QFETCH(int, tab);
        QFETCH(int, selectedItem);
        QFETCH(bool, okFollows);
        startWith(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &setup = ParSetupFrmOpt::instance();
        setup.show();
        P55::instance().Timer1->stop();
        // The tabs are enabled by hand so that the choice of a row's tab does not depend on which
        // tabs the start-up left available for this drive.
        for (int i = 0; i < setup.ParSetupSSTab->count(); ++i)
            setup.ParSetupSSTab->setTabEnabled(i, true);
        setup.ParSetupSSTab->setCurrentIndex(tab);
        setup.SMSelectedItem = quint8(selectedItem);
        // Both flags are cleared because a running wizard changes what the tick may touch, as the
        // last part of this test shows for the motor parameter frame.
        setup.WizardActivated = false;
        setup.NewMotorActivated = false;
        // Enabled beforehand, so that a disabled button after the tick can only be the tick's
        // work.
        setup.ParSetApplyCmd->setEnabled(true);
        QList<QWidget *> frames = {setup.MParamFrm, setup.MotorListFrm[0], setup.CFLeadFrm,   setup.SMFeedBSFrm,
                                   setup.CurrntLoopFrm, setup.SpLimFrm, setup.ResCodFrm, setup.AtuneCtrlFrm};
        // Enabled and running: the setting frames are locked.
        sim->setEnableInput(true);
        // Bit 0x80 of "SS" stands for the running motor. The enable input is set first, because
        // without it the poll does not read "SS".
        sim->setValue(QStringLiteral("SS"), sim->value(QStringLiteral("SS")) | 0x80);
        sim->setValue(QStringLiteral("HW"), 1);
        // "HW" is set in the simulator and in the program's own image, so the two agree when the
        // tick compares or uses the value.
        drive().ParamHW = 1;
        const QStringList wire = tick();
        // The reads for the open setup window come last in the tick, after the status values.
        QCOMPARE(wire.mid(wire.size() - 2), (QStringList{"MS", "SS"}));
        for (QWidget *f : frames)
            QVERIFY2(!f->isEnabled(), qPrintable(f->objectName()));
        // Where okFollows is false the button must still be enabled even though the frames around
        // it are locked.
        QCOMPARE(setup.ParSetApplyCmd->isEnabled(), !okFollows);
        // "MS" bit 6 clear: no cogging compensation to switch.
        QVERIFY(!setup.CoggingTCompChk->isEnabled());

        // Stopped, "MS" bit 6 set: everything back.
        sim->setValue(QStringLiteral("SS"), sim->value(QStringLiteral("SS")) & ~0x80);
        sim->setValue(QStringLiteral("MS"), sim->value(QStringLiteral("MS")) | 0x40);
        tick();
        for (QWidget *f : frames)
            QVERIFY2(f->isEnabled(), qPrintable(f->objectName()));
        QVERIFY(setup.ParSetApplyCmd->isEnabled());
        QVERIFY(setup.CoggingTCompChk->isEnabled());

        // The wizard keeps the motor parameters as they are.
        setup.WizardActivated = true;
        // Disabled by hand with the motor stopped. Without the wizard the tick would enable the
        // frame again, as it did just above, so a frame still disabled proves that the tick left
        // it alone.
        setup.MParamFrm->setEnabled(false);
        tick();
        QVERIFY(!setup.MParamFrm->isEnabled());
    }

    void theTickCreatesNoWindow()
    {
        // A good profile for this check, because its tick has values for the other windows: the
        // "NM" text goes to ApplicationSetup and the brake state to PcCtrlVarSpeed.
        startWith(QStringLiteral("WY1-k"));
        PcCtrlVarSpeed::unload();   // whatever the start-up opened
        PcCtrlPositionner::unload();
        ApplicationSetup::unload();
        // Windows unloaded above may be waiting for a deferred delete; the queue is emptied here
        // so that isLoaded() gives a settled answer before the tick.
        flushDeletes();
        QVERIFY(!PcCtrlVarSpeed::isLoaded());
        QVERIFY(!ApplicationSetup::isLoaded());
        QVERIFY(!PcCtrlPositionner::isLoaded());
        tick();
        // isLoaded() is used instead of instance(), since instance() would create the very window
        // the test looks for. Code in the tick has to ask the same way before it writes to a
        // window.
        QVERIFY(!PcCtrlVarSpeed::isLoaded());
        QVERIFY(!ApplicationSetup::isLoaded());
        QVERIFY(!PcCtrlPositionner::isLoaded());
    }

    void noLinkTickDoesNothing()
    {
        startWith();
        // Only the program's flag is cleared; the simulator would still answer. An empty wire
        // therefore comes from the check of the flag and not from a silent drive.
        drive().DriveConnected = false;
        status().MvtSpeedValLab->setText(QStringLiteral("untouched"));
        QVERIFY(tick().isEmpty());
        QCOMPARE(status().MvtSpeedValLab->text(), QStringLiteral("untouched"));
    }

    void tickDuringACommandReadsNothingAndTheNextOnePolls()
    {
        startWith();
        scriptSpeed();
        sim->setValue(QStringLiteral("VM"), 100);
        status().MvtSpeedValLab->setText(QStringLiteral("untouched"));
        // Stands for a command that waits for its reply while the timer fires. A poll read sent
        // now would mix its reply with that command's, so the tick must return before it sends
        // anything.
        drive().CommandRunning = true;
        QVERIFY(tick().isEmpty());
        QCOMPARE(status().MvtSpeedValLab->text(), QStringLiteral("untouched"));
        // The refused tick must not leave the poll flag set, or the later ticks would be turned
        // away as well.
        QCOMPARE(drive().PollRunning, quint8(0));

        drive().CommandRunning = false;
        QVERIFY(!tick().isEmpty());
        // 100 × 60000 / 32768 = 183.1, shown as 183. The value set before the refused tick appears
        // now, so nothing was lost, just delayed.
        QCOMPARE(status().MvtSpeedValLab->text(), QStringLiteral("183"));
    }

    void tickWhileATickIsSuspendedIsTurnedAway()
    {
        startWith();
        drive().PollRunning = 1;   // a tick waits in a box of one of its commands
        QVERIFY(tick().isEmpty());
        // The refused tick must not clear a flag it did not set. If it did, a third tick could
        // start while the first is still suspended inside one of its commands.
        QCOMPARE(drive().PollRunning, quint8(1));   // still that tick's
        drive().PollRunning = 0;
        QVERIFY(!tick().isEmpty());
    }

    void offlineTickBlinksTheBannerAndShowsTheImage()
    {
        // No drive is attached, so the start-up ends with a message box, which takeNoDriveBox()
        // removes before the checks go on.
        useDrive(nullptr);
        P55 &w = start();
        takeNoDriveBox();
        QVERIFY(!drive().DriveConnected);
        DriveState &s = drive();
        s.OfflineMode = true;
        // Offline work on a loaded image counts as connected: both flags are set together, since a
        // tick without DriveConnected returns at once.
        s.DriveConnected = true;
        s.ParamVM = -512;
        // Online, a failed read keeps the old speed on the screen. Offline nothing is read, so
        // this stale flag must not stop the speed from being shown.
        s.LastReadOk = false;
        QStringList banners;
        for (int i = 0; i < 3; ++i) {
            // Timer1_Timer() is called directly because there is no wire to record. Three ticks
            // give blank, banner, blank: the text toggles once per tick, and the first tick blanks
            // it.
            w.Timer1_Timer();
            banners << status().OfflineLbl->text();
        }
        QCOMPARE(banners, (QStringList{QString(), kOffline, QString()}));
        QVERIFY(shown(status().OfflineLbl));
        // -512 × 60000 / 32768 = -937.5, rounded to the even -938. It comes from ParamVM in the
        // image.
        QCOMPARE(w.StatusBar1Panel(1), QStringLiteral("Drive Not On Line"));
        // The rest of the tick runs on the loaded image.
        QCOMPARE(status().MvtSpeedValLab->text(), QStringLiteral("-938"));
        QCOMPARE(s.PollRunning, quint8(0));
    }

    // ---- status poll: values and lamps -------------------------------------------------------------

    void speedRoundsHalvesToTheEvenNeighbour_data()
    {
        // QtTest checks the type of a streamed value against its column, so the rows wrap their
        // numbers in qint64(); a bare int literal would not match.
        QTest::addColumn<qint64>("vm");
        QTest::addColumn<QString>("shown");
        // The rows fix the scale at 60000 per 32768 and the rounding. -512 gives -937.5 and goes
        // to the even -938, whereas 1536 gives 2812.5 and goes down to 2812. Rounding halves away
        // from zero would pass the first row and fail the second.
        QTest::newRow("-512") << qint64(-512) << "-938";
        QTest::newRow("1536") << qint64(1536) << "2812";
        // "VM" is a signed 16-bit word: 0x8000 is -32768 and shows -60000, while 0x7FFF is 32767
        // and shows 59998 (59998.17 before rounding).
        QTest::newRow("0x8000") << qint64(0x8000) << "-60000";
        QTest::newRow("0x7FFF") << qint64(0x7FFF) << "59998";
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("-1") << qint64(-1) << "-2";
    }
    void speedRoundsHalvesToTheEvenNeighbour()
    {
        QFETCH(qint64, vm);
        QFETCH(QString, shown);
        startWith();
        scriptSpeed();
        sim->setValue(QStringLiteral("VM"), vm);
        // Created but not shown. The tick writes the speed into a loaded panel whose flag is set,
        // even though a hidden panel gets no lock reads.
        PcCtrlVarSpeed::instance();
        drive().VarSpeedPanelOpen = true;
        tick();
        QCOMPARE(status().MvtSpeedValLab->text(), shown);
        QCOMPARE(PcCtrlVarSpeed::instance().SpeedValLab->text(), shown);
    }

    void aRejectedSpeedReadLeavesSpeedAndPositionAlone()
    {
        startWith(QStringLiteral("JN1-m"));
        CommErrorsQuiet();
        // A decimal count of 2 makes the position displayable. With 0 the label would keep its
        // text in any case and the check below would prove nothing.
        drive().ParamDY = 2;
        status().MvtSpeedValLab->setText(QStringLiteral("12"));
        status().MvtPosValLab->setText(QStringLiteral("old"));
        sim->faults().rejected.insert(QStringLiteral("VM"));
        const QStringList wire = tick();
        // The position is not even asked for once the speed read has failed, so the two labels
        // keep values from the same earlier tick.
        QVERIFY(!wire.contains(QStringLiteral("PF")));
        QCOMPARE(status().MvtSpeedValLab->text(), QStringLiteral("12"));
        QCOMPARE(status().MvtPosValLab->text(), QStringLiteral("old"));
    }

    void positionerPositionFollowsTheDecimalCount_data()
    {
        // The low part of "DY" gives the number of decimals. The status window knows 1, 2 and 3;
        // with another count it keeps its text, while the positioner panel scales by that count
        // and shows three decimals.
        QTest::addColumn<qint32>("dy");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("panel");
        // -12345 with one decimal is -1234.5. The status window pads it to ten digits before the
        // point and one after; the panel writes eight digits before it and fills the decimals up
        // to .500.
        QTest::newRow("1 decimal") << 1 << "-0000001234.5" << "-00001234.500";
        QTest::newRow("2 decimals") << 2 << "-000000123.45" << "-00000123.450";
        QTest::newRow("3 decimals") << 3 << "-00000012.345" << "-00000012.345";
        // 0x72 counts as 2, so the result equals the row above it. Using the whole word as the
        // count would give 114 decimals.
        QTest::newRow("high bits ignored") << 0x72 << "-000000123.45" << "-00000123.450";
        QTest::newRow("0 decimals keep the text") << 0 << "old" << "-00012345.000";
        // With four decimals the value is -1.2345, which the panel shortens to -1.235.
        QTest::newRow("4 decimals keep the text") << 4 << "old" << "-00000001.235";
    }
    void positionerPositionFollowsTheDecimalCount()
    {
        QFETCH(qint32, dy);
        QFETCH(QString, position);
        QFETCH(QString, panel);
        startWith(QStringLiteral("JN1-m"));
        PcCtrlPositionner &pos = PcCtrlPositionner::instance();
        drive().PositionerPanelOpen = true;
        drive().ParamDY = dy;
        sim->setValue(QStringLiteral("PF"), -12345);
        sim->setValue(QStringLiteral("PV"), 250);
        // The reference is read with "PV" only while the drive is positioning, so both this bit
        // and the enable input are needed for the last check.
        sim->setValue(QStringLiteral("SS"), sim->value(QStringLiteral("SS")) | 0x800);
        sim->setEnableInput(true);
        status().MvtPosValLab->setText(QStringLiteral("old"));
        status().MvtRefValLab->setText(QStringLiteral("old"));
        tick();
        QCOMPARE(status().MvtPosValLab->text(), position);
        QCOMPARE(pos.PosMvtPosValLab->text(), panel);
        // The reference by the same rule.
        const QMap<qint32, QString> reference = {{1, "0000000025.0"}, {2, "000000002.50"}, {3, "00000000.250"},
                                                 {0x72, "000000002.50"}};
        QCOMPARE(status().MvtRefValLab->text(), reference.value(dy, QStringLiteral("old")));
    }

    void sequenceByteOfSX_data()
    {
        QTest::addColumn<bool>("positioning");
        QTest::addColumn<qint64>("sx");
        QTest::addColumn<QString>("sequence");
        // The sequence number is the upper byte of "SX": 0x0540 >> 8 = 5. 0xFF in that byte means
        // that none runs and clears the label, while 0 is a valid sequence and must be shown as
        // "0". 254 is the highest number left.
        QTest::newRow("none running") << true << qint64(0xFF80) << "";
        QTest::newRow("sequence 5") << true << qint64(0x0540) << "5";
        QTest::newRow("sequence 0") << true << qint64(0x0000) << "0";
        QTest::newRow("sequence 254") << true << qint64(0xFE00) << "254";
        // The upper byte says 5 here as well, but without the positioning bit it is ignored and
        // the label is cleared.
        QTest::newRow("not positioning") << false << qint64(0x0540) << "";
    }
    void sequenceByteOfSX()
    {
        QFETCH(bool, positioning);
        QFETCH(qint64, sx);
        QFETCH(QString, sequence);
        startWith(QStringLiteral("JN1-m"));
        drive().ParamDY = 3;
        // Enabled in the "not positioning" row too, so that "SS" is read and the row differs from
        // the others by its 0x800 bit.
        sim->setEnableInput(true);
        if (positioning)
            sim->setValue(QStringLiteral("SS"), sim->value(QStringLiteral("SS")) | 0x800);
        sim->setValue(QStringLiteral("SX"), sx);
        status().MvtSeqValLab->setText(QStringLiteral("old"));
        status().MvtRefValLab->setText(QStringLiteral("old"));
        tick();
        QCOMPARE(status().MvtSeqValLab->text(), sequence);
        if (!positioning)
            QCOMPARE(status().MvtRefValLab->text(), QString());
    }

    void applicationDrivePositionIsAWholeNumber()
    {
        startWith(QStringLiteral("JN2-k"));
        sim->setValue(QStringLiteral("PF"), -4321);
        tick();
        // Ten padded digits after the sign, then two blanks where a positioner would show
        // decimals. The blanks are part of the text and must match.
        QCOMPARE(status().MvtPosValLab->text(), QStringLiteral("-0000004321  "));
    }

    void canStateTexts_data()
    {
        QTest::addColumn<qint64>("nm");
        QTest::addColumn<QString>("text");
        QTest::newRow("4") << qint64(4) << "Stopped";
        QTest::newRow("5") << qint64(5) << "Pre-operational";
        QTest::newRow("6") << qint64(6) << "Operational";
        // 0xFFFF has a text of its own. A value outside 4, 5, 6 and 0xFFFF, such as 0 or 7, gives
        // "Unknown state" instead of keeping the previous text.
        QTest::newRow("65535") << qint64(0xFFFF) << "Disabled";
        QTest::newRow("0") << qint64(0) << "Unknown state";
        QTest::newRow("7") << qint64(7) << "Unknown state";
    }
    void canStateTexts()
    {
        QFETCH(qint64, nm);
        QFETCH(QString, text);
        startWith(QStringLiteral("WY1-k"));
        // instance() loads the window before the tick, because the tick does not create it and the
        // label would have nowhere to live.
        ApplicationSetup &app = ApplicationSetup::instance();   // loaded, not shown
        sim->setValue(QStringLiteral("NM"), nm);
        tick();
        QCOMPARE(app.Lbl_CANStateVal->text(), text);
    }

    void controlLampsFollowTheInputs_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<qint64>("li");
        QTest::addColumn<bool>("enable");
        // Log +, Enable, FC +, FC -, Run, Index, Capture
        QTest::addColumn<QList<QColor>>("colours");
        QTest::newRow("speed drive, inputs clear")
            << "JN1-a" << qint64(0) << false << QList<QColor>{kGreen, kWhite, kWhite, kWhite, kRed, kRed, kRed};
        QTest::newRow("speed drive, inputs set")
            << "JN1-a" << qint64(0xF9) << true << QList<QColor>{kWhite, kRed, kRed, kRed, kWhite, kWhite, kWhite};
        // On this drive the Enable lamp is red with the input clear and white with it set, the
        // reverse of the speed drive; the caption of that lamp is "Inhibit" here. The lamp
        // captioned "LS" is reversed in the same way, and the other five keep the speed drive's
        // sense.
        QTest::newRow("family-2 application, inputs clear")
            << "WY1-k" << qint64(0) << false << QList<QColor>{kGreen, kRed, kWhite, kWhite, kRed, kWhite, kRed};
        QTest::newRow("family-2 application, inputs set")
            << "WY1-k" << qint64(0xF9) << true << QList<QColor>{kWhite, kWhite, kRed, kRed, kWhite, kRed, kWhite};
    }
    void controlLampsFollowTheInputs()
    {
        QFETCH(QString, profile);
        QFETCH(qint64, li);
        QFETCH(bool, enable);
        QFETCH(QList<QColor>, colours);
        startWith(profile);
        sim->setValue(QStringLiteral("LI"), li);
        sim->setEnableInput(enable);
        tick();
        // The order has to match the order of the colours in the data rows, since the two lists
        // are compared by index.
        const QStringList lamps = {"CtrlLogShp", "CtrlEnableShp", "CtrlFCPShp", "CtrlFCMShp",
                                   "CtrlCIRunShp", "CtrlCV0IndShp", "CtrlCaptureShp"};
        for (int i = 0; i < lamps.size(); ++i)
            QCOMPARE(lamp(lamps[i])->fillColor(), colours[i]);
    }

    void positionerLampsFollowServoBrakeAndInputs()
    {
        startWith(QStringLiteral("JN2-m"));
        PcCtrlPositionner &pos = PcCtrlPositionner::instance();
        drive().PositionerPanelOpen = true;
        sim->setValue(QStringLiteral("SX"), 0xFF40);   // servo on, brake released
        // One word feeds four groups of lamps, a byte for each. 0x81 has bits 0 and 7 set and
        // lights Out1Shp and Out8Shp; 0x09 has bits 0 and 3 and lights DOutSeqShp and DOutOkshp;
        // the two bytes 0x01 light DInStartshp and In1Shp.
        sim->setValue(QStringLiteral("IO"), qint64(0x81010901));
        sim->setValue(QStringLiteral("LO"), 0);
        // Disabled beforehand, so the check after the tick shows that an unphased motor makes the
        // button available.
        pos.PosCtrlPhasingCmd->setEnabled(false);
        tick();
        QCOMPARE(lamp("ServoShp")->fillColor(), kGreen);
        QCOMPARE(lamp("BrakeShp")->fillColor(), kWhite);
        QCOMPARE(pos.PosSoftBrakeShp->fillColor(), kWhite);
        QCOMPARE(pos.PosDisableBrakeBtn->text(), QStringLiteral("Brake disabled!"));
        QCOMPARE(lamp("CtrlPhasingShp")->fillColor(), kWhite);
        QVERIFY(pos.PosCtrlPhasingCmd->isEnabled());
        const QStringList red = {"DInStartshp", "DOutSeqShp", "DOutOkshp", "In1Shp", "Out1Shp", "Out8Shp"};
        // The lamps that must stay white are listed along with the red ones, so a shifted bit or
        // swapped bytes fail on both sides.
        for (const char *name : {"DInStartshp", "DInStopshp", "DInWaitShp", "DInTeachShp", "DInJogPshp", "DInJogMShp",
                                 "DOutSeqShp", "DOutPosShp", "DOutSpeedShp", "DOutOkshp", "In1Shp", "In2Shp", "In8Shp",
                                 "Out1Shp", "Out2Shp", "Out7Shp", "Out8Shp"})
            QCOMPARE(lamp(QLatin1String(name))->fillColor(), red.contains(QLatin1String(name)) ? kRed : kWhite);

        // The brake holds, the motor is phased: the next tick shows it.
        sim->setValue(QStringLiteral("SX"), 0xFF80);
        sim->setValue(QStringLiteral("LO"), 4);
        tick();
        QCOMPARE(lamp("ServoShp")->fillColor(), kWhite);
        QCOMPARE(lamp("BrakeShp")->fillColor(), kRed);
        QCOMPARE(pos.PosSoftBrakeShp->fillColor(), kRed);
        QCOMPARE(pos.PosDisableBrakeBtn->text(), QStringLiteral("Disable Brake"));
        QCOMPARE(lamp("CtrlPhasingShp")->fillColor(), kGreen);
    }

    void family2ApplicationOutputsAndBrake()
    {
        startWith(QStringLiteral("WY1-k"));
        PcCtrlVarSpeed &panel = PcCtrlVarSpeed::instance();
        // The upper half of "DM" is 0x5, bits 0 and 2, which are the two lamps expected red. The
        // 0xF in the upper half of "DO" does not light the other two. Bit 0 of "DO" belongs to the
        // brake: set, the brake shape is white and the button offers to enable the brake.
        sim->setValue(QStringLiteral("DO"), 0x000F0001);
        sim->setValue(QStringLiteral("DM"), 0x00050000);
        tick();
        QCOMPARE(lamp("Out1Shp")->fillColor(), kRed);
        QCOMPARE(lamp("Out2Shp")->fillColor(), kWhite);
        QCOMPARE(lamp("Out3Shp")->fillColor(), kRed);
        QCOMPARE(lamp("Out4Shp")->fillColor(), kWhite);
        QCOMPARE(panel.BrakeShp->fillColor(), kWhite);
        QCOMPARE(panel.DisableBrakeBtn->text(), QStringLiteral("Enable brake"));
        sim->setValue(QStringLiteral("DO"), 0);
        tick();
        QCOMPARE(panel.BrakeShp->fillColor(), kRed);
        QCOMPARE(panel.DisableBrakeBtn->text(), QStringLiteral("Disable brake"));
    }

    // ---- fault display ---------------------------------------------------------------------------

    void faultTextsAndLamps_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<qint64>("er");
        QTest::addColumn<qint64>("ex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("redLamps");
        // 0x9 is bits 3 and 0. The text of the higher bit comes first, each on a line that begins
        // with a line break, so the text box starts with an empty line. Trailing blanks belong to
        // the expected texts.
        QTest::newRow("family 0, 0x9") << "JN1-a" << qint64(0x9) << qint64(0)
                                       << "\nFOLLOWING Fault \nLOW SPEED Fault "
                                       << QStringList{"StatPosShp", "StatLSpeedShp"};
        // Bit 6 means different things by family: this drive shows the text for an absolute fault
        // and no lamp, while the family 1 row below lights the HES lamp for the same bit.
        QTest::newRow("family 0, bit 6: no HES lamp")
            << "JN1-a" << qint64(0x40) << qint64(0) << "\nABSOLUTE Fault " << QStringList{};
        QTest::newRow("family 1, bit 6: HES lamp")
            << "JN2-a" << qint64(0x40) << qint64(0) << "\nHall Effect Sensor / SinCos Commutation Channels Fault "
            << QStringList{"StatHesShp"};
        QTest::newRow("family 1, power stage and undervoltage")
            << "JN2-a" << qint64(0xA00) << qint64(0) << "\nPOWER UNDERVOLTAGE Fault \nPOWER STAGE Fault "
            << QStringList{"StatPowerShp", "StatUnderVoltShp"};
        // From bit 16 the family 2 word holds a code, not single flags: 0x50000 >> 16 = 5. Read as
        // flags it would be bits 16 and 18. Code 1 in the next row is no fault to show and gives
        // an empty text.
        QTest::newRow("family 2, power-stage code 5")
            << "WY1-a" << qint64(0x50000) << qint64(0) << "\nPOWER STAGE : System Braking Resistor Fault "
            << QStringList{};
        QTest::newRow("family 2, power-stage code 1 alone") << "WY1-a" << qint64(0x10000) << qint64(0) << ""
                                                            << QStringList{};
        // Bits 20 and 28 alone give no text and no lamp, yet the word is not zero, so the fault
        // caption and the troubleshooting button still appear.
        QTest::newRow("family 2, bit 20 alone") << "WY1-a" << qint64(0x100000) << qint64(0) << "" << QStringList{};
        QTest::newRow("family 2, bit 28 alone") << "WY1-a" << qint64(0x10000000) << qint64(0) << "" << QStringList{};
        QTest::newRow("family 2, bit 31") << "WY1-a" << qint64(0x80000000) << qint64(0)
                                          << "\nPOWER STAGE : Overcurrent Fault " << QStringList{};
        QTest::newRow("family 2 application, bit 31")
            << "WY1-k" << qint64(0x80000000) << qint64(0) << "\nDrive is faulty (bit 31)" << QStringList{};
        QTest::newRow("family 2, bit 24 is the position sensor")
            << "WY1-a" << qint64(0x1000000) << qint64(0) << "\nSECOND SENSOR Fault " << QStringList{"StatResShp"};
        // "ER" bit 4 reports the EEPROM fault and "EX" says which part: 0xA is bit 1, the
        // parameter checksum, and bit 3, the cogging checksum. Both are appended to the one line.
        QTest::newRow("family 2 positioner, EEPROM checksums")
            << "WY1-dn" << qint64(0x10) << qint64(0xA) << "\nEEPROM Fault : Parameter checksum: Cogging checksum"
            << QStringList{"StatE2promShp"};
    }
    void faultTextsAndLamps()
    {
        QFETCH(QString, profile);
        QFETCH(qint64, er);
        QFETCH(qint64, ex);
        QFETCH(QString, text);
        QFETCH(QStringList, redLamps);
        startWith(profile);
        // The texts come from tables that must be built before the tick; without them a fault
        // shows one general sentence.
        BuildFaultTables();
        sim->clearReceived();
        sim::setDriveFaults(*sim, quint32(er), quint32(ex));
        tick();   // the poll shows a fault that changed
        MainFrame &m = status();
        // DriveFaulty is signed, so the expected word is converted the same way: 0x80000000
        // becomes the lowest qint32. Comparing with the qint64 from the row would not match.
        QCOMPARE(drive().DriveFaulty, qint32(quint32(er)));
        QCOMPARE(m.ErreurMsgText->toPlainText(), text);
        QCOMPARE(m.ErrMsgFrame->title(), kFaultCaption);
        QVERIFY(shown(m.TBSOpenCmd));
        // All thirteen lamps are checked, so a lamp that lights without being listed in the row
        // fails too.
        for (const char *name : {"StatPosShp", "StatI2tShp", "StatRDCShp", "StatResShp", "StatPowerShp", "StatTAmpliShp",
                                 "StatUnderVoltShp", "StatTMoteurShp", "StatE2promShp", "StatBusyShp", "StatHesShp",
                                 "StatLSpeedShp", "StatBusErrShp"})
            QCOMPARE(lamp(QLatin1String(name))->fillColor(),
                     redLamps.contains(QLatin1String(name)) ? kRed : kWhite);
    }

    void family0DropsTheUpperBitsOfTheFaultWord()
    {
        startWith(QStringLiteral("JN1-a"));
        BuildFaultTables();
        // A drive that answers more than 16 bits: the program keeps the low 16.
        sim->defineWord({QStringLiteral("ER"), 32, false, 0x00FF0008});
        tick();
        QCOMPARE(drive().DriveFaulty, qint32(0x8));
        QCOMPARE(status().ErreurMsgText->toPlainText(), QStringLiteral("\nFOLLOWING Fault "));
    }

    void faultClearedBringsTheQuietLookBack()
    {
        startWith(QStringLiteral("JN2-a"));
        BuildFaultTables();
        MainFrame &m = status();
        // 0x2010 sets bits 4 and 13, the EEPROM and the motor temperature lamps, both of which are
        // checked again after the fault has gone.
        sim::setDriveFaults(*sim, 0x2010);
        tick();
        // The troubleshooting frame is opened during the fault, because it has to close by itself
        // when the fault goes, together with the button that opens it.
        m.TBSOpenCmd_Click();
        QVERIFY(shown(m.TroubleshootingFrm));
        sim::setDriveFaults(*sim, 0);
        tick();
        QCOMPARE(drive().DriveFaulty, 0);
        QCOMPARE(m.ErreurMsgText->toPlainText(), QString());
        QCOMPARE(m.ErrMsgFrame->title(), QStringLiteral("Error message(s)"));
        QVERIFY(!shown(m.TBSOpenCmd));
        QVERIFY(!shown(m.TroubleshootingFrm));
        QCOMPARE(lamp("StatE2promShp")->fillColor(), kWhite);
        QCOMPARE(lamp("StatTMoteurShp")->fillColor(), kWhite);
    }

    void sameFaultWordTwiceChangesNothingUnlessForced()
    {
        startWith(QStringLiteral("JN1-a"));
        BuildFaultTables();
        MainFrame &m = status();
        sim::setDriveFaults(*sim, 0x8);
        m.SetMesErr(false);
        // Written over the real text so that a redraw can be noticed: the marker survives the
        // unforced call and is replaced by the forced one.
        m.ErreurMsgText->setPlainText(QStringLiteral("marker"));
        sim->clearReceived();
        m.SetMesErr(false);
        // The word is still read when nothing changed; just the redraw is saved. The argument true
        // redraws even if the word is the same as before.
        QCOMPARE(sim->commands(), QStringList{"ER"});
        QCOMPARE(m.ErreurMsgText->toPlainText(), QStringLiteral("marker"));
        m.SetMesErr(true);
        QCOMPARE(m.ErreurMsgText->toPlainText(), QStringLiteral("\nFOLLOWING Fault "));
    }

    void aFaultWordThatCannotBeReadWhollyChangesNothing()
    {
        startWith(QStringLiteral("WY1-dn"));
        BuildFaultTables();
        CommErrorsQuiet();
        MainFrame &m = status();
        sim::setDriveFaults(*sim, 0x10, 0x2);
        m.SetMesErr(true);
        QCOMPARE(drive().DriveFaulty, 0x10);
        // "EX" fails: neither the word nor the display changes, whatever "ER" says.
        sim::setDriveFaults(*sim, 0, 0);
        sim->faults().rejected.insert(QStringLiteral("EX"));
        m.SetMesErr(true);
        QCOMPARE(drive().DriveFaulty, 0x10);
        QCOMPARE(lamp("StatE2promShp")->fillColor(), kRed);
        QCOMPARE(m.ErreurMsgText->toPlainText(), QStringLiteral("\nEEPROM Fault : Parameter checksum"));
    }

    void withoutFaultTablesAFaultSaysDriveIsFaulty()
    {
        startWith(QStringLiteral("JN1-a"));
        // An empty set of tables stands for fault texts that were not loaded.
        faultTables() = FaultTablesData();
        MainFrame &m = status();
        m.ErrMsgFrame->setTitle(QStringLiteral("caption kept"));
        sim::setDriveFaults(*sim, 0x2);
        m.SetMesErr(false);
        QCOMPARE(m.ErreurMsgText->toPlainText(), QStringLiteral("DRIVE IS FAULTY"));
        // Without tables the caption is left alone, but the lamp still lights: lamps follow the
        // bits of the word and not the texts.
        QCOMPARE(m.ErrMsgFrame->title(), QStringLiteral("caption kept"));
        QCOMPARE(lamp("StatI2tShp")->fillColor(), kRed);
    }

    void offlineFaultDisplayOnlyResetsTheCaption()
    {
        startWith(QStringLiteral("JN1-a"));
        BuildFaultTables();
        MainFrame &m = status();
        sim::setDriveFaults(*sim, 0x8);
        // Draws the fault while online, so there is a text and a red lamp that the offline call
        // must leave in place.
        m.SetMesErr(true);
        drive().OfflineMode = true;
        sim->clearReceived();
        m.SetMesErr(true);
        // Even a forced call must send nothing offline. It resets the caption and hides the
        // button, and keeps the last known text and lamps.
        QVERIFY(sim->commands().isEmpty());
        QCOMPARE(m.ErrMsgFrame->title(), QStringLiteral("Error message(s)"));
        QVERIFY(!shown(m.TBSOpenCmd));
        QCOMPARE(m.ErreurMsgText->toPlainText(), QStringLiteral("\nFOLLOWING Fault "));
        QCOMPARE(lamp("StatPosShp")->fillColor(), kRed);
    }

    void resetSendsTheFaultResetAndShowsWhatRemains()
    {
        startWith(QStringLiteral("JN1-a"));
        BuildFaultTables();
        MainFrame &m = status();
        sim::setDriveFaults(*sim, 0x8);
        m.SetMesErr(true);
        sim->clearReceived();
        m.ErrReset->click();
        // "RZ" goes first and "ER" reads back what is left. The display follows that second read,
        // so a fault that the drive still reports would stay on the screen.
        QCOMPARE(sim->commands(), (QStringList{"RZ", "ER"}));
        QCOMPARE(drive().DriveFaulty, 0);
        QCOMPARE(lamp("StatPosShp")->fillColor(), kWhite);
        QCOMPARE(m.ErreurMsgText->toPlainText(), QString());
    }

    void resetWithoutADriveConnectsAgain()
    {
        startWith(QStringLiteral("JN1-a"));
        DriveState &s = drive();
        s.DriveConnected = false;
        // The port is closed as well as the flag cleared, so the button has to open the link
        // again, not merely set the flag.
        port->close();
        status().ErrReset_Click();
        QVERIFY(s.DriveConnected);
        // With no link there is nothing to reset: the button connects, which shows as "VE" on the
        // wire, and leaves "RZ" out.
        QVERIFY(!sim->commands().contains(QStringLiteral("RZ")));
        QVERIFY(sim->commands().contains(QStringLiteral("VE")));
    }

    // ---- disconnect consent --------------------------------------------------------------------

    void withoutADriveNothingIsAsked_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("modifiedAfter");
        // Without a link the answer is yes in both rows. The mark for unsaved changes is dropped
        // if the drive had been online, and kept if it had not.
        QTest::newRow("drive was online") << true << false;
        QTest::newRow("drive was not online") << false << true;
    }
    void withoutADriveNothingIsAsked()
    {
        QFETCH(bool, online);
        QFETCH(bool, modifiedAfter);
        startWith();
        DriveState &s = drive();
        s.DriveConnected = false;
        s.DriveOnline = online;
        s.ParametersModified = true;
        sim->clearReceived();
        QVERIFY(status().WantDisconnect());
        QCOMPARE(s.ParametersModified, modifiedAfter);
        QVERIFY(sim->commands().isEmpty());
        QVERIFY(boxes->boxes.isEmpty());
    }

    void speedDriveDisconnection_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        // Tells whether "ST" is sent. It is true just for Yes; No lets the disconnection go on
        // without storing, and Cancel stops it.
        QTest::addColumn<bool>("stored");
        QTest::newRow("address 0, Yes") << 0 << int(MsgYes) << true << true;
        QTest::newRow("address 0, No") << 0 << int(MsgNo) << true << false;
        QTest::newRow("address 0, Cancel") << 0 << int(MsgCancel) << false << false;
        QTest::newRow("address 7, Yes") << 7 << int(MsgYes) << true << true;
        QTest::newRow("address 7, No") << 7 << int(MsgNo) << true << false;
        QTest::newRow("address 7, Cancel") << 7 << int(MsgCancel) << false << false;
    }
    void speedDriveDisconnection()
    {
        QFETCH(int, address);
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(bool, stored);
        sim->setAddress(address);
        // Makes the simulated procedures, the store among them, finish at once, so the test does
        // not wait for them on the clock.
        sim->procedures().setAllDurationsMs(0);
        // "DC" is set before the connection because the start-up reads it, remembers 3 in ParamDC
        // and switches it to 0 in the drive. The checks below confirm that state, which the
        // disconnection has to undo.
        startWith(QString(), [&] { sim->setValue(QStringLiteral("DC"), 3); });
        DriveState &s = drive();
        QVERIFY(s.DcSwitchedOff);
        QCOMPARE(s.ParamDC, qint16(3));
        QCOMPARE(sim->value(QStringLiteral("DC")), qint64(0));
        s.ParametersModified = true;
        boxes->answers = {answer};

        QCOMPARE(status().WantDisconnect(), result);
        const QStringList wire = sim->commands();

        QCOMPARE(boxes->boxes.value(0).text,
                 QStringLiteral("Parameters have changed.\nDo you want to store them into EEPROM ?"));
        QCOMPARE(boxes->boxes.value(0).title, QStringLiteral("Tormeda"));
        QCOMPARE(boxes->boxes.value(0).buttons, MsgButtons::YesNoCancel);
        QCOMPARE(boxes->boxes.value(0).icon, MsgIcon::Exclamation);
        // Cancel must leave no trace: nothing on the wire, the changes still marked, and "DC"
        // still switched off because the program stays connected.
        if (!result) {
            QVERIFY(wire.isEmpty());
            QVERIFY(s.ParametersModified);
            QCOMPARE(sim->value(QStringLiteral("DC")), qint64(0));
            return;
        }
        QCOMPARE(wire.contains(QStringLiteral("ST")), stored);
        // After No the mark stays set, since the changes were not stored.
        QCOMPARE(s.ParametersModified, !stored);
        // The stop, the "DC" setting given back, then address 0.
        QCOMPARE(wire.mid(wire.size() - 7), (QStringList{"MS", "SS", "AR", "AN", "MS0", "DC3", "AD0"}));
        QCOMPARE(sim->value(QStringLiteral("DC")), qint64(3));
        // A drive at address 0 is addressed by "AD0" and stays selected; one at address 7 is left
        // deselected and gives no reply.
        QCOMPARE(sim->isSelected(), address == 0);
        // Address 0 going unanswered by a drive at another address is no lost link.
        QVERIFY(s.DriveConnected);
        QVERIFY(!boxes->texts().join(QLatin1Char('|')).contains(QStringLiteral("Communication error")));
        QVERIFY(!shown(status().WaitMsgLab));
    }

    void aRunningSpeedDriveIsOnlySwitchedToTheDriveReference()
    {
        startWith(QString(), [&] { sim->setValue(QStringLiteral("DC"), 0); });
        sim->setEnableInput(true);
        // The motor runs (0x80 set) and bit 0x2 is cleared. In this state the drive gets "MS0"
        // without the "AR" and "AN" that a stopped drive gets, and the user is not asked to remove
        // the enable signal.
        sim->setValue(QStringLiteral("SS"), (sim->value(QStringLiteral("SS")) | 0x80) & ~0x2);
        // "DC" was already 0 at the connection, so nothing was switched off and no "DC" command
        // may appear in the list below.
        QVERIFY(!drive().DcSwitchedOff);
        QVERIFY(status().WantDisconnect());
        QCOMPARE(sim->commands(), (QStringList{"MS", "SS", "MS0", "AD0"}));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void cancelledInhibitPromptKeepsTheConnectionUntouched()
    {
        sim->setAddress(7);
        // "DC" is 2 here so that a restore would show up as "DC2", one of the commands that must
        // not be sent after Cancel.
        startWith(QString(), [&] { sim->setValue(QStringLiteral("DC"), 2); });
        sim->setEnableInput(true);
        boxes->answers = {MsgCancel};
        QVERIFY(!status().WantDisconnect());
        QCOMPARE(boxes->texts(), QStringList{"Please, desactivate ENABLE signal\nor run in analog mode."});
        const QStringList wire = sim->commands();
        // These would change the drive or deselect it. The prompt comes before all of them, so
        // Cancel can keep the connection without undoing anything.
        for (const char *never : {"AR", "AN", "MS0", "AD0", "DC2"})
            QVERIFY2(!wire.contains(QLatin1String(never)), never);
        // The drive is still selected and answers the kept connection.
        QVERIFY(sim->isSelected());
        QVERIFY(drive().DriveConnected);
        sim->clearReceived();
        qint32 ss = 0;
        // A real read is made as the last proof: a drive that had been deselected would not
        // answer, and LastReadOk would be false.
        ReadDriveValue(QStringLiteral("SS"), ss, 0xFFFF);
        QVERIFY(drive().LastReadOk);
    }

    void exitAsksTheStatusWindowFirst()
    {
        P55 &w = startWith();
        w.show();
        drive().ParametersModified = true;
        // Boxes from the start-up are dropped, so the list compared below holds just the question
        // asked by the exit.
        boxes->clear();
        boxes->answers = {MsgCancel};
        w.mnuFileExit->trigger();
        QCOMPARE(boxes->texts(), QStringList{"Parameters have changed.\nDo you want to store them into EEPROM ?"});
        QCOMPARE(programEnds, 0);
        QVERIFY(w.isVisible());
        QVERIFY(drive().DriveConnected);

        boxes->clear();
        boxes->answers = {MsgNo};
        w.mnuFileExit->trigger();
        // Exit closes the status window, and closing that window asks the same question. One box
        // in the list shows that a single consent covers both.
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(programEnds, 1);
    }

    void cancelledInhibitPromptBeforeTheStoreSendsNothing()
    {
        startWith();
        sim->setEnableInput(true);
        drive().ParametersModified = true;
        // Two answers in the order of the boxes: Yes to the store, then Cancel to the request to
        // remove the enable signal. The second must also stop the store that was already agreed
        // to.
        boxes->answers = {MsgYes, MsgCancel};
        QVERIFY(!status().WantDisconnect());
        QCOMPARE(sim->commands(), QStringList{"MS"});   // the inhibit check reads, nothing more
        QCOMPARE(boxes->texts(), (QStringList{"Parameters have changed.\nDo you want to store them into EEPROM ?",
                                              "Please, desactivate ENABLE signal\nor run in analog mode."}));
        QVERIFY(drive().ParametersModified);
    }

    void positionerAndApplicationDrivesAreNotStopped_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::newRow("positioner") << "JN1-m";
        QTest::newRow("application drive") << "JN2-k";
    }
    void positionerAndApplicationDrivesAreNotStopped()
    {
        QFETCH(QString, profile);
        // With "DC" at 1 before the connection, the one thing to undo is that setting. "MS", "SS",
        // "AR", "AN" and "MS0" of the speed drive are absent from the list.
        startWith(profile, [&] { sim->setValue(QStringLiteral("DC"), 1); });
        QVERIFY(status().WantDisconnect());
        QCOMPARE(sim->commands(), (QStringList{"DC1", "AD0"}));
    }

    void runningPositionerRefusesTheStore()
    {
        startWith(QStringLiteral("JN1-m"));
        sim->setEnableInput(true);
        sim->setValue(QStringLiteral("SS"), sim->value(QStringLiteral("SS")) | 0x80);
        drive().ParametersModified = true;
        // The Yes is overruled: a running motor brings a second box, and the disconnection is
        // refused along with the store, so the changes are not lost.
        boxes->answers = {MsgYes};
        QVERIFY(!status().WantDisconnect());
        QCOMPARE(boxes->texts().value(1), QStringLiteral("Drive must first be stopped."));
        QVERIFY(!sim->commands().contains(QStringLiteral("ST")));
        QVERIFY(!sim->commands().contains(QStringLiteral("AD0")));
    }

    void offlineDisconnectionAsksNothing()
    {
        startWith();
        DriveState &s = drive();
        s.OfflineMode = true;
        s.ParametersModified = true;
        QVERIFY(status().WantDisconnect());
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(sim->commands().isEmpty());
        // The changes belong to the loaded image and not to a drive, so the mark is kept although
        // the consent is given.
        QVERIFY(s.ParametersModified);
    }

    void closingTheStatusWindowAsksFirst()
    {
        startWith();
        drive().ParametersModified = true;
        boxes->answers = {MsgCancel};
        // close() returns false when the window refuses the close event, which is how Cancel keeps
        // the window and the program alive.
        QVERIFY(!status().close());
        QCOMPARE(programEnds, 0);
        QVERIFY(status().isVisible());
        boxes->answers = {MsgNo};
        status().close();
        QCOMPARE(programEnds, 1);
        const QString ask = QStringLiteral("Parameters have changed.\nDo you want to store them into EEPROM ?");
        // The two questions come from the two close attempts: a cancelled attempt is not
        // remembered, so the next one asks again.
        QCOMPARE(boxes->texts(), (QStringList{ask, ask}));
    }

    // ---- status window layout ----------------------------------------------------------------------

    void layoutByDriveKind_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("captions");   // CtrlCIRunLab, CtrlCV0IndLab, CtrlEnableLab
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // Shared by the rows: hidden for the JN1-a speed drive, visible for the positioners. A
        // widget that only positioners use belongs in this list.
        const QStringList positioner = {"ServoBrakeFrm", "DOutput", "DInput", "UInput", "UOutput", "MvtSeqValLab",
                                        "MvtRefValLab", "MvtPosValLab"};
        QTest::newRow("JN1-a") << "JN1-a" << "QEL-JN1a" << QStringList{"CI", "CV0", "Enable"}
                               << QStringList{"SerialAdrLab", "StatusFrm", "InOut", "ErrMsgFrame"}
                               << (positioner + QStringList{"AdressLab", "StatHesShp", "CtrlPhasingShp",
                                                            "CtrlCaptureShp", "StatLSpeedShp"});
        QTest::newRow("JN1-k") << "JN1-k" << "QEL-JN1k" << QStringList{"Capture", "Index", "Enable"}
                               << QStringList{"AdressLab", "AdressValLab", "MvtPosValLab"}
                               << QStringList{"SerialAdrLab", "ServoBrakeFrm", "MvtRefValLab"};
        QTest::newRow("JN1-h") << "JN1-h" << "QEL-JN1h" << QStringList{"CI", "CV0", "Enable"}
                               << QStringList{"AdressLab", "SerialAdrLab"} << QStringList{"MvtPosValLab"};
        QTest::newRow("JN1-m") << "JN1-m" << "QEL-JN1m" << QStringList{"Run", "Index", "Enable"}
                               << (positioner + QStringList{"SerialAdrLab"})
                               << QStringList{"AdressLab", "CtrlPhasingShp"};
        QTest::newRow("JN1-p") << "JN1-p" << "QEL-JN1p" << QStringList{"Run", "Index", "Enable"} << positioner
                               << QStringList{};
        QTest::newRow("JN2-a") << "JN2-a" << "QEL-JN2a" << QStringList{"CI", "CV0", "Enable"}
                               << QStringList{"StatHesShp", "StatHesLab", "CtrlPhasingShp", "SerialAdrLab"}
                               << QStringList{"MvtPosValLab", "ServoBrakeFrm"};
        QTest::newRow("JN2-k") << "JN2-k" << "QEL-JN2k" << QStringList{"Capture", "Index", "Enable"}
                               << QStringList{"AdressLab", "MvtPosValLab", "StatHesShp"} << QStringList{"DInput"};
        QTest::newRow("JN2-m") << "JN2-m" << "QEL-JN2m" << QStringList{"Run", "Index", "Enable"} << positioner
                               << QStringList{};
        QTest::newRow("JN2-p") << "JN2-p" << "QEL-JN2p" << QStringList{"Run", "Index", "Enable"} << positioner
                               << QStringList{};
        QTest::newRow("WY1-k") << "WY1-k" << QString() << QStringList{"Index", "LS", "Inhibit"}
                               << QStringList{"StatLSpeedShp", "StatBusErrShp", "CtrlCaptureShp", "CtrlPhasingShp",
                                              "UOutput", "AdressLab", "MvtPosValLab"}
                               << QStringList{"SerialAdrLab", "StatHesShp", "DInput", "ServoBrakeFrm"};
        QTest::newRow("WY1-pm") << "WY1-pm" << QString() << QStringList{"Run", "Index", "Enable"}
                                << (positioner + QStringList{"SerialAdrLab"}) << QStringList{"CtrlPhasingShp"};
        QTest::newRow("WY1-a") << "WY1-a" << QString() << QStringList{"CI", "CV0", "Enable"} << QStringList{}
                               << QStringList{"SerialAdrLab", "MvtPosValLab", "CtrlPhasingShp"};
    }
    void layoutByDriveKind()
    {
        QFETCH(QString, profile);
        QFETCH(QString, model);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        startWith(profile);
        MainFrame &m = status();
        // Rows without a model text skip the name check and test captions and visibility only.
        if (!model.isEmpty()) {
            QCOMPARE(m.DriveID->text(), model);
            QCOMPARE(m.DriveModelPrefix, model);
        }
        QCOMPARE((QStringList{m.CtrlCIRunLab->text(), m.CtrlCV0IndLab->text(), m.CtrlEnableLab->text()}), captions);
        for (const QString &name : visible)
            QVERIFY2(shown(m.findChild<QWidget *>(name)), qPrintable(name + " hidden"));
        for (const QString &name : hidden)
            QVERIFY2(!shown(m.findChild<QWidget *>(name)), qPrintable(name + " shown"));
        // Family 2 uses this lamp for another signal, so its caption is checked against the family
        // in the drive state and not in the data rows.
        QCOMPARE(m.StatTAmpliLab->text(), drive().ParamFA == 2 ? QStringLiteral("+24V Range")
                                                                : QStringLiteral("  C° Amplifier"));
        if (shown(m.SerialAdrLab))
            QCOMPARE(m.SerialAdrLab->text(), QStringLiteral("Serial Address: 0"));
    }

    void family2ApplicationHasItsCaptureLampAbovePhasing()
    {
        startWith(QStringLiteral("WY1-k"));
        MainFrame &m = status();
        int row = 0, col = 0, span = 0;
        // The two spans are not needed here, so both are written into the same variable. Comparing
        // grid rows keeps the test independent of pixel positions and styles.
        m.controlLayout->getItemPosition(m.controlLayout->indexOf(m.CtrlCaptureShp), &row, &col, &span, &span);
        const int captureRow = row;
        m.controlLayout->getItemPosition(m.controlLayout->indexOf(m.CtrlPhasingShp), &row, &col, &span, &span);
        QVERIFY(captureRow < row);
        m.controlLayout->getItemPosition(m.controlLayout->indexOf(m.CtrlEnableShp), &row, &col, &span, &span);
        // Together with the check above this fixes the order from the top: Enable, Capture,
        // Phasing.
        QVERIFY(row < captureRow);
    }

    void positionUnitCaptions()
    {
        startWith(QStringLiteral("JN1-m"));
        MainFrame &m = status();
        PcCtrlPositionner &panel = PcCtrlPositionner::instance();
        drive().ParamUN = 0x6D6D;   // "mm"
        // Form_Load() writes the captions from ParamUN, so it is called again after each change.
        // The positioner panel is already loaded and gets its captions from the same call.
        m.Form_Load();
        QCOMPARE(m.MvtPosLab->text(), QStringLiteral("Position (mm)"));
        QCOMPARE(m.MvtRefLab->text(), QStringLiteral("Reference (mm)"));
        QCOMPARE(panel.MvtPosLab->text(), QStringLiteral("Position (mm)"));
        // A unit word of 0 means no unit: the brackets go as well, instead of staying empty.
        drive().ParamUN = 0;
        m.Form_Load();
        QCOMPARE(m.MvtPosLab->text(), QStringLiteral("Position"));
        QCOMPARE(panel.MvtRefLab->text(), QStringLiteral("Reference"));
    }

    void anotherDriveKindIsLaidOutAnew()
    {
        P55 &w = startWith(QStringLiteral("JN1-m"));
        MainFrame &m = status();
        QVERIFY(shown(m.DInput));
        // Swaps the simulated drive under a running program. RefreshDriveStatus() has to come
        // before Form_Load(), which lays the window out from the drive state.
        sim->setProfile(*DriveProfile::named(QStringLiteral("JN1-a")));
        RefreshDriveStatus(false);
        m.Form_Load();
        for (QWidget *gone : {static_cast<QWidget *>(m.DInput), static_cast<QWidget *>(m.DOutput),
                              static_cast<QWidget *>(m.UInput), static_cast<QWidget *>(m.UOutput),
                              static_cast<QWidget *>(m.MvtSeqLab), static_cast<QWidget *>(m.MvtRefLab),
                              static_cast<QWidget *>(m.MvtPosLab)})
            QVERIFY(!shown(gone));
        QCOMPARE(m.CtrlCIRunLab->text(), QStringLiteral("CI"));
        QCOMPARE(m.CtrlCV0IndLab->text(), QStringLiteral("CV0"));
        QVERIFY(!w.Toolbar1Button(5)->isVisible());
        // The way back is tested too, because a layout that only hides widgets would leave the
        // positioner's inputs hidden after a speed drive.
        sim->setProfile(*DriveProfile::named(QStringLiteral("JN1-m")));
        RefreshDriveStatus(false);
        m.Form_Load();
        QCOMPARE(m.CtrlCIRunLab->text(), QStringLiteral("Run"));
        QCOMPARE(m.CtrlCV0IndLab->text(), QStringLiteral("Index"));
        QVERIFY(shown(m.DInput));
    }

    void drivePictureComesFromTheDataFolderWhenThere()
    {
        // Without a JPEG writer the test cannot make its own picture, so it is skipped and not
        // failed.
        if (!QImageWriter::supportedImageFormats().contains("jpg"))
            QSKIP("no JPEG writer");
        startWith(QStringLiteral("JN1-a"));
        MainFrame &m = status();
        // The cache key changes when a pixmap gets new content, so equal keys show that the
        // picture was not replaced.
        const qint64 before = m.DriveImage->pixmap().cacheKey();
        m.Form_Load();
        QCOMPARE(m.DriveImage->pixmap().cacheKey(), before);   // no "JN1.jpg": unchanged
        QImage picture(40, 60, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QVERIFY(picture.save(dataDir() + QStringLiteral("JN1.jpg"), "JPG"));
        // Hidden by hand, so that a visible picture afterwards shows that Form_Load() brings it up
        // again when it finds the file. The odd size of 40 × 60 identifies the picture as the one
        // just saved.
        m.DriveImage->hide();
        m.Form_Load();
        QVERIFY(shown(m.DriveImage));
        QCOMPARE(m.DriveImage->pixmap().size(), QSize(40, 60));
    }

    void notConnectedLook()
    {
        P55 &w = startWith();
        MainFrame &m = status();
        // Disabled first, to show that the reset look itself makes offline work available again.
        w.mnuExtrasOffline->setEnabled(false);
        m.MainFrmRAZ();
        QCOMPARE(m.DriveID->text(), QStringLiteral("No Drive Connected"));
        for (QWidget *gone : {static_cast<QWidget *>(m.DrvLimitFrm), static_cast<QWidget *>(m.MotionInfofrm),
                              static_cast<QWidget *>(m.StatusFrm), static_cast<QWidget *>(m.InOut),
                              static_cast<QWidget *>(m.ErrMsgFrame), static_cast<QWidget *>(m.SerialAdrLab),
                              static_cast<QWidget *>(m.DriveImage)})
            QVERIFY(!shown(gone));
        QVERIFY(w.mnuExtrasOffline->isEnabled());
    }

    void hiddenTerminalButtonNeedsTheClicks()
    {
        P55 &w = startWith();
        MainFrame &m = status();
        QAction *terminal = w.Toolbar1Button(6);
        QVERIFY(!terminal->isVisible());
        // Stops two clicks short of the limit. The click on Image1 that follows must not unlock
        // the button, nor change the count: the two further clicks on the picture bring it exactly
        // to the limit.
        for (int i = 0; i < MainFrame::kTerminalUnlockClicks - 2; ++i)
            QTest::mouseClick(m.DriveImage, Qt::LeftButton);
        QTest::mouseClick(m.Image1, Qt::LeftButton);
        QVERIFY(!terminal->isVisible());
        // A double click comes as a press and a double-click event: it counts twice.
        QTest::mouseClick(m.DriveImage, Qt::LeftButton);
        // The event is built by hand so that the double click counts for one, and the press sent
        // before it for the other.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), m.DriveImage->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m.DriveImage, &dbl);
        QCOMPARE(m.NombreClicks, MainFrame::kTerminalUnlockClicks);
        QTest::mouseClick(m.Image1, Qt::LeftButton);
        QVERIFY(terminal->isVisible());

        // The counter is a qint16 and 32767 is its largest value. Both handlers must stop there;
        // counting on would turn the number negative and lock the button again.
        m.NombreClicks = 32767;
        m.DriveImage_Click();
        m.DriveImage_DblClick();
        QCOMPARE(m.NombreClicks, qint16(32767));
    }

};

int runTroubleshootingTests(int argc, char **argv);

// Written out instead of QTEST_MAIN because two test objects run in one program. They share one
// QApplication, which has to exist before the first widget, and get the same arguments. The
// failure counts are added, so a failure in either makes the exit code non-zero, and the second
// suite runs even if the first has failed.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TstStatus status;
    int failed = QTest::qExec(&status, argc, argv);
    failed += runTroubleshootingTests(argc, argv);
    return failed;
}

#include "tst_status.moc"
