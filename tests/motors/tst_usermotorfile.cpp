/*
 * Checks adding, rewriting, listing, finding and deleting records of UserMotor.dat in a temporary
 * data folder. The file has no header: record 1 starts at byte 0, and an identifier of -1 marks a
 * record that listing and searching pass over. Tests install known bytes, call one operation, and
 * compare the whole file and the folder's entries afterwards. In this way they show that a refused
 * or failed change keeps the old content and leaves no scratch file behind.
 */
#include "MotorTestSupport.h"

#include "motors/UserMotorFile.h"

#include <QtTest>

#include <optional>

using namespace quorra;
using namespace motortest;
using namespace testfiles;

// Test sources are separate translation units, so the declaration is needed here again for the
// profile column.
Q_DECLARE_METATYPE(quorra::FeedbackProfile)

namespace {

// 111 bytes, not the catalogue's 115. Record n starts at (n - 1) * kRec.
constexpr int kRec = UserMotorRecord::RecordSize;

// Besides the fields used for listing and searching it sets some nonzero values, so comparisons of
// whole records have more to check than defaults.
UserMotorRecord userMotor(qint32 identifier, qint16 sensorCode, const QString &maker, const QString &model)
{
    UserMotorRecord u;
    u.Identifier = identifier;
    u.SensorCode = sensorCode;
    u.Maker = fixedWidthText(maker, UserMotorRecord::MakerWidth);
    u.Model = fixedWidthText(model, UserMotorRecord::ModelWidth);
    u.PolePairs = 4;
    u.PhaseOrder = 43690;
    u.Inductance = 8.5f;
    u.PeakCurrent = 12.0f;
    u.StallCurrent = 4.0f;
    u.KZ1Factor = 19.0f;
    return u;
}

// Five user motors of different feedback kinds; record 4 is deleted.
QList<UserMotorRecord> mixedUserMotors()
{
    // The list index is one less than the record number. The deleted record has sensor code -1
    // just like record 1, so a resolver drive would list it if the identifier weren't checked.
    return {
        userMotor(1537, -1, QStringLiteral("UAcme"), QStringLiteral("R-1")),
        userMotor(1538, -2, QStringLiteral("UAcme"), QStringLiteral("S-2")),
        userMotor(1539, 16, QStringLiteral("UBolt"), QStringLiteral("E-16")),
        userMotor(-1, -1, QStringLiteral("UGone"), QStringLiteral("deleted")),
        userMotor(1540, -32488, QStringLiteral("UBolt"), QStringLiteral("E-8118")),
    };
}

QByteArray fileBytes(const QList<UserMotorRecord> &records)
{
    QByteArray b;
    for (const UserMotorRecord &u : records)
        b += u.toBytes();
    return b;
}

QList<int> recordNumbers(const QList<MotorListRow> &rows)
{
    QList<int> numbers;
    for (const MotorListRow &r : rows)
        numbers.append(r.recordNumber);
    return numbers;
}

} // namespace

// Holds a folder of its own for each test and each data row, so no row finds a file left by
// another.
class TstUserMotorFile : public QObject {
    Q_OBJECT

    std::unique_ptr<DataFolderFixture> folder;

    QString userPath() const { return folder->file(QStringLiteral("UserMotor.dat")); }
    // Writes the bytes unchecked and without writeUserMotor, so the starting content doesn't
    // depend on the code under test.
    void install(const QByteArray &bytes) { QVERIFY(writePlain(userPath(), bytes)); }

private slots:
    void init()
    {
        folder = std::make_unique<DataFolderFixture>();
        QVERIFY(folder->valid());
    }
    void cleanup() { folder.reset(); }

    // The first write creates the file, and the next two each use the number just behind the last
    // record, which appends.
    void motorsAreAddedRewrittenAndReadBack()
    {
        const QList<UserMotorRecord> motors = mixedUserMotors();
        for (int i = 0; i < 3; ++i) {
            QString error;
            QVERIFY2(writeUserMotor(i + 1, motors[i], &error), qPrintable(error));
        }
        QCOMPARE(readAll(userPath()), fileBytes(motors.mid(0, 3)));

        UserMotorRecord back;
        QCOMPARE(readUserMotor(2, &back), MotorFileStatus::Ok);
        QCOMPARE(back, motors[1]);
        // Texts come back with their padding, here five blanks to reach ten characters.
        QCOMPARE(back.Maker, QStringLiteral("UAcme     "));

        // Rewriting record 2 changes only its 111 bytes.
        UserMotorRecord changed = motors[1];
        changed.Model = fixedWidthText(QStringLiteral("S-2b"), UserMotorRecord::ModelWidth);
        changed.PeakCurrent = 20.0f;
        QVERIFY(writeUserMotor(2, changed));
        const QByteArray after = readAll(userPath());
        // Rewriting must neither append nor cut: the size stays 3 * 111 = 333 and both neighbours
        // keep their bytes.
        QCOMPARE(after.size(), 3 * kRec);
        QCOMPARE(after.left(kRec), motors[0].toBytes());
        QCOMPARE(after.mid(kRec, kRec), changed.toBytes());
        QCOMPARE(after.mid(2 * kRec), motors[2].toBytes());
        QCOMPARE(entries(folder->path()), QStringList{QStringLiteral("UserMotor.dat")});
    }

    // With three records in the file, 4 would append, as the test above does. 5 would leave record
    // 4 undefined, so it is refused like the numbers below 1.
    void writesThatWouldLeaveAGapAreRefused_data()
    {
        QTest::addColumn<int>("record");
        QTest::newRow("record 0") << 0;
        QTest::newRow("negative") << -1;
        QTest::newRow("two past the end") << 5;
    }
    void writesThatWouldLeaveAGapAreRefused()
    {
        QFETCH(int, record);
        const QByteArray content = fileBytes(mixedUserMotors().mid(0, 3));
        install(content);
        QString error;
        QVERIFY(!writeUserMotor(record, mixedUserMotors()[4], &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(userPath()), content);
    }

    void failedWriteKeepsTheOldFile()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        const QByteArray content = fileBytes(mixedUserMotors().mid(0, 3));
        install(content);
        {
            // The limit of 343 bytes leaves room for the three old records (333) but not for four
            // (444), so the failure comes from the new content. It ends with the scope, before the
            // file is checked.
            FileSizeLimit limit(3 * kRec + 10);
            QVERIFY(limit.active());
            QVERIFY(!writeUserMotor(4, mixedUserMotors()[4]));
        }
        QCOMPARE(readAll(userPath()), content);
        QCOMPARE(entries(folder->path()), QStringList{QStringLiteral("UserMotor.dat")});
#else
        QSKIP("no file size limit on this system");
#endif
    }

    // Without a profile the sensor code plays no part; only the deleted record is left out. The
    // others keep their position in the file as number, so the last row says 5, not 4.
    void allUserMotorsAreListedWithoutFilter()
    {
        install(fileBytes(mixedUserMotors()));
        const UserMotorListing l = listAllUserMotors();
        QCOMPARE(l.status, MotorFileStatus::Ok);
        QCOMPARE(recordNumbers(l.rows), (QList<int>{1, 2, 3, 5}));
        QCOMPARE(l.rows.at(2), (MotorListRow{QStringLiteral("UBolt E-16"), 3, 1539}));
        // Deleted records count as read, so this is the number of records in the file and not the
        // number of rows.
        QCOMPARE(l.recordsRead, 5);
        QVERIFY(l.lastRecordRead.has_value());
        QCOMPARE(*l.lastRecordRead, mixedUserMotors()[4]);
    }

    void userMotorsAreFilteredByFeedback_data()
    {
        QTest::addColumn<FeedbackProfile>("drive");
        QTest::addColumn<qint32>("wanted");
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<int>("found");
        QTest::newRow("resolver") << profile(0, false, 0, 0, 0) << qint32(1537) << QList<int>{1} << 1;
        // The deleted record's identifier equals the wanted -1, yet it must be neither listed nor
        // found.
        QTest::newRow("resolver, deleted record not listed") << profile(0, false, 0, 0, 0) << qint32(-1) << QList<int>{1} << -1;
        QTest::newRow("SinCos tracks") << profile(2, true, 0, 1, 0) << qint32(1538) << QList<int>{2} << 2;
        QTest::newRow("family 1, CA 16") << profile(1, false, 0, 0, 16) << qint32(1539) << QList<int>{3} << 3;
        // The wanted motor is in the file but has code -1, which this profile doesn't list, so it
        // isn't reported as found.
        QTest::newRow("sensor-coded, wanted motor of another kind") << profile(2, true, 1, 0, 16) << qint32(1537) << QList<int>{3} << -1;
        // The profile holds 33048 while record 5 stores -32488. The bits are the same but the
        // values differ, so nothing is listed, as in the catalogue.
        QTest::newRow("CA 8118 hex as read") << profile(1, false, 0, 0, 0x8118) << qint32(1540) << QList<int>{} << -1;
    }
    void userMotorsAreFilteredByFeedback()
    {
        QFETCH(FeedbackProfile, drive);
        QFETCH(qint32, wanted);
        QFETCH(QList<int>, listed);
        QFETCH(int, found);
        install(fileBytes(mixedUserMotors()));
        const UserMotorListing l = listUserMotors(drive, wanted);
        QCOMPARE(l.status, MotorFileStatus::Ok);
        QCOMPARE(recordNumbers(l.rows), listed);
        QCOMPARE(l.MotorIndexFound, found);
        // The filter doesn't shorten the scan; all five records are read whatever the profile
        // lists.
        QCOMPARE(l.recordsRead, 5);
    }

    void userMotorsAreFoundByIdentifier_data()
    {
        QTest::addColumn<qint32>("identifier");
        QTest::addColumn<int>("record");
        QTest::newRow("first") << qint32(1537) << 1;
        // The result is the position in the file, 5, and not a count of the motors still in use,
        // which would give 4.
        QTest::newRow("after a deleted record") << qint32(1540) << 5;
        QTest::newRow("deleted records are no motors") << qint32(-1) << -1;
        QTest::newRow("not in the file") << qint32(1600) << -1;
    }
    void userMotorsAreFoundByIdentifier()
    {
        QFETCH(qint32, identifier);
        QFETCH(int, record);
        install(fileBytes(mixedUserMotors()));
        const UserMotorMatch match = findUserMotor(identifier);
        QCOMPARE(match.status, MotorFileStatus::Ok);
        QCOMPARE(match.recordNumber, record);
        if (match.found())
            QCOMPARE(match.record, mixedUserMotors()[record - 1]);
    }

    // Having no file is an ordinary state: readers report Missing, and deleting answers
    // NoSuchRecord rather than Failed. None of these calls may create the file.
    void missingFileHoldsNoUserMotors()
    {
        QCOMPARE(readUserMotorFile().status, MotorFileStatus::Missing);
        const UserMotorListing all = listAllUserMotors();
        QCOMPARE(all.status, MotorFileStatus::Missing);
        QCOMPARE(all.recordsRead, 0);
        QCOMPARE(listUserMotors(profile(0, false, 0, 0, 0), 1537).status, MotorFileStatus::Missing);
        QCOMPARE(findUserMotor(1537).status, MotorFileStatus::Missing);
        UserMotorRecord u;
        QCOMPARE(readUserMotor(1, &u), MotorFileStatus::Missing);
        QCOMPARE(deleteUserMotor(1), UserMotorDeleteResult::NoSuchRecord);
        QVERIFY(entries(folder->path()).isEmpty());
    }

    void fileCutInsideARecordKeepsTheWholeOnes()
    {
        const QList<UserMotorRecord> motors = mixedUserMotors();
        // Two whole records and 50 bytes of a third make 272 bytes. The remainder is too short for
        // a record and must not appear as one.
        install(fileBytes(motors.mid(0, 2)) + motors[2].toBytes().left(50));
        const UserMotorFileContent content = readUserMotorFile();
        QCOMPARE(content.status, MotorFileStatus::Truncated);
        QCOMPARE(content.records, motors.mid(0, 2));

        // Preset with another motor than the one that was cut, so a partly decoded record 3 would
        // show in the comparison.
        UserMotorRecord u = motors[4];
        QCOMPARE(readUserMotor(3, &u), MotorFileStatus::Truncated);
        QCOMPARE(u, motors[4]);

        const UserMotorListing all = listAllUserMotors();
        QCOMPARE(all.status, MotorFileStatus::Truncated);
        QCOMPARE(recordNumbers(all.rows), (QList<int>{1, 2}));
        QCOMPARE(all.recordsRead, 2);
    }

    // Deleting takes the record's bytes out and closes the gap, so later records move up by one
    // number. It doesn't mark the record with -1.
    void deletionKeepsTheOtherRecordsInOrder_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("first of three") << 1 << int(UserMotorDeleteResult::Deleted) << QList<int>{2, 3};
        QTest::newRow("middle") << 2 << int(UserMotorDeleteResult::Deleted) << QList<int>{1, 3};
        QTest::newRow("last") << 3 << int(UserMotorDeleteResult::Deleted) << QList<int>{1, 2};
        QTest::newRow("beyond the end") << 4 << int(UserMotorDeleteResult::NoSuchRecord) << QList<int>{1, 2, 3};
        QTest::newRow("record 0") << 0 << int(UserMotorDeleteResult::NoSuchRecord) << QList<int>{1, 2, 3};
    }
    void deletionKeepsTheOtherRecordsInOrder()
    {
        QFETCH(int, record);
        QFETCH(int, result);
        QFETCH(QList<int>, kept);
        const QList<UserMotorRecord> motors = mixedUserMotors().mid(0, 3);
        install(fileBytes(motors));
        // A scratch copy left behind by an earlier program is removed, never taken over.
        QVERIFY(writePlain(folder->file(QStringLiteral("UserMotorTmp.dat")), QByteArray("stale")));
        QCOMPARE(int(deleteUserMotor(record)), result);
        QList<UserMotorRecord> expected;
        // The numbers in kept start at 1 and refer to the file before the deletion.
        for (int n : kept)
            expected.append(motors[n - 1]);
        QCOMPARE(readAll(userPath()), fileBytes(expected));
        // Checked only after a successful deletion; the rows without such a record say nothing
        // about the stale scratch copy.
        if (result == int(UserMotorDeleteResult::Deleted))
            QCOMPARE(entries(folder->path()), QStringList{QStringLiteral("UserMotor.dat")});
        QCOMPARE(listAllUserMotors().recordsRead, int(kept.size()));
    }

    // Bytes behind the last whole record aren't dropped by a deletion. Of 222 + 40 bytes the first
    // 111 go, and 151 remain.
    void deletionCarriesACutLastRecordOver()
    {
        const QList<UserMotorRecord> motors = mixedUserMotors();
        const QByteArray tail = motors[4].toBytes().left(40);
        install(fileBytes(motors.mid(0, 2)) + tail);
        QCOMPARE(deleteUserMotor(1), UserMotorDeleteResult::Deleted);
        QCOMPARE(readAll(userPath()), motors[1].toBytes() + tail);
    }

    void failedDeletionChangesNothing()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        const QByteArray content = fileBytes(mixedUserMotors());
        install(content);
        {
            // Without record 5 the new content needs 4 * 111 = 444 bytes, far more than the 121
            // allowed, so the shortened file can't be completed and the old one has to stay.
            FileSizeLimit limit(kRec + 10);
            QVERIFY(limit.active());
            QString error;
            QCOMPARE(deleteUserMotor(5, &error), UserMotorDeleteResult::Failed);
            QVERIFY(!error.isEmpty());
        }
        QCOMPARE(readAll(userPath()), content);
        QCOMPARE(entries(folder->path()), QStringList{QStringLiteral("UserMotor.dat")});
#else
        QSKIP("no file size limit on this system");
#endif
    }

    // A file that the writer refuses is refused by the rewrite of a record and by the deletion
    // alike: it keeps its bytes and its protection, and nothing is left beside it.
    void fileTheWriterRefusesIsRefusedByTheDeletionToo_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only file") << true;
        QTest::newRow("write beyond the size limit") << false;
    }
    void fileTheWriterRefusesIsRefusedByTheDeletionToo()
    {
        QFETCH(bool, readOnly);
        const QByteArray content = fileBytes(mixedUserMotors());
        install(content);
        // Read permission for all and write permission for none, so the file can still be read for
        // the comparison at the end.
        const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadUser
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (readOnly) {
            QVERIFY(QFile::setPermissions(userPath(), readable));
            // A superuser can write despite the missing permission bits. The refusal wouldn't
            // happen then, so the row is skipped.
            if (QFileInfo(userPath()).isWritable())
                QSKIP("this user writes read-only files; the size-limit row shows the refusal");
        }
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        // An optional lets the limit begin in just one of the two rows and end at a chosen point,
        // which a plain local variable in the inner block couldn't do.
        std::optional<FileSizeLimit> limit;
        if (!readOnly) {
            // 121 bytes are too few both for the rewritten file with its 555 bytes and for the 444
            // left after a deletion.
            limit.emplace(kRec + 10);
            QVERIFY(limit->active());
        }
#else
        if (!readOnly)
            QSKIP("no file size limit on this system");
#endif
        QString error;
        QVERIFY(!writeUserMotor(2, mixedUserMotors()[4], &error));
        QVERIFY(!error.isEmpty());
        // Emptied so that the next check shows a message from the deletion and not the one left by
        // the write.
        error.clear();
        QCOMPARE(deleteUserMotor(1, &error), UserMotorDeleteResult::Failed);
        QVERIFY(!error.isEmpty());
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        // Lifted before the checks, so that they run under normal conditions.
        limit.reset();
#endif
        QCOMPARE(readAll(userPath()), content);
        // Replacing the file with a fresh copy could restore the bytes but lose the protection, so
        // the write bits are checked separately.
        if (readOnly)   // still protected
            QVERIFY(!(QFile::permissions(userPath()) & (QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                                        | QFileDevice::WriteOther)));
        QCOMPARE(entries(folder->path()), QStringList{QStringLiteral("UserMotor.dat")});
    }
};

// The third of the entry points that main calls in turn; a nonzero result means that tests failed.
int runUserMotorFileTests(int argc, char **argv)
{
    TstUserMotorFile t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_usermotorfile.moc"
