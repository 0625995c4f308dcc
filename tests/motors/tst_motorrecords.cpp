/*
 * Checks the byte layouts of the 115-byte catalogue record and the 111-byte user record, and the
 * copy from the second to the first. Golden records and byte arrays written independently of the
 * conversion code are compared in both directions, so a mistake shared by toBytes and fromBytes
 * can't cancel itself out. The remaining tests cover text widths and input of the wrong size.
 * Nothing here touches a file.
 */
#include "MotorTestSupport.h"

#include "motors/CopyMotorRecord.h"
#include "motors/MotorFiles.h"
#include "motors/MotorRecord.h"
#include "motors/UserMotorRecord.h"

#include <QtTest>

using namespace quorra;
using namespace motortest;

namespace {

// A catalogue record with a distinct value in every field, and its bytes put together by
// hand at the record's offsets (floats by their IEEE 754 bit patterns).
MotorRecord goldenMotor()
{
    MotorRecord m;
    m.MaxSpeed = 0x01020304;
    m.PolePairs = -2;
    // As 16 bits this is 8118 hex: 33048 - 65536 = -32488. It checks that the sign survives.
    m.SensorCode = -32488;
    m.KZ1Factor = 19.0f;
    m.Inertia = 0.5f;
    m.Reserved1 = 0x11223344;
    m.ZeroMarkPitch = 0x1FF;
    m.StallCurrent = 1.5f;
    m.Inductance = 12.25f;
    // The accented letter takes two bytes in UTF-8 but must take one in the record, so that the
    // ten characters fill exactly ten bytes.
    m.Maker = QString::fromUtf8("Tr\u00e9vana   ");
    m.KZ2Factor = -1.0f;
    m.PhaseOrder = 43690;
    m.ThermalSensor = 4096;
    m.VoltageClass = 2;
    m.HESOffset = -100000;
    m.TorqueConstant = 0.75f;
    m.Identifier = 1281;
    m.KY1Factor = 36.0f;
    m.Reserved2 = 7;
    m.SensorOffset = 90.0f;
    m.Resolution = 4096;
    m.PeakCurrent = 190.75f;
    m.Model = QStringLiteral("HYN 190 D/400V ");
    m.RatedSpeed = 1500;
    m.KY2Factor = 2.5f;
    m.Reserved3 = 0x7FFFFFFF;
    return m;
}

QByteArray goldenMotorBytes()
{
    // Filled with AA hex so that a byte not set below stands out in the comparison instead of
    // passing as zero.
    QByteArray b(115, '\xAA');
    put32(b, 0, 0x01020304);
    put32(b, 4, 0xFFFFFFFE);
    put16(b, 8, 0x8118);
    // The 16-bit field at 8 is followed directly by a 32-bit one at 10. The record has no
    // alignment gaps, so it can't be read by laying an ordinary struct over the bytes.
    put32(b, 10, 0x41980000);  // 19.0
    put32(b, 14, 0x3F000000);  // 0.5
    put32(b, 18, 0x11223344);
    put32(b, 22, 0x000001FF);
    put32(b, 26, 0x3FC00000);  // 1.5
    put32(b, 30, 0x41440000);  // 12.25
    putBytes(b, 34, QByteArray("Tr\xE9vana   ", 10));
    put32(b, 44, 0xBF800000);  // -1.0
    put32(b, 48, 0x0000AAAA);
    put16(b, 52, 0x1000);
    put16(b, 54, 0x0002);
    put32(b, 56, 0xFFFE7960);  // -100000
    put32(b, 60, 0x3F400000);  // 0.75
    put32(b, 64, 0x00000501);
    put32(b, 68, 0x42100000);  // 36.0
    put32(b, 72, 7);
    put32(b, 76, 0x42B40000);  // 90.0
    put32(b, 80, 4096);
    put32(b, 84, 0x433EC000);  // 190.75
    putBytes(b, 88, QByteArray("HYN 190 D/400V ", 15));
    // The model's 15 bytes end at 103, which leaves the last three fields at odd offsets.
    put32(b, 103, 1500);
    put32(b, 107, 0x40200000); // 2.5
    // The last field covers bytes 111 to 114 and completes the 115.
    put32(b, 111, 0x7FFFFFFF);
    return b;
}

// Has the same kinds of values as the catalogue record but in another field order, and with two
// reserved fields instead of three; those four bytes are the difference between 115 and 111.
UserMotorRecord goldenUserMotor()
{
    UserMotorRecord u;
    u.Identifier = 1536 + 511;
    u.PolePairs = 4;
    u.PhaseOrder = 21845;
    u.VoltageClass = -3;
    u.Maker = QStringLiteral("UUAcme    ");
    // The euro sign becomes the single byte 80 hex, as in Windows-1252. Latin-1 has no euro sign,
    // so a Latin-1 conversion would fail here although the accented letter above would pass.
    u.Model = QString::fromUtf8("M\u20ac-7           ");
    u.SensorOffset = -1.5f;
    u.Inductance = 12.25f;
    u.TorqueConstant = 0.75f;
    u.Inertia = 0.5f;
    u.RatedSpeed = 3000;
    u.MaxSpeed = -1;
    u.PeakCurrent = 190.75f;
    u.StallCurrent = 1.5f;
    u.Reserved1 = 0x01020304;
    u.Reserved2 = 0x05060708;
    u.KZ1Factor = 19.0f;
    u.KZ2Factor = -1.0f;
    u.KY1Factor = 36.0f;
    u.KY2Factor = 2.5f;
    u.ThermalSensor = 4096;
    u.SensorCode = 536;
    u.HESOffset = -100000;
    u.Resolution = 0x00100000;
    u.ZeroMarkPitch = 0x1FF;
    return u;
}

QByteArray goldenUserMotorBytes()
{
    QByteArray b(111, '\xAA');
    put32(b, 0, 2047);
    put32(b, 4, 4);
    put32(b, 8, 0x5555);
    // -3 in 16 bits: 65536 - 3 = 65533, or FFFD hex.
    put16(b, 12, 0xFFFD);
    putBytes(b, 14, QByteArray("UUAcme    ", 10));
    putBytes(b, 24, QByteArray("M\x80-7           ", 15));
    put32(b, 39, 0xBFC00000);  // -1.5
    put32(b, 43, 0x41440000);  // 12.25
    put32(b, 47, 0x3F400000);  // 0.75
    put32(b, 51, 0x3F000000);  // 0.5
    put32(b, 55, 3000);
    put32(b, 59, 0xFFFFFFFF);
    put32(b, 63, 0x433EC000);  // 190.75
    put32(b, 67, 0x3FC00000);  // 1.5
    put32(b, 71, 0x01020304);
    put32(b, 75, 0x05060708);
    put32(b, 79, 0x41980000);  // 19.0
    put32(b, 83, 0xBF800000);  // -1.0
    put32(b, 87, 0x42100000);  // 36.0
    put32(b, 91, 0x40200000);  // 2.5
    put16(b, 95, 0x1000);
    put16(b, 97, 536);
    // -100000 in 32 bits: 2^32 less 186A0 hex gives FFFE7960 hex.
    put32(b, 99, 0xFFFE7960);  // -100000
    put32(b, 103, 0x00100000);
    put32(b, 107, 0x1FF);
    return b;
}

} // namespace

class TstMotorRecords : public QObject {
    Q_OBJECT
private slots:
    // Encoding is compared with the hand-made bytes, and decoding starts from those bytes rather
    // than from the encoder's output.
    void catalogueRecordMatchesGoldenBytes()
    {
        const QByteArray golden = goldenMotorBytes();
        QCOMPARE(goldenMotor().toBytes(), golden);
        MotorRecord back;
        QVERIFY(MotorRecord::fromBytes(golden, &back));
        QCOMPARE(back, goldenMotor());
    }

    void userMotorRecordMatchesGoldenBytes()
    {
        const QByteArray golden = goldenUserMotorBytes();
        QCOMPARE(goldenUserMotor().toBytes(), golden);
        UserMotorRecord back;
        QVERIFY(UserMotorRecord::fromBytes(golden, &back));
        QCOMPARE(back, goldenUserMotor());
    }

    // toBytes pads or cuts texts to the field width; the cut after 15 characters falls exactly
    // behind "name". Reading back keeps the padding, so code that shows or compares a text has to
    // trim it first.
    void shortTextsArePaddedAndComeBackExactly()
    {
        MotorRecord m;
        m.Maker = QStringLiteral("Ab");
        m.Model = QStringLiteral("this model name is too long");
        const QByteArray bytes = m.toBytes();
        QCOMPARE(bytes.mid(MotorRecord::MakerAt, 10), QByteArray("Ab        "));
        QCOMPARE(bytes.mid(MotorRecord::ModelAt, 15), QByteArray("this model name"));
        MotorRecord back;
        QVERIFY(MotorRecord::fromBytes(bytes, &back));
        QCOMPARE(back.Maker, QStringLiteral("Ab        "));
        QCOMPARE(trimTrailingBlanks(back.Maker), QStringLiteral("Ab"));
        // The list text drops trailing blanks of both parts and puts one blank between them.
        // Blanks inside or in front of a part stay.
        QCOMPARE(motorListText(back.Maker, back.Model), QStringLiteral("Ab this model name"));
        // Leading blanks are part of the name.
        QCOMPARE(motorListText(QStringLiteral(" U x  "), QStringLiteral("M  1 ")), QStringLiteral(" U x M  1"));
    }

    void userMotorBecomesACatalogueMotorFieldByField()
    {
        // The destination holds 77 in every field, a value no field of the golden user
        // motor has, so that a field left out keeps 77.
        MotorRecord sentinel;
        // The three loops and two texts together cover the whole record: 11 * 4 + 10 * 4 + 3 * 2 +
        // 25 = 115 bytes. A field added to MotorRecord needs a place here too, or the check misses
        // it.
        for (qint32 *v : {&sentinel.MaxSpeed, &sentinel.PolePairs, &sentinel.Reserved1, &sentinel.ZeroMarkPitch,
                          &sentinel.PhaseOrder, &sentinel.HESOffset, &sentinel.Identifier, &sentinel.Reserved2,
                          &sentinel.Resolution, &sentinel.RatedSpeed, &sentinel.Reserved3})
            *v = 77;
        for (float *v : {&sentinel.KZ1Factor, &sentinel.Inertia, &sentinel.StallCurrent, &sentinel.Inductance,
                         &sentinel.KZ2Factor, &sentinel.TorqueConstant, &sentinel.KY1Factor, &sentinel.SensorOffset,
                         &sentinel.PeakCurrent, &sentinel.KY2Factor})
            *v = 77.0f;
        for (qint16 *v : {&sentinel.SensorCode, &sentinel.ThermalSensor, &sentinel.VoltageClass})
            *v = 77;
        sentinel.Maker = QStringLiteral("7777777777");
        sentinel.Model = QStringLiteral("777777777777777");
        MotorRecord m = sentinel;
        CopyMotorRecord(goldenUserMotor(), m);
        // Starts from the sentinel as well, so a field that the copy changes without being listed
        // below makes the comparison fail.
        MotorRecord expected = sentinel;
        expected.Identifier = 2047;
        expected.PolePairs = 4;
        expected.PhaseOrder = 21845;
        expected.VoltageClass = -3;
        expected.Maker = QStringLiteral("UUAcme    ");
        expected.Model = QString::fromUtf8("M\u20ac-7           ");
        expected.SensorOffset = -1.5f;
        expected.Inductance = 12.25f;
        expected.TorqueConstant = 0.75f;
        expected.Inertia = 0.5f;
        expected.RatedSpeed = 3000;
        expected.MaxSpeed = -1;
        expected.PeakCurrent = 190.75f;
        expected.StallCurrent = 1.5f;
        expected.Reserved1 = 0x01020304;
        expected.Reserved2 = 0x05060708;
        expected.KZ1Factor = 19.0f;
        expected.KZ2Factor = -1.0f;
        expected.KY1Factor = 36.0f;
        expected.KY2Factor = 2.5f;
        expected.ThermalSensor = 4096;
        expected.SensorCode = 536;
        expected.HESOffset = -100000;
        expected.Resolution = 0x00100000;
        expected.ZeroMarkPitch = 0x1FF;
        // The catalogue's third reserved field has no counterpart and stays.
        QCOMPARE(m, expected);
        QCOMPARE(m.Reserved3, 77);
    }

    // The copy itself fits the texts to the catalogue's widths, even if the user record was filled
    // with texts of other lengths: 14 characters become 10, and one is padded to 15.
    void copiedTextsTakeTheCatalogueWidths()
    {
        UserMotorRecord u;
        u.Maker = QStringLiteral("UVeryLongMaker");
        u.Model = QStringLiteral("X");
        MotorRecord m;
        CopyMotorRecord(u, m);
        QCOMPARE(m.Maker, QStringLiteral("UVeryLongM"));
        QCOMPARE(m.Model, QStringLiteral("X              "));
        QCOMPARE(m.toBytes().size(), MotorRecord::RecordSize);
    }

    // No row has the catalogue size of 115, so the catalogue record must refuse all of them; the
    // row with 111 is right for the user record alone.
    void wrongSizeLeavesRecordUntouched_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one short of a user record") << 110;
        QTest::newRow("user-record size") << 111;
        QTest::newRow("one short of a catalogue record") << 114;
        QTest::newRow("one too many") << 116;
    }
    void wrongSizeLeavesRecordUntouched()
    {
        QFETCH(int, size);
        // Cuts the golden bytes or extends them with zeros to the wanted size; the last argument
        // allows the cutting.
        const QByteArray bytes = goldenMotorBytes().leftJustified(size, '\0', true);
        MotorRecord m = goldenMotor();
        // Makes the record differ from the golden bytes, where the identifier is 1281. A decoder
        // that fills in fields before it checks the size would overwrite the 42.
        m.Identifier = 42;
        const MotorRecord before = m;
        QCOMPARE(MotorRecord::fromBytes(bytes, &m), size == 115);
        QCOMPARE(m, before);

        UserMotorRecord u = goldenUserMotor();
        const UserMotorRecord userBefore = u;
        QCOMPARE(UserMotorRecord::fromBytes(bytes, &u), size == 111);
        // With 111 bytes the user record is accepted and takes its values from bytes in the
        // catalogue's order, so comparing its content would say nothing.
        if (size != 111)
            QCOMPARE(u, userBefore);
    }
};

// Called by main, which combines the result with those of the other test classes.
int runMotorRecordTests(int argc, char **argv)
{
    TstMotorRecords t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_motorrecords.moc"
