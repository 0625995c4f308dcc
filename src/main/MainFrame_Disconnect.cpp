// The consent of the status window to the end of a connection: every disconnection and the
// end of the program pass through WantDisconnect first.
#include "main/MainFrame.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>

namespace quorra {

namespace {

constexpr qint32 kEnableBit = 0x100;
constexpr qint32 kSoftwareControlBit = 0x02;
constexpr qint32 kRunningBit = 0x80;

} // namespace

bool MainFrame::WantDisconnect()
{
    Handler guard(this);
    DriveState &s = drive();

    // A. No drive.
    if (!s.DriveConnected) {
        if (s.ParametersModified && s.DriveOnline)
            s.ParametersModified = false;
        return true;
    }

    const bool positionerOrApplication = s.DriveIsPositioner || s.DriveTypeIs3;

    // B.1 The EEPROM offer.
    if (s.ParametersModified && !s.OfflineMode) {
        const int answer = MsgBox(QStringLiteral("Parameters have changed.") + QLatin1Char('\n')
                                      + QStringLiteral("Do you want to store them into EEPROM ?"),
                                  MsgButtons::YesNoCancel, MsgIcon::Exclamation);
        if (answer == MsgCancel)
            return false;
        if (answer == MsgYes) {
            if (!positionerOrApplication && CheckInhibitForSetup() != 1)
                return false;
            if (DriveMustBeStopped(true) && positionerOrApplication)
                return false;
            WaitMsgLab->setVisible(true);
            WaitMsgLab->repaint();
            RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true);
            WaitMsgLab->setVisible(false);
            s.ParametersModified = false;
        }
    }

    // B.2 A speed drive is left stopped. A cancelled inhibit prompt keeps the connection
    // as it is: the drive stays selected and its "DC" setting stays off.
    if (!positionerOrApplication) {
        qint32 ms = 0;
        ReadDriveValue(QStringLiteral("MS"), ms, 0xFFFF);
        ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
        if ((s.ParamSS & kSoftwareControlBit) || !(s.ParamSS & kRunningBit)) {
            if ((ms & kEnableBit) && CheckInhibitForSetup() != 1)
                return false;
            SendDriveCommand(QStringLiteral("AR"), QString());
            SendDriveCommand(QStringLiteral("AN"), QString());
            SendDriveCommand(QStringLiteral("MS"), QStringLiteral("0"));
        } else {
            SendDriveCommand(QStringLiteral("MS"), QStringLiteral("0"));
        }
    }

    // B.3 The drive gets its "DC" setting back while it is still selected ...
    if (s.DcSwitchedOff) {
        SendDriveCommandHex(QStringLiteral("DC"), s.ParamDC);
        s.DcSwitchedOff = false;
    }

    // B.4 ... then address 0 is selected. A drive at another address stops answering here,
    // as it should: the missing prompt is no loss of the link.
    CommErrorsSuspend();
    SendDriveCommand(QStringLiteral("AD"), QStringLiteral("0"));
    CommErrorsRestore();
    return true;
}

} // namespace quorra
