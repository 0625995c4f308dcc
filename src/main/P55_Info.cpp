// The drive information shown once a drive is connected (or offline mode has begun): the
// limits on the status window, the status window's frames unlocked, the connected menus, and
// the menus and toolbar button that only some kinds of drive have, with the few words those
// menus show read from the drive.
#include "main/P55.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "main/MainFrame.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlVarSpeed.h"
#include "platform/Numbers.h"

#include <QAction>
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

// Speed words per rpm, and the scale of a current word in percent of the drive's maximum.
constexpr double kSpeedWordToRpm = 1.8310546875;
constexpr double kCurrentWordToPercent = 0.0030518509476;   // 100 / 32767

// One or two decimals, "." as the decimal mark.
QString amps(float value) { return formatPattern(value, QStringLiteral("0.0#")); }
QString percent(double value) { return formatPattern(value, QStringLiteral("0.0#")); }

void markYesNo(QAction *yes, QAction *no, bool set)
{
    yes->setChecked(set);
    no->setChecked(!set);
}

} // namespace

void P55::displayInfo()
{
    DriveState &s = drive();
    MainFrame &status = MainFrame::instance();
    // A read that fails ends the connection inside the command layer, which puts the windows
    // into their state without a drive; what is left here is then skipped.
    const bool connectedAtStart = s.DriveConnected;
    const auto linkLost = [&] { return connectedAtStart && !s.DriveConnected; };

    // Maximum speed, in steps of 5 rpm.
    s.MaxSpeedRpm = qint32(roundHalfEven(double(s.ParamVL) * kSpeedWordToRpm / 5.0) * 5);
    const QString maxSpeed = QString::number(s.MaxSpeedRpm) + QStringLiteral(" rpm");

    // Current limits, in amperes when the drive's rating is known, else in percent.
    QString maxCurrent;
    QString ratedCurrent;
    const float rating = ParSetupFrmOpt::state().IRating;
    if (rating > 0.0f) {
        const float maxI = float(s.ParamIM) * rating / 32767.0f;
        if (s.DriveModelText != QLatin1String("GWY1-8")) {
            maxCurrent = amps(maxI) + QStringLiteral(" A");
        } else {
            const float peakI = rating * float(s.ParamIR) / 32767.0f;
            maxCurrent = amps(maxI) + QStringLiteral("/") + amps(peakI) + QStringLiteral(" A");
        }
        ratedCurrent = amps(float(s.ParamIN) * rating / 32767.0f) + QStringLiteral(" A");
    } else {
        maxCurrent = percent(s.ParamIM * kCurrentWordToPercent) + QStringLiteral(" %Imax");
        ratedCurrent = percent(s.ParamIN * kCurrentWordToPercent) + QStringLiteral(" %Imax");
    }
    status.showDriveLimits(maxSpeed, maxCurrent, ratedCurrent);
    status.enableDriveDisplay();

    // The connected menus.
    for (QAction *a : {mnuHardware, mnuSoftCtrl, mnuSetupSelectAdr, mnuFileLParam, mnuFileSParam, mnuFileReport})
        a->setEnabled(true);

    const qint32 version = s.ParamVE & 0xFFF0;       // the drive type code removed
    const qint32 versionByte = s.ParamVE & 0x0FF0;

    // The application window.
    if (s.DriveIsPositioner || s.DriveTypeIs3 || (s.Family2Type12 && version >= Firmware::kApplicationFunctions)) {
        const QString caption = s.DriveIsPositioner ? QStringLiteral("Positioner Application Setup")
                                                    : QStringLiteral("Application Setup");
        QAction *button = Toolbar1Button(7);
        button->setVisible(true);
        button->setEnabled(true);
        button->setText(caption);
        button->setToolTip(caption);
        mnuUtilApplication->setVisible(true);
        mnuUtilApplication->setEnabled(true);
        mnuUtilApplication->setText(caption);
    }

    // CAN bus: shown for a drive with a CAN address, captioned by the bus state "TB".
    bool canBus = false;
    if (s.DriveConnected && (s.DriveTypeIs3 || s.DriveTypeCode == 2)) {
        qint32 address = 0;
        if (s.DriveTypeIs3) {
            ReadDriveValue(QStringLiteral("AX"), s.ParamAX, 0xFFFF);
            address = s.ParamAX;
        } else {
            ReadDriveValue(QStringLiteral("AD"), s.ParamAD, 0xFFFF);
            address = s.ParamAD;
        }
        if (linkLost())
            return;
        status.showBusAddress(address);
        if (address != 0) {
            ReadDriveValue(QStringLiteral("TB"), s.ParamTB, 0xFFFF);
            if (linkLost())
                return;
            mnuSetupCANbus->setText(s.ParamTB != 0 ? QStringLiteral("Disable CAN bus")
                                                   : QStringLiteral("Enable CAN bus"));
            canBus = true;
        }
    }
    mnuSetupCANbus->setVisible(canBus);
    mnuSetupSep2->setVisible(canBus);

    // Options of the newer family-2 drives.
    if (s.DriveConnected && (s.Family2Type12 || s.Family2Type3 || s.Family2Type8)) {
        mnuSetupSep0->setVisible(true);
        mnuSetupFeedback->setVisible(true);
        mnuSetupSep1->setVisible(true);

        if (version < Firmware::kApplicationFunctions) {
            mnuSetupCommandEmulation->setVisible(false);
        } else {
            mnuSetupCommandEmulation->setVisible(true);
            ReadDriveValue(QStringLiteral("CK"), s.ParamCK, 0xFFFF);
            if (linkLost())
                return;
            markYesNo(mnuSetupCommandEmulationYes, mnuSetupCommandEmulationNo, s.ParamCK != 0);
        }

        if (s.Family2Type12) {
            ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
            if (linkLost())
                return;
            mnuSetupSep2->setVisible(true);
            if (versionByte >= Firmware::kPhasingOutput) {
                mnuPhasingOutput->setVisible(true);
                markYesNo(mnuPhasingOutputYes, mnuPhasingOutputNo, (s.ParamHW & 0x40) != 0);
            }
            mnuAOK->setVisible(true);
            markYesNo(mnuAOKYes, mnuAOKNo, (s.ParamHW & 0x20) != 0);
        } else {
            mnuPhasingOutput->setVisible(false);
            mnuSetupSep2->setVisible(false);
            mnuAOK->setVisible(false);
        }
    }

    if (s.Family2Type8 && !s.VersionVariant7) {
        ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
        if (linkLost())
            return;
        mnuSetupSep2->setVisible(true);
        mnuPhasingOutput->setVisible(true);
        markYesNo(mnuPhasingOutputYes, mnuPhasingOutputNo, (s.ParamHW & 0x40) != 0);
    }

    // Brake control, on the application drives.
    if (!s.DriveConnected || !s.DriveTypeIs3) {
        mnuBrakeControl->setVisible(false);
        return;
    }
    ReadDriveValue(QStringLiteral("DM"), s.ParamDM, 0xFFFFFFFF);
    if (linkLost())
        return;
    // The panel reads the drive as it loads: the link may end there, and the panel with it.
    PcCtrlVarSpeed::instance();
    PcCtrlVarSpeed *loaded = PcCtrlVarSpeed::ifLoaded();
    if (linkLost() || !loaded)
        return;
    PcCtrlVarSpeed &panel = *loaded;
    const bool brakeControl = (s.ParamDM & 0x01) != 0;
    mnuBrakeControl->setText(brakeControl ? QStringLiteral("Disable brake control")
                                          : QStringLiteral("Enable brake control"));
    panel.setBrakeButtonEnabled(brakeControl);
    mnuBrakeControl->setVisible(true);

    ReadDriveValue(QStringLiteral("DO"), s.ParamDO, 0xFFFFFFFF);
    if (linkLost())
        return;
    panel.showBrakeOutput(s.ParamDO);
}

} // namespace quorra
