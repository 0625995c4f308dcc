#pragma once
// What the sequence tests share: the editor opened on a simulated positioner over the link
// fixture, and the recording window double set up as the main window meets the editor.
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "sequences/SeqSetupFrame.h"
#include "support/RecordingLinkUi.h"
#include "support/SimLinkFixture.h"

#include <QCoreApplication>
#include <QList>

namespace quorra::test {

// The main window's disconnection as the editor meets it on a positioner: the link goes and the
// editor with it.
inline RecordingLinkUi *sequenceUi()
{
    auto *ui = new RecordingLinkUi;
    ui->onDisconnect = [] {
        drive().DriveConnected = false;
        SeqSetupFrame::unload();
    };
    return ui;
}

inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The link fixture with the editor's state fresh before and after each test, and the editor
// closed at the end.
class SequenceLinkFixture : public SimLinkFixture {
public:
    void setUpEditor(LinkUi *ui)
    {
        setUp(ui);
        SeqSetupFrame::resetState();
    }
    void tearDownEditor()
    {
        SeqSetupFrame::unload();
        flushDeletes();
        SeqSetupFrame::resetState();
        tearDown();
    }
};

// The 14 display cells of a sequence, column 1 first, each as a text.
inline SequenceCells cellsOf(const QStringList &texts)
{
    SequenceCells cells;
    for (int c = 0; c < kSequenceColumns; ++c)
        cells[c] = SequenceCell::text(texts.value(c));
    return cells;
}

// The editor opened with no drive connected: 3 decimals, no unit, "Gearing" offered.
inline SeqSetupFrame &openWithoutDrive()
{
    drive().DriveConnected = false;
    SeqSetupFrame &w = SeqSetupFrame::instance();
    w.show();
    return w;
}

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
    if (auto *ui = dynamic_cast<RecordingLinkUi *>(&linkUi()))
        ui->clear();
    return w;
}

} // namespace quorra::test
