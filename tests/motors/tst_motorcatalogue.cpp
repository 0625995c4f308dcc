/*
 * Checks writing, listing and searching of the fixed-record motor catalogue STD2Motor.dat inside a
 * temporary data folder. Record 1 is a header in the layout of a motor, whose count fields say how
 * many records of four consecutive groups follow, so motors start at record 2. A test either lets
 * ensureMotorCatalogue write the built-in catalogue or installs bytes of its own, then compares
 * the readers' results with the expected records or the raw file. Listing selects rows by the
 * drive's feedback profile, while findCatalogueMotor goes by identifier alone.
 */
#include "MotorTestSupport.h"

#include "motors/MotorCatalogue.h"
#include "motors/MotorTables.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace quorra;
using namespace motortest;
using namespace testfiles;

// QFETCH and addColumn pass the profile through QVariant, which needs the type known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(quorra::FeedbackProfile)

namespace {

// Records lie back to back, so record n starts at byte (n - 1) * kRec; record 2, the first motor,
// starts at 115.
constexpr int kRec = MotorRecord::RecordSize;

// Sets just the fields that listing and searching depend on; the rest keep the defaults of
// MotorRecord. The texts are brought to full width here, so a record compares equal after a round
// trip through the file.
MotorRecord motor(qint32 identifier, qint16 sensorCode, const QString &model)
{
    MotorRecord m;
    m.Identifier = identifier;
    m.SensorCode = sensorCode;
    m.Maker = fixedWidthText(QStringLiteral("Trevana"), MotorRecord::MakerWidth);
    m.Model = fixedWidthText(model, MotorRecord::ModelWidth);
    return m;
}

// Builds record 1. It has no layout of its own: the four group counts sit in fields that hold
// motor data in the other records, which is why the assignments look unrelated to their targets.
// 256 is the identifier of the built-in header.
MotorRecord header(qint32 n230, qint32 n400, qint16 n3, qint32 n4, qint32 identifier = 256)
{
    MotorRecord h;
    h.PolePairs = n230;
    h.PhaseOrder = n400;
    h.SensorCode = n3;
    h.HESOffset = n4;
    h.Identifier = identifier;
    return h;
}

// Joins the records without separator or padding, so the list index plus one is the record number.
QByteArray catalogueBytes(const QList<MotorRecord> &records)
{
    QByteArray b;
    for (const MotorRecord &m : records)
        b += m.toBytes();
    return b;
}

// A catalogue with all four groups: 2 + 1 standard records, 2 of group 3, 2 of group 4,
// and one record after the counted ones that no scan may reach.
QList<MotorRecord> fourGroupCatalogue()
{
    // The counts 2, 1, 2, 2 make record 1 + 7 = 8 the last counted one. Record 7 has code -1 like
    // the resolver motors but lies in group 4, and record 8 has the code 16 of record 5 but the
    // identifier -1, so a scan that looks at the wrong group or ignores the identifier shows up in
    // the results.
    return {
        header(2, 1, 2, 2),
        motor(257, -1, QStringLiteral("R 1/230V")),      // 2: 230 V group
        motor(258, -2, QStringLiteral("S 2/230V")),      // 3
        motor(1281, -1, QStringLiteral("R 3/400V")),     // 4: 400 V group
        motor(1290, 16, QStringLiteral("E 16")),         // 5: group 3
        motor(1291, -32488, QStringLiteral("E 8118")),   // 6
        motor(1292, -1, QStringLiteral("E minus one")),  // 7: group 4
        motor(-1, 16, QStringLiteral("E none")),         // 8
        motor(1293, 16, QStringLiteral("E beyond")),     // 9: not counted by the header
    };
}

QList<int> recordNumbers(const QList<MotorListRow> &rows)
{
    QList<int> numbers;
    for (const MotorListRow &r : rows)
        numbers.append(r.recordNumber);
    return numbers;
}

// Both ends are included. With last below first the list is empty, which the tests use for
// "nothing listed": range(2, 1).
QList<int> range(int first, int last)
{
    QList<int> v;
    for (int i = first; i <= last; ++i)
        v.append(i);
    return v;
}

// The arguments are, in order, family, newer generation, FB, MT and CA, as the row names below
// show. The first profile lists motors with sensor code -1, the second those with code -2.
const FeedbackProfile resolverDrive = profile(0, false, 0, 0, 0);
const FeedbackProfile sinCosDrive = profile(2, true, 0, 1, 0);

} // namespace

// Each test works on a folder of its own, held by the fixture, so a catalogue written by one test
// can't turn the next one's Written into Present.
class TstMotorCatalogue : public QObject {
    Q_OBJECT

    std::unique_ptr<DataFolderFixture> folder;

    QString cataloguePath() const { return folder->file(QStringLiteral("STD2Motor.dat")); }
    // Takes the bytes as they are, which lets tests install cut or inconsistent catalogues. The
    // return type has to be void because a failing QVERIFY leaves the function with a plain
    // return.
    void install(const QByteArray &bytes) { QVERIFY(writePlain(cataloguePath(), bytes)); }

private slots:
    // Qt Test calls this before each test function and again for each data row, so rows don't
    // share files either.
    void init()
    {
        folder = std::make_unique<DataFolderFixture>();
        QVERIFY(folder->valid());
    }
    // Runs after failed tests too, so the fixture is released before init builds the next one.
    void cleanup() { folder.reset(); }

    void missingCatalogueIsWrittenWithItsHeader()
    {
        // The trailing slash checks that the folder setting works with a separator at its end; the
        // file is still expected at cataloguePath().
        drive().DataFolder = folder->path() + u'/';
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Written);
        const QByteArray bytes = readAll(cataloguePath());
        // 73 records are the header, 40 motors for 230 V and 32 for 400 V, together 8395 bytes.
        QCOMPARE(bytes.size(), 73 * 115);
        QCOMPARE(bytes, builtInCatalogueBytes());
        // The catalogue must be the sole entry, so a temporary file left by the writer fails here.
        QCOMPARE(entries(folder->path()), QStringList{QStringLiteral("STD2Motor.dat")});

        // Reads the header straight from the bytes first, so that an error in the header reader
        // can't hide one in the writer.
        QCOMPARE(get32(bytes, MotorRecord::PolePairsAt), 40u);
        QCOMPARE(get32(bytes, MotorRecord::PhaseOrderAt), 32u);
        QCOMPARE(get16(bytes, MotorRecord::SensorCodeAt), 0u);
        QCOMPARE(get32(bytes, MotorRecord::HESOffsetAt), 0u);
        QCOMPARE(get32(bytes, MotorRecord::IdentifierAt), 256u);
        QCOMPARE(bytes.mid(MotorRecord::MakerAt, 10), QByteArray("Trevana   "));

        // The same counts through the reader, which delivers them as 16-bit values although the
        // first two occupy 32 bits in the file.
        CatalogueHeader h;
        QCOMPARE(readCatalogueHeader(&h), MotorFileStatus::Ok);
        QCOMPARE(h.Catalogue230Count, qint16(40));
        QCOMPARE(h.Catalogue400Count, qint16(32));
        QCOMPARE(h.CatalogueGroup3Count, qint16(0));
        QCOMPARE(h.CatalogueGroup4Count, qint16(0));
        QCOMPARE(h.Identifier, 256);
    }

    // Walks all 72 motors and checks constants exactly but table values by range. The ranges are
    // the limits of the built-in tables, so a new motor outside them needs the limits here
    // adjusted as well.
    void writtenRecordsCarryTheTableConstants()
    {
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Written);
        const QByteArray bytes = readAll(cataloguePath());
        // Both sets span the two voltage groups, so an identifier or model name may not be
        // repeated between them either.
        QSet<qint32> identifiers;
        QSet<QString> models;
        int ctp = 0;
        for (int n = 2; n <= 73; ++n) {
            MotorRecord m;
            QCOMPARE(readCatalogueMotor(n, &m), MotorFileStatus::Ok);
            // Record 1 is the header and 40 motors follow, so the 230 V group ends at 1 + 40 = 41
            // and record 42 is the first for 400 V.
            const bool is230 = n <= 41;
            QCOMPARE(m.VoltageClass, qint16(is230 ? 1 : 2));
            QCOMPARE(m.SensorCode, qint16(-1));
            QCOMPARE(m.KZ1Factor, 19.0f);
            QCOMPARE(m.KZ2Factor, 19.0f);
            QCOMPARE(m.KY1Factor, 36.0f);
            QCOMPARE(m.KY2Factor, 36.0f);
            QCOMPARE(m.Maker, QStringLiteral("Trevana   "));
            QCOMPARE(m.PhaseOrder, 21845);
            QCOMPARE(m.SensorOffset, 90.0f);
            QCOMPARE(m.ZeroMarkPitch, 0);
            QCOMPARE(m.HESOffset, 0);
            QCOMPARE(m.Resolution, 0);
            // Reserved fields are checked in the raw bytes at the record's own offset; for n = 2
            // base is 115.
            const int base = (n - 1) * kRec;
            QCOMPARE(bytes.mid(base + MotorRecord::Reserved1At, 4), QByteArray(4, '\0'));
            QCOMPARE(bytes.mid(base + MotorRecord::Reserved2At, 4), QByteArray(4, '\0'));
            QCOMPARE(bytes.mid(base + MotorRecord::Reserved3At, 4), QByteArray(4, '\0'));

            if (is230)
                QVERIFY2(m.Identifier >= 257 && m.Identifier <= 301, qPrintable(QString::number(m.Identifier)));
            else
                QVERIFY2(m.Identifier >= 1281 && m.Identifier <= 1312, qPrintable(QString::number(m.Identifier)));
            QVERIFY(!identifiers.contains(m.Identifier));
            identifiers.insert(m.Identifier);
            QVERIFY(!models.contains(m.Model));
            models.insert(m.Model);
            if (is230)
                QVERIFY(m.PolePairs == 2 || m.PolePairs == 4);
            else
                QVERIFY(m.PolePairs == 2 || m.PolePairs == 4 || m.PolePairs == 6);

            const QString what = QString::number(m.Identifier);
            QVERIFY2(m.MaxSpeed >= 1900 && m.MaxSpeed <= 25000, qPrintable(what));
            QVERIFY2(m.RatedSpeed >= 1500 && m.RatedSpeed <= 10000 && m.RatedSpeed <= m.MaxSpeed, qPrintable(what));
            QVERIFY2(m.PeakCurrent >= 2.76f && m.PeakCurrent <= 190.8f, qPrintable(what));
            QVERIFY2(m.StallCurrent >= 0.69f && m.StallCurrent <= 34.6f && m.StallCurrent < m.PeakCurrent, qPrintable(what));
            QVERIFY2(m.TorqueConstant >= 0.12f && m.TorqueConstant <= 3.52f, qPrintable(what));
            QVERIFY2(m.Inertia >= 0.0023f && m.Inertia <= 37.7f, qPrintable(what));
            QVERIFY2(m.Inductance >= 1.0f && m.Inductance <= 61.0f, qPrintable(what));
            QVERIFY(m.ThermalSensor == 4096 || m.ThermalSensor == 0);
            // The comparison adds 1 or 0, so ctp ends up as the number of motors with the value
            // 4096.
            ctp += m.ThermalSensor == 4096;
        }
        // More than half of the 72 motors, but not all of them, carry 4096; this would catch a
        // table filled with one value throughout.
        QVERIFY(ctp > 36 && ctp < 72);
        // All 32 identifiers of the 400 V range are used, 40 of the 45 of the 230 V range.
        for (int id = 1281; id <= 1312; ++id)
            QVERIFY(identifiers.contains(id));
    }

    // Sorts the names of both tables into families and counts them down. The expected sizes add up
    // to the tables: 7 + 20 + 13 = 40 and 16 + 16 = 32.
    void modelNamesFollowTheFamilies()
    {
        // The counts are what is still expected. Each match takes one off, and both must end at
        // exactly zero.
        struct Family {
            QRegularExpression pattern;
            int count230;
            int count400;
        };
        const QString volts230 = QStringLiteral("(230|110)V");
        QList<Family> families = {
            {QRegularExpression(QStringLiteral("^TK \\d{1,2}/") + volts230 + u'$'), 7, 0},
            {QRegularExpression(QStringLiteral("^HYN \\d{2,3}( [A-Z]|\\.\\d)/") + volts230 + u'$'), 20, 0},
            {QRegularExpression(QStringLiteral("^WO-\\d{4} ") + volts230 + u'$'), 13, 0},
            {QRegularExpression(QStringLiteral("^HYN \\d{2,3} [0-9A-Z]/400V$")), 0, 16},
            {QRegularExpression(QStringLiteral("^WO-\\d{4} 400V$")), 0, 16},
        };
        const QList<MotorRecord> t230 = Fill230VMotorTable();
        const QList<MotorRecord> t400 = Fill400VMotorTable();
        QCOMPARE(t230.size(), 40);
        QCOMPARE(t400.size(), 32);
        int with110 = 0;
        for (int table = 0; table < 2; ++table) {
            for (const MotorRecord &m : table == 0 ? t230 : t400) {
                // The table holds names padded to the full 15 characters; the patterns end in an
                // anchor, so the blanks must go before matching.
                QCOMPARE(m.Model.size(), 15);
                const QString name = trimTrailingBlanks(m.Model);
                QVERIFY2(name.size() >= 9 && name.size() <= 14, qPrintable(name));
                with110 += name.contains(QStringLiteral("110V"));
                // Exactly one family may fit. A name in the wrong table still matches its pattern,
                // but drives the other count to -1 and fails in the final loop.
                int matched = 0;
                for (Family &f : families) {
                    if (f.pattern.match(name).hasMatch()) {
                        ++matched;
                        (table == 0 ? f.count230 : f.count400) -= 1;
                    }
                }
                QVERIFY2(matched == 1, qPrintable(name));
            }
        }
        for (const Family &f : families) {
            QVERIFY2(f.count230 == 0 && f.count400 == 0, qPrintable(f.pattern.pattern()));
        }
        // Just one 110 V name is expected; it is that of record 2, TK 1/110V, which the identifier
        // test below looks up.
        QCOMPARE(with110, 1);
    }

    void existingCatalogueIsLeftUntouched_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("a few odd bytes") << QByteArray("\x01\x02garbage", 9);
        QByteArray other = builtInCatalogueBytes();
        // Changes a single byte in the model name of record 2, so the file has the right size and
        // a valid header but isn't the built-in catalogue.
        other[kRec + MotorRecord::ModelAt] = 'X';
        QTest::newRow("another catalogue") << other;
        QTest::newRow("longer than ours") << builtInCatalogueBytes() + builtInCatalogueBytes();
    }
    // Presence alone decides: whatever the file holds, even nothing, ensureMotorCatalogue must
    // report Present and not write.
    void existingCatalogueIsLeftUntouched()
    {
        QFETCH(QByteArray, content);
        install(content);
        // A time far in the past, in whole seconds and UTC, compares exactly even where the file
        // system stores no fractions.
        const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc());
        {
            // The inner scope closes the file before ensureMotorCatalogue looks at it.
            QFile f(cataloguePath());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Present);
        QCOMPARE(readAll(cataloguePath()), content);
        // The bytes alone wouldn't reveal a rewrite with equal content; the modification time
        // does.
        QCOMPARE(QFileInfo(cataloguePath()).lastModified().toUTC(), old);
        QCOMPARE(entries(folder->path()), QStringList{QStringLiteral("STD2Motor.dat")});
    }

    void failedWriteLeavesNoCatalogueAndIsRetried()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        {
            // 4000 bytes are less than the 8395 of the catalogue, so writing fails partway, inside
            // record 35. The limit ends with this scope and the retry below runs without it.
            FileSizeLimit limit(4000);
            QVERIFY(limit.active());
            QString error;
            QCOMPARE(ensureMotorCatalogue(&error), CatalogueWriteResult::Failed);
            QVERIFY(!error.isEmpty());
        }
        QVERIFY(entries(folder->path()).isEmpty());
        // Listing doesn't create the catalogue by itself; after the failure the file is reported
        // as missing until ensureMotorCatalogue succeeds.
        QCOMPARE(listCatalogueMotors(resolverDrive, 0).status, MotorFileStatus::Missing);
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Written);
        QCOMPARE(readAll(cataloguePath()), builtInCatalogueBytes());
#else
        QSKIP("no file size limit on this system");
#endif
    }

    // The writer must not create the data folder, and with an empty setting it must fail rather
    // than write somewhere else.
    void catalogueInAMissingFolderIsNotWritten()
    {
        drive().DataFolder = folder->file(QStringLiteral("not-yet"));
        QString error;
        QCOMPARE(ensureMotorCatalogue(&error), CatalogueWriteResult::Failed);
        QVERIFY(!error.isEmpty());
        QVERIFY(entries(folder->path()).isEmpty());
        drive().DataFolder.clear();
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Failed);
    }

    // All built-in motors have sensor code -1, so a profile lists either all 72 or none. FB and MT
    // matter for the newer generation: the older one with FB 1 and MT 1 still lists the resolver
    // motors.
    void builtInCatalogueListsByFeedback_data()
    {
        QTest::addColumn<FeedbackProfile>("drive");
        QTest::addColumn<int>("listed");
        QTest::newRow("resolver drive") << resolverDrive << 72;
        QTest::newRow("family 2 of the older generation with FB 1") << profile(2, false, 1, 1, 16) << 72;
        QTest::newRow("newer generation, FB 0, MT 0") << profile(2, true, 0, 0, 0) << 72;
        QTest::newRow("newer generation, SinCos tracks") << sinCosDrive << 0;
        QTest::newRow("family 1 (sensor-coded)") << profile(1, false, 0, 0, 16) << 0;
        // 0xFFFF arrives as 65535 and must not be taken for the stored 16-bit code -1, which would
        // list the whole catalogue.
        QTest::newRow("newer generation, FB 1 (sensor-coded)") << profile(2, true, 1, 0, 0xFFFF) << 0;
    }
    void builtInCatalogueListsByFeedback()
    {
        QFETCH(FeedbackProfile, drive);
        QFETCH(int, listed);
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Written);
        const CatalogueListing l = listCatalogueMotors(drive, 0);
        QCOMPARE(l.status, MotorFileStatus::Ok);
        QVERIFY(l.headerRead);
        QCOMPARE(l.header.Catalogue230Count, qint16(40));
        QCOMPARE(recordNumbers(l.rows), listed ? range(2, 73) : QList<int>{});
        QCOMPARE(l.MotorIndexFound, -1);
    }

    // The drive's value carries further bits above the identifier. 4101 hex and C101 hex both
    // leave 0101 hex = 257 after the mask 3FFF hex, and 257 is record 2.
    void drivesMotorIsFoundByTheLow14BitsOfID_data()
    {
        QTest::addColumn<qint32>("paramID");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("text");
        QTest::newRow("4101 hex") << qint32(0x4101) << 2 << QStringLiteral("Trevana TK 1/110V");
        QTest::newRow("C101 hex") << qint32(0xC101) << 2 << QStringLiteral("Trevana TK 1/110V");
        QTest::newRow("last 400 V motor") << qint32(1312) << 73 << QString();
        QTest::newRow("unused 230 V identifier") << qint32(266) << -1 << QString();
        QTest::newRow("a user motor's identifier") << qint32(0x600) << -1 << QString();
        QTest::newRow("no identifier") << qint32(0) << -1 << QString();
    }
    void drivesMotorIsFoundByTheLow14BitsOfID()
    {
        QFETCH(qint32, paramID);
        QFETCH(int, found);
        QFETCH(QString, text);
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Written);
        const CatalogueListing l = listCatalogueMotors(resolverDrive, motorIdentifierOf(paramID));
        QCOMPARE(l.MotorIndexFound, found);
        // Only the rows that give a text check the first list entry; its text has maker and model
        // joined without their padding.
        if (!text.isEmpty())
            QCOMPARE(l.rows.first(), (MotorListRow{text, 2, 257}));
        // The last record read is that of record 73 even when the wanted motor was found at record
        // 2, so the scan must not stop at a match.
        QVERIFY(l.lastRecordRead.has_value());
        QCOMPARE(l.lastRecordRead->Identifier, 1312);
    }

    void fourGroupsAreScannedByFeedback_data()
    {
        QTest::addColumn<FeedbackProfile>("drive");
        QTest::addColumn<qint32>("wanted");
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<int>("found");
        QTest::newRow("resolver") << resolverDrive << qint32(1281) << QList<int>{2, 4} << 4;
        // Identifier 258 exists in record 3, but with code -2. A motor counts as found only if it
        // is also listed.
        QTest::newRow("resolver, wanted motor not listed") << resolverDrive << qint32(258) << QList<int>{2, 4} << -1;
        QTest::newRow("SinCos tracks") << sinCosDrive << qint32(258) << QList<int>{3} << 3;
        QTest::newRow("family 1, CA 16") << profile(1, false, 0, 0, 16) << qint32(1290) << QList<int>{5} << 5;
        // 1293 belongs to record 9, which lies behind the counted records, so its matching code 16
        // doesn't help.
        QTest::newRow("newer, FB 1, CA 16") << profile(2, true, 1, 0, 16) << qint32(1293) << QList<int>{5} << -1;
        // 8118 hex is 33048 as a positive number, while the record stores -32488, the same 16 bits
        // with a sign. The comparison is by value, so only the next row's negative number matches.
        QTest::newRow("CA 8118 hex as read") << profile(1, false, 0, 0, 0x8118) << qint32(1291) << QList<int>{} << -1;
        QTest::newRow("CA as the same negative number") << profile(1, false, 0, 0, -32488) << qint32(1291) << QList<int>{6} << 6;
        QTest::newRow("CA -1 never lists code -1") << profile(1, false, 0, 0, -1) << qint32(1292) << QList<int>{} << -1;
    }
    void fourGroupsAreScannedByFeedback()
    {
        QFETCH(FeedbackProfile, drive);
        QFETCH(qint32, wanted);
        QFETCH(QList<int>, listed);
        QFETCH(int, found);
        install(catalogueBytes(fourGroupCatalogue()));
        const CatalogueListing l = listCatalogueMotors(drive, wanted);
        QCOMPARE(l.status, MotorFileStatus::Ok);
        QCOMPARE(recordNumbers(l.rows), listed);
        QCOMPARE(l.MotorIndexFound, found);
        QCOMPARE(l.header.CatalogueGroup3Count, qint16(2));
        QCOMPARE(l.header.CatalogueGroup4Count, qint16(2));
    }

    void headerIdentifierMinusOneListsNothing()
    {
        QList<MotorRecord> records = fourGroupCatalogue();
        // An identifier of -1 makes the header count as absent. The status is still Ok because the
        // file itself could be read.
        records[0].Identifier = -1;
        install(catalogueBytes(records));
        const CatalogueListing l = listCatalogueMotors(resolverDrive, 257);
        QCOMPARE(l.status, MotorFileStatus::Ok);
        QVERIFY(!l.headerRead);
        QVERIFY(l.rows.isEmpty());
        QCOMPARE(l.MotorIndexFound, -1);
    }

    // A cut file still yields the whole motors before the cut: 50 records are the header and 49
    // motors. A header with impossible counts yields none, although the motors behind it are
    // intact.
    void shortOrBadCatalogueGivesAClearResult_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("listed");
        const QByteArray full = builtInCatalogueBytes();
        QTest::newRow("empty") << QByteArray() << int(MotorFileStatus::Truncated) << 0;
        QTest::newRow("cut inside the header") << full.left(60) << int(MotorFileStatus::Truncated) << 0;
        QTest::newRow("50 whole records") << full.left(50 * kRec) << int(MotorFileStatus::Truncated) << 49;
        QTest::newRow("cut inside record 51") << full.left(50 * kRec + 20) << int(MotorFileStatus::Truncated) << 49;
        QTest::newRow("one record more than counted") << full + full.mid(kRec, kRec) << int(MotorFileStatus::Ok) << 72;
        QByteArray big = full;
        // 70000 doesn't fit the 16-bit count. Cut to 16 bits it would be the plausible number
        // 4464, so it has to be refused before the conversion.
        put32(big, MotorRecord::PolePairsAt, 70000);
        QTest::newRow("count beyond 16 bits") << big << int(MotorFileStatus::BadHeader) << 0;
        QByteArray negative = full;
        put32(negative, MotorRecord::PhaseOrderAt, 0xFFFFFFFF);
        QTest::newRow("negative count") << negative << int(MotorFileStatus::BadHeader) << 0;
    }
    void shortOrBadCatalogueGivesAClearResult()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QFETCH(int, listed);
        install(content);
        const CatalogueListing l = listCatalogueMotors(resolverDrive, 257);
        QCOMPARE(int(l.status), status);
        // Listed rows run from record 2: 49 motors give range(2, 50), and 0 gives range(2, 1),
        // which is empty.
        QCOMPARE(recordNumbers(l.rows), range(2, listed + 1));
        QCOMPARE(l.MotorIndexFound, listed ? 2 : -1);
        // A damaged catalogue is still a present one; it must not be replaced by the built-in one.
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Present);
        QCOMPARE(readAll(cataloguePath()), content);
    }

    void recordsAreReadByNumber_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint32>("identifier");
        QTest::newRow("header") << 1 << int(MotorFileStatus::Ok) << qint32(256);
        QTest::newRow("first motor") << 2 << int(MotorFileStatus::Ok) << qint32(257);
        QTest::newRow("first 400 V motor") << 42 << int(MotorFileStatus::Ok) << qint32(1281);
        QTest::newRow("last motor") << 73 << int(MotorFileStatus::Ok) << qint32(1312);
        QTest::newRow("after the end") << 74 << int(MotorFileStatus::Truncated) << qint32(0);
        // Numbers start at 1. Record 0 is reported as Unreadable, unlike a number past the end,
        // which gives Truncated.
        QTest::newRow("record 0") << 0 << int(MotorFileStatus::Unreadable) << qint32(0);
    }
    void recordsAreReadByNumber()
    {
        QFETCH(int, record);
        QFETCH(int, status);
        QFETCH(qint32, identifier);
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Written);
        MotorRecord m;
        // A value found in no record, to show that a failed read leaves the caller's record alone.
        m.Identifier = 4242;
        QCOMPARE(int(readCatalogueMotor(record, &m)), status);
        QCOMPARE(m.Identifier, status == int(MotorFileStatus::Ok) ? identifier : 4242);
    }

    // The identifier search covers counted motors only. It skips the header with its 256, treats
    // -1 as "no motor" although record 8 holds it, and doesn't reach record 9.
    void motorsAreFoundByIdentifier_data()
    {
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<qint32>("identifier");
        QTest::addColumn<int>("record");
        QTest::newRow("first 230 V motor") << true << qint32(257) << 2;
        QTest::newRow("last 230 V motor") << true << qint32(301) << 41;
        QTest::newRow("first 400 V motor") << true << qint32(1281) << 42;
        QTest::newRow("last 400 V motor") << true << qint32(1312) << 73;
        QTest::newRow("unused identifier") << true << qint32(275) << -1;
        QTest::newRow("user identifier") << true << qint32(1536) << -1;
        QTest::newRow("the header's identifier") << true << qint32(256) << -1;
        QTest::newRow("group 4") << false << qint32(1292) << 7;
        QTest::newRow("no motor") << false << qint32(-1) << -1;
        QTest::newRow("beyond the counted records") << false << qint32(1293) << -1;
    }
    void motorsAreFoundByIdentifier()
    {
        QFETCH(bool, builtIn);
        QFETCH(qint32, identifier);
        QFETCH(int, record);
        if (builtIn)
            QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Written);
        else
            install(catalogueBytes(fourGroupCatalogue()));
        const CatalogueMotorMatch match = findCatalogueMotor(identifier);
        QCOMPARE(match.status, MotorFileStatus::Ok);
        QCOMPARE(match.recordNumber, record);
        // The search returns the record along with its number; reading that number directly must
        // give the same content.
        if (match.found()) {
            MotorRecord direct;
            QCOMPARE(readCatalogueMotor(record, &direct), MotorFileStatus::Ok);
            QCOMPARE(match.record, direct);
        }
    }

    // Reading and searching report Missing and must not create a catalogue as a side effect.
    void lookupInAMissingCatalogueSaysSo()
    {
        QCOMPARE(findCatalogueMotor(257).status, MotorFileStatus::Missing);
        MotorRecord m;
        QCOMPARE(readCatalogueMotor(2, &m), MotorFileStatus::Missing);
        CatalogueHeader h;
        QCOMPARE(readCatalogueHeader(&h), MotorFileStatus::Missing);
        QVERIFY(entries(folder->path()).isEmpty());
    }
};

// The entry point lets main run this class, which is private to this source. The result is nonzero
// when a test fails and is combined there into the exit status.
int runMotorCatalogueTests(int argc, char **argv)
{
    TstMotorCatalogue t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_motorcatalogue.moc"
