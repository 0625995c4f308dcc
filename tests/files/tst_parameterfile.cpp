// Parameter files: the line order by drive kind, the value encoding, the reader's chain,
// the field-bus and positioner groups, the offline sets and failed writes.
#include "files/ParameterFile.h"
#include "link/ApplicationGroup.h"
#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "support/RecordingLinkUi.h"
#include "support/MsgBoxRecorder.h"
#include "sim/DriveProfile.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"

#include "OfflineSetProfiles.h"
#include "TestFileHelpers.h"

#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;

namespace {

// A drive kind: its identity words and what the program decodes from them.
struct Kind {
    // These are raw words and the decoded values side by side, filled in by hand. The tests set
    // the decoded values directly and do not derive them from ve, so a new row must keep the two
    // in agreement itself.
    qint32 fa, ve, typeCode, firmware, positionerOption;
    bool positioner, is3, v5, v7, t12, t3, t8, t3old;
    const char *model;
    qint32 mt;   // 1: SinCos tracks (MX lines where the firmware has them)
};

// The low hex digit of ve repeats typeCode and the hex digits above it in the low word repeat
// firmware: 0x0281 goes with type code 1 and firmware 0x28, which is 40, and 0x2998 with type code
// 8 and firmware 0x299. The row names for family 0 give the firmware in decimal, so fw39 is 0x27.
const QMap<QString, Kind> &kinds()
{
    static const QMap<QString, Kind> k = {
        {"f0 type1 fw40", {0, 0x0281, 1, 0x28, 0, false, false, false, false, false, false, false, false, "", 0}},
        {"f0 type1 fw39", {0, 0x0271, 1, 0x27, 0, false, false, false, false, false, false, false, false, "", 0}},
        {"f0 type2", {0, 0x0592, 2, 0x59, 0, false, false, false, false, false, false, false, false, "", 0}},
        {"f0 type3", {0, 0x0453, 3, 0x45, 0, false, true, false, false, false, false, false, false, "", 0}},
        {"f0 positioner v5", {0, 0x00050718, 8, 0x71, 5, true, false, true, false, false, false, false, false, "", 0}},
        {"f1 type1", {1, 0x0371, 1, 0x37, 0, false, false, false, false, false, false, false, false, "", 0}},
        {"f1 type3", {1, 0x0463, 3, 0x46, 0, false, true, false, false, false, false, false, false, "", 0}},
        {"f1 positioner", {1, 0x0468, 8, 0x46, 0, true, false, false, false, false, false, false, false, "", 0}},
        {"f2 type12", {2, 0x0000156C, 12, 0x156, 0, false, false, false, false, true, false, false, false, "", 1}},
        {"f2 type12 v1150", {2, 0x0000115C, 12, 0x115, 1, false, false, false, false, true, false, false, false, "", 1}},
        {"f2 type12 v1000", {2, 0x0000100C, 12, 0x100, 1, false, false, false, false, true, false, false, false, "", 1}},
        {"f2 type3 old", {2, 0x00020F53, 3, 0xF5, 2, false, true, false, false, false, false, false, true, "", 0}},
        {"f2 GWY1-8 positioner",
         {2, 0x00152998, 8, 0x299, 0x15, true, false, true, false, false, false, true, false, "GWY1-8", 1}},
        {"f3", {3, 0x0281, 1, 0x28, 0, false, false, false, false, false, false, false, false, "", 0}},
    };
    return k;
}

// Puts a kind's identity straight into the global drive state, bypassing the decoding of an
// identity read from a drive. It has to run after fillImage, which overwrites FA, VE and the other
// mnemonic cells with filler values.
void applyKind(const Kind &k)
{
    DriveState &s = drive();
    s.ParamFA = k.fa;
    s.ParamVE = k.ve;
    s.DriveTypeCode = k.typeCode;
    s.FirmwareVersion = k.firmware;
    s.PositionerOption = k.positionerOption;
    s.PositionerOptionNumber = 0;
    s.DriveIsPositioner = k.positioner;
    s.DriveTypeIs3 = k.is3;
    s.VersionVariant5 = k.v5;
    s.VersionVariant7 = k.v7;
    s.Family2Type12 = k.t12;
    s.Family2Type3 = k.t3;
    s.Family2Type8 = k.t8;
    s.Family2Type3Old = k.t3old;
    s.DriveModelText = QLatin1String(k.model);
    s.ParamMT = k.mt;
    // Clears the one bit of value 8 and leaves the rest of the filler value, so the CA cell still
    // differs from its neighbours in the comparisons.
    s.ParamCA &= ~8;
    // 0x448 is 1024 + 64 + 8. The writer turns it into IP8, IV0, CC0 and MV, which is why tail()
    // lists exactly those four labels after SS. Changing this word changes the expected line order
    // of all kinds.
    s.ParamSS = 0x448;
}

// Every cell a distinct value, a third of them negative. 32-bit values have five digits or
// more, so that none is read back as a four-digit 16-bit number.
void fillImage()
{
    DriveState &s = drive();
    int i = 0;
    for (const MnemonicCell &c : s.cells()) {
        ++i;
        const bool negative = i % 3 == 0;
        if (auto *p16 = std::get_if<qint16 *>(&c.cell))
            **p16 = qint16(negative ? -(0x100 + i) : 0x100 + 7 * i);
        else
            *std::get<qint32 *>(c.cell) = negative ? -(0x10000 * (i + 1) + i) : 0x10000 * (i + 1) + i;
    }
    // These three cells lie outside cells(), so the loop does not reach them. Their low word A5A5
    // sets them apart from the loop's values, which lets a test tell the ME, TR and VF cells from
    // the group's copies.
    s.AppGroupME = 0x7A5A5;
    s.AppGroupTR = 0x6A5A5;
    s.AppGroupVF = 0x5A5A5;
}

// The usual start of a test: reset, filler values, then the identity on top. A name that is not in
// kinds() is not reported; value() returns a zeroed Kind, which behaves as family 0 with type code
// 0, so the spelling of a kind name matters.
void prepare(const QString &kindName)
{
    ResetProgramState();
    ResetDriveState();
    fillImage();
    applyKind(kinds().value(kindName));
}

// Reads a cell by name and widens it to 64 bits, so that 16-bit and 32-bit cells compare alike.
// Four names are handled by hand because the mnemonic table does not hold them.
qint64 cellValue(const QString &name)
{
    DriveState &s = drive();
    if (name == QLatin1String("LoadedFileSS"))
        return s.LoadedFileSS;
    if (name == QLatin1String("AppGroupME"))
        return s.AppGroupME;
    if (name == QLatin1String("AppGroupTR"))
        return s.AppGroupTR;
    if (name == QLatin1String("AppGroupVF"))
        return s.AppGroupVF;
    CellPtr cell;
    // Ends the whole test program instead of returning a number, because a mistyped name that read
    // as 0 could match an expected zero.
    if (!s.findCell(name, &cell))
        qFatal("no cell %s", qPrintable(name));
    return std::visit([](auto *p) { return qint64(*p); }, cell);
}

// Copies the complete image into a map. Tests take one before an action, change the entry they
// expect to change, and compare with a second one afterwards; that way a store that also touches a
// wrong cell is noticed, not just one that misses its own.
QMap<QString, qint64> snapshot()
{
    QMap<QString, qint64> m;
    for (const MnemonicCell &c : drive().cells())
        m.insert(QLatin1String(c.mnemonic), std::visit([](auto *p) { return qint64(*p); }, c.cell));
    for (const char *extra : {"LoadedFileSS", "AppGroupME", "AppGroupTR", "AppGroupVF"})
        m.insert(QLatin1String(extra), cellValue(QLatin1String(extra)));
    // A flag rather than a cell, included as 0 or 1 so that the side effect of an IZ line is
    // compared together with the values.
    m.insert(QStringLiteral("FileIZLoaded"), drive().FileIZLoaded ? 1 : 0);
    return m;
}

// The label of a written line: the indexed names with their comma, else two characters.
QString labelOf(const QString &line)
{
    const QString two = line.left(2);
    // The comma at index 3 decides: TM1,12 gives the label "TM1," while TM12 gives "TM", since its
    // 1 and 2 are value digits. The size test comes first because at(3) must not be called on a
    // shorter line.
    if ((two == "KZ" || two == "KY" || two == "TM") && line.size() > 3 && line.at(3) == ',')
        return line.left(4);
    return two;
}

// The program connected to a simulated drive of one offline type, on a fake clock, for the
// life of the object.
struct SimulatedDrive {
    // The order of these members matters. Members are destroyed in reverse, so the port goes
    // before the simulator it points to, and the scoped clock goes before the clock it installed.
    FakeClock clk;
    ScopedClock scoped{&clk};
    DriveSimulator sim;
    SimPort port{&sim};

    // The profile is dereferenced without a test, so the type has to be one of the names
    // DriveProfile knows. The port is opened before the global drive state is told about it.
    explicit SimulatedDrive(const QString &type) : sim(*DriveProfile::named(type))
    {
        port.setSettings("19200,N,8,1");
        port.open();
        drive().Port = &port;
        drive().DriveConnected = true;
    }
    // The drive state is global and outlives this object. Its pointer is cleared here, before the
    // port member is destroyed, so that later code finds no link rather than a dangling one.
    ~SimulatedDrive()
    {
        drive().Port = nullptr;
        drive().DriveConnected = false;
    }
};

// The closing run of labels shared by the drive kinds. IP, IV, CC and MV are not cells of their
// own here but command lines derived from the SS value that applyKind sets. IR is asked for by
// just one expected row, the GWY1-8 positioner.
QString tail(bool withIR = false)
{
    return QStringLiteral("HW HC ID ME SS IP IV CC MV NP PM CL AF IF VB FC BP KP KI FI KE KV IN IM ")
        + (withIR ? "IR " : "") + "TL VL KM ET BM IT ZN ZP ZW VI IC FR";
}
// The bus group repeats ME, ET and BM, which tail() already contains, so a type code 2 file has
// two lines with each of these labels. The order is that of the file; the group is sent to a drive
// in a different order, with KR directly after KS.
const char *const kBus = "KS TS TB KR PX PY ME SP ET BM FT FL";
const char *const kClosing = "KC RA RR TR KF VF";
const char *const kAppCommon =
    "SP UN DY CF TP CE CS IS OP OT DS DD DA JS JA JD BO BF PH PL FP FM PX GP GI GD GC KS KR TM TB TS";

} // namespace

// Follows the Qt Test pattern: a slot whose name ends in _data supplies the rows, and the slot of
// the same name runs once per row and takes its columns with QFETCH. The private slots share
// nothing but the members below, which init() creates afresh and cleanup() destroys, so no test
// depends on another having run.
class TstParameterFile : public QObject {
    Q_OBJECT

    QTemporaryDir *dir = nullptr;
    // Installed as the program's link interface for the length of a test. Its terminal list
    // collects the text the reader echoes.
    test::RecordingLinkUi *ui = nullptr;
    // Records message boxes with their text and title, so a test can require that none appeared or
    // that exactly the expected one did.
    MsgBoxRecorder *boxes = nullptr;

    // Places a name in the temporary directory of the current test, so files from different rows
    // cannot meet.
    QString path(const QString &name) const { return dir->filePath(name); }

    // Header and lines into a file, as a save does; the lines of the file.
    QStringList writeFile(const QString &name = QStringLiteral("out.par"))
    {
        AtomicTextWriter w;
        if (!w.open(path(name)))
            return {};
        // The writers do nothing while this status is nonzero, so a value left by an earlier step
        // would yield a file without parameter lines.
        drive().ParamFileStatus = 0;
        ParameterFileHeader h{QStringLiteral("date"), QStringLiteral("drive"), QStringLiteral("1.0"),
                              QStringLiteral("motor")};
        if (!WriteParameterFileHeader(w, h))
            return {};
        WriteParameterLines(w);
        // The commit has to come before the reading back: until then the target name does not hold
        // the new content. On failure an empty list is returned, which makes the caller's
        // comparison fail.
        if (!w.commit())
            return {};
        QStringList lines;
        ReadParameterFileLines(path(name), &lines);
        return lines;
    }

    // Reduces a file to its line labels, joined by blanks, so that the order can be compared as
    // one string. The first five lines are the header: creation date, program version, drive,
    // software version and motor.
    static QString labels(const QStringList &lines)
    {
        QStringList l;
        for (const QString &line : lines.mid(5))
            l << labelOf(line);
        return l.join(' ');
    }

private slots:
    // Qt Test calls this before each row, not just before each test function. The recorders are in
    // place before the two resets.
    void init()
    {
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
        ui = new test::RecordingLinkUi;
        setLinkUi(ui);
        boxes = new MsgBoxRecorder;
        ResetProgramState();
        ResetDriveState();
    }

    void cleanup()
    {
        ResetProgramState();
        delete boxes;
        // The global pointer is cleared before the object is deleted, so that the program is not
        // left with a link interface that no longer exists.
        setLinkUi(nullptr);
        delete ui;
        delete dir;
    }

    // ---- writing ---------------------------------------------------------------------------

    void linesComeInTheOrderOfTheDriveKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // The expected strings below are put together from shared runs of labels. A change to
        // tail() or to one of the constants therefore moves the expectation of several kinds at
        // once, while text written out in a row belongs to that kind alone.
        const QString t = tail();
        QTest::newRow("family 0, firmware 40") << "f0 type1 fw40" << "FA VE IC RC TR KF VF " + t + " FE";
        QTest::newRow("family 0, firmware 39: no VF") << "f0 type1 fw39" << "FA VE IC RC TR KF " + t + " FE";
        // Together with the row before, this pins the firmware limit of the VF line: present at
        // 40, gone at 39, with nothing else different.
        QTest::newRow("family 0, type code 2: bus group after FR")
            << "f0 type2" << "FA VE IC RC " + t + " " + kBus + " FE";
        QTest::newRow("family 0, application drive") << "f0 type3" << "FA VE IC RC TR KF VF SP TS AX " + t + " FE";
        QTest::newRow("family 0 positioner, variant 5, firmware 113")
            << "f0 positioner v5"
            << QStringLiteral("FA VE ") + kAppCommon + " RC TR KF VF AX FS PY FT SV SE PI P1 P2 " + t + " FE";
        // The long run common to the three family 1 types except the positioner, which orders its
        // lines in its own way. The application drive puts SP, AX and MD in front of the same run.
        const QString f1 = "CA RC DR CH FJ BQ KG KA KB KD VT RG GP GI GD GC KS KR RF TM TB TI TS ";
        QTest::newRow("family 1") << "f1 type1" << "FA VE " + f1 + kClosing + " " + t;
        QTest::newRow("family 1, application drive") << "f1 type3" << "FA VE SP AX MD " + f1 + kClosing + " " + t;
        QTest::newRow("family 1 positioner")
            << "f1 positioner"
            << QStringLiteral("FA VE ") + kAppCommon
                   + " RC TR KF VF CA DR CH FJ BQ KG KA KB KC KD VT RG TI EF MD RA RR " + t;
        // The first run is shared by the older and newer family 2 drives, the second one belongs
        // to the newer drives alone. KZ, KY and TM labels keep their index and comma here because
        // labelOf returns them that way.
        const QString f2 = "IZ KZ1, KZ2, KY1, KY2, WA TO DR VT ";
        const QString newer = "PX PY CF BW RC RX MD TM1, TM2, KA KB KC KG KD KR FD CH SP TS AX CX FX ";
        QTest::newRow("family 2 newer, MX and RF") << "f2 type12"
                                                   << "FA VE SN PO VH " + f2 + newer + "MX RB EF BQ TI RG RF "
                                                          + kClosing + " " + t + " FE WF";
        // This kind has the same MT value 1 as the row before, yet no MX line and no RF line, so
        // MT alone does not bring in MX; the firmware must be new enough too. VH is still written
        // at this version and disappears in the next row.
        QTest::newRow("family 2 newer, version 1150: no MX, no RF")
            << "f2 type12 v1150" << "FA VE SN PO VH " + f2 + newer + "RB EF BQ TI RG " + kClosing + " " + t + " FE WF";
        QTest::newRow("family 2 newer, version 1000: no VH")
            << "f2 type12 v1000" << "FA VE SN PO " + f2 + newer + "RB EF BQ TI RG " + kClosing + " " + t + " FE WF";
        QTest::newRow("family 2 older application drive: no RA RR")
            << "f2 type3 old" << "FA VE " + f2 + "TM1, TM2, KA KB SP TS AX KC TR KF VF " + t;
        QTest::newRow("family 2 positioner GWY1-8")
            << "f2 GWY1-8 positioner"
            << "FA VE SN PO VH IZ RF TI KA KB KC KZ1, KZ2, KY1, KY2, " + QString(kAppCommon)
                   + " RC RX TR KF VF AX FS PY SE PI P1 P2 "
                   + "WA TO DR VT RA RR BW MD TM1, TM2, KG KD FD CH CX FX MX RB EF BQ RG " + tail(true) + " FE WF";
        // A family the writer has no branch for still gets a usable file: identity, closing group
        // and common tail, without a final FE.
        QTest::newRow("other family: closing group only") << "f3" << QStringLiteral("FA VE ") + kClosing + " " + t;
    }

    void linesComeInTheOrderOfTheDriveKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        prepare(kind);
        const QStringList lines = writeFile();
        // The labels are compared before the status and the boxes, since a difference in the
        // joined strings says most about what went wrong.
        QCOMPARE(labels(lines), expected);
        QCOMPARE(drive().ParamFileStatus, quint8(0));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void valuesAreWrittenAtTheirFieldWidth_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("16-bit -1") << "f0 type1 fw40" << "IM" << qint64(-1) << "IMFFFF";
        // A negative value is written as two's complement at the width of its cell. In 32 bits,
        // -21846 is FFFFAAAA; a 16-bit cell holding -1 gives just FFFF.
        QTest::newRow("32-bit negative") << "f0 type1 fw40" << "PM" << qint64(-21846) << "PMFFFFAAAA";
        QTest::newRow("32-bit -1") << "f1 type1" << "KS" << qint64(-1) << "KSFFFFFFFF";
        QTest::newRow("zero") << "f0 type1 fw40" << "KP" << qint64(0) << "KP0";
        QTest::newRow("no leading zeros") << "f0 type1 fw40" << "ZW" << qint64(16) << "ZW10";
        QTest::newRow("16-bit minimum") << "f2 type12" << "PY" << qint64(-32768) << "PY8000";
        QTest::newRow("16-bit WA") << "f2 type12" << "WA" << qint64(-2) << "WAFFFE";
        QTest::newRow("PX at 32 bits") << "f2 type12" << "PX" << qint64(-1) << "PXFFFFFFFF";
        QTest::newRow("KZ1 comma form") << "f2 type12" << "KZ1" << qint64(0x1F) << "KZ1,1F";
        QTest::newRow("KY2 comma form") << "f2 type12" << "KY2" << qint64(0) << "KY2,0";
        QTest::newRow("TM1 comma form") << "f2 type12" << "TM1" << qint64(0x12) << "TM1,12";
        QTest::newRow("TM without digit") << "f1 type1" << "TM" << qint64(18) << "TM12";
        // On a family 0 drive the RC line is filled from the RX cell, while the newer drive in the
        // next row fills it from RC itself. The label in the file does not tell which cell it came
        // from, so the reader needs the drive kind to undo this.
        QTest::newRow("family 0 RC carries RX") << "f0 type1 fw40" << "RX" << qint64(0x400) << "RC400";
        QTest::newRow("newer RC carries RC") << "f2 type12" << "RC" << qint64(7) << "RC7";
        // The group's ME line comes from AppGroupME, not from the ME cell. The value 0x1234
        // therefore has to appear although the ME cell still holds its filler value.
        QTest::newRow("bus ME carries the group's copy")
            << "f0 type2" << "AppGroupME" << qint64(0x1234) << "ME1234";
        QTest::newRow("bus TS at 16 bits") << "f0 type2" << "TS" << qint64(-1) << "TSFFFF";
    }

    void valuesAreWrittenAtTheirFieldWidth()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cell);
        QFETCH(qint64, value);
        QFETCH(QString, line);
        prepare(kind);
        // AppGroupME is not in the mnemonic table, so findCell cannot reach it. The other cells
        // are set through the variant, with the value cast to the width of the cell, where 16-bit
        // -32768 stays 8000 in the file.
        if (cell == "AppGroupME") {
            drive().AppGroupME = qint32(value);
        } else {
            CellPtr c;
            QVERIFY(drive().findCell(cell, &c));
            std::visit([value](auto *p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(value); }, c);
        }
        // The list is searched for an entry equal to the whole line, so KP0 is not satisfied by a
        // longer line that merely starts with it.
        QVERIFY2(writeFile().contains(line), qPrintable(line));
    }

    void typeCode2FileCarriesBothMeCells()
    {
        prepare("f0 type2");
        drive().ParamME = 0x111;
        drive().AppGroupME = 0x222;
        const QStringList lines = writeFile();
        QStringList me;
        for (const QString &l : lines)
            if (l.startsWith("ME"))
                me << l;
        // The order counts as well as the values: the common tail writes the ME cell first and the
        // bus group adds its own copy after it. A reader that stores both in one cell ends up with
        // the second.
        QCOMPARE(me, QStringList({"ME111", "ME222"}));
        // One IC line follows the identity and another stands in the tail, so this kind has two.
        QCOMPARE(lines.filter(QRegularExpression("^IC")).size(), 2);
        QCOMPARE(lines.last(), QStringLiteral("FE"));
    }

    void statusWordGivesCommandLines_data()
    {
        // IP, IV and CC lines are written in either state, with 0 when their bit is clear; the
        // lines MU, MV, MW and MI have no value and appear only when their bit is set. For 8 |
        // 4096 this gives IP8, IV0, CC0 and MU.
        QTest::addColumn<int>("ss");
        QTest::addColumn<QString>("expected");
        QTest::newRow("8 and 4096") << (8 | 4096) << "IP8 IV0 CC0 MU";
        QTest::newRow("none") << 0 << "IP0 IV0 CC0";
        QTest::newRow("all") << (8 | 16 | 256 | 4096 | 1024 | 8192 | 2048) << "IP8 IV1 CC1 MU MV MW MI";
        QTest::newRow("IP1 is never written") << 1 << "IP0 IV0 CC0";
    }

    void statusWordGivesCommandLines()
    {
        QFETCH(int, ss);
        QFETCH(QString, expected);
        prepare("f0 type1 fw40");
        drive().ParamSS = ss;
        const QStringList lines = writeFile();
        // The expressions are matched against whole entries. If no SS line exists, indexOf returns
        // -1 and first becomes 0, which the check below rejects because the five header lines and
        // FA come earlier than SS. The lines between SS and NP are then exactly the ones derived
        // from the status word.
        const int first = lines.indexOf(QRegularExpression("SS.*")) + 1;
        const int np = lines.indexOf(QRegularExpression("NP.*"));
        QVERIFY(first > 5 && np > first);
        QCOMPARE(lines.mid(first, np - first).join(' '), expected);
    }

    void headerNamesDriveOptionAndMotor_data()
    {
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<int>("optionNumber");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("driveLine");
        QTest::addColumn<QString>("motorLine");
        QTest::newRow("type 12, QH1-19") << 12 << 19 << 0 << ";Drive WY1-a-400/14, Option QH1-19" << ";Brushless Motor";
        QTest::newRow("type 2") << 2 << 0 << 5 << ";Drive WY1-a-400/14, Option h" << ";Motor M-105";
        QTest::newRow("type 2 with QH1-19") << 2 << 19 << 0 << ";Drive WY1-a-400/14, Option h QH1-19"
                                            << ";Brushless Motor";
        QTest::newRow("type 4") << 4 << 0 << 0 << ";Drive WY1-a-400/14, Option JNA" << ";Brushless Motor";
        QTest::newRow("type 15") << 15 << 0 << 0 << ";Drive WY1-a-400/14, Option f" << ";Brushless Motor";
        QTest::newRow("type 1: no option") << 1 << 0 << 0 << ";Drive WY1-a-400/14" << ";Brushless Motor";
        // 0x4000 is the lowest value above 14 bits, and its low 14 bits are all zero. It gives the
        // same motor line as identifier 0, although the header was handed the motor name M-105,
        // which identifier 5 does show.
        QTest::newRow("identifier beyond 14 bits") << 1 << 0 << 0x4000 << ";Drive WY1-a-400/14"
                                                   << ";Brushless Motor";
    }

    void headerNamesDriveOptionAndMotor()
    {
        QFETCH(int, typeCode);
        QFETCH(int, optionNumber);
        QFETCH(int, id);
        QFETCH(QString, driveLine);
        QFETCH(QString, motorLine);
        drive().DriveTypeCode = typeCode;
        drive().PositionerOptionNumber = qint16(optionNumber);
        drive().ParamID = id;
        AtomicTextWriter w;
        QVERIFY(w.open(path("h.par")));
        // A fixed moment keeps the result repeatable. Only the time part is compared with literal
        // text; the date part is taken over into the expected header as the function formatted it.
        const QString date = ParameterFileDateText(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        QVERIFY(date.endsWith(" 14:07:09"));
        QVERIFY(WriteParameterFileHeader(w, {date, "WY1-a-400/14", "12.34", "M-105"}));
        QVERIFY(w.commit());
        const QByteArray expected = ";Tormeda Parameters File created on " + date.toLatin1() + "\r\n"
            + ";Tormeda Version 5.4\r\n" + driveLine.toLatin1() + "\r\n" + ";Software Version 12.34\r\n"
            + motorLine.toLatin1() + "\r\n";
        // Compared as bytes, so the CR LF line ends are part of what the test demands.
        QCOMPARE(testfiles::readAll(path("h.par")), expected);
    }

    // The first write fails, sets the status to 2 and shows the box. The remaining lines are then
    // passed over because of that status; without this the user would get a box for each line of
    // the file.
    void aFailedWriteShowsOneBoxAndWritesNothingMore()
    {
        prepare("f0 type1 fw40");
        AtomicTextWriter never;   // not open: every write fails
        WriteParameterLines(never);
        QCOMPARE(drive().ParamFileStatus, quint8(2));
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().text, QStringLiteral("Error # 57 : File access failed."));
        QCOMPARE(boxes->boxes.first().title, QStringLiteral("Error"));
    }

    void noLineIsWrittenWhileTheStatusIsSet()
    {
        prepare("f0 type2");
        AtomicTextWriter w;
        QVERIFY(w.open(path("s.par")));
        drive().ParamFileStatus = 2;
        // Both entry points are tried with the same status, since the group can also be written on
        // its own. The file is committed and must be empty, and no second error box may appear for
        // a failure already reported.
        WriteParameterGroupToFile(w);
        WriteParameterLines(w);
        QVERIFY(w.commit());
        QCOMPARE(testfiles::readAll(path("s.par")), QByteArray());
        QVERIFY(boxes->boxes.isEmpty());
    }

#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
    void aFailedSaveKeepsTheOldFile()
    {
        prepare("f2 GWY1-8 positioner");
        QVERIFY(testfiles::writePlain(path("old.par"), "old content"));
        // Starts as true so that the check further down passes only if commit itself returned
        // false.
        bool committed = true;
        {
            // The limit applies to this inner scope. It is lifted before the file is read back,
            // and the writer, declared later, is gone by then too. The parameter lines of this
            // kind exceed 200 bytes, so the new content cannot be completed.
            testfiles::FileSizeLimit limit(200);
            QVERIFY(limit.active());
            AtomicTextWriter w;
            QVERIFY(w.open(path("old.par")));
            drive().ParamFileStatus = 0;
            // The results of the single writes are not looked at. A failure may surface only when
            // buffered data is flushed, so commit has the last word on whether the old file is
            // replaced.
            WriteParameterFileHeader(w, {"d", "x", "1", "m"});
            WriteParameterLines(w);
            committed = w.commit();
        }
        QVERIFY(!committed);
        QCOMPARE(testfiles::readAll(path("old.par")), QByteArray("old content"));
        // The directory listing shows that the abandoned write also left no partial file beside
        // the old one.
        QCOMPARE(testfiles::entries(dir->path()), QStringList({"old.par"}));
    }
#endif

    void busGroupLinesAreWrittenInFileOrder()
    {
        DriveState &s = drive();
        s.ParamKS = 32767;
        s.ParamTS = -1;
        s.ParamTB = 2;
        s.ParamKR = 0x2000;
        s.ParamPX = 5;
        s.ParamPY = -2;
        // ME is given a different value from the group's copy on the next line, so the expected
        // MEABC proves which of the two is written.
        s.ParamME = 9;
        s.AppGroupME = 0xABC;
        s.ParamSP = 0x1388;
        s.ParamET = 1;
        s.ParamBM = 0;
        s.ParamFT = 0x10;
        s.ParamFL = -1;
        AtomicTextWriter w;
        QVERIFY(w.open(path("g.par")));
        WriteParameterGroupToFile(w);
        QVERIFY(w.commit());
        QCOMPARE(testfiles::readAll(path("g.par")),
                 QByteArray("KS7FFF\r\nTSFFFF\r\nTB2\r\nKR2000\r\nPX5\r\nPYFFFE\r\nMEABC\r\nSP1388\r\n"
                            "ET1\r\nBM0\r\nFT10\r\nFLFFFFFFFF\r\n"));
    }

    // ---- reading ---------------------------------------------------------------------------

    void applyLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("cell");       // the one cell that may change; empty: none
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("echoed");
        // The enum results are carried through the data table as int. In the status column 0
        // stands beside stored and skipped lines, 1 beside values out of range, and 2 beside lines
        // that were not taken.
        const int stored = int(ParamStoreResult::Stored), skipped = int(ParamStoreResult::Skipped),
                  notTaken = int(ParamStoreResult::NotTaken), range = int(ParamStoreResult::OutOfRange);
        const QString f0 = "f0 type1 fw40";
        QTest::newRow("KZ1 comma") << "KZ1,1F" << f0 << false << "KZ1" << qint64(31) << stored << 0 << false;
        QTest::newRow("TM alone") << "TM12" << f0 << false << "TM" << qint64(18) << stored << 0 << false;
        QTest::newRow("TM1 comma") << "TM1,12" << f0 << false << "TM1" << qint64(18) << stored << 0 << false;
        QTest::newRow("TM3 comma is unknown") << "TM3,12" << f0 << false << "" << qint64(0) << notTaken << 2 << true;
        QTest::newRow("16-bit FFFF") << "IMFFFF" << f0 << false << "IM" << qint64(-1) << stored << 0 << false;
        // KS accepts both widths: up to four digits are read as a signed 16-bit number, so FFFF is
        // -1, while FFFF0000 is read at 32 bits as -65536. KR, two rows on, keeps FFFF as 65535.
        QTest::newRow("KS short reading") << "KSFFFF" << f0 << false << "KS" << qint64(-1) << stored << 0 << false;
        QTest::newRow("KS eight digits") << "KSFFFF0000" << f0 << false << "KS" << qint64(-65536) << stored << 0 << false;
        QTest::newRow("KR 32-bit") << "KRFFFF" << f0 << false << "KR" << qint64(65535) << stored << 0 << false;
        QTest::newRow("no digits") << "KP" << f0 << false << "KP" << qint64(0) << stored << 0 << false;
        // Blanks between digits are passed over and lower case is accepted, so " a b" is 0xAB.
        // Reading ends at the first other character, so in the next row 12G4 gives 0x12 and the 4
        // is lost without an error.
        QTest::newRow("lower-case digits, blanks") << "KP a b" << f0 << false << "KP" << qint64(0xAB) << stored << 0 << false;
        QTest::newRow("stops at other char") << "KP12G4" << f0 << false << "KP" << qint64(0x12) << stored << 0 << false;
        // Nine characters, but the leading zeros do not count towards the limit: the value 0x12
        // fits. The nine significant digits of KP123456789 further down do not.
        QTest::newRow("leading zeros") << "KP000000012" << f0 << false << "KP" << qint64(0x12) << stored << 0 << false;
        // Online, the file's status word is kept apart in LoadedFileSS and the SS cell remains as
        // it was. Offline, it goes into the SS cell itself.
        QTest::newRow("SS online") << "SS448" << f0 << false << "LoadedFileSS" << qint64(0x448) << stored << 0 << false;
        QTest::newRow("SS offline") << "SS448" << f0 << true << "SS" << qint64(0x448) << stored << 0 << false;
        QTest::newRow("RC older drive") << "RC400" << f0 << false << "RX" << qint64(0x400) << stored << 0 << false;
        QTest::newRow("RC newer drive") << "RC400" << "f2 type12" << false << "RC" << qint64(0x400) << stored << 0 << false;
        QTest::newRow("IP8") << "IP8" << f0 << false << "" << qint64(0) << skipped << 0 << false;
        QTest::newRow("IP1") << "IP1" << f0 << false << "" << qint64(0) << skipped << 0 << false;
        QTest::newRow("FE") << "FE" << f0 << false << "" << qint64(0) << skipped << 0 << false;
        QTest::newRow("VH") << "VH123" << "f2 type12" << false << "" << qint64(0) << skipped << 0 << false;
        QTest::newRow("SN") << "SN1234" << "f2 type12" << false << "" << qint64(0) << skipped << 0 << false;
        QTest::newRow("lower-case mnemonic") << "fa2" << f0 << false << "" << qint64(0) << notTaken << 2 << true;
        // A line too short to hold a mnemonic is refused without an echo, whereas an unknown
        // mnemonic of two characters is echoed. The index of KZ is required too, so a bare KZ
        // counts as unknown.
        QTest::newRow("one character") << "F" << f0 << false << "" << qint64(0) << notTaken << 2 << false;
        QTest::newRow("empty") << "" << f0 << false << "" << qint64(0) << notTaken << 2 << false;
        QTest::newRow("KZ without index") << "KZ" << f0 << false << "" << qint64(0) << notTaken << 2 << true;
        QTest::newRow("VF below firmware 40") << "VF5" << "f0 type1 fw39" << false << "" << qint64(0) << notTaken << 2 << false;
        QTest::newRow("VF from firmware 40") << "VF5" << f0 << false << "VF" << qint64(5) << stored << 0 << false;
        QTest::newRow("PY negative four digits") << "PYFFFF" << f0 << false << "PY" << qint64(-1) << stored << 0 << false;
        QTest::newRow("IF 8000") << "IF8000" << f0 << false << "IF" << qint64(-32768) << stored << 0 << false;
        QTest::newRow("VL beyond 16 bits") << "VL12345" << f0 << false << "" << qint64(0) << range << 1 << false;
        // The number of digits matters, not only the value. Five digits are read as the positive
        // number 65535, which does not fit a signed 16-bit cell, while eight digits FFFFFFFF are
        // -1 and do fit.
        QTest::newRow("VL five digits 0FFFF") << "VL0FFFF" << f0 << false << "" << qint64(0) << range << 1 << false;
        QTest::newRow("VL eight-digit -1") << "VLFFFFFFFF" << f0 << false << "VL" << qint64(-1) << stored << 0 << false;
        QTest::newRow("beyond 32 bits") << "KP123456789" << f0 << false << "" << qint64(0) << range << 1 << false;
        // The number is checked before the mnemonic is looked for, so an overlong value is
        // reported as out of range even on a line that would otherwise go further down the chain.
        QTest::newRow("unknown beyond 32 bits") << "UN123456789" << f0 << false << "" << qint64(0) << range << 1 << false;
        QTest::newRow("IZ") << "IZ5" << "f2 type12" << false << "IZ" << qint64(5) << stored << 0 << false;
        QTest::newRow("PX 32-bit") << "PX12345678" << f0 << false << "PX" << qint64(0x12345678) << stored << 0 << false;
        QTest::newRow("FA changes the word only") << "FA2" << f0 << false << "FA" << qint64(2) << stored << 0 << false;
        // Stored and echoed at once: an echo does not mean the line was refused. Mnemonics taken
        // by the later groups in the chain reach the terminal as well, as the AX and FL rows show.
        QTest::newRow("positioner group") << "UN10" << f0 << false << "UN" << qint64(16) << stored << 0 << true;
        QTest::newRow("AX through the positioner group") << "AX7D" << f0 << false << "AX" << qint64(125) << stored << 0 << true;
        QTest::newRow("FL on type code 2") << "FL10" << "f0 type2" << false << "FL" << qint64(16) << stored << 0 << true;
        QTest::newRow("FL on type code 1") << "FL10" << f0 << false << "" << qint64(0) << notTaken << 2 << true;
        // On this kind TR and VF go to the group's own cells and not to the TR and VF cells. KF
        // has a single cell, so it lands there on this path as well.
        QTest::newRow("TR family 0 type code 2") << "TR10" << "f0 type2" << false << "AppGroupTR" << qint64(16) << stored << 0 << false;
        QTest::newRow("KF family 0 type code 2") << "KF10" << "f0 type2" << false << "KF" << qint64(16) << stored << 0 << false;
        QTest::newRow("VF family 0 type code 2") << "VF10" << "f0 type2" << false << "AppGroupVF" << qint64(16) << stored << 0 << false;
        QTest::newRow("TR family 1 type code 2") << "TR10" << "f1 type1" << false << "TR" << qint64(16) << stored << 0 << false;
        QTest::newRow("unknown on type code 2") << "ZZ1" << "f0 type2" << false << "" << qint64(0) << notTaken << 2 << true;
    }

    void applyLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, kind);
        QFETCH(bool, offline);
        QFETCH(QString, cell);
        QFETCH(qint64, value);
        QFETCH(int, result);
        QFETCH(int, status);
        QFETCH(bool, echoed);
        prepare(kind);
        drive().OfflineMode = offline;
        drive().ParamFileStatus = 0;
        QMap<QString, qint64> expected = snapshot();
        if (!cell.isEmpty())
            expected[cell] = value;
        // An IZ line sets this flag in addition to its cell, the one line in the table with a
        // second effect on the snapshot.
        if (line.startsWith("IZ"))
            expected["FileIZLoaded"] = 1;

        QCOMPARE(int(ApplyParameterLine(line)), result);
        QCOMPARE(int(drive().ParamFileStatus), status);
        const QMap<QString, qint64> after = snapshot();
        // Walks over the complete image, so a line that changes some other cell fails here and the
        // message names that cell.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(ui->terminal.join(QString()), echoed ? line + "\n" : QString());
        // Flags are not derived from a file's own identity lines.
        QCOMPARE(drive().DriveTypeCode, kinds().value(kind).typeCode);
    }

    void storeApplicationParameter_data()
    {
        QTest::addColumn<QString>("mnemonic");
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("status");
        QTest::newRow("UN") << "UN" << 5 << "UN" << int(ParamStoreResult::Stored) << 0;
        QTest::newRow("P2") << "P2" << -7 << "P2" << int(ParamStoreResult::Stored) << 0;
        QTest::newRow("PY 16-bit") << "PY" << -300 << "PY" << int(ParamStoreResult::Stored) << 0;
        // 40000 is above the signed 16-bit maximum of 32767. The store must refuse it and leave
        // the cell alone instead of wrapping it to -25536.
        QTest::newRow("PY too wide") << "PY" << 40000 << "" << int(ParamStoreResult::OutOfRange) << 1;
        QTest::newRow("not in the list") << "KP" << 5 << "" << int(ParamStoreResult::NotTaken) << 2;
        QTest::newRow("case-sensitive") << "un" << 5 << "" << int(ParamStoreResult::NotTaken) << 2;
    }

    void storeApplicationParameter()
    {
        QFETCH(QString, mnemonic);
        QFETCH(qint32, value);
        QFETCH(QString, cell);
        QFETCH(int, result);
        QFETCH(int, status);
        prepare("f2 GWY1-8 positioner");
        QMap<QString, qint64> expected = snapshot();
        if (!cell.isEmpty())
            expected[cell] = value;
        QCOMPARE(int(StoreApplicationParameter(mnemonic, value)), result);
        QCOMPARE(int(drive().ParamFileStatus), status);
        // The two maps are compared whole, so for the refused rows, which name no cell, the image
        // has to be exactly as it was.
        QCOMPARE(snapshot(), expected);
    }

    void storeParameterFromFile_data()
    {
        QTest::addColumn<QString>("mnemonic");
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("status");
        QTest::newRow("KS") << "KS" << -1 << "KS" << 0;
        // Called directly, the bus group's store keeps ME, TR and VF in its own copies. This
        // differs from reading a file line by line, where an ME line goes to the ME cell.
        QTest::newRow("ME into the group's cell") << "ME" << 7 << "AppGroupME" << 0;
        QTest::newRow("TR into the group's cell") << "TR" << 8 << "AppGroupTR" << 0;
        QTest::newRow("VF into the group's cell") << "VF" << 9 << "AppGroupVF" << 0;
        QTest::newRow("KF") << "KF" << 10 << "KF" << 0;
        QTest::newRow("PX 16-bit") << "PX" << -5 << "PX" << 0;
        QTest::newRow("TS too wide") << "TS" << 40000 << "" << 1;
        // The group's store limits PX to 16 bits, while the general reader takes PX12345678 as a
        // 32-bit value. SP is written by the group but not accepted by this store, as the next row
        // shows.
        QTest::newRow("PX too wide") << "PX" << 70000 << "" << 1;
        QTest::newRow("SP is not the group's") << "SP" << 5000 << "" << 2;
        QTest::newRow("lower case") << "ks" << 1 << "" << 2;
    }

    void storeParameterFromFile()
    {
        QFETCH(QString, mnemonic);
        QFETCH(qint32, value);
        QFETCH(QString, cell);
        QFETCH(int, status);
        prepare("f0 type2");
        drive().ParamFileStatus = 2;   // the group's store starts from 0
        QMap<QString, qint64> expected = snapshot();
        if (!cell.isEmpty())
            expected[cell] = value;
        StoreParameterFromFile(mnemonic, value);
        QCOMPARE(int(drive().ParamFileStatus), status);
        QCOMPARE(snapshot(), expected);
    }

    void writtenFilesReadBack_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &k : kinds().keys())
            QTest::newRow(qPrintable(k)) << k;
    }

    // Every cell a file carries comes back, apart from the status word, the command and
    // identity lines and the cells chosen by flags.
    void writtenFilesReadBack()
    {
        QFETCH(QString, kind);
        prepare(kind);
        const QMap<QString, qint64> written = snapshot();
        const QStringList lines = writeFile();
        QVERIFY(!lines.isEmpty());

        // Clears the cells so that a value which the file fails to bring back shows as 0. The
        // decoded flags set by prepare() are not cells and survive, and the reader needs them to
        // choose its targets.
        for (const MnemonicCell &c : drive().cells())
            std::visit([](auto *p) { *p = 0; }, c.cell);
        drive().AppGroupME = drive().AppGroupTR = drive().AppGroupVF = 0;
        drive().OfflineMode = false;
        drive().ParamFileStatus = 0;
        for (const QString &line : lines) {
            if (!IsParameterLine(line))
                continue;
            const ParamStoreResult r = ApplyParameterLine(line);
            QVERIFY2(r == ParamStoreResult::Stored || r == ParamStoreResult::Skipped, qPrintable(line));
            QCOMPARE(drive().ParamFileStatus, quint8(0));
        }

        const bool typeCode2 = kinds().value(kind).typeCode == 2;
        // The labels left out have no plain cell to compare: commands, lines the reader skips, and
        // SS, which goes to LoadedFileSS. RC and RX are left out since the RC line may hold either
        // cell.
        QStringList excluded = {"SS", "IP", "IV", "CC", "MU", "MV", "MW", "MI", "FE", "WF", "SN", "PO", "VH", "RC", "RX"};
        if (typeCode2)
            excluded << "TR" << "KF" << "VF";
        for (const QString &line : lines.mid(5)) {
            QString m = labelOf(line);
            m.remove(',');
            if (excluded.contains(m))
                continue;
            qint64 expected = written.value(m);
            if (m == "ME" && typeCode2)
                expected = written.value("AppGroupME");   // the bus group's line comes last
            QVERIFY2(cellValue(m) == expected, qPrintable(line));
        }
        QCOMPARE(drive().LoadedFileSS, 0x448);
    }

    // ---- sends -------------------------------------------------------------------------------

    void busGroupIsSentByFirmware_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("commands");
        QTest::newRow("40") << 40 << "KS7FFF KR2000 TSFFFF TB2";
        QTest::newRow("41") << 41 << "KS7FFF KR2000 TSFFFF TB2 PX5";
        // The send stops at a point set by the firmware: four commands at 40, PX added at 41, and
        // the complete group at 89. MEABC again shows that the group's copy of ME is sent and not
        // the cell, which holds 1.
        QTest::newRow("89") << 89 << "KS7FFF KR2000 TSFFFF TB2 PX5 PYFFFE MEABC SP1388 ET1 BM0 FT10 FL20";
    }

    void busGroupIsSentByFirmware()
    {
        QFETCH(int, firmware);
        QFETCH(QString, commands);
        FakeClock clk;
        ScopedClock sc(&clk);
        DriveSimulator sim;
        SimPort port(&sim);
        port.setSettings("19200,N,8,1");
        // Checked before the global state gets the address of the port. QVERIFY returns from the
        // test on failure, and the port is a local object.
        QVERIFY(port.open());
        CommErrorsShow();
        drive().Port = &port;
        drive().DriveConnected = true;
        DriveState &s = drive();
        s.FirmwareVersion = firmware;
        s.ParamKS = 32767;
        s.ParamKR = 0x2000;
        s.ParamTS = -1;
        s.ParamTB = 2;
        s.ParamPX = 5;
        s.ParamPY = -2;
        s.ParamME = 1;
        s.AppGroupME = 0xABC;
        s.ParamSP = 0x1388;
        s.ParamET = 1;
        s.ParamBM = 0;
        s.ParamFT = 0x10;
        s.ParamFL = 0x20;
        SendParameterGroupToDrive();
        // Drops the bare MS and SS queries, with which the program looks at the drive's state
        // between sends, and leaves the commands that carry parameters.
        const QStringList sent = sim.commands().filter(QRegularExpression("^(?!MS$|SS$)"));
        // Cleared before the comparison, because a failing QCOMPARE returns at once and would
        // leave the global state pointing at a port that has gone out of scope.
        drive().Port = nullptr;
        QCOMPARE(sent.join(' '), commands);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void runningDriveStopsTheGroupBeforeItsFirstSend()
    {
        FakeClock clk;
        ScopedClock sc(&clk);
        DriveSimulator sim;
        sim.setValue("MS", 0x100);
        // These simulated MS and SS words make the drive count as running. With
        // RaiseErrorIfRunning set, the program then reports this by throwing DriveRunningError
        // after its message box.
        sim.setValue("SS", 0x448 | 0x80);
        SimPort port(&sim);
        port.setSettings("19200,N,8,1");
        QVERIFY(port.open());
        CommErrorsShow();
        drive().Port = &port;
        drive().DriveConnected = true;
        drive().FirmwareVersion = 89;
        drive().RaiseErrorIfRunning = true;
        bool raised = false;
        // The exception is caught into a flag rather than tested on the spot, so that the port
        // pointer can be cleared before any check may leave the function.
        try {
            SendParameterGroupToDrive();
        } catch (const DriveRunningError &) {
            raised = true;
        }
        drive().Port = nullptr;
        QVERIFY(raised);
        // The two state queries are all the drive ever received; not even KS, the first command of
        // the group, went out.
        QCOMPARE(sim.commands(), QStringList({"MS", "SS"}));
        QCOMPARE(boxes->texts(), QStringList({"Drive must first be stopped."}));
    }

    void statusCommandsFollowTheLoadedFile()
    {
        FakeClock clk;
        ScopedClock sc(&clk);
        DriveSimulator sim;
        // Registers the status commands with an empty reply so that the simulator accepts and
        // records them.
        for (const char *m : {"IP", "IV", "CC", "MU", "MV", "MW", "MI"})
            sim.addCommand(m, [](const QString &) { return QByteArray(); });
        SimPort port(&sim);
        port.setSettings("19200,N,8,1");
        QVERIFY(port.open());
        CommErrorsShow();
        drive().Port = &port;
        drive().DriveConnected = true;
        drive().ParamSS = 0;                 // the image's own word is not looked at
        // 8 selects IP1 and 4096 sends MU. The bits 16 and 1024 are clear: the choice command
        // still sends its other form, IV0, while the bit command for MV sends nothing. Note that
        // the drive receives IP1 where the file says IP8.
        drive().LoadedFileSS = 8 | 4096;
        SendStatusChoiceCommand(8, "IP", "1", "IP", "0");
        SendStatusChoiceCommand(16, "IV", "1", "IV", "0");
        SendStatusBitCommand(4096, "MU");
        SendStatusBitCommand(1024, "MV");
        const QStringList sent = sim.commands().filter(QRegularExpression("^(?!MS$|SS$)"));
        drive().Port = nullptr;
        QCOMPARE(sent, QStringList({"IP1", "IV0", "MU"}));
    }

    // ---- offline sets --------------------------------------------------------------------

    void offlineSetsAreTheThirteenTypes()
    {
        // The order of the sets is checked along with their names, against a literal list and
        // against the simulator's own list of types.
        QStringList captions, files;
        for (const OfflineParameterSet &s : offlineParameterSets()) {
            captions << s.caption;
            files << s.fileName;
        }
        QCOMPARE(captions.join(' '), QStringLiteral("WY1-a WY1-k WY1-pm WY1-dn JN1-a JN1-h JN1-m JN1-p JN1-k "
                                                    "JN2-a JN2-m JN2-k JN2-p"));
        // The file name cannot be worked out from the caption, as JN2-a is stored in
        // SimulJN2ttl.par. An unknown caption gives an empty name.
        QCOMPARE(files.at(9), QStringLiteral("SimulJN2ttl.par"));
        QCOMPARE(files.at(2), QStringLiteral("SimulWY1pm.par"));
        // Every set is made from the simulated drive type of its caption.
        QCOMPARE(captions, DriveProfile::driveTypeNames());
        QCOMPARE(tools::offlineSetFileName("JN2-a"), QStringLiteral("SimulJN2ttl.par"));
        QCOMPARE(tools::offlineSetFileName("JN3-a"), QString());
    }

    void committedOfflineSetsAreWhatTheGeneratorWrites_data()
    {
        QTest::addColumn<QString>("type");
        for (const OfflineParameterSet &s : offlineParameterSets())
            QTest::newRow(s.caption) << QString::fromLatin1(s.caption);
    }

    // Byte for byte: rerun the offline_parameter_sets target after a change to the simulated
    // drive types or to the writer.
    void committedOfflineSetsAreWhatTheGeneratorWrites()
    {
        QFETCH(QString, type);
        QString error;
        // The generator writes into the temporary directory and the committed file is only read.
        // Since the comparison includes the header with its creation date, the generator must give
        // the same date on each run.
        QVERIFY2(tools::writeOfflineSet(type, dir->path(), &error), qPrintable(error));
        QVERIFY(boxes->boxes.isEmpty());
        const QString name = tools::offlineSetFileName(type);
        const QByteArray committed = testfiles::readAll(QStringLiteral(QUORRA_DATA_DIR) + "/" + name);
        // Tested on its own so that an absent set leads to a hint about the target to run, not to
        // a long difference of bytes.
        QVERIFY2(!committed.isEmpty(), "run the offline_parameter_sets target");
        QCOMPARE(testfiles::readAll(path(name)), committed);
        // The generator leaves no link behind.
        QVERIFY(!drive().DriveConnected);
        QCOMPARE(drive().Port, nullptr);
    }

    void generatorRefusesALostDriveAndAnUnknownType()
    {
        QString error;
        {
            SimulatedDrive d("JN1-a");
            // The simulator refuses one command in the middle of the reading. The reading must
            // then fail as a whole with an error text, so that a half-read image is not turned
            // into a set.
            d.sim.faults().rejected.insert("KP");
            QVERIFY(!tools::readDriveForParameterSet(&error));
            QVERIFY(!error.isEmpty());
            QCOMPARE(boxes->texts(), QStringList({"Communication error...\ncode: KP"}));
        }
        // Emptied so that the second check sees the message of the second failure and not the one
        // left by the first.
        error.clear();
        QVERIFY(!tools::writeOfflineSet("JN3-a", dir->path(), &error));
        QVERIFY(!error.isEmpty());
        // An unknown type must be refused before a file is created; the directory is still empty.
        QCOMPARE(testfiles::entries(dir->path()), QStringList());
    }

    void everyDriveTypeRoundTrips_data()
    {
        QTest::addColumn<QString>("type");
        for (const QString &t : DriveProfile::driveTypeNames())
            QTest::newRow(qPrintable(t)) << t;
    }

    // The image read from each simulated drive type, written and read back online from the
    // same drive: every cell the file carries comes back, apart from the status word (it goes
    // to LoadedFileSS), the command and identity lines the reader skips, and the cells the
    // reader chooses by flags (RC/RX; TR, KF and VF on type code 2).
    void everyDriveTypeRoundTrips()
    {
        QFETCH(QString, type);
        SimulatedDrive d(type);
        QString error;
        QVERIFY2(tools::readDriveForParameterSet(&error), qPrintable(error));
        // Taken after the reading and before fillImage scrambles the cells, this is the reference
        // for the comparison at the end.
        const QMap<QString, qint64> written = snapshot();
        QVERIFY2(tools::writeParameterSet(type, path("set.par"), &error), qPrintable(error));
        QStringList lines;
        QVERIFY(ReadParameterFileLines(path("set.par"), &lines));
        QVERIFY(lines.size() > 5);

        // A scrambled image, the identity of the same drive, then every line of the file.
        fillImage();
        // The scrambling also hits the identity cells, and the reader picks its targets by family,
        // type and firmware. The identity is therefore read again from the same drive before the
        // first line is applied.
        ReadDriveIdentity();
        QVERIFY(!drive().OfflineMode);
        drive().ParamFileStatus = 0;
        for (const QString &line : lines.mid(5)) {
            const ParamStoreResult r = ApplyParameterLine(line);
            QVERIFY2(r == ParamStoreResult::Stored || r == ParamStoreResult::Skipped, qPrintable(line));
            QCOMPARE(drive().ParamFileStatus, quint8(0));
        }
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(drive().DriveConnected);

        // The same labels as in writtenFilesReadBack. ME gets no special case here, so on type
        // code 2 the bus group's ME line, which is applied last, has to carry the value the ME
        // cell was read with.
        QStringList excluded = {"SS", "IP", "IV", "CC", "MU", "MV", "MW", "MI", "FE", "WF", "SN", "PO", "VH", "RC", "RX"};
        if (drive().DriveTypeCode == 2)
            excluded << "TR" << "KF" << "VF";
        int compared = 0;
        for (const QString &line : lines.mid(5)) {
            QString m = labelOf(line);
            m.remove(',');
            if (excluded.contains(m))
                continue;
            ++compared;
            QVERIFY2(cellValue(m) == written.value(m),
                     qPrintable(QString("%1 read back as %2, the image held %3")
                                    .arg(line).arg(cellValue(m)).arg(written.value(m))));
        }
        // Guards against an empty pass: if labels stopped matching and most lines were left out,
        // the loop would compare next to nothing and still succeed.
        QVERIFY(compared > 30);
        QCOMPARE(qint64(drive().LoadedFileSS), written.value("SS"));
    }

    // An offline set read as the offline mode reads it (the image reset, every line applied)
    // gives the image read from its simulated drive, for every line that the reading takes.
    void offlineSetsLoadIntoTheImage_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("passedOver");
        for (const OfflineParameterSet &s : offlineParameterSets()) {
            const QString type = QString::fromLatin1(s.caption);
            // The decoded identity is reset while a set is read (type code 0, firmware 0), so
            // a family-0 VF line and the FL line of type code 2 find no store.
            QStringList over;
            // A type code 2 file has no VF line, so for this type FL is the one line without a
            // store. The other JN1 sets have VF instead.
            if (type == "JN1-h")
                over << "FL";
            else if (type.startsWith("JN1"))
                over << "VF";
            QTest::newRow(s.caption) << type << over;
        }
    }

    void offlineSetsLoadIntoTheImage()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, passedOver);
        // The image is taken in an inner scope and copied out, so that the simulated drive is
        // disconnected before the set is read offline.
        QMap<QString, qint64> image;
        {
            SimulatedDrive d(type);
            QString error;
            QVERIFY2(tools::readDriveForParameterSet(&error), qPrintable(error));
            image = snapshot();
        }

        QStringList lines;
        QVERIFY(ReadParameterFileLines(QStringLiteral(QUORRA_DATA_DIR) + "/" + tools::offlineSetFileName(type), &lines));
        QCOMPARE(lines.size() > 5, true);
        QVERIFY(lines.at(0).startsWith(";Tormeda Parameters File created on "));

        ResetDriveState();
        // Stands for no family at all until the FA line of the set is applied. The test afterwards
        // checks that FA and VE hold the profile's words.
        drive().ParamFA = -1;
        drive().OfflineMode = true;
        QStringList refused;
        QStringList stored;
        for (const QString &line : lines) {
            if (!IsParameterLine(line))
                continue;
            const ParamStoreResult r = ApplyParameterLine(line);
            if (r == ParamStoreResult::Stored)
                stored << line;
            else if (r != ParamStoreResult::Skipped)
                refused << labelOf(line);
        }
        // Compares the labels in order, so a further refused line and a line that is unexpectedly
        // accepted both fail.
        QCOMPARE(refused, passedOver);
        const DriveProfile profile = *DriveProfile::named(type);
        QCOMPARE(qint64(drive().ParamFA), profile.values.value("FA"));
        QCOMPARE(qint64(drive().ParamVE), profile.values.value("VE"));
        QCOMPARE(qint64(drive().ParamSS), image.value("SS"));
        for (const QString &line : stored) {
            QString m = labelOf(line);
            m.remove(',');
            // Which cell an RC line fills depends on the drive kind, which is not decoded during
            // an offline read, so the label does not identify the cell to compare.
            if (m == "RC" || m == "RX")
                continue;
            QVERIFY2(cellValue(m) == image.value(m), qPrintable(line));
        }
    }

    void applyParameterLinesSkipsCommentsAndEmptyLines()
    {
        drive().OfflineMode = true;
        // The comment lines and the empty line are neither applied nor counted. VL20 gives 0x20,
        // KP7 gives 7, and ZZ5 is the one refusal; KP7 coming after it shows that a refused line
        // does not end the loop.
        const int refused = ApplyParameterLines({";VL10", "", "VL20", "ZZ5", ";x", "KP7"});
        QCOMPARE(refused, 1);
        QCOMPARE(drive().ParamVL, qint16(0x20));
        QCOMPARE(drive().ParamKP, 7);
    }

    void readsFilesWithEitherLineEnd()
    {
        // Mixes both line ends in one file. The CR is removed from the text, the empty line before
        // the end is kept as an empty entry, and the final line end does not produce another one.
        QVERIFY(testfiles::writePlain(path("a.par"), ";c\r\nVL20\nKP7\r\n\r\n"));
        QStringList lines;
        QVERIFY(ReadParameterFileLines(path("a.par"), &lines));
        QCOMPARE(lines, QStringList({";c", "VL20", "KP7", ""}));
        QVERIFY(!ReadParameterFileLines(path("missing.par"), &lines));
    }
};

// Runs with a core application and no graphical interface, which the tests can do because message
// boxes are recorded instead of shown. The include after it brings in the meta-object code that
// Q_OBJECT needs for a class defined in a source file.
QTEST_GUILESS_MAIN(TstParameterFile)
#include "tst_parameterfile.moc"
