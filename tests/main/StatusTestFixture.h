#pragma once
// The fixture of the status-window tests: a main window started against the in-process drive
// simulator on the fake clock, a data folder of its own, every message box recorded, and the
// status poll run by hand (Timer1 stays stopped).
#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/FaultTables.h"
#include "application/ApplicationSetup.h"
#include "main/DataFolder.h"
#include "main/HardOptionFrm.h"
#include "main/InitialFrame.h"
#include "main/Lamp.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/ProgramEnd.h"
#include "main/RichTextBox.h"
#include "main/RtfReader.h"
#include "main/TerminalFrame.h"
#include "main/TroubleshootingFrm.h"
#include "main/frmAbout.h"
#include "main/frmImport.h"
#if __has_include("main/ParSetupFrmOpt.h")
#include "main/ParSetupFrmOpt.h"
#else
#include "setup/ParSetupFrmOpt.h"
#endif
#include "platform/Clock.h"
#include "support/MsgBoxRecorder.h"
#include "sim/DriveProfile.h"
#include "sim/DriveSimulator.h"
#include "sim/MotionCommands.h"
#include "sim/SimPort.h"
#include "sim/StatusWords.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

namespace status_test {

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;

inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kWhite(255, 255, 255);

inline const QString kOffline = QStringLiteral("O f f l i n e   M o d e");
inline const QString kFaultCaption = QStringLiteral("Error message(s) - Click on ? to open Troubleshooting  window");
inline const QString kNotFound = QStringLiteral("TroubleShooting data file (TBS.dat) not found !");
inline const QString kCorrupted = QStringLiteral("TroubleShooting data file (TBS.dat) is corrupted. Please reinstall it.");

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A troubleshooting file with one short section per family: "<family> text" between the
// markers, each marker in a paragraph of its own.
inline QByteArray sectionsFile(const QByteArray &beforeEnd = QByteArray())
{
    QByteArray rtf = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl ;\red192\green0\blue0;})"
                     "\r\nHead line\\par\r\n";
    for (const char *family : {"JN1", "JN2", "WY1k", "WY1pm", "WY1a"}) {
        rtf += QByteArray("#d\\'e9but") + family + "\\par\r\n";
        rtf += QByteArray("\\b ") + family + "\\b0  text\\par\r\n";
        rtf += QByteArray("#fin") + family + "\\par\r\n";
    }
    rtf += beforeEnd;
    rtf += "#finFichier}";
    return rtf;
}

class StatusFixture : public quorra::test::MainWindowFixture {
protected:
    QString dataDir() const { return dataFolder(); }

    // The drive of the named kind answers the start-up; the poll is then run by hand. The
    // drive answers every word, so that what the start-up reads beside the poll's words does
    // not decide these tests.
    P55 &startWith(const QString &profile = QString(), const std::function<void()> &beforeStart = {})
    {
        if (!profile.isEmpty()) {
            DriveProfile p = *DriveProfile::named(profile);
            p.answers.clear();
            sim->setProfile(p);
        }
        sim::installMotionCommands(*sim);
        if (beforeStart)
            beforeStart();
        boxes->whileOpen = [](const MsgBoxRecord &box) { qWarning("box during start-up: %s", qPrintable(box.text)); };
        P55 &w = StartProgram();
        boxes->whileOpen = nullptr;
        w.show();
        w.Timer1->stop();
        [&] { QVERIFY2(drive().DriveConnected, qPrintable(profile)); }();
        sim->clearReceived();
        boxes->clear();
        return w;
    }

    // The "VM" word as the test sets it (the motion commands compute it otherwise).
    void scriptSpeed()
    {
        DriveSimulator *d = sim;
        sim->addCommand(QStringLiteral("VM"), [d](const QString &arg) -> QByteArray {
            return arg.isEmpty() ? DriveSimulator::valueText(d->value(QStringLiteral("VM")), 16) : QByteArray("?");
        });
    }

    QStringList tick()
    {
        sim->clearReceived();
        P55::instance().Timer1->stop();
        P55::instance().Timer1_Timer();
        return sim->commands();
    }

    MainFrame &status() { return MainFrame::instance(); }

    Lamp *lamp(const QString &name)
    {
        Lamp *l = status().findChild<Lamp *>(name);
        [&] { QVERIFY2(l, qPrintable(name)); }();
        return l;
    }

    bool shown(QWidget *w) { return w->isVisibleTo(&status()); }

    void tearDown()
    {
        if (P55 *w = P55::ifLoaded())
            w->Timer1->stop();
        P55::unload();
        // Windows that would outlive the main window (none should).
        MainFrame::unload();
        PcCtrlVarSpeed::unload();
        PcCtrlPositionner::unload();
        ApplicationSetup::unload();
        ParSetupFrmOpt::unload();
        MainWindowFixture::tearDown();
        faultTables() = FaultTablesData();
    }
};

} // namespace status_test
