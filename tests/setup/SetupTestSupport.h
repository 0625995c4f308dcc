/*
 * Builds and takes down the setup window's surroundings for a test, and splits the simulated
 * drive's traffic into reads and writes. setUpRun() puts the clock, the port and the doubles into
 * the globals the window works through; useDrive() then gives the drive a kind and its words and
 * reads its identity, and open() or refreshReads() brings the window up. Commands go through the
 * port to the simulator, whose record readsOf() and writesOf() sort, while the doubles keep what
 * the window asked of its neighbours. tearDownRun() undoes this, windows first.
 */
#pragma once
// The setup window's test fixture: a simulated drive on an in-process port with the fake
// clock, a temporary data folder, doubles for the windows around the setup window and a
// recorder of message boxes. Each test starts with the window unloaded and its variables
// at their start values. The feedback dialog is the real one.
#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "main/Frm_Feedback.h"
#include "platform/Clock.h"
#include "support/MsgBoxRecorder.h"
#include "support/RecordingLinkUi.h"
#include "setup/ParSetupFrmOpt.h"
#include "setup/SetupUi.h"
#include "setup/UMListShow.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

namespace quorra::test {

using sim::DriveProfile;
using sim::DriveSimulator;
using sim::SimPort;
using Words = QHash<QString, qint64>;

// Mnemonics whose third character is an index, not an argument. Without this list a bare "TM1"
// would count as a write, because readsOf() and writesOf() otherwise take two characters as a
// read: "AF" is a read, "AF97E4" and "TM1,7FFF" are writes.
inline const QStringList kIndexed = {"KZ1", "KZ2", "KY1", "KY2", "TM1", "TM2"};

// The reads among the commands the drive received (a bare mnemonic).
inline QStringList readsOf(const QStringList &commands)
{
    QStringList reads;
    for (const QString &c : commands) {
        if (c.size() == 2 || kIndexed.contains(c))
            reads << c;
    }
    return reads;
}

// The entries of a list by their keys.
inline QStringList keysOf(const QComboBox *list)
{
    QStringList keys;
    for (int i = 0; i < list->count(); ++i)
        keys << ParSetupFrmOpt::listKey(list, i);
    return keys;
}

// The writes among the commands the drive received (a mnemonic with an argument).
inline QStringList writesOf(const QStringList &commands)
{
    QStringList writes;
    for (const QString &c : commands) {
        if (!(c.size() == 2 || kIndexed.contains(c)))
            writes << c;
    }
    return writes;
}

// Row numbers not hidden, joined as in "0,1,4". isHidden() is the widget's own flag, whereas
// isVisible() would also need the window itself to be on screen.
inline QString shownRows(const ParSetupFrmOpt &w)
{
    QStringList rows;
    for (int i = 0; i < 10; ++i) {
        if (!w.SLAFCPGainsTxt[i]->isHidden())
            rows << QString::number(i);
    }
    return rows.join(u',');
}

// Goes through the "text" property, so labels, edits and buttons can be read alike. A missing
// control yields "<no name>", which shows up in a failed comparison.
inline QString text(const QString &control)
{
    QObject *o = ParSetupFrmOpt::instance().findChild<QObject *>(control);
    return o ? o->property("text").toString() : QStringLiteral("<no %1>").arg(control);
}

// A name that finds no button reads as unchecked, so only a true result proves that the control
// exists.
inline bool checked(QWidget *dialog, const char *name)
{
    auto *b = dialog->findChild<QAbstractButton *>(QLatin1String(name));
    return b && b->isChecked();
}

// The link's surroundings recorded, with the setup window's own wiring controls standing in
// for the main window's.
struct WiringLinkUi : RecordingLinkUi {
    int speedPanelRefreshes = 0;
    QList<bool> pollTimer, busyPointer;   // the status poll and the busy pointer, switched
    void InfoMvtCtrlVSpeed() override { ++speedPanelRefreshes; }
    void setPollTimerEnabled(bool on) override { pollTimer << on; }
    void setActiveWindowBusyPointer(bool on) override { busyPointer << on; }
    bool wiringReversedChecked() const override
    {
        ParSetupFrmOpt *w = ParSetupFrmOpt::ifLoaded();
        return w && w->MPFBROWiringChk->isChecked();
    }
    void showWiring(bool reversed) override
    {
        if (ParSetupFrmOpt *w = ParSetupFrmOpt::ifLoaded()) {
            w->MPFBROWiringChk->setChecked(reversed);
            w->GISMROWiringLab->setText(reversed ? QStringLiteral("Reversed Wiring") : QStringLiteral("Direct Wiring"));
        }
    }
};

// Lists keep each call in order, so a test can see repeats as well as the last value; the strings
// keep the latest text only.
struct RecordingSetupUi : SetupUi {
    QString feedbackLabel, driveId, customModel, maxCurrent, ratedCurrent, maxSpeed;
    int terminalLength = 0;
    int terminalClears = 0;
    QList<bool> phasingOutput, aok, connectEnabled, eeprom;
    QList<Controller> panelSelections;
    int speedPanelCloses = 0;
    int positionerPanelCloses = 0;
    QList<bool> driveControlEnabled;

    void setFeedbackLabel(const QString &t) override { feedbackLabel = t; }
    void setDriveId(const QString &t) override { driveId = t; }
    QString driveIdText() const override { return driveId; }
    void showCustomModelName(const QString &t) override { customModel = t; }
    void setDriveLimitMaxCurrent(const QString &t) override { maxCurrent = t; }
    void setDriveLimitRatedCurrent(const QString &t) override { ratedCurrent = t; }
    void setDriveLimitMaxSpeed(const QString &t) override { maxSpeed = t; }
    int terminalTextLength() const override { return terminalLength; }
    void clearTerminalText() override
    {
        ++terminalClears;
        // The length falls with the text, so a caller that asks again finds the terminal empty.
        terminalLength = 0;
    }
    void setPhasingOutputChecked(bool yes) override { phasingOutput << yes; }
    void setAokChecked(bool yes) override { aok << yes; }
    void setConnectCommandsEnabled(bool on) override { connectEnabled << on; }
    void setEepromChecked(bool on) override { eeprom << on; }
    void selectSpeedPanelController(Controller c) override { panelSelections << c; }
    void closeSpeedPanel() override { ++speedPanelCloses; }
    void closePositionerPanel() override { ++positionerPanelCloses; }
    void setDriveControlFramesEnabled(bool on) override { driveControlEnabled << on; }
    QWidget *feedbackDialog() override { return &Frm_Feedback::instance(); }
};

class SetupFixture : public QObject {
protected:
    FakeClock *clk = nullptr;
    DriveSimulator *sim = nullptr;
    SimPort *port = nullptr;
    WiringLinkUi *link = nullptr;
    RecordingSetupUi *ui = nullptr;
    MsgBoxRecorder *boxes = nullptr;
    QTemporaryDir *data = nullptr;

    void unloadWindows()
    {
        ParSetupFrmOpt::unload();
        UMListShow::unload();
        Frm_Feedback::unload();
        // Runs deletions posted with deleteLater() now, before tearDownRun() deletes the doubles a
        // window might still reach.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A drive of one of the simulator's kinds, connected and on line, its identity read.
    void useDrive(const QString &kind, const Words &words = {})
    {
        const std::optional<DriveProfile> p = DriveProfile::named(kind);
        // In a helper a failed QVERIFY2 returns from the helper only; the test function itself
        // goes on.
        QVERIFY2(p.has_value(), qPrintable(kind));
        sim->setProfile(*p);
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            QVERIFY2(sim->setValue(it.key(), it.value()), qPrintable(it.key()));
        // Read after the profile and the words are in place, so that the identity reflects the
        // overrides.
        ReadDriveIdentity();
        drive().DriveOnline = true;
        sim->clearReceived();
        boxes->clear();
    }

    ParSetupFrmOpt &open()
    {
        ParSetupFrmOpt &w = ParSetupFrmOpt::instance();
        return w;
    }

    // The window is fetched before the record is cleared, so the reads of its loading are not
    // counted with those of the refresh.
    QStringList refreshReads(qint32 mask)
    {
        ParSetupFrmOpt &w = ParSetupFrmOpt::instance();
        sim->clearReceived();
        w.RefreshParamInfo(mask);
        return readsOf(sim->commands());
    }

    void setUpRun()
    {
        clk = new FakeClock;
        setClock(clk);
        ResetProgramState();
        ResetDriveState();
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
        data = new QTemporaryDir;
        drive().DataFolder = data->path();
        sim = new DriveSimulator;
        port = new SimPort(sim);
        port->setSettings(QStringLiteral("19200,N,8,1"));
        QVERIFY(port->open());
        link = new WiringLinkUi;
        setLinkUi(link);
        ui = new RecordingSetupUi;
        setSetupUi(ui);
        boxes = new MsgBoxRecorder;
        CommErrorsShow();
        drive().Port = port;
        drive().DriveConnected = true;
    }

    // Each global is set to null before its object is deleted, and the port goes before the
    // simulator it points to. The clock goes last, since it was installed first and the others may
    // have used it.
    void tearDownRun()
    {
        unloadWindows();
        drive().Port = nullptr;
        ResetProgramState();
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
        delete boxes;
        setSetupUi(nullptr);
        delete ui;
        setLinkUi(nullptr);
        delete link;
        delete port;
        delete sim;
        delete data;
        setClock(nullptr);
        delete clk;
    }
};

} // namespace quorra::test
