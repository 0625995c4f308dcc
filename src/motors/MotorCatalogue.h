#pragma once
// The motor catalogue "STD2Motor.dat" in the data folder: written once from the built-in
// tables when it is missing, never rewritten, and read by record number or identifier.
//
// Layout: 115-byte MotorRecord records numbered from 1. Record 1 is the header; then, without
// gaps, the 230 V group, the 400 V group, group 3 and group 4, whose sizes the header holds.
// The file written here holds the header, 40 records of 230 V motors (2 to 41) and 32 of
// 400 V motors (42 to 73); groups 3 and 4 are empty.
#include "motors/MotorCompatibility.h"
#include "motors/MotorFiles.h"
#include "motors/MotorRecord.h"

#include <QList>
#include <QString>
#include <optional>

namespace quorra {

inline constexpr qint32 kCatalogueHeaderIdentifier = 256;
inline const QString kCatalogueMarker = QStringLiteral("TV");

// The header record of the catalogue written from the built-in tables.
MotorRecord catalogueHeaderRecord();

// The bytes of the whole catalogue written from the built-in tables (73 records).
QByteArray builtInCatalogueBytes();

// Writes "STD2Motor.dat" from the built-in tables. The file appears whole or not at all: a
// failure (reason in *error) leaves no catalogue behind, so the next load writes it again.
bool WriteMotorCatalogueFile(QString *error = nullptr);

enum class CatalogueWriteResult {
    Present, // the file was there and was left untouched, whatever it holds
    Written, // the file was missing and has been written
    Failed,  // the file was missing and could not be written (reason in *error)
};
// Writes the catalogue when the data folder does not hold one.
CatalogueWriteResult ensureMotorCatalogue(QString *error = nullptr);

// The catalogue's header: its four group sizes (as 16-bit numbers) and its identifier.
struct CatalogueHeader {
    qint16 Catalogue230Count = 0;
    qint16 Catalogue400Count = 0;
    qint16 CatalogueGroup3Count = 0;
    qint16 CatalogueGroup4Count = 0;
    qint32 Identifier = -1;

    // An identifier of -1 marks an empty catalogue, of which nothing is listed.
    bool usable() const { return Identifier != -1; }
    // Record numbers of the 230 V and 400 V groups, and of groups 3 and 4.
    int firstStandardRecord() const { return 2; }
    int lastStandardRecord() const { return Catalogue230Count + Catalogue400Count + 1; }
    int firstGroup3Record() const { return Catalogue230Count + Catalogue400Count + 2; }
    int lastGroup4Record() const { return lastStandardRecord() + CatalogueGroup3Count + CatalogueGroup4Count; }

    // The header of a header record; false when a count is negative or beyond 16 bits.
    static bool fromRecord(const MotorRecord &record, CatalogueHeader *out);
};

// Reads the header. Ok, Missing, Unreadable, Truncated (the file ends before the whole
// header) or BadHeader. *out is set only when the result is Ok.
MotorFileStatus readCatalogueHeader(CatalogueHeader *out);

// Reads record `recordNumber` (the header is record 1). *out is set only when the result is
// Ok.
MotorFileStatus readCatalogueMotor(int recordNumber, MotorRecord *out);

// A catalogue motor found by identifier.
struct CatalogueMotorMatch {
    MotorFileStatus status = MotorFileStatus::Ok;
    int recordNumber = -1; // -1 when not found
    MotorRecord record;

    bool found() const { return recordNumber > 0; }
};

// The first motor record, in all four groups, whose Identifier equals `identifier`
// (records of identifier -1 are no motors and never match). The scan stops at the end of
// the file; a file shorter than its header counts gives Truncated.
CatalogueMotorMatch findCatalogueMotor(qint32 identifier);

// The catalogue motors of the motor list for a drive.
struct CatalogueListing {
    MotorFileStatus status = MotorFileStatus::Ok;
    bool headerRead = false;         // the header was read and its identifier is not -1
    CatalogueHeader header;          // valid when headerRead
    QList<MotorListRow> rows;        // in file order; kept also when the scan failed on the way
    int MotorIndexFound = -1;        // record number of the drive's motor, -1 none
    std::optional<MotorRecord> lastRecordRead; // the last catalogue record read, header included
};

// Lists the catalogue motors that suit the drive: for a sensor-coded drive the records of
// groups 3 and 4, for every other drive those of the 230 V and 400 V groups; records of
// identifier -1 are passed over. MotorIndexFound is the record of a listed motor whose
// identifier is `wantedIdentifier` (see motorIdentifierOf). A file that ends before its
// header (or whose header identifier is -1) lists nothing; one shorter than its header
// counts lists the records up to its end and gives Truncated.
CatalogueListing listCatalogueMotors(const FeedbackProfile &profile, qint32 wantedIdentifier);

} // namespace quorra
