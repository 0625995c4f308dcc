#include "motors/MotorFileReader.h"

#include <QFileInfo>

namespace quorra {

MotorFileReader::MotorFileReader(const QString &path, int recordSize)
    : file_(path), recordSize_(recordSize)
{
    if (path.isEmpty() || recordSize <= 0)
        return;
    const QFileInfo info(path);
    if (!info.exists()) {
        openStatus_ = MotorFileStatus::Missing;
        return;
    }
    if (!info.isFile() || !file_.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file_.size();
    wholeRecords_ = size / recordSize_;
    endsInsideRecord_ = size % recordSize_ != 0;
    openStatus_ = MotorFileStatus::Ok;
}

MotorFileStatus MotorFileReader::read(qint64 recordNumber, QByteArray *out)
{
    out->clear();
    if (openStatus_ != MotorFileStatus::Ok || recordNumber < 1)
        return MotorFileStatus::Unreadable;
    if (recordNumber > wholeRecords_)
        return MotorFileStatus::Truncated;
    if (!file_.seek((recordNumber - 1) * recordSize_))
        return MotorFileStatus::Unreadable;
    QByteArray bytes = file_.read(recordSize_);
    if (bytes.size() != recordSize_)
        return file_.error() == QFileDevice::NoError ? MotorFileStatus::Truncated : MotorFileStatus::Unreadable;
    *out = std::move(bytes);
    return MotorFileStatus::Ok;
}

} // namespace quorra
