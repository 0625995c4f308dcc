// Whole runs of the wizard, the new-motor entry and the user-motor entry against the
// simulated drives, boxes answered by script, each with a refusal on the way: the drive's
// words and the window at the end.
#include "WizardTestSupport.h"

#include "motors/MotorFiles.h"
#include "motors/UserMotorFile.h"
#include "platform/Numbers.h"

using namespace quorra;
using namespace quorra::test;

// Runs the setup window from an entry to its end state: each test fills fields, presses "Next >"
// and then compares the boxes shown, the words written and the page and step reached. The box
// texts and writes() are compared for the latest press alone, while procedures() collects the
// whole run, so its order shows which procedures ran and how often. The drive kind decides the
// path through the motor page, and the wizard runs then share finishWizard() for pages 3 to 5.
// Answers are scripted before the action that opens the boxes, one answer for each box in the
// order of appearance. The simulated drive, the box script and the drive state are shared with the
// fixture and belong to one test at a time.
class TstWizardRuns : public WizardFixture {
    Q_OBJECT

    // The page shown can be used, although the wizard keeps every tab locked.
    static bool pageUsable(const ParSetupFrmOpt &w)
    {
        // The lock shows in the tab and not in the page: the page widget must be enabled while the
        // tab that leads to it is disabled. Testing only the page would miss a wizard that lets
        // the user jump between tabs.
        const QWidget *page = w.ParSetupSSTab->currentWidget();
        return page && page->isEnabled() && !w.ParSetupSSTab->isTabEnabled(w.ParSetupSSTab->currentIndex());
    }

    // Pages 3 to 5 of the wizard, as the runs end: speed limit, encoder output (not on an
    // application drive), servo loop with auto-tuning and, where the drive takes it, the
    // offset compensation.
    void finishWizard(ParSetupFrmOpt &w, bool encoderProgrammed, bool offset)
    {
        // The caller must have left the window on page 3, step 0. A failed QCOMPARE or QVERIFY
        // returns from this helper only, so the caller's remaining checks still run and may report
        // follow-on failures.
        QCOMPARE(where(w), QStringLiteral("page 3 step 0"));
        QCOMPARE(press(w), QStringList{});
        QVERIFY(writes().contains(QStringLiteral("VL7AE")));
        // An application drive goes from page 3 straight to page 5, so encoderProgrammed has no
        // effect for it; the other drives stop on page 4 first.
        if (drive().DriveTypeIs3) {
            QCOMPARE(where(w), QStringLiteral("page 5 step 0"));
        } else {
            QCOMPARE(where(w), QStringLiteral("page 4 step 0"));
            QVERIFY(pageUsable(w));
            // Programming the encoder output shows one success box, which needs one answer.
            // Without it the page must pass silently, so both the script and the expected list are
            // empty.
            QCOMPARE(press(w, encoderProgrammed ? QList<int>{MsgOk} : QList<int>{}),
                     encoderProgrammed ? QStringList{kSuccess} : QStringList{});
            QCOMPARE(where(w), QStringLiteral("page 5 step 0"));
        }
        QVERIFY(pageUsable(w));
        // Two boxes belong to the auto-tuning and two more to the offset compensation. The answer
        // list is sized from this list, so a run with offset gets four OKs and one without gets
        // two.
        QStringList expected{"Please check that the motor is at standstill and its movement\r\n"
                             "over one turn not dangerous for operator and machine.",
                             kSuccess};
        if (offset)
            expected << "Set analog reference at 0 Volt then click \"OK\" when ready." << kSuccess;
        QCOMPARE(press(w, QList<int>(expected.size(), MsgOk)), expected);
        checkFreeMode(w);
        QVERIFY(w.ParSetNextCmd->isEnabled());
        QVERIFY(!w.AtuneFrm->isHidden());
        // Only the last recorded state counts here, whatever was switched on the way. constLast()
        // needs a non-empty list, so the wizard must have reported at least once.
        QCOMPARE(ui->driveControlEnabled.constLast(), true);
    }

    // Repeated starts appear as repeated entries, so a retried auto-phasing gives "AP" twice.
    // Failed runs are listed as well.
    QStringList procedures() const { return sim->procedures().started(); }

private slots:
    // Test mode sends the standard writable locations to separate test directories. It is switched
    // on before the first init(), so that no fixture code looks up the user's real paths.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // A motor taken from the list skips the steps that describe a motor by hand. The current limit
    // page is therefore entered with step 0, where a hand-described motor has step 1 or 2 and gets
    // the auto-phasing offer.
    void wizardWithAListedMotor()
    {
        ParSetupFrmOpt &w = startWizard(QStringLiteral("WY1-a"));
        // The answer must be in place before the selection changes, because choosing the motor
        // opens the box at once, without a press of "Next >".
        boxes->answers = {MsgOk};
        w.SMMListCmbL->setCurrentIndex(0);
        QCOMPARE(boxes->texts(), QStringList{"Motor current rating is higher than amplifier current rating"});
        const qint32 motor = w.state().CurrentMotorRecord.Identifier;
        // Only the low 14 bits of ID are compared with the motor's identifier; the two bits above
        // them are masked out and may have any value.
        QCOMPARE(sim->value(QStringLiteral("ID")) & 0x3FFF, qint64(motor));

        // A bad field on the current limit page holds the wizard there.
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(where(w), QStringLiteral("page 2 step 0"));
        QVERIFY(pageUsable(w));
        // The valid text is kept so that the same field can be restored after the refusal and the
        // run can go on with a value that the page itself offered.
        const QString maximum = w.CLimMaxCTxt->text();
        w.CLimMaxCTxt->setText(QStringLiteral("x"));
        QCOMPARE(press(w, {MsgOk}).size(), 1);
        QCOMPARE(where(w), QStringLiteral("page 2 step 0"));
        // The words are joined into one string because a written word carries its value, such as
        // IM7FFF. Looking for the list element "IM" would find nothing even if the limit had been
        // sent.
        QVERIFY(!writes().join(u' ').contains(QStringLiteral("IM")));

        // No auto-phasing is offered for a listed motor.
        w.CLimMaxCTxt->setText(maximum);
        QCOMPARE(press(w), QStringList{});
        QVERIFY(writes().contains(QStringLiteral("IM7FFF")));
        finishWizard(w, true, true);
        QCOMPARE(procedures(), (QStringList{"FE", "AT", "OF"}));
        // The entry for saving a new motor belongs to motors described by hand; a listed motor
        // must not bring it up.
        QVERIFY(!keysOf(w.SMAdvFctImgC).contains(QStringLiteral("AddNewMotor")));
    }

    // Path of a family-2 drive with resolver: sensor and current loop, current limit,
    // auto-phasing, motor parameters, then the common pages. It has no feedback step and no phase
    // lead step.
    void wizardFamily2ByHand()
    {
        ParSetupFrmOpt &w = describeByHand(QStringLiteral("WY1-a"));
        QCOMPARE(where(w), QStringLiteral("page 1 step 1"));
        QVERIFY(pageUsable(w));
        QVERIFY(w.SMErrTxt->isEnabled());

        // An error threshold of 2 with a warning of 3 is the wrong order for the sensor kind that
        // is filled in by default, so one box appears and the step is kept.
        fillCurrentLoop(w, QStringLiteral("2"), QStringLiteral("3"));
        QCOMPARE(press(w).size(), 1);
        QCOMPARE(where(w), QStringLiteral("page 1 step 1"));
        fillCurrentLoop(w);
        QCOMPARE(press(w), QStringList{});
        // The first four words are the current-loop gains, skipped here. The default thresholds
        // give the two words that the step tests expect for 4.8 and 2.
        QCOMPARE(writes().mid(4), (QStringList{"TM1,7FFF", "TM2,63FF"}));
        QCOMPARE(sim->value(QStringLiteral("TM1")), qint64(0x7FFF));
        QCOMPARE(where(w), QStringLiteral("page 2 step 2"));
        QVERIFY(pageUsable(w));

        // The three OKs answer the offer, the safety warning and the success message, in that
        // order.
        QCOMPARE(press(w, {MsgOk, MsgOk, MsgOk}), (QStringList{kRunAutophasing, kSafety, kSuccess}));
        QCOMPARE(where(w), QStringLiteral("page 1 step 6"));
        QVERIFY(!w.MParamFrm->isHidden());

        // Nothing is typed into the motor parameters: the 4 pole pairs sent as NP4 are those
        // already in the frame after the auto-phasing.
        QCOMPARE(press(w), QStringList{});
        QVERIFY(writes().contains(QStringLiteral("NP4")));
        QCOMPARE(sim->value(QStringLiteral("NP")), qint64(4));
        QCOMPARE(keysOf(w.SMAdvFctImgC).indexOf(QStringLiteral("AddNewMotor")), 0);
        QVERIFY(!w.MotorListFrm[0]->isHidden());
        QVERIFY(w.SMTSensorFrm->isHidden());
        finishWizard(w, true, true);
        QCOMPARE(procedures(), (QStringList{"AP", "FE", "AT", "OF"}));
    }

    // Here the feedback step comes first, as step 11, and leads to the same sensor and
    // current-loop step as on the resolver drive.
    void wizardApplicationDriveByHand()
    {
        ParSetupFrmOpt &w = describeByHand(QStringLiteral("WY1-k"));
        QCOMPARE(where(w), QStringLiteral("page 1 step 11"));
        // 8 is below each of the lower limits that the step tests use (16, 64 and 500), so the
        // resolution is refused whichever of them applies.
        fillFeedback(w, QStringLiteral("8"));
        QCOMPARE(press(w).size(), 1);
        QCOMPARE(where(w), QStringLiteral("page 1 step 11"));
        fillFeedback(w, QStringLiteral("4096"), QStringLiteral("2"));
        QCOMPARE(press(w), QStringList{});
        // Values go out in hexadecimal: 4096 becomes RX1000. IC0 is the interpolation box left
        // unchecked and ZN2 the zero mark pitch.
        QCOMPARE(writes(), (QStringList{"RX1000", "IC0", "ZN2"}));
        QCOMPARE(where(w), QStringLiteral("page 1 step 1"));

        fillCurrentLoop(w);
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(where(w), QStringLiteral("page 2 step 2"));
        QCOMPARE(press(w, {MsgOk, MsgOk, MsgOk}), (QStringList{kRunAutophasing, kSafety, kSuccess}));
        QCOMPARE(where(w), QStringLiteral("page 1 step 6"));
        QCOMPARE(press(w), QStringList{});
        // Read from the drive again at this point to show that auto-phasing and the motor
        // parameters have left the resolution as it was sent.
        QCOMPARE(sim->value(QStringLiteral("RX")), qint64(4096));
        // An application drive has no encoder output page and no offset compensation.
        finishWizard(w, false, false);
        QCOMPARE(procedures(), (QStringList{"AP", "AT"}));
    }

    // Path of a family-1 drive: feedback, current limit, auto-phasing, phase lead, motor
    // parameters. The resolution is sent as RC, 2048 being 800 hex, and there is no current-loop
    // step.
    void wizardFamily1ByHand()
    {
        ParSetupFrmOpt &w = describeByHand(QStringLiteral("JN2-a"));
        fillFeedback(w, QStringLiteral("2048"));
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(writes(), (QStringList{"RC800", "IC0", "ZN0"}));
        QCOMPARE(where(w), QStringLiteral("page 2 step 2"));

        // The first auto-phasing fails; Retry runs it again without the first question.
        sim->procedures().setBehaviour(QStringLiteral("AP"), {0, true, 0});
        // The hook runs while the question is still open, so the procedure is set to succeed
        // before the Retry answer takes effect. Changing it after press() would be too late, as
        // the retry happens inside that call.
        boxes->whileOpen = [this](const MsgBoxRecord &r) {
            if (r.text == kContinueSetup)
                sim->procedures().setBehaviour(QStringLiteral("AP"), {0, false, 0});
        };
        // Traced through the answers: offer OK, safety OK, error OK, question Retry, safety OK
        // again, success OK.
        QCOMPARE(press(w, {MsgOk, MsgOk, MsgOk, MsgRetry, MsgOk, MsgOk}),
                 (QStringList{kRunAutophasing, kSafety, kAutophasingError, kContinueSetup, kSafety, kSuccess}));
        // Taken out so that boxes of the later pages no longer run the hook.
        boxes->whileOpen = nullptr;
        QCOMPARE(where(w), QStringLiteral("page 1 step 5"));
        QVERIFY(pageUsable(w));

        fillPhaseLead(w);
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(writes(), QStringList{"AF53A0"});
        QCOMPARE(where(w), QStringLiteral("page 1 step 6"));
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(sim->value(QStringLiteral("AF")), qint64(0x53A0));
        QCOMPARE(sim->value(QStringLiteral("RC")), qint64(2048));
        finishWizard(w, false, true);
        QCOMPARE(procedures(), (QStringList{"AP", "AP", "AT", "OF"}));
    }

    // A family-0 drive has nothing to fill in on the motor page before the current limits, so the
    // description by hand lands on page 2 at once, with step 1.
    void wizardFamily0ByHand()
    {
        ParSetupFrmOpt &w = describeByHand(QStringLiteral("JN1-a"));
        QCOMPARE(where(w), QStringLiteral("page 2 step 1"));
        QVERIFY(pageUsable(w));
        chooseRange(w);
        // The auto-phasing declined and the wizard continued all the same.
        QCOMPARE(press(w, {MsgCancel, MsgIgnore}), (QStringList{kRunAutophasing, kContinueSetup}));
        QCOMPARE(where(w), QStringLiteral("page 1 step 5"));
        fillPhaseLead(w);
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(writes(), QStringList{"AF53A0"});
        QCOMPARE(press(w), QStringList{});
        finishWizard(w, true, true);
        // The declined auto-phasing must leave no "AP" behind; the list starts with the encoder
        // output.
        QCOMPARE(procedures(), (QStringList{"FE", "AT", "OF"}));
    }

    // The new-motor entry shares the wizard's steps up to the motor parameters, but ends there
    // with a message and without pages 3 to 5.
    void newMotorEndsOnTheFirstPage()
    {
        ParSetupFrmOpt &w = startNewMotor(QStringLiteral("WY1-a"));
        QVERIFY(w.state().NewMotorActivated);
        QCOMPARE(where(w), QStringLiteral("page 1 step 1"));
        QVERIFY(pageUsable(w));
        fillCurrentLoop(w);
        QCOMPARE(press(w), QStringList{});
        QCOMPARE(where(w), QStringLiteral("page 2 step 2"));
        // Without an auto-phasing the motor parameters are the user's to type.
        QCOMPARE(press(w, {MsgCancel, MsgIgnore}), (QStringList{kRunAutophasing, kContinueSetup}));
        QCOMPARE(where(w), QStringLiteral("page 1 step 6"));
        QVERIFY(w.MParamFrm->isEnabled());

        // A bad pole-pair count: Retry leaves the step for the user to correct.
        w.MParamGPoleTxt->setText(QStringLiteral("0"));
        // Two boxes are answered: the complaint about the pole pairs with OK, then the continue
        // question with Retry. Only the last text is compared.
        QCOMPARE(press(w, {MsgOk, MsgRetry}).constLast(), kContinueMotorSetup);
        QCOMPARE(where(w), QStringLiteral("page 1 step 6"));
        w.MParamGPoleTxt->setText(QStringLiteral("4"));
        QCOMPARE(press(w, {MsgOk}), QStringList{kAddLater});
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("Velastro  -  Motor Setup"));
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Information);
        QVERIFY(writes().contains(QStringLiteral("NP4")));
        // Back in free mode on the first page, every page read again.
        checkFreeMode(w);
        QVERIFY(sim->commands().contains(QStringLiteral("VL")));
        QCOMPARE(keysOf(w.SMAdvFctImgC).indexOf(QStringLiteral("AddNewMotor")), 0);
        QCOMPARE(procedures(), QStringList{});
    }

    // This entry needs no drive. It passes sensor type, identification and motor parameters, and
    // writes the motor as a record of the user-motor file.
    void userMotorAddedWithoutADrive()
    {
        UserMotorRecord first;
        first.Identifier = UserMotorRecord::IdentifierBase + 1;
        first.Maker = fixedWidthText(QStringLiteral("UAlpha"), UserMotorRecord::MakerWidth);
        first.Model = fixedWidthText(QStringLiteral("A-1"), UserMotorRecord::ModelWidth);
        first.PolePairs = 4;
        first.SensorCode = -1;
        first.MaxSpeed = 3000;
        // The record is stored before the window opens, so that identifier 1 is already taken when
        // the entry checks it.
        QVERIFY(writeUserMotor(1, first));
        drive().DriveConnected = false;
        drive().DriveOnline = false;
        ParSetupFrmOpt &w = open();
        w.ParSetupSSTab->setCurrentIndex(1);
        const int add = keysOf(w.SMAdvFctImgC).indexOf(QStringLiteral("MAdd"));
        QVERIFY(add >= 0);
        w.SMAdvFctImgC->setCurrentIndex(add);
        // setCurrentIndex() does not emit activated(), which a combo box sends only for a choice
        // by the user; the signal is therefore sent by hand.
        emit w.SMAdvFctImgC->activated(add);
        boxes->clear();

        // Sensor type, then the identification.
        QVERIFY(!w.MotorListFrm[2]->isHidden());
        QCOMPARE(press(w), QStringList{});
        QVERIFY(w.MotorListFrm[2]->isHidden());
        QVERIFY(!w.MotorListFrm[1]->isHidden());
        QCOMPARE(w.state().SMSelectedFrame.data(), static_cast<QWidget *>(w.MotorListFrm[1]));
        QVERIFY(!w.MListTxt[0]->isReadOnly());

        const QStringList values = {"3000", "2000", "10.0", "5.0", "0.5", "0.2", "2.5"};
        for (int i = 0; i < values.size(); ++i)
            w.MListTxt[i]->setText(values[i]);
        w.MListTxt[7]->setText(QStringLiteral("1"));
        w.MListTxt[8]->setText(QStringLiteral("Delta"));
        w.MListTxt[9]->setText(QStringLiteral("D-4"));
        // Field 7 holds 1, the number of the stored motor. Answering No to the list keeps the
        // identification open for a correction.
        QCOMPARE(press(w, {MsgNo}), QStringList{"Motor Identifier is already used, change it before continuing.\r\n"
                                                "Do you want to see the user motors list ?"});
        QVERIFY(!w.MotorListFrm[1]->isHidden());

        w.MListTxt[7]->setText(QStringLiteral("9"));
        QCOMPARE(press(w), QStringList{});
        QVERIFY(w.MotorListFrm[1]->isHidden());
        QVERIFY(!w.MParamFrm->isHidden());
        QCOMPARE(w.state().SMSelectedFrame.data(), static_cast<QWidget *>(w.MParamFrm));
        QVERIFY(w.ParSetNextCmd->isHidden());
        QVERIFY(!w.ParSetApplyCmd->isHidden());
        QVERIFY(!w.SMMListCmbL->isEnabled());
        QVERIFY(w.MListTxt[0]->isReadOnly());

        // Ok completes the entry.
        w.MParamGPoleTxt->setText(QStringLiteral("3"));
        w.MParamGFOrder1Opt->setChecked(true);
        // click() has no effect on a disabled button, so the button is enabled first.
        w.ParSetApplyCmd->setEnabled(true);
        boxes->answers = {MsgNo};
        w.ParSetApplyCmd->click();
        QCOMPARE(boxes->texts(), QStringList{"Delta D-4 motor successfully added to the motor list.\r\n"
                                             "Add another motor in the user motors list ?"});
        UserMotorRecord written;
        // Record 1 is the motor stored at the start, so the new one must be record 2. The typed
        // identifier 9 is stored above the base, and the maker "Delta" gets a leading U.
        QCOMPARE(readUserMotor(2, &written), MotorFileStatus::Ok);
        QCOMPARE(written.Identifier, UserMotorRecord::IdentifierBase + 9);
        QCOMPARE(written.Maker, fixedWidthText(QStringLiteral("UDelta"), UserMotorRecord::MakerWidth));
        QCOMPARE(written.MaxSpeed, 3000);
        QVERIFY(w.SMMListCmbL->findText(QStringLiteral("UDelta D-4")) >= 0);
    }
};

// The class is local to this source file, so the test program reaches it only through this
// function. The caller owns the object and deletes it after the run.
QObject *makeWizardRunTests() { return new TstWizardRuns; }

#include "tst_wizardruns.moc"
