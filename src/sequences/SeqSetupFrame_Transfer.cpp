// The sequence table to and from the drive, and the compare with the drive: one command per
// field, in the drive's field order.
#include "sequences/SeqSetupFrame.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/ui/TransferProgress.h"

namespace quorra {

namespace {

const QString kTitle = QStringLiteral("Velastro");
const QString kNoLink = QStringLiteral("Communication is not OK. Please, try to establish it.");

bool scaledSpeedDrive()
{
    const DriveState &s = drive();
    return s.DriveIsPositioner && (s.ParamHW & 0x01000000);
}

// The twelve fields after "XC" in the drive's order, each with its mnemonic: f(mnemonic,
// field) for a record or a const record.
template <typename Record, typename F>
void forEachWireField(Record &r, F &&f)
{
    f("XP", r.Position);
    f(scaledSpeedDrive() ? "XV" : "XS", r.Speed);
    f("XA", r.Accel);
    f("XD", r.Decel);
    f("XT", r.Time);
    f("XN", r.NextSeq);
    f("XI", r.Counter);
    f("XL", r.CounterLnk);
    f("XF", r.StartCond);
    f("XO", r.Outputs);
    f("XQ", r.OutputPos);
    f("XZ", r.TorqueSet);
}

// Reads a field at its width: 16-bit fields as signed 16-bit values, 32-bit ones whole.
template <typename T>
void readField(const char *mnemonic, T &field)
{
    if constexpr (sizeof(T) == 4) {
        ReadDriveValue(QLatin1String(mnemonic), field, 0xFFFFFFFF);
    } else {
        qint16 v = qint16(field);
        ReadDriveValue(QLatin1String(mnemonic), v, 0xFFFF);
        field = T(v);
    }
}

void readFields(SequenceRecord &r)
{
    forEachWireField(r, [](const char *mnemonic, auto &field) { readField(mnemonic, field); });
}

void readControl(SequenceRecord &r) { readField("XC", r.Control); }

// The command text: the mnemonic followed by the value at its field's width.
template <typename T>
void sendField(const char *mnemonic, T value)
{
    SendDriveCommand(QLatin1String(mnemonic) + hexDigits(value));
}

// The thirteen fields that go to the drive (all but SpeedFraction).
QList<qint64> wireValues(const SequenceRecord &r)
{
    QList<qint64> values = {r.Control};
    forEachWireField(r, [&values](const char *, const auto &field) { values << qint64(field); });
    return values;
}

} // namespace

void SeqSetupFrame::setTransferRunning(bool running)
{
    // While a transfer runs nothing may edit or reload the table, nor start another one.
    menuBar->setEnabled(!running);
    Picture1->setEnabled(!running);
    VS_SeqNumber->setEnabled(!running);
    FrmSeqEdit->setEnabled(!running);
    linkUi().setActiveWindowBusyPointer(running);
}

void SeqSetupFrame::mnuTransferLoad_Click()
{
    State &st = state();
    if (!drive().DriveConnected) {
        MsgBox(kNoLink, MsgButtons::Ok, MsgIcon::Critical, kTitle);
        return;
    }
    if (MsgBox(QStringLiteral("Load sequences from drive EEPROM ?"), MsgButtons::YesNo, MsgIcon::Exclamation) != MsgYes)
        return;
    setTransferRunning(true);
    ProgressBarSaveSeq->setMaximum(st.SequenceCount);
    ProgressBarSaveSeq->setVisible(true);
    linkUi().setPollTimerEnabled(false);
    ProgressBarSaveSeq->setValue(0);
    {
        TransferProgress progress(ProgressBarSaveSeq);
        for (int n = 0; n < st.SequenceCount; ++n) {
            progress.setDone(n);
            SendDriveCommandHex(QStringLiteral("RD"), qint32(n));
            SequenceRecord &r = st.SequenceTable[n];
            readControl(r);
            if (r.Control & SequenceRecord::Defined)
                readFields(r);
        }
    }
    linkUi().setPollTimerEnabled(true);
    ProgressBarSaveSeq->setVisible(false);
    setTransferRunning(false);
    DecodeSequenceTable(false);
    RefreshSequenceGrid();
}

void SeqSetupFrame::mnuTransferSend_Click()
{
    State &st = state();
    const DriveState &s = drive();
    if (!s.DriveConnected) {
        MsgBox(kNoLink, MsgButtons::Ok, MsgIcon::Critical, kTitle);
        return;
    }
    Cmd_Validate_Click();
    if (st.SpeedLimitError)
        return;
    if (!(s.ParamHW & 0x01000000)) {
        for (int n = 0; n < st.SequenceCount; ++n) {
            const SequenceRecord &r = st.SequenceTable[n];
            if ((r.Control & SequenceRecord::Defined) &&
                !(r.Control & (SequenceRecord::SpeedMove | SequenceRecord::GearingBit)) && r.Speed > s.MaxSpeedRpm) {
                MsgBox(QStringLiteral("The speed value for the sequence ") + QString::number(n) +
                           QStringLiteral(" is greater than maximum speed value\r\nTransfer aborted"),
                       MsgButtons::Ok, MsgIcon::Critical, kTitle);
                return;
            }
        }
    }
    ReadDriveValue(QStringLiteral("IO"), drive().ParamIO, 0xFFFFFFFF);
    if (drive().ParamIO & 0x100) {
        MsgBox(QStringLiteral("Sequence execution must first be stopped."), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    if (MsgBox(QStringLiteral("Save sequences to drive EEPROM ?"), MsgButtons::YesNo, MsgIcon::Exclamation) != MsgYes)
        return;

    ProgressBarSaveSeq->setMaximum(st.SequenceCount);
    ProgressBarSaveSeq->setVisible(true);
    setTransferRunning(true);
    linkUi().setPollTimerEnabled(false);
    EncodeSequenceTable(false);
    if (!st.SpeedLimitError) {
        ProgressBarSaveSeq->setValue(0);
        TransferProgress progress(ProgressBarSaveSeq);
        for (int n = 0; n < st.SequenceCount; ++n) {
            progress.setDone(n);
            const SequenceRecord &r = st.SequenceTable[n];
            sendField("XC", r.Control);
            if (r.Control & SequenceRecord::Defined)
                forEachWireField(r, [](const char *mnemonic, const auto &field) { sendField(mnemonic, field); });
            sendField("WR", qint32(n));
        }
        sendField("WR", qint32(kSequenceSlots));
    }
    ProgressBarSaveSeq->setVisible(false);
    setTransferRunning(false);
    linkUi().setPollTimerEnabled(true);
    if (!st.SpeedLimitError && s.DriveConnected)
        TransferProgress::showClosingMessage(QStringLiteral("Sequences saved to drive EEPROM."));
}

void SeqSetupFrame::mnuCompare_Click()
{
    const State &st = state();
    if (!drive().DriveConnected) {
        MsgBox(kNoLink, MsgButtons::Ok, MsgIcon::Critical, kTitle);
        return;
    }
    setTransferRunning(true);
    SequenceRecordTable driveTable{};
    int different = -1;
    {
        TransferProgress progress(QStringLiteral("Compare:"), st.SequenceCount);
        for (int n = 0; n < st.SequenceCount && different < 0; ++n) {
            progress.setDone(n);
            SendDriveCommandHex(QStringLiteral("RD"), qint32(n));
            SequenceRecord &d = driveTable[n];
            const SequenceRecord &e = st.SequenceTable[n];
            readControl(d);
            const bool driveDefined = d.Control & SequenceRecord::Defined;
            if (driveDefined && e.Control != 0) {
                readFields(d);
                if (wireValues(d) != wireValues(e))
                    different = n;
            } else if (driveDefined != bool(e.Control & SequenceRecord::Defined)) {
                different = n;
            }
        }
    }
    setTransferRunning(false);
    if (different >= 0)
        MsgBox(QStringLiteral("Drive sequences and editor sequences are\r\ndifferent from sequence number ") +
                   QString::number(different),
               MsgButtons::Ok, MsgIcon::Information, kTitle);
    else
        MsgBox(QStringLiteral("Drive sequences and editor\r\nsequences are identical"), MsgButtons::Ok,
               MsgIcon::Information, kTitle);
}

} // namespace quorra
