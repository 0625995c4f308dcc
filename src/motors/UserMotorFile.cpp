#include "motors/UserMotorFile.h"

#include "motors/MotorFileReader.h"
#include "platform/AtomicFile.h"
#include "platform/RecordFile.h"

#include <QFile>
#include <QFileInfo>

namespace quorra {

namespace {

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

MotorFileStatus readRecord(MotorFileReader &reader, int recordNumber, UserMotorRecord *out)
{
    QByteArray bytes;
    const MotorFileStatus st = reader.read(recordNumber, &bytes);
    if (st != MotorFileStatus::Ok)
        return st;
    return UserMotorRecord::fromBytes(bytes, out) ? MotorFileStatus::Ok : MotorFileStatus::Unreadable;
}

// Reads the records one after another, calling visit(record, number) for each.
template <typename Visit>
MotorFileStatus forEachUserMotor(Visit visit)
{
    MotorFileReader reader(userMotorFilePath(), UserMotorRecord::RecordSize);
    if (reader.openStatus() != MotorFileStatus::Ok)
        return reader.openStatus();
    for (qint64 n = 1; n <= reader.wholeRecords(); ++n) {
        UserMotorRecord m;
        const MotorFileStatus st = readRecord(reader, static_cast<int>(n), &m);
        if (st != MotorFileStatus::Ok)
            return st;
        if (!visit(m, static_cast<int>(n)))
            return MotorFileStatus::Ok;
    }
    return reader.endsInsideRecord() ? MotorFileStatus::Truncated : MotorFileStatus::Ok;
}

} // namespace

UserMotorFileContent readUserMotorFile()
{
    UserMotorFileContent content;
    content.status = forEachUserMotor([&](const UserMotorRecord &m, int) {
        content.records.append(m);
        return true;
    });
    if (content.status == MotorFileStatus::Unreadable)
        content.records.clear();
    return content;
}

MotorFileStatus readUserMotor(int recordNumber, UserMotorRecord *out)
{
    MotorFileReader reader(userMotorFilePath(), UserMotorRecord::RecordSize);
    if (reader.openStatus() != MotorFileStatus::Ok)
        return reader.openStatus();
    return readRecord(reader, recordNumber, out);
}

UserMotorMatch findUserMotor(qint32 identifier)
{
    UserMotorMatch match;
    if (identifier == -1) {
        match.status = QFileInfo::exists(userMotorFilePath()) ? MotorFileStatus::Ok : MotorFileStatus::Missing;
        return match;
    }
    match.status = forEachUserMotor([&](const UserMotorRecord &m, int n) {
        if (m.Identifier != identifier)
            return true;
        match.recordNumber = n;
        match.record = m;
        return false;
    });
    return match;
}

UserMotorListing listUserMotors(const FeedbackProfile &profile, qint32 wantedIdentifier)
{
    UserMotorListing listing;
    listing.status = forEachUserMotor([&](const UserMotorRecord &m, int n) {
        ++listing.recordsRead;
        listing.lastRecordRead = m;
        if (m.Identifier < 0 || !motorSuitsDrive(m.SensorCode, profile))
            return true;
        listing.rows.append({motorListText(m.Maker, m.Model), n, m.Identifier});
        if (m.Identifier == wantedIdentifier)
            listing.MotorIndexFound = n;
        return true;
    });
    return listing;
}

UserMotorListing listAllUserMotors()
{
    UserMotorListing listing;
    listing.status = forEachUserMotor([&](const UserMotorRecord &m, int n) {
        ++listing.recordsRead;
        listing.lastRecordRead = m;
        if (m.Identifier >= 0)
            listing.rows.append({motorListText(m.Maker, m.Model), n, m.Identifier});
        return true;
    });
    return listing;
}

bool writeUserMotor(int recordNumber, const UserMotorRecord &record, QString *error)
{
    const QString path = userMotorFilePath();
    if (path.isEmpty())
        return fail(error, QStringLiteral("No data folder is set."));
    const qint64 count = RecordFile::recordCount(path, UserMotorRecord::RecordSize);
    if (recordNumber < 1 || recordNumber > count + 1)
        return fail(error, QStringLiteral("Record %1 is not in %2 nor its next record.").arg(recordNumber).arg(path));
    return RecordFile::writeRecord(path, recordNumber, record.toBytes(), error);
}

UserMotorDeleteResult deleteUserMotor(int recordNumber, QString *error)
{
    const QString path = userMotorFilePath();
    if (path.isEmpty()) {
        fail(error, QStringLiteral("No data folder is set."));
        return UserMotorDeleteResult::Failed;
    }
    // A scratch copy left behind by an earlier program that was stopped in a deletion.
    const QString oldScratch = userMotorTmpFilePath();
    if (QFileInfo(oldScratch).isFile())
        QFile::remove(oldScratch);

    const QFileInfo info(path);
    if (!info.exists())
        return UserMotorDeleteResult::NoSuchRecord;
    if (!info.isFile()) {
        fail(error, QStringLiteral("%1 is not a file.").arg(path));
        return UserMotorDeleteResult::Failed;
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        fail(error, source.errorString());
        return UserMotorDeleteResult::Failed;
    }
    const QByteArray content = source.readAll();
    if (content.size() != source.size()) {
        fail(error, QStringLiteral("Cannot read %1.").arg(path));
        return UserMotorDeleteResult::Failed;
    }
    source.close();
    const qint64 count = content.size() / UserMotorRecord::RecordSize;
    if (recordNumber < 1 || recordNumber > count)
        return UserMotorDeleteResult::NoSuchRecord;

    // The other records in order, through the same writer as every other write of the file.
    const qsizetype cut = static_cast<qsizetype>(recordNumber - 1) * UserMotorRecord::RecordSize;
    const QByteArray kept = content.left(cut) + content.mid(cut + UserMotorRecord::RecordSize);
    if (!writeFileAtomically(path, kept, error))
        return UserMotorDeleteResult::Failed;
    return UserMotorDeleteResult::Deleted;
}

} // namespace quorra
