#pragma once
// Lines of parameter files and the application / field-bus group that drives of type code 2
// carry beside their other parameters: writing one "mnemonic + hexadecimal value" line,
// writing, storing and sending the group.
//
// Every line writer here obeys drive().ParamFileStatus: while it is not 0 nothing is
// written. The first write that fails shows "Error # 57 : File access failed." (title
// "Error") and sets the status to 2, so the rest of the file is skipped.
#include <QString>
#include <QtGlobal>

namespace quorra {

class AtomicTextWriter;

// What became of one value handed to a store (or of one parameter-file line).
enum class ParamStoreResult {
    Stored,      // a cell took the value
    Skipped,     // a line that is written for the drive's sake and not read back
    NotTaken,    // nobody stores this mnemonic: ParamFileStatus is 2
    OutOfRange,  // the value does not fit its cell; nothing stored, ParamFileStatus is 1
};

// The error number shown with "File access failed." for a write that failed.
inline constexpr int kFileWriteErrorNumber = 57;
// The error number of a value that does not fit its cell (the loader shows it).
inline constexpr int kOverflowErrorNumber = 6;

// Writes `text` as one line (CR LF) unless ParamFileStatus is not 0. False when nothing
// was written.
bool WriteParameterFileLine(AtomicTextWriter &stream, const QString &text);

// The label immediately followed by the value in upper-case hexadecimal without leading
// zeros; a negative value as its two's complement at its own width ("FFFF" for a 16-bit
// -1, "FFFFFFFF" for a 32-bit -1). Pass the cell itself so its width is kept.
void WriteHexLine(AtomicTextWriter &stream, const QString &label, qint16 value);
void WriteHexLine(AtomicTextWriter &stream, const QString &label, qint32 value);
template <typename T> void WriteHexLine(AtomicTextWriter &, const QString &, T) = delete;

// The group's lines: KS TS TB KR PX PY ME SP ET BM FT FL (ME carries AppGroupME).
void WriteParameterGroupToFile(AtomicTextWriter &stream);

// Stores a value read from a file for one of KS TS TB KR PX PY ME ET BM FT FL TR KF RF VF
// (exact, case-sensitive): ParamFileStatus becomes 0, or 2 for any other mnemonic. TS, TB,
// PX and PY take 16-bit numbers; a value outside -32768..32767 is refused (OutOfRange).
// ME, TR and VF go to the group's own cells AppGroupME, AppGroupTR and AppGroupVF.
ParamStoreResult StoreParameterFromFile(const QString &mnemonic, qint32 value);

// Sends the group from the image through the stopped-drive sender: KS KR TS TB; PX from
// firmware 41; PY ME SP ET BM FT FL from firmware 89. Results are not tested;
// DriveRunningError passes through when RaiseErrorIfRunning is set.
void SendParameterGroupToDrive();

} // namespace quorra
