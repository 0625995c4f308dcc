#pragma once
// Doubles for the windows around the setup window: the link's window interface, which shows
// the wiring on the setup window as the main window does, and a recorder of what the setup
// window asks of the status window, the menus, the panels and the terminal. The feedback
// dialog is the real one.
#include "link/LinkUi.h"
#include "main/Frm_Feedback.h"
#include "setup/ParSetupFrmOpt.h"
#include "setup/SetupUi.h"

#include <QList>
#include <QString>

namespace quorra::test {

struct WiringLinkUi : LinkUi {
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

struct RecordingSetupUi : SetupUi {
    QString feedbackLabel, driveId, customModel, maxCurrent, ratedCurrent, maxSpeed;
    int terminalLength = 0;
    int terminalClears = 0;
    QList<bool> phasingOutput, aok, connectEnabled, eeprom;
    QList<Controller> panelSelections;
    int speedPanelCloses = 0;
    int positionerPanelCloses = 0;

    void setFeedbackLabel(const QString &t) override { feedbackLabel = t; }
    void setDriveId(const QString &t) override { driveId = t; }
    void showCustomModelName(const QString &t) override { customModel = t; }
    void setDriveLimitMaxCurrent(const QString &t) override { maxCurrent = t; }
    void setDriveLimitRatedCurrent(const QString &t) override { ratedCurrent = t; }
    void setDriveLimitMaxSpeed(const QString &t) override { maxSpeed = t; }
    int terminalTextLength() const override { return terminalLength; }
    void clearTerminalText() override
    {
        ++terminalClears;
        terminalLength = 0;
    }
    void setPhasingOutputChecked(bool yes) override { phasingOutput << yes; }
    void setAokChecked(bool yes) override { aok << yes; }
    void setConnectCommandsEnabled(bool on) override { connectEnabled << on; }
    void setEepromChecked(bool on) override { eeprom << on; }
    void selectSpeedPanelController(Controller c) override { panelSelections << c; }
    void closeSpeedPanel() override { ++speedPanelCloses; }
    void closePositionerPanel() override { ++positionerPanelCloses; }
    QWidget *feedbackDialog() override { return &Frm_Feedback::instance(); }
};

} // namespace quorra::test
