#pragma once
// Random reading of a file of fixed-size records numbered from 1, for the motor files.
#include "motors/MotorFiles.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quorra {

class MotorFileReader {
public:
    MotorFileReader(const QString &path, int recordSize);

    // Ok when the file is open for reading, Missing when it does not exist, else Unreadable.
    MotorFileStatus openStatus() const { return openStatus_; }
    // Whole records in the file, and whether bytes of a further, cut record follow them.
    qint64 wholeRecords() const { return wholeRecords_; }
    bool endsInsideRecord() const { return endsInsideRecord_; }

    // Record `recordNumber` into *out. Ok; Truncated when the file does not hold the whole
    // record; Unreadable when the file is not open, the number is below 1 or the read
    // fails. *out is cleared unless the result is Ok.
    MotorFileStatus read(qint64 recordNumber, QByteArray *out);

private:
    QFile file_;
    int recordSize_;
    MotorFileStatus openStatus_ = MotorFileStatus::Unreadable;
    qint64 wholeRecords_ = 0;
    bool endsInsideRecord_ = false;
};

} // namespace quorra
