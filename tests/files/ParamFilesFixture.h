/*
 * Gives each test a program wired to fakes instead of a real drive and a real user. setUp builds
 * the clock, the folders, the simulator with its port and the recorders and installs them in the
 * program's global hooks; tearDown takes them out again. In between, a test reaches the drive
 * through connectTo, which fills the drive image without the main window, or through startProgram,
 * which runs the real start; both set the simulator up with useDrive. The program's state is
 * global, so only one fixture can be live at a time. The free functions cut the wire record and
 * the drive image down to values a test can compare.
 */
#pragma once
// What the parameter-file tests share: the drive simulator on an in-process port, recorders of
// the boxes, the file dialogs and the windows the file operations reach, and the main window
// started against the simulator.
#include "application/PositionerApplication.h"
#include "files/ParameterFile.h"
#include "files/ParameterFileLoad.h"
#include "files/ParameterFileUi.h"
#include "files/ParameterSend.h"
#include "files/ParametersReportWriter.h"
#include "files/ReadParameters.h"
#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "application/ApplicationSetup.h"
#include "main/DataFolder.h"
#include "main/HardOptionFrm.h"
#include "main/InitialFrame.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "main/StartUp.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/ProgramEnd.h"
#include "main/TerminalFrame.h"
#include "main/frmImport.h"
#include "motors/MotorCatalogue.h"
#include "motors/MotorFiles.h"
#include "motors/UserMotorFile.h"
#include "platform/Clock.h"
#include "support/RecordingLinkUi.h"
#include "support/FileDialogRecorder.h"
#include "support/MsgBoxRecorder.h"
#include "setup/ParSetupFrmOpt.h"
#include "sim/DriveProfile.h"
#include "sim/DriveSimulator.h"
#include "sim/MotionCommands.h"
#include "sim/SendSupport.h"
#include "sim/SimPort.h"

#include "TestFileHelpers.h"
#include "support/MainWindowFixture.h"
#include "TestFolders.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace paramfiles {

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;

// The tests compare box texts as whole strings, so the blank before "!" and the line breaks count.
// kEncoder is built from kNotValid and has to stay below it, because these constants are
// initialised from top to bottom.
inline const QString kCorrupted = QStringLiteral("The selected file is corrupted !");
inline const QString kNotValid = QStringLiteral("The selected file is not valid for the connected drive !");
inline const QString kNotParameterFile = QStringLiteral("The selected file is not a Tormeda parameters file !\nContinue loading ?");
inline const QString kEncoder = kNotValid + QStringLiteral("\nEncoder Feedback Incompatibility.");
inline const QString kRating = QStringLiteral("Current and speed loop gains are incompatible,\nas the amplifier rating (current "
                                              "or voltage) is different !\nContinue loading ?");
inline const QString kAbsolute = QStringLiteral("The selected file is not valid because you cannot use\nan absolute encoder "
                                                "feedback sensor with the connected drive!");
inline const QString kSinCos = QStringLiteral("The selected file is not valid because you cannot use\na SinCos track feedback "
                                              "sensor with the connected drive!");
inline const QString kRunning = QStringLiteral("Drive must first be stopped.");
inline const QString kLoaded = QStringLiteral("Parameters loaded.");
inline const QString kGainsWarning = QStringLiteral("Parameters loaded.\nWarning : The controller gains will be incompatible "
                                                    "if the amplifier current rating has changed.");
inline const QString kLoopGainsWarning = QStringLiteral("Parameters loaded.\nWarning : Current and speed loop gains will not "
                                                        "be correct if the amplifier rating (current or voltage) has changed.");

// The words of a command record, as tokens: the mnemonic of a write, the mnemonic and "?" of
// a bare read; the stopped-drive checks ("MS", "SS") are left out.
inline QStringList tokens(const QStringList &lines)
{
    // Commands sent without a value that are still not reads; tokens leaves the "?" off them.
    static const QStringList bareCommands = {"MU", "MV", "MW", "MI", "FE", "WF", "ST"};
    QStringList out;
    for (const QString &line : lines) {
        const QString m = sim::commandMnemonic(line);
        const bool bare = line.size() == m.size();
        if (bare && (m == QLatin1String("MS") || m == QLatin1String("SS")))
            continue;
        // For example, "KP5", "KP", "ST", "MS" come out as "KP", "KP?", "ST": the value is
        // dropped, the bare read is marked, the bare command stays as it is and the stopped check
        // is gone.
        out << (bare && !bareCommands.contains(m) ? m + QLatin1Char('?') : m);
    }
    return out;
}

// The writes among the lines (the full command text), the stopped checks left out.
inline QStringList writes(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        // A line longer than its mnemonic carries a value and so is a write. Of the bare commands
        // only these four count here; "FE", "WF" and "ST" do not, although tokens keeps them.
        if (line.size() > sim::commandMnemonic(line).size() || QStringList{"MU", "MV", "MW", "MI"}.contains(line))
            out << line;
    }
    return out;
}

inline QString hex(qint64 v) { return QString::number(v, 16).toUpper(); }

inline QMap<QString, qint64> imageValues()
{
    QMap<QString, qint64> m;
    // Each cell points into the drive image at an integer of its own width; the visitor reads it
    // and widens it to qint64. The map holds copies, so one taken before a load can be compared
    // with one taken after it.
    for (const MnemonicCell &c : drive().cells())
        m.insert(QLatin1String(c.mnemonic), std::visit([](auto *p) { return qint64(*p); }, c.cell));
    m.insert(QStringLiteral("LoadedFileSS"), drive().LoadedFileSS);
    return m;
}

// The windows as the send sees them, recorded.
struct RecordingFileUi : ParameterFileUi {
    // One entry for each recorded call, in the order made, so that a test can check the sequence
    // as well as the calls. The getters leave no entry.
    QStringList calls;
    QList<int> list;               // ItemData of the motor list's entries
    int catalogueLength = 0;
    bool limitsAccept = true;
    int adoptedIndex = -1;
    MotorRecord adopted;
    StatusWindowLayout layout;

    QString driveIdText() override { return QStringLiteral("WY1-pm-400/1.8"); }
    QString softwareVersionText() override { return QStringLiteral("29.98"); }
    QString motorIdText() override { return QStringLiteral("Trevana TM-100"); }
    void unloadDriveWindows(bool positioner) override
    {
        calls << (positioner ? QStringLiteral("unload positioner windows") : QStringLiteral("unload windows"));
    }
    void layOutStatusWindow(const StatusWindowLayout &l) override
    {
        calls << QStringLiteral("layout");
        layout = l;
    }
    int motorListCount() override { return int(list.size()); }
    int motorListCatalogueLength() override { return catalogueLength; }
    // An index outside the list gives 0 and does not stop the test.
    int motorListItemData(int i) override { return list.value(i); }
    void MotorReset(bool erase) override
    {
        calls << QStringLiteral("MotorReset %1").arg(erase);
        // Clears the low 14 bits of the motor ID in the drive image and keeps the rest: 0x12345
        // becomes 0x10000. The other calls of this recorder leave the image alone.
        if (erase)
            drive().ParamID &= qint32(0xFFFFC000u);
    }
    bool CheckMotorAmplifierLimits(const MotorRecord &) override
    {
        calls << QStringLiteral("limits");
        return limitsAccept;
    }
    void adoptMotor(int index, const MotorRecord &m) override
    {
        calls << QStringLiteral("adopt %1").arg(index);
        adoptedIndex = index;
        adopted = m;
    }
    void setEepromChecked(bool on) override { calls << QStringLiteral("eeprom %1").arg(on); }
};

// A drive of the "GWY1-8" model: a family-2 positioner with separate current limits.
inline DriveProfile gwy18Profile()
{
    // Starts from a copy of the default profile, so values not set here are the default ones. The
    // family stands both in the field and under "FA"; change the two together.
    DriveProfile p = DriveProfile::defaultProfile();
    p.family = 2;
    p.name = QStringLiteral("GWY1-8");
    p.values.insert(QStringLiteral("FA"), 2);
    p.values.insert(QStringLiteral("VE"), 0x00152998);
    p.values.insert(QStringLiteral("IZ"), 0x1414);
    p.values.insert(QStringLiteral("SN"), 1234);
    // A positioner's user unit and resolution, as the simulated positioners have them.
    p.values.insert(QStringLiteral("UN"), 0x6D6D);
    p.values.insert(QStringLiteral("DY"), 3);
    p.values.insert(QStringLiteral("SP"), 5000);
    return p;
}

// A family-2 drive of type code 12 of the older generation.
inline DriveProfile olderFamily2Profile()
{
    DriveProfile p = DriveProfile::defaultProfile();
    p.family = 2;
    p.name = QStringLiteral("older WY1");
    p.values.insert(QStringLiteral("FA"), 2);
    p.values.insert(QStringLiteral("VE"), 0x0F5C);
    p.values.insert(QStringLiteral("IZ"), 0x1414);
    return p;
}

inline DriveProfile profileNamed(const QString &name)
{
    if (name == QLatin1String("GWY1-8"))
        return gwy18Profile();
    if (name == QLatin1String("older WY1"))
        return olderFamily2Profile();
    // The result is dereferenced at once, so any name other than the two above must be one that
    // DriveProfile knows.
    return *DriveProfile::named(name);
}

class Fixture : public QObject {
protected:
    // The fixture owns these objects through plain pointers. They are made in setUp and deleted in
    // tearDown, so the helpers below may be used only between the two.
    QTemporaryDir *tmp = nullptr;
    FakeClock *clk = nullptr;
    DriveSimulator *sim = nullptr;
    SimPort *port = nullptr;
    MsgBoxRecorder *boxes = nullptr;
    FileDialogRecorder *dialogs = nullptr;
    RecordingFileUi *fileUi = nullptr;
    test::RecordingLinkUi *linkRecorder = nullptr;
    TestFolders folders;

    // Ends in a slash because file names are appended to it directly; folders.program names the
    // same folder without the slash.
    QString dataDir() const { return tmp->path() + QStringLiteral("/program/"); }
    QString path(const QString &name) const { return tmp->path() + QLatin1Char('/') + name; }

    // Ends every line with CR LF, the last one too: {"FA1", "VE241"} becomes "FA1\r\nVE241\r\n".
    // Returns the full path, ready to be a dialog answer.
    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString p = path(name);
        QByteArray bytes;
        for (const QString &l : lines)
            bytes += l.toLatin1() + "\r\n";
        testfiles::writePlain(p, bytes);
        return p;
    }

    // Gives every procedure a duration of 50 ms. A test that needs other durations has to set them
    // after startProgram or connectTo, since both come through here.
    void useDrive(const DriveProfile &p)
    {
        sim->setProfile(p);
        sim::installSendSupport(*sim);
        sim::installMotionCommands(*sim);
        sim->procedures().setAllDurationsMs(50);
    }

    // The drive on the line and the image read from it, as after a connection; the load
    // context as a load of the drive's own file leaves it.
    void connectTo(const DriveProfile &p)
    {
        useDrive(p);
        // A failed QVERIFY returns from this helper only; the calling test goes on, with the
        // failure recorded.
        QVERIFY(port->open());
        drive().Port = port;
        drive().DriveConnected = true;
        CommErrorsShow();
        ReadAllDriveParameters();
        parameterLoadContext() = ParameterLoadContext();
        // Has to follow the full read, because ParamVE comes from the image just read.
        parameterLoadContext().DriveVEBeforeLoad = drive().ParamVE;
        drive().LoadedFileSS = 0x1808;   // MU, MI and the IP choice
        sim->clearReceived();
        boxes->clear();
    }

    // Changes the identity in the simulator and has the program read only that again; the rest of
    // the image stays as the last full read left it.
    void setIdentity(qint32 fa, qint32 ve)
    {
        sim->setValue(QStringLiteral("FA"), fa);
        sim->setValue(QStringLiteral("VE"), ve);
        ReadDriveIdentity();
        sim->clearReceived();
    }

    // ---- the main window ----
    P55 &startProgram(const DriveProfile &p)
    {
        useDrive(p);
        // The start runs without reply delays; throttling comes back once the window is shown.
        sim->setThrottle(false);
        drive().Port = port;
        P55 &w = StartProgram();
        w.show();
        // Replies take their time from here on, so that procedures end while they are polled;
        // the status poll stays out of the wire records.
        sim->setThrottle(true);
        // One day, 86,400,000 ms, so the timer does not fire during a test but can still be
        // active. Tests use isActive() to see whether a command left the poll running.
        w.Timer1->setInterval(24 * 3600 * 1000);
        sim->clearReceived();
        boxes->clear();
        return w;
    }

    // Objects released with deleteLater die only when this event is delivered, and a test does not
    // return to the event loop in between.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList boxTexts() const { return boxes->texts(); }

    void initTestCaseFixture() { quorra::test::MainWindowFixture::setUpTestCase(); }

    void setUp()
    {
        clk = new FakeClock;
        setClock(clk);
        ResetProgramState();
        parameterLoadContext() = ParameterLoadContext();
        tmp = new QTemporaryDir;
        QVERIFY(QDir().mkpath(dataDir()));
        QVERIFY(testfiles::writePlain(dataDir() + QStringLiteral("DebugMode.txt"), QByteArray()));
        // QtTest runs all test functions on one object, so this member still holds the paths of
        // the previous test.
        folders = TestFolders();
        folders.program = tmp->path() + QStringLiteral("/program");
        folders.common = tmp->path() + QStringLiteral("/common");
        DataFolder::setCurrent(&folders);
        drive().DataFolder = dataDir();
        sim = new DriveSimulator;
        sim->setThrottle(true);
        port = new SimPort(sim);
        port->setSettings(QStringLiteral("19200,N,8,1"));
        boxes = new MsgBoxRecorder;
        // A question that keeps coming back would hang the test: give up after many boxes.
        boxes->whileOpen = [this](const MsgBoxRecord &) {
            // Put in front of the prepared answers, so that the next question gets Cancel whatever
            // the test has queued. A test that assigns its own whileOpen replaces this guard.
            if (boxes->boxes.peekSize() > 40)
                boxes->answers.prepend(MsgCancel);
        };
        dialogs = new FileDialogRecorder;
        fileUi = new RecordingFileUi;
        setParameterFileUi(fileUi);
        linkRecorder = new test::RecordingLinkUi;
        setLinkUi(linkRecorder);
        // Modal forms are answered at once, as nobody is there to close them. The import form goes
        // through its Cancel button so that the button's own handler runs; other forms are just
        // closed.
        QuorraForm::setModalResponder([](QuorraForm &form) {
            if (auto *import = qobject_cast<frmImport *>(&form))
                import->Cmd_Cancel->click();
            else
                form.close();
        });
        setEndProgramHandler([] {});
        setProgramArguments(QStringList());
    }

    void tearDown()
    {
        // The windows go first, and their deferred deletes are flushed, while the port, the
        // recorders and the clock still exist for whatever the closing code calls.
        P55::unload();
        InitialFrame::unload();
        HardOptionFrm::unload();
        frmImport::unload();
        flushDeletes();
        // From here on the program's global hooks are cleared before the objects behind them are
        // deleted, so that none is left pointing at freed memory.
        setLinkUi(nullptr);
        setParameterFileUi(nullptr);
        SetParametersReportWriter(nullptr);
        drive().Port = nullptr;
        ResetProgramState();
        QuorraForm::setModalResponder(nullptr);
        SetParameterImageReader(nullptr);
        setMsgBoxPresenter(nullptr);
        setFileDialogPresenter(nullptr);
        setEndProgramHandler(nullptr);
        DataFolder::setCurrent(nullptr);
        delete linkRecorder;
        delete fileUi;
        delete dialogs;
        delete boxes;
        // The port was built on the simulator and goes before it.
        delete port;
        port = nullptr;
        delete sim;
        delete tmp;
        // Uninstalled before it is deleted, and last, so that the deletions above still find a
        // clock.
        setClock(nullptr);
        delete clk;
    }

};

} // namespace paramfiles
