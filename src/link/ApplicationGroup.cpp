/*
 * Moves one group of drive parameters between the shared drive() image, a parameter file and the
 * drive itself. Three tables pair each mnemonic with a pointer to its cell, and one loop per
 * direction walks its own table, so order and membership can differ between writing, storing and
 * sending. File writing and storing report through ParamFileStatus, which must be 0 before the
 * first line is written. Sending ignores that status and leaves the stopped-drive test to the
 * command layer.
 */
#include "link/ApplicationGroup.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/FirmwareVersions.h"
#include "link/ProcedureRunner.h"
#include "platform/AtomicFile.h"
#include "platform/Numbers.h"

#include <type_traits>
#include <variant>

namespace quorra {

namespace {

using Field16 = qint16 DriveState::*;
using Field32 = qint32 DriveState::*;
using Field = std::variant<Field16, Field32>;

// The variant keeps the cell's width in its type, so std::visit later picks the 16-bit or 32-bit
// overload without a separate width flag.
struct GroupLine {
    const char *mnemonic;
    Field field;
};

// The group as it stands in a file.
const GroupLine kFileOrder[] = {
    {"KS", &DriveState::ParamKS}, {"TS", &DriveState::ParamTS},    {"TB", &DriveState::ParamTB},
    {"KR", &DriveState::ParamKR}, {"PX", &DriveState::ParamPX},    {"PY", &DriveState::ParamPY},
    {"ME", &DriveState::AppGroupME}, {"SP", &DriveState::ParamSP}, {"ET", &DriveState::ParamET},
    {"BM", &DriveState::ParamBM}, {"FT", &DriveState::ParamFT},    {"FL", &DriveState::ParamFL},
};

// What the store takes, in the order it compares; `narrow` cells take 16-bit numbers
// whatever the width of the cell.
struct StoreEntry {
    const char *mnemonic;
    Field field;
    bool narrow;
};

// SP has no entry here although it is written and sent, so a value for it ends as NotTaken.
const StoreEntry kStoreOrder[] = {
    {"KS", &DriveState::ParamKS, false},    {"TS", &DriveState::ParamTS, true},
    {"TB", &DriveState::ParamTB, true},     {"KR", &DriveState::ParamKR, false},
    {"PX", &DriveState::ParamPX, true},     {"PY", &DriveState::ParamPY, true},
    {"ME", &DriveState::AppGroupME, false}, {"ET", &DriveState::ParamET, false},
    {"BM", &DriveState::ParamBM, false},    {"FT", &DriveState::ParamFT, false},
    {"FL", &DriveState::ParamFL, false},    {"TR", &DriveState::AppGroupTR, false},
    {"KF", &DriveState::ParamKF, false},    {"RF", &DriveState::ParamRF, false},
    {"VF", &DriveState::AppGroupVF, false},
};

// The group on the wire, with the firmware version from which each is sent.
struct SendEntry {
    const char *mnemonic;
    Field field;
    qint32 fromFirmware;
};

const SendEntry kSendOrder[] = {
    {"KS", &DriveState::ParamKS, 0},     {"KR", &DriveState::ParamKR, 0},
    {"TS", &DriveState::ParamTS, 0},     {"TB", &DriveState::ParamTB, 0},
    {"PX", &DriveState::ParamPX, Firmware::kFirmwareBusConfigurationWord},
    {"PY", &DriveState::ParamPY, Firmware::kFirmwareBusGroupWords},
    {"ME", &DriveState::AppGroupME, Firmware::kFirmwareBusGroupWords},
    {"SP", &DriveState::ParamSP, Firmware::kFirmwareBusGroupWords},
    {"ET", &DriveState::ParamET, Firmware::kFirmwareBusGroupWords},
    {"BM", &DriveState::ParamBM, Firmware::kFirmwareBusGroupWords},
    {"FT", &DriveState::ParamFT, Firmware::kFirmwareBusGroupWords},
    {"FL", &DriveState::ParamFL, Firmware::kFirmwareBusGroupWords},
};

bool streamFailed(const AtomicTextWriter &stream)
{
    return !stream.isOpen() || !stream.errorString().isEmpty();
}

} // namespace

bool WriteParameterFileLine(AtomicTextWriter &stream, const QString &text)
{
    DriveState &s = drive();
    if (s.ParamFileStatus != 0)
        return false;
    if (!streamFailed(stream))
        stream.writeLine(text);
    // Tested again after the write, so a stream that was already bad and a write that has just
    // failed end in the same error box. The status set below makes later calls return at the top,
    // which keeps the box from showing once per line.
    if (streamFailed(stream)) {
        ShowErrorBox(QStringLiteral("File access failed."), kFileWriteErrorNumber);
        s.ParamFileStatus = 2;
        return false;
    }
    return true;
}

void WriteHexLine(AtomicTextWriter &stream, const QString &label, qint16 value)
{
    if (drive().ParamFileStatus == 0)
        WriteParameterFileLine(stream, label + hexDigits(value));
}

void WriteHexLine(AtomicTextWriter &stream, const QString &label, qint32 value)
{
    if (drive().ParamFileStatus == 0)
        WriteParameterFileLine(stream, label + hexDigits(value));
}

void WriteParameterGroupToFile(AtomicTextWriter &stream)
{
    DriveState &s = drive();
    for (const GroupLine &line : kFileOrder) {
        const QString label = QLatin1String(line.mnemonic);
        std::visit([&](auto member) { WriteHexLine(stream, label, s.*member); }, line.field);
    }
}

ParamStoreResult StoreParameterFromFile(const QString &mnemonic, qint32 value)
{
    DriveState &s = drive();
    // Each call clears the status left by the one before, so a caller has to look at the outcome
    // after every value.
    s.ParamFileStatus = 0;
    for (const StoreEntry &entry : kStoreOrder) {
        if (mnemonic != QLatin1String(entry.mnemonic))
            continue;
        // Tested before the cast below, which would otherwise wrap in a 16-bit cell: 40000 would
        // be stored as -25536.
        if (entry.narrow && (value < -32768 || value > 32767)) {
            s.ParamFileStatus = 1;
            return ParamStoreResult::OutOfRange;
        }
        std::visit([&](auto member) { s.*member = static_cast<std::remove_reference_t<decltype(s.*member)>>(value); },
                   entry.field);
        return ParamStoreResult::Stored;
    }
    s.ParamFileStatus = 2;
    return ParamStoreResult::NotTaken;
}

void SendParameterGroupToDrive()
{
    DriveState &s = drive();
    for (const SendEntry &entry : kSendOrder) {
        // With the limits 41 and 89, firmware 50 gets KS, KR, TS, TB and PX, and the rest are
        // passed over.
        if (s.FirmwareVersion < entry.fromFirmware)
            continue;
        const QString mnemonic = QLatin1String(entry.mnemonic);
        // The drive's state is tested anew for each entry. A refused or failed send does not end
        // the loop, but a DriveRunningError does, and the values sent before it stay sent.
        std::visit([&](auto member) { SendDriveCommandHexIfStopped(mnemonic, s.*member); }, entry.field);
    }
}

} // namespace quorra
