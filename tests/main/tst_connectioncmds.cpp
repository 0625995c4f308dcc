// The main window's connection commands, driven as the user drives them against the
// in-process drive simulator (and once against drivesim on a pseudo-terminal): connect and
// disconnect, the port, baud-rate and address menus, the offline mode with its thirteen drive
// types, leaving it, the drive information display, and a link lost inside a window's command.
#include "files/ParameterFile.h"
#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveState.h"
#include "main/DataFolder.h"
#include "main/Frm_Feedback.h"
#include "main/HardOptionFrm.h"
#include "main/InitialFrame.h"
#include "main/Lamp.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/ProgramEnd.h"
#include "main/TerminalFrame.h"
#include "main/frmAbout.h"
#include "main/frmImport.h"
#include "platform/Clock.h"
#include "support/DrivesimOnPty.h"
#include "support/MsgBoxRecorder.h"
#include "platform/Numbers.h"
#include "platform/QtCommPort.h"
#include "sim/DriveProfile.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;

namespace {

// Bytes come out as lower-case pairs with a space between them, for example "01 00 03 00 00 00",
// so a failed comparison of a binary file prints as readable text.
QString hexOf(const QByteArray &b) { return QString::fromLatin1(b.toHex(' ')); }

// Replaces a file that is already there. Empty content is valid: nothing is written, 0 == 0 holds
// and an empty file is left behind, which the "empty" row of the offline-set test needs.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is closed when f goes out of scope, so the bytes are on disk before the caller
    // starts the program that reads them.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// "CK=1,HW=96" -> the words a drive holds besides its profile's.
QHash<QString, qint64> wordsOf(const QString &text)
{
    // Empty text gives an empty table, because empty parts are skipped. Each remaining pair must
    // contain "=", as kv.at(1) is read without a check.
    QHash<QString, qint64> words;
    for (const QString &pair : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(QLatin1Char('='));
        // Base 0 lets the text choose the base: "0x10FC" is read as hexadecimal, "-32768" as
        // decimal. A decimal number must not be written with a leading zero, which would make it
        // octal.
        words.insert(kv.at(0), kv.at(1).toLongLong(nullptr, 0));
    }
    return words;
}

// "Yes", "No" or "" (submenu hidden) for a Yes/No option menu.
QString yesNo(QAction *menu, QAction *yes, QAction *no)
{
    // The submenu's own visibility comes first, as the marks of a hidden menu mean nothing to the
    // user and are not to be compared.
    if (!menu->isVisible())
        return QString();
    // Exactly one of the two entries must be marked. Any other state returns a text that no test
    // row expects, so the comparison fails and the text names the reason.
    if (yes->isChecked() == no->isChecked())
        return QStringLiteral("both or none");
    return yes->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
}

// A hidden entry and an expected "" compare equal, so one column of a data table covers both
// whether an entry is shown and what its caption is.
QString captionIfVisible(QAction *a) { return a->isVisible() ? a->text() : QString(); }

// The stops that the consent to a disconnection sends to a speed drive: power stage off,
// external reference.
void acceptStops(DriveSimulator &d)
{
    // The handlers belong to the one simulator passed in. A test that makes its own DriveSimulator
    // and later disconnects from it has to call this for that one too, as the tests with "second"
    // and "other" do.
    for (const char *m : {"AR", "AN"})
        d.addCommand(QLatin1String(m), [](const QString &) { return QByteArray(); });
}

} // namespace

// Each test starts the program through start(), startConnected() or startWithoutDrive(), triggers
// a menu action or button, and then compares four things: the shared DriveState, the windows, the
// recorded message boxes and the bytes the simulator received. The commands run to their end
// inside trigger() or click(), so the checks can follow directly. Many tests clear the simulator's
// log just before the action, so that start-up traffic is not counted.
class TstConnectionCmds : public QObject, public quorra::test::MainWindowFixture {
    Q_OBJECT

    // Start-up on eight silent lines: no drive, the program in its state without one.
    P55 &startWithoutDrive()
    {
        // Must come before start(), because the program looks for a drive while it starts.
        useDrive(nullptr);
        P55 &w = start();
        // QVERIFY expands to a plain "return;", which does not compile in a function that returns
        // a reference; the lambda gives it a void function to leave. A failure is recorded, but
        // this helper and its caller carry on.
        [&] { QVERIFY(!drive().DriveConnected); }();
        // Drops what start-up reported, so that a test's list of boxes holds just those raised by
        // its own action.
        boxes->clear();
        return w;
    }

    // Must run before an offline type is chosen, and once per data folder: QFile::copy does not
    // overwrite, so a second call would fail on the first name. A failed check leaves this helper
    // only, not the test that called it.
    void copyOfflineSets()
    {
        const QDir source(QStringLiteral(QUORRA_DATA_DIR));
        for (const OfflineParameterSet &set : offlineParameterSets()) {
            const QString name = QString::fromLatin1(set.fileName);
            QVERIFY2(QFile::copy(source.filePath(name), dataFolder() + name), qPrintable(name));
        }
    }

    // A file that cannot be opened gives empty bytes, which then differ from the expected content,
    // so no separate check of the opening is needed.
    QByteArray readConfig() const
    {
        QFile f(commSettingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What the window looks like without a drive, as every way out of a connection leaves it.
    void verifyLinkDown(P55 &w)
    {
        // The checks below leave just this helper when they fail; the calling test continues with
        // its own checks. The terminal check at the end requires that the disconnection message is
        // the last text printed, so call this before anything else writes to the terminal.
        const DriveState &s = drive();
        QVERIFY(!s.DriveConnected);
        QVERIFY(!s.DriveOnline);
        QVERIFY(!w.Timer1->isActive());
        QVERIFY(!port->isOpen());
        QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Connect..."));
        QCOMPARE(w.StatusBar1Panel(1), QStringLiteral("Drive Not On Line"));
        QVERIFY(w.Toolbar1->isEnabled());
        QVERIFY(!w.Toolbar1Button(2)->isEnabled());
        MainFrame &status = MainFrame::instance();
        QCOMPARE(status.DriveID->text(), QStringLiteral("No Drive Connected"));
        QCOMPARE(status.DrvLimMSpdTLab->text(), QStringLiteral("0 rpm"));
        QCOMPARE(status.DrvLimMaxITLab->text(), QStringLiteral("0.0 %Imax"));
        QCOMPARE(status.DrvLimRatdITLab->text(), QStringLiteral("0.0 %Imax"));
        QVERIFY(!status.ErrReset->isEnabled());
        QCOMPARE(status.ErrMsgFrame->title(), QStringLiteral("Error message(s)"));
        QVERIFY(!status.MainFrmResumeBtn->isVisible());
        QVERIFY(w.mnuExtrasOffline->isEnabled());
        // ifLoaded() is used so that the check does not itself create the window: the way out of
        // the connection must have left a loaded one. Leaving offline mode does not, which is why
        // that test has its own list of checks.
        ParSetupFrmOpt *setup = ParSetupFrmOpt::ifLoaded();
        QVERIFY(setup);
        // Tab 1 is the one page usable without a drive: it is selected, and the loop below wants
        // each other tab disabled.
        QCOMPARE(setup->ParSetupSSTab->currentIndex(), 1);
        for (int i = 0; i < setup->ParSetupSSTab->count(); ++i)
            QCOMPARE(setup->ParSetupSSTab->isTabEnabled(i), i == 1);
        // -1 stands for "rating not known". With it the status window gives currents in %Imax, as
        // the two current labels above already show.
        QCOMPARE(setup->IRating, -1.0f);
        QCOMPARE(int(setup->IdMotorfromVar), 1);
        QVERIFY(!TerminalFrame::instance().Command->isEnabled());
        QVERIFY(TerminalFrame::instance().TerminalText().endsWith(QStringLiteral("\r\nDisconnection OK.\r\n")));
    }

private slots:
    void initTestCase() { setUpTestCase(); }

    // Runs before each test function and each data row. acceptStops() dereferences sim, so it
    // follows setUp(). The setup window's state is reached through a static function rather than a
    // window, so it is put back to its defaults here; otherwise a rating left by one row would
    // change the units the next row sees.
    void init()
    {
        setUp();
        acceptStops(*sim);
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
    }

    void cleanup() { tearDown(); }

    // ---- connect and disconnect ---------------------------------------------------------------

    void connectFindsTheDriveAndShowsIt()
    {
        // The drive is attached after start-up has failed to find one, so the connection tested is
        // the one made by the menu command.
        P55 &w = startWithoutDrive();
        port->attach(1, sim);
        // A rating known from an earlier drive is forgotten by the connection.
        ParSetupFrmOpt::state().IRating = 10.0f;
        // What the window looks like while the drive is being found.
        bool toolbarDuringSearch = true;
        // These variables are filled from inside the simulated drive's reply. That is the one
        // moment at which the test can look at the window in mid-connection, since trigger() does
        // not return before the search is over.
        QString idDuringSearch;
        bool resumeDuringSearch = false;
        bool seen = false;
        // Replaces the simulator's own answer to VE. The word may be read more than once, so
        // "seen" keeps the first sample; a later read would find the window in another state and
        // overwrite it.
        sim->addCommand(QStringLiteral("VE"), [&](const QString &) {
            if (!seen) {   // the handshake's read
                seen = true;
                toolbarDuringSearch = w.Toolbar1->isEnabled();
                idDuringSearch = MainFrame::instance().DriveID->text();
                resumeDuringSearch = MainFrame::instance().MainFrmResumeBtn->isVisible();
            }
            // 0x241 is what the terminal text further down is derived from: 0x241 >> 4 = 0x24 = 36
            // is the SoftVersion, and the last digit, 1, is the SoftOption.
            return DriveSimulator::valueText(0x241, 32);
        });

        w.mnuSetupConnect->trigger();

        const DriveState &s = drive();
        QVERIFY(s.DriveConnected);
        // Disabled during the search and enabled again afterwards: both are checked, because a
        // toolbar left disabled would lock the user out after a connection that worked.
        QVERIFY(!toolbarDuringSearch);
        QCOMPARE(idDuringSearch, QStringLiteral("Connection..."));
        QVERIFY(resumeDuringSearch);
        QVERIFY(w.Toolbar1->isEnabled());
        QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Disconnect..."));
        QVERIFY(!w.mnuExtrasOffline->isEnabled());
        QVERIFY(w.Timer1->isActive());
        // Index 4 is 19200 baud; the rate tests below pair the same index with "19200,N,8,1".
        QVERIFY(w.mnuSetupBaudN[4]->isChecked());
        MainFrame &status = MainFrame::instance();
        QVERIFY(status.ErrReset->isEnabled());
        QVERIFY(!status.MainFrmResumeBtn->isVisible());
        QCOMPARE(status.DrvLimMSpdTLab->text(), QStringLiteral("3600 rpm"));
        QCOMPARE(status.DrvLimMaxITLab->text(), QStringLiteral("100.0 %Imax"));
        QVERIFY(status.DrvLimitFrm->isVisible());
        // The 10.0 set above must be gone. If it survived, the current limit would be shown in
        // amperes of the earlier drive instead of the 100.0 %Imax checked above.
        QCOMPARE(ParSetupFrmOpt::state().IRating, -1.0f);
        QCOMPARE(int(ParSetupFrmOpt::state().IdMotorfromVar), 2);
        TerminalFrame &t = TerminalFrame::instance();
        QVERIFY(t.Command->isEnabled());
        QVERIFY(t.TerminalText().endsWith(
            QStringLiteral("\r\nSoftVersion : 36\r\nSoftOption : 1\r\nSoftPerso : 0\r\n")));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void connectWithoutADriveLeavesTheLinkDown()
    {
        P55 &w = startWithoutDrive();
        // Goes through the toolbar instead of the menu. Button 1 serves both directions: without a
        // drive it connects, with one it disconnects, as the offline test further down uses it.
        w.Toolbar1_ButtonClick(1);
        QCOMPARE(boxes->texts(), QStringList({QStringLiteral("No Serial Communication Found ...")}));
        verifyLinkDown(w);
    }

    void disconnectPutsEveryWindowInItsStateWithoutADrive()
    {
        P55 &w = startConnected();
        // Opens windows that depend on a drive before the disconnection, so that the isLoaded()
        // checks afterwards show that they were closed and not that they were never there.
        HardOptionFrm::instance().show();
        w.mnuSoftCtrl_Click();   // opens the speed-mode panel
        QVERIFY(PcCtrlVarSpeed::isLoaded());
        // A QPointer turns null when its object is destroyed, so it can tell "replaced" from
        // "replaced and freed" further down.
        QPointer<ParSetupFrmOpt> oldSetup = &ParSetupFrmOpt::instance();
        // Puts the old window into a state that a new one does not have. If the disconnection
        // merely kept the window, the button would still be showing and the loop below would fail.
        oldSetup->StartWzrdcmd->setVisible(true);

        w.mnuSetupConnect->trigger();

        verifyLinkDown(w);
        QVERIFY(!HardOptionFrm::isLoaded());
        QVERIFY(!PcCtrlVarSpeed::isLoaded());
        QVERIFY(!w.mnuSoftCtrl->isChecked());
        QVERIFY(!drive().SoftwareControl);
        QVERIFY(!w.Toolbar1Button(7)->isVisible());
        QVERIFY(w.mnuUtilSequences->isVisible());
        // The setup window was built anew.
        ParSetupFrmOpt &setup = ParSetupFrmOpt::instance();
        // This passes as well when the old window is already destroyed, since the pointer is then
        // null. That the old one is really freed is checked separately, after flushDeletes().
        QVERIFY(&setup != oldSetup.data());
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // each of them just because the setup window is not on screen, and would prove nothing.
        for (QWidget *b : {static_cast<QWidget *>(setup.StartWzrdcmd), static_cast<QWidget *>(setup.ParSetNextCmd),
                           static_cast<QWidget *>(setup.ParSetApplyCmd), static_cast<QWidget *>(setup.SMNewMotorCmd)})
            QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
        // Deferred deletions need the event loop, which does not run between the steps of a test,
        // so they are carried out by hand here.
        flushDeletes();
        QVERIFY(oldSetup.isNull());
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(QLatin1String(" | "))));
    }

    // ---- a link lost inside a command -------------------------------------------------------

    void silentDriveDuringAWindowsCommandDisconnectsWithoutACrash()
    {
        P55 &w = startConnected();
        // The panel is opened while the drive still answers, because it reads the drive as it
        // loads. The silence starts further down, so that the first command to fail is the one
        // sent by the button.
        w.mnuSoftCtrl_Click();
        QPointer<PcCtrlVarSpeed> panel = PcCtrlVarSpeed::ifLoaded();
        QVERIFY(panel && panel->isVisible());
        bool inHandler = false;
        bool destroyedInHandler = false;
        // Notes at the moment of destruction whether the click was still being handled. The flags
        // are captured by reference; flushDeletes() below destroys the panel while they still
        // exist.
        connect(panel.data(), &QObject::destroyed, this, [&] { destroyedInHandler = inHandler; });
        QVERIFY(panel->BtnDigital->isEnabled());
        QVERIFY(!panel->BtnDigital->isChecked());
        sim->faults().silent = true;
        // Empties the log after the panel's own reads, so that the last check can require exactly
        // one command.
        sim->clearReceived();

        inHandler = true;
        // click() runs the handler before it returns, so inHandler is true for just the time the
        // button's signal is on the call stack.
        panel->BtnDigital->click();   // its handler reads the state first
        inHandler = false;

        // The lost link unloads the panel from inside its own button's handler. Destroying it at
        // once would free the button while its signal is still being delivered, so the destruction
        // has to wait until the handler has returned.
        QVERIFY(!destroyedInHandler);
        QCOMPARE(boxes->texts(), QStringList({QStringLiteral("Communication error...\ncode: SS")}));
        verifyLinkDown(w);
        // The window counts as unloaded straight away, although the object may live on until the
        // deferred deletion is carried out by flushDeletes().
        QVERIFY(!PcCtrlVarSpeed::isLoaded());
        flushDeletes();
        QVERIFY(panel.isNull());
        // Nothing more went out after the failed command.
        QCOMPARE(sim->commands().join(QLatin1Char(' ')), QStringLiteral("SS"));
    }

    void linkLostWhileTheDriveIsShownStopsThereAndLeavesItDown()
    {
        // An application drive whose brake word is refused: the connection ends inside the
        // drive information display.
        P55 &w = startWithoutDrive();
        // 0x453 is the version word of the JN1-k type, one of those with an application menu, a
        // CAN-bus entry and a brake entry. AX=5 gives it a bus address.
        sim->setValue(QStringLiteral("VE"), 0x453);
        sim->setValue(QStringLiteral("AX"), 5);
        // DM is refused rather than left unanswered: the drive is still there, but the failed
        // command has to end the connection all the same.
        sim->faults().rejected.insert(QStringLiteral("DM"));
        port->attach(1, sim);

        w.mnuSetupConnect->trigger();

        QCOMPARE(boxes->texts(), QStringList({QStringLiteral("Communication error...\ncode: DM")}));
        verifyLinkDown(w);
        // Neither entry may stay behind from a display that was cut short. The absent
        // "SoftVersion" text shows that the display did not go on after the link was lost.
        QVERIFY(!w.mnuBrakeControl->isVisible());
        QVERIFY(!w.mnuSetupCANbus->isVisible());
        QVERIFY(!TerminalFrame::instance().TerminalText().contains(QStringLiteral("SoftVersion")));
    }

    void linkLostWhileAWindowLoadsLeavesItDown()
    {
        // The speed-mode panel is loaded for its brake button and reads the drive as it
        // loads: the connection ends inside the window's load.
        P55 &w = startWithoutDrive();
        sim->setValue(QStringLiteral("VE"), 0x453);
        // With address 0 this kind of drive gets no CAN-bus entry, as the row "application drive
        // without CAN address" shows, so the test is about the brake entry and its panel.
        sim->setValue(QStringLiteral("AX"), 0);
        sim->faults().rejected.insert(QStringLiteral("CV"));
        port->attach(1, sim);

        w.mnuSetupConnect->trigger();

        QCOMPARE(boxes->texts(), QStringList({QStringLiteral("Communication error...\ncode: CV")}));
        verifyLinkDown(w);
        QVERIFY(!w.mnuBrakeControl->isVisible());
        // Carries out the deferred deletions now, so that trouble in destroying a window whose
        // load was cut short shows in this test and not in a later one.
        flushDeletes();
    }

    // The six bytes written below hold the port and the rate index, each as two bytes with the low
    // one first: 01 00 is COM1 and 04 00 is index 4, 19200 baud. They must be in place before
    // start-up reads them.
    void resetWithoutADriveConnectsAsTheConnectCommand()
    {
        // COM1 is remembered; it stays silent at start-up, which marks it absent for the rest
        // of that search.
        QVERIFY(writeFile(dataFolder() + QStringLiteral("Config.dat"), QByteArray("\x01\x00\x04\x00\x00\x00", 6)));
        P55 &w = startWithoutDrive();
        // PortPresent counts from 0 and LastPort from 1: entry 0 here and LastPort 1 below are
        // both COM1. The connection must try the port again although it is marked absent.
        QVERIFY(!drive().PortPresent[0]);
        port->attach(1, sim);
        MainFrame &status = MainFrame::instance();
        // Enabled after a start-up without a drive, whereas verifyLinkDown() wants it disabled
        // after a disconnection. The two states without a drive differ in this point.
        QVERIFY(status.ErrReset->isEnabled());

        status.ErrReset->click();

        const DriveState &s = drive();
        QVERIFY(s.DriveConnected);
        QCOMPARE(int(s.LastPort), 1);
        // With no drive the button connects and must not also send the reset command RZ to the
        // drive it has just found.
        QVERIFY(!wire().contains(QStringLiteral("RZ")));
        QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Disconnect..."));
        QCOMPARE(w.StatusBar1Panel(1), QStringLiteral("Drive On Line"));
        QVERIFY(status.DriveID->text() != QStringLiteral("No Drive Connected"));
        QCOMPARE(status.DrvLimMSpdTLab->text(), QStringLiteral("3600 rpm"));
        QVERIFY(status.DrvLimitFrm->isVisible());
        QVERIFY(status.ErrReset->isEnabled());
        QVERIFY(TerminalFrame::instance().Command->isEnabled());
        // The status poll ticks.
        QVERIFY(w.Timer1->isActive());
        // The tick is called directly, so the test does not depend on the timer's interval. ER is
        // the read that shows that the poll has reached the drive.
        sim->clearReceived();
        w.Timer1_Timer();
        QVERIFY2(wire().contains(QStringLiteral("ER")), qPrintable(wire().join(QLatin1Char(' '))));
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(QLatin1String(" | "))));
    }

    void dcIsGivenBackOnlyToTheDriveWhoseDcWasSwitchedOff()
    {
        // The first drive has a "DC" mode on, the second has none (it answers "?" to "DC").
        sim->setValue(QStringLiteral("DC"), 3);
        // The poll is held so that its reads do not mix with the few commands this test looks for.
        P55 &w = startConnected(Poll::Held);
        QVERIFY(drive().DcSwitchedOff);
        w.mnuSetupConnect->trigger();   // disconnect
        // The mode given back is the value the drive had before, 3, and not simply "on". The flag
        // has to drop with it, or the next drive would be sent a DC command for a mode it never
        // had.
        QVERIFY(wire().contains(QStringLiteral("DC3")));
        QVERIFY(!drive().DcSwitchedOff);

        DriveSimulator second;
        acceptStops(second);
        // Makes this drive answer DC with "?", so there is no mode to switch off and none to
        // restore.
        second.faults().dcQuery = true;
        port->attach(1, &second);
        boxes->clear();
        w.mnuSetupConnect->trigger();   // connect to the second drive
        QVERIFY(drive().DriveConnected);
        QVERIFY(!drive().DcSwitchedOff);
        // The new connection has started the poll again. It is stopped before the log is cleared,
        // so that what is logged next comes from the disconnection alone.
        w.Timer1->stop();
        second.clearReceived();
        w.mnuSetupConnect->trigger();   // disconnect it

        const QStringList commands = second.commands();
        QVERIFY2(!commands.contains(QStringLiteral("DC0")), qPrintable(commands.join(QLatin1Char(' '))));
        // AD0 has to be the last command, so a DC command sent after it would fail the test too,
        // whatever its value.
        QCOMPARE(commands.last(), QStringLiteral("AD0"));
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(QLatin1String(" | "))));
        verifyLinkDown(w);
        // "second" lives on this function's stack. The line is given back to the fixture's
        // simulator before "second" goes, so the port does not keep a pointer to it.
        port->attach(1, sim);
    }

    void deviceGoneDuringAPollTickEndsInTheDisconnection()
    {
        P55 &w = startConnected(Poll::Held);
        // The port disappears on the ER command, the one the poll tick sends, so the device is
        // lost in the middle of a tick and not between two.
        port->vanishOn(QStringLiteral("ER"));
        const qint64 t0 = clk->nowMs();

        w.Timer1_Timer();

        // Measured on the test's clock. Once the device is gone no answer can come, so the tick
        // must not sit through repeated time-outs: less than a second and at most one wait are
        // allowed.
        QVERIFY2(clk->nowMs() - t0 < 1000, qPrintable(QString::number(clk->nowMs() - t0)));
        QVERIFY2(port->waitsAfterVanishing() <= 1, qPrintable(QString::number(port->waitsAfterVanishing())));
        QCOMPARE(boxes->texts(), QStringList({QStringLiteral("Communication error...\ncode: ER")}));
        verifyLinkDown(w);
        // ER alone on the wire: the disconnection that follows must not send its usual stops to a
        // port that no longer exists.
        QCOMPARE(wire(), QStringList({QStringLiteral("ER")}));
    }

    // ---- port menus -----------------------------------------------------------------------------

    void portWhileNotConnectedOnlyMovesTheMark()
    {
        P55 &w = startWithoutDrive();
        // The number of openings is compared before and after. Checking that the port is closed
        // would not notice one that was opened and closed again in between.
        const int opens = port->openCount();
        // The menu array counts from 0, so entry 2 is COM3, the number expected in LastPort and in
        // the port object.
        w.mnuSetupPortN[2]->trigger();
        QCOMPARE(drive().LastPort, qint16(3));
        QCOMPARE(port->commPort(), 3);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(w.mnuSetupPortN[i]->isChecked(), i == 2);
        QCOMPARE(port->openCount(), opens);
        QVERIFY(w.mnuSetup->isEnabled());
        // The same port again: nothing at all.
        w.mnuSetupPortN[2]->trigger();
        // The mark needs its own check: triggering a checkable action outside an exclusive group
        // flips it, so "does nothing" also means that the mark is still there.
        QVERIFY(w.mnuSetupPortN[2]->isChecked());
        QCOMPARE(port->openCount(), opens);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void theCurrentPortOrRateAgainDoesNothing()
    {
        P55 &w = startConnected();
        const int opens = port->openCount();
        // Entry 0 is COM1 and entry 4 is 19200 baud, the values in use after startConnected(). A
        // handler that did not compare them first would drop a working connection and build it
        // anew.
        w.mnuSetupPortN[0]->trigger();
        w.mnuSetupBaudN[4]->trigger();
        QVERIFY(drive().DriveConnected);
        QVERIFY(w.Timer1->isActive());
        QVERIFY(sim->received().isEmpty());
        QCOMPARE(port->openCount(), opens);
        QVERIFY(w.mnuSetupPortN[0]->isChecked());
        QVERIFY(w.mnuSetupBaudN[4]->isChecked());
        QVERIFY(boxes->boxes.isEmpty());
    }

    void portWhileConnectedReconnectsOnThatPortOnly_data()
    {
        QTest::addColumn<bool>("driveOnNewPort");
        QTest::newRow("a drive on the new port") << true;
        QTest::newRow("nothing on the new port") << false;
    }
    void portWhileConnectedReconnectsOnThatPortOnly()
    {
        QFETCH(bool, driveOnNewPort);
        DriveSimulator other;
        acceptStops(other);
        // The drive on COM1 stays available all the time. In the second row a search over all
        // lines would find it again, and the test would then see a connection where it expects
        // none.
        port->onlyOnPort(1, sim);
        port->attach(3, driveOnNewPort ? &other : nullptr);
        P55 &w = startConnected();
        QCOMPARE(drive().LastPort, qint16(1));

        w.mnuSetupPortN[2]->trigger();

        const DriveState &s = drive();
        QVERIFY(w.mnuSetup->isEnabled());
        if (driveOnNewPort) {
            QVERIFY(s.DriveConnected);
            QCOMPARE(s.LastPort, qint16(3));
            // AD0 in the log of the other simulator shows that the new connection really reached
            // the drive on COM3 and is not the old one still standing.
            QVERIFY(other.commands().contains(QStringLiteral("AD0")));
            QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(QLatin1String(" | "))));
            QVERIFY(w.Timer1->isActive());
            QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Disconnect..."));
        } else {
            // Only the chosen port was tried: the drive on COM1 was not searched for.
            QVERIFY(!s.DriveConnected);
            QCOMPARE(s.LastPort, qint16(3));
            QCOMPARE(boxes->texts(),
                     QStringList({QStringLiteral("No Serial Communication found on the selected port !")}));
            QCOMPARE(boxes->boxes.at(0).icon, MsgIcon::Critical);
            QCOMPARE(boxes->boxes.at(0).title, QStringLiteral("Tormeda"));
            verifyLinkDown(w);
        }
        QVERIFY(!w.mnuSetupPortN[0]->isChecked());
        QVERIFY(w.mnuSetupPortN[2]->isChecked());
        // The flag must be down again in both rows, after a failed reconnection just as after one
        // that worked.
        QVERIFY(!w.PortChosenByMenu);
    }

    // ---- baud-rate menus ------------------------------------------------------------------------

    void rateWhileConnectedSendsTheChangeRawAndReconnects_data()
    {
        // The rate goes out in hexadecimal: 9600 = 0x2580 and 1200 = 0x4B0. baudIndexAfter is the
        // rate at which the program ends up, which differs from the chosen index when the drive
        // keeps its rate or is lost; in both cases it is 4 again.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("driveRefuses");
        QTest::addColumn<bool>("driveGoesSilent");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("baudIndexAfter");
        QTest::addColumn<QString>("settingsAfter");

        QTest::newRow("9600") << 3 << false << false << QByteArray("BD 2580\r") << true << 3
                              << QStringLiteral("9600,N,8,1");
        QTest::newRow("1200") << 0 << false << false << QByteArray("BD 4B0\r") << true << 0
                              << QStringLiteral("1200,N,8,1");
        // The rate search finds the drive where it stayed, and the mark follows.
        QTest::newRow("drive keeps its rate") << 3 << true << false << QByteArray("BD 2580\r") << true << 4
                                              << QStringLiteral("19200,N,8,1");
        QTest::newRow("drive lost") << 3 << false << true << QByteArray("BD 2580\r") << false << 4
                                    << QStringLiteral("19200,N,8,1");
    }
    void rateWhileConnectedSendsTheChangeRawAndReconnects()
    {
        QFETCH(int, index);
        QFETCH(bool, driveRefuses);
        QFETCH(bool, driveGoesSilent);
        QFETCH(QByteArray, written);
        QFETCH(bool, connected);
        QFETCH(int, baudIndexAfter);
        QFETCH(QString, settingsAfter);

        P55 &w = startConnected();
        // All rows begin at 19200. An expected index of 4 therefore means "back where it was", and
        // 3 or 0 means that the change took effect.
        QCOMPARE(drive().BaudIndex, 4);
        if (driveRefuses)
            sim->faults().rejected.insert(QStringLiteral("BD"));
        // Set after the connection was made. The drive still logs what it receives, so the bytes
        // of the change can be checked even in the row where it no longer answers.
        sim->faults().silent = driveGoesSilent;

        w.mnuSetupBaudN[index]->trigger();

        const DriveState &s = drive();
        // The change went out first, whole, at the old rate.
        QVERIFY2(sim->received().startsWith(written), sim->received().constData());
        QCOMPARE(s.DriveConnected, connected);
        QCOMPARE(s.BaudIndex, qint32(baudIndexAfter));
        QCOMPARE(port->settings(), settingsAfter);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w.mnuSetupBaudN[i]->isChecked(), i == baudIndexAfter);
        QVERIFY(w.mnuSetup->isEnabled());
        if (connected) {
            // The drive was addressed again at the new rate, and the rate is remembered.
            QCOMPARE(sim->commands().value(0), QString::fromLatin1(written.chopped(1)));
            // Skips the BD command at the start of the log, so the address command found here is
            // one sent after the change: the program has to go through the handshake again.
            QVERIFY(sim->commands().mid(1).contains(QStringLiteral("AD0")));
            // Program and drive must agree on the rate. In the row where the drive refuses, both
            // are at 19200 although 9600 was chosen.
            QCOMPARE(sim->baudRate(), s.BaudRateTable[baudIndexAfter]);
            // The rate index is the third byte: index 3 gives "01 00 03 00 00 00". The row where
            // the drive keeps its rate must store 4, the rate that works, and not the one the user
            // picked.
            QCOMPARE(hexOf(readConfig()), QStringLiteral("01 00 %1 00 00 00").arg(baudIndexAfter, 2, 10, QLatin1Char('0')));
            QVERIFY(w.Timer1->isActive());
            QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Disconnect..."));
            QVERIFY(!w.mnuExtrasOffline->isEnabled());
            QVERIFY(TerminalFrame::instance().Command->isEnabled());
            QVERIFY(boxes->boxes.isEmpty());
        } else {
            QCOMPARE(boxes->texts(), QStringList({QStringLiteral("Serial communication is lost.")}));
            QCOMPARE(boxes->boxes.at(0).icon, MsgIcon::Critical);
            QVERIFY(!port->isOpen());
            QVERIFY(!w.Timer1->isActive());
            QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Connect..."));
            QVERIFY(!TerminalFrame::instance().Command->isEnabled());
            QCOMPARE(MainFrame::instance().DriveID->text(), QStringLiteral("No Drive Connected"));
        }
    }

    void rateWhileNotConnectedOnlyChangesTheSettings()
    {
        P55 &w = startWithoutDrive();
        const int opens = port->openCount();
        // Without a drive the rate has just to be noted: index 1 sets 2400 baud for the next
        // connection, and the port is neither opened nor written to.
        w.mnuSetupBaudN[1]->trigger();
        QCOMPARE(drive().BaudIndex, 1);
        QCOMPARE(port->settings(), QStringLiteral("2400,N,8,1"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w.mnuSetupBaudN[i]->isChecked(), i == 1);
        QCOMPARE(port->openCount(), opens);
        QVERIFY(!port->isOpen());
        QVERIFY(boxes->boxes.isEmpty());
    }

    void rateChangeOverAPseudoTerminal()
    {
        // The log lies outside the block below because it is read after the simulator process has
        // stopped, when everything it wrote is in the file.
        const QString log = tmp->path() + QStringLiteral("/wire.log");
        {
            test::DrivesimOnPty pty({QStringLiteral("--log"), log});
            QVERIFY2(pty.started(), qPrintable(pty.error()));
            QtCommPort real;
            // The program's port is exchanged before start(), since start-up already makes the
            // connection. From here on the traffic passes through a real serial port object
            // instead of the fixture's.
            drive().Port = &real;
            P55 &w = start();
            QVERIFY(drive().DriveConnected);
            QCOMPARE(drive().LastPort, qint16(1));
            QCOMPARE(drive().BaudIndex, 4);

            w.mnuSetupBaudN[3]->trigger();

            QVERIFY(drive().DriveConnected);
            QCOMPARE(drive().BaudIndex, 3);
            QCOMPARE(real.settings(), QStringLiteral("9600,N,8,1"));
            QVERIFY(w.mnuSetupBaudN[3]->isChecked());
            QVERIFY(boxes->boxes.isEmpty());
            // The drive now answers at 9600 only.
            QString reply;
            // A full command and reply after the change. The marks and settings could be right
            // even if the two ends ran at different rates; an answer could not.
            QVERIFY(SendDriveCommand(QStringLiteral("FA"), QString(), &reply));
            QVERIFY(reply.contains(QLatin1Char('>')));
            // The order matters: the window is unloaded while "real" still exists, then the shared
            // state gets the fixture's port back before "real" is destroyed at the end of the
            // block.
            P55::unload();
            drive().Port = port;
            QVERIFY(pty.stop());
        }
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray wire = f.readAll();
        const qsizetype change = wire.indexOf("BD 2580\r");
        // If the change is not found, the whole log is printed, which shows what was sent in its
        // place.
        QVERIFY2(change >= 0, wire.constData());
        // Written straight to the port: nothing in front of it, the handshake after it.
        QVERIFY(wire.indexOf("AD0\r", change) > change);
        // One BD in the whole log: the change must not be repeated during the handshake at the new
        // rate.
        QCOMPARE(wire.count("BD"), 1);
    }

    // ---- address menu -----------------------------------------------------------------------------

    void addressWhileNotConnectedAddressesTheNextConnection()
    {
        P55 &w = startWithoutDrive();
        w.mnuSetupAdr[7]->trigger();
        QCOMPARE(drive().ParamAD, qint16(7));
        for (int i = 0; i < 16; ++i)
            QCOMPARE(w.mnuSetupAdr[i]->isChecked(), i == 7);

        // The simulated drive is moved to address 7 as well, so a connection that still addressed
        // 0 would not be made with it.
        sim->setAddress(7);
        port->attach(1, sim);
        sim->clearReceived();
        w.mnuSetupConnect->trigger();
        QVERIFY(drive().DriveConnected);
        // The very first command has to carry the new address; a search that began with AD0 would
        // fail here even if it found the drive later.
        QCOMPARE(sim->commands().value(0), QStringLiteral("AD7"));
        QVERIFY(w.mnuSetupAdr[7]->isChecked());
    }

    void addressWhileConnectedDoesNothing()
    {
        P55 &w = startConnected();
        // The choice is ignored: the address in use stays 0, the mark stays on entry 0 and nothing
        // is sent to the drive.
        w.mnuSetupAdr[5]->trigger();
        QCOMPARE(drive().ParamAD, qint16(0));
        for (int i = 0; i < 16; ++i)
            QCOMPARE(w.mnuSetupAdr[i]->isChecked(), i == 0);
        QVERIFY(sim->received().isEmpty());
    }

    // ---- offline mode -------------------------------------------------------------------------------

    void offlineTypeLoadsItsSetAndShowsTheSimulatedDrive_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qint32>("fa");
        QTest::addColumn<qint32>("ve");
        QTest::addColumn<QString>("application");   // "" = no application menu
        QTest::addColumn<QString>("canBus");        // "" = no CAN-bus menu
        QTest::addColumn<bool>("brake");
        QTest::addColumn<bool>("family2Options");

        const QString pos = QStringLiteral("Positioner Application Setup");
        const QString app = QStringLiteral("Application Setup");
        const QString can = QStringLiteral("Enable CAN bus");
        // In these rows the last hexadecimal digit of ve goes with the menus: 8 with the
        // positioner menu, 3 with the application menu, CAN bus and brake, 1 and 2 with none of
        // them. The fa value follows the name: 2 for WY1, 0 for JN1, 1 for JN2, and the family-2
        // options appear exactly where it is 2.
        QTest::newRow("WY1-a") << 0 << "WY1-a" << 2 << 0x156C << app << "" << false << true;
        QTest::newRow("WY1-k") << 1 << "WY1-k" << 2 << 0x1563 << app << can << true << true;
        QTest::newRow("WY1-pm") << 2 << "WY1-pm" << 2 << 0x52998 << pos << "" << false << true;
        QTest::newRow("WY1-dn") << 3 << "WY1-dn" << 2 << 0x72998 << pos << "" << false << true;
        QTest::newRow("JN1-a") << 4 << "JN1-a" << 0 << 0x281 << "" << "" << false << false;
        QTest::newRow("JN1-h") << 5 << "JN1-h" << 0 << 0x592 << "" << "" << false << false;
        QTest::newRow("JN1-m") << 6 << "JN1-m" << 0 << 0x458 << pos << "" << false << false;
        QTest::newRow("JN1-p") << 7 << "JN1-p" << 0 << 0x50718 << pos << "" << false << false;
        QTest::newRow("JN1-k") << 8 << "JN1-k" << 0 << 0x453 << app << can << true << false;
        QTest::newRow("JN2-a") << 9 << "JN2-a" << 1 << 0x371 << "" << "" << false << false;
        QTest::newRow("JN2-m") << 10 << "JN2-m" << 1 << 0x468 << pos << "" << false << false;
        QTest::newRow("JN2-k") << 11 << "JN2-k" << 1 << 0x463 << app << can << true << false;
        QTest::newRow("JN2-p") << 12 << "JN2-p" << 1 << 0x50728 << pos << "" << false << false;
    }
    void offlineTypeLoadsItsSetAndShowsTheSimulatedDrive()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(qint32, fa);
        QFETCH(qint32, ve);
        QFETCH(QString, application);
        QFETCH(QString, canBus);
        QFETCH(bool, brake);
        QFETCH(bool, family2Options);

        copyOfflineSets();
        // Started before any drive is attached. Otherwise start-up would connect, and offline
        // mode, which is offered only while there is no connection, could not be chosen.
        P55 &w = startWithoutDrive();
        // A drive on every line, to see that offline mode sends nothing.
        for (int n = 1; n <= 8; ++n)
            port->attach(n, sim);
        sim->clearReceived();
        QAction *type = w.mnuExtrasTypeVarSimul[index];
        // Ties the index to the caption, so a change in the order of the menu shows up here and
        // not as a puzzling difference in the drive's words.
        QCOMPARE(type->text(), caption);
        QVERIFY(w.mnuExtrasOffline->isEnabled());

        type->trigger();

        const DriveState &s = drive();
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(s.OfflineMode);
        QVERIFY(s.DriveConnected);
        QVERIFY(s.DriveOnline);
        // The image is the set's.
        QCOMPARE(s.ParamFA, fa);
        QCOMPARE(s.ParamVE, ve);
        QCOMPARE(s.ParamSS, qint32(0x448));
        // 0x7AE = 1966, from which the 3600 rpm below follow: 1966 x 1.8310546875 / 5 = 719.97,
        // rounded to 720 steps of 5 rpm.
        QCOMPARE(s.ParamVL, qint16(0x7AE));
        // The main window in its connected state, the poll running, no drive touched.
        QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Disconnect..."));
        QVERIFY(!w.mnuExtrasOffline->isEnabled());
        QVERIFY(w.Timer1->isActive());
        QVERIFY(w.Toolbar1->isEnabled());
        QVERIFY(w.mnuDriveSetup->isEnabled());
        QCOMPARE(w.StatusBar1Panel(1), QStringLiteral("Drive On Line"));
        QVERIFY(sim->received().isEmpty());
        // The status window shows the simulated drive.
        MainFrame &status = MainFrame::instance();
        QVERIFY(status.DrvLimitFrm->isVisible());
        QVERIFY(status.StatusFrm->isVisible());
        // Hidden by loading a set; the test of failed loads shows this label on purpose to prove
        // that it stays untouched there.
        QVERIFY(!status.PersoLbl->isVisible());
        QCOMPARE(status.DrvLimMSpdTLab->text(), QStringLiteral("3600 rpm"));
        // In amperes when the setup window knows the drive's rating, else in percent.
        const float rating = ParSetupFrmOpt::state().IRating;
        if (rating > 0.0f) {
            QCOMPARE(status.DrvLimMaxITLab->text(), formatPattern(rating, QStringLiteral("0.0#")) + QStringLiteral(" A"));
            // 0x3FFF is 16383 of a full scale of 32767, half the rating: 10 A would give 4.9998,
            // shown as "5.0 A". The pattern prints one decimal at least and two at most.
            QCOMPARE(status.DrvLimRatdITLab->text(),
                     formatPattern(float(0x3FFF) * rating / 32767.0f, QStringLiteral("0.0#")) + QStringLiteral(" A"));
        } else {
            QCOMPARE(status.DrvLimMaxITLab->text(), QStringLiteral("100.0 %Imax"));
            QCOMPARE(status.DrvLimRatdITLab->text(), QStringLiteral("50.0 %Imax"));
        }
        QVERIFY(status.ControlFrm->isEnabled());
        // The version is the word without its last digit, limited to 12 bits. For 0x52998 that is
        // 0x5299 & 0xFFF = 0x299, printed in decimal as 665.
        QVERIFY(TerminalFrame::instance().TerminalText().contains(
            QStringLiteral("\r\nSoftVersion : %1\r\n").arg((ve >> 4) & 0xFFF)));
        // Menus and toolbar by the kind of drive.
        QCOMPARE(captionIfVisible(w.mnuUtilApplication), application);
        QCOMPARE(w.Toolbar1Button(7)->isVisible(), !application.isEmpty());
        if (!application.isEmpty())
            QCOMPARE(w.Toolbar1Button(7)->toolTip(), application);
        QCOMPARE(captionIfVisible(w.mnuSetupCANbus), canBus);
        QCOMPARE(w.mnuBrakeControl->isVisible(), brake);
        QCOMPARE(w.mnuSetupFeedback->isVisible(), family2Options);
    }

    void offlineSetSkipsCommentsAndAppliesEveryOtherLine()
    {
        // Values follow the two-letter name directly and are hexadecimal: VL3FFF sets 16383.
        // Comments and a blank line stand between the values as well as at the top, so a reader
        // that stopped at the first of them would leave VL, IM and SS unset.
        QVERIFY(writeFile(dataFolder() + QStringLiteral("SimulJN1a.par"),
                          ";first comment\r\n;second comment\r\nFA0\r\nVE281\r\n\r\n;between\r\nVL3FFF\r\n"
                          "IM4000\r\nSS1448\r\n"));
        P55 &w = startWithoutDrive();
        w.mnuExtrasTypeVarSimul[4]->trigger();
        const DriveState &s = drive();
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(s.OfflineMode);
        QCOMPARE(s.ParamVE, qint32(0x281));
        QCOMPARE(s.ParamVL, qint16(0x3FFF));
        QCOMPARE(s.ParamIM, qint16(0x4000));
        QCOMPARE(s.ParamSS, qint32(0x1448));
        // 16383 x 1.8310546875 / 5 = 5999.6: 6000 steps of 5 rpm.
        QCOMPARE(MainFrame::instance().DrvLimMSpdTLab->text(), QStringLiteral("30000 rpm"));
    }

    void offlineSetMissingOrEmptyChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("content");   // "-" = no file
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");

        const QString missing = QStringLiteral("The selected drive is not available!");
        const QString missingTitle = QStringLiteral("Velastro  -  Offline drive choose");
        const QString corrupt = QStringLiteral("The selected file is corrupted !");
        const QString corruptTitle = QStringLiteral("Velastro  -  Parameters Loading");
        QTest::newRow("missing") << 4 << QByteArray("-") << missing << missingTitle;
        // "JN2-a" reads "SimulJN2ttl.par": a file named after its caption is not it.
        QTest::newRow("JN2-a without its ttl set") << 9 << QByteArray("-") << missing << missingTitle;
        // An empty file and one without a single value line are treated alike: both are reported
        // as corrupted, whereas an absent file gets the other message.
        QTest::newRow("empty") << 4 << QByteArray() << corrupt << corruptTitle;
        QTest::newRow("only comments and blank lines") << 4 << QByteArray(";Tormeda\r\n\r\n;Drive\r\n") << corrupt
                                                       << corruptTitle;
    }
    void offlineSetMissingOrEmptyChangesNothing()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(QString, title);

        // The mark "-" is needed because empty content is itself a case to be tested and so cannot
        // stand for "no file".
        if (content != "-")
            QVERIFY(writeFile(dataFolder() + QString::fromLatin1(offlineParameterSets()[index].fileName), content));
        // A decoy with valid content under the name one would expect from the caption. If it were
        // read, the load would succeed and no message would appear.
        if (index == 9)
            QVERIFY(writeFile(dataFolder() + QStringLiteral("SimulJN2a.par"), "FA1\r\nVE371\r\n"));
        P55 &w = startWithoutDrive();
        DriveState &s = drive();
        // Values that a load or a reset would replace, set so that the comparison afterwards can
        // tell "left alone" from "cleared" and from "loaded".
        s.ParamVL = 1234;
        s.ParamVE = 0x1234;
        QPointer<ParSetupFrmOpt> setup = &ParSetupFrmOpt::instance();
        // A load that succeeds hides this label, so it is shown here: if it is still showing
        // afterwards, the status window was not touched before the set had been accepted.
        MainFrame::instance().PersoLbl->setVisible(true);
        const QString terminal = TerminalFrame::instance().TerminalText();
        const int opens = port->openCount();

        w.mnuExtrasTypeVarSimul[index]->trigger();

        QCOMPARE(boxes->texts(), QStringList({text}));
        QCOMPARE(boxes->boxes.at(0).title, title);
        QCOMPARE(boxes->boxes.at(0).icon, MsgIcon::Critical);
        QCOMPARE(boxes->boxes.at(0).buttons, MsgButtons::Ok);
        QVERIFY(!s.OfflineMode);
        QVERIFY(!s.DriveConnected);
        QCOMPARE(s.ParamVL, qint16(1234));
        QCOMPARE(s.ParamVE, qint32(0x1234));
        // The same window object, still loaded and not on its way out. A command that unloaded the
        // setup window before reading the file would fail one of these two checks.
        QVERIFY(ParSetupFrmOpt::ifLoaded() == setup.data());
        QVERIFY(!setup->isUnloading());
        // isVisibleTo() asks whether the label would show if the status window did, so the result
        // does not depend on whether that window is on screen.
        QVERIFY(MainFrame::instance().PersoLbl->isVisibleTo(&MainFrame::instance()));
        QCOMPARE(TerminalFrame::instance().TerminalText(), terminal);
        QCOMPARE(port->openCount(), opens);
        QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Connect..."));
        QVERIFY(w.mnuExtrasOffline->isEnabled());
        QVERIFY(!w.Timer1->isActive());
    }

    void leavingOfflineModeResetsTheDriveAndLeavesTheLinkDown()
    {
        copyOfflineSets();
        P55 &w = startWithoutDrive();
        // Entry 9 is JN2-a, whose set holds version 0x371. Being other than 0, it makes the check
        // for a cleared image further down meaningful.
        w.mnuExtrasTypeVarSimul[9]->trigger();
        QVERIFY(drive().OfflineMode);
        QCOMPARE(drive().ParamVE, qint32(0x371));
        MainFrame::instance().OfflineLbl->setVisible(true);   // as the poll's blinking leaves it

        w.Toolbar1_ButtonClick(1);   // "Disconnect..."

        const DriveState &s = drive();
        QVERIFY(!s.OfflineMode);
        QVERIFY(!s.DriveConnected);
        QVERIFY(!MainFrame::instance().OfflineLbl->isVisibleTo(&MainFrame::instance()));
        QCOMPARE(s.ParamVE, qint32(0));   // the image as before any drive
        // Here the setup window is unloaded and not built anew, unlike after the disconnection of
        // a real drive. verifyLinkDown() requires a loaded one and so cannot be used for this way
        // out.
        QVERIFY(!ParSetupFrmOpt::isLoaded());
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Connect..."));
        QVERIFY(w.mnuExtrasOffline->isEnabled());
        QVERIFY(TerminalFrame::instance().TerminalText().endsWith(QStringLiteral("\r\nDisconnection OK.\r\n")));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void portAndRateInOfflineModeTouchNoPort()
    {
        copyOfflineSets();
        P55 &w = startWithoutDrive();
        w.mnuExtrasTypeVarSimul[4]->trigger();
        QVERIFY(drive().OfflineMode);
        const int opens = port->openCount();

        // Offline mode also sets DriveConnected, so the handlers must tell it from a real link:
        // taking the path for a connected drive would open a port and send a rate change. The
        // choice is merely remembered, here COM2 and 9600 baud.
        w.mnuSetupPortN[1]->trigger();
        w.mnuSetupBaudN[3]->trigger();

        const DriveState &s = drive();
        QVERIFY(s.OfflineMode);
        QVERIFY(s.DriveConnected);
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(s.LastPort, qint16(2));
        QCOMPARE(s.BaudIndex, 3);
        QCOMPARE(port->settings(), QStringLiteral("9600,N,8,1"));
        QCOMPARE(port->openCount(), opens);
        QVERIFY(!port->isOpen());
        QVERIFY(w.mnuSetupPortN[1]->isChecked());
        QVERIFY(w.mnuSetupBaudN[3]->isChecked());
        QVERIFY(boxes->boxes.isEmpty());
    }

    // ---- drive information ---------------------------------------------------------------------------

    void limitsInTheirFormats_data()
    {
        QTest::addColumn<qint16>("vl");
        QTest::addColumn<qint16>("im");
        QTest::addColumn<qint16>("ir");
        QTest::addColumn<qint16>("in");
        QTest::addColumn<float>("rating");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("maxCurrent");
        QTest::addColumn<QString>("ratedCurrent");

        // Speed is vl x 1.8310546875 rpm, rounded to steps of 5: 1966 gives 3599.85, shown as
        // 3600. Currents are shares of 32767: im 32767 is the full 10 A, and in 0x3FFF is half of
        // it.
        QTest::newRow("1966, rated 10 A") << qint16(1966) << qint16(32767) << qint16(0) << qint16(0x3FFF) << 10.0f
                                          << "" << "3600 rpm" << "10.0 A" << "5.0 A";
        // The top of the range: 32767 x 1.8310546875 / 5 = 11999.6, rounded to 12000 steps, so
        // 60000 rpm. Half current is 16384 / 32767 x 10 = 5.0002, shown as "5.0 A".
        QTest::newRow("32767, half current") << qint16(32767) << qint16(16384) << qint16(0) << qint16(0) << 10.0f
                                             << "" << "60000 rpm" << "5.0 A" << "0.0 A";
        QTest::newRow("no rating") << qint16(1966) << qint16(32767) << qint16(0) << qint16(0x3FFF) << -1.0f << ""
                                   << "3600 rpm" << "100.0 %Imax" << "50.0 %Imax";
        // 1000 / 32767 = 3.0518 %, which shows the second decimal of the pattern: "3.05", while a
        // plain zero still prints as "0.0".
        QTest::newRow("two decimals") << qint16(1966) << qint16(1000) << qint16(0) << qint16(0) << -1.0f << ""
                                      << "3600 rpm" << "3.05 %Imax" << "0.0 %Imax";
        // The one row with a model text and an ir value. The figure after the slash comes from ir:
        // 16384 / 32767 x 8 = 4.0 A.
        QTest::newRow("GWY1-8") << qint16(1966) << qint16(32767) << qint16(16384) << qint16(0x3FFF) << 8.0f
                                << "GWY1-8" << "3600 rpm" << "8.0/4.0 A" << "4.0 A";
        // 2 x 1.8310546875 / 5 = 0.73 -> 1 step; 3 gives 1.1 -> 1; 4 gives 1.46 -> 1.
        QTest::newRow("small speed") << qint16(4) << qint16(0) << qint16(0) << qint16(0) << -1.0f << ""
                                     << "5 rpm" << "0.0 %Imax" << "0.0 %Imax";
    }
    void limitsInTheirFormats()
    {
        QFETCH(qint16, vl);
        QFETCH(qint16, im);
        QFETCH(qint16, ir);
        QFETCH(qint16, in);
        QFETCH(float, rating);
        QFETCH(QString, model);
        QFETCH(QString, speed);
        QFETCH(QString, maxCurrent);
        QFETCH(QString, ratedCurrent);

        P55 &w = startConnected();
        DriveState &s = drive();
        // The words are put straight into the program's image, not into the simulator, so any
        // combination can be shown, including those a drive profile would not hold.
        s.ParamVL = vl;
        s.ParamIM = im;
        s.ParamIR = ir;
        s.ParamIN = in;
        s.DriveModelText = model;
        ParSetupFrmOpt::state().IRating = rating;

        w.displayInfo();

        MainFrame &status = MainFrame::instance();
        QCOMPARE(status.DrvLimMSpdTLab->text(), speed);
        // The number kept for other windows must be the rounded one that is displayed: "3600 rpm"
        // gives 3600, not the unrounded 3599.
        QCOMPARE(s.MaxSpeedRpm, speed.section(QLatin1Char(' '), 0, 0).toInt());
        QCOMPARE(status.DrvLimMaxITLab->text(), maxCurrent);
        QCOMPARE(status.DrvLimRatdITLab->text(), ratedCurrent);
    }

    void menusByKindOfDrive_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("words");       // the drive's words besides its profile's
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("canBus");
        QTest::addColumn<bool>("separator2");
        QTest::addColumn<QString>("emulation");   // command connector emulation: "", "Yes", "No"
        QTest::addColumn<QString>("phasing");
        QTest::addColumn<QString>("aok");
        QTest::addColumn<QString>("brake");
        QTest::addColumn<QString>("brakeButton");
        QTest::addColumn<bool>("brakeButtonEnabled");
        QTest::addColumn<QString>("brakeLamp");

        const QString pos = QStringLiteral("Positioner Application Setup");
        const QString app = QStringLiteral("Application Setup");
        QTest::newRow("plain drive") << "JN1-a" << "" << 0 << "" << "" << false << "" << "" << "" << "" << ""
                                     << false << "";
        QTest::newRow("positioner") << "JN1-m" << "" << 0 << pos << "" << false << "" << "" << "" << "" << ""
                                    << false << "";
        // The captions offer the action, not the state: TB=0 and DM=0 mean both are off, so the
        // entries say "Enable". The brake button is disabled as long as brake control is off.
        QTest::newRow("application drive, brake control off")
            << "JN2-k" << "AX=5,TB=0,DM=0,DO=0" << 0 << app << "Enable CAN bus" << true << "" << "" << ""
            << "Enable brake control" << "Disable brake" << false << "red";
        // The counterpart with everything on: TB=-32768 turns the CAN entry to "Disable", DM=1
        // enables the brake button, and DO=1 changes its text and the lamp to white.
        QTest::newRow("application drive, brake control on, brake output on")
            << "JN2-k" << "AX=5,TB=-32768,DM=1,DO=1" << 0 << app << "Disable CAN bus" << true << "" << "" << ""
            << "Disable brake control" << "Enable brake" << true << "white";
        QTest::newRow("application drive without CAN address")
            << "JN2-k" << "AX=0" << 0 << app << "" << false << "" << "" << "" << "Enable brake control"
            << "Disable brake" << false << "red";
        QTest::newRow("type code 2 at address 0") << "JN1-h" << "" << 0 << "" << "" << false << "" << "" << ""
                                                  << "" << "" << false << "";
        // This drive has no AX value in its words, so its CAN address is the one it is reached at,
        // 5. In the row before, at address 0, it has no CAN-bus entry.
        QTest::newRow("type code 2 at address 5") << "JN1-h" << "TB=-32768" << 5 << "" << "Disable CAN bus" << true
                                                  << "" << "" << "" << "" << "" << false << "";
        // Across these rows the HW word decides two marks: 0x40 set means phasing output "Yes",
        // 0x20 set means AOK "Yes". Here 0x60 has both; 0x20 in the next row gives "No" and "Yes".
        QTest::newRow("family 2, version 0x10F0") << "WY1-a" << "VE=0x10FC,HW=0x60" << 0 << "" << "" << true << ""
                                                  << "Yes" << "Yes" << "" << "" << false << "";
        // Compared with the row above, the step from 0x10F0 to 0x1100 adds the application menu
        // and the command emulation, whose mark follows CK: 1 is "Yes".
        QTest::newRow("family 2, version 0x1100") << "WY1-a" << "VE=0x110C,CK=1,HW=0x20" << 0 << app << "" << true
                                                  << "Yes" << "No" << "Yes" << "" << "" << false << "";
        // 0x8C lies below 0x90, so the phasing entry is hidden although HW has its bit set. The
        // AOK entry remains, and reads "No" as 0x20 is not set.
        QTest::newRow("family 2, version byte below 0x90")
            << "WY1-a" << "VE=0x108C,HW=0x40" << 0 << "" << "" << true << "" << "" << "No" << "" << "" << false
            << "";
        // The CAN-bus separator goes again with the family-2 options of a type-3 drive.
        QTest::newRow("family 2 application drive") << "WY1-k" << "AX=5,CK=0,TB=0" << 0 << app << "Enable CAN bus"
                                                    << false << "No" << "" << "" << "Enable brake control"
                                                    << "Disable brake" << false << "red";
        QTest::newRow("family 2 positioner") << "WY1-pm" << "HW=0x40" << 0 << pos << "" << true << "No" << "Yes"
                                             << "" << "" << "" << false << "";
        // The same HW word as in the row above, but this type's version begins with 7 instead of
        // 5, and the phasing entry and the separator are gone.
        QTest::newRow("family 2 positioner, variant 7") << "WY1-dn" << "HW=0x40" << 0 << pos << "" << false << "No"
                                                        << "" << "" << "" << "" << false << "";
    }
    void menusByKindOfDrive()
    {
        QFETCH(QString, profile);
        QFETCH(QString, words);
        QFETCH(int, address);
        QFETCH(QString, application);
        QFETCH(QString, canBus);
        QFETCH(bool, separator2);
        QFETCH(QString, emulation);
        QFETCH(QString, phasing);
        QFETCH(QString, aok);
        QFETCH(QString, brake);
        QFETCH(QString, brakeButton);
        QFETCH(bool, brakeButtonEnabled);
        QFETCH(QString, brakeLamp);

        // The drive holds the words given, whether or not its kind has them.
        DriveProfile kind = *DriveProfile::named(profile);
        const QHash<QString, qint64> values = wordsOf(words);
        // Adds the words of this row to what the copied profile answers, so that the values can be
        // set below even for a kind that normally lacks the word. The named profile itself is not
        // changed.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (!kind.answersWord(it.key()))
                kind.answers.insert(it.key());
        }
        // The profile goes in before the values, as setValue() is checked against the words the
        // simulated drive now knows; both must be in place before start() reads them.
        sim->setProfile(kind);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY2(sim->setValue(it.key(), it.value()), qPrintable(it.key()));
        sim->setAddress(address);
        // The drive information display is the start-up's last step.
        P55 &w = start();
        QVERIFY(drive().DriveConnected);
        QVERIFY(boxes->boxes.isEmpty());

        QCOMPARE(captionIfVisible(w.mnuUtilApplication), application);
        QCOMPARE(w.Toolbar1Button(7)->isVisible(), !application.isEmpty());
        if (!application.isEmpty()) {
            QVERIFY(w.Toolbar1Button(7)->isEnabled());
            QCOMPARE(w.Toolbar1Button(7)->toolTip(), application);
        }
        QCOMPARE(captionIfVisible(w.mnuSetupCANbus), canBus);
        // The address shown is AX where the row gives one and otherwise the address the drive is
        // reached at: 5 for the type code 2 row.
        if (!canBus.isEmpty())
            QCOMPARE(MainFrame::instance().AdressValLab->text(), QString::number(values.value(
                                                                     QStringLiteral("AX"), address)));
        QCOMPARE(w.mnuSetupSep2->isVisible(), separator2);
        QCOMPARE(yesNo(w.mnuSetupCommandEmulation, w.mnuSetupCommandEmulationYes, w.mnuSetupCommandEmulationNo),
                 emulation);
        QCOMPARE(yesNo(w.mnuPhasingOutput, w.mnuPhasingOutputYes, w.mnuPhasingOutputNo), phasing);
        QCOMPARE(yesNo(w.mnuAOK, w.mnuAOKYes, w.mnuAOKNo), aok);
        QCOMPARE(captionIfVisible(w.mnuBrakeControl), brake);
        if (!brake.isEmpty()) {
            PcCtrlVarSpeed *panel = PcCtrlVarSpeed::ifLoaded();
            // The test never opens this panel: displaying a drive with a brake entry loads it,
            // because the brake button and its lamp are on it.
            QVERIFY(panel);
            QCOMPARE(panel->DisableBrakeBtn->text(), brakeButton);
            QCOMPARE(panel->DisableBrakeBtn->isEnabled(), brakeButtonEnabled);
            QCOMPARE(panel->BrakeShp->fillColor(),
                     brakeLamp == QLatin1String("white") ? QColor(255, 255, 255) : QColor(255, 0, 0));
        }
        // These entries do not depend on the kind of drive, so each row has to find them enabled
        // after a connection.
        for (QAction *a : {w.mnuHardware, w.mnuSoftCtrl, w.mnuSetupSelectAdr, w.mnuFileLParam, w.mnuFileSParam,
                           w.mnuFileReport})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    }
};

// Supplies main() with a QApplication. The .moc file included after it is needed because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstConnectionCmds)
#include "tst_connectioncmds.moc"
