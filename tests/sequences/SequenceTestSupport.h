#pragma once
// What the sequence tests share: the editor opened on a simulated positioner over the link
// fixture, and a window double that records the poll timer and the busy pointer.
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "sequences/SeqSetupFrame.h"
#include "support/SimLinkFixture.h"

#include <QCoreApplication>
#include <QList>

namespace quorra::test {

// The main window as the sequence editor sees it.
class SequenceUi : public LinkUi {
public:
    QList<bool> poll;   // every setPollTimerEnabled
    QList<bool> busy;   // every setActiveWindowBusyPointer
    int disconnects = 0;
    void setPollTimerEnabled(bool on) override { poll << on; }
    void setActiveWindowBusyPointer(bool on) override { busy << on; }
    // As the main window does on a positioner: the link goes and the editor with it.
    void DriveDisconnect() override
    {
        ++disconnects;
        drive().DriveConnected = false;
        SeqSetupFrame::unload();
    }
};

inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The editor on a connected positioner of 3 decimals with a maximum speed of 3000 rpm; the
// wire is empty afterwards.
inline SeqSetupFrame &openOnPositioner(SimLinkFixture &link, qint32 hw = 0)
{
    link.sim()->setValue(QStringLiteral("DY"), 3);
    link.sim()->setValue(QStringLiteral("UN"), 0x6D6D);
    DriveState &s = drive();
    s.DriveIsPositioner = true;
    s.ParamHW = hw;
    s.MaxSpeedRpm = 3000;
    SeqSetupFrame &w = SeqSetupFrame::instance();
    w.show();
    link.sim()->clearReceived();
    link.boxes()->clear();
    if (auto *ui = dynamic_cast<SequenceUi *>(&linkUi())) {
        ui->poll.clear();
        ui->busy.clear();
    }
    return w;
}

} // namespace quorra::test
