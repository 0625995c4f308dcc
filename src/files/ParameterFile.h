#pragma once
// Parameter files (*.par): the text form of the parameter image. A file is five ";" comment
// lines, then one line per parameter: the mnemonic followed at once by its value in
// upper-case hexadecimal ("VE281", "PMFFFFAAAA"; the indexed mnemonics with a comma:
// "KZ1,1F", "TM2,0"), plus a few command lines ("IP8", "MU", "FE") that are written for the
// drive and skipped when read. The lines come in an order fixed by the drive's family, type
// code and firmware version.
//
// Writing and reading share drive().ParamFileStatus: the caller sets it to 0 when a file
// operation begins; the line writers write nothing while it is not 0.
#include "link/ApplicationGroup.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

namespace quorra {

// The hexadecimal digits of a value text: either case, blanks ignored, up to the first
// other character.
struct HexDigits {
    quint64 value = 0;        // the value, kept until it passes 32 bits
    quint32 low32 = 0;        // the last eight digits
    int count = 0;
    bool beyond32Bits = false;
};
HexDigits readHexDigits(QStringView text);

class AtomicTextWriter;

// ---- writing ---------------------------------------------------------------------------

// The texts of the header that come from the windows: the drive identification of the
// status window (DriveID), the software version of the hardware-option window
// (SoftVersionTLab) and the motor of the setup window (GISMMotorIdLab).
struct ParameterFileHeader {
    QString createdOn;       // see ParameterFileDateText
    QString driveId;
    QString softwareVersion;
    QString motorId;
};

// The date and time of the first header line, in the system's short date format followed by
// the time with seconds.
QString ParameterFileDateText(const QDateTime &when);

// The five comment lines. False when the file could not be written.
bool WriteParameterFileHeader(AtomicTextWriter &stream, const ParameterFileHeader &header);

// Every parameter line of the image, after the header. Refreshes the drive identity first.
// A write failure shows "File access failed." and sets ParamFileStatus to 2.
void WriteParameterLines(AtomicTextWriter &stream);

// The line `mnemonicIfSet + argumentIfSet` when (mask And ParamSS) is not 0, else
// `mnemonicIfClear + argumentIfClear`.
void WriteStatusChoiceLine(AtomicTextWriter &stream, qint16 mask, const QString &mnemonicIfSet,
                           const QString &argumentIfSet, const QString &mnemonicIfClear,
                           const QString &argumentIfClear);
// The line made of the mnemonic alone when (mask And ParamSS) is not 0; else nothing.
void WriteStatusBitLine(AtomicTextWriter &stream, qint16 mask, const QString &mnemonic);

// The same choices made on LoadedFileSS and sent to the drive through the stopped-drive
// sender (results not passed on; DriveRunningError passes through).
void SendStatusChoiceCommand(qint16 mask, const QString &mnemonicIfSet, const QString &argumentIfSet,
                             const QString &mnemonicIfClear, const QString &argumentIfClear);
void SendStatusBitCommand(qint16 mask, const QString &mnemonic);

// The positioner application group's lines (written inside WriteParameterLines for
// positioners).
void WriteApplicationGroupLines(AtomicTextWriter &stream);

// ---- reading ---------------------------------------------------------------------------

// Applies one parameter line (without its line end) to the image. A line of fewer than two
// characters, or one whose mnemonic nothing stores, sets ParamFileStatus to 2 (NotTaken); a
// value that does not fit its cell, or that has more than 32 bits, changes nothing and sets
// ParamFileStatus to 1 (OutOfRange; the loader shows the error box with
// kOverflowErrorNumber). A line never changes more than the one cell it names.
ParamStoreResult ApplyParameterLine(const QString &line);

// Stores a value whose mnemonic ApplyParameterLine does not handle itself: the positioner
// application group first, then, on a drive of type code 2, the field-bus group.
ParamStoreResult StoreSecondaryParameter(const QString &mnemonic, qint32 value);

// The positioner application group's own mnemonics (exact match); anything else sets
// ParamFileStatus to 2 and stores nothing. "PY" takes only 16-bit numbers.
ParamStoreResult StoreApplicationParameter(const QString &mnemonic, qint32 value);

// The lines of a text file, without their line ends (CR LF or LF). False when the file
// cannot be read.
bool ReadParameterFileLines(const QString &path, QStringList *lines);

// True for a line that is applied: neither empty nor a ";" comment.
bool IsParameterLine(const QString &line);

// Applies every parameter line, in order, whatever ParamFileStatus becomes (the reading of
// an offline set: a line nobody takes is passed over). Returns the number of lines that
// were not stored (skipped command lines excluded).
int ApplyParameterLines(const QStringList &lines);

// ---- offline sets ------------------------------------------------------------------------

struct OfflineParameterSet {
    const char *caption;   // the offline menu's item
    const char *fileName;  // in the data folder
};

// The thirteen sets, in menu order (mnuExtrasTypeVarSimul index 0-12).
const std::array<OfflineParameterSet, 13> &offlineParameterSets();

} // namespace quorra
