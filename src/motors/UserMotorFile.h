#pragma once
// The user-motor file "UserMotor.dat" in the data folder: 111-byte UserMotorRecord records
// numbered from 1, no header. A record whose Identifier is -1 is a deleted or empty record:
// readers pass over it and it keeps its record number. A missing file is no error: it
// simply holds no user motors.
#include "motors/MotorCompatibility.h"
#include "motors/MotorFiles.h"
#include "motors/UserMotorRecord.h"

#include <QList>
#include <QString>
#include <optional>

namespace quorra {

// Every whole record of the file in order, deleted ones included. Ok, Missing (no
// records), Unreadable (none kept) or Truncated (the file ends inside a record; the whole
// records before it are kept).
struct UserMotorFileContent {
    MotorFileStatus status = MotorFileStatus::Ok;
    QList<UserMotorRecord> records;
};
UserMotorFileContent readUserMotorFile();

// Reads record `recordNumber`. *out is set only when the result is Ok.
MotorFileStatus readUserMotor(int recordNumber, UserMotorRecord *out);

// A user motor found by identifier.
struct UserMotorMatch {
    MotorFileStatus status = MotorFileStatus::Ok;
    int recordNumber = -1; // -1 when not found
    UserMotorRecord record;

    bool found() const { return recordNumber > 0; }
};
// The first record whose Identifier equals `identifier` (-1 never matches).
UserMotorMatch findUserMotor(qint32 identifier);

// The user motors of the motor list.
struct UserMotorListing {
    MotorFileStatus status = MotorFileStatus::Ok;
    QList<MotorListRow> rows;      // in file order
    int MotorIndexFound = -1;      // record number of the drive's motor, -1 none
    int recordsRead = 0;           // whole records read, deleted ones included
    std::optional<UserMotorRecord> lastRecordRead;
};

// The user motors that suit the drive (same rule as the catalogue, on each record's
// SensorCode); deleted records (negative identifier) are passed over. MotorIndexFound is
// the record of a listed motor whose identifier is `wantedIdentifier`.
UserMotorListing listUserMotors(const FeedbackProfile &profile, qint32 wantedIdentifier);

// Every user motor whose identifier is 0 or more, without filter; recordsRead is the
// number of records in the file (the user-motor count).
UserMotorListing listAllUserMotors();

// Writes `record` as record `recordNumber`, either over an existing record or as the new
// last one (number = records + 1); the file is created for record 1. A number beyond that
// would leave records of zero bytes in between and is refused. The file is replaced whole,
// so a failure leaves it as it was.
bool writeUserMotor(int recordNumber, const UserMotorRecord &record, QString *error = nullptr);

enum class UserMotorDeleteResult {
    Deleted,      // the record is gone; the records after it moved up by one
    NoSuchRecord, // the file holds no record of that number; nothing changed
    Failed,       // the file could not be read or rewritten; nothing changed (reason in *error)
};
// Removes record `recordNumber`: the other records, in order, replace the file whole through
// the same writer as writeUserMotor (so a file that writer refuses, a read-only one say, is
// refused here too and left as it was). Bytes of a cut last record are carried over
// unchanged. A "UserMotorTmp.dat" left by an earlier program is removed.
UserMotorDeleteResult deleteUserMotor(int recordNumber, QString *error = nullptr);

} // namespace quorra
