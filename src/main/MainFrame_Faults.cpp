// The fault display of the status window: thirteen lamps and the fault text, from the fault
// word of the drive and the fault tables; "Reset" sends the fault reset.
#include "main/MainFrame.h"

#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveState.h"
#include "link/FaultTables.h"
#include "main/Lamp.h"
#include "main/P55.h"
#include "main/TroubleshootingFrm.h"

namespace quorra {

namespace {

// The text box holds at most this many characters.
constexpr int kFaultTextLimit = 1024;

const QString kNoFaultCaption = QStringLiteral("Error message(s)");
const QString kFaultCaption = QStringLiteral("Error message(s) - Click on ? to open Troubleshooting  window");

// Bit 20 of the fault word stands for no entry of the tables.
constexpr quint32 kIgnoredBit = 0x00100000u;

} // namespace

void MainFrame::SetMesErr(bool force)
{
    Handler guard(this);
    DriveState &s = drive();
    // Nothing to show without a drive or an offline set.
    if (!s.DriveConnected && !s.OfflineMode)
        return;
    if (s.OfflineMode) {
        ErrMsgFrame->setTitle(kNoFaultCaption);
        TBSOpenCmd->setVisible(false);
        return;
    }

    // A fault word that could not be read wholly changes nothing.
    qint32 fault = 0;
    qint32 extended = 0;
    bool readOk = false;
    if (s.ParamFA == 2) {
        ReadDriveValue(QStringLiteral("ER"), fault, 0xFFFFFFFFu);
        readOk = s.LastReadOk;
        if (s.Family2Type8) {
            ReadDriveValue(QStringLiteral("EX"), extended, 0xFFFFFFFFu);
            readOk = readOk && s.LastReadOk;
        }
    } else {
        ReadDriveValue(QStringLiteral("ER"), fault, 0xFFFF);
        readOk = s.LastReadOk;
    }
    if (!readOk)
        return;

    // An unchanged fault word is shown once.
    if (!force && fault == s.DriveFaulty)
        return;
    s.DriveFaulty = fault;

    // The fault lamps.
    setFaultLamps(fault);

    // The fault texts.
    const FaultTablesData &tables = faultTables();
    if (tables.FaultMasks.isEmpty() || fault == 0) {
        if (fault != 0) {
            ErreurMsgText->setPlainText(QStringLiteral("DRIVE IS FAULTY"));
        } else {
            ErreurMsgText->clear();
            ErrMsgFrame->setTitle(kNoFaultCaption);
            TBSOpenCmd->setVisible(false);
            TroubleshootingFrm->setVisible(false);
        }
        return;
    }

    // The fault texts in the error frame.
    ErreurMsgText->clear();
    ErrMsgFrame->setTitle(kFaultCaption);
    TBSOpenCmd->setVisible(true);
    showFaultTexts(fault, extended);
}

void MainFrame::setFaultLamps(qint32 fault)
{
    const DriveState &s = drive();
    const quint32 w = static_cast<quint32>(fault);
    const bool newerFamily2 = s.Family2Type12 || s.Family2Type3 || s.Family2Type8;
    setLampRed(StatLSpeedShp, w & 0x1);
    setLampRed(StatBusErrShp, w & 0x20);
    setLampRed(StatPosShp, w & 0x8);
    setLampRed(StatI2tShp, w & 0x2);
    setLampRed(StatRDCShp, w & 0x4);
    setLampRed(StatResShp, (w & 0x400) || ((w & 0x1000000) && newerFamily2));
    setLampRed(StatPowerShp, w & 0x200);
    setLampRed(StatTAmpliShp, w & 0x1000);
    setLampRed(StatUnderVoltShp, w & 0x800);
    setLampRed(StatTMoteurShp, w & 0x2000);
    setLampRed(StatE2promShp, w & 0x10);
    setLampRed(StatBusyShp, w & 0x80);
    setLampRed(StatHesShp, (w & 0x40) && s.ParamFA == 1);
}

void MainFrame::showFaultTexts(qint32 fault, qint32 extended)
{
    const DriveState &s = drive();
    const FaultTablesData &tables = faultTables();
    const qint32 w = static_cast<qint32>(static_cast<quint32>(fault) & ~kIgnoredBit);
    QString text;
    const int last = qMin(tables.FaultMasks.size(), tables.FaultTexts.size()) - 1;
    for (int i = last; i >= 0; --i) {
        if (!FaultEntryMatches(tables.FaultMasks.at(i), w))
            continue;
        const QString &t = tables.FaultTexts.at(i);
        text += QStringLiteral("\r\n") + t;
        if (!t.contains(QLatin1String("Drive is faulty")))
            text += QStringLiteral(" Fault ");
        if (t == QLatin1String("EEPROM") && s.Family2Type8 && (w & 0x10)) {
            if (extended & 0x2)
                text += QStringLiteral(": Parameter checksum");
            if (extended & 0x4)
                text += QStringLiteral(": Sequence checksum");
            if (extended & 0x8)
                text += QStringLiteral(": Cogging checksum");
        }
    }
    // The box shows its lines with its own line breaks.
    QString shown = text.left(kFaultTextLimit);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ErreurMsgText->setPlainText(shown);
}

void MainFrame::ErrReset_Click()
{
    Handler guard(this);
    if (drive().DriveConnected) {
        SendDriveCommand(QStringLiteral("RZ"), QString());
        SetMesErr(true);
    } else {
        // Without a drive "Reset" connects as the connect command does: the ports are looked
        // at again, the windows take their connected look and the status poll starts.
        P55::instance().ConnectCommand();
    }
}

void MainFrame::ErreurMsgText_Click()
{
    Handler guard(this);
    ErrReset->setFocus();
}

} // namespace quorra
