#include "motors/MotorCatalogue.h"

#include "motors/MotorFileReader.h"
#include "motors/MotorTables.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>

#include <limits>

namespace quorra {

namespace {

bool fitsCount(qint32 v) { return v >= 0 && v <= std::numeric_limits<qint16>::max(); }

// Reads one catalogue record through an open reader.
MotorFileStatus readMotor(MotorFileReader &reader, int recordNumber, MotorRecord *out)
{
    QByteArray bytes;
    const MotorFileStatus st = reader.read(recordNumber, &bytes);
    if (st != MotorFileStatus::Ok)
        return st;
    return MotorRecord::fromBytes(bytes, out) ? MotorFileStatus::Ok : MotorFileStatus::Unreadable;
}

// Opens the catalogue and reads its header; the reader stays open for the motor records.
MotorFileStatus openWithHeader(MotorFileReader &reader, CatalogueHeader *header, MotorRecord *headerRecord)
{
    if (reader.openStatus() != MotorFileStatus::Ok)
        return reader.openStatus();
    MotorRecord record;
    const MotorFileStatus st = readMotor(reader, 1, &record);
    if (st != MotorFileStatus::Ok)
        return st;
    if (headerRecord)
        *headerRecord = record;
    return CatalogueHeader::fromRecord(record, header) ? MotorFileStatus::Ok : MotorFileStatus::BadHeader;
}

} // namespace

MotorRecord catalogueHeaderRecord()
{
    MotorRecord h;
    h.Identifier = kCatalogueHeaderIdentifier;
    h.Maker = fixedWidthText(kCatalogueMaker, MotorRecord::MakerWidth);
    h.Model = fixedWidthText(kCatalogueMarker, MotorRecord::ModelWidth);
    h.PolePairs = kMotorTable230Count;
    h.PhaseOrder = kMotorTable400Count;
    h.SensorCode = 0;
    h.HESOffset = 0;
    // Sample motor values; no reader uses them.
    h.MaxSpeed = 3000;
    h.RatedSpeed = 3000;
    h.PeakCurrent = 10.0f;
    h.StallCurrent = 3.3f;
    h.TorqueConstant = 0.6f;
    h.Inertia = 0.5f;
    h.Inductance = 12.0f;
    return h;
}

QByteArray builtInCatalogueBytes()
{
    const QList<MotorRecord> table230 = Fill230VMotorTable();
    const QList<MotorRecord> table400 = Fill400VMotorTable();
    QByteArray bytes = catalogueHeaderRecord().toBytes();
    bytes.reserve(static_cast<qsizetype>(1 + table230.size() + table400.size()) * MotorRecord::RecordSize);
    for (const MotorRecord &m : table230)
        bytes += m.toBytes();
    for (const MotorRecord &m : table400)
        bytes += m.toBytes();
    return bytes;
}

bool WriteMotorCatalogueFile(QString *error)
{
    const QString path = motorCatalogueFilePath();
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("No data folder is set.");
        return false;
    }
    return writeFileAtomically(path, builtInCatalogueBytes(), error);
}

CatalogueWriteResult ensureMotorCatalogue(QString *error)
{
    const QString path = motorCatalogueFilePath();
    if (!path.isEmpty() && QFileInfo::exists(path))
        return CatalogueWriteResult::Present;
    return WriteMotorCatalogueFile(error) ? CatalogueWriteResult::Written : CatalogueWriteResult::Failed;
}

bool CatalogueHeader::fromRecord(const MotorRecord &record, CatalogueHeader *out)
{
    if (!fitsCount(record.PolePairs) || !fitsCount(record.PhaseOrder) || !fitsCount(record.SensorCode)
        || !fitsCount(record.HESOffset))
        return false;
    out->Catalogue230Count = static_cast<qint16>(record.PolePairs);
    out->Catalogue400Count = static_cast<qint16>(record.PhaseOrder);
    out->CatalogueGroup3Count = record.SensorCode;
    out->CatalogueGroup4Count = static_cast<qint16>(record.HESOffset);
    out->Identifier = record.Identifier;
    return true;
}

MotorFileStatus readCatalogueHeader(CatalogueHeader *out)
{
    MotorFileReader reader(motorCatalogueFilePath(), MotorRecord::RecordSize);
    CatalogueHeader header;
    const MotorFileStatus st = openWithHeader(reader, &header, nullptr);
    if (st == MotorFileStatus::Ok)
        *out = header;
    return st;
}

MotorFileStatus readCatalogueMotor(int recordNumber, MotorRecord *out)
{
    MotorFileReader reader(motorCatalogueFilePath(), MotorRecord::RecordSize);
    if (reader.openStatus() != MotorFileStatus::Ok)
        return reader.openStatus();
    return readMotor(reader, recordNumber, out);
}

CatalogueMotorMatch findCatalogueMotor(qint32 identifier)
{
    CatalogueMotorMatch match;
    MotorFileReader reader(motorCatalogueFilePath(), MotorRecord::RecordSize);
    CatalogueHeader header;
    match.status = openWithHeader(reader, &header, nullptr);
    if (match.status != MotorFileStatus::Ok || identifier == -1)
        return match;
    for (int n = header.firstStandardRecord(); n <= header.lastGroup4Record(); ++n) {
        MotorRecord m;
        match.status = readMotor(reader, n, &m);
        if (match.status != MotorFileStatus::Ok)
            return match;
        if (m.Identifier == identifier) {
            match.recordNumber = n;
            match.record = m;
            return match;
        }
    }
    return match;
}

CatalogueListing listCatalogueMotors(const FeedbackProfile &profile, qint32 wantedIdentifier)
{
    CatalogueListing listing;
    MotorFileReader reader(motorCatalogueFilePath(), MotorRecord::RecordSize);
    CatalogueHeader header;
    MotorRecord headerRecord;
    listing.status = openWithHeader(reader, &header, &headerRecord);
    if (listing.status == MotorFileStatus::Ok || listing.status == MotorFileStatus::BadHeader)
        listing.lastRecordRead = headerRecord;
    if (listing.status != MotorFileStatus::Ok || !header.usable())
        return listing;
    listing.headerRead = true;
    listing.header = header;

    const bool sensorCoded = feedbackKindOf(profile) == FeedbackKind::SensorCoded;
    const int first = sensorCoded ? header.firstGroup3Record() : header.firstStandardRecord();
    const int last = sensorCoded ? header.lastGroup4Record() : header.lastStandardRecord();
    for (int n = first; n <= last; ++n) {
        MotorRecord m;
        listing.status = readMotor(reader, n, &m);
        if (listing.status != MotorFileStatus::Ok)
            break;
        listing.lastRecordRead = m;
        if (m.Identifier == -1 || !motorSuitsDrive(m.SensorCode, profile))
            continue;
        listing.rows.append({motorListText(m.Maker, m.Model), n, m.Identifier});
        if (m.Identifier == wantedIdentifier)
            listing.MotorIndexFound = n;
    }
    return listing;
}

} // namespace quorra
