#pragma once
// The link as the link-level tests run it: a fake clock, the drive simulator on an open
// in-process port at "19200,N,8,1", the test's own window double, recorded boxes, freshly reset
// program and drive state, error boxes on, and the drive marked connected on that port.
//
// Use it as a base (or a member) of a QtTest class: setUp() from init(), tearDown() from
// cleanup(). What a test adds of its own goes after setUp() and before tearDown().
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/Clock.h"
#include "support/MsgBoxRecorder.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"

#include <QStringList>
#include <QtTest>

namespace quorra::test {

class SimLinkFixture {
public:
    SimLinkFixture() = default;
    SimLinkFixture(const SimLinkFixture &) = delete;
    SimLinkFixture &operator=(const SimLinkFixture &) = delete;
    ~SimLinkFixture() { tearDown(); }

    FakeClock *clock() const { return clock_; }
    sim::DriveSimulator *sim() const { return sim_; }
    sim::SimPort *port() const { return port_; }
    MsgBoxRecorder *boxes() const { return boxes_; }

    // The commands the simulator received, in order.
    QStringList wire() const { return sim_->commands(); }

    // Installs everything; `ui` (may be null) is owned by the fixture from here on and deleted
    // in tearDown(). A port that does not open fails the calling test.
    void setUp(LinkUi *ui)
    {
        ui_ = ui;
        clock_ = new FakeClock;
        setClock(clock_);
        sim_ = new sim::DriveSimulator;
        port_ = new sim::SimPort(sim_);
        port_->setSettings(QStringLiteral("19200,N,8,1"));
        QVERIFY(port_->open());
        setLinkUi(ui_);
        boxes_ = new MsgBoxRecorder;
        ResetProgramState();
        ResetDriveState();
        CommErrorsShow();
        drive().Port = port_;
        drive().DriveConnected = true;
    }

    // Takes it all down again, the last installed first. Safe to call twice.
    void tearDown()
    {
        if (!clock_)
            return;
        drive().Port = nullptr;
        ResetProgramState();
        delete boxes_;
        boxes_ = nullptr;
        setLinkUi(nullptr);
        delete ui_;
        ui_ = nullptr;
        delete port_;
        port_ = nullptr;
        delete sim_;
        sim_ = nullptr;
        setClock(nullptr);
        delete clock_;
        clock_ = nullptr;
    }

private:
    FakeClock *clock_ = nullptr;
    sim::DriveSimulator *sim_ = nullptr;
    sim::SimPort *port_ = nullptr;
    MsgBoxRecorder *boxes_ = nullptr;
    LinkUi *ui_ = nullptr;
};

} // namespace quorra::test
