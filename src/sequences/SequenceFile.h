#pragma once
// Sequence files ("*.seq"): 32-byte records, the header first, then one record per sequence
// 0 to Count - 1. No widgets: the editor asks for the name and shows the messages.
#include "sequences/SequenceRecord.h"

#include <QByteArray>
#include <QString>

namespace quorra {

// What a sequence file holds: its header and the table with records 0 to Count - 1 from the
// file and every other record zero (undefined).
struct SequenceFileContents {
    SequenceFileHeader header;
    SequenceRecordTable table{};
};

enum class SequenceFileStatus {
    Ok,
    Unreadable,   // the file cannot be opened or read (also: it does not exist)
    Invalid,      // shorter than its header, a Count above 128, or cut before its records
};

// The largest file the reader needs to look at: the header and 128 records. What follows is
// never read.
constexpr int kSequenceFileMaxSize = kSequenceRecordSize * (kSequenceSlots + 1);

// Reads the file's bytes as a sequence file. Count 0 or below gives an empty table; bytes
// after the Count records are ignored; title, mark and blank field are taken as they are.
// On anything but Ok, *out is left as it was.
SequenceFileStatus ParseSequenceFile(const QByteArray &bytes, SequenceFileContents *out);

// Opens and reads `path` (never creating it), then parses it.
SequenceFileStatus ReadSequenceFile(const QString &path, SequenceFileContents *out);

// The file image: the header, then records 0 to header.Count - 1 (none for a Count of 0 or
// below; at most 128).
QByteArray SequenceFileBytes(const SequenceFileHeader &header, const SequenceRecordTable &table);

} // namespace quorra
