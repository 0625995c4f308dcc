#pragma once
// The running program as the main-window tests start it: a fake clock, the drive simulator on
// every line of an in-process port, a data folder of its own in a temporary directory (the
// program folder carries "DebugMode.txt", so the start-up takes it and offers no import), every
// message box recorded, modal windows closed as they open, the program's end counted instead
// of taken, no program arguments and the terminal's command flag off.
//
// Use it as a base of a QtTest class (after QObject): setUpTestCase() from initTestCase(),
// setUp() from init(), tearDown() from cleanup(). What a test adds of its own goes after setUp();
// windows of its own that outlive the main window are unloaded before tearDown().
#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "main/DataFolder.h"
#include "main/Frm_Feedback.h"
#include "main/HardOptionFrm.h"
#include "main/InitialFrame.h"
#include "main/P55.h"
#include "main/StartUp.h"
#include "main/ProgramEnd.h"
#include "main/TerminalFrame.h"
#include "main/TestFolders.h"
#include "main/frmAbout.h"
#include "main/frmImport.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"
#include "support/MsgBoxRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace quorra::test {

class MainWindowFixture {
public:
    MainWindowFixture() = default;
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    // Whether the status poll keeps running once the program has connected. Held, its ticks
    // stay out of the wire records and the poll is run by hand.
    enum class Poll { Runs, Held };

    // Test mode for the standard paths, and no line that could reach a port of this machine.
    static void setUpTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        for (int n = 1; n <= 8; ++n)
            qputenv(QStringLiteral("QUORRA_COM%1").arg(n).toLatin1().constData(),
                    QByteArrayLiteral("/nonexistent/quorra-test-com") + QByteArray::number(n));
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

protected:
    QTemporaryDir *tmp = nullptr;
    FakeClock *clk = nullptr;
    sim::DriveSimulator *sim = nullptr;
    sim::SimPort *port = nullptr;
    MsgBoxRecorder *boxes = nullptr;
    TestFolders folders;
    int programEnds = 0;

    QString programDir() const { return tmp->path() + QStringLiteral("/program"); }
    QString dataFolder() const { return programDir() + QStringLiteral("/"); }

    QStringList wire() const { return sim->commands(); }

    // The drive on every line of a new port (or, with nullptr, eight silent lines).
    void useDrive(sim::DriveSimulator *onLine)
    {
        delete port;
        port = new sim::SimPort(onLine);
        drive().Port = port;
    }

    // The program's start, as the executable makes it, then the main window shown.
    P55 &start()
    {
        P55 &w = StartProgram();
        w.show();
        return w;
    }

    // Connected start-up, then a clean wire and no boxes.
    P55 &startConnected(Poll poll = Poll::Runs)
    {
        P55 &w = start();
        if (poll == Poll::Held)
            w.Timer1->stop();
        [&] { QVERIFY(drive().DriveConnected); }();
        sim->clearReceived();
        boxes->clear();
        return w;
    }

    // After a start-up that found no drive: its one box, then no boxes.
    void takeNoDriveBox()
    {
        QCOMPARE(boxes->texts(), QStringList{QStringLiteral("No Serial Communication Found ...")});
        boxes->clear();
    }

    void setUp()
    {
        clk = new FakeClock;
        setClock(clk);
        ResetProgramState();
        sim = new sim::DriveSimulator;
        useDrive(sim);
        tmp = new QTemporaryDir;
        QVERIFY(QDir().mkpath(programDir()));
        QFile marker(programDir() + QStringLiteral("/DebugMode.txt"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        folders = TestFolders();
        folders.program = programDir();
        folders.common = tmp->path() + QStringLiteral("/common");
        DataFolder::setCurrent(&folders);
        boxes = new MsgBoxRecorder;
        QuorraForm::setModalResponder([](QuorraForm &form) { form.close(); });
        programEnds = 0;
        setEndProgramHandler([this] { ++programEnds; });
        setProgramArguments(QStringList());
        TerminalFrame::state().TermCmd = false;
    }

    // The main window and the windows of the start-up unloaded, then the rest taken down, the
    // last installed first.
    void tearDown()
    {
        P55::unload();
        InitialFrame::unload();
        HardOptionFrm::unload();
        frmAbout::unload();
        frmImport::unload();
        Frm_Feedback::unload();
        flushDeletes();
        drive().Port = nullptr;
        ResetProgramState();
        QuorraForm::setModalResponder(nullptr);
        SetParameterImageReader(nullptr);
        setMsgBoxPresenter(nullptr);
        setFileDialogPresenter(nullptr);
        setEndProgramHandler(nullptr);
        DataFolder::setCurrent(nullptr);
        delete boxes;
        boxes = nullptr;
        delete port;
        port = nullptr;
        delete sim;
        sim = nullptr;
        delete tmp;
        tmp = nullptr;
        setClock(nullptr);
        delete clk;
        clk = nullptr;
    }
};

} // namespace quorra::test
