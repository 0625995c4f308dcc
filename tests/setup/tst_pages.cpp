// Moving between the setup window's pages against the simulated drives: the page change,
// the summary buttons, Cancel and Close in each mode, with and without a drive, and the
// start of the setup wizard.
#include "SetupTestSupport.h"

#include <QStandardPaths>

using namespace quorra;
using namespace quorra::test;

namespace {

const QString kQuitQuestion = QStringLiteral("Do you really want to exit Wizard ?");

// Gives one character per tab with page 0 on the left, so a whole tab state compares as one
// string: "000100" means that page 3 alone can be selected.
QString enabledTabs(const QTabWidget *tabs)
{
    QString on;
    for (int i = 0; i < tabs->count(); ++i)
        on += tabs->isTabEnabled(i) ? u'1' : u'0';
    return on;
}

} // namespace

// The tests open the window, move it through a page change, a summary button, Cancel, Close or the
// wizard, and then compare three things: the state of tabs and buttons, the selected motor-page
// item and frame, and the commands the simulator received. The traffic is cleared after opening,
// so that reads and writes can be compared completely. Expected reads come from refreshReads,
// whose mask has one bit for each page from 1 to 5.
class TstPages : public SetupFixture {
    Q_OBJECT

    // Selects a page as the program does; the page change runs also for the page shown.
    void selectPage(ParSetupFrmOpt &w, int page)
    {
        // A QTabWidget does not report a change when the current page is selected again, so
        // setCurrentIndex would do nothing here. The handler is called directly in that case.
        if (w.ParSetupSSTab->currentIndex() == page)
            w.ParSetupSSTab_Click(qint16(page));
        else
            w.ParSetupSSTab->setCurrentIndex(page);
    }

    void chooseServoLoopView(ParSetupFrmOpt &w, const QString &key)
    {
        // A missing key fails inside this helper and returns from it alone, so the calling test
        // goes on; the printed key shows which entry was absent.
        const int index = keysOf(w.SLAdvFctImgC).indexOf(key);
        QVERIFY2(index >= 0, qPrintable(key));
        w.SLAdvFctImgC->setCurrentIndex(index);
        // Selecting an index in code does not emit activated, so it is emitted here to make the
        // program open the view.
        emit w.SLAdvFctImgC->activated(index);
    }

    void chooseMotorView(ParSetupFrmOpt &w, const QString &key)
    {
        const int index = keysOf(w.SMAdvFctImgC).indexOf(key);
        QVERIFY2(index >= 0, qPrintable(key));
        w.SMAdvFctImgC->setCurrentIndex(index);
        emit w.SMAdvFctImgC->activated(index);
    }

    // A drive under software control with ENABLE active: the wizard starts without asking.
    ParSetupFrmOpt &openReadyForWizard(const Words &extra = {})
    {
        Words words = extra;
        // The software-control word is added to whatever words the caller asks for, so each
        // variant still starts without the question about taking over control.
        words.insert(QStringLiteral("MS"), 0x40);
        useDrive(QStringLiteral("JN1-a"), words);
        // Without the ENABLE input the start would stop at a request to activate it, as the test
        // without ENABLE shows.
        sim->setEnableInput(true);
        ParSetupFrmOpt &w = open();
        sim->clearReceived();
        boxes->clear();
        return w;
    }

    // Gathers what must hold whenever the wizard has started, so that several tests can share it.
    // It relies on recorded ui calls being present, since constLast needs a list that is not
    // empty.
    void checkWizardMode(ParSetupFrmOpt &w)
    {
        QVERIFY(w.state().WizardActivated);
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Quit"));
        QVERIFY(w.ParSetApplyCmd->isHidden());
        QVERIFY(w.StartWzrdcmd->isHidden());
        QVERIFY(!w.ParSetNextCmd->isHidden());
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 1);
        // With no tab enabled the user can move on with "Next" or leave with "Quit", but cannot
        // jump to another page.
        QCOMPARE(enabledTabs(w.ParSetupSSTab), QStringLiteral("000000"));
        QVERIFY(!w.SMAdvFctImgC->isEnabled());
        QVERIFY(!w.SLAdvFctImgC->isEnabled());
        // The last recorded call decides, as it gives the state the main window is left in;
        // earlier calls may have had another value.
        QCOMPARE(ui->connectEnabled.constLast(), false);
        QCOMPARE(ui->driveControlEnabled.constLast(), false);
        // The tabs are locked, the motor page is not.
        QVERIFY(w.SMMListCmbL->isEnabled());
        QVERIFY(w.SMNewMotorCmd->isEnabled());
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // ---- the page change ---------------------------------------------------------------

    void pageChangeSetsTabsAndButtons_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<bool>("closeShown");
        QTest::addColumn<bool>("okShown");
        // The first page is the summary: it leaves all tabs open and has nothing to apply, so OK
        // is disabled. The other pages lock the tabs except their own.
        QTest::newRow("page 0") << "" << 0 << false << "111111" << "Cancel" << true << false << true;
        QTest::newRow("page 1, motor parameters") << "" << 1 << true << "010000" << "Cancel" << true << false << true;
        // Same page as the row above, but without a selected frame there is nothing to apply and
        // OK is disabled.
        QTest::newRow("page 1, no frame") << "none" << 1 << false << "010000" << "Cancel" << true << false << true;
        QTest::newRow("page 3") << "" << 3 << true << "000100" << "Cancel" << true << false << true;
        // On page 5 the buttons depend on the view that was chosen: the controller parameters turn
        // Cancel into "Refresh" and show Close beside it, while the cogging view leaves Close
        // alone.
        QTest::newRow("page 5, controller parameters")
            << "CtrlParam" << 5 << true << "000001" << "Refresh" << true << true << true;
        QTest::newRow("page 5, cogging") << "CoggingTC" << 5 << true << "000001" << "Cancel" << false << true << false;
        QTest::newRow("wizard") << "wizard" << 1 << true << "000000" << "Quit" << true << false << false;
    }

    void pageChangeSetsTabsAndButtons()
    {
        QFETCH(QString, view);
        QFETCH(int, page);
        QFETCH(bool, okEnabled);
        QFETCH(QString, tabs);
        QFETCH(QString, caption);
        QFETCH(bool, cancelShown);
        QFETCH(bool, closeShown);
        QFETCH(bool, okShown);
        // Bit 0 of "HW": the drive compensates the cogging torque.
        ParSetupFrmOpt &w = openReadyForWizard({{"HW", 1}});
        // The view is chosen before the buttons are put into their starting state, because
        // choosing it may change them as well.
        if (view == QLatin1String("wizard"))
            w.StartWzrdcmd->click();
        else if (view == QLatin1String("none"))
            w.state().SMSelectedFrame = nullptr;
        else if (!view.isEmpty())
            chooseServoLoopView(w, view);
        ParSetupFrmOpt &shown = ParSetupFrmOpt::instance();
        // What the buttons looked like before does not count.
        shown.ParSetCancelCmd->setVisible(true);
        // Wizard mode sets this caption and hides OK itself when it starts. Resetting them here
        // would undo what the last row expects to find.
        if (view != QLatin1String("wizard")) {
            shown.ParSetCancelCmd->setText(QStringLiteral("Cancel"));
            shown.ParSetApplyCmd->setVisible(true);
        }
        // Close starts out opposite to what the row expects: hidden for the two views that should
        // show it, visible for the others. A page change that left the button alone would fail. OK
        // is treated the same way on the next line.
        shown.ParSetCloseCmd->setVisible(view != QLatin1String("CtrlParam") && view != QLatin1String("CoggingTC"));
        shown.ParSetApplyCmd->setEnabled(!okEnabled);
        selectPage(shown, page);

        QCOMPARE(shown.ParSetApplyCmd->isEnabled(), okEnabled);
        QCOMPARE(enabledTabs(shown.ParSetupSSTab), tabs);
        // Disabling a tab in Qt also disables the page behind it. The page shown must stay usable
        // even in the wizard row, where no tab is enabled.
        QVERIFY(shown.ParSetupSSTab->widget(page)->isEnabled());
        QCOMPARE(shown.ParSetCancelCmd->text(), caption);
        QCOMPARE(!shown.ParSetCancelCmd->isHidden(), cancelShown);
        QCOMPARE(!shown.ParSetCloseCmd->isHidden(), closeShown);
        QCOMPARE(!shown.ParSetApplyCmd->isHidden(), okShown);
        // Moving between pages writes nothing; the "MS1" of the wizard row comes from starting the
        // wizard.
        QCOMPARE(writesOf(sim->commands()), view == QLatin1String("wizard") ? QStringList{"MS1"} : QStringList{});
    }

    // Each summary button reads its page from the drive, then shows it alone.
    void summaryButtonRefreshesItsPageThenShowsIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("page");
        // The mask has one bit for each page, so page n is read with bit n - 1: page 1 has mask 1,
        // page 3 has 4 and page 5 has 16. All five together make 31, the mask the tests use for a
        // full refresh.
        QTest::newRow("Select Motor") << "GISMMSelectCmd" << 1 << 1;
        QTest::newRow("Current Limit") << "GICLModifCmd" << 2 << 2;
        QTest::newRow("Speed Limit") << "GIAIModifCmd" << 4 << 3;
        QTest::newRow("Encoder Output") << "GIEOModifCmd" << 8 << 4;
        QTest::newRow("Auto-tuning") << "GISLATuneCmd" << 16 << 5;
    }

    void summaryButtonRefreshesItsPageThenShowsIt()
    {
        QFETCH(QString, button);
        QFETCH(int, mask);
        QFETCH(int, page);
        useDrive("WY1-a");
        ParSetupFrmOpt &w = open();
        // The expected reads are worked out before the traffic is cleared, so that anything sent
        // in doing so is not counted as the button's.
        const QStringList expected = refreshReads(mask);
        sim->clearReceived();
        auto *b = w.findChild<QPushButton *>(button);
        QVERIFY(b);
        b->click();
        // The reads must match in content and order: a read belonging to another page would fail
        // here.
        QCOMPARE(readsOf(sim->commands()), expected);
        QCOMPARE(writesOf(sim->commands()), QStringList{});
        QCOMPARE(w.ParSetupSSTab->currentIndex(), page);
        QString tabs(6, u'0');
        // For page 3 this turns "000000" into "000100".
        tabs[page] = u'1';
        QCOMPARE(enabledTabs(w.ParSetupSSTab), tabs);
        QVERIFY(w.ParSetApplyCmd->isEnabled());
    }

    void closeReturnsToTheFirstPageAndReadsEverything()
    {
        useDrive("JN1-a", {{"HW", 1}});
        ParSetupFrmOpt &w = open();
        // The cogging view is used because Close is the one button it shows on page 5. Bit 0 of
        // "HW" is set above so that the list offers this view.
        chooseServoLoopView(w, "CoggingTC");
        w.ParSetupSSTab->setCurrentIndex(5);
        const QStringList all = refreshReads(31);
        sim->clearReceived();
        w.ParSetCloseCmd->click();
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
        QCOMPARE(enabledTabs(w.ParSetupSSTab), QStringLiteral("111111"));
        QVERIFY(!w.ParSetApplyCmd->isEnabled());
        QCOMPARE(readsOf(sim->commands()), all);
        // Close on a page goes back to the summary and leaves the window open, unlike Cancel on
        // the first page.
        QVERIFY(!w.isUnloading());
    }

    // ---- Cancel with a drive -----------------------------------------------------------

    void cancelOnTheFirstPageClosesWithoutTraffic()
    {
        useDrive("JN1-a");
        ParSetupFrmOpt &w = open();
        sim->clearReceived();
        // The window is still on page 0, where Cancel means leaving: it unloads without reading
        // the drive again.
        w.ParSetCancelCmd->click();
        QVERIFY(w.isUnloading());
        QCOMPARE(sim->commands(), QStringList{});
    }

    void cancelOnAPageReReadsTheListAndThePages()
    {
        useDrive("JN1-a");
        ParSetupFrmOpt &w = open();
        // Cancel fills the motor list anew. The same count afterwards shows that the old entries
        // were replaced, with none lost and none doubled.
        const int motors = w.SMMListCmbL->count();
        QVERIFY(motors > 0);
        w.GIAIModifCmd->click();
        QCOMPARE(enabledTabs(w.ParSetupSSTab), QStringLiteral("000100"));
        sim->clearReceived();
        w.ParSetCancelCmd->click();
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
        QCOMPARE(enabledTabs(w.ParSetupSSTab), QStringLiteral("111111"));
        QVERIFY(!w.ParSetApplyCmd->isEnabled());
        QCOMPARE(w.SMMListCmbL->count(), motors);
        QCOMPARE(w.state().SMSelectedItem, quint8(3));
        QVERIFY(!w.StartWzrdcmd->isHidden());
        // Everything is read again, nothing written.
        const QStringList reads = readsOf(sim->commands());
        QCOMPARE(writesOf(sim->commands()), QStringList{});
        const QStringList all = refreshReads(31);
        // Reading the list again may bring reads of its own, so just the end of the traffic is
        // compared with a full refresh. The size is checked first because a shorter list would
        // make the start position below negative.
        QVERIFY(reads.size() >= all.size());
        QCOMPARE(reads.mid(reads.size() - all.size()), all);
        QVERIFY(!w.isUnloading());
    }

    // Cancel closes a calculation view together with its "Back to advanced functions" entry.
    void cancelClosesACalculationViewAndItsReturnEntry()
    {
        useDrive("JN1-a");
        ParSetupFrmOpt &w = open();
        // The keys are kept from before the view was opened, so the later comparison proves both
        // that "Return" is gone and that the other entries kept their order.
        const QStringList keys = keysOf(w.SMAdvFctImgC);
        // The button moves to the motor page first; on page 0 Cancel would close the window
        // instead of the view.
        w.GISMMSelectCmd->click();
        chooseMotorView(w, "CFLeadC");
        QCOMPARE(keysOf(w.SMAdvFctImgC).first(), QStringLiteral("Return"));
        w.ParSetCancelCmd->click();
        QCOMPARE(keysOf(w.SMAdvFctImgC), keys);
        QCOMPARE(w.SMAdvFctImgC->currentIndex(), -1);
        QVERIFY(w.CFLeadFrm->isHidden());
        QVERIFY(!w.MParamFrm->isHidden());
        QCOMPARE(w.state().SMSelectedItem, quint8(3));
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
    }

    // On the controller parameters Cancel reads "Refresh" and only reads the drive again.
    void refreshOnlyRefreshes()
    {
        useDrive("WY1-a");
        ParSetupFrmOpt &w = open();
        chooseServoLoopView(w, "CtrlParam");
        w.ParSetupSSTab->setCurrentIndex(5);
        // The caption is checked before the click, because it is the sign that Cancel has taken on
        // its other meaning.
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Refresh"));
        const QStringList all = refreshReads(31);
        sim->clearReceived();
        w.ParSetCancelCmd->click();
        QCOMPARE(readsOf(sim->commands()), all);
        QCOMPARE(writesOf(sim->commands()), QStringList{});
        // Page, tabs and caption stay as they were, so the user can refresh again and again
        // without leaving the controller parameters.
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 5);
        QCOMPARE(enabledTabs(w.ParSetupSSTab), QStringLiteral("000001"));
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Refresh"));
    }

    void quittingTheWizardAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(MsgOk);
        QTest::newRow("Cancel") << int(MsgCancel);
    }

    void quittingTheWizardAsks()
    {
        QFETCH(int, answer);
        ParSetupFrmOpt &w = openReadyForWizard();
        w.StartWzrdcmd->click();
        checkWizardMode(w);
        // Disabled beforehand so that the check below shows Cancel enabling it again. That is
        // expected for both answers, as is the release of the tabs.
        w.ParSetNextCmd->setEnabled(false);
        sim->clearReceived();
        boxes->answers << answer;
        w.ParSetCancelCmd->click();

        QCOMPARE(boxes->texts(), QStringList{kQuitQuestion});
        QCOMPARE(boxes->boxes[0].buttons, MsgButtons::OkCancel);
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("Tormeda"));
        QVERIFY(w.ParSetNextCmd->isEnabled());
        QCOMPARE(enabledTabs(w.ParSetupSSTab), QStringLiteral("111111"));
        if (answer == MsgOk) {
            // "OK" ends the wizard completely: the summary is back, the ordinary buttons return,
            // connecting and drive control are allowed again, and the pages are read anew.
            QVERIFY(!w.state().WizardActivated);
            QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
            QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
            QVERIFY(w.ParSetNextCmd->isHidden());
            QVERIFY(!w.ParSetApplyCmd->isHidden());
            QVERIFY(!w.ParSetApplyCmd->isEnabled());
            QCOMPARE(ui->connectEnabled.constLast(), true);
            QCOMPARE(ui->driveControlEnabled.constLast(), true);
            QVERIFY(!readsOf(sim->commands()).isEmpty());
        } else {
            QVERIFY(w.state().WizardActivated);
            QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Quit"));
            // With "Cancel" the wizard goes on, and the question alone has not caused any traffic.
            QCOMPARE(sim->commands(), QStringList{});
        }
        QCOMPARE(writesOf(sim->commands()), QStringList{});
    }

    // A new-motor entry ends without a question; the drive forgets its motor.
    void quittingANewMotorAsksNothingAndErasesTheMotor()
    {
        // The low 14 bits hold motor 5 and bit 14 is set besides. Erasing the motor must clear the
        // first and keep the second, so 0x4005 ends as 0x4000.
        useDrive("JN1-a", {{"ID", 0x4005}});
        ParSetupFrmOpt &w = open();
        w.ParSetupSSTab->setCurrentIndex(1);
        w.SMNewMotorCmd->click();
        QVERIFY(w.state().NewMotorActivated);
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Quit"));
        sim->clearReceived();
        w.ParSetCancelCmd->click();
        QVERIFY(boxes->boxes.isEmpty());
        // Other writes are allowed on the way out, so the list is searched for this one rather
        // than compared as a whole.
        QVERIFY(writesOf(sim->commands()).contains(QStringLiteral("ID4000")));
        QCOMPARE(sim->value(QStringLiteral("ID")), 0x4000);
        QVERIFY(!w.state().NewMotorActivated);
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
        QCOMPARE(enabledTabs(w.ParSetupSSTab), QStringLiteral("111111"));
        QVERIFY(!w.isUnloading());
    }

    // ---- Cancel without a drive --------------------------------------------------------

    void cancelWithoutADrive_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Cancel closes") << "" << true;
        // After "MAdd" the button ends the entry of a motor and leaves the window open; a second
        // Cancel would then be the one that closes it.
        QTest::newRow("Quit becomes Cancel") << "MAdd" << false;
    }

    void cancelWithoutADrive()
    {
        QFETCH(QString, function);
        QFETCH(bool, closes);
        // Both flags are dropped before the window opens, so that it starts in its mode without a
        // drive.
        drive().DriveConnected = false;
        drive().DriveOnline = false;
        ParSetupFrmOpt &w = open();
        w.ParSetupSSTab->setCurrentIndex(1);
        if (!function.isEmpty())
            chooseMotorView(w, function);
        // A value other than "0" is typed so that the reset of the field can be seen afterwards.
        w.MListTxt[0]->setText("3000");
        sim->clearReceived();
        ui->connectEnabled.clear();
        w.ParSetCancelCmd->click();
        QCOMPARE(w.isUnloading(), closes);
        QCOMPARE(sim->commands(), QStringList{});
        // Connecting must have been allowed at least once and not forbidden in between; an empty
        // list would not satisfy this.
        QVERIFY(!ui->connectEnabled.isEmpty() && !ui->connectEnabled.contains(false));
        QCOMPARE(w.state().SMSelectedItem, quint8(0));
        QCOMPARE(w.MListTxt[0]->text(), QStringLiteral("0"));
        if (!closes) {
            QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
            QVERIFY(w.ParSetApplyCmd->isHidden());
            QVERIFY(w.ParSetNextCmd->isHidden());
            QVERIFY(w.SMAdvFctImgC->isEnabled());
            QVERIFY(w.SMMListCmbL->isEnabled());
            // The field can be typed in during the entry of a motor and is locked again once the
            // entry has been left.
            QVERIFY(w.MListTxt[0]->isReadOnly());
        }
    }

    // ---- the wizard's start ------------------------------------------------------------

    void wizardStartsUnderSoftwareControlWithoutAQuestion()
    {
        ParSetupFrmOpt &w = openReadyForWizard();
        link->speedPanelRefreshes = 0;
        w.StartWzrdcmd->click();
        QCOMPARE(boxes->boxes.size(), 0);
        const QStringList commands = sim->commands();
        QCOMPARE(writesOf(commands), QStringList{"MS1"});
        const int ms1 = commands.indexOf(QStringLiteral("MS1"));
        // The three commands must follow each other directly, with no read between them. The
        // comparison of the writes above already guarantees that "MS1" is found.
        QCOMPARE(commands.mid(ms1, 3), (QStringList{"MS1", "AR", "DI"}));
        QCOMPARE(link->speedPanelRefreshes, 1);
        checkWizardMode(w);
    }

    void wizardStartIsRefused_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("faulty") << "faulty" << "Drive Setup Wizard cannot be performed because the drive is faulty."
                                << "Tormeda";
        QTest::newRow("not connected") << "unconnected" << "Communication is not OK. Please, try to establish it."
                                       << "Velastro  -  Wizard Procedure";
        QTest::newRow("software control declined") << "declined"
                                                   << "Drive will be stopped and controlled by software.\r\n"
                                                      "Do you want to continue ?"
                                                   << "Velastro  -  Wizard Security";
    }

    void wizardStartIsRefused()
    {
        QFETCH(QString, why);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ParSetupFrmOpt &w = openReadyForWizard();
        // The obstacle is set after the window has opened normally, so the refusal comes from the
        // wizard's own check at its start and not from the opening.
        if (why == QLatin1String("faulty"))
            drive().DriveFaulty = 1;
        else if (why == QLatin1String("unconnected"))
            drive().DriveConnected = false;
        else
            sim->setValue(QStringLiteral("SS"), sim->value(QStringLiteral("SS")) | 0x80);
        // Just this case asks a question; the other two show a message, so they get no queued
        // answer.
        if (why == QLatin1String("declined"))
            boxes->answers << MsgCancel;
        w.StartWzrdcmd->click();
        QCOMPARE(boxes->texts(), QStringList{text});
        QCOMPARE(boxes->boxes[0].title, title);
        QCOMPARE(boxes->boxes[0].icon, why == QLatin1String("declined") ? MsgIcon::Exclamation : MsgIcon::Critical);
        QCOMPARE(writesOf(sim->commands()), QStringList{});
        // A refusal has to come before the first command, so neither the change of control nor
        // "AR" may reach the drive.
        QVERIFY(!sim->commands().contains(QStringLiteral("AR")));
        QVERIFY(!w.state().WizardActivated);
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
    }

    // Without ENABLE the drive has had its three commands; the window stays free.
    void wizardWithoutEnableKeepsTheFreeMode()
    {
        ParSetupFrmOpt &w = openReadyForWizard();
        // The input is switched off after opening, so everything up to the request for ENABLE runs
        // as in a successful start.
        sim->setEnableInput(false);
        boxes->answers << MsgCancel;
        w.StartWzrdcmd->click();
        // Declining once is enough: the request is not repeated.
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes[0].text, QStringLiteral("Please, activate ENABLE signal."));
        const QStringList commands = sim->commands();
        // The check for ENABLE comes after these commands, so they are not taken back when the
        // user cancels.
        QCOMPARE(commands.mid(commands.indexOf(QStringLiteral("MS1")), 3), (QStringList{"MS1", "AR", "DI"}));
        QVERIFY(!w.state().WizardActivated);
        QVERIFY(!w.StartWzrdcmd->isHidden());
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
        QCOMPARE(enabledTabs(w.ParSetupSSTab), QStringLiteral("111111"));
    }

    // The start closes a motor-page view with its "Return" entry; the motor parameters stay.
    void wizardStartClosesACalculationView_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<quint8>("item");
        // Item 0 means that the closed view leaves nothing selected. The motor parameters are not
        // a calculation view, so item 3 stays.
        QTest::newRow("phase lead") << "CFLeadC" << quint8(0);
        QTest::newRow("motor parameters") << "" << quint8(3);
    }

    void wizardStartClosesACalculationView()
    {
        QFETCH(QString, view);
        QFETCH(quint8, item);
        ParSetupFrmOpt &w = openReadyForWizard();
        if (!view.isEmpty()) {
            chooseMotorView(w, view);
            // Confirms that the view has really added its entry; otherwise its absence after the
            // start would prove nothing.
            QCOMPARE(keysOf(w.SMAdvFctImgC).first(), QStringLiteral("Return"));
        }
        w.StartWzrdcmd->click();
        checkWizardMode(w);
        QCOMPARE(w.state().SMSelectedItem, item);
        QVERIFY(!keysOf(w.SMAdvFctImgC).contains(QStringLiteral("Return")));
        QCOMPARE(w.SMAdvFctImgC->currentIndex(), -1);
        QVERIFY(w.CFLeadFrm->isHidden());
        // The selected frame has to agree with the item: the motor-parameter frame for item 3 and
        // none for item 0. A frame pointer left on the closed view would make the page change
        // enable OK for something no longer shown.
        if (item == 3)
            QCOMPARE(w.state().SMSelectedFrame.data(), static_cast<QWidget *>(w.MParamFrm));
        else
            QVERIFY(!w.state().SMSelectedFrame);
    }
};

// Gives the runner access to a class that is local to this source file. The object is created
// without a parent and passes to the caller.
QObject *makePageTests() { return new TstPages; }

#include "tst_pages.moc"
