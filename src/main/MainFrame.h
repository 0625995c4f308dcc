#pragma once
// The status window: the child window that fills the main window and shows the connected
// drive at a glance (model, picture, address, limits, motion values, fault lamps, inputs and
// outputs, fault messages and troubleshooting texts).
//
// This is the window with all its controls and the parts of its load that do not depend on
// the kind of drive; the layout by drive kind, the fault display, the troubleshooting texts
// and the disconnect consent come with the status window's own work.
#include "platform/QuorraForm.h"
#include "ui_MainFrame.h"

namespace quorra {

class MainFrame : public QuorraForm, public Ui_MainFrame {
    Q_OBJECT
    QUORRA_FORM(MainFrame)
public:
    MainFrame();

    // Lays the window out for the link state; also called directly after every connection
    // and by the status-window reset. Hides the start screen.
    void Form_Load() override;
    // The look without a drive.
    void MainFrmRAZ();
    // Whether the connection may end; true (nothing to ask yet).
    bool WantDisconnect();
    // The fault display (reads the fault word; force updates it even when unchanged).
    void SetMesErr(bool force);
    void Image1_Click();
    void DriveImage_Click();
    void DriveImage_DblClick();
    // "Resume": breaks off the connection search.
    void MainFrmResumeBtn_Click();

    // Clicks and double clicks on the drive picture since the window was created.
    qint16 NombreClicks = 0;
};

} // namespace quorra
