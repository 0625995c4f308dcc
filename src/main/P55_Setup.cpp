// The setup window's view of the windows around it: the status window's drive name, feedback
// kind and drive limits, the terminal's transcript, the main window's option menus and
// connect commands, the two manual control panels and the feedback dialog.
#include "main/P55.h"

#include "main/Frm_Feedback.h"
#include "main/MainFrame.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/TerminalFrame.h"
#include "sequences/SeqSetupFrame.h"

#include <QAction>

namespace quorra {

// ---- status window -----------------------------------------------------------------------------

void P55::setFeedbackLabel(const QString &text) { MainFrame::instance().showFeedbackKind(text); }

void P55::setDriveId(const QString &text) { MainFrame::instance().showDriveName(text); }

QString P55::driveIdText() const { return MainFrame::instance().driveName(); }

void P55::showCustomModelName(const QString &text) { MainFrame::instance().showCustomModelName(text); }

void P55::setDriveLimitMaxCurrent(const QString &text) { MainFrame::instance().showMaxCurrentLimit(text); }

void P55::setDriveLimitRatedCurrent(const QString &text) { MainFrame::instance().showRatedCurrentLimit(text); }

void P55::setDriveLimitMaxSpeed(const QString &text) { MainFrame::instance().showMaxSpeedLimit(text); }

// ---- terminal ----------------------------------------------------------------------------------

// The transcript lives with the terminal window: without the window there is nothing to
// measure or empty, and nothing is created for it.
int P55::terminalTextLength() const
{
    const TerminalFrame *t = TerminalFrame::ifLoaded();
    return t ? int(t->TerminalText().size()) : 0;
}

void P55::clearTerminalText()
{
    if (TerminalFrame *t = TerminalFrame::ifLoaded())
        t->ClearTerminal();
}

// ---- main window's menus and toolbar -----------------------------------------------------------

void P55::setPhasingOutputChecked(bool yes)
{
    mnuPhasingOutputYes->setChecked(yes);
    mnuPhasingOutputNo->setChecked(!yes);
}

void P55::setAokChecked(bool yes)
{
    mnuAOKYes->setChecked(yes);
    mnuAOKNo->setChecked(!yes);
}

void P55::setConnectCommandsEnabled(bool on)
{
    Toolbar1Button(1)->setEnabled(on);
    mnuSetupConnect->setEnabled(on);
}

void P55::setEepromChecked(bool on) { mnuFileEEPROM->setChecked(on); }

// ---- manual control panels ---------------------------------------------------------------------

// The panels are only touched when they are loaded: a panel that is not open has nothing to
// show, and loading one would read the drive.
void P55::selectSpeedPanelController(Controller controller)
{
    if (PcCtrlVarSpeed *panel = PcCtrlVarSpeed::ifLoaded())
        panel->selectController(controller);
}

void P55::closeSpeedPanel() { PcCtrlVarSpeed::unload(); }

void P55::closePositionerPanel() { PcCtrlPositionner::unload(); }

void P55::setDriveControlFramesEnabled(bool on)
{
    driveControlFramesEnabled_ = on;
    if (PcCtrlVarSpeed *panel = PcCtrlVarSpeed::ifLoaded())
        panel->setDriveControlEnabled(on);
    if (PcCtrlPositionner *panel = PcCtrlPositionner::ifLoaded())
        panel->setDriveControlEnabled(on);
}

// ---- feedback dialog ---------------------------------------------------------------------------

QWidget *P55::feedbackDialog() { return &Frm_Feedback::instance(); }

// ---- ApplicationUi --------------------------------------------------------------------------

// The positioner panel is created, hidden, when it is not loaded.
void P55::setPositionCaptions(const QString &position, const QString &reference)
{
    MainFrame::instance().setPositionCaptions(position, reference);
    PcCtrlPositionner::instance().setPositionCaptions(position, reference);
}

void P55::unloadSequenceEditor() { SeqSetupFrame::unload(); }

} // namespace quorra
