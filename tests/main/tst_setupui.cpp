// The setup window in the running program: its loading and refresh, with the main window
// installed as the windows around it, against the in-process drive simulator. What the
// refresh reads shows on the status window's labels, the main window's menus and toolbar,
// the terminal, the manual control panels and the feedback dialog.
#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveState.h"
#include "main/DataFolder.h"
#include "main/Frm_Feedback.h"
#include "main/HardOptionFrm.h"
#include "main/InitialFrame.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/ProgramEnd.h"
#include "main/TerminalFrame.h"
#include "main/frmAbout.h"
#include "main/frmImport.h"
#include "motors/MotorCatalogue.h"
#include "motors/MotorFiles.h"
#include "platform/Clock.h"
#include "support/MsgBoxRecorder.h"
#include "sim/DriveProfile.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;
using Words = QHash<QString, qint64>;

namespace {

DriveProfile profile(const QString &kind)
{
    std::optional<DriveProfile> p = DriveProfile::named(kind);
    if (!p)
        qFatal("no drive kind %s", qPrintable(kind));
    return *p;
}

// "Yes", "No", or "both"/"none" for a pair of check marks.
QString marks(const QAction *yes, const QAction *no)
{
    if (yes->isChecked() == no->isChecked())
        return yes->isChecked() ? QStringLiteral("both") : QStringLiteral("none");
    return yes->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
}

bool isRead(const QString &command, const char *mnemonic) { return command == QLatin1String(mnemonic); }

QStringList controllerCommands(const QStringList &commands)
{
    QStringList found;
    for (const QString &c : commands) {
        if (c == QLatin1String("MU") || c == QLatin1String("MV") || c == QLatin1String("MW") || c == QLatin1String("MI"))
            found << c;
    }
    return found;
}

QAbstractButton *option(QWidget *dialog, const char *name)
{
    auto *b = dialog->findChild<QAbstractButton *>(QLatin1String(name));
    if (!b)
        qFatal("no option %s", name);
    return b;
}

// A click on an option's indicator, as the user makes it.
void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

} // namespace

class TstSetupUi : public QObject, public quorra::test::MainWindowFixture {
    Q_OBJECT

    // The program started with this drive on the line and connected; the status poll held
    // (its ticks would mix their reads into the wire); then a clean wire and no boxes.
    P55 &startWith(const DriveProfile &p, const Words &words = {})
    {
        sim->setProfile(p);
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            if (!sim->setValue(it.key(), it.value()))
                qFatal("no word %s", qPrintable(it.key()));
        }
        return startConnected(Poll::Held);
    }

    // The setup window as the user opens it from the main window (its loading refreshes
    // every page).
    ParSetupFrmOpt &openSetup()
    {
        P55::instance().mnuDriveSetup_Click();
        return ParSetupFrmOpt::instance();
    }

    // The status window's labels that the setup window writes, set to a mark, so that what
    // they show afterwards comes from the setup window.
    static void markStatusLabels()
    {
        MainFrame &m = MainFrame::instance();
        for (QLabel *l : {m.DriveID, m.PersoLbl, m.Lbl_Feedback, m.DrvLimMaxITLab, m.DrvLimRatdITLab, m.DrvLimMSpdTLab})
            l->setText(QStringLiteral("-"));
        m.PersoLbl->setVisible(false);
    }

private slots:
    void initTestCase() { setUpTestCase(); }

    void init()
    {
        setUp();
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
    }

    void cleanup()
    {
        ParSetupFrmOpt::unload();
        PcCtrlVarSpeed::unload();
        PcCtrlPositionner::unload();
        TerminalFrame::unload();
        tearDown();
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
    }

    // ---- status window ------------------------------------------------------------------

    void family2DriveNameLimitsAndFeedbackReachTheStatusWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<QString>("driveId");
        QTest::addColumn<QString>("customModel");   // empty: PersoLbl stays hidden
        QTest::addColumn<QString>("maxCurrent");
        QTest::addColumn<QString>("ratedCurrent");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<bool>("readsSecondMaximum");
        auto currents = [](Words more) {
            more.insert(Words{{"IM", 16384}, {"IN", 8192}, {"VL", 1966}});
            return more;
        };
        // 400 V, code 4: 7.2 A.
        QTest::newRow("speed drive, resolver") << "WY1-a" << currents({{"IZ", 0x14}}) << "WY1-a-400/7.2"
                                               << "" << "3.6 A" << "1.8 A" << "Resolver feedback" << false;
        // 230 V, code 3: 7.5 A.
        QTest::newRow("application drive, encoder")
            << "WY1-k" << currents({{"IZ", 0x03}}) << "WY1-k-230/7.5" << "" << "3.75 A" << "1.88 A"
            << "Encoder feedback" << false;
        // A positioner of the model with two maximum currents, one per direction.
        QTest::newRow("GWY1-8 positioner, SinCos tracks")
            << "GWY1-8" << currents({{"IZ", 0x14}, {"IR", 32767}}) << "WY1-pm-400/7.2" << "GWY1-8"
            << "3.6/7.2 A" << "1.8 A" << "SinCos tracks feedback" << true;
    }

    void family2DriveNameLimitsAndFeedbackReachTheStatusWindow()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(QString, driveId);
        QFETCH(QString, customModel);
        QFETCH(QString, maxCurrent);
        QFETCH(QString, ratedCurrent);
        QFETCH(QString, feedback);
        QFETCH(bool, readsSecondMaximum);

        DriveProfile p;
        if (kind == QLatin1String("GWY1-8")) {
            // The positioner of that model: version digit 1 above the variant, and its own
            // second maximum current "IR".
            p = profile(QStringLiteral("WY1-pm"));
            p.values.insert(QStringLiteral("VE"), 0x00152998);
            p.answers.insert(QStringLiteral("IR"));
        } else {
            p = profile(kind);
        }
        startWith(p, words);
        QCOMPARE(drive().DriveModelText, customModel);
        markStatusLabels();

        openSetup();
        const MainFrame &m = MainFrame::instance();
        QCOMPARE(m.DriveID->text(), driveId);
        QCOMPARE(m.DrvLimMaxITLab->text(), maxCurrent);
        QCOMPARE(m.DrvLimRatdITLab->text(), ratedCurrent);
        QCOMPARE(m.DrvLimMSpdTLab->text(), QStringLiteral("3600 rpm"));
        QCOMPARE(m.Lbl_Feedback->text(), feedback);
        if (customModel.isEmpty()) {
            QVERIFY(m.PersoLbl->isHidden());
        } else {
            QVERIFY(!m.PersoLbl->isHidden());
            QCOMPARE(m.PersoLbl->text(), customModel);
        }
        QCOMPARE(sim->commands().contains(QStringLiteral("IR")), readsSecondMaximum);
    }

    // Families 0 and 1 do not report their rating: the user's choice of a range gives the
    // model that the status window shows a rating suffix.
    void rangeChoiceAppendsTheRatingToTheStatusWindowsModel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("model");
        QTest::newRow("family 0 speed drive") << "JN1-a" << "QEL-JN1a";
        QTest::newRow("family 1 speed drive") << "JN2-a" << "QEL-JN2a";
        QTest::newRow("family 1 application drive") << "JN2-k" << "QEL-JN2k";
    }

    void rangeChoiceAppendsTheRatingToTheStatusWindowsModel()
    {
        QFETCH(QString, kind);
        QFETCH(QString, model);
        startWith(profile(kind), {{"IM", 16384}, {"IN", 8192}});
        const MainFrame &m = MainFrame::instance();
        QCOMPARE(m.DriveID->text(), model);

        ParSetupFrmOpt &setup = openSetup();
        sim->clearReceived();
        setup.CLimURatdCmb->setCurrentIndex(1);   // "230"
        QCOMPARE(m.DriveID->text(), model);
        QCOMPARE(m.DrvLimMaxITLab->text(), QStringLiteral("50.0 %Imax"));
        QCOMPARE(setup.CLimIMaxCmb->itemText(3), QStringLiteral("12"));
        setup.CLimIMaxCmb->setCurrentIndex(3);
        QCOMPARE(m.DriveID->text(), model + QStringLiteral("-230/12"));
        // 16384 x 12 / 32767 A and 8192 x 12 / 32767 A, read anew for the choice (and once
        // more by the check that sends them back).
        QCOMPARE(m.DrvLimMaxITLab->text(), QStringLiteral("6.0 A"));
        QCOMPARE(m.DrvLimRatdITLab->text(), QStringLiteral("3.0 A"));
        QCOMPARE(sim->commands().count(QStringLiteral("IM")), 3);

        setup.CLimIMaxCmb->setCurrentIndex(0);   // "Reset"
        QCOMPARE(m.DriveID->text(), model);
        QCOMPARE(m.DrvLimMaxITLab->text(), QStringLiteral("50.0 %Imax"));
    }

    // ---- main window's menus and toolbar -----------------------------------------------------

    void typeTwelveRefreshSetsTheOptionMenusFromTheHardwareWord_data()
    {
        QTest::addColumn<qint64>("hw");
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<QString>("aok");
        QTest::addColumn<QString>("phasing");
        QTest::newRow("neither") << qint64(0x01) << qint64(0x156C) << "No" << "No";
        QTest::newRow("AOK bit 0x20") << qint64(0x21) << qint64(0x156C) << "Yes" << "No";
        QTest::newRow("phasing bit 0x40") << qint64(0x41) << qint64(0x156C) << "No" << "Yes";
        QTest::newRow("both") << qint64(0x61) << qint64(0x156C) << "Yes" << "Yes";
        // Below version digits 0x90 the phasing output menu is not the refresh's.
        QTest::newRow("older firmware keeps the phasing marks") << qint64(0x41) << qint64(0x108C) << "No" << "both";
    }

    void typeTwelveRefreshSetsTheOptionMenusFromTheHardwareWord()
    {
        QFETCH(qint64, hw);
        QFETCH(qint64, ve);
        QFETCH(QString, aok);
        QFETCH(QString, phasing);
        P55 &w = startWith(profile(QStringLiteral("WY1-a")), {{"VE", ve}});
        QVERIFY(drive().Family2Type12);
        ParSetupFrmOpt &setup = openSetup();
        for (QAction *a : {w.mnuAOKYes, w.mnuAOKNo, w.mnuPhasingOutputYes, w.mnuPhasingOutputNo})
            a->setChecked(true);
        QVERIFY(sim->setValue(QStringLiteral("HW"), hw));
        sim->clearReceived();

        qint32 noPage = 0;
        setup.RefreshParamInfo(noPage);
        // The word is read last, and what it holds sets the marks.
        QVERIFY(!sim->commands().isEmpty());
        QVERIFY(isRead(sim->commands().constLast(), "HW"));
        QCOMPARE(drive().ParamHW, qint32(hw));
        QCOMPARE(marks(w.mnuAOKYes, w.mnuAOKNo), aok);
        QCOMPARE(marks(w.mnuPhasingOutputYes, w.mnuPhasingOutputNo), phasing);
    }

    void setupLoadingAndUnloadingEnableTheConnectCommandsAndDriveControl()
    {
        P55 &w = startWith(profile(QStringLiteral("JN1-a")));
        w.mnuSoftCtrl_Click();
        PcCtrlVarSpeed *panel = PcCtrlVarSpeed::ifLoaded();
        QVERIFY(panel);
        w.Toolbar1Button(1)->setEnabled(false);
        w.mnuSetupConnect->setEnabled(false);
        panel->DrvCtrlFrm->setEnabled(false);

        openSetup();
        QVERIFY(w.Toolbar1Button(1)->isEnabled());
        QVERIFY(w.mnuSetupConnect->isEnabled());
        QVERIFY(panel->DrvCtrlFrm->isEnabled());

        w.Toolbar1Button(1)->setEnabled(false);
        w.mnuSetupConnect->setEnabled(false);
        ParSetupFrmOpt::unload();
        QVERIFY(w.Toolbar1Button(1)->isEnabled());
        QVERIFY(w.mnuSetupConnect->isEnabled());
    }

    // A panel that opens while the wizard holds the drive opens with its drive control
    // locked; closing the setup window gives the drive control back.
    void panelOpenedDuringTheWizardKeepsItsDriveControlLocked()
    {
        P55 &w = startWith(profile(QStringLiteral("JN1-a")), {{"MS", 0x40}});
        sim->setEnableInput(true);
        ParSetupFrmOpt &setup = openSetup();
        setup.StartWzrdcmd->click();
        QVERIFY(setup.state().WizardActivated);
        PcCtrlVarSpeed &speed = PcCtrlVarSpeed::instance();
        PcCtrlPositionner &positioner = PcCtrlPositionner::instance();
        QVERIFY(!speed.DrvCtrlFrm->isEnabled());
        QVERIFY(!positioner.PosPCControl->isEnabled());
        QVERIFY(!w.mnuSetupConnect->isEnabled());

        ParSetupFrmOpt::unload();
        QVERIFY(speed.DrvCtrlFrm->isEnabled());
        QVERIFY(positioner.PosPCControl->isEnabled());
        QVERIFY(w.mnuSetupConnect->isEnabled());
        PcCtrlVarSpeed::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(PcCtrlVarSpeed::instance().DrvCtrlFrm->isEnabled());
    }

    void motorResetOnTheDriveRemovesTheEepromMark()
    {
        P55 &w = startWith(profile(QStringLiteral("JN1-a")), {{"ID", 0x4005}});
        ParSetupFrmOpt &setup = openSetup();
        w.mnuFileEEPROM->setChecked(true);
        drive().ParametersModified = false;
        sim->clearReceived();

        bool erase = true;
        setup.MotorReset(erase);
        // The motor number goes, the reference voltage bits stay.
        QCOMPARE(sim->value(QStringLiteral("ID")), qint64(0x4000));
        QVERIFY(!w.mnuFileEEPROM->isChecked());
        QVERIFY(drive().ParametersModified);
    }

    // A parameter file's motor, taken over as the drive's motor: its entry selected in the
    // motor list, the motor shown (which gives the image the motor's phase order), and the
    // motor, the drive's pole pairs and that phase order captioned on the general page.
    void adoptedMotorIsSelectedAndCaptioned()
    {
        startWith(profile(QStringLiteral("JN1-a")));
        QVERIFY(ensureMotorCatalogue() != CatalogueWriteResult::Failed);
        ParSetupFrmOpt &setup = openSetup();
        QVERIFY(setup.motorListCatalogueLength() > 2);
        const int index = 2;
        MotorRecord motor;
        QCOMPARE(readCatalogueMotor(setup.motorListItemData(index), &motor), MotorFileStatus::Ok);
        drive().ParamNP = 7;
        for (QLabel *l : {setup.GISMMotorIdLab, setup.GISMPoleTLab, setup.GISMFOrderTLab})
            l->setText(QStringLiteral("-"));

        setup.adoptMotor(index, motor);
        QCOMPARE(setup.SMMListCmbL->currentIndex(), index);
        QCOMPARE(setup.SMSelectedMotor, qint16(index));
        QCOMPARE(ParSetupFrmOpt::state().CurrentMotorRecord.Identifier, motor.Identifier);
        QCOMPARE(setup.motorIdText(), motorListText(motor.Maker, motor.Model));
        QCOMPARE(setup.GISMPoleTLab->text(), QStringLiteral("7"));
        QCOMPARE(drive().ParamPM, motor.PhaseOrder);
        QCOMPARE(setup.GISMFOrderTLab->text(),
                 motor.PhaseOrder == 0xAAAA ? QStringLiteral("120°") : QStringLiteral("240°"));
        QCOMPARE(int(setup.IdMotorfromVar), 2);
    }

    // ---- terminal ----------------------------------------------------------------------------

    void refreshEmptiesOnlyATerminalTranscriptOverTheLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("after");
        QTest::newRow("1024 kept") << 1024 << 1024;
        QTest::newRow("1025 emptied") << 1025 << 0;
    }

    void refreshEmptiesOnlyATerminalTranscriptOverTheLimit()
    {
        QFETCH(int, length);
        QFETCH(int, after);
        startWith(profile(QStringLiteral("JN1-a")));
        ParSetupFrmOpt &setup = openSetup();
        TerminalFrame &t = TerminalFrame::instance();
        t.ClearTerminal();
        t.AppendText(QString(length, u'x'));
        QCOMPARE(t.TerminalText().size(), length);

        qint32 noPage = 0;
        setup.RefreshParamInfo(noPage);
        QCOMPARE(t.TerminalText().size(), after);
    }

    // ---- manual control panels -----------------------------------------------------------------

    // The controller type read from "SS" selects the open speed-mode panel's option, and
    // setting it sends no controller command.
    void controllerTypeSelectsTheOpenSpeedPanelsOptionSilently_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("ss");
        QTest::addColumn<QString>("selected");
        QTest::newRow("type 12, PI") << "WY1-a" << qint64(0x0400) << "ControllerPIBtn";
        QTest::newRow("type 12, P") << "WY1-a" << qint64(0x1000) << "ControllerPBtn";
        QTest::newRow("type 12, PI2") << "WY1-a" << qint64(0x2000) << "ControllerPI2Btn";
        QTest::newRow("application drive, position") << "WY1-k" << qint64(0x0800) << "ControllerPosBtn";
        QTest::newRow("family 1 application drive, P") << "JN2-k" << qint64(0x1000) << "ControllerPBtn";
    }

    void controllerTypeSelectsTheOpenSpeedPanelsOptionSilently()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, ss);
        QFETCH(QString, selected);
        P55 &w = startWith(profile(kind));
        w.mnuSoftCtrl_Click();
        PcCtrlVarSpeed *panel = PcCtrlVarSpeed::ifLoaded();
        QVERIFY(panel);
        QVERIFY(drive().VarSpeedPanelOpen);
        // Another option selected beforehand, without a command.
        drive().ControllerClicksArmed = false;
        (selected == QLatin1String("ControllerPI2Btn") ? panel->ControllerPBtn : panel->ControllerPI2Btn)->setChecked(true);
        drive().ControllerClicksArmed = true;
        QVERIFY(sim->setValue(QStringLiteral("SS"), ss));
        sim->clearReceived();

        openSetup();
        QVERIFY(PcCtrlVarSpeed::ifLoaded() == panel);
        QVERIFY(panel->findChild<QRadioButton *>(selected)->isChecked());
        QCOMPARE(controllerCommands(sim->commands()), QStringList());
        QVERIFY(drive().ControllerClicksArmed);
    }

    void refreshClosesThePanelThatTheControllerTypeRulesOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("ssOpen");
        QTest::addColumn<qint64>("ssRefresh");
        QTest::addColumn<bool>("positionerPanel");
        QTest::newRow("speed drive turned position controller") << "JN1-a" << qint64(0x0400) << qint64(0x0800) << false;
        QTest::newRow("positioner turned speed controller") << "JN1-m" << qint64(0x0800) << qint64(0x0400) << true;
    }

    void refreshClosesThePanelThatTheControllerTypeRulesOut()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, ssOpen);
        QFETCH(qint64, ssRefresh);
        QFETCH(bool, positionerPanel);
        P55 &w = startWith(profile(kind), {{"SS", ssOpen}});
        ReadDriveValue(QStringLiteral("SS"), drive().ParamSS, 0xFFFF);
        w.mnuSoftCtrl_Click();
        const DriveState &s = drive();
        QCOMPARE(PcCtrlPositionner::isLoaded(), positionerPanel);
        QCOMPARE(PcCtrlVarSpeed::isLoaded(), !positionerPanel);
        QCOMPARE(positionerPanel ? s.PositionerPanelOpen : s.VarSpeedPanelOpen, true);
        QVERIFY(sim->setValue(QStringLiteral("SS"), ssRefresh));

        openSetup();
        QVERIFY(!PcCtrlPositionner::isLoaded());
        QVERIFY(!PcCtrlVarSpeed::isLoaded());
        QVERIFY(!s.PositionerPanelOpen);
        QVERIFY(!s.VarSpeedPanelOpen);
        QVERIFY(!w.mnuSoftCtrl->isChecked());
        flushDeletes();
    }

    // ---- feedback dialog ------------------------------------------------------------------------

    // The refresh of a newer family-2 drive preselects the feedback dialog's options from the
    // drive, the dialog loaded hidden; stepper emulation goes with an encoder input.
    void refreshPreselectsTheFeedbackDialogStepperBesideTheEncoderInput_data()
    {
        QTest::addColumn<qint64>("ca");
        QTest::addColumn<bool>("stepperBefore");
        QTest::addColumn<bool>("stepper");
        QTest::newRow("stepper emulation on a TTL input") << qint64(0x8000) << false << true;
        QTest::newRow("plain TTL input clears stepper emulation") << qint64(0x0000) << true << false;
    }

    void refreshPreselectsTheFeedbackDialogStepperBesideTheEncoderInput()
    {
        QFETCH(qint64, ca);
        QFETCH(bool, stepperBefore);
        QFETCH(bool, stepper);
        startWith(profile(QStringLiteral("WY1-a")), {{"FB", 0}, {"MT", 0}});
        ParSetupFrmOpt &setup = openSetup();
        Frm_Feedback &dialog = Frm_Feedback::instance();
        option(&dialog, "Opt_SINCOSIncr")->setChecked(true);
        option(&dialog, "Opt_StepperEmulation")->setChecked(stepperBefore);
        QVERIFY(sim->setValue(QStringLiteral("CA"), ca));
        sim->clearReceived();

        qint32 noPage = 0;
        setup.RefreshParamInfo(noPage);
        QVERIFY(sim->commands().contains(QStringLiteral("CA")));
        QVERIFY(Frm_Feedback::ifLoaded() == &dialog);
        QVERIFY(!dialog.isVisible());
        QVERIFY(option(&dialog, "Opt_ResolverSelect")->isChecked());
        QVERIFY(option(&dialog, "Opt_TTLIncr")->isChecked());
        QVERIFY(!option(&dialog, "Opt_SINCOSIncr")->isChecked());
        QCOMPARE(option(&dialog, "Opt_StepperEmulation")->isChecked(), stepper);
        QCOMPARE(option(&dialog, "Opt_EncoderSelect")->isEnabled(), !stepper);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void stepperEmulationIsAChoiceBesideTheEncoderInputs()
    {
        Frm_Feedback &dialog = Frm_Feedback::instance();
        dialog.show();
        QAbstractButton *stepper = option(&dialog, "Opt_StepperEmulation");
        QAbstractButton *ttl = option(&dialog, "Opt_TTLIncr");
        QAbstractButton *sincos = option(&dialog, "Opt_SINCOSIncr");
        click(option(&dialog, "Opt_ResolverSelect"));   // enables stepper emulation
        click(ttl);
        click(stepper);
        // Stepper emulation stays beside the encoder input it drives.
        QVERIFY(ttl->isChecked());
        QVERIFY(stepper->isChecked());
        // The motor feedback options are a choice of their own.
        click(option(&dialog, "Opt_ResolverSelect"));
        QVERIFY(ttl->isChecked());
        QVERIFY(stepper->isChecked());
        // Another encoder input is one choice among the ten: stepper emulation gives way.
        click(sincos);
        QVERIFY(sincos->isChecked());
        QVERIFY(!ttl->isChecked());
        QVERIFY(!stepper->isChecked());
    }
};

QTEST_MAIN(TstSetupUi)
#include "tst_setupui.moc"
