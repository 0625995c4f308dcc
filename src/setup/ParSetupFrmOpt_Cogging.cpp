// The servo loop page's cogging torque compensation: the compensation switch is in the
// window's handlers; here the drive's acquisition procedures and the transfers of the
// 2048-entry table between the drive and a "*.cog" file.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "link/ProcedureRunner.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/CoggingFile.h"
#include "setup/SetupUi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>

namespace quorra {

namespace {

const QString kAcquisitionTitle = QStringLiteral("Velastro  -  Cogging Torque Acquisition Procedure");
const QString kAcquisition = QStringLiteral("Cogging Torque acquisition procedure");
const QString kAutoTuningCaption = QStringLiteral("Auto-tuning procedure in progress...");
const QString kErrorTitle = QStringLiteral("Error");
// This text and the middle one chosen in runCoggingAcquisition end in a line break, so the three
// checks join into one message with a line each; the last one needs none.
const QString kCheckUncoupled = QStringLiteral("Check that the motor is uncoupled from the load.\r\n");
const QString kCheckNotDangerous = QStringLiteral("Check that the motor movement is not dangerous for the operator.");

// The last entry plus one: "EC" with it ends a written table.
constexpr qint16 kTableEnd = kCoggingTableSize;
// Entries between two steps of the progress text.
constexpr int kProgressStep = 20;
// Lines read of a file at most: the header, the entries and one too many.
constexpr int kFileLinesRead = 3 + kCoggingTableSize + 1;
constexpr qint64 kFileBytesRead = 4 * 1024 * 1024;

void fileError(const QString &text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, kErrorTitle); }

// One transfer or procedure at a time; the flag drops however the handler ends.
class BusyGuard {
public:
    // taken_ is worked out from the flag before the body raises it. If the flag was already up,
    // taken_ is false and raising it again changes nothing.
    explicit BusyGuard(bool &flag) : flag_(flag), taken_(!flag) { flag_ = true; }
    ~BusyGuard()
    {
        // Only the guard that raised the flag lowers it. A refused second click would otherwise
        // clear it while the first transfer is still running, and a third click could then start
        // another.
        if (taken_)
            flag_ = false;
    }
    bool taken() const { return taken_; }
private:
    // Held by reference, so the flag must outlive the guard; the handlers pass the page state's
    // CoggingBusy.
    bool &flag_;
    bool taken_;
};

// A table transfer: no status poll and the busy pointer, both given back however it ends.
class TransferScope {
public:
    TransferScope()
    {
        // The transfer loops call processEvents, which would otherwise deliver the poll timer's
        // events between two table commands.
        linkUi().setPollTimerEnabled(false);
        linkUi().setActiveWindowBusyPointer(true);
    }
    ~TransferScope() { end(); }
    void end()
    {
        // The handlers call end() early, before a message or dialog, and the destructor calls it
        // again; the second call must not touch the timer or the pointer.
        if (!active_)
            return;
        active_ = false;
        linkUi().setActiveWindowBusyPointer(false);
        linkUi().setPollTimerEnabled(true);
    }
private:
    bool active_ = true;
};

QString entryCommand(const char *mnemonic, int index)
{
    // The index follows the mnemonic directly, in hexadecimal and without a separator. The
    // narrowing to 16 bits loses nothing, as table indexes stop at 2047.
    return QLatin1String(mnemonic) + hexDigits(qint16(index));
}

// The drive is stopped under software control for a transfer, or the user says so; false
// when the user cancels.
bool stopUnderSoftwareControl()
{
    // Both words are read afresh, since the decision must rest on the drive's present state and
    // not on an earlier image.
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    ReadDriveValue(QStringLiteral("MS"), s.ParamMS, 0xFFFF);
    // Bit 0x40 of MS must be set and bit 0x80 of SS clear to go on without asking: MS 0x40 with SS
    // 0x00 returns at once, while MS 0x40 with SS 0x80 brings up the question.
    if ((s.ParamMS & 0x40) && !(s.ParamSS & 0x80))
        return true;
    if (MsgBox(QStringLiteral("Drive will be stopped and controlled by software.\r\nDo you want to continue ?"),
               MsgButtons::OkCancel, MsgIcon::Exclamation, QStringLiteral("Velastro"))
        != MsgOk)
        return false;
    // Reached only after OK, so a cancelled question leaves the drive as it was.
    SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));
    SendDriveCommand(QStringLiteral("AR"));
    return true;
}

} // namespace

// ---- acquisition -------------------------------------------------------------------------

void ParSetupFrmOpt::CoggingTStartBtn_Click() { runCoggingAcquisition(false); }

void ParSetupFrmOpt::LinearCoggingTStartBtn_Click() { runCoggingAcquisition(true); }

// Shared by both start buttons; linear selects the safety text and the drive command. The refusals
// come first and the safety question last, directly before the procedure starts, and every early
// return leaves before the procedure command is issued.
void ParSetupFrmOpt::runCoggingAcquisition(bool linear)
{
    Handler guard(this);
    // The table transfers use the same flag, so a click delivered while one of them processes
    // events ends here without a message.
    BusyGuard busy(state().CoggingBusy);
    if (!busy.taken())
        return;
    DriveState &s = drive();

    if (s.DriveFaulty) {
        MsgBox(kAcquisition + QStringLiteral(" cannot be performed because the drive is faulty."), MsgButtons::Ok,
               MsgIcon::Critical, kAcquisitionTitle);
        return;
    }
    if (!phasingDone()) {
        MsgBox(kAcquisition + QStringLiteral(" cannot be performed because the phasing is not OK."), MsgButtons::Ok,
               MsgIcon::Critical, kAcquisitionTitle);
        return;
    }
    if (MsgBox(QStringLiteral("Run ") + kAcquisition + QStringLiteral(" ?"), MsgButtons::OkCancel,
               MsgIcon::Information, kAcquisitionTitle)
        != MsgOk)
        return;
    // Read after the confirmation, because the drive's state may have changed while the box was
    // open.
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
    // SS needs bit 0x40 set and bit 0x80 clear: 0x40 passes, 0x00 and 0xC0 are refused. Unlike
    // stopUnderSoftwareControl, nothing is switched here; the user has to do it and start again.
    if (!(s.ParamSS & 0x40) || (s.ParamSS & 0x80)) {
        MsgBox(QStringLiteral("Please select the software control mode and then the OFF button."), MsgButtons::Ok,
               MsgIcon::Exclamation, kAcquisitionTitle);
        return;
    }
    // Only the result 1 lets the procedure go on; any other ends the handler with no further
    // message from here.
    if (CheckEnableForMotion() != 1)
        return;
    const QString middle = linear ? QStringLiteral("Check that the travel limit switches are operating correctly.\r\n")
                                  : QStringLiteral("Check that the motor shaft is free.\r\n");
    if (MsgBox(kCheckUncoupled + middle + kCheckNotDangerous, MsgButtons::OkCancel, MsgIcon::Exclamation,
               QStringLiteral("Velastro  -  Software Security"))
        != MsgOk)
        return;

    // The page's progress label is borrowed for the acquisition.
    AtuneProcMsg->setText(kAcquisition + QStringLiteral(" in progress..."));
    AtuneProcMsg->setVisible(true);
    RunDriveProcedure(linear ? QStringLiteral("CP2") : QStringLiteral("CP"), kAcquisition + QStringLiteral(" error."),
                      true, 10, 180, true);
    // Hidden before the text goes back, so the auto-tuning caption does not show at the end of an
    // acquisition. Both steps run whatever the procedure's outcome, which is not examined here.
    AtuneProcMsg->setVisible(false);
    AtuneProcMsg->setText(kAutoTuningCaption);
}

// ---- read and save -------------------------------------------------------------------------

void ParSetupFrmOpt::ReadCoggingTBtn_Click()
{
    Handler guard(this);
    State &st = state();
    BusyGuard busy(st.CoggingBusy);
    if (!busy.taken())
        return;
    DriveState &s = drive();
    // The inhibit check is reached only with a connected drive; its result 2 abandons the read
    // before the drive is asked to stop.
    if (!s.DriveConnected || CheckInhibitBeforeChange() == 2)
        return;
    if (!stopUnderSoftwareControl())
        return;

    // The table belongs to the page state and is shared with the write handler, so values left by
    // an earlier transfer are cleared first.
    st.CoggingTable.fill(0);
    {
        // The inner block limits the scope to the reading: polling and the normal pointer are back
        // before the save dialog opens.
        TransferScope transfer;
        ProgressBar1->setValue(0);
        ProgressBar1->setVisible(true);
        int percent = 0;
        for (int i = 0; i < kCoggingTableSize; ++i) {
            if (i % kProgressStep == 0) {
                // One percent is added every 20 entries: entry 0 shows 1%, entry 20 shows 2%,
                // entry 1980 shows 100%. The 2048 entries make 103 steps, so the cap holds the
                // last three at 100.
                percent = qMin(percent + 1, 100);
                CoggingTInfosTxt->setPlainText(QStringLiteral("Reading of datas from the drive: %1% made").arg(percent));
            }
            // Keeps the window painted during the long loop. It also delivers clicks, which is why
            // the busy flag must be held throughout.
            QCoreApplication::processEvents();
            ReadDriveValue(entryCommand("LC", i), st.CoggingTable[size_t(i)], 0xFFFF);
            // A table with a hole is not saved: a later write would put zeros in the drive.
            if (!s.LastReadOk) {
                // Ended before the message, so that the box does not appear under a busy pointer
                // with polling still off.
                transfer.end();
                ProgressBar1->setVisible(false);
                // When the connection itself has gone, the read ends without this message.
                if (s.DriveConnected)
                    fileError(QStringLiteral("Cogging Torque data could not be read from the drive."));
                return;
            }
            ProgressBar1->setValue(i);
        }
        transfer.end();
        ProgressBar1->setVisible(false);
    }

    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = QStringLiteral("Selection of Cogging Torque save file");
    request.filter = QStringLiteral("Cogging Torque files (*.cog)|*.cog");
    request.options = FileDialogOverwritePrompt | FileDialogPathMustExist;
    const QString path = ShowFileDialog(request);
    if (path.isEmpty())
        return;

    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(now.time(), QLocale::LongFormat);
    AtomicTextWriter file;
    // A failed open and a failed commit both fall through to the one error message below; only a
    // successful commit returns before it.
    if (file.open(path)) {
        for (const QString &line : coggingFileLines(date, peerWindows().driveIdText(), s.FirmwareVersion, st.CoggingTable))
            file.writeLine(line);
        if (file.commit())
            return;
    }
    fileError(QStringLiteral("File writing error"));
}

// ---- write from a file ---------------------------------------------------------------------

void ParSetupFrmOpt::WriteCoggingTBtn_Click()
{
    Handler guard(this);
    State &st = state();
    BusyGuard busy(st.CoggingBusy);
    if (!busy.taken())
        return;
    DriveState &s = drive();
    if (!s.DriveConnected)
        return;
    if (!stopUnderSoftwareControl())
        return;
    if (CheckInhibitBeforeChange() == 2)
        return;

    st.CoggingTable.fill(0);
    FileDialogRequest request;
    request.mode = FileDialogMode::Open;
    request.title = QStringLiteral("Selection of Cogging Torque file");
    request.filter = QStringLiteral("Cogging Torque file (*.cog)|*.cog");
    request.options = FileDialogFileMustExist | FileDialogPathMustExist;
    const QString path = ShowFileDialog(request);
    if (path.isEmpty())
        return;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fileError(QStringLiteral("File open error"));
        return;
    }
    // A file of the format is some 15 kB; what lies beyond this is never read.
    const QByteArray bytes = file.read(kFileBytesRead);
    // QFile::read gives an empty array both for an empty file and for a failure, so the error
    // state has to be asked separately.
    if (file.error() != QFileDevice::NoError) {
        fileError(QStringLiteral("File reading error"));
        return;
    }
    file.close();
    const QStringList lines = coggingLinesOf(bytes, kFileLinesRead);

    CoggingFileHeader header;
    // The header is checked before anything is stored or shown, so a file for another drive leaves
    // the details of the previous one in place.
    switch (readCoggingHeader(lines, peerWindows().driveIdText(), &header)) {
    case CoggingReadResult::Incompatible:
        fileError(QStringLiteral("Record file incompatible with the connected drive!"));
        return;
    case CoggingReadResult::HeaderIncomplete:
        fileError(QStringLiteral("Record file not valid"));
        return;
    case CoggingReadResult::ReadError:
        fileError(QStringLiteral("File reading error"));
        return;
    case CoggingReadResult::Ok:
        break;
    }
    // Kept and shown before the entries are parsed: if these are then refused, the page still
    // tells which file it was.
    st.CogFileDate = header.date;
    st.CogFileDriveType = header.driveType;
    st.CogFileVersion = header.version;
    CoggingTInfosTxt->setPlainText(CoggingTInfosTxt->toPlainText() + QStringLiteral("\nFile informations:")
                                   + QStringLiteral("\nDate of record: ") + st.CogFileDate
                                   + QStringLiteral("\nDrive type:") + st.CogFileDriveType
                                   + QStringLiteral("\nVersion of firmware:") + st.CogFileVersion);
    CoggingTInfosTxt->moveCursor(QTextCursor::End);
    CoggingTInfosTxt->ensureCursorVisible();

    // All entries are parsed before the first is sent, so a file with a bad entry does not leave
    // the drive with part of its table.
    if (readCoggingEntries(lines, &st.CoggingTable) != CoggingReadResult::Ok) {
        fileError(QStringLiteral("File reading error"));
        return;
    }

    // Begun only now, so the file dialog and the file messages run with polling on. It lasts to
    // the end of the handler unless a failed entry ends it earlier.
    TransferScope transfer;
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    int percent = 0;
    for (int i = 0; i < kCoggingTableSize; ++i) {
        QCoreApplication::processEvents();
        const qint16 entry = st.CoggingTable[size_t(i)];
        SendDriveCommand(entryCommand("EC", i) + QLatin1Char(','), hexDigits(entry));
        // The pause comes before each read-back. Over 2048 entries these pauses alone add up to
        // about 102 seconds.
        WaitSeconds(0.05f);
        // Starts out equal to the entry, so comparing the values cannot by itself reveal a failed
        // read; LastReadOk has to be tested too.
        qint16 back = entry;
        ReadDriveValue(entryCommand("LC", i), back, 0xFFFF);
        // A read-back that failed proves nothing: it counts as differing.
        if (!s.LastReadOk || back != entry) {
            // The first difference stops the transfer: earlier entries have already been sent, and
            // the closing "EC" is not.
            transfer.end();
            ProgressBar1->setVisible(false);
            fileError(QStringLiteral("File writing error"));
            return;
        }
        if (i % kProgressStep == 0) {
            // Held at 99, reached at entry 1960, because 100% is shown only after the closing
            // command.
            percent = qMin(percent + 1, 99);
            CoggingTInfosTxt->setPlainText(QStringLiteral("Writing of datas in the drive: %1% made").arg(percent));
        }
        ProgressBar1->setValue(i);
    }
    // Carries 2048, one past the last index, and is sent only once every entry has read back
    // equal.
    SendDriveCommandHex(QStringLiteral("EC"), kTableEnd);
    CoggingTInfosTxt->setPlainText(QStringLiteral("Writing of datas in the drive: 100% made"));
    ProgressBar1->setVisible(false);
}

} // namespace quorra
