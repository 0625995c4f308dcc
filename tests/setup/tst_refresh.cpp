// The refresh of the setup window's pages against the simulated drives: what it reads and in
// which order, what it shows, what it must not send while it sets the controls, the gain
// display and the feedback-sensor preselection.
#include "SetupTestSupport.h"

#include "platform/Numbers.h"
#include "setup/FeedbackSensorSelection.h"

#include <QStandardPaths>

using namespace quorra;
using namespace quorra::test;

// Drives the real setup window against a simulated drive and judges it from two sides: the
// commands the simulator received and the text, buttons and sliders the window shows. Tests
// typically choose a drive kind with useDrive, overriding single words where needed, then open the
// window, whose opening already performs a refresh, and compare. Tests that look at one action
// clear the command log or a counter after opening, so that the opening traffic is not counted.
// The window's state and the drive image are reached through shared accessors, so setup and
// teardown surround each run. The later tests call the sensor selection logic directly, without
// opening the setup window.
class TstRefresh : public SetupFixture {
    Q_OBJECT

private slots:
    // Test mode redirects the standard writable locations, so settings stored during a run do not
    // land in the user's own directories. It has to be on before the first window is built, which
    // is why it sits in the once-only hook.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // a row cannot lean on windows or drive values left by the row before it.
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // ---- the refresh: what it reads, in which order -----------------------------------

    void refreshReadsEachFamilysWordsInOrder_data()
    {
        // The column types here must match the QFETCH types in the test function exactly; Qt Test
        // checks this at run time, not at compile time.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("reads");
        // Repeats belong to the expectation. "ID" and "VL" are read for more than one page, and
        // "FI" comes once with the filter words and again with the gains. Removing a double read
        // from the refresh therefore changes this list.
        QTest::newRow("family 0 speed drive") << "JN1-a"
            << QStringList{"SS", "ID", "NP", "VL", "AF", "PM", "CL", "IM", "IN", "ID", "VL", "TL", "RC", "ZN",
                           "ZP", "ZW", "BP", "FI", "FC", "FR", "FI", "KP", "KI", "KE"};
        // This family reads "CA" and "CH" early, right after "PM", and has no closing group of
        // sensor words, unlike the family 2 rows below.
        QTest::newRow("family 1 speed drive") << "JN2-a"
            << QStringList{"SS", "ID", "NP", "VL", "AF", "PM", "CA", "CH", "RC", "IC", "ZN", "IM", "IN", "ID",
                           "VL", "TL", "VT", "RC", "DR", "BP", "FI", "FC", "FR", "RR", "RA", "FI", "KP", "KI",
                           "KE", "KC", "KD"};
        // After the gains come the end words "FB", "MT", "CA" and "HW". "HW" thus appears twice:
        // once among the first words and once as the very last read.
        QTest::newRow("family 2 type 12") << "WY1-a"
            << QStringList{"SS", "ID", "NP", "KZ1", "KZ2", "KY1", "KY2", "PM", "CL", "HW", "TM1", "TM2", "RX",
                           "IM", "IN", "ID", "VL", "TL", "VT", "RC", "BW", "ZP", "DR", "BP", "FI", "FC", "FR",
                           "RR", "RA", "MD", "FI", "KP", "KI", "KE", "KC", "KV", "KA", "KB", "KG", "KD", "FD",
                           "FB", "MT", "CA", "HW"};
        // Close to the type 12 list but not the same: "ZN" and "ZP" are read before "BW", "KB"
        // precedes "KA", and the list ends at "CA" without a second "HW".
        QTest::newRow("family 2 positioner") << "WY1-pm"
            << QStringList{"SS", "ID", "NP", "KZ1", "KZ2", "KY1", "KY2", "PM", "CL", "HW", "TM1", "TM2", "RX",
                           "IM", "IN", "ID", "VL", "TL", "VT", "RC", "ZN", "ZP", "BW", "DR", "BP", "FI", "FC",
                           "FR", "RR", "RA", "MD", "FI", "KP", "KI", "KE", "KC", "KV", "KB", "KA", "KG", "KD",
                           "FD", "FB", "MT", "CA"};
    }

    void refreshReadsEachFamilysWordsInOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, reads);
        useDrive(kind);
        open();
        // The argument is a bit mask of pages: 31 is 1 + 2 + 4 + 8 + 16, so all five page bits are
        // set. The comparison covers order and repeats, not just which words occur.
        QCOMPARE(refreshReads(31), reads);
        // A message box would mean that a read failed or a value was objected to; its text is put
        // into the failure output.
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(u'|')));
    }

    // With a mask of 0 no page group is read, which isolates the words the refresh fetches
    // regardless of the mask: "SS" first and, on this drive, the sensor words and "HW" last.
    void refreshOfNoPageReadsTheStatusAndTheEndWords()
    {
        useDrive(QStringLiteral("WY1-a"), {{"HW", 0x11}});
        ParSetupFrmOpt &w = open();
        // Cleared by hand so that a checked box afterwards can only come from the refresh under
        // test and not from the one done while opening.
        w.CLimACLReversalChk->setChecked(false);
        // Has to come after open(), which fills the image from the drive. The image now holds 0x10
        // and the simulator still 0x11; the two differ in bit 0, so the boxes reveal which value
        // was used.
        drive().ParamHW = 0x10;
        QCOMPARE(refreshReads(0), (QStringList{"SS", "FB", "MT", "CA", "HW"}));
        // The reversal boxes follow the image's "HW" as it was before the final read.
        QVERIFY(w.CLimACLReversalChk->isChecked());
        QVERIFY(w.GIAnaCurLimRevChk->isChecked());
    }

    void servoLoopBitIsReadOnlyWithItsMask()
    {
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        // Opening refreshed with the servo-loop bit included, which leaves this flag set; the next
        // step needs that starting point.
        QVERIFY(w.state().ControllerClickRefresh);
        // Mask 4 alone gives the speed words, still preceded by "SS".
        QCOMPARE(refreshReads(4), (QStringList{"SS", "ID", "VL", "TL"}));
        QVERIFY(!w.state().ControllerClickRefresh);   // cleared until the next servo-loop refresh
        w.state().ParamMoteurModifies = true;
        // Mask 1 must leave the modified flag alone. The refresh with mask 16 further down is the
        // one that clears it and also sets ControllerClickRefresh again.
        refreshReads(1);
        QVERIFY(w.state().ParamMoteurModifies);
        refreshReads(16);
        QVERIFY(!w.state().ParamMoteurModifies);
        QVERIFY(w.state().ControllerClickRefresh);
    }

    // ---- the refresh: what it shows -----------------------------------------------------

    void refreshShowsTheDriveValues_data()
    {
        QTest::addColumn<QString>("kind");
        // Word overrides for the simulated drive, applied before the window opens. Words not named
        // keep the values of the chosen drive kind.
        QTest::addColumn<Words>("words");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        // Speeds are multiples of 5 rpm, the half going to the even neighbour: 2812.5 -> 2810.
        QTest::newRow("VL 1536") << "JN1-a" << Words{{"VL", 1536}} << "GIAIMaxSpTLab" << "2810 rpm";
        // The same word feeds several controls, so the rows repeat a value with another target:
        // the summary label carries the unit, the entry field holds the bare number.
        QTest::newRow("VL 1536 rated") << "JN1-a" << Words{{"VL", 1536}} << "SpLimRatdSpTxt" << "2810";
        QTest::newRow("VL 1966") << "JN1-a" << Words{{"VL", 1966}} << "GIAIMaxSpTLab" << "3600 rpm";
        // Bit 0x4000 of "ID" scales the rated speed for an 8 V reference: 1966 is shown as 3600
        // rpm, and 3600 × 0.8 = 2880.
        QTest::newRow("8 V reference") << "JN1-a" << Words{{"VL", 1966}, {"ID", 0x4000}} << "SpLimRatdSpTxt" << "2880";
        QTest::newRow("VL to phase lead field") << "JN1-a" << Words{{"VL", 1536}} << "CFLeadMaxSpTxt" << "2810";
        // Without a current rating the limit is a percentage of full scale: 16384 / 32768 = 50.0.
        // The "IZ" row below supplies a rating, and the full-scale word then shows as 5.1 A.
        QTest::newRow("IM 16384, no rating") << "JN1-a" << Words{{"IM", 16384}} << "CLimMaxCTxt" << "50.0";
        QTest::newRow("IM summary") << "JN1-a" << Words{{"IM", 16384}} << "GICLMaxCTLab" << "50.0";
        QTest::newRow("IM 32767 at 5.1 A") << "WY1-a" << Words{{"IZ", 0x13}, {"IM", 32767}} << "CLimMaxCTxt" << "5.1";
        // The three "AF" rows fix the scale at 21845 counts per unit: 65535 / 21845 = 3.0 and
        // 10923 / 21845 rounds to 0.5.
        QTest::newRow("AF 65535") << "JN1-a" << Words{{"AF", 65535}} << "MPramCFLAFTxt" << "3.0";
        QTest::newRow("AF 21845") << "JN1-a" << Words{{"AF", 21845}} << "MPramCFLAFTxt" << "1.0";
        QTest::newRow("AF 10923") << "JN1-a" << Words{{"AF", 10923}} << "MPramCFLAFTxt" << "0.5";
        // 2000 counts make one second, so one count is 0.5 ms.
        QTest::newRow("TL 2000") << "JN1-a" << Words{{"TL", 2000}} << "SpLimAccTxt" << "1.0";
        QTest::newRow("TL 2000 summary") << "JN1-a" << Words{{"TL", 2000}} << "GIAIAccTLab" << "1.0 s";
        // 43690 and 43691 are neighbours on either side of the switch between 120° and 240°, so an
        // off-by-one in the comparison shows up here. Zero falls on the 240° side.
        QTest::newRow("PM 43690") << "JN1-a" << Words{{"PM", 43690}} << "GISMFOrderTLab" << "120°";
        QTest::newRow("PM 43691") << "JN1-a" << Words{{"PM", 43691}} << "GISMFOrderTLab" << "240°";
        QTest::newRow("PM 0") << "JN1-a" << Words{{"PM", 0}} << "GISMFOrderTLab" << "240°";
        QTest::newRow("TM1 20000") << "WY1-a" << Words{{"TM1", 20000}} << "SMErrTxt" << "1.1";
        QTest::newRow("TM1 twin") << "WY1-a" << Words{{"TM1", 20000}} << "SMMPErrTxt" << "1.1";
        // The upper bound is 32767 divided by "ZN" and cut to a whole number: 32767 / 4 gives
        // 8191. For "ZN" 0 there is no quotient, and the caption keeps its text without a range.
        QTest::newRow("ZN 4 width bound") << "JN1-a" << Words{{"ZN", 4}} << "ResCodZPWidthLab" << "Zero pulse width (8-8191)";
        QTest::newRow("ZN 1 width bound") << "JN1-a" << Words{{"ZN", 1}} << "ResCodZPWidthLab" << "Zero pulse width (8-32767)";
        QTest::newRow("ZN 0 keeps caption") << "JN1-a" << Words{{"ZN", 0}} << "ResCodZPWidthLab" << "Zero pulse width";
        // The fixed value shows "RC" itself, while the summary divides it by 2 to the power "DR":
        // 4096 / 4 = 1024. With 1001 and "DR" 3 the quotient 125.125 is shown as 125.
        QTest::newRow("RC 4096 DR 2 fixed") << "JN2-a" << Words{{"RC", 4096}, {"DR", 2}} << "ResCodFixValLab" << "4096 ppr";
        QTest::newRow("RC 4096 DR 2 summary") << "JN2-a" << Words{{"RC", 4096}, {"DR", 2}} << "GIEOEncResTLab" << "1024 ppr";
        QTest::newRow("RC 1001 DR 3") << "JN2-a" << Words{{"RC", 1001}, {"DR", 3}} << "GIEOEncResTLab" << "125 ppr";
        QTest::newRow("family 0 summary without unit") << "JN1-a" << Words{{"RC", 1000}} << "GIEOEncResTLab" << "1000";
        // 492 and 493 enclose the speed step at which the bound halves: they come to about 900.9
        // and 902.7 rpm, which the 5 rpm rounding turns into 900 and 905.
        QTest::newRow("VL 492 bound") << "JN1-a" << Words{{"VL", 492}} << "ResCodJN1Lab" << "Output encoder resolution (<= 8192)";
        QTest::newRow("VL 493 bound") << "JN1-a" << Words{{"VL", 493}} << "ResCodJN1Lab" << "Output encoder resolution (<= 4096)";
        // The speed is equal in both rows, about 1600 rpm. Only "VE" differs, and it raises the
        // upper bound from 8192 to 16384.
        QTest::newRow("VL 874 old firmware") << "WY1-a" << Words{{"VL", 874}, {"VE", 0x107C}} << "ResCodJN1Lab"
                                             << "Output encoder resolution (512-8192)";
        QTest::newRow("VL 874 new firmware") << "WY1-a" << Words{{"VL", 874}, {"VE", 0x108C}} << "ResCodJN1Lab"
                                             << "Output encoder resolution (512-16384)";
        // 16362 × 360/65536 × 4 pole pairs = 359.52: shown as 360.
        QTest::newRow("resolver offset near a turn") << "JN1-a" << Words{{"CL", 16362}, {"NP", 4}} << "MPFBResOffsTxt" << "360";
        QTest::newRow("resolver offset summary") << "JN1-a" << Words{{"CL", 16362}, {"NP", 4}} << "GISMResOffsTLab" << "360°";
        QTest::newRow("FC to hertz") << "JN1-a" << Words{{"FC", 61545}} << "SLCPFCFilterTxt" << "20";
        // Both 0x0800 and 0x0400 are set in the status word; the caption must name the position
        // controller and not whatever the other bit would select.
        QTest::newRow("position controller wins") << "JN2-m" << Words{{"SS", 0x0C00}} << "GISLCtrlerLab" << "Position Controller";
        QTest::newRow("P controller") << "JN1-a" << Words{{"SS", 0x1000}} << "GISLCtrlerLab" << "P Controller";
        QTest::newRow("BP 5 filter") << "JN1-a" << Words{{"BP", 5}} << "GISLFilterLab" << "Antiresonance Filter";
        QTest::newRow("BP 5 bandwidth") << "JN1-a" << Words{{"BP", 5}} << "GISLBDWidthLab" << "High Bandwidth";
        // The two I2t rows differ only in bit 0x08 of "SS": set means fusing, clear means
        // limiting.
        QTest::newRow("I2t fusing") << "JN1-a" << Words{{"SS", 0x448}} << "GICLI2tModTLab" << "Fusing";
        QTest::newRow("I2t limiting") << "JN1-a" << Words{{"SS", 0x440}} << "GICLI2tModTLab" << "Limiting";
    }

    void refreshShowsTheDriveValues()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        useDrive(kind, words);
        open();
        QCOMPARE(text(control), shown);
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(u'|')));
    }

    void numbersUseAPointInACommaLocale()
    {
        // Copies the default locale in force, so that it can be put back after the window has
        // formatted its numbers.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        useDrive(QStringLiteral("JN1-a"), {{"AF", 10923}, {"TL", 2500}});
        open();
        // Restored before the comparisons, because a failing QCOMPARE returns from the function at
        // once and would otherwise leave the German default to later tests.
        QLocale::setDefault(saved);
        QCOMPARE(text("MPramCFLAFTxt"), QStringLiteral("0.5"));
        QCOMPARE(text("SpLimAccTxt"), QStringLiteral("1.25"));
    }

    void limitsGoToTheStatusWindowWithTheirUnit()
    {
        // "IN" 16384 is half of full scale, hence 2.55 A out of 5.1 A; the rated value keeps two
        // decimals where the maximum shows one.
        useDrive(QStringLiteral("WY1-a"), {{"IZ", 0x13}, {"IM", 32767}, {"IN", 16384}, {"VL", 1536}});
        open();
        QCOMPARE(ui->maxCurrent, QStringLiteral("5.1 A"));
        QCOMPARE(ui->ratedCurrent, QStringLiteral("2.55 A"));
        QCOMPARE(ui->maxSpeed, QStringLiteral("2810 rpm"));
        QCOMPARE(drive().MaxSpeedRpm, 2810);
        // A second drive within one test needs the windows unloaded and the shared state replaced
        // by a fresh one; otherwise the second open() would start from what the first drive left.
        unloadWindows();
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
        useDrive(QStringLiteral("JN1-a"), {{"IM", 16384}, {"IN", 8192}});
        open();
        QCOMPARE(ui->maxCurrent, QStringLiteral("50.0 %Imax"));
        QCOMPARE(ui->ratedCurrent, QStringLiteral("25.0 %Imax"));
    }

    void divisionRatioSelectsItsButton_data()
    {
        // "DR" is an exponent, while the row names give the resulting ratio: 0 is 1, 2 is 4, 3 is
        // 8.
        QTest::addColumn<int>("dr");
        QTest::addColumn<QString>("button");
        QTest::newRow("1") << 0 << "ResCodRatio0Btn";
        QTest::newRow("4") << 2 << "ResCodRatio2Btn";
        QTest::newRow("8") << 3 << "ResCodRatio3Btn";
        // An empty name matches none of the four buttons, so the loop below expects each of them
        // to be unchecked.
        QTest::newRow("5 selects none") << 5 << "";
    }

    void divisionRatioSelectsItsButton()
    {
        QFETCH(int, dr);
        QFETCH(QString, button);
        useDrive(QStringLiteral("JN2-a"), {{"RC", 4096}, {"DR", dr}});
        ParSetupFrmOpt &w = open();
        for (QRadioButton *b : {w.ResCodRatio0Btn, w.ResCodRatio1Btn, w.ResCodRatio2Btn, w.ResCodRatio3Btn})
            QCOMPARE(b->isChecked(), b->objectName() == button);
    }

    void refusedReadKeepsThePreviousValue()
    {
        useDrive(QStringLiteral("JN1-a"), {{"VL", 1536}});
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.GIAIMaxSpTLab->text(), QStringLiteral("2810 rpm"));
        // Must follow open(): the first refresh has to succeed and fill the image with 1536 before
        // the simulator starts to refuse "VL".
        CommErrorsQuiet();   // the refusal is not the subject here
        sim->faults().rejected.insert(QStringLiteral("VL"));
        // Changing the value as well makes the test decisive: had the read gone through, the label
        // would show 3600 rpm, not 2810.
        sim->setValue(QStringLiteral("VL"), 1966);
        qint32 speed = 4;
        w.RefreshParamInfo(speed);
        QCOMPARE(drive().ParamVL, qint16(1536));
        QCOMPARE(w.GIAIMaxSpTLab->text(), QStringLiteral("2810 rpm"));
        QCOMPARE(w.SpLimRatdSpTxt->text(), QStringLiteral("2810"));
    }

    void terminalIsEmptiedAboveItsLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("clears");
        // The limit is inclusive: 1024 characters stay and one more empties the terminal.
        QTest::newRow("1024 stays") << 1024 << 0;
        QTest::newRow("1025 emptied") << 1025 << 1;
    }

    void terminalIsEmptiedAboveItsLimit()
    {
        QFETCH(int, length);
        QFETCH(int, clears);
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        // Reset after opening, so that only the refresh below is counted. That refresh uses mask
        // 0, so the check does not depend on any page being chosen.
        ui->terminalClears = 0;
        ui->terminalLength = length;
        qint32 none = 0;
        w.RefreshParamInfo(none);
        QCOMPARE(ui->terminalClears, clears);
        // The refresh must leave the window with its normal pointer when it returns.
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    }

    // ---- guards: what setting the controls from the drive must not do -------------------

    void refreshSetsControlsWithoutDriveWrites()
    {
        // The drive holds a CTP sensor and a position controller: the refresh selects the
        // matching options with the sensor and controller clicks disarmed.
        useDrive(QStringLiteral("WY1-a"), {{"HW", 0x1001}, {"SS", 0x0C48}});
        ParSetupFrmOpt &w = open();
        QVERIFY(w.SMCTPBtn->isChecked());
        QVERIFY(w.SMMPCTPBtn->isChecked());
        QVERIFY(w.AtuneCtrlPosBtn->isChecked());
        // Covers the whole log including the opening refresh. A bare "HW" is a read and allowed;
        // "HW" followed by digits would be a write. The four M commands must not occur, since
        // selecting a controller option from code must not act like a user's click.
        for (const QString &c : sim->commands()) {
            QVERIFY2(!c.startsWith(QLatin1String("HW")) || c == QLatin1String("HW"), qPrintable(c));
            QVERIFY2(!QStringList({"MU", "MV", "MW", "MI"}).contains(c), qPrintable(c));
        }
        // Both guards have to be armed again afterwards; left disarmed, real clicks on the
        // controller or sensor options would no longer reach the drive.
        QVERIFY(drive().ControllerClicksArmed);
        QVERIFY(w.state().CTNPClickConfirm);
    }

    void controllerClickSendsAndRefreshesTheServoLoop()
    {
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        // Drops the opening traffic, so that the first entry is the command caused by the click.
        sim->clearReceived();
        w.AtuneCtrlPBtn->click();
        const QStringList sent = sim->commands();
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.first(), QStringLiteral("MU"));
        // After the controller command the servo-loop page is read back: "SS" plus the same group
        // that ends the family 0 list of the full refresh.
        QCOMPARE(readsOf(sent.mid(1)), (QStringList{"SS", "BP", "FI", "FC", "FR", "FI", "KP", "KI", "KE"}));
    }

    void temperatureSensorClickWritesTheOptionWord()
    {
        useDrive(QStringLiteral("WY1-a"), {{"HW", 0x0001}});
        ParSetupFrmOpt &w = open();
        sim->clearReceived();
        w.SMCTPBtn->click();
        // The option word is read first and written back with one bit added: 0x0001 with 0x1000
        // gives "HW1001". Bit 0 must survive, since other settings share the word.
        QCOMPARE(sim->commands(), (QStringList{"HW", "HW1001"}));
        QVERIFY(w.SMMPCTPBtn->isChecked());
    }

    void intervalOptionsFollowEachOtherAndSendTheirCode()
    {
        useDrive(QStringLiteral("JN2-a"), {{"RR", 2}});
        ParSetupFrmOpt &w = open();
        QVERIFY(w.AtuneTime2Btn->isChecked());
        QVERIFY(w.SLAFCPTime2Btn->isChecked());
        sim->clearReceived();
        w.AtuneTime1Btn->click();
        // Exactly one command is expected. The second option group is set from code to follow the
        // first, and that must not send "RR1" again.
        QCOMPARE(sim->commands(), QStringList{"RR1"});
        QVERIFY(w.SLAFCPTime1Btn->isChecked());
    }

    // ---- gains ---------------------------------------------------------------------------

    void gainRowsShowEngineeringValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        // For the "KP", "KI", "KE" and "KC" rows the slider spreads a 16-bit word over 10000
        // positions: 640 × 10000 / 65536 = 97.7, so 98. "KG" uses ten positions per unit and "FD"
        // one per count.
        QTest::addColumn<int>("slider");
        // The shown value has its own scale, independent of the slider: 100 / 16 = 6.25 for "KP",
        // 640 / 256 = 2.5 for "KI", 1000 / 65536 = 0.0153 for "KE".
        QTest::newRow("KP 100") << "JN1-a" << Words{{"KP", 100}} << 0 << "6.25" << 15;
        QTest::newRow("KI 640") << "JN1-a" << Words{{"KI", 640}} << 1 << "2.5" << 98;
        QTest::newRow("KE 1000 speed drive") << "JN1-a" << Words{{"KE", 1000}} << 5 << "0.0153" << 153;
        // The same word sits in row 2 here and in row 5 on the speed drive, so a row index means
        // nothing without the drive kind.
        QTest::newRow("KE 1000 positioner") << "JN1-m" << Words{{"KE", 1000}} << 2 << "0.0153" << 153;
        QTest::newRow("KG 25") << "WY1-a" << Words{{"KG", 25}} << 5 << "25" << 250;
        QTest::newRow("KC 64") << "JN2-a" << Words{{"KC", 64}} << 4 << "4.0" << 10;
        QTest::newRow("FD 2500") << "WY1-a" << Words{{"FD", 2500}} << 9 << "2.5" << 2500;
    }

    void gainRowsShowEngineeringValues()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(int, slider);
        useDrive(kind, words);
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.SLAFCPGainsTxt[row]->text(), shown);
        QCOMPARE(w.SLAFCPGainsHScrl[row]->value(), slider);
        // The remembered position must agree with the slider after a refresh, or a later
        // comparison with it would take the refresh for a movement by the user.
        QCOMPARE(w.state().GainSliderLastValues[row], double(slider));
        // Sending has to be enabled again once the sliders have been set from the drive.
        QVERIFY(w.SLGainsSend);
    }

    void sliderKeepsItsPositionBeyondItsRange()
    {
        // "KG" 1500 is above what the slider holds (10000 positions of 0.1).
        useDrive(QStringLiteral("WY1-a"), {{"KG", 700}});
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.SLAFCPGainsHScrl[5]->value(), 7000);
        sim->setValue(QStringLiteral("KG"), 1500);
        w.ShowControllerGains();
        QCOMPARE(w.SLAFCPGainsTxt[5]->text(), QStringLiteral("1500"));
        // 1500 would need position 15000. The text follows the drive, while the slider stays at
        // the 7000 it got from 700 and is not clamped to its end.
        QCOMPARE(w.SLAFCPGainsHScrl[5]->value(), 7000);
    }

    void errorFilterShowsHertz_data()
    {
        QTest::addColumn<int>("fi");
        QTest::addColumn<QString>("shown");
        // Both rows fit f = -ln(FI / 65536) / (2π × 0.5 ms): 61545 / 65536 is 0.939, whose
        // logarithm of -0.0628 gives 20 Hz.
        QTest::newRow("61545 is 20 Hz") << 61545 << "20";
        QTest::newRow("2832 is 1000 Hz") << 2832 << "1000";
        // Zero has no logarithm, so the field is not written and keeps the 77 placed there by the
        // test.
        QTest::newRow("0 leaves the field") << 0 << "77";
    }

    void errorFilterShowsHertz()
    {
        QFETCH(int, fi);
        QFETCH(QString, shown);
        useDrive(QStringLiteral("JN1-a"), {{"FI", fi}});
        ParSetupFrmOpt &w = open();
        w.SLCPErrLowPFTxt->setText(QStringLiteral("77"));
        w.ShowControllerGains();
        QCOMPARE(w.SLCPErrLowPFTxt->text(), shown);
    }


    // ---- feedback sensor preselection ----------------------------------------------------

    void feedbackSelectionFollowsTheSensorWords_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::addColumn<int>("fb");
        QTest::addColumn<int>("mt");
        QTest::addColumn<int>("ca");
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("stepper");          // -1 untouched, 0 cleared, 1 set
        QTest::addColumn<int>("encoderEnabled");   // -1 untouched
        // Bit 0x8000 of "CA" stands for stepper emulation. With it set, no encoder input is
        // chosen, hence the empty name; the next row has it clear and expects the TTL input.
        QTest::newRow("tracks, stepper") << true << 0 << 1 << 0x8010 << "Opt_SinCosTrackSelect" << "" << 1 << -1;
        QTest::newRow("tracks, TTL") << true << 0 << 1 << 0 << "Opt_SinCosTrackSelect" << "Opt_TTLIncr" << -1 << -1;
        QTest::newRow("newer resolver") << true << 0 << 0 << 0x12 << "Opt_ResolverSelect" << "Opt_SINCOSIncr120HES" << 0 << 1;
        // 0x8118 is the EnDat value 0x118 with the stepper bit added. For an encoder that bit must
        // leave the stepper and enable settings untouched.
        QTest::newRow("newer encoder ignores stepper") << true << 1 << 0 << 0x8118 << "Opt_EncoderSelect" << "Opt_Endat"
                                                       << -1 << -1;
        QTest::newRow("older resolver, stepper") << false << 0 << 0 << 0x8000 << "Opt_ResolverSelect" << "Opt_TTLIncr"
                                                 << 1 << 0;
        QTest::newRow("older resolver") << false << 0 << 0 << 0 << "Opt_ResolverSelect" << "Opt_TTLIncr" << 0 << 1;
        QTest::newRow("older encoder") << false << 1 << 5 << 0x218 << "Opt_EncoderSelect" << "Opt_Hiperface" << -1 << -1;
        // 0x118 is EnDat and 0x218 Hiperface; 0x318 is neither, so the encoder is selected without
        // an input.
        QTest::newRow("other serial protocol") << false << 1 << 0 << 0x318 << "Opt_EncoderSelect" << "" << -1 << -1;
    }

    void feedbackSelectionFollowsTheSensorWords()
    {
        QFETCH(bool, newer);
        QFETCH(int, fb);
        QFETCH(int, mt);
        QFETCH(int, ca);
        QFETCH(QString, sensor);
        QFETCH(QString, input);
        QFETCH(int, stepper);
        QFETCH(int, encoderEnabled);
        DriveState s;
        s.Family2Type12 = true;
        s.ParamVE = newer ? 0x1200 : 0x1100;
        s.ParamFB = fb;
        s.ParamMT = mt;
        s.ParamCA = ca;
        const FeedbackSelection f = feedbackSelectionOf(s);
        QCOMPARE(f.sensor, sensor);
        QCOMPARE(f.encoderInput, input);
        // The optional tests true when it holds a value, even if that value is false. So a held
        // false gives 0, and only an empty optional gives -1, meaning the control is to be left
        // alone.
        QCOMPARE(f.stepperEmulation ? int(*f.stepperEmulation) : -1, stepper);
        QCOMPARE(f.encoderSelectEnabled ? int(*f.encoderSelectEnabled) : -1, encoderEnabled);
    }

    void serialEncodersNeedRecentFirmware_data()
    {
        QTest::addColumn<int>("type");   // 12, 3 or 8: the newer family-2 flag set
        QTest::addColumn<int>("ve");
        QTest::addColumn<bool>("refused");
        // 0x2947 and 0x2948 are adjacent, so for type 8 the last hex digit takes part in the
        // comparison.
        QTest::newRow("type 8 0x2947") << 8 << 0x2947 << true;
        QTest::newRow("type 8 0x2948") << 8 << 0x2948 << false;
        QTest::newRow("type 3 0x1160") << 3 << 0x1160 << false;
        QTest::newRow("type 3 0x1150") << 3 << 0x1150 << true;
        // For type 12 acceptance does not simply rise with the version: 0x1143 and 0x11CC pass,
        // while 0x11BC between them is refused. A single lower bound would break one of these
        // rows. The row names leave out the last digit of the value.
        QTest::newRow("type 12 0x1140") << 12 << 0x1143 << false;
        QTest::newRow("type 12 0x11C0") << 12 << 0x11CC << false;
        QTest::newRow("type 12 0x11B0") << 12 << 0x11BC << true;
        QTest::newRow("type 12 0x1200") << 12 << 0x120C << false;
        QTest::newRow("no newer flag") << 0 << 0x0100 << false;
    }

    void serialEncodersNeedRecentFirmware()
    {
        QFETCH(int, type);
        QFETCH(int, ve);
        QFETCH(bool, refused);
        DriveState s;
        s.Family2Type12 = type == 12;
        s.Family2Type3 = type == 3;
        s.Family2Type8 = type == 8;
        s.ParamVE = ve;
        QCOMPARE(firmwareRefusesSerialEncoders(s), refused);
    }

    void incompatibleSensorIsWarnedAbout_data()
    {
        QTest::addColumn<QString>("kind");
        // The casts in the rows are needed because Qt Test checks the streamed type against the
        // column type, and a plain int literal would not match qint64.
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<int>("ca");
        QTest::addColumn<bool>("warned");
        // The version has digits above its low 16 bits, and only 0x2938 may count: compared as a
        // whole, 0x72938 would exceed 0x2948 and the warning would be missed.
        QTest::newRow("type 8 0x2938 EnDat") << "WY1-dn" << qint64(0x00072938) << 0x118 << true;
        QTest::newRow("type 8 0x2998 EnDat") << "WY1-dn" << qint64(0x00072998) << 0x118 << false;
        QTest::newRow("type 3 0x1163 Hiperface") << "WY1-k" << qint64(0x1163) << 0x218 << false;
        QTest::newRow("type 3 0x1153 Hiperface") << "WY1-k" << qint64(0x1153) << 0x218 << true;
        // The firmware is as old as in the row above, but SinCos is not a serial encoder, so
        // nothing is reported.
        QTest::newRow("type 3 0x1153 SinCos") << "WY1-k" << qint64(0x1153) << 0x10 << false;
    }

    void incompatibleSensorIsWarnedAbout()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, ve);
        QFETCH(int, ca);
        QFETCH(bool, warned);
        useDrive(kind, {{"VE", ve}, {"FB", 1}, {"CA", ca}});
        ShowFeedbackSensorSelection();
        QWidget *dialog = &Frm_Feedback::instance();
        // The call only sets up the dialog's options and must not show it. The encoder option is
        // selected even when the warning appears.
        QVERIFY(dialog->isHidden());
        QVERIFY(checked(dialog, "Opt_EncoderSelect"));
        if (warned) {
            QCOMPARE(boxes->boxes.size(), 1);
            const MsgBoxRecord &b = boxes->boxes.first();
            QCOMPARE(b.text, QStringLiteral("The selected feedback sensor is not compatible with the connected drive!"));
            QCOMPARE(b.title, QStringLiteral("Velastro  -  Parameters Loading"));
            QCOMPARE(b.icon, MsgIcon::Critical);
            QCOMPARE(b.buttons, MsgButtons::Ok);
        } else {
            QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(u'|')));
        }
    }

    void olderFamiliesAreNeverWarned()
    {
        useDrive(QStringLiteral("JN2-a"), {{"FB", 1}, {"CA", 0x118}});
        ShowFeedbackSensorSelection();
        QVERIFY(checked(&Frm_Feedback::instance(), "Opt_Endat"));
        QVERIFY(boxes->boxes.isEmpty());
        // This family is asked for "FB" and "CA" only, with no "MT". The EnDat value that could
        // trigger the warning on family 2 drives just selects its option here.
        QCOMPARE(readsOf(sim->commands()), (QStringList{"FB", "CA"}));
    }

    void refreshOfANewerDrivePreselectsTheDialog()
    {
        useDrive(QStringLiteral("WY1-pm"));   // "FB" 0, "MT" 1: SinCos tracks
        open();
        // Checked before instance() is used, so that the test proves the refresh itself loaded the
        // dialog.
        QVERIFY(Frm_Feedback::isLoaded());
        QVERIFY(Frm_Feedback::instance().isHidden());
        QVERIFY(checked(&Frm_Feedback::instance(), "Opt_SinCosTrackSelect"));
        QVERIFY(checked(&Frm_Feedback::instance(), "Opt_TTLIncr"));
    }
};

// Lets the test runner create the class without seeing its declaration. The object has no parent,
// so its lifetime is up to the caller.
QObject *makeRefreshTests() { return new TstRefresh; }

#include "tst_refresh.moc"
