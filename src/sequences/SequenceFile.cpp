/*
 * Converts between the bytes of a sequence file and its header and record table. ReadSequenceFile
 * gathers the bytes and hands them to ParseSequenceFile, which checks sizes before it decodes.
 * SequenceFileBytes builds the opposite image in memory and leaves the writing to its caller.
 */
#include "sequences/SequenceFile.h"

#include <QFile>
#include <QFileInfo>

namespace quorra {

SequenceFileStatus ParseSequenceFile(const QByteArray &bytes, SequenceFileContents *out)
{
    if (bytes.size() < kSequenceRecordSize)
        return SequenceFileStatus::Invalid;
    SequenceFileContents read;
    read.header = SequenceFileHeader::fromBytes(bytes.left(kSequenceRecordSize));
    const int count = read.header.Count;
    if (count > kSequenceSlots)
        return SequenceFileStatus::Invalid;
    // Record n starts at byte 32 * (n + 1), after the header, so a Count of 2 needs 96 bytes. A
    // negative Count skips both this test and the loop.
    if (count > 0 && bytes.size() < qsizetype(kSequenceRecordSize) * (count + 1))
        return SequenceFileStatus::Invalid;
    for (int n = 0; n < count; ++n)
        read.table[n] = SequenceRecord::fromBytes(bytes.mid(qsizetype(kSequenceRecordSize) * (n + 1), kSequenceRecordSize));
    *out = read;
    return SequenceFileStatus::Ok;
}

SequenceFileStatus ReadSequenceFile(const QString &path, SequenceFileContents *out)
{
    if (!QFileInfo(path).isFile())
        return SequenceFileStatus::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SequenceFileStatus::Unreadable;
    // Reads until the header and 128 records are in or the file ends.
    QByteArray bytes;
    while (bytes.size() < kSequenceFileMaxSize) {
        const QByteArray chunk = file.read(kSequenceFileMaxSize - bytes.size());
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    // An empty chunk means end of file or a failed read; only the error state tells them apart.
    if (file.error() != QFileDevice::NoError)
        return SequenceFileStatus::Unreadable;
    return ParseSequenceFile(bytes, out);
}

QByteArray SequenceFileBytes(const SequenceFileHeader &header, const SequenceRecordTable &table)
{
    QByteArray bytes = header.toBytes();
    const int count = qMin(int(header.Count), kSequenceSlots);
    for (int n = 0; n < count; ++n)
        bytes += table[n].toBytes();
    return bytes;
}

} // namespace quorra
