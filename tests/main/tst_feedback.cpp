// The feedback-sensor dialog in the running program, opened from the main window's menu
// against the in-process drive simulator: its loading by the drive's firmware, the option
// rules, OK with the drive's feedback programming and what follows it, and Cancel.
#include "application/PositionerApplication.h"
#include "link/DriveState.h"
#include "application/ApplicationSetup.h"
#include "main/Frm_Feedback.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/TerminalFrame.h"
#include "platform/MessageBox.h"
#include "sim/DriveProfile.h"
#include "sim/DriveSimulator.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::ProcedureBehaviour;
using Words = QHash<QString, qint64>;

namespace {

// A click on an option's indicator or on a button, as the user makes it.
void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

} // namespace

// Works the feedback dialog as a user would and checks its options, the commands that reach the
// simulated drive and the message boxes shown. startWith() configures the simulator and connects
// the program; openDialog() then triggers the menu and runs the test's clicks while the dialog is
// open. Once it has closed, the tests read the recorded commands, the simulator's values and the
// state of the other windows. The simulator, the program and its windows are shared state, so the
// drive must be configured before connecting and the record cleared just before the step being
// measured.
class TstFeedback : public QObject, public quorra::test::MainWindowFixture {
    Q_OBJECT

    // The program connected to this drive kind, the status poll held; a clean wire.
    P55 &startWith(const QString &kind, const Words &words = {})
    {
        // The profile and the words are in place before the program connects, so the configuration
        // it reads is already the one under test.
        sim->setProfile(*DriveProfile::named(kind));
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            // A word the profile does not know stops the whole run, since the test would otherwise
            // go on with a drive that was not set up as asked.
            if (!sim->setValue(it.key(), it.value()))
                qFatal("no word %s", qPrintable(it.key()));
        }
        return startConnected(Poll::Held);
    }

    // The dialog from the main window's menu; `user` acts on it while it is open.
    void openDialog(const std::function<void(Frm_Feedback &)> &user)
    {
        // The responder has to be registered before the menu is triggered, because the dialog
        // opens inside trigger(). The cast relies on the feedback dialog being the form that
        // opens. `user` must close the dialog with OK or Cancel, as the tests look at the results
        // straight after this method.
        QuorraForm::setModalResponder([user](QuorraForm &f) { user(static_cast<Frm_Feedback &>(f)); });
        QAction *menu = P55::instance().mnuSetupFeedback;
        // On failure the texts of any message boxes are printed, which may tell why the menu was
        // not available.
        QVERIFY2(menu->isEnabled() && menu->isVisible(), qPrintable(boxes->texts().join(QLatin1Char('|'))));
        menu->trigger();
    }

private slots:
    void initTestCase() { setUpTestCase(); }

    void init()
    {
        setUp();
        // The setup options are static state that outlives the window, so they are reset before a
        // test as well as after it.
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
    }

    void cleanup()
    {
        // The windows are single instances that would last into the next test with their old
        // contents. They are unloaded before tearDown() ends the fixture they run in.
        Frm_Feedback::unload();
        ParSetupFrmOpt::unload();
        ApplicationSetup::unload();
        PositionerApplication::unload();
        PcCtrlVarSpeed::unload();
        PcCtrlPositionner::unload();
        TerminalFrame::unload();
        tearDown();
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
    }

    // ---- loading by firmware -------------------------------------------------------------

    // The layout and the options offered by the drive's kind and firmware, at loading and
    // after a click on a motor-feedback option (which offers stepper emulation on any
    // firmware, and EnDat and Hiperface only where the firmware takes them).
    void loadingFollowsTheFirmware_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<bool>("sinCosTracks");
        QTest::addColumn<bool>("serialEncoders");
        QTest::addColumn<bool>("stepper");
        // The last hex digit of "VE" is the type and the digits before it the version: 0x156C is
        // type 12 (C), version 1.56. The type 12 rows lie on both sides of each limit: SinCos
        // tracks at 1.20 but not 1.16, EnDat and Hiperface at 1.16 but not 1.15, stepper at 1.15
        // but not 1.0F.
        QTest::newRow("type 12, 1.56") << "WY1-a" << qint64(0x156C) << true << true << true;
        QTest::newRow("type 12, 1.20") << "WY1-a" << qint64(0x120C) << true << true << true;
        QTest::newRow("type 12, 1.16") << "WY1-a" << qint64(0x116C) << false << true << true;
        QTest::newRow("type 12, 1.15") << "WY1-a" << qint64(0x115C) << false << false << true;
        QTest::newRow("type 12, 1.0F") << "WY1-a" << qint64(0x10FC) << false << false << false;
        // 0x1143 is type 3, version 1.14. The serial encoders start at a lower version than on
        // type 12, and the SinCos tracks are offered in neither row.
        QTest::newRow("type 3, 1.14") << "WY1-k" << qint64(0x1143) << false << true << true;
        QTest::newRow("type 3, 1.13") << "WY1-k" << qint64(0x1133) << false << false << true;
        // For type 8 the row name gives the last four hex digits: 0x52988 is "2988", whose final 8
        // is the type.
        QTest::newRow("type 8, 2988") << "WY1-pm" << qint64(0x52988) << true << true << true;
        QTest::newRow("type 8, 2948") << "WY1-pm" << qint64(0x52948) << false << true << true;
        QTest::newRow("type 8, 2938") << "WY1-pm" << qint64(0x52938) << false << false << true;
    }
    void loadingFollowsTheFirmware()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, ve);
        QFETCH(bool, sinCosTracks);
        QFETCH(bool, serialEncoders);
        QFETCH(bool, stepper);
        // Zero in these three words means resolver feedback and the TTL input, the starting point
        // checked below.
        startWith(kind, {{"VE", ve}, {"MT", 0}, {"FB", 0}, {"CA", 0}});
        openDialog([&](Frm_Feedback &d) {
            // Visibility of this option tells the three-choice layout from the two-choice one.
            QCOMPARE(d.Opt_SinCosTrackSelect->isVisible(), sinCosTracks);
            QVERIFY(d.Opt_ResolverSelect->isChecked());
            QVERIFY(d.Opt_TTLIncr->isChecked());
            QCOMPARE(d.Opt_Endat->isEnabled(), serialEncoders);
            QCOMPARE(d.Opt_Hiperface->isEnabled(), serialEncoders);
            QCOMPARE(d.Opt_StepperEmulation->isEnabled(), stepper);
            for (QRadioButton *o : {d.Opt_TTLIncr, d.Opt_TTLIncr120HES, d.Opt_TTLIncr60HES, d.Opt_SINCOSIncr,
                                    d.Opt_SINCOSIncr120HES, d.Opt_SINCOSIncr60HES, d.Opt_AbsolSglTurnSINCOS})
                QVERIFY2(o->isEnabled(), qPrintable(o->objectName()));
            // Clicking recalculates the offered inputs by a different rule from loading. With 1.0F
            // the stepper option is disabled above, yet enabled after either click.
            for (QRadioButton *feedback : {d.Opt_EncoderSelect, d.Opt_ResolverSelect}) {
                click(feedback);
                QCOMPARE(d.Opt_Endat->isEnabled(), serialEncoders);
                QCOMPARE(d.Opt_Hiperface->isEnabled(), serialEncoders);
                QVERIFY(d.Opt_StepperEmulation->isEnabled());
            }
            click(d.CancelButton);
        });
        // Cancel must unload the dialog and not just hide it, so that the next opening reads the
        // configuration again.
        QVERIFY(!Frm_Feedback::isLoaded());
        QVERIFY(boxes->texts().isEmpty());
    }

    // The drive's configuration preselects the options.
    void loadingPreselectsTheDrivesConfiguration_data()
    {
        QTest::addColumn<Words>("words");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("input");
        // "CA" as read from the drive does not use the codes that OK writes with "CX": TTL + 120
        // is read as 2 and written as 1, SIN/COS + 60 is read as 17 and written as 5.
        QTest::newRow("resolver, TTL + 120") << Words{{"FB", 0}, {"MT", 0}, {"CA", 2}} << "Opt_ResolverSelect"
                                             << "Opt_TTLIncr120HES";
        QTest::newRow("encoder, SIN/COS + 60") << Words{{"FB", 1}, {"MT", 0}, {"CA", 17}} << "Opt_EncoderSelect"
                                               << "Opt_SINCOSIncr60HES";
        // 280 is 256 + 24 and the Hiperface value 536 is 512 + 24, so the low byte alone cannot
        // tell these two inputs apart.
        QTest::newRow("encoder, EnDat") << Words{{"FB", 1}, {"MT", 0}, {"CA", 280}} << "Opt_EncoderSelect"
                                        << "Opt_Endat";
        QTest::newRow("encoder, Hiperface") << Words{{"FB", 1}, {"MT", 0}, {"CA", 536}} << "Opt_EncoderSelect"
                                            << "Opt_Hiperface";
        // "MT" 1 selects the SinCos tracks; in the rows with "MT" 0, "FB" decides between resolver
        // (0) and encoder (1).
        QTest::newRow("SinCos tracks") << Words{{"FB", 0}, {"MT", 1}, {"CA", 0}} << "Opt_SinCosTrackSelect"
                                       << "Opt_TTLIncr";
        QTest::newRow("stepper") << Words{{"FB", 0}, {"MT", 0}, {"CA", 0x8000}} << "Opt_ResolverSelect"
                                 << "Opt_StepperEmulation";
    }
    void loadingPreselectsTheDrivesConfiguration()
    {
        QFETCH(Words, words);
        QFETCH(QString, feedback);
        QFETCH(QString, input);
        startWith(QStringLiteral("WY1-a"), words);
        openDialog([&](Frm_Feedback &d) {
            // The rows hold the widgets' object names, so renaming an option in the dialog means
            // changing the rows too.
            QVERIFY(d.findChild<QRadioButton *>(feedback)->isChecked());
            QVERIFY(d.findChild<QRadioButton *>(input)->isChecked());
            click(d.CancelButton);
        });
    }

    // ---- option rules ---------------------------------------------------------------------

    void stepperEmulationForcesTheResolverUntilAnotherInput()
    {
        // Starting with the encoder makes the forced change to the resolver visible.
        startWith(QStringLiteral("WY1-a"), {{"FB", 1}, {"MT", 0}, {"CA", 0}});
        openDialog([&](Frm_Feedback &d) {
            QVERIFY(d.Opt_EncoderSelect->isChecked());
            click(d.Opt_StepperEmulation);
            QVERIFY(d.Opt_StepperEmulation->isChecked());
            QVERIFY(d.Opt_ResolverSelect->isChecked());
            QVERIFY(!d.Opt_EncoderSelect->isEnabled());
            // Choosing another input lifts the lock on the encoder option, but the test does not
            // expect the encoder to be selected again.
            click(d.Opt_SINCOSIncr);
            QVERIFY(d.Opt_EncoderSelect->isEnabled());
            QVERIFY(!d.Opt_StepperEmulation->isChecked());
            click(d.Opt_StepperEmulation);
            click(d.CancelButton);
        });
    }

    void sinCosTracksLeaveTtlOrStepper()
    {
        // "CA" 20 preselects an input that the SinCos tracks do not allow, so the dialog has to
        // fall back to TTL when the tracks are chosen.
        startWith(QStringLiteral("WY1-a"), {{"FB", 1}, {"MT", 0}, {"CA", 20}});
        openDialog([&](Frm_Feedback &d) {
            QVERIFY(d.Opt_AbsolSglTurnSINCOS->isChecked());
            click(d.Opt_SinCosTrackSelect);
            QVERIFY(d.Opt_TTLIncr->isChecked());
            QVERIFY(d.Opt_TTLIncr->isEnabled());
            QVERIFY(d.Opt_StepperEmulation->isEnabled());
            for (QRadioButton *o : {d.Opt_TTLIncr120HES, d.Opt_TTLIncr60HES, d.Opt_SINCOSIncr, d.Opt_SINCOSIncr120HES,
                                    d.Opt_SINCOSIncr60HES, d.Opt_AbsolSglTurnSINCOS, d.Opt_Hiperface, d.Opt_Endat})
                QVERIFY2(!o->isEnabled(), qPrintable(o->objectName()));
            // Leaving the tracks must offer the other inputs again; one incremental and one serial
            // input are checked.
            click(d.Opt_ResolverSelect);
            QVERIFY(d.Opt_SINCOSIncr->isEnabled());
            QVERIFY(d.Opt_Endat->isEnabled());
            click(d.CancelButton);
        });
    }

    // ---- OK --------------------------------------------------------------------------------

    // What OK writes, by layout and choice: "MX" only in the three-choice layout, "CX" the
    // code of the chosen input (stepper emulation 15).
    void okWritesTheChoiceThenProgramsTheFeedback_data()
    {
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("written");
        // "FX" carries the motor feedback, 1 for the encoder and 0 otherwise. The dialog opens on
        // resolver and TTL, so a row that clicks only an input expects "FX0".
        QTest::newRow("encoder, TTL + 120")
            << qint64(0x156C) << QStringList{"Opt_EncoderSelect", "Opt_TTLIncr120HES"}
            << QStringList{"FX1", "MX0", "CX1"};
        QTest::newRow("SinCos tracks") << qint64(0x156C) << QStringList{"Opt_SinCosTrackSelect"}
                                       << QStringList{"FX0", "MX1", "CX0"};
        QTest::newRow("SIN/COS + 60") << qint64(0x156C) << QStringList{"Opt_SINCOSIncr60HES"}
                                      << QStringList{"FX0", "MX0", "CX5"};
        QTest::newRow("SIN/COS + 120") << qint64(0x156C) << QStringList{"Opt_EncoderSelect", "Opt_SINCOSIncr120HES"}
                                       << QStringList{"FX1", "MX0", "CX4"};
        QTest::newRow("Hiperface") << qint64(0x156C) << QStringList{"Opt_EncoderSelect", "Opt_Hiperface"}
                                   << QStringList{"FX1", "MX0", "CX8"};
        // The encoder is clicked first, yet "FX0" is expected because stepper emulation forces the
        // resolver. The code 15 goes out as the hex digit F.
        QTest::newRow("stepper") << qint64(0x156C) << QStringList{"Opt_EncoderSelect", "Opt_StepperEmulation"}
                                 << QStringList{"FX0", "MX0", "CXF"};
        // Version 1.16 has the two-choice layout, so no "MX" may appear between "FX" and "CX".
        QTest::newRow("two choices, encoder")
            << qint64(0x116C) << QStringList{"Opt_EncoderSelect", "Opt_Endat"} << QStringList{"FX1", "CX7"};
        QTest::newRow("two choices, stepper")
            << qint64(0x116C) << QStringList{"Opt_StepperEmulation"} << QStringList{"FX0", "CXF"};
    }
    void okWritesTheChoiceThenProgramsTheFeedback()
    {
        QFETCH(qint64, ve);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, written);
        // 0x448 has bit 6 (0x40) set, which is the case where the run state is read but the drive
        // is not set to run again.
        startWith(QStringLiteral("WY1-a"), {{"VE", ve}, {"FB", 0}, {"MT", 0}, {"CA", 0}, {"SS", 0x448}});
        // With zero durations the simulated procedures end without a wait.
        sim->procedures().setAllDurationsMs(0);
        // The setup window is loaded beforehand so that the test can show that OK unloads it. The
        // record is cleared after that, which drops the commands of connecting and loading.
        ParSetupFrmOpt::instance();
        sim->clearReceived();
        openDialog([&](Frm_Feedback &d) {
            for (const QString &name : clicks)
                click(d.findChild<QRadioButton *>(name));
            click(d.OKButton);
        });
        const QStringList w = wire();
        // The comparison starts at the first recorded command, so opening the dialog and clicking
        // options must send nothing ahead of these writes.
        QCOMPARE(w.mid(0, written.size()), written);
        const qsizetype wf = w.indexOf(QStringLiteral("WF"));
        // indexOf() gives -1 when "WF" is missing, and 0 would mean that it came before the choice
        // was written.
        QVERIFY(wf > 0);
        // After the programming: the fault tables, the setup data, then the run state.
        QVERIFY(w.indexOf(QStringLiteral("FA"), wf) > wf);
        // The last "SS" is the one of the closing run-state check; earlier reads of the same word
        // do not disturb the test.
        const qsizetype ss = w.lastIndexOf(QStringLiteral("SS"));
        QVERIFY(ss > wf);
        QCOMPARE(w.mid(ss, 2), (QStringList{"SS", "MS"}));
        QVERIFY(!w.mid(wf).contains(QStringLiteral("MA")));   // SS bit 6 set
        QCOMPARE(boxes->texts(), QStringList{QStringLiteral("Procedure successfully executed.")});
        boxes->clear();
        QVERIFY(!Frm_Feedback::isLoaded());
        QVERIFY(!ParSetupFrmOpt::isLoaded());
        // The choice is written as "FX" and read back as "FB", so "FX1" must leave 1 in the
        // simulator.
        QCOMPARE(sim->value(QStringLiteral("FB")), written.first() == "FX1" ? 1 : 0);
    }

    // The application window laid out for the old feedback closes; the next reference loads
    // it afresh from the drive, as the new feedback makes it.
    void okClosesTheApplicationWindowWhichLoadsAfresh()
    {
        startWith(QStringLiteral("WY1-a"), {{"FB", 0}, {"MT", 0}, {"CA", 0}, {"SS", 0x448}});
        sim->procedures().setAllDurationsMs(0);
        {
            // The reference stays inside this block because the window is destroyed further down;
            // a new one is taken after that.
            ApplicationSetup &app = ApplicationSetup::instance();
            app.show();
            app.Cmd_Modify[3]->click();
            // With resolver feedback on the motor the page shows the encoder input; after the
            // change to encoder feedback it must show the resolver input.
            QCOMPARE(app.Lbl_InputType->text(), QStringLiteral("Encoder input"));
            QVERIFY(!app.PulsesInterpolChk->isHidden());
        }
        openDialog([&](Frm_Feedback &d) {
            click(d.Opt_EncoderSelect);
            click(d.OKButton);
        });
        QCOMPARE(boxes->texts(), QStringList{QStringLiteral("Procedure successfully executed.")});
        boxes->clear();
        // Deferred deletions normally wait for the event loop. Sending them here makes sure that
        // the closed window is gone before isLoaded() is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ApplicationSetup::isLoaded());
        QCOMPARE(sim->value(QStringLiteral("FB")), 1);
        // Cleared so that the "FB" found next can only come from the new window's loading, not
        // from the dialog's work.
        sim->clearReceived();
        ApplicationSetup &app = ApplicationSetup::instance();
        QVERIFY(wire().contains(QStringLiteral("FB")));
        QCOMPARE(app.DriveAppSetupSSTab->currentIndex(), 2);
        QCOMPARE(app.Lbl_InputType->text(), QStringLiteral("Resolver input"));
        QVERIFY(app.PulsesInterpolChk->isHidden());
    }

    // The programming fails: its error, and the rest of OK still runs. A speed drive whose
    // motor is off ("SS" bit 6 clear) is set to run again.
    void failedProgrammingStillBringsTheProgramUpToDate()
    {
        startWith(QStringLiteral("WY1-a"), {{"FB", 1}, {"MT", 0}, {"CA", 0}});
        // 0x408 is the 0x448 of the other tests without bit 6, so the motor counts as off and the
        // run commands are expected at the end.
        sim->setValue(QStringLiteral("SS"), 0x408);
        sim->procedures().setAllDurationsMs(0);
        sim->procedures().setBehaviour(QStringLiteral("WF"), ProcedureBehaviour{0, true, 0});
        openDialog([&](Frm_Feedback &d) {
            click(d.Opt_ResolverSelect);
            click(d.OKButton);
        });
        QCOMPARE(boxes->texts(), QStringList{QStringLiteral("Feedback programmation error.")});
        QCOMPARE(boxes->boxes.first().title, QStringLiteral("Velastro  -  Procedure Execution"));
        boxes->clear();
        const QStringList w = wire();
        const qsizetype wf = w.indexOf(QStringLiteral("WF"));
        QVERIFY(wf > 0);
        // The fault tables are read again even though the programming failed.
        QVERIFY(w.indexOf(QStringLiteral("FA"), wf) > wf);
        const qsizetype ss = w.lastIndexOf(QStringLiteral("SS"));
        // mid() without a length takes the rest of the record, so "MS1" must also be the last
        // command sent.
        QCOMPARE(w.mid(ss), (QStringList{"SS", "MS", "MA", "MS1"}));
        QVERIFY(!Frm_Feedback::isLoaded());
    }

    // An enabled drive: the user is asked to disable it; a refusal keeps the dialog open with
    // the choice already written, and nothing is programmed.
    void refusedInhibitKeepsTheDialogOpen()
    {
        startWith(QStringLiteral("WY1-a"), {{"FB", 0}, {"MT", 0}, {"CA", 0}});
        sim->setEnableInput(true);
        sim->setInhibitInput(false);
        // The answer is queued first, because the question appears while the click on OK is still
        // being handled.
        boxes->answers = {MsgCancel};
        bool stillOpen = false;
        openDialog([&](Frm_Feedback &d) {
            click(d.Opt_EncoderSelect);
            click(d.OKButton);
            // Read inside the callback, as the dialog has closed by the time openDialog() returns.
            // The Cancel click that follows is what ends it.
            stillOpen = d.isVisible();
            click(d.CancelButton);
        });
        QVERIFY(stillOpen);
        // One box only: the question itself, with no success or error message after the refusal.
        QCOMPARE(boxes->texts().size(), 1);
        boxes->clear();
        const QStringList w = wire();
        const qsizetype fx = w.indexOf(QStringLiteral("FX1"));
        QVERIFY(fx >= 0);
        // The new feedback is encoder (1) while the tracks and the input stay at 0, and these
        // three writes happen before the question is refused.
        QCOMPARE(w.mid(fx, 3), (QStringList{"FX1", "MX0", "CX0"}));
        QVERIFY(!w.contains(QStringLiteral("WF")));
    }

    // Cancel refreshes the setup window's pages and writes nothing.
    void cancelWritesNothing()
    {
        startWith(QStringLiteral("WY1-a"));
        openDialog([&](Frm_Feedback &d) {
            click(d.Opt_EncoderSelect);
            click(d.Opt_SINCOSIncr);
            // Cleared after the option clicks, so the record below holds what Cancel itself
            // causes.
            sim->clearReceived();
            click(d.CancelButton);
        });
        QVERIFY(!Frm_Feedback::isLoaded());
        // Anchored at the start of the command and open at its end, so it matches "FX0" as well as
        // "FX1".
        static const QRegularExpression feedbackWrite(QStringLiteral("^(FX|MX|CX|WF)"));
        for (const QString &c : wire())
            QVERIFY2(!feedbackWrite.match(c).hasMatch(), qPrintable(c));
        // Also guards the loop above, which would pass without checking anything if the record
        // were empty.
        QVERIFY(!wire().isEmpty());   // the refresh read the drive
    }

    // The status window's phasing lamp follows the re-read feedback.
    void statusWindowShowsPhasingByTheFeedback_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("phasing");
        QTest::newRow("encoder") << QStringList{"Opt_EncoderSelect"} << true;
        QTest::newRow("resolver") << QStringList{"Opt_ResolverSelect"} << false;
    }
    void statusWindowShowsPhasingByTheFeedback()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, phasing);
        // The drive starts with the opposite feedback, so the lamp can only be right if OK has
        // brought the main window up to date.
        startWith(QStringLiteral("WY1-a"), {{"FB", phasing ? 0 : 1}, {"MT", 0}, {"CA", 0}});
        sim->procedures().setAllDurationsMs(0);
        openDialog([&](Frm_Feedback &d) {
            for (const QString &name : clicks)
                click(d.findChild<QRadioButton *>(name));
            click(d.OKButton);
        });
        boxes->clear();
        MainFrame &m = MainFrame::instance();
        // isVisibleTo() asks whether the lamp would show if the main window did, so the result
        // does not depend on that window being on the screen.
        QCOMPARE(m.CtrlPhasingLab->isVisibleTo(&m), phasing);
        QCOMPARE(m.CtrlPhasingShp->isVisibleTo(&m), phasing);
    }
};

QTEST_MAIN(TstFeedback)
#include "tst_feedback.moc"
