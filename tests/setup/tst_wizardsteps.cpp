// The steps of "Next >" one at a time against the simulated drives: the fault test of the
// entry, the feedback and current-loop steps of the motor page, the phase lead, the motor
// parameters, the auto-phasing offer after the current limit page, the servo loop page and
// the user-motor entry.
#include "WizardTestSupport.h"

#include "platform/Numbers.h"

#include <QRegularExpression>

using namespace quorra;
using namespace quorra::test;

namespace {

// Puts the setup window into one chosen step, presses "Next >" and checks the boxes, the words
// sent to the simulated drive, and the page and step that follow. Most cases are data tables in
// which the drive kind selects the path and an empty string stands for "no box", "no frame" or
// "free mode", depending on the column. Tests that begin deeper in the wizard reach their step
// through the real presses before it, so a fault in an early step also shows up in later tests.
// Drive state and the simulator are changed only after the window has reached the step under test,
// unless the change is meant to steer the way there.
const QString kFaultyWizard = QStringLiteral("Drive Setup Wizard cannot be continued because the drive is faulty.\r\n"
                                             "Try to eliminate the fault before proceeding.");
// The new-motor entry has a fault text of its own, so the same refusal must be told apart by the
// way the user came in.
const QString kFaultyNewMotor = QStringLiteral(
    "The commissioning of a new motor cannot be continued because the drive is faulty.\r\n"
    "Try to breakdown the fault before proceeding.");
// The two sensor kinds order their thresholds in opposite directions: with CTP the warning may not
// lie above the error, with CTN the error may not lie above the warning.
const QString kOrderCtp = QStringLiteral("T° threshold values are not valid.\r\nThreshold error value must be greater "
                                         "\r\nthan threshold warning value");
const QString kOrderCtn = QStringLiteral("T° threshold values are not valid.\r\nThreshold warning value must be greater "
                                         "\r\nthan threshold error value");
const QString kBadError = QStringLiteral("T° error threshold value is not valid.\r\n"
                                         "The value must contain \".\" as decimal symbol.\r\n(Ex: 2.78).\r\n"
                                         "The maximum value is 4.8");
const QString kZeroMark = QStringLiteral("Zero mark pitch value is not valid.\r\nThe value must be an Integer within 0 - 15.");

// The lower limit depends on the drive, hence the parameter. The family-1 step closes its message
// with a full stop that the family-2 step does not have; that goes into end.
QString resolutionBox(int lowest, const QString &end = QString())
{
    return QStringLiteral("Resolution value is not valid.\r\nThe value must be an Integer within %1 - 1000000").arg(lowest)
           + end;
}

} // namespace

// Each test function, and each row of a table, gets a fresh fixture through init() and cleanup(),
// so a fault or a changed word does not carry over to the next row.
class TstWizardSteps : public WizardFixture {
    Q_OBJECT

    // Page 2 of a hand-described motor, ready for the auto-phasing offer.
    ParSetupFrmOpt &atCurrentLimitByHand(const QString &kind)
    {
        ParSetupFrmOpt &w = describeByHand(kind);
        // Each kind needs different steps to get here: WY1-a the sensor and current loop, JN2-a
        // the feedback. JN1-a is already on page 2 after the description.
        if (kind == QLatin1String("WY1-a")) {
            fillCurrentLoop(w);
            press(w);
        } else if (kind == QLatin1String("JN2-a")) {
            fillFeedback(w, QStringLiteral("2048"));
            press(w);
        }
        chooseRange(w);
        // Drops the boxes raised on the way, so that a test starts with an empty record.
        boxes->clear();
        // QVERIFY contains a plain return and cannot be used in a function that returns a
        // reference, so a wrong position is only logged and the calling test fails on its own
        // checks. Step 1 is the family-0 case, step 2 the other two.
        if (where(w) != QLatin1String("page 2 step 2") && where(w) != QLatin1String("page 2 step 1"))
            qWarning("not on the current limit page: %s", qPrintable(where(w)));
        return w;
    }

private slots:
    // Done once, ahead of the first init(), so that the standard paths already point to the test
    // directories when the fixture starts.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // ---- the entry ---------------------------------------------------------------------

    void faultyDriveStopsEveryStep_data()
    {
        QTest::addColumn<bool>("newMotor");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        // The rows cover a page from the motor part, the last page and the second entry, as the
        // fault test has to come before any handling that belongs to a page.
        QTest::newRow("wizard, motor page") << false << 1 << kFaultyWizard;
        QTest::newRow("wizard, servo loop page") << false << 5 << kFaultyWizard;
        QTest::newRow("new motor") << true << 1 << kFaultyNewMotor;
    }

    void faultyDriveStopsEveryStep()
    {
        QFETCH(bool, newMotor);
        QFETCH(int, page);
        QFETCH(QString, text);
        ParSetupFrmOpt &w = newMotor ? startNewMotor(QStringLiteral("WY1-a")) : startWizard(QStringLiteral("WY1-a"));
        w.ParSetupSSTab->setCurrentIndex(page);
        // Taken before the press, since the step differs between the entries; the test only needs
        // it to stay the same.
        const QString before = where(w);
        // Set after the start, because the way to the page under test has to be walked with a
        // healthy drive.
        drive().DriveFaulty = 1;
        QCOMPARE(press(w), QStringList{text});
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Critical);
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("Tormeda"));
        // The refusal relies on the fault state already known to the program: the drive must not
        // even be asked.
        QCOMPARE(sim->commands(), QStringList{});
        QCOMPARE(where(w), before);
        // The fault test comes before the servo loop page disables "Next >".
        QVERIFY(w.ParSetNextCmd->isEnabled());
    }

    // Page 0 has no step of its own, so the press must neither open a box, nor talk to the drive,
    // nor turn the page.
    void firstPageDoesNothing()
    {
        ParSetupFrmOpt &w = startWizard(QStringLiteral("WY1-a"));
        w.ParSetupSSTab->setCurrentIndex(0);
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(sim->commands(), QStringList{});
        QCOMPARE(where(w), QStringLiteral("page 0 step 0"));
    }

    // ---- the motor page: the first step --------------------------------------------------

    void motorDescribedByHandShowsTheFrameOfTheFamily_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("at");
        // Step numbers depend on the family. Step 1 is the sensor and current loop on WY1-a but
        // the feedback on JN2-a, while the feedback of a family-2 drive is step 11.
        QTest::newRow("family 2, feedback by encoder") << "WY1-k" << "SMFeedBSFrm" << "page 1 step 11";
        QTest::newRow("family 2, resolver") << "WY1-a" << "SMTSensorFrm" << "page 1 step 1";
        QTest::newRow("family 1") << "JN2-a" << "SMFeedBSFrm" << "page 1 step 1";
        // An empty frame name means that no frame is expected: this family goes directly to the
        // current limits.
        QTest::newRow("family 0") << "JN1-a" << "" << "page 2 step 1";
    }

    void motorDescribedByHandShowsTheFrameOfTheFamily()
    {
        QFETCH(QString, kind);
        QFETCH(QString, frame);
        QFETCH(QString, at);
        ParSetupFrmOpt &w = describeByHand(kind);
        QCOMPARE(where(w), at);
        QCOMPARE(boxes->boxes.size(), 0);
        QVERIFY(w.MotorListFrm[0]->isHidden());
        QVERIFY(w.MParamFrm->isHidden());
        QVERIFY(!w.SMMListCmbL->isEnabled());
        for (const char *name : {"SMFeedBSFrm", "SMTSensorFrm", "CurrntLoopFrm"}) {
            // isHidden() tells whether the frame itself was hidden. isVisible() would also be
            // false when only a parent is not on screen, for example after the tab has changed.
            const bool shown = !w.findChild<QWidget *>(QLatin1String(name))->isHidden();
            // The sensor and current-loop frames form one step, so naming the first in the table
            // also demands the second. All three frames are checked in every row, to catch one
            // left over.
            const bool wanted = frame == QLatin1String(name)
                                || (frame == QLatin1String("SMTSensorFrm") && qstrcmp(name, "CurrntLoopFrm") == 0);
            QVERIFY2(shown == wanted, name);
        }
        if (frame == QLatin1String("SMTSensorFrm"))
            QVERIFY(w.SMErrTxt->isEnabled());
    }

    // With a listed motor the press only moves on: no box, no write, and step 0 on page 2, which
    // later keeps the auto-phasing from being offered.
    void listedMotorGoesToTheCurrentLimitPage()
    {
        ParSetupFrmOpt &w = startWizard(QStringLiteral("JN1-a"));
        w.SMMListCmbL->setCurrentIndex(1);
        // The choice of the motor may open boxes of its own; they are not part of this test.
        boxes->clear();
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(where(w), QStringLiteral("page 2 step 0"));
        QCOMPARE(writes(), QStringList{});
        // The motor page was read back after its step.
        QVERIFY(sim->commands().contains(QStringLiteral("NP")));
    }

    // ---- the motor page: feedback of a family-2 drive ------------------------------------

    void family2FeedbackResolution_data()
    {
        QTest::addColumn<Words>("words");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("zeroMark");
        QTest::addColumn<QString>("box");
        // Without changed words this drive accepts resolutions from 16, so 15 and 16 test both
        // sides of the limit.
        QTest::newRow("16 with CA bit 10 hex") << Words{} << "15" << "0" << resolutionBox(16);
        QTest::newRow("16 accepted") << Words{} << "16" << "0" << "";
        // Clearing CA raises the lower limit to 64, and 63 is the highest value that must then be
        // refused.
        QTest::newRow("64 without the bit") << Words{{"CA", 0}} << "63" << "0" << resolutionBox(64);
        // A drive reporting version 1153 hex has the limit 500, although its CA word is unchanged:
        // the version decides ahead of the bit.
        QTest::newRow("500 before version 1160 hex") << Words{{"VE", 0x1153}} << "499" << "0" << resolutionBox(500);
        QTest::newRow("not an integer") << Words{} << "2048.5" << "0" << resolutionBox(16);
        // The resolution is valid in this row, so the box can only come from the zero mark; 16 is
        // the first value above the range and 15, in the next row, the last one inside.
        QTest::newRow("zero mark 16") << Words{} << "2048" << "16" << kZeroMark;
        QTest::newRow("zero mark 15") << Words{} << "2048" << "15" << "";
    }

    void family2FeedbackResolution()
    {
        QFETCH(Words, words);
        QFETCH(QString, resolution);
        QFETCH(QString, zeroMark);
        QFETCH(QString, box);
        ParSetupFrmOpt &w = describeByHand(QStringLiteral("WY1-k"), words);
        QCOMPARE(where(w), QStringLiteral("page 1 step 11"));
        // Checked on purpose: the accepted rows then expect IC1, where the family-1 test leaves
        // the box alone and expects IC0.
        w.MPFBPulsesInterpChk->setChecked(true);
        fillFeedback(w, resolution, zeroMark);
        const QStringList shown = press(w);
        if (!box.isEmpty()) {
            QCOMPARE(shown, QStringList{box});
            QCOMPARE(boxes->boxes[0].icon, MsgIcon::Critical);
            // Both fields are tested before the first word goes out. A bad zero mark must
            // therefore hold back a good resolution as well.
            QCOMPARE(writes(), QStringList{});
            QCOMPARE(where(w), QStringLiteral("page 1 step 11"));
            QVERIFY(!w.SMFeedBSFrm->isHidden());
            return;
        }
        QCOMPARE(shown, QStringList{});
        const qint64 rx = resolution.toLongLong();
        // Row "zero mark 15" gives RX800, IC1 and ZNF, since 2048 is 800 hex and 15 is F. The
        // order is part of the comparison.
        QCOMPARE(writes(), (QStringList{"RX" + QString::number(rx, 16).toUpper(), "IC1", "ZN" + QString::number(zeroMark.toInt(), 16).toUpper()}));
        QCOMPARE(sim->value(QStringLiteral("RX")), rx);
        const QStringList commands = sim->commands();
        // indexOf() finds the first DR, so the drive may not be asked for it before the new
        // resolution is set. A missing DR gives -1 and fails too.
        QVERIFY(commands.indexOf(QStringLiteral("DR")) > commands.indexOf("RX" + QString::number(rx, 16).toUpper()));
        QCOMPARE(w.ResCodFixValLab->text(), resolution + QStringLiteral(" ppr"));
        // The encoder output shows the resolution shifted right by DR, halved once for each unit:
        // 2048 with a DR of 3 would read 256 ppr.
        QCOMPARE(w.GIEOEncResTLab->text(),
                 QString::number(rx >> sim->value(QStringLiteral("DR"))) + QStringLiteral(" ppr"));
        QCOMPARE(where(w), QStringLiteral("page 1 step 1"));
        QVERIFY(w.SMFeedBSFrm->isHidden());
        QVERIFY(!w.SMTSensorFrm->isHidden());
        QVERIFY(!w.CurrntLoopFrm->isHidden());
    }

    // ---- the motor page: T° sensor and current loop --------------------------------------

    void temperatureSensorAndCurrentLoop_data()
    {
        QTest::addColumn<QString>("sensor");   // "CTP", "CTN" or "" (none)
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QStringList>("sent");   // after the four gains
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("advances");
        // A missing sensor kind stops the thresholds but not the gains, which have been sent by
        // then; the sent column lists only what follows them.
        QTest::newRow("no sensor kind") << "" << "4.8" << "2" << QStringList{}
                                        << QStringList{"Please select motor T° sensor type."} << false;
        QTest::newRow("CTP 4.8 and 2") << "CTP" << "4.8" << "2" << QStringList{"TM1,7FFF", "TM2,63FF"} << QStringList{}
                                       << true;
        // Equal thresholds pass for both sensor kinds. "2" and "2.0" are compared as numbers and
        // give the same word, 63FF.
        QTest::newRow("CTP 2 and 2.0") << "CTP" << "2" << "2.0" << QStringList{"TM1,63FF", "TM2,63FF"}
                                       << QStringList{} << true;
        QTest::newRow("CTN 2.0 and 2") << "CTN" << "2.0" << "2" << QStringList{"TM1,63FF", "TM2,63FF"}
                                       << QStringList{} << true;
        // A refused pair still sends each threshold that is valid by itself, and stays.
        QTest::newRow("CTP warning above error") << "CTP" << "2" << "3" << QStringList{"TM1,63FF", "TM2,7248"}
                                                 << QStringList{kOrderCtp} << false;
        QTest::newRow("CTN error above warning") << "CTN" << "3" << "2" << QStringList{"TM1,7248", "TM2,63FF"}
                                                 << QStringList{kOrderCtn} << false;
        // 5 is above the maximum of 4.8, so TM1 is not sent, while the valid warning still goes
        // out as TM2.
        QTest::newRow("error above 4.8") << "CTP" << "5" << "2" << QStringList{"TM2,63FF"} << QStringList{kBadError}
                                         << false;
        // An older family-2 drive has no thresholds: none is tested or sent.
        QTest::newRow("older drive") << "CTP older" << "5" << "3" << QStringList{} << QStringList{} << true;
    }

    void temperatureSensorAndCurrentLoop()
    {
        QFETCH(QString, sensor);
        QFETCH(QString, error);
        QFETCH(QString, warning);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, shown);
        QFETCH(bool, advances);
        // The suffix in the sensor column selects the older drive; the kind stays CTP, because
        // only an exact "CTN" picks the other button below.
        const bool older = sensor.endsWith(QLatin1String(" older"));
        ParSetupFrmOpt &w = describeByHand(older ? QStringLiteral("WY1-a-old") : QStringLiteral("WY1-a"));
        QCOMPARE(w.SMErrTxt->isEnabled(), !older);
        fillCurrentLoop(w, error, warning, sensor != QLatin1String("CTN"));
        // An empty kind was filled in as CTP by the line before, so both buttons are cleared
        // afterwards.
        if (sensor.isEmpty())
            uncheckBoth(w.SMCTNBtn, w.SMCTPBtn);
        QCOMPARE(press(w), shown);
        const QStringList written = writes();
        // The values are cut off first to check the names and the order of the gains alone. A
        // wrong order then shows up separately from a wrong value, which the next comparison
        // finds.
        QCOMPARE(written.mid(0, 4).join(u' ').remove(QRegularExpression(QStringLiteral(",[0-9A-F]+"))),
                 QStringLiteral("KZ1 KZ2 KY1 KY2"));
        // The gains are computed from the filled-in motor data, so the expected words are taken
        // from the drive state and not written out here. The test proves that state and wire
        // agree, not that the calculation is right.
        QCOMPARE(written.mid(0, 4), (QStringList{"KZ1," + hexDigits(drive().ParamKZ1), "KZ2," + hexDigits(drive().ParamKZ2),
                                                 "KY1," + hexDigits(drive().ParamKY1), "KY2," + hexDigits(drive().ParamKY2)}));
        QCOMPARE(written.mid(4), sent);
        if (!advances) {
            QCOMPARE(where(w), QStringLiteral("page 1 step 1"));
            QVERIFY(!w.SMTSensorFrm->isHidden());
            return;
        }
        QCOMPARE(where(w), QStringLiteral("page 2 step 2"));
        QVERIFY(w.CLimI2TFusBtn->isChecked());
        QVERIFY(w.SMTSensorFrm->isHidden());
        QVERIFY(w.CurrntLoopFrm->isHidden());
        QVERIFY(!w.SMNewMotorCmd->isEnabled());
        // The inductance typed for the current loop is carried over to the motor's identification,
        // so the user does not have to enter it twice.
        QCOMPARE(w.MListTxt[6]->text(), w.SMCLInductTxt->text());
    }

    // The same 2 and 3 hold the step on a connected drive. Offline the box still appears, but the
    // wizard goes on to the current limits.
    void offlineTheThresholdsDoNotHoldTheStep()
    {
        ParSetupFrmOpt &w = describeByHand(QStringLiteral("WY1-a"));
        drive().OfflineMode = true;
        fillCurrentLoop(w, QStringLiteral("2"), QStringLiteral("3"));
        QCOMPARE(press(w), QStringList{kOrderCtp});
        QCOMPARE(where(w), QStringLiteral("page 2 step 2"));
    }

    void currentLoopRefusedSendsNothing()
    {
        ParSetupFrmOpt &w = describeByHand(QStringLiteral("WY1-a"));
        fillCurrentLoop(w);
        // Must come after fillCurrentLoop(), which would otherwise put a valid inductance back.
        w.SMCLInductTxt->setText(QStringLiteral("0"));
        QCOMPARE(press(w), QStringList{"Motor inductance value must be higher than 0 mH"});
        // Unlike a refused threshold, a refused inductance holds back everything: without it there
        // are no gains to send.
        QCOMPARE(writes(), QStringList{});
        QCOMPARE(where(w), QStringLiteral("page 1 step 1"));
    }

    // ---- the motor page: feedback of a family-1 drive ------------------------------------

    void family1FeedbackSendsTheResolutionAsRc_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("zeroMark");
        QTest::addColumn<QString>("box");
        QTest::newRow("2048") << "2048" << "3" << "";
        // 499 is one below the limit of 500 for this family.
        QTest::newRow("499") << "499" << "0" << resolutionBox(500, QStringLiteral("."));
        // The upper end of the zero mark is covered by the family-2 rows; this row tests the lower
        // end with the first value under 0.
        QTest::newRow("zero mark -1") << "2048" << "-1" << kZeroMark;
    }

    void family1FeedbackSendsTheResolutionAsRc()
    {
        QFETCH(QString, resolution);
        QFETCH(QString, zeroMark);
        QFETCH(QString, box);
        ParSetupFrmOpt &w = describeByHand(QStringLiteral("JN2-a"));
        fillFeedback(w, resolution, zeroMark);
        const QStringList shown = press(w);
        if (!box.isEmpty()) {
            QCOMPARE(shown, QStringList{box});
            QCOMPARE(writes(), QStringList{});
            QCOMPARE(where(w), QStringLiteral("page 1 step 1"));
            return;
        }
        QCOMPARE(shown, QStringList{});
        // Family 1 takes the resolution as RC, where family 2 takes RX: 2048 is sent as RC800. The
        // step then goes straight to the current limits, with no sensor or current loop between.
        QCOMPARE(writes(), (QStringList{"RC800", "IC0", "ZN3"}));
        QCOMPARE(where(w), QStringLiteral("page 2 step 2"));
        QVERIFY(w.CLimI2TFusBtn->isChecked());
        QVERIFY(w.SMFeedBSFrm->isHidden());
    }

    // ---- the auto-phasing offer after the current limit page -----------------------------

    void autophasingOffer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("polePairs");   // what the drive finds
        QTest::addColumn<bool>("procedureFails");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("at");        // "" free mode
        // Shared by the three rows that succeed at the first attempt: offer, safety warning,
        // success.
        const QStringList phased{kRunAutophasing, kSafety, kSuccess};
        QTest::newRow("family 2 phased") << "WY1-a" << qint64(4) << false << QList<int>{MsgOk, MsgOk, MsgOk} << phased
                                         << "page 1 step 6";
        // After the auto-phasing, families 0 and 1 need the phase lead and continue with step 5,
        // while family 2 goes directly to the motor parameters in step 6.
        QTest::newRow("family 1 phased") << "JN2-a" << qint64(4) << false << QList<int>{MsgOk, MsgOk, MsgOk} << phased
                                         << "page 1 step 5";
        // 64 is the highest pole-pair count accepted; the row with 65 tests the other side.
        QTest::newRow("family 0 phased") << "JN1-a" << qint64(64) << false << QList<int>{MsgOk, MsgOk, MsgOk} << phased
                                         << "page 1 step 5";
        QTest::newRow("declined, ignored") << "WY1-a" << qint64(4) << false << QList<int>{MsgCancel, MsgIgnore}
                                           << QStringList{kRunAutophasing, kContinueSetup} << "page 1 step 6";
        // Abort leaves the wizard, which the empty last column marks.
        QTest::newRow("declined, aborted") << "JN2-a" << qint64(4) << false << QList<int>{MsgCancel, MsgAbort}
                                           << QStringList{kRunAutophasing, kContinueSetup} << "";
        // Cancel on the safety warning has the same result as declining the offer: no procedure
        // runs and the question follows.
        QTest::newRow("safety declined") << "JN1-a" << qint64(4) << false << QList<int>{MsgOk, MsgCancel, MsgIgnore}
                                         << QStringList{kRunAutophasing, kSafety, kContinueSetup} << "page 1 step 5";
        // Success reported, but no pole pairs found: the procedure counts as failed.
        QTest::newRow("0 pole pairs") << "WY1-a" << qint64(0) << false << QList<int>{MsgOk, MsgOk, MsgOk, MsgOk, MsgIgnore}
                                      << QStringList{kRunAutophasing, kSafety, kSuccess, kAutophasingError, kContinueSetup}
                                      << "page 1 step 6";
        // The drive reports success here too, so one more box is answered than in a plain failure.
        // This row ends with Abort to cover leaving the wizard after a rejected count.
        QTest::newRow("65 pole pairs") << "JN2-a" << qint64(65) << false << QList<int>{MsgOk, MsgOk, MsgOk, MsgOk, MsgAbort}
                                       << QStringList{kRunAutophasing, kSafety, kSuccess, kAutophasingError, kContinueSetup}
                                       << "";
        // Retry repeats the safety warning, not the first question.
        QTest::newRow("failed, retried, failed, ignored")
            << "JN1-a" << qint64(4) << true << QList<int>{MsgOk, MsgOk, MsgOk, MsgRetry, MsgOk, MsgOk, MsgIgnore}
            << QStringList{kRunAutophasing, kSafety, kAutophasingError, kContinueSetup, kSafety, kAutophasingError,
                           kContinueSetup}
            << "page 1 step 5";
    }

    void autophasingOffer()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, polePairs);
        QFETCH(bool, procedureFails);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, shown);
        QFETCH(QString, at);
        ParSetupFrmOpt &w = atCurrentLimitByHand(kind);
        // Set once the current limit page is reached, directly before the press that starts the
        // procedure.
        sim->faults().autophasingPolePairs = polePairs;
        if (procedureFails)
            sim->procedures().setBehaviour(QStringLiteral("AP"), {0, true, 0});
        QCOMPARE(press(w, answers), shown);
        // Each safety warning that is accepted starts one run. With "safety declined" this is 1 -
        // 1 = 0, with the retried row 2 - 0 = 2, and with a declined offer 0. It holds as long as
        // a row has at most one Cancel, and that one on the safety warning whenever the warning is
        // shown.
        const int runs = int(shown.count(kSafety) - (answers.count(MsgCancel) && shown.count(kSafety) ? 1 : 0));
        QCOMPARE(sim->procedures().started().count(QStringLiteral("AP")), runs);
        QCOMPARE(boxes->boxes[0].title, kAutophasingTitle);
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Information);
        // The question can appear twice in a row of the table, so its title, buttons and icon are
        // checked each time.
        for (const MsgBoxRecord &r : boxes->boxes) {
            if (r.text == kContinueSetup) {
                QCOMPARE(r.title, kWizardTitle);
                QCOMPARE(r.buttons, MsgButtons::AbortRetryIgnore);
                QCOMPARE(r.icon, MsgIcon::Exclamation);
            }
        }
        // The current limit page was applied and read back before the offer.
        QVERIFY(sim->commands().contains(QStringLiteral("IM")));
        if (at.isEmpty()) {
            checkFreeMode(w);
            return;
        }
        QCOMPARE(where(w), at);
        // The wizard keeps the motor parameter frame disabled.
        QVERIFY(!w.MParamFrm->isEnabled());
        // Only a run whose last box is the success message counts as phased. The rows with 0 and
        // 65 pole pairs also show it, but the error and the question come after it.
        if (shown.endsWith(kSuccess)) {
            QVERIFY(writes().contains(QStringLiteral("ID") + hexDigits(drive().ParamID)));
            QVERIFY(drive().ParametersModified);
            // The new values are in the drive but not yet stored permanently, so the last reported
            // EEPROM state must be false, in step with ParametersModified.
            QCOMPARE(ui->eeprom.constLast(), false);
            QCOMPARE(drive().ParamNP, qint32(polePairs));
        }
        // The phase lead starts at 0 and has its frame to itself; the motor parameters only appear
        // after it.
        if (at.endsWith(QLatin1String("step 5"))) {
            QVERIFY(!w.CFLeadFrm->isHidden());
            QVERIFY(w.MParamFrm->isHidden());
            QCOMPARE(w.CFLeadTxt->text(), QStringLiteral("0"));
        } else {
            QVERIFY(!w.MParamFrm->isHidden());
        }
    }

    // The fault test comes back on Retry.
    void retryAfterTheDriveBecameFaultyAsksAgain()
    {
        ParSetupFrmOpt &w = atCurrentLimitByHand(QStringLiteral("WY1-a"));
        // The fault arises while the offer is open, after the fault test at the start of the press
        // has passed. Only the auto-phasing's own test can catch it.
        boxes->whileOpen = [](const MsgBoxRecord &r) {
            if (r.text == kRunAutophasing)
                drive().DriveFaulty = 1;
        };
        // The answers go to the offer, the fault box, the question (Retry), the fault box again
        // and the question (Ignore). The safety warning is missing because the fault is tested
        // before it.
        QCOMPARE(press(w, {MsgOk, MsgOk, MsgRetry, MsgOk, MsgIgnore}),
                 (QStringList{kRunAutophasing, "Auto-phasing procedure cannot be performed because the drive is faulty.",
                              kContinueSetup, "Auto-phasing procedure cannot be performed because the drive is faulty.",
                              kContinueSetup}));
        QVERIFY(sim->procedures().started().isEmpty());
        QCOMPARE(where(w), QStringLiteral("page 1 step 6"));
    }

    // Counterpart to the offer tests: the same page, reached with step 0, leads on to the speed
    // limit without a question.
    void listedMotorSkipsTheAutophasing()
    {
        ParSetupFrmOpt &w = startWizard(QStringLiteral("JN1-a"));
        w.SMMListCmbL->setCurrentIndex(1);
        press(w);
        chooseRange(w);
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(where(w), QStringLiteral("page 3 step 0"));
        QVERIFY(sim->procedures().started().isEmpty());
    }

    // ---- the motor page: phase lead and motor parameters --------------------------------

    void phaseLeadIsSentFromItsText()
    {
        ParSetupFrmOpt &w = atCurrentLimitByHand(QStringLiteral("JN2-a"));
        // The three OKs bring the auto-phasing to success, which leads to the phase lead step on
        // this family.
        press(w, {MsgOk, MsgOk, MsgOk});
        QCOMPARE(where(w), QStringLiteral("page 1 step 5"));
        fillPhaseLead(w);
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(w.CFLeadTxt->text(), QStringLiteral("0.98"));
        // The AF word must be the only one sent by this step.
        QCOMPARE(writes(), QStringList{"AF53A0"});
        QCOMPARE(where(w), QStringLiteral("page 1 step 6"));
        QVERIFY(w.CFLeadFrm->isHidden());
        QVERIFY(!w.MParamFrm->isHidden());
        // The phase lead step also fills in the identification fields and the pole pairs, so that
        // the motor can be saved later without typing its data again.
        QCOMPARE(w.MListTxt[4]->text(), QStringLiteral("0.81"));
        QCOMPARE(w.MListTxt[3]->text(), QStringLiteral("5"));
        QCOMPARE(w.MListTxt[0]->text(), QStringLiteral("4500"));
        QCOMPARE(w.MParamGPoleTxt->text(), QStringLiteral("4"));
    }

    // The calculation refuses its inputs: nothing is sent and the step stays.
    void phaseLeadWithBadInputsStays()
    {
        ParSetupFrmOpt &w = atCurrentLimitByHand(QStringLiteral("JN1-a"));
        press(w, {MsgOk, MsgOk, MsgOk});
        fillPhaseLead(w);
        // Overwrites one input after all have been filled in, so the refusal can only come from
        // the pole field.
        w.CFLeadPoleTxt->setText(QStringLiteral("x"));
        const QStringList shown = press(w);
        // The number of boxes is checked but not the text, which belongs to the calculation.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(writes(), QStringList{});
        QCOMPARE(where(w), QStringLiteral("page 1 step 5"));
        QVERIFY(!w.CFLeadFrm->isHidden());
    }

    // The drive runs: the motor parameters are refused with their own box, then the
    // question. (The wizard keeps the frame disabled, so the drive's state is what refuses.)
    void motorParametersRefused_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("at");   // "" free mode
        // The three answers lead to three ends: leave the wizard, stay in the step, or go on
        // without the parameters.
        QTest::newRow("abort") << int(MsgAbort) << "";
        QTest::newRow("retry") << int(MsgRetry) << "page 1 step 6";
        QTest::newRow("ignore") << int(MsgIgnore) << "page 3 step 0";
    }

    void motorParametersRefused()
    {
        QFETCH(int, answer);
        QFETCH(QString, at);
        ParSetupFrmOpt &w = atCurrentLimitByHand(QStringLiteral("WY1-a"));
        press(w, {MsgOk, MsgOk, MsgOk});
        QCOMPARE(where(w), QStringLiteral("page 1 step 6"));
        // Set only now, since the auto-phasing before it needs a standing motor. The bit is added
        // to SS and the other bits are kept.
        sim->setValue(QStringLiteral("SS"), sim->value(QStringLiteral("SS")) | 0x80);
        sim->setValue(QStringLiteral("VM"), 1000);
        // The refusal is answered with OK and the question with the answer of the row.
        QCOMPARE(press(w, {MsgOk, answer}), (QStringList{"Drive must first be stopped.", kContinueMotorSetup}));
        QCOMPARE(boxes->boxes[1].title, QStringLiteral("Velastro  -  Motor Setup Procedure"));
        QCOMPARE(boxes->boxes[1].buttons, MsgButtons::AbortRetryIgnore);
        QCOMPARE(boxes->boxes[1].icon, MsgIcon::Exclamation);
        QVERIFY(!writes().contains(QStringLiteral("NP4")));
        // The motor page is read back after the step, whichever way it ended.
        QVERIFY(readsOf(sim->commands()).contains(QStringLiteral("NP")));
        QVERIFY(!w.MotorListFrm[0]->isHidden());
        if (at.isEmpty())
            checkFreeMode(w);
        else
            QCOMPARE(where(w), at);
        // The entry for saving the motor appears only when the motor part is left forwards, which
        // is the case for Ignore alone.
        QCOMPARE(keysOf(w.SMAdvFctImgC).contains(QStringLiteral("AddNewMotor")), answer == MsgIgnore);
    }

    // ---- the end of the motor part -------------------------------------------------------

    void addNewMotorEntryIsAddedOnce()
    {
        ParSetupFrmOpt &w = startWizard(QStringLiteral("WY1-a"));
        // The count differs with the drive and the window state, so it is recorded and only the
        // increase is tested.
        const int base = w.state().SMAdvFctBaseCount;
        w.ParSetupSSTab->setCurrentIndex(1);
        // Called directly, without a press, so that the end of the motor part can be reached twice
        // in a row.
        w.EndMotorSetup();
        QCOMPARE(keysOf(w.SMAdvFctImgC).indexOf(QStringLiteral("AddNewMotor")), 0);
        QCOMPARE(w.SMAdvFctImgC->itemText(0), QStringLiteral("Add new motor in user motors list"));
        QCOMPARE(int(w.state().SMAdvFctBaseCount), base + 1);
        QVERIFY(w.state().MoteurNonSauve);
        QCOMPARE(where(w), QStringLiteral("page 3 step 0"));
        // The second call must find the entry already there. A duplicate would also push the base
        // count one too high.
        w.EndMotorSetup();
        QCOMPARE(keysOf(w.SMAdvFctImgC).count(QStringLiteral("AddNewMotor")), 1);
        QCOMPARE(int(w.state().SMAdvFctBaseCount), base + 1);
        QCOMPARE(boxes->boxes.size(), 0);
    }

    // ---- the servo loop page -------------------------------------------------------------

    void failedAutoTuning_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("offset");
        // Ignore goes on to the offset compensation where the drive has one. WY1-a has it, the
        // application drive in the next row does not.
        QTest::newRow("ignored") << "WY1-a" << int(MsgIgnore) << true;
        QTest::newRow("ignored, application drive") << "WY1-k" << int(MsgIgnore) << false;
        // The offset is false here because Abort ends the page before the compensation, not
        // because the drive could not do it.
        QTest::newRow("aborted") << "JN1-a" << int(MsgAbort) << false;
    }

    void failedAutoTuning()
    {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        QFETCH(bool, offset);
        // The motor is phased.
        ParSetupFrmOpt &w = startWizard(kind, {{"LO", 4}});
        // Goes straight to the servo loop page; the drive word set at the start already reports
        // the motor as phased, so the earlier pages are not needed.
        w.ParSetupSSTab->setCurrentIndex(5);
        sim->procedures().setBehaviour(QStringLiteral("AT"), {0, true, 0});
        // Safety prompt and error of the auto-tuning, then the question.
        QList<int> answers{MsgOk, MsgOk, answer};
        if (answer == MsgAbort)
            answers << MsgOk;            // "Do you really want to exit Wizard ?"
        else if (offset)
            answers << MsgOk << MsgOk;   // the offset compensation's prompt and its success
        const QStringList shown = press(w, answers);
        // The first two boxes are the safety prompt and the error, so the question is the third.
        QCOMPARE(shown.mid(2, 1), QStringList{kContinueSetup});
        QCOMPARE(sim->procedures().started().mid(0, 1), QStringList{"AT"});
        // Each scripted answer must have been used by exactly one box; a missing or extra box
        // would change the count.
        QCOMPARE(shown.size(), answers.size());
        QCOMPARE(sim->procedures().started().contains(QStringLiteral("OF")), offset);
        if (answer == MsgAbort)
            QCOMPARE(shown.mid(3), QStringList{"Do you really want to exit Wizard ?"});
        else if (offset)
            QCOMPARE(shown.constLast(), kSuccess);
        checkFreeMode(w);
        // Whatever the answer, the page has to be usable again: the auto-tuning frame is shown and
        // "Next >", disabled during the procedures, is enabled.
        QVERIFY(!w.AtuneFrm->isHidden());
        QVERIFY(w.ParSetNextCmd->isEnabled());
    }

    void retriedAutoTuningRunsAgain()
    {
        // The application drive has no offset compensation, so the success box at the end can only
        // come from the second auto-tuning.
        ParSetupFrmOpt &w = startWizard(QStringLiteral("WY1-k"), {{"LO", 4}});
        w.ParSetupSSTab->setCurrentIndex(5);
        sim->procedures().setBehaviour(QStringLiteral("AT"), {0, true, 0});
        // Lets the procedure succeed from the moment the question opens, before Retry starts it
        // again.
        boxes->whileOpen = [this](const MsgBoxRecord &r) {
            if (r.text == kContinueSetup)
                sim->procedures().setBehaviour(QStringLiteral("AT"), {0, false, 0});
        };
        // Prompt OK, error OK, question Retry, prompt OK, success OK: unlike the first question of
        // the auto-phasing, the prompt here is shown again on each run.
        const QStringList shown = press(w, {MsgOk, MsgOk, MsgRetry, MsgOk, MsgOk});
        QCOMPARE(shown.count(kContinueSetup), 1);
        QCOMPARE(shown.constLast(), kSuccess);
        QCOMPARE(sim->procedures().started(), (QStringList{"AT", "AT"}));
        checkFreeMode(w);
    }

    // ---- the user-motor entry ------------------------------------------------------------

    void userMotorEntryWantsAMotorType()
    {
        // Cleared before the window opens, so that it comes up without a drive, which is enough
        // for this entry.
        drive().DriveConnected = false;
        drive().DriveOnline = false;
        ParSetupFrmOpt &w = open();
        w.ParSetupSSTab->setCurrentIndex(1);
        const int add = keysOf(w.SMAdvFctImgC).indexOf(QStringLiteral("MAdd"));
        QVERIFY(add >= 0);
        w.SMAdvFctImgC->setCurrentIndex(add);
        // Emitted by hand, as setCurrentIndex() alone does not count as a choice by the user.
        emit w.SMAdvFctImgC->activated(add);
        // Comes after the entry has been started, so that a type set by the start cannot remain;
        // -1 means no selection.
        w.SMMTypeImgC->setCurrentIndex(-1);
        boxes->clear();
        QCOMPARE(press(w), QStringList{"You must first select the motor type !"});
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Exclamation);
        // The refused step keeps its own frame open and does not yet show the identification.
        QVERIFY(!w.MotorListFrm[2]->isHidden());
        QVERIFY(w.MotorListFrm[1]->isHidden());
    }
};

// Gives the test program an object of a class it cannot see. Ownership passes to the caller.
QObject *makeWizardStepTests() { return new TstWizardSteps; }

#include "tst_wizardsteps.moc"
