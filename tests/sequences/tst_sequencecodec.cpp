// The sequence records and their display columns: the 32-byte image, the decode into the 14
// columns and the encode back, on tables of cases.
#include "sequences/SequenceCodec.h"
#include "sequences/SequenceRecord.h"

#include <QLocale>
#include <QtTest>

using namespace quorra;

Q_DECLARE_METATYPE(quorra::SequenceCodecInput)
Q_DECLARE_METATYPE(quorra::SequenceRecord)

namespace {

QByteArray bytesOf(const char *spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

// A cell as the tables write it: "t:" text, "n:" number, "s:" single-precision number, "e"
// an empty cell.
QString describe(const SequenceCell &c)
{
    switch (c.kind()) {
    case SequenceCell::Kind::Empty:
        return QStringLiteral("e");
    case SequenceCell::Kind::Text:
        return QStringLiteral("t:") + c.toText();
    case SequenceCell::Kind::Number:
        return QStringLiteral("n:") + c.toText();
    case SequenceCell::Kind::Single:
        return QStringLiteral("s:") + c.toText();
    }
    return QString();
}

SequenceCell cellOf(const QString &s)
{
    if (s == QLatin1String("e"))
        return SequenceCell();
    const QString v = s.mid(2);
    if (s.startsWith(QLatin1String("n:")))
        return SequenceCell::number(v.toDouble());
    if (s.startsWith(QLatin1String("s:")))
        return SequenceCell::single(v.toFloat());
    return SequenceCell::text(v);
}

QStringList specs(const SequenceDisplay &d, int n)
{
    QStringList out;
    for (int c = 1; c <= kSequenceColumns; ++c)
        out << describe(d.cell(c, n));
    return out;
}

SequenceCodecInput noDrive()
{
    return SequenceCodecInput{false, false, true, true, 0, 3};
}
// A connected positioner speaking whole rpm, without the gearing option.
SequenceCodecInput wholeRpmDrive(qint32 max = 3000)
{
    return SequenceCodecInput{true, false, false, false, max, 3};
}
SequenceCodecInput scaledDrive(qint32 max = 3000)
{
    return SequenceCodecInput{true, true, false, false, max, 3};
}
SequenceCodecInput gearingDrive(bool reverseShown)
{
    return SequenceCodecInput{true, false, true, reverseShown, 3000, 3};
}

SequenceRecord rec(quint16 control)
{
    SequenceRecord r;
    r.Control = control;
    r.NextSeq = -1;
    r.Counter = -1;
    r.CounterLnk = -1;
    return r;
}

// The absolute move of d = 3: 1.5, 1000 rpm, ramps 100/200, no delay, next, counter or
// link, outputs and start condition all ".", trigger End.
const char *const kAbsoluteMove =
    "01 00 00 FF 00 00 FF FF DC 05 00 00 64 00 C8 00 E8 03 00 00 00 00 00 00 FF FF FF FF 00 00 00 00";

QStringList absoluteCells()
{
    return {"t:Absol.", "t:1.5", "n:1000", "n:100", "n:200", "n:0", "t:........", "t:End",
            "t:", "t:", "t:", "t:0", "t:........", "t:"};
}

} // namespace

class TstSequenceCodec : public QObject {
    Q_OBJECT

private slots:
    void recordIsThirtyTwoBytesFieldByField()
    {
        SequenceRecord r;
        r.Control = 0x1234;
        r.Outputs = 0xFF01;
        r.Time = -2;
        r.NextSeq = 127;
        r.Position = -123456789;
        r.Accel = 100;
        r.Decel = 200;
        r.Speed = -32768;
        r.TorqueSet = 32767;
        r.OutputPos = 0x01020304;
        r.Counter = -1;
        r.CounterLnk = 5;
        r.StartCond = 0x8001;
        r.SpeedFraction = -500;
        const QByteArray b = r.toBytes();
        QCOMPARE(b, bytesOf("34 12 01 FF FE FF 7F 00 EB 32 A4 F8 64 00 C8 00 00 80 FF 7F 04 03 02 01 "
                            "FF FF 05 00 01 80 0C FE"));
        QCOMPARE(SequenceRecord::fromBytes(b), r);
    }

    void headerIsTitleMarkBlanksAndCount()
    {
        SequenceRecordTable table{};
        SequenceDisplay display;
        SequenceFileHeader header;
        EncodeSequenceTable(display, table, header, 100, wholeRpmDrive(), false, nullptr);
        const QByteArray b = header.toBytes();
        QCOMPARE(b, QByteArray("JN1m sequence file.") + '\x1A' + QByteArray(10, ' ') + QByteArray("\x64\x00", 2));
        QCOMPARE(SequenceFileHeader::fromBytes(b), header);
    }

    // Record -> cells (decode), then the cells -> record again (encode over the same table).
    void decodeAndEncode_data()
    {
        QTest::addColumn<SequenceCodecInput>("in");
        QTest::addColumn<bool>("forFile");
        QTest::addColumn<SequenceRecord>("record");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<SequenceRecord>("encoded");

        const SequenceRecord absolute = SequenceRecord::fromBytes(bytesOf(kAbsoluteMove));
        QTest::newRow("absolute at 3 decimals") << noDrive() << true << absolute << absoluteCells() << absolute;
        QTest::newRow("absolute, drive, not for a file") << wholeRpmDrive() << false << absolute << absoluteCells()
                                                         << absolute;

        SequenceRecord home = rec(0x0093);
        home.Position = -2500;
        home.Time = 12;
        home.Speed = 300;
        home.Accel = 10;
        home.Decel = 20;
        home.Counter = 7;   // a home move keeps the counter fields of its record
        home.CounterLnk = 9;
        home.Outputs = 0x0201;
        home.StartCond = 0x0102;
        QTest::newRow("home +YNNY") << noDrive() << true << home
                                    << QStringList{"t:Home", "t:-2.5", "n:300", "n:10", "n:20", "n:12", "t:000000.1",
                                                   "t:+YNNY", "t:", "t:", "t:", "t:", "t:......01", "t:"}
                                    << home;
        SequenceRecord homeMinus = rec(0x0001 | 0x0002 | 0x0008 | 0x0020 | 0x0040);
        homeMinus.Outputs = 0xFF00;
        homeMinus.StartCond = 0;
        QTest::newRow("home -NYYN") << noDrive() << true << homeMinus
                                    << QStringList{"t:Home", "t:0", "n:0", "n:0", "n:0", "n:0", "t:........",
                                                   "t:-NYYN", "t:", "t:", "t:", "t:", "t:........", "t:"}
                                    << homeMinus;

        SequenceRecord undefinedEncoded;
        undefinedEncoded.NextSeq = -1;
        undefinedEncoded.Counter = -1;
        undefinedEncoded.CounterLnk = -1;
        undefinedEncoded.StartCond = 0x0080;   // the number 0 in the start column is "0" for input 8
        QTest::newRow("undefined") << noDrive() << true << SequenceRecord()
                                   << QStringList{"t:0", "t:", "n:0", "n:0", "n:0", "n:0", "n:0", "t:", "t:", "t:",
                                                  "t:", "t:", "n:0", "t:"}
                                   << undefinedEncoded;

        SequenceRecord speed = rec(0x0001 | 0x0008 | 0x8000 | (3 << 8));
        speed.Speed = -100;
        speed.SpeedFraction = -500;
        speed.Time = 1000;
        speed.Accel = 50;
        speed.Decel = 60;
        speed.NextSeq = 4;
        speed.Counter = 3;
        speed.CounterLnk = 8;
        speed.Outputs = 0xFF00;
        QTest::newRow("speed -100.5 rpm") << noDrive() << true << speed
                                          << QStringList{"t:Speed", "t:", "s:-100.5", "n:50", "n:60", "n:1000",
                                                         "t:........", "t:Speed", "n:4", "n:3", "n:8", "t:",
                                                         "t:........", "t:Y"}
                                          << speed;
        SequenceRecord thousandths = absolute;
        thousandths.Speed = 100;
        thousandths.SpeedFraction = 5;
        QStringList thousandthsCells = absoluteCells();
        thousandthsCells[2] = "s:100.005";   // its own shortest text, not 100.004997...
        QTest::newRow("100 rpm and 5 thousandths") << noDrive() << true << thousandths << thousandthsCells
                                                   << thousandths;
        // Speeds in whole rpm on a drive: the thousandths are not shown and come back as 0.
        SequenceRecord drivenWhole = thousandths;
        drivenWhole.SpeedFraction = 0;
        QStringList drivenCells = absoluteCells();
        drivenCells[2] = "n:100";
        QTest::newRow("drive form drops thousandths") << wholeRpmDrive() << false << thousandths << drivenCells
                                                      << drivenWhole;

        SequenceRecord scaled = absolute;
        scaled.Speed = 16384;
        QStringList scaledCells = absoluteCells();
        scaledCells[2] = "t:1500.05";   // 3000 / 32767 * 16384 in "0.0#"
        QTest::newRow("scaled speed") << scaledDrive() << false << scaled << scaledCells << scaled;

        SequenceRecord torque = rec(0x0001 | 0x0020);
        torque.TorqueSet = 16383;
        torque.Position = 50000;   // the torque scaled like a position
        torque.Speed = 200;
        torque.Outputs = 0xFF00;
        QTest::newRow("torque 50 %") << noDrive() << true << torque
                                     << QStringList{"t:Torque", "t:50.0", "n:200", "n:0", "n:0", "n:0", "t:........",
                                                    "t:End", "t:", "t:", "t:", "t:", "t:........", "t:N"}
                                     << torque;

        for (int code = 5; code <= 7; ++code) {
            SequenceRecord r = absolute;
            r.Control = quint16(0x0001 | (code << 8));
            QStringList cells = absoluteCells();
            cells[7] = "t:";
            QTest::addRow("trigger code %d", code) << noDrive() << true << r << cells << absolute;
        }

        SequenceRecord gearing = rec(0x0001 | 0x0008 | 0x0080);
        gearing.Position = 12000;
        gearing.TorqueSet = 16383;
        gearing.Outputs = 0xFF00;
        gearing.Accel = 5;
        const QStringList gearCells = {"t:Gear.", "t:12", "t:50.00", "n:5", "n:0", "n:0", "t:........", "t:End",
                                       "t:", "t:", "t:", "t:", "t:........", "t:N"};
        QTest::newRow("gearing") << gearingDrive(true) << false << gearing << gearCells << gearing;
        SequenceRecord reverse = gearing;
        reverse.TorqueSet = 0;
        QStringList reverseCells = gearCells;
        reverseCells[0] = "t:Gear.(R)";
        reverseCells[2] = "t:0.00";
        QTest::newRow("reverse gearing of ratio 0") << gearingDrive(true) << false << reverse << reverseCells << reverse;
        QStringList forwardZero = reverseCells;
        forwardZero[0] = "t:Gear.";
        QTest::newRow("ratio 0 where reverse is not shown") << gearingDrive(false) << false << reverse << forwardZero
                                                            << reverse;
        SequenceRecord minRatio = gearing;
        minRatio.TorqueSet = -32768;
        QStringList minRatioCells = reverseCells;
        minRatioCells[2] = "t:100.00";   // the magnitude of -32768, no 16-bit overflow
        SequenceRecord minRatioEncoded = gearing;
        minRatioEncoded.TorqueSet = -32767;   // 100 % reversed
        QTest::newRow("ratio -32768") << gearingDrive(true) << false << minRatio << minRatioCells << minRatioEncoded;

        SequenceRecord notGearing = gearing;
        QStringList notGearingCells = {"t:0", "t:", "n:0", "n:0", "n:0", "n:0", "n:0", "t:End",
                                       "t:", "t:", "t:", "t:", "n:0", "t:N"};
        SequenceRecord notGearingEncoded = undefinedEncoded;
        notGearingEncoded.Position = 0;
        QTest::newRow("bits 3 and 7 without the gearing option") << wholeRpmDrive() << false << notGearing
                                                                 << notGearingCells << notGearingEncoded;

        // Both bits of one input show as "T" and come back as both bits.
        SequenceRecord both = absolute;
        both.StartCond = 0x8181;   // inputs 8 and 1 both bits
        QStringList bothCells = absoluteCells();
        bothCells[12] = "t:T......T";
        QTest::newRow("start condition with both bits") << noDrive() << true << both << bothCells << both;

        SequenceRecord relativePos = rec(0x0001 | 0x0004 | (4 << 8));
        relativePos.Position = -1;
        relativePos.OutputPos = 123456789;
        relativePos.Speed = 10;
        relativePos.Outputs = 0xFF00;
        relativePos.Counter = -5;   // a negative counter hides the link
        relativePos.CounterLnk = 6;
        SequenceRecord relativeEncoded = relativePos;
        relativeEncoded.CounterLnk = -1;
        QTest::newRow("relative, output on position") << noDrive() << true << relativePos
                                                      << QStringList{"t:Relat.", "t:-0.001", "n:10", "n:0", "n:0",
                                                                     "n:0", "t:........", "t:Pos", "t:", "n:-5", "t:",
                                                                     "t:123456.789", "t:........", "t:"}
                                                      << relativeEncoded;
    }

    void decodeAndEncode()
    {
        QFETCH(SequenceCodecInput, in);
        QFETCH(bool, forFile);
        QFETCH(SequenceRecord, record);
        QFETCH(QStringList, cells);
        QFETCH(SequenceRecord, encoded);

        SequenceRecordTable table{};
        table[5] = record;
        SequenceDisplay display;
        DecodeSequenceTable(table, display, 6, in, forFile);
        QStringList got = specs(display, 5);
        // The scaled-speed cell carries the system's decimal separator.
        got.replaceInStrings(QLocale::system().decimalPoint(), QStringLiteral("."));
        QCOMPARE(got, cells);

        SequenceFileHeader header;
        QList<int> refused;
        const bool error = EncodeSequenceTable(display, table, header, 6, in, forFile,
                                               [&](int n) { refused << n; });
        QVERIFY(!error);
        QVERIFY(refused.isEmpty());
        QCOMPARE(table[5].toBytes().toHex(' '), encoded.toBytes().toHex(' '));
    }

    // Cells as the edit panel stores them -> record.
    void encodeFromTypedCells_data()
    {
        QTest::addColumn<SequenceCodecInput>("in");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("absolute move") << noDrive()
                                       << QStringList{"t:Absol.", "n:1.5", "n:1000", "n:100", "n:200", "n:0",
                                                      "t:........", "t:End", "t:", "t:", "t:", "t:0", "t:........",
                                                      "t:"}
                                       << bytesOf(kAbsoluteMove);
        QStringList speed = {"t:Speed", "t:", "n:-100.5", "n:1", "n:0", "n:0", "t:", "t:", "t:", "t:", "t:",
                             "t:", "t:", "t:N"};
        SequenceRecord r = rec(0x0009);
        r.Speed = -100;
        r.SpeedFraction = -500;
        r.Accel = 1;
        QTest::newRow("-100.5 rpm as -100 and -500") << noDrive() << speed << r.toBytes();
        QStringList scaled = speed;
        scaled[2] = "n:1500";
        SequenceRecord s = r;
        s.Speed = 16384;   // 32767 * 1500 / 3000 lies halfway: the even neighbour
        s.SpeedFraction = 0;
        QTest::newRow("scaled 1500 of 3000") << scaledDrive() << scaled << s.toBytes();
        QStringList comma = speed;
        comma[2] = "t: 1 2,5x";   // blanks dropped, "," read as ".", stops at the first other character
        SequenceRecord c = r;
        c.Speed = 12;
        c.SpeedFraction = 500;
        QTest::newRow("text read as a number") << noDrive() << comma << c.toBytes();
        QStringList torque = {"t:Torque", "n:50", "n:0", "n:1", "n:0", "n:0", "t:", "t:", "t:", "t:", "t:",
                              "t:", "t:", "t:Y"};
        SequenceRecord t = rec(0x8021);
        t.TorqueSet = 16383;
        t.Position = 50000;
        t.Accel = 1;
        QTest::newRow("torque 50 is 16383") << noDrive() << torque << t.toBytes();
        QStringList shortOutputs = speed;
        shortOutputs[6] = "t:T1";   // outputs 8 and 7 only
        SequenceRecord o = r;
        o.Outputs = 0x8000 | 0x0080 | 0x0040;
        QTest::newRow("short outputs text") << noDrive() << shortOutputs << o.toBytes();
        QStringList halves = {"t:Absol.", "n:0.0025", "n:0", "n:2.5", "n:3.5", "n:0.5", "t:", "t:Pos", "n:2.5",
                              "n:1.5", "n:0.5", "n:-0.0005", "t:", "t:"};
        SequenceRecord h = rec(0x0401);
        h.Position = 2;     // 2.5 thousandths: to the even neighbour
        h.Accel = 2;
        h.Decel = 4;
        h.Time = 0;
        h.NextSeq = 2;
        h.Counter = 2;
        h.CounterLnk = 0;
        h.OutputPos = 0;    // -0.5 to the even neighbour
        QTest::newRow("halves to the even neighbour") << noDrive() << halves << h.toBytes();
    }

    void encodeFromTypedCells()
    {
        QFETCH(SequenceCodecInput, in);
        QFETCH(QStringList, cells);
        QFETCH(QByteArray, bytes);
        SequenceDisplay display;
        for (int c = 1; c <= kSequenceColumns; ++c)
            display.cell(c, 0) = cellOf(cells[c - 1]);
        SequenceRecordTable table{};
        SequenceFileHeader header;
        QVERIFY(!EncodeSequenceTable(display, table, header, 1, in, false, nullptr));
        QCOMPARE(table[0].toBytes().toHex(' '), bytes.toHex(' '));
    }

    // Speeds the record cannot hold as shown: refused in sequence order, fields kept.
    void speedRefusals_data()
    {
        QTest::addColumn<SequenceCodecInput>("in");
        QTest::addColumn<bool>("forFile");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("at the maximum") << wholeRpmDrive(3000) << false << "3000" << false;
        QTest::newRow("above the maximum") << wholeRpmDrive(3000) << false << "3000.5" << true;
        QTest::newRow("far below, whole rpm") << wholeRpmDrive(3000) << false << "-5000" << false;
        QTest::newRow("whole part below 16 bits") << wholeRpmDrive(3000) << false << "-32769" << true;
        QTest::newRow("file form above 16 bits") << noDrive() << false << "32768" << true;
        QTest::newRow("file form at 16 bits") << noDrive() << false << "32767.9" << false;
        QTest::newRow("for a file the maximum does not count") << wholeRpmDrive(3000) << true << "5000" << false;
        QTest::newRow("scaled at minus the maximum") << scaledDrive(3000) << false << "-3000" << false;
        QTest::newRow("scaled below minus the maximum") << scaledDrive(3000) << false << "-3001" << true;
    }

    void speedRefusals()
    {
        QFETCH(SequenceCodecInput, in);
        QFETCH(bool, forFile);
        QFETCH(QString, speed);
        QFETCH(bool, refused);

        SequenceRecordTable table{};
        for (int n : {2, 7}) {
            table[n].Speed = 11;
            table[n].SpeedFraction = 22;
        }
        SequenceDisplay display;
        for (int n = 0; n < 10; ++n)
            display.cell(ColMove, n) = SequenceCell::number(0);
        for (int n : {2, 7, 8}) {
            display.cell(ColMove, n) = SequenceCell::text(n == 8 ? QStringLiteral("0") : QStringLiteral("Speed"));
            display.cell(ColSpeed, n) = SequenceCell::text(speed);
        }
        SequenceFileHeader header;
        QList<int> reported;
        const bool error = EncodeSequenceTable(display, table, header, 10, in, forFile, [&](int n) { reported << n; });
        QCOMPARE(error, refused);
        // The undefined sequence 8 is never reported.
        const QList<int> expected = refused ? QList<int>{2, 7} : QList<int>();
        QCOMPARE(reported, expected);
        if (refused) {
            QCOMPARE(table[2].Speed, qint16(11));
            QCOMPARE(table[2].SpeedFraction, qint16(22));
        } else {
            QVERIFY(table[2].Speed != 11);
        }
        QCOMPARE(table[2].Control, quint16(0x0009));
    }

    void onlyTheCountIsConverted()
    {
        SequenceRecordTable table{};
        table[3].Control = 1;
        table[4].Control = 1;
        SequenceDisplay display;
        DecodeSequenceTable(table, display, 4, noDrive(), true);
        QCOMPARE(display.cell(ColMove, 3).toText(), QStringLiteral("Absol."));
        QVERIFY(display.cell(ColMove, 4).isEmpty());
        SequenceFileHeader header;
        EncodeSequenceTable(display, table, header, 4, noDrive(), true, nullptr);
        QCOMPARE(table[4].Control, quint16(1));
        QCOMPARE(table[4].NextSeq, qint16(0));
        QCOMPARE(header.Count, qint16(4));
    }

    void numbersInGeneralNotation_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.5") << 1500 << 3 << "1.5";
        QTest::newRow("whole") << 2000 << 3 << "2";
        QTest::newRow("largest") << 2147483647 << 0 << "2147483647";
        QTest::newRow("smallest at 3") << -2147483647 - 1 << 3 << "-2147483.648";
        QTest::newRow("exponent -4 is fixed") << 1 << 4 << "0.0001";
        QTest::newRow("exponent -5") << 1 << 5 << "1E-05";
        QTest::newRow("15 digits") << 123456789 << 15 << "1.23456789E-07";
        QTest::newRow("zero") << 0 << 3 << "0";
    }

    void numbersInGeneralNotation()
    {
        QFETCH(qint32, count);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(sequencePositionText(count, qint16(decimals)), text);
    }

    void largeNumbersTakeTheExponentForm()
    {
        QCOMPARE(generalNumberText(1e15), QStringLiteral("1E+15"));
        QCOMPARE(generalNumberText(123456789012345.0), QStringLiteral("123456789012345"));
        QCOMPARE(generalNumberText(0.1 + 0.2), QStringLiteral("0.3"));
    }
};

QTEST_GUILESS_MAIN(TstSequenceCodec)
#include "tst_sequencecodec.moc"
