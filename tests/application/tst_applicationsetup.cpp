// The drive application window against the simulated application drives: its load by drive
// kind, the refresh on the wire, each page's checks and writes, the detection mode sent at
// the click, the absolute encoder display and its two commands, and the second-sensor page.
#include "PositionerFixture.h"

#include "application/ApplicationSetup.h"
#include "link/DriveCommands.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace quorra;
using namespace quorra::test;

namespace {
const QString kSuccess = QStringLiteral("Procedure successfully executed.");
const QString kValidity = QStringLiteral("Velastro  -  Parameter validity");

// Builds the whole text of a range error from its first sentence. The dead band and scaling factor
// messages do not carry this addition about the decimal symbol, so their tests compare plain
// strings.
QString validity(const QString &first)
{
    return first + QStringLiteral("\r\nThe value must contain \".\" as decimal symbol but no digit discrimination.\r\n"
                                  "(Ex: 1234.78).");
}

// The commands up to the refresh's first read ("AX" or, on a type-12 drive, "SP").
QStringList beforeRefresh(const QStringList &commands, const QString &firstRead)
{
    // The match is on the whole command, so a write such as "SP1388" does not end the list where
    // the bare read "SP" does. The read itself is left out, and without it the whole list comes
    // back.
    QStringList out;
    for (const QString &c : commands) {
        if (c == firstRead)
            break;
        out << c;
    }
    return out;
}
} // namespace

// Each test first sets up a drive with useDrive, then loads the window, acts on its controls and
// compares the commands that reached the simulator, the message boxes and the drive state. The
// order matters: the window fills itself from the drive while it loads.
class TstApplicationSetup : public PositionerFixture {
    Q_OBJECT

    ApplicationSetup &openApplication()
    {
        // Loading the window already reads from the drive. The wire is cleared afterwards, so that
        // a test sees only what its own clicks send; tests that check the load's reads call
        // instance() directly.
        ApplicationSetup &w = ApplicationSetup::instance();
        w.show();
        sim()->clearReceived();
        return w;
    }

    // The indexes are returned as strings so that they compare directly with the string lists of
    // the data rows.
    QStringList visibleTabs(const ApplicationSetup &w) const
    {
        QStringList tabs;
        for (int i = 0; i < w.DriveAppSetupSSTab->count(); ++i) {
            if (w.DriveAppSetupSSTab->isTabVisible(i))
                tabs << QString::number(i);
        }
        return tabs;
    }

    // Hides the fixture's function of the same name, which takes the positioner window. Enabled
    // and visible are separate states: a hidden tab still counts here when it is enabled.
    QStringList enabledTabs(const ApplicationSetup &w) const
    {
        QStringList tabs;
        for (int i = 0; i < w.DriveAppSetupSSTab->count(); ++i) {
            if (w.DriveAppSetupSSTab->isTabEnabled(i))
                tabs << QString::number(i);
        }
        return tabs;
    }

    // What a successful Ok leaves behind: page 0 in front, all tabs enabled again, the parameters
    // marked as modified and the EEPROM mark cleared exactly once. A test that presses Ok several
    // times must empty ui->eeprom in between, and earlier boxes must be cleared. A failed check
    // returns from this helper only, not from the calling test.
    void verifyBackOnTheOverview(const ApplicationSetup &w)
    {
        QCOMPARE(w.DriveAppSetupSSTab->currentIndex(), 0);
        QCOMPARE(enabledTabs(w).size(), 9);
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
    // The window goes first, because tearDownRun takes away the interface double and the link
    // under it. No event loop runs here, so the deferred deletion is delivered by hand; otherwise
    // the window could live on into the next test.
    void cleanup()
    {
        ApplicationSetup::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tearDownRun();
    }

    // ---- load --------------------------------------------------------------------------------

    void loadByDriveKind_data()
    {
        // "tabs" lists the visible pages, "titles" the captions of overview slots 1 to 4, where an
        // empty caption means a slot without a page. The two flags tell whether the absolute
        // detection option and the feedback switch are offered.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<bool>("detection");
        QTest::addColumn<bool>("feedbackSwitch");
        const QString can = QStringLiteral("CAN bus communication"), res = QStringLiteral("Position resolution"),
                      fe = QStringLiteral("Position following error"), ss = QStringLiteral("Second position sensor");
        QTest::newRow("family-2 type 3") << "WY1-k" << QStringList{"0", "1", "2", "3", "4"}
                                         << QStringList{can, res, fe, ss} << "Position resolution (256-4000000)"
                                         << "Position following error threshold (0-65535)" << true << true;
        // Without a CAN bus page both tab 1 and the caption of slot 1 are missing; in the two rows
        // below the same holds for page 4 and the second sensor.
        QTest::newRow("family-2 type 12") << "WY1-a" << QStringList{"0", "2", "3", "4"} << QStringList{"", res, fe, ss}
                                          << "Position resolution (400-4000000)"
                                          << "Position following error threshold (0-65535)" << true << false;
        QTest::newRow("family 0") << "JN1-k" << QStringList{"0", "1", "2", "3"} << QStringList{can, res, fe, ""}
                                  << "Position resolution (256-32768)" << "Position following error threshold (0-32767)"
                                  << false << false;
        QTest::newRow("family 1") << "JN2-k" << QStringList{"0", "1", "2", "3"} << QStringList{can, res, fe, ""}
                                  << "Position resolution (400-4000000)"
                                  << "Position following error threshold (1-4000000)" << true << false;
    }

    void loadByDriveKind()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, titles);
        QFETCH(QString, resolution);
        QFETCH(QString, threshold);
        QFETCH(bool, detection);
        QFETCH(bool, feedbackSwitch);
        useDrive(kind);
        ApplicationSetup &w = openApplication();
        QCOMPARE(visibleTabs(w), tabs);
        // The window comes up on the Scaling page with every tab enabled.
        QCOMPARE(w.DriveAppSetupSSTab->currentIndex(), 2);
        // All nine tabs are enabled although at most five are visible, since hiding a tab leaves
        // its enabled state alone.
        QCOMPARE(enabledTabs(w).size(), 9);
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(w.Lbl_Cadre[i]->text(), titles[i - 1]);
            // isHidden() tells whether the button itself was hidden. isVisible() would be false
            // for every button here, because the overview that carries them is not the current
            // page.
            QCOMPARE(!w.Cmd_Modify[i]->isHidden(), !titles[i - 1].isEmpty());
            QCOMPARE(w.Cmd_Modify[i]->isEnabled(), !titles[i - 1].isEmpty());
        }
        for (int i = 5; i <= 8; ++i)
            QVERIFY(w.Cmd_Modify[i]->isHidden());
        QCOMPARE(w.SPPosResolLab->text(), resolution);
        QCOMPARE(w.SpLimFolowELab->text(), threshold);
        QCOMPARE(!w.SPAbsDetectOpt->isHidden(), detection);
        QCOMPARE(!w.EnableSecondSensorChk->isHidden(), feedbackSwitch);
        QVERIFY2(boxes()->boxes.isEmpty(), qPrintable(boxes()->texts().join(u'|')));
    }

    // A type-12 drive puts its used slots first: 2, 3, 4, then the empty slot 1.
    void typeTwelveSlotOrder_data()
    {
        // "order" gives the slots from left to right. Bit 15 of "CA" (0x8000) means that there is
        // no second sensor.
        QTest::addColumn<qint64>("ca");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("second sensor") << qint64(0) << QList<int>{2, 3, 4, 1};
        QTest::newRow("no second sensor") << qint64(0x8000) << QList<int>{1, 2, 3, 4};
    }

    void typeTwelveSlotOrder()
    {
        QFETCH(qint64, ca);
        QFETCH(QList<int>, order);
        useDrive(QStringLiteral("WY1-a"), Words{{"CA", ca}});
        ApplicationSetup &w = openApplication();
        // The slots lie on the overview, while the window opens on page 2. The page is brought up
        // and pending events are handled, so that any outstanding layout is done before positions
        // are read.
        w.DriveAppSetupSSTab->setCurrentIndex(0);
        QCoreApplication::processEvents();
        // Comparing neighbours is enough to prove the whole order: for 2, 3, 4, 1 it checks 2
        // before 3, 3 before 4 and 4 before 1.
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(w.slotFrame[order[i - 1]]->x() < w.slotFrame[order[i]]->x(), qPrintable(QString::number(i)));
        // With no second sensor page 4 goes as well, so slots 1 and 4 are both empty and the slots
        // keep their numeric order.
        if (ca & 0x8000) {
            QCOMPARE(visibleTabs(w), QStringList({"0", "2", "3"}));
            QCOMPARE(w.Lbl_Cadre[4]->text(), QString());
            QVERIFY(w.Cmd_Modify[1]->isHidden());
            QVERIFY(w.Cmd_Modify[4]->isHidden());
        }
    }

    // A type-12 drive with "VE" bit 18 has the second-sensor feedback switch: the refresh reads
    // "IF" and the Scaling page's Ok writes its bit 0.
    void typeTwelveFeedbackSwitchByVersionBit()
    {
        // 0x4156C contains 0x40000, which is bit 18. "IF" starts as 0x2001, so its bit 0 shows the
        // box ticked.
        useDrive(QStringLiteral("WY1-a"), Words{{"VE", 0x4156C}, {"IF", 0x2001}});
        sim()->clearReceived();
        ApplicationSetup &w = openApplication();
        QVERIFY(!w.EnableSecondSensorChk->isHidden());
        QVERIFY(w.EnableSecondSensorChk->isChecked());
        w.Cmd_Modify[2]->click();
        w.EnableSecondSensorChk->click();
        w.Cmd_DAS_Ok->click();
        // The click unticks the box, so only bit 0 goes: 0x2001 becomes 0x2000. The bare "IF"
        // before the write fetches the current word, from which the other bits are kept. The
        // untouched resolution goes back as 0x1388, which is 5000.
        QCOMPARE(beforeRefresh(wire(), QStringLiteral("SP")), QStringList({"SP1388", "BM0", "IF", "IF2000"}));
        verifyBackOnTheOverview(w);
    }

    // The family-0 application drive of version &H20583 has no CAN bus state.
    void canStateRowByVersion_data()
    {
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<bool>("shown");
        QTest::newRow("20583") << qint64(0x20583) << false;
        QTest::newRow("0453") << qint64(0x0453) << true;
    }

    void canStateRowByVersion()
    {
        QFETCH(qint64, ve);
        QFETCH(bool, shown);
        useDrive(QStringLiteral("JN1-k"));
        // Set after useDrive, which fills the drive state from the simulator. Only the program's
        // copy of the version changes; the refresh does not read "VE", so the value stays until
        // the window has used it.
        drive().ParamVE = qint32(ve);
        ApplicationSetup &w = openApplication();
        QCOMPARE(!w.Lbl_CANState->isHidden(), shown);
        QCOMPARE(!w.Lbl_CANStateVal->isHidden(), shown);
        QVERIFY(w.Lbl_BaudRate->isHidden());   // family 0: no baud rate row
    }

    void refreshReadsInOrder()
    {
        // The words differ from each other, so that a value landing in the wrong field shows up.
        useDrive(QStringLiteral("WY1-k"), Words{{"AX", 12}, {"TS", 1500}, {"PY", 0x200}, {"SP", 70000}, {"BM", 7},
                                               {"IF", 0x2001}, {"ET", 300}, {"IT", 0}, {"KF", 4}});
        sim()->clearReceived();
        // Not openApplication(), which would clear the very reads compared next.
        ApplicationSetup &w = ApplicationSetup::instance();
        // The reads follow the pages: bus words, then scaling, threshold and second sensor. "IF"
        // comes twice because two pages use it. The leading "CA" belongs to the load; a later
        // refresh starts at "AX", which is why the other tests cut the wire there.
        QCOMPARE(wire(), QStringList({"CA", "AX", "TS", "PY", "SP", "BM", "IF", "ET", "IT", "CA", "FB", "KF", "EF", "IF"}));
        QCOMPARE(w.Lbl_AdressVal->text(), QStringLiteral("12"));
        QCOMPARE(w.SPCANcycleTimeTxt->text(), QStringLiteral("1500"));
        QCOMPARE(w.Lbl_BaudRateVal->text(), QStringLiteral("250 Kb"));
        QVERIFY(!w.Lbl_BaudRateVal->isHidden());
        QCOMPARE(w.SPPosResolTxt->text(), QStringLiteral("70000"));
        QCOMPARE(w.Txt_DeadBand->text(), QStringLiteral("7"));
        QVERIFY(w.EnableSecondSensorChk->isChecked());
        QCOMPARE(w.SpLimFolowETxt->text(), QStringLiteral("300"));
        // "IT" 0 selects the absolute mode; the detection test below starts from 5 and finds the
        // relative one.
        QVERIFY(w.SPAbsDetectOpt->isChecked());
        QCOMPARE(w.Lbl_InputType->text(), QStringLiteral("Resolver input"));
        QCOMPARE(w.PosScalingFactorTxt->text(), QStringLiteral("4"));
        // A resolver input: the second sensor's encoder boxes are hidden.
        QVERIFY(w.PulsesInterpolChk->isHidden());
        QVERIFY(w.ReversedWiringChk->isHidden());
        QVERIFY(!w.ReversePosChk->isHidden());
        QCOMPARE(w.Lbl_AbsolutePosition->isEnabled(), false);   // no absolute encoder: inactive
    }

    // Every page of every kind passes with the values its drive holds and writes them back.
    void everyPageOkOnEveryKind_data()
    {
        QTest::addColumn<QString>("kind");
        // Values go out in hexadecimal: BB8 is 3000, 1388 is 5000 and 64 is 100. A bare "IF" in a
        // list is the read that precedes the write of the changed word.
        QTest::addColumn<QList<QStringList>>("writes");   // tabs 1 to 4; empty: no such page
        QTest::newRow("family-2 type 3") << "WY1-k"
                                         << QList<QStringList>{{"TS0"}, {"SPBB8", "BM0", "IF", "IF2000"}, {"ET64"},
                                                               {"KF1", "IF", "IF2000"}};
        QTest::newRow("family-2 type 12") << "WY1-a"
                                          << QList<QStringList>{{}, {"SP1388", "BM0"}, {"ET64"},
                                                                {"KF1", "IF", "IF2000", "IC0"}};
        QTest::newRow("family 0") << "JN1-k" << QList<QStringList>{{"TS0"}, {"SPBB8", "BM0"}, {"ET64"}, {}};
        QTest::newRow("family 1") << "JN2-k" << QList<QStringList>{{"TS0"}, {"SPBB8", "BM0"}, {"ET64"}, {}};
    }

    void everyPageOkOnEveryKind()
    {
        QFETCH(QString, kind);
        QFETCH(QList<QStringList>, writes);
        useDrive(kind, Words{{"ET", 100}, {"KF", 1}});
        ApplicationSetup &w = openApplication();
        // A drive without the CAN bus page has no "AX" read, so its refresh starts at "SP".
        const QString firstRead = w.DriveAppSetupSSTab->isTabVisible(1) ? QStringLiteral("AX") : QStringLiteral("SP");
        for (int tab = 1; tab <= 4; ++tab) {
            QCOMPARE(w.DriveAppSetupSSTab->isTabVisible(tab), !writes[tab - 1].isEmpty());
            if (writes[tab - 1].isEmpty())
                continue;
            // Everything verifyBackOnTheOverview checks is reset for each page; otherwise the
            // previous page's result would satisfy the flag check and add a second entry to the
            // EEPROM list.
            sim()->clearReceived();
            ui->eeprom.clear();
            drive().ParametersModified = false;
            // Nothing is edited between the two clicks, so the page must accept and send back just
            // what the drive gave it.
            w.Cmd_Modify[tab]->click();
            w.Cmd_DAS_Ok->click();
            QCOMPARE(beforeRefresh(wire(), firstRead), writes[tab - 1]);
            verifyBackOnTheOverview(w);
        }
    }

    // ---- the pages' Ok -------------------------------------------------------------------------

    void cycleTimeIsRoundedToEven_data()
    {
        // A half goes to the even neighbour: 100.5 becomes 100 (0x64) and 101.5 becomes 102
        // (0x66), where plain rounding up would give 101 for the first. 20000 (0x4E20) is the
        // highest value accepted.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("command");
        QTest::newRow("100.5") << "100.5" << "TS64";
        QTest::newRow("101.5") << "101.5" << "TS66";
        QTest::newRow("20000") << "20000" << "TS4E20";
    }

    void cycleTimeIsRoundedToEven()
    {
        QFETCH(QString, text);
        QFETCH(QString, command);
        useDrive(QStringLiteral("WY1-k"));
        ApplicationSetup &w = openApplication();
        w.Cmd_Modify[1]->click();
        // While a page is being edited the other tabs are disabled, so the user can leave it only
        // through Ok or Cancel.
        QCOMPARE(enabledTabs(w), QStringList{"1"});
        type(w.SPCANcycleTimeTxt, text);
        w.Cmd_DAS_Ok->click();
        // No stopped check: the write comes first, then the refresh.
        QCOMPARE(beforeRefresh(wire(), QStringLiteral("AX")), QStringList{command});
        verifyBackOnTheOverview(w);
    }

    void cycleTimeOutOfRange()
    {
        useDrive(QStringLiteral("JN2-k"));
        ApplicationSetup &w = openApplication();
        w.Cmd_Modify[1]->click();
        // One above the limit. The check must stop the write altogether, keep the page open for a
        // correction and leave the modified flag alone.
        type(w.SPCANcycleTimeTxt, QStringLiteral("20001"));
        w.Cmd_DAS_Ok->click();
        QCOMPARE(boxes()->texts(), QStringList{validity(QStringLiteral("CAN bus cycle time value is not valid (0-20000)."))});
        QCOMPARE(boxes()->boxes.first().title, kValidity);
        QCOMPARE(boxes()->boxes.first().icon, MsgIcon::Critical);
        QCOMPARE(wire(), QStringList());
        QCOMPARE(w.DriveAppSetupSSTab->currentIndex(), 1);
        QVERIFY(!drive().ParametersModified);
    }

    // Family 0: the resolution is checked against 256 and 32768 and read with the 16-bit mask.
    void scalingOkOnFamilyZero()
    {
        useDrive(QStringLiteral("JN1-k"), Words{{"BM", 3}});
        ApplicationSetup &w = openApplication();
        w.Cmd_Modify[2]->click();
        type(w.SPPosResolTxt, QStringLiteral("32769"));
        w.Cmd_DAS_Ok->click();
        QCOMPARE(boxes()->texts(), QStringList{validity(QStringLiteral("Position resolution value is not valid (256-32768)."))});
        QCOMPARE(wire(), QStringList());
        // The box of the failed try has to go, since the final check demands that none is
        // recorded.
        boxes()->clear();
        type(w.SPPosResolTxt, QStringLiteral("32768"));
        type(w.Txt_DeadBand, QStringLiteral("10.5"));
        w.Cmd_DAS_Ok->click();
        // The upper limit 32768 is 0x8000, and the dead band 10.5 is rounded to the even 10, sent
        // as A.
        QCOMPARE(beforeRefresh(wire(), QStringLiteral("AX")), QStringList({"SP8000", "BMA"}));
        verifyBackOnTheOverview(w);
        // This text comes from the refresh after the write. Read as a signed 16-bit number, 0x8000
        // would show as -32768.
        QCOMPARE(w.SPPosResolTxt->text(), QStringLiteral("32768"));
    }

    // Both fields bad: two boxes, resolution first; a valid dead band is in the image at once.
    void scalingShowsEveryFailedField()
    {
        useDrive(QStringLiteral("WY1-k"), Words{{"BM", 3}});
        ApplicationSetup &w = openApplication();
        w.Cmd_Modify[2]->click();
        // Each value is one step outside its range: 255 below 256 and 32768 above 32767. The
        // checks do not stop at the first failure, and a single bad field keeps both words off the
        // wire.
        type(w.SPPosResolTxt, QStringLiteral("255"));
        type(w.Txt_DeadBand, QStringLiteral("32768"));
        w.Cmd_DAS_Ok->click();
        QCOMPARE(boxes()->texts(),
                 QStringList({validity(QStringLiteral("Position resolution value is not valid (256-4000000).")),
                              "Dead band value is not correct. It must be between 0 and 32767"}));
        QCOMPARE(boxes()->boxes.at(0).title, kValidity);
        QCOMPARE(boxes()->boxes.at(1).title, QStringLiteral("Tormeda"));
        QCOMPARE(wire(), QStringList());
        boxes()->clear();
        // The resolution still holds 255, so this Ok fails too and the page stays open. The dead
        // band passes its own check, and ParamBM goes from 3 to 12 all the same.
        type(w.Txt_DeadBand, QStringLiteral("12"));
        w.Cmd_DAS_Ok->click();
        boxes()->clear();
        QCOMPARE(drive().ParamBM, 12);
        QCOMPARE(w.DriveAppSetupSSTab->currentIndex(), 2);
    }

    // The feedback switch: "IF" bit 0 from the box, the other bits as the drive holds them.
    void scalingOkWritesTheFeedbackSwitch()
    {
        useDrive(QStringLiteral("WY1-k"), Words{{"IF", 0x8020}});
        ApplicationSetup &w = openApplication();
        w.Cmd_Modify[2]->click();
        w.EnableSecondSensorChk->click();
        w.Cmd_DAS_Ok->click();
        // 0x8020 with bit 0 set gives 0x8021; bits 5 and 15 come from the word just read.
        QCOMPARE(beforeRefresh(wire(), QStringLiteral("AX")), QStringList({"SPBB8", "BM0", "IF", "IF8021"}));
        verifyBackOnTheOverview(w);
    }

    void safetyOkWritesTheThreshold()
    {
        useDrive(QStringLiteral("JN1-k"));
        ApplicationSetup &w = openApplication();
        w.Cmd_Modify[3]->click();
        // One above the family 0 limit of 32767. The second try uses 0, the lower end of the
        // range, which must pass.
        type(w.SpLimFolowETxt, QStringLiteral("32768"));
        w.Cmd_DAS_Ok->click();
        QCOMPARE(boxes()->texts(),
                 QStringList{validity(QStringLiteral("Position following error limit value is not valid (0-32767)."))});
        boxes()->clear();
        type(w.SpLimFolowETxt, QStringLiteral("0"));
        w.Cmd_DAS_Ok->click();
        QCOMPARE(beforeRefresh(wire(), QStringLiteral("AX")), QStringList{"ET0"});
        verifyBackOnTheOverview(w);
    }

    // The refresh's selection sends nothing; the click sends "IT" at once; Cancel keeps it.
    void detectionModeGoesToTheDriveAtTheClick()
    {
        useDrive(QStringLiteral("WY1-k"), Words{{"IT", 5}});
        ApplicationSetup &w = openApplication();
        QVERIFY(w.SPRelDetectOpt->isChecked());
        w.Cmd_Modify[3]->click();
        w.SPAbsDetectOpt->click();
        // The page's Ok has not been pressed yet, and the option alone does not count as a
        // modified parameter.
        QCOMPARE(wire(), QStringList{"IT0"});
        QVERIFY(!drive().ParametersModified);
        w.Cmd_DAS_Cancel->click();
        QVERIFY(w.SPAbsDetectOpt->isChecked());
        // Cancel does not restore the relative mode. Only the absence of this one command is
        // checked, as Cancel may put reads of its own on the wire.
        QVERIFY(!wire().contains(QStringLiteral("IT1")));
        QCOMPARE(w.DriveAppSetupSSTab->currentIndex(), 0);
        QCOMPARE(enabledTabs(w).size(), 9);
    }

    void overviewOkClosesWithoutReadingAndCancelReadsFirst()
    {
        useDrive(QStringLiteral("WY1-k"));
        {
            // The block ends the life of this reference together with the window, which the Ok
            // deletes. After it a new reference must be fetched.
            ApplicationSetup &w = openApplication();
            w.DriveAppSetupSSTab->setCurrentIndex(0);
            w.Cmd_DAS_Ok->click();
            QCOMPARE(wire(), QStringList());
            // Closing only schedules the deletion. The event is delivered here so that isLoaded()
            // can be checked at once.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!ApplicationSetup::isLoaded());
        }
        // The next reference loads it afresh, on the Scaling page.
        ApplicationSetup &w = openApplication();
        QCOMPARE(w.DriveAppSetupSSTab->currentIndex(), 2);
        w.DriveAppSetupSSTab->setCurrentIndex(0);
        w.Cmd_DAS_Cancel->click();
        // On the overview Ok closes without a command, while Cancel refreshes from the drive first
        // and closes then.
        QCOMPARE(wire().first(), QStringLiteral("AX"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ApplicationSetup::isLoaded());
    }

    // ---- the absolute encoder -------------------------------------------------------------------

    void encoderDisplayStates_data()
    {
        // "rl" picks the encoder kind, 1 and below being rotary and 2 linear in these rows. With
        // "fb" 0 the display depends on bit 0 of "ifWord"; with "fb" 1 it is active without that
        // bit.
        QTest::addColumn<qint64>("rl");
        QTest::addColumn<qint64>("nr");
        QTest::addColumn<qint64>("fb");
        QTest::addColumn<qint64>("ifWord");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("range");
        QTest::newRow("rotary, second sensor") << qint64(1) << qint64(16) << qint64(0) << qint64(1) << "active"
                                               << "Absolute position range = 65536.0 inc";
        // The 24000 equals 8 turns from "NR" times the resolution of 3000 in "SP". The row above,
        // on the second sensor, does not follow "SP": its 65536 is 16 times 4096.
        QTest::newRow("rotary, motor sensor") << qint64(0) << qint64(8) << qint64(1) << qint64(0) << "active"
                                              << "Absolute position range = 24000.0 inc";
        QTest::newRow("rotary, blocked") << qint64(1) << qint64(16) << qint64(0) << qint64(0) << "inactive"
                                         << "Absolute position range";
        QTest::newRow("linear, feedback on") << qint64(2) << qint64(0) << qint64(0) << qint64(1) << "linear" << "";
        QTest::newRow("linear, feedback off") << qint64(2) << qint64(0) << qint64(0) << qint64(0) << "linear blocked" << "";
        QTest::newRow("kind 3") << qint64(3) << qint64(16) << qint64(0) << qint64(1) << "inactive"
                                << "Absolute position range";
    }

    void encoderDisplayStates()
    {
        QFETCH(qint64, rl);
        QFETCH(qint64, nr);
        QFETCH(qint64, fb);
        QFETCH(qint64, ifWord);
        QFETCH(QString, state);
        QFETCH(QString, range);
        useDrive(QStringLiteral("WY1-k"), Words{{"CA", 0x18}, {"RL", rl}, {"NR", nr}, {"FB", fb}, {"IF", ifWord},
                                               {"SP", 3000}, {"KF", 1}, {"EF", 0}, {"RX", 1024}});
        ApplicationSetup &w = openApplication();
        // The state name carries two facts. "linear blocked" begins with "linear" but is not one
        // of the two active names, so it gives the linear arrangement with its controls disabled.
        const bool linear = state.startsWith(QLatin1String("linear"));
        const bool active = state == QLatin1String("active") || state == QLatin1String("linear");
        for (QWidget *c : std::initializer_list<QWidget *>{w.Lbl_AbsolutePosition, w.Lbl_AbsoluteMin,
                                                           w.Cmd_AbsolutePosReset, w.Lbl_AxisTravelRange,
                                                           w.Lbl_AxisTravelRangeLine})
            QCOMPARE(c->isEnabled(), active);
        // A linear encoder has no centre or range display, so these controls are hidden, not just
        // disabled.
        for (QWidget *c : std::initializer_list<QWidget *>{w.Lbl_AbsoluteCenter, w.Cmd_AbsolutePosSet, w.Lbl_AbsoluteMax,
                                                           w.Lbl_AbsolutePosRange, w.Lbl_AbsolutePosRangeLine})
            QCOMPARE(!c->isHidden(), !linear);
        // The positions are given in twips, at 15 to a pixel. The travel range label lies at (3600
        // - 3000) / 15 = 40 for a linear encoder and at 16 otherwise; the reset button moves from
        // 96 to 248.
        QCOMPARE(w.Lbl_AxisTravelRange->y(), ((linear ? 3600 : 3240) - 3000) / 15);
        QCOMPARE(w.Cmd_AbsolutePosReset->x(), (linear ? 3720 : 1440) / 15);
        if (!linear) {
            QCOMPARE(w.Lbl_AbsolutePosRange->text(), range);
            // Version &H1560: the centre Set is enabled in the active state.
            QCOMPARE(w.Cmd_AbsolutePosSet->isEnabled(), active);
        }
    }

    void encoderVersions_data()
    {
        // The row names leave out the version's last digit. Support is not a simple threshold: the
        // encoder is read at 1160 and 11C0, not at 11D0, and again at 1200, the first row that
        // also offers the centre Set.
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<bool>("centre");
        QTest::newRow("1150") << qint64(0x1153) << false << false;
        QTest::newRow("1160") << qint64(0x1163) << true << false;
        QTest::newRow("11C0") << qint64(0x11C3) << true << false;
        QTest::newRow("11D0") << qint64(0x11D3) << false << false;
        QTest::newRow("1200") << qint64(0x1203) << true << true;
    }

    void encoderVersions()
    {
        QFETCH(qint64, ve);
        QFETCH(bool, reads);
        QFETCH(bool, centre);
        // "FB" 1 makes the display active even with "IF" at 0, so the version alone decides the
        // outcome.
        useDrive(QStringLiteral("WY1-k"), Words{{"VE", ve}, {"CA", 0x18}, {"RL", 1}, {"NR", 16}, {"FB", 1}, {"IF", 0}});
        // The load's own reads are wanted here, so the wire must not be cleared after it.
        ApplicationSetup &w = ApplicationSetup::instance();
        QCOMPARE(wire().contains(QStringLiteral("RL")), reads);
        QCOMPARE(w.Lbl_AbsolutePosRange->isEnabled(), reads);
        QCOMPARE(w.Cmd_AbsolutePosSet->isEnabled(), centre);
    }

    // Reset and Set run the reset and the centre-set, "IF" bit 0 from the window's box first.
    void resetAndSetRunTheAbsoluteCommands()
    {
        useDrive(QStringLiteral("WY1-k"), Words{{"CA", 0x18}, {"RL", 1}, {"NR", 16}, {"FB", 0}, {"IF", 0x2001}});
        ApplicationSetup &w = openApplication();
        w.Cmd_AbsolutePosReset->click();
        QCOMPARE(boxes()->texts(),
                 QStringList({"This command sets at 0 the rotating encoder absolute position value, and must be\r\n"
                              "executed out of the axis travel range to avoid absolute position roll-over.\r\n"
                              "The user reference position can be set inside the axis travel range by using the\r\n"
                              "internal position offset.",
                              kSuccess}));
        // Only the first seven commands are compared, as the polling after them depends on timing.
        // The switch word is written before the absolute command even though the box has not
        // changed.
        QCOMPARE(wire().mid(0, 7), QStringList({"MS", "IF", "IF2001", "PS", "PS0", "PS", absoluteResetCommand()}));
        boxes()->clear();
        sim()->clearReceived();
        // Unticked, the switch goes off before the centre-set.
        w.EnableSecondSensorChk->setChecked(false);
        // The same sequence must now carry IF2000, which shows that the box as it stands is used
        // and not the word read at the load.
        w.Cmd_AbsolutePosSet->click();
        QCOMPARE(boxes()->texts(),
                 QStringList({"This command sets the rotating encoder absolute position value \r\n"
                              "at the center of the absolute position range, to avoid absolute position roll-over.\r\n"
                              "The user reference position can be set inside the axis travel range by using the\r\n"
                              "internal position offset.",
                              kSuccess}));
        QCOMPARE(wire().mid(0, 7), QStringList({"MS", "IF", "IF2000", "PS", "PS0", "PS", absoluteCentreCommand()}));
        // Neither command marks the parameters as modified, although each writes "IF".
        QVERIFY(!drive().ParametersModified);
    }

    void secondSensorSwitchRedrawsTheDisplay()
    {
        // With "FB" at 0 the display depends on the switch alone, so each click turns it off or
        // on.
        useDrive(QStringLiteral("WY1-k"), Words{{"CA", 0x18}, {"RL", 1}, {"NR", 16}, {"FB", 0}, {"IF", 0x2001}});
        ApplicationSetup &w = openApplication();
        QVERIFY(w.Lbl_AbsolutePosRange->isEnabled());
        w.EnableSecondSensorChk->click();
        QVERIFY(!w.Lbl_AbsolutePosRange->isEnabled());
        QCOMPARE(w.Lbl_AbsolutePosRange->text(), QStringLiteral("Absolute position range"));
        w.EnableSecondSensorChk->click();
        QVERIFY(w.Lbl_AbsolutePosRange->isEnabled());
        // The box changes only the window. Its bit reaches the drive with the page's Ok or with
        // one of the two absolute commands.
        QCOMPARE(wire(), QStringList());
    }

    // ---- second sensor page -----------------------------------------------------------------------

    void secondSensorOkWritesItsWords()
    {
        // "CA" 0x8 gives an encoder input, which brings up the two encoder boxes. "IF" 0x8021 has
        // bit 5 set, shown as the reversed position, and bit 0, which this page must leave as it
        // is.
        useDrive(QStringLiteral("WY1-a"), Words{{"CA", 0x8}, {"FB", 0}, {"KF", 7}, {"IF", 0x8021}, {"IC", 0},
                                               {"CH", 0x0123}});
        ApplicationSetup &w = openApplication();
        QCOMPARE(w.Lbl_InputType->text(), QStringLiteral("Encoder input"));
        QVERIFY(!w.PulsesInterpolChk->isHidden());
        QVERIFY(!w.ReversedWiringChk->isHidden());
        QVERIFY(w.ReversePosChk->isChecked());
        QVERIFY(!w.PulsesInterpolChk->isChecked());
        QVERIFY(!w.ReversedWiringChk->isChecked());   // "CH" bit 15 only
        w.Cmd_Modify[4]->click();
        QCOMPARE(enabledTabs(w), QStringList{"4"});
        type(w.PosScalingFactorTxt, QStringLiteral("2.5"));
        w.ReversePosChk->click();
        w.PulsesInterpolChk->click();
        w.Cmd_DAS_Ok->click();
        // 2.5 is sent as the whole number 2. Clearing bit 5 turns 0x8021 into 0x8001, the ticked
        // box makes "IC" 1, and "CH" is read and written back unchanged as 0x123 because the
        // wiring box was not touched.
        QCOMPARE(beforeRefresh(wire(), QStringLiteral("SP")), QStringList({"KF2", "IF", "IF8001", "IC1", "CH", "CH123"}));
        verifyBackOnTheOverview(w);
        // The refresh has read "IC" again, so the tick now shows the drive's value and not just
        // the click.
        QVERIFY(w.PulsesInterpolChk->isChecked());
    }

    void secondSensorFactorOutOfRange_data()
    {
        // The rows sit on and just outside the limits. The accepted 1024 goes out in hexadecimal
        // as KF400.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1025") << "1025" << false;
        QTest::newRow("1024") << "1024" << true;
    }

    void secondSensorFactorOutOfRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        useDrive(QStringLiteral("WY1-k"));
        ApplicationSetup &w = openApplication();
        w.Cmd_Modify[4]->click();
        type(w.PosScalingFactorTxt, text);
        w.Cmd_DAS_Ok->click();
        if (passes) {
            // A resolver input: neither "IC" nor "CH"; "EF" is never written here.
            QCOMPARE(beforeRefresh(wire(), QStringLiteral("AX")), QStringList({"KF400", "IF", "IF2000"}));
            verifyBackOnTheOverview(w);
        } else {
            QCOMPARE(boxes()->texts(),
                     QStringList{"Position scaling factor value is not correct. It must be between 1 and 1024"});
            QCOMPARE(boxes()->boxes.first().title, QStringLiteral("Tormeda"));
            QCOMPARE(wire(), QStringList());
        }
    }
};

// The class is defined in this source file, so a test runner gets it through this function. The
// object has no parent; the caller has to delete it.
QObject *makeApplicationSetupTests() { return new TstApplicationSetup; }

#include "tst_applicationsetup.moc"
