// The main window and the start-up, driven as the user drives them, against the in-process
// drive simulator: the import offer, the start-up with and without a
// drive, the menus and toolbar as created, the option menus on the wire, the CAN-bus and
// brake switches, the software-control switch, the toolbar, and the windows in the MDI area.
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
#include "sequences/SeqSetupFrame.h"
#include "main/TerminalFrame.h"
#include "main/frmAbout.h"
#include "main/frmImport.h"
#include "platform/Clock.h"
#include "support/MsgBoxRecorder.h"
#include "sim/DriveProfile.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace quorra;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;

namespace {

// What the window looked like while the import window was open, that is as it was
// created, before the start-up changed anything.
struct Snapshot {
    // The state of one menu or toolbar action. All flags default to false, so an item looked up
    // under an unknown name would read as a disabled, hidden one; callers check that the name is
    // there first.
    struct Item {
        QString text;
        bool enabled = false;
        bool visible = false;
        bool checkable = false;
        bool checked = false;
        bool separator = false;
        QString toolTip;
    };
    // Turns true only when the hook ran with the main window loaded. While it is false the other
    // fields are empty, so tests check it before they compare anything.
    bool taken = false;
    // Keyed by the action's object name. Actions without a name are left out, and a second action
    // of the same name would replace the first.
    QHash<QString, Item> items;
    // Status bar panels 1 to 3 in that order, so panel 1 is at index 0.
    QStringList panels;
    QString title;
    QColor background;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the slot of the same name. QObject has to be the first base, because
// moc requires that of a class with Q_OBJECT.
class TstMain : public QObject, public quorra::test::MainWindowFixture {
    Q_OBJECT

    QStringList modalWindows;
    // What the import window's responder does besides answering.
    std::function<void()> duringImport;

    // Finds an action of the main window by object name, searching its children recursively. The
    // result is null when no main window is loaded or the name is unknown, so the program must
    // have been started before a test uses it.
    QAction *item(const QString &name) const
    {
        P55 *w = P55::ifLoaded();
        return w ? w->findChild<QAction *>(name) : nullptr;
    }

private slots:
    void initTestCase() { setUpTestCase(); }

    // Qt Test calls this before each test function and again before each data row, so rows do not
    // inherit state from one another. The responder set here answers modal windows at once;
    // without it a start that offers the import would sit waiting for a user.
    void init()
    {
        setUp();
        modalWindows.clear();
        // Hooks capture locals of the test that set them. Clearing the hook here keeps a later
        // test from calling one whose variables are gone.
        duringImport = nullptr;
        QuorraForm::setModalResponder([this](QuorraForm &form) {
            // The meta-object gives the class name with its namespace. Splitting at the colons and
            // taking the last part turns quorra::frmImport into frmImport, and a name without a
            // namespace stays whole.
            modalWindows << QString::fromLatin1(form.metaObject()->className()).section(QLatin1Char(':'), -1);
            if (auto *import = qobject_cast<frmImport *>(&form)) {
                // The hook runs before the click, while the import window is still open and the
                // start-up is halted behind it. That is the moment at which a test can look at the
                // main window untouched.
                if (duringImport)
                    duringImport();
                import->Cmd_Cancel->click();
            } else {
                // Other modal windows are merely closed. Their names stay in modalWindows, in the
                // order in which they opened.
                form.close();
            }
        });
    }

    // Runs after a failed test as well. A failing QVERIFY or QCOMPARE leaves the test function
    // early, so clean-up placed at the end of a test would be skipped.
    void cleanup() { tearDown(); }

    // ---- start-up -----------------------------------------------------------------------

    void debugModeTakesTheProgramFolderAndSkipsTheImport()
    {
        start();
        // With DebugMode.txt in the program folder that folder serves as the data folder. The
        // trailing slash belongs to the value, since file names are appended to it directly.
        QCOMPARE(drive().DataFolder, programDir() + QStringLiteral("/"));
        QVERIFY(modalWindows.isEmpty());
        QVERIFY(!QFileInfo::exists(programDir() + QStringLiteral("/Import")));
    }

    void missingImportMarkerOffersTheImportOnceBeforeTheStartScreen()
    {
        // Taking the file away switches to the user's data folder. The result is checked because a
        // file left in place would make the start skip the import, and the test would then fail
        // for a misleading reason.
        QVERIFY(QFile::remove(programDir() + QStringLiteral("/DebugMode.txt")));
        const QString data = folders.common + QStringLiteral("/Quorra/");
        QVERIFY(QDir().mkpath(data));
        // Starts as true, the failing value, so the test cannot pass if the hook is never called.
        bool startScreenShown = true;
        duringImport = [&] {
            // Uses ifLoaded, so that looking for the start screen does not create it. A start
            // screen that is not loaded counts as not shown.
            const InitialFrame *f = InitialFrame::ifLoaded();
            startScreenShown = f && f->isVisible();
        };
        start();
        QCOMPARE(drive().DataFolder, data);
        QCOMPARE(modalWindows, QStringList({"frmImport"}));
        QVERIFY(!startScreenShown);
        // Cancelling leaves the marker too: the responder clicked Cancel, and the file is there
        // nevertheless.
        QVERIFY(QFileInfo::exists(data + QStringLiteral("Import")));

        // The next run finds the marker and offers nothing.
        P55::unload();
        // The window's deletion is deferred to the event loop. It is carried out here so that the
        // second run does not begin with remains of the first.
        flushDeletes();
        modalWindows.clear();
        ResetProgramState();
        // Assigned after the reset, so the second run has the simulated port whatever the reset
        // did to the drive state.
        drive().Port = port;
        start();
        QVERIFY(modalWindows.isEmpty());
        takeNoDriveBox();
    }

    void firstRunBringsTheInstalledDataFilesToTheUsersDataFolder()
    {
        QVERIFY(QFile::remove(programDir() + QStringLiteral("/DebugMode.txt")));
        const QString installed = tmp->path() + QStringLiteral("/share/quorra");
        QVERIFY(QDir().mkpath(installed));
        // QVERIFY returns from the function it stands in, here the lambda. A file that cannot be
        // opened is therefore reported as a failure, but the test itself goes on. The file is
        // closed, and its bytes are written out, when f goes out of scope.
        auto put = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        put(installed + QStringLiteral("/TBS.dat"), "installed texts");
        put(installed + QStringLiteral("/SimulJN1a.par"), "installed set");
        // Has to be set before start(), because the copying is part of the start-up.
        folders.installed = installed;
        const QString data = folders.common + QStringLiteral("/Quorra/");

        start();
        QCOMPARE(drive().DataFolder, data);
        QCOMPARE(modalWindows, QStringList({"frmImport"}));
        // The content is compared for this file, which shows that the bytes were copied and not
        // just an empty file made. For the parameter set below its existence is enough.
        QFile texts(data + QStringLiteral("TBS.dat"));
        QVERIFY(texts.open(QIODevice::ReadOnly));
        QCOMPARE(texts.readAll(), QByteArray("installed texts"));
        QVERIFY(QFileInfo::exists(data + QStringLiteral("SimulJN1a.par")));
    }

    void startUpWithADriveConnectsAndStartsThePoll()
    {
        P55 &w = start();
        // A reference to the live state, so the checks below see what the start-up left in it.
        const DriveState &s = drive();
        QVERIFY(s.DriveConnected);
        QVERIFY(s.DriveOnline);
        QCOMPARE(w.windowTitle(), QStringLiteral("Velastro - Version 5.4"));
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(w.Timer1->interval(), 500);
        QCOMPARE(s.ParamVE, qint32(0x241));
        QCOMPARE(s.ParamSS, qint32(0x448));
        // The start-up reads version and state once more after the handshake has read them.
        const QStringList cmds = wire();
        // Counts the places where VE is directly followed by SS. For VE, SS, VE, SS the positions
        // 0 and 2 match and position 1 does not, which gives 2. The bound i + 1 keeps the
        // look-ahead inside the list, and an empty list gives 0.
        int pairs = 0;
        for (int i = 0; i + 1 < cmds.size(); ++i)
            pairs += cmds.at(i) == QLatin1String("VE") && cmds.at(i + 1) == QLatin1String("SS");
        // A lower bound, not an exact count, so further reads of the same pair do not break the
        // test.
        QVERIFY(pairs >= 2);
        // Connected look of the main window.
        QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Disconnect..."));
        QCOMPARE(w.StatusBar1Panel(1), QStringLiteral("Drive On Line"));
        QVERIFY(w.Toolbar1Button(2)->isEnabled());
        QVERIFY(w.mnuDriveSetup->isEnabled());
        // These arrays are indexed from 0, whereas toolbar buttons and status panels are asked for
        // by numbers from 1.
        QVERIFY(w.mnuSetupPortN[0]->isChecked());
        QVERIFY(w.mnuSetupBaudN[4]->isChecked());
        QVERIFY(w.mnuSetupAdr[0]->isChecked());
        // The search's progress went to the terminal's log with its own line ends.
        QVERIFY(TerminalFrame::instance().TerminalText().contains(QStringLiteral("Trying Com1 ...\r\n")));
        // The status window is the MDI child, the start screen is gone.
        MainFrame *status = MainFrame::ifLoaded();
        // Stops the test when the window is not loaded, as the next lines use the pointer.
        QVERIFY(status);
        QVERIFY(status->isVisible());
        QVERIFY(status->mdiFrame());
        QVERIFY(w.mdiArea->subWindowList().contains(status->mdiFrame()));
        // The window need not be loaded any more for this to hold: instance() gives a window in
        // either case, and what counts is that none is on the screen.
        QVERIFY(!InitialFrame::instance().isVisible());
        QVERIFY(boxes->boxes.isEmpty());
    }

    void identityReadAtStartUpFillsTheHardwareOptionWindow()
    {
        start();
        // Asking with ifLoaded proves that the start-up itself loaded the window. With instance()
        // the test could have created it.
        HardOptionFrm *options = HardOptionFrm::ifLoaded();
        QVERIFY(options);
        QVERIFY(!options->isVisible());   // filled, not shown
        // The text has the digits of the version word 0x241, with a point after the first.
        QCOMPARE(options->SoftVersionTLab->text(), QStringLiteral("2.41"));
    }

    // The serial number, customization code and analog-input rows show only when the drive
    // reports them; an older drive reports none and gets no empty rows.
    void hardwareOptionWindowShowsOnlyTheRowsTheDriveReports_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("serial");
        QTest::newRow("family 1, no identity words") << "JN1-a" << false;
        QTest::newRow("newer family 2 with a serial number") << "WY1-pm" << true;
    }
    void hardwareOptionWindowShowsOnlyTheRowsTheDriveReports()
    {
        QFETCH(QString, profile);
        QFETCH(bool, serial);
        // The profile must be in place before the start, because the identity is read while
        // connecting.
        sim->setProfile(*sim::DriveProfile::named(profile));
        P55 &w = startConnected(Poll::Held);
        w.mnuHardware->trigger();
        HardOptionFrm &options = HardOptionFrm::instance();
        QVERIFY(options.isVisible());
        QCOMPARE(options.SoftVersionLab->isVisible(), true);
        QCOMPARE(options.DriveSNLab->isVisible(), serial);
        QCOMPARE(options.DriveSNTLab->isVisible(), serial);
        // The number is compared with the drive state's own copy, in decimal, so the row does not
        // have to know the profile's serial number.
        if (serial)
            QCOMPARE(options.DriveSNTLab->text(), QString::number(drive().ParamSN));
        // For this row and the next the expectation is taken from the window: a label shows
        // exactly when its value text is not empty. The data rows therefore need no column for
        // them.
        QCOMPARE(options.DrivePersoLab->isVisible(), !options.DrivePersoTLab->text().isEmpty());
        QCOMPARE(options.AnalogInputLab->isVisible(), !options.AnalogInputTLab->text().isEmpty());
    }

    // Each toolbar button carries a picture of its own, and none is the toolkit's logo (the
    // ASCII terminal's button once showed it).
    void toolbarButtonsShowPicturesOfTheirOwn()
    {
        P55 &w = start();
        // The comparison is made on QImage, whose equality looks at the pixels. The logo and the
        // button pictures are taken at the same size of 16, since images of different sizes would
        // count as different.
        const QImage logo = w.style()->standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(16).toImage();
        QList<QImage> pictures;
        for (int i = 1; i <= 7; ++i) {
            const QImage picture = w.Toolbar1Button(i)->icon().pixmap(16).toImage();
            QVERIFY2(!picture.isNull(), qPrintable(QString::number(i)));
            QVERIFY2(picture != logo, qPrintable(QStringLiteral("button %1 shows the toolkit's logo").arg(i)));
            // The list holds the pictures of the buttons before this one, so each pair is compared
            // once; button 7 is checked against six others. The picture is added only after the
            // check, or it would match itself.
            QVERIFY2(!pictures.contains(picture), qPrintable(QStringLiteral("button %1 repeats a picture").arg(i)));
            pictures << picture;
        }
    }

    void startUpWithoutADriveShowsItInTheStatusWindow()
    {
        useDrive(nullptr);   // eight silent lines
        P55 &w = start();
        QVERIFY(!drive().DriveConnected);
        QVERIFY(!w.Timer1->isActive());
        QVERIFY(!port->isOpen());
        MainFrame &status = MainFrame::instance();
        QVERIFY(status.isVisible());
        // The status window and the message box word this differently: the box text ends in " ..."
        // and the window's does not. Both comparisons are for the whole text.
        QCOMPARE(status.ErreurMsgText->toPlainText(), QStringLiteral("No Serial Communication Found"));
        QCOMPARE(status.ErrMsgFrame->title(),
                 QStringLiteral("Error message(s) - Click on ? button to open Troubleshooting  window"));
        QVERIFY(status.ErrMsgFrame->isVisible());
        QVERIFY(status.TBSOpenCmd->isVisible());
        QVERIFY(boxes->texts().contains(QStringLiteral("No Serial Communication Found ...")));
        QCOMPARE(w.StatusBar1Panel(1), QStringLiteral("Drive Not On Line"));
        QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Connect..."));
    }

    void startUpResetsTheRunState()
    {
        // The values set below all differ from those expected after the start, so a field that the
        // start-up forgets shows up. The reference stays good across start(), and the later checks
        // read the same object.
        DriveState &s = drive();
        s.SoftwareControl = true;
        s.ParametersModified = true;
        s.DriveIsPositioner = true;
        s.PollRunning = 1;
        TerminalFrame::state().TermCmd = true;
        ParSetupFrmOpt::state().IRating = 3.5f;
        ParSetupFrmOpt::state().ILIndex = 4;
        ParSetupFrmOpt::state().ULIndex = 2;
        drive().URating = 1;
        ParSetupFrmOpt::state().IdMotorfromVar = 0;
        // No drive answers here, so nothing read from one can account for the values checked after
        // the start.
        useDrive(nullptr);
        start();
        takeNoDriveBox();
        QVERIFY(!s.SoftwareControl);
        QVERIFY(!s.ParametersModified);
        QVERIFY(!s.DriveIsPositioner);
        QCOMPARE(s.PollRunning, quint8(0));
        QVERIFY(!TerminalFrame::state().TermCmd);
        const ParSetupFrmOpt::State &setup = ParSetupFrmOpt::state();
        QCOMPARE(setup.IRating, -1.0f);
        QCOMPARE(setup.ILIndex, qint16(-1));
        QCOMPARE(setup.ULIndex, qint16(-1));
        QCOMPARE(s.URating, qint16(-1));
        QCOMPARE(setup.IdMotorfromVar, quint8(2));
    }

    // ---- the window as created ------------------------------------------------------------

    void windowAsCreated_data()
    {
        // One row per action, found by its object name. The rows are a choice from the longer
        // menus, for example ports 1 and 8 out of eight, and submenusHoldTheirItems() checks
        // counts and order.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");   // "-" rows are separators

        // Folds the checkable and checked columns into one argument: Plain is neither, Unmarked is
        // checkable but not checked, Marked is both. An item that is checked without being
        // checkable cannot be written down this way.
        enum Mark { Plain, Unmarked, Marked };
        // The name serves both as the row's tag and as its first column. A row with two arguments
        // means enabled, visible and not checkable; the address row "0" with Marked gives true in
        // all four columns.
        auto row = [](const char *name, const char *text, bool enabled = true, bool visible = true, Mark mark = Plain) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << enabled << visible
                                << (mark != Plain) << (mark == Marked);
        };
        row("mnuFile", "&File");
        row("mnuFileLParam", "&Load Parameters", false);
        row("mnuFileSParam", "&Save Parameters", false);
        row("mnuFileSep1", "-");
        row("mnuFileReport", "Parameters report", false);
        row("mnuFileSep2", "-");
        row("mnuFileEEPROM", "Store parameters to EEPROM", false, true, Unmarked);
        row("mnuFileSep3", "-");
        row("mnuFileExit", "E&xit");
        row("mnuSetup", "&Setup");
        row("mnuSetupConnect", "Connect...");
        row("mnuSetupPort", "Select Com&Port");
        row("mnuSetupPort1", "COM1", true, true, Unmarked);
        row("mnuSetupPort8", "COM8", true, true, Unmarked);
        row("mnuSetupBaud", "Select &Baudrate");
        row("mnuSetupBaud1", "1200", true, true, Unmarked);
        row("mnuSetupBaud3", "4800", true, true, Unmarked);
        row("mnuSetupBaud5", "19200", true, true, Unmarked);
        row("mnuSetupSelectAdr", "Select &Address");
        row("mnuSetupAdr_0", "0", true, true, Marked);
        row("mnuSetupAdr_7", "7", true, true, Unmarked);
        row("mnuSetupAdr_15", "15", true, true, Unmarked);
        row("mnuSetupSep0", "-", true, false);
        row("mnuSetupFeedback", "Resolver and encoder inputs configuration", true, false);
        row("mnuSetupSep1", "-");
        row("mnuSetupCommandEmulation", "Command connector emulation", true, false);
        // Yes and No are expected visible although the entry that opens their submenu is hidden.
        // An action reports its own visibility, not that of the menu it sits in.
        row("mnuSetupCommandEmulationYes", "Yes", true, true, Unmarked);
        row("mnuSetupCommandEmulationNo", "No", true, true, Unmarked);
        // Hidden and disabled at once. The two can be told apart only because takeSnapshot() shows
        // a hidden action for a moment before it reads the enabled flag.
        row("mnuSetupCANbus", "Disable CAN bus", false, false);
        row("mnuBrakeControl", "Disable brake control", false, false);
        row("mnuAOK", "Undervolt fault opens AOK relay contact", true, false);
        row("mnuAOKYes", "Yes", true, true, Unmarked);
        row("mnuAOKNo", "No", true, true, Unmarked);
        row("mnuPhasingOutput", "Enable \"Phasing Ok\" output", true, false);
        row("mnuPhasingOutputYes", "Yes", true, true, Unmarked);
        row("mnuPhasingOutputNo", "No", true, true, Unmarked);
        row("mnuSetupSep2", "-", true, false);
        row("mnuHardware", "Hardware Option", false);
        row("mnuSoftCtrl", "Software Control", false, true, Unmarked);
        row("mnuDriveSetup", "Setup Window", false);
        row("mnuUtilities", "&Utilities");
        row("mnuUtilOscillo", "&Digitizing Oscilloscope");
        row("mnuUtilSequences", "&Sequences Setup");
        row("mnuUtilApplication", "&Positioner Application Setup", true, false);
        row("mnuExtras", "&Extras");
        row("mnuExtrasOffline", "&Offline mode", false);
        row("mnuExtrasTypeVarSimul_0", "WY1-a");
        row("mnuExtrasTypeVarSimul_9", "JN2-a");
        row("mnuExtrasTypeVarSimul_12", "JN2-p");
        row("mnuHelp", "&Info");
        row("mnuHelpAbout", "About Velastro");
        row("Toolbar1_Button1", "Connect/Disconnect");
        row("Toolbar1_Button2", "Drive control", false);
        row("Toolbar1_Button3", "Drive setup");
        row("Toolbar1_Button4", "Oscilloscope");
        row("Toolbar1_Button5", "Sequences setup");
        row("Toolbar1_Button6", "ASCII Terminal", true, false);
        row("Toolbar1_Button7", "Positioner application setup", false, false);
    }
    void windowAsCreated()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);

        // The program is started afresh for this row, and the snapshot shows the window before the
        // rest of the start-up ran.
        const Snapshot snap = takeSnapshot();
        QVERIFY(snap.taken);
        // Needed before the lookup, because value() returns a default item for an unknown name and
        // a misspelt row would then fail on its text instead of its name.
        QVERIFY2(snap.items.contains(name), qPrintable(name));
        // value() returns a copy; binding it to a const reference keeps that copy alive until the
        // end of the function.
        const Snapshot::Item &it = snap.items.value(name);
        if (text == QLatin1String("-")) {
            QVERIFY(it.separator);
        } else {
            QCOMPARE(it.text, text);
            QVERIFY(!it.separator);
        }
        QCOMPARE(it.enabled, enabled);
        QCOMPARE(it.visible, visible);
        QCOMPARE(it.checkable, checkable);
        QCOMPARE(it.checked, checked);
        // Toolbar buttons carry their caption as the tool tip as well, so the text column serves
        // for both checks.
        if (name.startsWith(QLatin1String("Toolbar1_")))
            QCOMPARE(it.toolTip, text);
    }

    void windowFrameAsCreated()
    {
        const Snapshot snap = takeSnapshot();
        QVERIFY(snap.taken);
        // The title ends with a space after "Version". The number is added during the start-up,
        // which turns it into "Velastro - Version 5.4".
        QCOMPARE(snap.title, QStringLiteral("Velastro - Version "));
        // The first panel has a small "on" as created, while the start-up and a lost link write
        // "Drive Not On Line". The comparison is case-sensitive, so the two texts are not
        // interchangeable.
        QCOMPARE(snap.panels, QStringList({"Drive Not on Line", "Feedback", "NUM"}));
        QCOMPARE(snap.background, QColor(231, 239, 229));
    }

    void submenusHoldTheirItems()
    {
        P55 &w = start();
        // Lists the object names of a menu's actions in menu order. An entry and the menu it opens
        // may share a name, as mnuSetup does, and the type QMenu selects the menu. The result is
        // dereferenced at once, so the name given must exist.
        auto names = [&](const char *menu) {
            QStringList out;
            for (QAction *a : w.findChild<QMenu *>(QString::fromLatin1(menu))->actions())
                out << a->objectName();
            return out;
        };
        QCOMPARE(names("mnuSetup"),
                 QStringList({"mnuSetupConnect", "mnuSetupPort", "mnuSetupBaud", "mnuSetupSelectAdr", "mnuSetupSep0",
                              "mnuSetupFeedback", "mnuSetupSep1", "mnuSetupCommandEmulation", "mnuSetupCANbus",
                              "mnuBrakeControl", "mnuAOK", "mnuPhasingOutput", "mnuSetupSep2", "mnuHardware",
                              "mnuSoftCtrl", "mnuDriveSetup"}));
        QCOMPARE(names("mnuSetupSelectAdr").size(), 16);
        // Addresses are numbered from 0, so index 7 is mnuSetupAdr_7; ports are numbered from 1,
        // so index 2 is mnuSetupPort3. value() yields an empty string past the end, and a menu
        // that is too short fails the comparison without a crash.
        QCOMPARE(names("mnuSetupSelectAdr").value(7), QStringLiteral("mnuSetupAdr_7"));
        QCOMPARE(names("mnuSetupPort").value(2), QStringLiteral("mnuSetupPort3"));
        QCOMPARE(names("mnuExtrasOffline").size(), 13);
        QCOMPARE(names("mnuAOK"), QStringList({"mnuAOKYes", "mnuAOKNo"}));
        QCOMPARE(names("mnuPhasingOutput"), QStringList({"mnuPhasingOutputYes", "mnuPhasingOutputNo"}));
        QCOMPARE(names("mnuSetupCommandEmulation"),
                 QStringList({"mnuSetupCommandEmulationYes", "mnuSetupCommandEmulationNo"}));
        QCOMPARE(w.Toolbar1->actions().size(), 7);
    }

    // ---- option menus -----------------------------------------------------------------------

    void optionMenusWriteReadBackAndShowTheDrive_data()
    {
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("word");
        QTest::addColumn<qint64>("driveValue");
        QTest::addColumn<bool>("driveKeepsWord");     // the drive accepts writes but ignores them
        QTest::addColumn<QStringList>("expectedWire");
        QTest::addColumn<bool>("yesMarked");
        QTest::addColumn<qint64>("driveAfter");

        // CK is written outright as 0 or 1 and then read back. The HW rows below need a read
        // first, because there the item owns a single bit of a shared word.
        QTest::newRow("emulation yes") << "mnuSetupCommandEmulationYes" << "CK" << qint64(0) << false
                                       << QStringList({"CK1", "CK"}) << true << qint64(1);
        QTest::newRow("emulation no") << "mnuSetupCommandEmulationNo" << "CK" << qint64(1) << false
                                      << QStringList({"CK0", "CK"}) << false << qint64(0);
        // The drive stays at 0 after CK1, so No must end up marked: the marks follow the value
        // read back, not the click.
        QTest::newRow("emulation yes, drive keeps 0") << "mnuSetupCommandEmulationYes" << "CK" << qint64(0) << true
                                                      << QStringList({"CK1", "CK"}) << false << qint64(0);
        // The AOK item works on bit 0x20. Reading 0x105 and setting the bit gives 0x125, written
        // as HW125, and the bits of 0x105 survive. Switching off takes 0x125 back to 0x105.
        QTest::newRow("AOK yes keeps the other bits") << "mnuAOKYes" << "HW" << qint64(0x0105) << false
                                                      << QStringList({"HW", "HW125", "HW"}) << true << qint64(0x0125);
        QTest::newRow("AOK no") << "mnuAOKNo" << "HW" << qint64(0x0125) << false
                                << QStringList({"HW", "HW105", "HW"}) << false << qint64(0x0105);
        // The cast makes 0x80000105 a negative 32-bit number, -2147483387, which is how the
        // simulator holds it. On the wire it must still appear as the eight hex digits 80000125,
        // without a sign and with the top bit kept.
        QTest::newRow("AOK yes, top bit set") << "mnuAOKYes" << "HW" << qint64(qint32(0x80000105)) << false
                                              << QStringList({"HW", "HW80000125", "HW"}) << true
                                              << qint64(qint32(0x80000125));
        QTest::newRow("AOK yes, drive refuses") << "mnuAOKYes" << "HW" << qint64(0x0105) << true
                                                << QStringList({"HW", "HW125", "HW"}) << false << qint64(0x0105);
        // The phasing item works on bit 0x40 of the same word: 0x105 becomes 0x145, and in the
        // next row 0x1C5 becomes 0x185.
        QTest::newRow("phasing output yes") << "mnuPhasingOutputYes" << "HW" << qint64(0x0105) << false
                                            << QStringList({"HW", "HW145", "HW"}) << true << qint64(0x0145);
        QTest::newRow("phasing output no") << "mnuPhasingOutputNo" << "HW" << qint64(0x01C5) << false
                                           << QStringList({"HW", "HW185", "HW"}) << false << qint64(0x0185);
    }
    void optionMenusWriteReadBackAndShowTheDrive()
    {
        QFETCH(QString, itemName);
        QFETCH(QString, word);
        QFETCH(qint64, driveValue);
        QFETCH(bool, driveKeepsWord);
        QFETCH(QStringList, expectedWire);
        QFETCH(bool, yesMarked);
        QFETCH(qint64, driveAfter);

        // Set before the start, so whatever the start-up reads of this word is already the row's
        // value.
        QVERIFY(sim->setValue(word, driveValue));
        if (driveKeepsWord) {
            const int width = sim->wordSpec(word).width;
            DriveSimulator *d = sim;
            // Replaces the simulator's handling of this word: a read, which has no argument,
            // returns the stored value, and a write gets an empty answer and changes nothing. The
            // lambda runs long after this block has ended, so it captures the pointer and the
            // width by copy.
            sim->addCommand(word, [d, word, width](const QString &argument) -> QByteArray {
                return argument.isEmpty() ? DriveSimulator::valueText(d->value(word), width) : QByteArray();
            });
        }
        startConnected();
        QAction *clicked = item(itemName);
        QVERIFY(clicked);
        // Cuts the ending off to get the common part of the pair: three characters for Yes, two
        // for No. Both mnuAOKYes and mnuAOKNo give mnuAOK.
        const QString pair = itemName.left(itemName.endsWith(QLatin1String("Yes")) ? itemName.size() - 3 : itemName.size() - 2);
        QAction *yes = item(pair + QStringLiteral("Yes"));
        QAction *no = item(pair + QStringLiteral("No"));
        // A stale mark that the read-back must correct.
        yes->setChecked(!yesMarked);
        no->setChecked(yesMarked);

        clicked->trigger();

        // The whole list is compared, so a missing read-back, a wrong order and any extra command
        // all fail. It covers what was sent after the start.
        QCOMPARE(wire(), expectedWire);
        QCOMPARE(yes->isChecked(), yesMarked);
        QCOMPARE(no->isChecked(), !yesMarked);
        QCOMPARE(sim->value(word), driveAfter);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void aWholeWordThatCouldNotBeReadIsNotWrittenBack_data()
    {
        // Both words are shared by several settings, which is why changing one bit depends on a
        // good read of the rest.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("itemName");
        QTest::newRow("HW") << "HW" << "mnuAOKYes";
        QTest::newRow("DM") << "DM" << "mnuBrakeControl";
    }
    void aWholeWordThatCouldNotBeReadIsNotWrittenBack()
    {
        QFETCH(QString, word);
        QFETCH(QString, itemName);
        // The drive answers the read with a garbled value: the image keeps an old word,
        // and sending it whole would overwrite the drive's other bits.
        sim->addCommand(word, [](const QString &argument) -> QByteArray {
            // G is not a hex digit, so the answer arrives but cannot be turned into a value. That
            // is a different case from a drive that does not answer.
            return argument.isEmpty() ? QByteArray(":12G4") : QByteArray();
        });
        P55 &w = startConnected();
        // A caption set by hand, so that the last check notices if the failed read changes it.
        w.mnuBrakeControl->setText(QStringLiteral("Enable brake control"));
        // Old words placed in the drive state. If the code went on after the failed read, it would
        // build its write from these and the write would be seen on the wire.
        drive().ParamHW = 0x7F;
        drive().ParamDM = 0x7E;
        item(itemName)->trigger();
        // Picks out the writes: the pattern wants at least one character after the word, so HW125
        // matches and the plain read HW does not.
        QCOMPARE(wire().filter(QRegularExpression(QStringLiteral("^") + word + QStringLiteral(".+"))), QStringList());
        // An unreadable value is not a lost link, and the connection has to stay up.
        QVERIFY(drive().DriveConnected);
        QCOMPARE(w.mnuBrakeControl->text(), QStringLiteral("Enable brake control"));
    }

    void optionMenusDoNothingWithoutALink()
    {
        P55 &w = startConnected();
        w.DriveDisconnect();
        // Cleared after the disconnection, so that anything sent in the course of it is not
        // counted against the menu items.
        sim->clearReceived();
        for (const char *name : {"mnuSetupCommandEmulationYes", "mnuAOKYes", "mnuPhasingOutputNo"})
            item(QString::fromLatin1(name))->trigger();
        // The handlers are called directly, because these two items are disabled without a link
        // and the test should not depend on what a disabled item does when triggered.
        w.mnuSetupCANbus_Click();
        w.mnuBrakeControl_Click();
        QVERIFY(wire().isEmpty());
        QVERIFY(!w.mnuSetupCANbus->isEnabled());
        QVERIFY(!w.mnuBrakeControl->isEnabled());
        QVERIFY(!w.mnuAOKYes->isChecked());
    }

    // ---- CAN bus and brake ------------------------------------------------------------------

    void canBusSwitch_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qint64>("tb");
        QTest::addColumn<bool>("motorRuns");
        QTest::addColumn<bool>("driveKeepsWord");
        QTest::addColumn<QString>("written");        // "" = no write on the wire
        QTest::addColumn<QString>("captionAfter");
        QTest::addColumn<qint64>("tbAfter");

        // Bit 0x8000 switches the bus on. TB is a signed 16-bit word, so the value written as
        // TB8000 is held as -32768. The caption names what a click would do next, hence "Disable
        // CAN bus" while the bus is on.
        QTest::newRow("enable") << "Enable CAN bus" << qint64(0) << false << false << "TB8000" << "Disable CAN bus"
                                << qint64(-32768);
        QTest::newRow("disable") << "Disable CAN bus" << qint64(-32768) << false << false << "TB0" << "Enable CAN bus"
                                 << qint64(0);
        QTest::newRow("enable while the motor runs") << "Enable CAN bus" << qint64(0) << true << false << ""
                                                     << "Enable CAN bus" << qint64(0);
        // The write goes out but the word stays as it was. The caption must come from the
        // read-back, and so it does not change.
        QTest::newRow("disable, drive keeps it on") << "Disable CAN bus" << qint64(-32768) << false << true << "TB0"
                                                    << "Disable CAN bus" << qint64(-32768);
    }
    void canBusSwitch()
    {
        QFETCH(QString, caption);
        QFETCH(qint64, tb);
        QFETCH(bool, motorRuns);
        QFETCH(bool, driveKeepsWord);
        QFETCH(QString, written);
        QFETCH(QString, captionAfter);
        QFETCH(qint64, tbAfter);

        QVERIFY(sim->setValue(QStringLiteral("TB"), tb));
        if (driveKeepsWord) {
            DriveSimulator *d = sim;
            sim->addCommand(QStringLiteral("TB"), [d](const QString &argument) -> QByteArray {
                return argument.isEmpty() ? DriveSimulator::valueText(d->value(QStringLiteral("TB")), 16) : QByteArray();
            });
        }
        P55 &w = startConnected();
        if (motorRuns) {
            // Set only after the start, so the running state is not among the values that the
            // start-up read. The switch has to ask the drive to find out.
            sim->setValue(QStringLiteral("MS"), 0x100);
            sim->setValue(QStringLiteral("SS"), 0x80);
        }
        w.mnuSetupCANbus->setText(caption);
        w.mnuSetupCANbus->setVisible(true);

        w.mnuSetupCANbus->trigger();

        const QStringList cmds = wire();
        const QStringList writes = cmds.filter(QRegularExpression(QStringLiteral("^TB.+")));
        // A list of exactly one write, or an empty list when the row expects none.
        QCOMPARE(writes, written.isEmpty() ? QStringList() : QStringList({written}));
        QCOMPARE(cmds.last(), QStringLiteral("TB"));   // always read back
        QCOMPARE(w.mnuSetupCANbus->text(), captionAfter);
        QCOMPARE(sim->value(QStringLiteral("TB")), tbAfter);
        // The copy in the drive state must agree with the drive too, including the sign: -32768,
        // not 32768.
        QCOMPARE(qint64(drive().ParamTB), tbAfter);
        QCOMPARE(boxes->texts(), motorRuns ? QStringList({"Drive must first be stopped."}) : QStringList());
    }

    void brakeSwitch_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qint64>("dm");
        QTest::addColumn<bool>("motorRuns");
        QTest::addColumn<QStringList>("expectedWire");
        QTest::addColumn<QString>("captionAfter");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::addColumn<QStringList>("boxTexts");

        // The brake setting is bit 0x01 of DM: 0x10 becomes 0x11, written as DM11, and goes back
        // to 0x10 in the next row. The word is read first to keep its other bits, and MS is asked
        // before anything is written.
        QTest::newRow("enable") << "Enable brake control" << qint64(0x10) << false
                                << QStringList({"DM", "MS", "DM11", "DM"}) << "Disable brake control" << true
                                << QStringList();
        QTest::newRow("disable") << "Disable brake control" << qint64(0x11) << false
                                 << QStringList({"DM", "MS", "DM10", "DM"}) << "Enable brake control" << false
                                 << QStringList();
        // With MS set the switch also asks SS, and then sends no write. The closing read of DM
        // remains, as in the rows that do write.
        QTest::newRow("enable while the motor runs") << "Enable brake control" << qint64(0x10) << true
                                                     << QStringList({"DM", "MS", "SS", "DM"}) << "Enable brake control"
                                                     << false << QStringList({"Drive must first be stopped."});
    }
    void brakeSwitch()
    {
        QFETCH(QString, caption);
        QFETCH(qint64, dm);
        QFETCH(bool, motorRuns);
        QFETCH(QStringList, expectedWire);
        QFETCH(QString, captionAfter);
        QFETCH(bool, buttonEnabled);
        QFETCH(QStringList, boxTexts);

        QVERIFY(sim->setValue(QStringLiteral("DM"), dm));
        P55 &w = startConnected();
        if (motorRuns) {
            sim->setValue(QStringLiteral("MS"), 0x100);
            sim->setValue(QStringLiteral("SS"), 0x80);
        }
        w.mnuBrakeControl->setText(caption);
        // Fetching the panel here loads it, so the switch finds a button to update.
        QPushButton *button = PcCtrlVarSpeed::instance().DisableBrakeBtn;
        // Starts the button in the wrong state for the two rows that switch, so the switch has to
        // correct it. In the row with the running motor it starts disabled and must stay so.
        button->setEnabled(!buttonEnabled && !motorRuns);
        sim->clearReceived(); // the panel's own load reads the drive

        w.mnuBrakeControl->trigger();

        QCOMPARE(wire(), expectedWire);
        QCOMPARE(w.mnuBrakeControl->text(), captionAfter);
        QCOMPARE(button->isEnabled(), buttonEnabled);
        QCOMPARE(boxes->texts(), boxTexts);
    }

    // ---- software control ----------------------------------------------------------------------

    void softwareControlSwitch_data()
    {
        // The columns ss and ms are put into the drive state before the click; answer is what the
        // message box returns when one is expected.
        QTest::addColumn<bool>("controlOn");
        QTest::addColumn<int>("ss");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("boxTexts");
        QTest::addColumn<bool>("controlAfter");
        QTest::addColumn<bool>("panelShown");

        const QString ask = QStringLiteral("Drive will be controlled by an external command.\nDo you want to continue ?");
        QTest::newRow("switch on") << false << 0 << 0 << int(MsgOk) << QStringList() << true << true;
        QTest::newRow("switch off") << true << 0 << 0 << int(MsgOk) << QStringList() << false << false;
        // MS and SS together lead to a refusal without a choice. With MS alone, as in the two rows
        // below, the user is asked and the answer decides.
        QTest::newRow("off refused while running under PC control")
            << true << 0x82 << 0x100 << int(MsgOk) << QStringList({"Drive must first be stopped."}) << true << true;
        QTest::newRow("off with the enable input active, cancelled")
            << true << 0 << 0x100 << int(MsgCancel) << QStringList({ask}) << true << true;
        QTest::newRow("off with the enable input active, confirmed")
            << true << 0 << 0x100 << int(MsgOk) << QStringList({ask}) << false << false;
    }
    void softwareControlSwitch()
    {
        QFETCH(bool, controlOn);
        QFETCH(int, ss);
        QFETCH(int, ms);
        QFETCH(int, answer);
        QFETCH(QStringList, boxTexts);
        QFETCH(bool, controlAfter);
        QFETCH(bool, panelShown);

        P55 &w = startConnected();
        DriveState &s = drive();
        if (controlOn) {
            // Control is switched on by the menu item itself, so the panel is open as well and the
            // rows that refuse can check that it stays.
            w.mnuSoftCtrl->trigger();
            QVERIFY(s.SoftwareControl);
        }
        // Written into the program's copy only; the simulator keeps its own values. The switch
        // goes by this copy. It is set after control was switched on, so that the first click does
        // not act on it.
        s.ParamSS = ss;
        s.ParamMS = ms;
        // An answer is queued only where a box is expected, so that none is left over.
        if (!boxTexts.isEmpty())
            boxes->answers = {answer};
        boxes->clear();
        sim->clearReceived();

        w.mnuSoftCtrl->trigger();
        // Closed windows are deleted later, from the event loop. Doing it now lets the checks see
        // the final state.
        flushDeletes();

        QCOMPARE(boxes->texts(), boxTexts);
        for (const MsgBoxRecord &box : boxes->boxes)
            QCOMPARE(box.title, QStringLiteral("Tormeda"));
        QCOMPARE(s.SoftwareControl, controlAfter);
        // Triggering a checkable action flips its mark before the handler runs. When switching off
        // is refused or cancelled, the handler must therefore put the mark back.
        QCOMPARE(w.mnuSoftCtrl->isChecked(), controlAfter);
        // isLoaded() is asked first because instance() would otherwise create the panel that
        // should be absent.
        QCOMPARE(PcCtrlVarSpeed::isLoaded() && PcCtrlVarSpeed::instance().isVisible(), panelShown);
        QCOMPARE(s.VarSpeedPanelOpen, panelShown);
        // The switch itself writes nothing; the panel it opens only reads.
        for (const QString &command : wire())
            QVERIFY2(command.size() == 2, qPrintable(command));
    }

    void softwareControlOnAPositionerOpensThePositionerPanel()
    {
        P55 &w = startConnected();
        DriveState &s = drive();
        s.DriveIsPositioner = true;
        s.ParamSS = 0x0800;
        w.mnuSoftCtrl->trigger();
        QVERIFY(PcCtrlPositionner::isLoaded() && PcCtrlPositionner::instance().isVisible());
        QVERIFY(s.PositionerPanelOpen);
        // Opening the positioner panel does not by itself take over control, unlike the switch on
        // a drive without positioner.
        QVERIFY(!s.SoftwareControl);
        QVERIFY(!PcCtrlVarSpeed::isLoaded());
    }

    // ---- toolbar --------------------------------------------------------------------------------

    void driveControlWithoutALinkSaysSo()
    {
        useDrive(nullptr);
        P55 &w = start();
        boxes->clear();
        QVERIFY(!w.Toolbar1Button(2)->isEnabled());
        // Called directly because the button is disabled without a link, as the line above checks.
        // The handler has its own test of the connection, and this reaches it.
        w.Toolbar1_ButtonClick(2);
        QCOMPARE(boxes->boxes.size(), 1);
        const MsgBoxRecord &box = boxes->boxes.first();
        QCOMPARE(box.text, QStringLiteral("Communication is not OK. Please, try to establish it."));
        QCOMPARE(box.icon, MsgIcon::Critical);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.title, QStringLiteral("Velastro"));
        QVERIFY(!PcCtrlVarSpeed::isLoaded());
        QVERIFY(!PcCtrlPositionner::isLoaded());
    }

    void driveControlOnAPositionerReadsTheStateFirst_data()
    {
        QTest::addColumn<bool>("speedPanelOpen");
        QTest::addColumn<bool>("positionerPanel");
        QTest::addColumn<bool>("controlAfter");
        QTest::newRow("positioner mode") << false << true << false;
        QTest::newRow("speed panel already open: the switch") << true << false << true;
    }
    void driveControlOnAPositionerReadsTheStateFirst()
    {
        QFETCH(bool, speedPanelOpen);
        QFETCH(bool, positionerPanel);
        QFETCH(bool, controlAfter);

        // The simulator reports 0x0800 while the program's copy is set to 0 below. The positioner
        // panel can then open only if the button reads SS before it decides.
        sim->setValue(QStringLiteral("SS"), 0x0800);
        P55 &w = startConnected();
        DriveState &s = drive();
        s.DriveIsPositioner = true;
        s.ParamSS = 0;   // the button reads the drive's state itself
        // Only the flag is set, no panel is opened. With it set, the button goes to the
        // software-control switch, which turns control on and leaves the positioner panel
        // unloaded.
        s.VarSpeedPanelOpen = speedPanelOpen;
        w.Toolbar1Button(2)->trigger();
        // value(0) gives an empty string when nothing was sent, so a missing read fails the
        // comparison without an index error.
        QCOMPARE(wire().value(0), QStringLiteral("SS"));
        QCOMPARE(PcCtrlPositionner::isLoaded(), positionerPanel);
        QCOMPARE(s.PositionerPanelOpen, positionerPanel);
        QCOMPARE(s.SoftwareControl, controlAfter);
    }

    void terminalButtonWritesTheIdentityLines_data()
    {
        QTest::addColumn<QString>("positionerName");
        QTest::newRow("no positioner option") << "";
        QTest::newRow("positioner option") << "PX-40";
    }
    void terminalButtonWritesTheIdentityLines()
    {
        QFETCH(QString, positionerName);
        P55 &w = startConnected();
        DriveState &s = drive();
        s.PositionerNameText = positionerName;
        s.FirmwareVersion = 36;
        s.DriveTypeCode = 1;
        s.PositionerOption = 0;
        TerminalFrame &t = TerminalFrame::instance();
        // The terminal already holds text from the start-up. Its length is kept so that only what
        // the button adds is compared.
        const QString before = t.TerminalText();
        // Unsent input, which the button must replace by the bare prompt ">" with the cursor
        // behind it, at position 1.
        t.Command->setPlainText(QStringLiteral(">VE"));

        // The button is created hidden, so it is shown before it is triggered.
        w.Toolbar1Button(6)->setVisible(true);
        w.Toolbar1Button(6)->trigger();

        QVERIFY(t.isVisible());
        QCOMPARE(t.Command->toPlainText(), QStringLiteral(">"));
        QCOMPARE(t.Command->textCursor().position(), 1);
        // The words appear in decimal: 0x241 is 577 and 0x448 is 1096. With no positioner name the
        // line keeps its label and ends right after "Perso : ".
        QCOMPARE(t.TerminalText().mid(before.size()),
                 QStringLiteral("\r\nVersion : 577\r\nSystStat : 1096\r\nPerso : ") + positionerName +
                     QStringLiteral("\r\nSoftVersion : 36\r\nSoftOption : 1\r\nSoftPerso : 0\r\n"));
        // The lines are made from values the program already has, so the drive is not asked.
        QVERIFY(wire().isEmpty());
    }

    void terminalButtonWithoutALinkOnlyShowsTheTerminal()
    {
        useDrive(nullptr);
        P55 &w = start();
        takeNoDriveBox();
        TerminalFrame &t = TerminalFrame::instance();
        const QString before = t.TerminalText();
        w.Toolbar1_ButtonClick(6);
        QVERIFY(t.isVisible());
        QCOMPARE(t.TerminalText(), before);
    }

    // ---- windows ----------------------------------------------------------------------------------

    void sequencesOpenOnlyWithoutALinkOrForAPositioner()
    {
        P55 &w = startConnected();
        w.mnuUtilSequences->trigger();
        // With a link and a drive that is not a positioner the click must not even load the
        // window.
        QVERIFY(!SeqSetupFrame::isLoaded());
        drive().DriveIsPositioner = true;
        w.mnuUtilSequences->trigger();
        QVERIFY(SeqSetupFrame::isLoaded() && SeqSetupFrame::instance().isVisible());
    }

    void childWindowLivesInTheMdiAreaAndGoesWithItsFrame()
    {
        P55 &w = startConnected();
        w.mnuDriveSetup->trigger();
        ParSetupFrmOpt *setup = ParSetupFrmOpt::ifLoaded();
        QVERIFY(setup);
        QVERIFY(setup->isVisible());
        // A QPointer turns null when the sub-window is destroyed, which is what the checks after
        // the close rely on. A plain pointer would be left dangling.
        QPointer<QMdiSubWindow> frame = setup->mdiFrame();
        QVERIFY(frame);
        QVERIFY(w.mdiArea->subWindowList().contains(frame.data()));
        QCOMPARE(w.mdiArea->activeSubWindow(), frame.data());

        frame->close();   // the sub-window's close box
        // The form is unloaded as soon as its frame closes, while the frame is only hidden at
        // first. It is destroyed when the deferred deletions run, so the order of these checks
        // matters.
        QVERIFY(!ParSetupFrmOpt::isLoaded());
        QVERIFY(!frame->isVisible());
        flushDeletes();
        QVERIFY(frame.isNull());
        QVERIFY(!w.mdiArea->subWindowList().contains(frame.data()));

        // The next touch builds it again, in a new sub-window.
        w.mnuDriveSetup->trigger();
        QVERIFY(ParSetupFrmOpt::instance().mdiFrame());
        QVERIFY(ParSetupFrmOpt::instance().isVisible());
    }

    void dialogsStayTopLevel()
    {
        P55 &w = startConnected();
        w.mnuHelpAbout->trigger();
        QVERIFY(frmAbout::instance().isVisible());
        QVERIFY(!frmAbout::instance().mdiFrame());
        w.mnuHardware->trigger();
        QVERIFY(HardOptionFrm::instance().isVisible());
        QVERIFY(!HardOptionFrm::instance().mdiFrame());
        w.mnuSetupFeedback->trigger();
        // The list has a single entry, which also shows that the two windows opened before were
        // not modal. The responder has already closed this one, or the trigger above would not
        // have returned.
        QCOMPARE(modalWindows, QStringList({"Frm_Feedback"}));
    }

    void modalWindowWaitsUntilItIsAnswered()
    {
        // Without the responder showModal() really waits, which is the behaviour under test.
        QuorraForm::setModalResponder(nullptr);
        // The program is not started here, so the folder that receives the marker has to be given
        // by hand.
        drive().DataFolder = tmp->path() + QStringLiteral("/");
        bool answered = false;
        // Queued before showModal(), because that call blocks. The timer fires once the modal
        // window's event loop runs, and the click then ends the wait; without it the test would
        // hang. Capturing by reference is fine, as this function is still waiting when the lambda
        // runs.
        QTimer::singleShot(0, [&] {
            answered = true;
            frmImport::instance().Cmd_Cancel->click();
        });
        frmImport::instance().showModal();
        QVERIFY(answered);
        QVERIFY(!frmImport::isLoaded());
        QVERIFY(QFileInfo::exists(tmp->path() + QStringLiteral("/Import")));
    }

    // ---- losing the link -------------------------------------------------------------------------

    void lostLinkShowsTheWindowWithoutADrive()
    {
        P55 &w = startConnected();
        // The drive falls silent only after a good connection, so the next command is the one that
        // discovers the loss.
        sim->faults().silent = true;
        QVERIFY(!SendDriveCommand(QStringLiteral("VL")));
        // One box for the whole loss, however many windows are updated by it.
        QCOMPARE(boxes->boxes.size(), 1);
        const DriveState &s = drive();
        QVERIFY(!s.DriveConnected);
        QVERIFY(!s.DriveOnline);
        QVERIFY(!port->isOpen());
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Connect..."));
        QCOMPARE(w.StatusBar1Panel(1), QStringLiteral("Drive Not On Line"));
        QVERIFY(!w.Toolbar1Button(2)->isEnabled());
        QVERIFY(!w.Toolbar1Button(7)->isVisible());
        // The sequences window can be used without a link, so its menu item must be there again.
        QVERIFY(w.mnuUtilSequences->isVisible());
        // These items are checked for being disabled; those in the next group must disappear from
        // the menu altogether.
        for (QAction *a : {w.mnuFileLParam, w.mnuFileSParam, w.mnuFileReport, w.mnuFileEEPROM, w.mnuHardware,
                           w.mnuSoftCtrl, w.mnuDriveSetup})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        for (QAction *a : {w.mnuUtilApplication, w.mnuSetupCANbus, w.mnuBrakeControl, w.mnuSetupFeedback,
                           w.mnuPhasingOutput, w.mnuAOK, w.mnuSetupSep1, w.mnuSetupSep2, w.mnuSetupCommandEmulation})
            QVERIFY2(!a->isVisible(), qPrintable(a->objectName()));
    }

private:
    // Starts the program with the import offered, and records the window while the import
    // window is open (before the start-up has touched it).
    Snapshot takeSnapshot()
    {
        Snapshot snap;
        QFile::remove(programDir() + QStringLiteral("/DebugMode.txt"));
        QDir().mkpath(folders.common + QStringLiteral("/Quorra"));
        for (int n = 1; n <= 8; ++n)
            port->setPortPresent(n, false);   // a short search afterwards
        // Runs inside start(), when the import window opens. It leaves early when no main window
        // is loaded, and taken then stays false for the caller to notice.
        duringImport = [&snap] {
            P55 *w = P55::ifLoaded();
            if (!w)
                return;
            snap.taken = true;
            // The search is recursive, so it reaches the actions of the submenus and the toolbar
            // as well as those of the menu bar.
            for (QAction *a : w->findChildren<QAction *>()) {
                if (a->objectName().isEmpty())
                    continue;
                Snapshot::Item it;
                it.text = a->text();
                // A hidden action reports itself disabled; its own state shows once visible.
                const bool hidden = !a->isVisible();
                if (hidden)
                    a->setVisible(true);
                it.enabled = a->isEnabled();
                // Hidden again before the visibility is read on the next line; otherwise hidden
                // actions would be recorded as visible. It also leaves the window as it was for
                // the rest of the start-up.
                if (hidden)
                    a->setVisible(false);
                it.visible = a->isVisible();
                it.checkable = a->isCheckable();
                it.checked = a->isChecked();
                it.separator = a->isSeparator();
                it.toolTip = a->toolTip();
                snap.items.insert(a->objectName(), it);
            }
            for (int i = 1; i <= 3; ++i)
                snap.panels << w->StatusBar1Panel(i);
            snap.title = w->windowTitle();
            snap.background = w->mdiArea->background().color();
        };
        start();
        // The hook refers to the local snap, so it is dropped before this function returns.
        duringImport = nullptr;
        takeNoDriveBox();
        return snap;
    }
};

// The result is added to that of qExec, so it has to follow the same convention: zero when nothing
// failed.
int runDataFolderTests(int argc, char **argv);

int main(int argc, char **argv)
{
    // Must exist before any widget is created, and it outlives the test object declared after it.
    QApplication app(argc, argv);
    TstMain mainWindow;
    // qExec returns the number of failed tests. The second group runs whatever the first one gave,
    // and the sum becomes the exit code, which is zero when both passed.
    int failed = QTest::qExec(&mainWindow, argc, argv);
    failed += runDataFolderTests(argc, argv);
    return failed;
}

#include "tst_main.moc"
