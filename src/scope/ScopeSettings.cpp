/*
 * Turns the settings record into bytes and back. Both directions must handle the fields in the
 * same order, three 4-byte colours and then the 2-byte flag.
 */
#include "scope/ScopeSettings.h"

#include "platform/RecordFile.h"

namespace quorra {

bool readScopeSettings(const QString &path, ScopeSettingsRecord *out)
{
    QByteArray bytes;
    if (!RecordFile::readRecord(path, 1, kScopeSettingsRecordSize, &bytes))
        return false;
    RecordReader r(bytes);
    // Filled locally first, so a failed read leaves *out as it was.
    ScopeSettingsRecord rec;
    for (quint32 &c : rec.colours)
        c = r.getU32();
    rec.whiteScreen = r.getI16();
    if (!r.ok())
        return false;
    *out = rec;
    return true;
}

bool writeScopeSettings(const QString &path, const ScopeSettingsRecord &record)
{
    RecordWriter w;
    for (quint32 c : record.colours)
        w.putU32(c);
    w.putI16(record.whiteScreen);
    return RecordFile::writeRecord(path, 1, w.bytes());
}

} // namespace quorra
