#pragma once
// The cogging-torque table file "*.cog": a text file of CR LF lines,
//   "Date: " + date and time of saving
//   "Drive type: " + the drive model text of the status window
//   "Software version: " + the firmware version as a file number
//   2048 entry lines, entry 0 first, each a file number.
// A file number is written in decimal, with one leading blank when it is not negative (a
// minus sign otherwise) and one blank after it: " 231 ", "-15 ".
//
// The reader checks the header against the connected drive's model text first
// (readCoggingHeader), then reads the entries (readCoggingEntries), so that the window can
// show the file's header between the two. No widget here.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace quorra {

inline constexpr int kCoggingTableSize = 2048;
using CoggingTableData = std::array<qint16, kCoggingTableSize>;

struct CoggingFileHeader {
    QString date;        // the text after "Date: "
    QString driveType;   // the text after "Drive type: "
    QString version;     // the text after "Software version: "
};

// " 231 ", "-15 ".
QString coggingFileNumber(qint64 value);

// The 2051 lines of a file (without line ends).
QStringList coggingFileLines(const QString &dateText, const QString &driveIdText, qint32 firmwareVersion,
                             const CoggingTableData &table);

// The lines of a file's bytes: a line ends at CR LF, CR or LF; a last line end opens no
// further line. Reading stops after maxLines lines (the rest is not split).
QStringList coggingLinesOf(const QByteArray &bytes, int maxLines);

enum class CoggingReadResult {
    Ok,
    Incompatible,       // "Record file incompatible with the connected drive!"
    HeaderIncomplete,   // "Record file not valid"
    ReadError,          // "File reading error"
};

// The header of `lines` against the connected drive's model text. Fills `header` with what
// the labels give (a missing label leaves its text empty).
CoggingReadResult readCoggingHeader(const QStringList &lines, const QString &driveIdText,
                                    CoggingFileHeader *header);

// The entries from line 4 on: entry k is the number at the start of line k + 4, rounded
// half to even; a line without a number gives 0; fewer than 2048 lines leave the rest 0.
// ReadError for a value outside -32768..32767, for more than 2048 entry lines and for a file
// that ends after its header. `table` is written only when the result is Ok.
CoggingReadResult readCoggingEntries(const QStringList &lines, CoggingTableData *table);

} // namespace quorra
