// The read of the whole parameter image: the order on the wire for each kind of drive, the
// conversions into the image cells, offline and lost links, and the simulated drive types
// that the passes run against.
#include "files/ParameterFile.h"
#include "files/ReadParameters.h"
#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/Clock.h"
#include "support/RecordingLinkUi.h"
#include "support/DrivesimOnPty.h"
#include "support/MsgBoxRecorder.h"
#include "platform/QtCommPort.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"
#include "support/SimLinkFixture.h"

#include <QProcess>
#include <QtTest>

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::DriveWordSpec;
using quorra::sim::SimPort;

namespace {

// Empty parts are skipped, so lists may be joined with one space or several without an empty
// command appearing in the expected order.
QStringList words(const QString &text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// The reads every pass starts with.
const QString kIdentity = QStringLiteral("FA VE HW");
// SN and PO follow HW only in the passes of newer family-2 drives. VH has a version test of its
// own, which the 0x106C row further down exercises.
const QString kNewerFamily2Identity = QStringLiteral("FA VE HW SN PO VH");
// These 22 reads follow the identity on every drive kind tested here. With the three words of
// kIdentity they make 25, so the 37-command pass of JN1-a leaves 12 for its tail.
const QString kCommon = QStringLiteral("ID ME SS NP PM CL AF FC BP KP KI FI KE KV IN IM TL VL ZN ZP ZW HC");
// The positioner application set, its first row and its family-2 end.
const QString kAppSet = QStringLiteral("SP UN DY CF TP CE CS IS OP OT DS DD DA JS JA JD BO BF PH PL FP FM "
                                       "IT KS GP GI GD VI PX TS TM TB TL ET BM TR KF VF IF VB KM FR RA RR");
// In the expected passes these five come as one block, and only for family 2: after KC on ordinary
// drives, after the application set on positioners.
const QString kFamily2Loop = QStringLiteral("IZ KZ1 KZ2 KY1 KY2");

// Builds a whole expected pass as identity, common block, then tail. The result is compared as a
// list, so order and repeated reads count; a word that a drive reads twice has to stand twice in
// the tail.
QStringList pass(const QString &identity, const QString &tail)
{
    return words(identity) + words(kCommon) + words(tail);
}

// An unknown name stops the program through qFatal, so a misspelt row cannot go on to run against
// some other drive.
DriveProfile profile(const QString &name)
{
    const std::optional<DriveProfile> p = DriveProfile::named(name);
    if (!p)
        qFatal("no drive profile %s", qPrintable(name));
    return *p;
}

// A drive that answers every word, with the given identity.
DriveProfile anyDrive(int family, qint64 version)
{
    // The family is set both in the profile field and in the FA word, because the code under test
    // learns it from the FA reply. As every word is answered, a read too many shows up as an extra
    // command in the list instead of a refusal.
    DriveProfile p = DriveProfile::defaultProfile();
    p.family = family;
    p.values[QStringLiteral("FA")] = family;
    p.values[QStringLiteral("VE")] = version;
    return p;
}

// Returns the image cell widened to 64 bits with the sign of its own type, so a signed cell
// holding all ones gives -1 while one holding 65535 stays 65535. The conversion rows depend on
// telling these two apart.
qint64 cellValue(const QString &mnemonic)
{
    if (mnemonic == QLatin1String("AppGroupME"))
        return drive().AppGroupME;
    CellPtr cell;
    if (!drive().findCell(mnemonic, &cell))
        qFatal("no image cell for %s", qPrintable(mnemonic));
    return std::visit([](auto *c) { return qint64(*c); }, cell);
}

// Takes a snapshot of the image in the order of cells(), so two snapshots can be compared position
// by position to show that a pass changed none of those cells.
QList<qint64> imageValues()
{
    QList<qint64> v;
    for (const MnemonicCell &c : drive().cells())
        v << std::visit([](auto *p) { return qint64(*p); }, c.cell);
    return v;
}

} // namespace

// Each test function, and each data row, runs between its own init and cleanup. A test picks its
// simulated drive with useDrive, runs a pass, then checks three things: the commands the simulator
// received, the boxes shown and the state behind drive().
class TstReadParameters : public QObject, public test::SimLinkFixture {
    Q_OBJECT

    test::RecordingLinkUi *ui = nullptr;

    // Changes the simulated drive and empties the record of received commands, so the lists
    // checked afterwards cover only what follows. It does not touch the image itself; tests that
    // run a second pass on another drive rely on cells keeping their earlier values.
    void useDrive(const DriveProfile &p)
    {
        sim()->setProfile(p);
        sim()->clearReceived();
    }

private slots:
    void init()
    {
        // The pointer is kept in the class so that a test can count the calls made to the user
        // interface, such as DriveDisconnect.
        ui = new test::RecordingLinkUi;
        setUp(ui);
    }

    void cleanup()
    {
        tearDown();
    }

    // --- order on the wire --------------------------------------------------------------
    void family0Type1Firmware40ReadsItsThirtySevenCommands()
    {
        useDrive(profile(QStringLiteral("JN1-a")));
        ReadAllDriveParameters();
        // The list is written out in full instead of being built with pass(), so this test also
        // holds if the shared constants above are edited.
        const QStringList expected = words(QStringLiteral(
            "FA VE HW ID ME SS NP PM CL AF FC BP KP KI FI KE KV IN IM TL VL ZN ZP ZW HC RC ET BM IT VI "
            "TR KF VF IF VB KM IC"));
        // Checks the expected list itself, so that a word lost or added in it is noticed before
        // the comparison with the drive.
        QCOMPARE(expected.size(), 37);
        // commands() gives the parsed order; the next check compares the raw bytes, which also
        // rules out stray separators or arguments.
        QCOMPARE(sim()->commands(), expected);
        // Bare mnemonics, one carriage return each, nothing else.
        QCOMPARE(sim()->received(), (expected.join(QLatin1Char('\r')) + QLatin1Char('\r')).toLatin1());
        QVERIFY(boxes()->boxes.isEmpty());
        QCOMPARE(drive().FirmwareVersion, 40);
        QCOMPARE(drive().DriveTypeCode, 1);
    }

    // Every offline drive type: its pass read by read, and not one "?" (a read that its
    // drive lacks would end the connection with a box).
    void everyDriveTypeReadsItsPass_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("expected");

        // Head of the pass for a newer family-2 drive that is no positioner. It stops before VT
        // because the application drive goes straight on to IC, while type 12 reads VT once here
        // and once more in the tail.
        const QString newer2 = QStringLiteral("ET BM IT VI TR KF VF IF VB KM FR RA RR KC ") + kFamily2Loop;
        // HW stands here again although the identity has already read it; the pass sends it a
        // second time.
        const QString newer2Tail = QStringLiteral(
            "IC WA TO DR RC RX BW MD VT KA KB KC KG KD KR FD CH TM1 TM2 SP TS AX CX FX MX RB BQ HW EF CF TI PX PY RG RF");
        // Several of these words, RA, RR, TS, CF and TI among them, are already in kAppSet. A type
        // 8 drive is asked for them twice, and the expected list has to show both reads.
        const QString type8Tail = QStringLiteral(
            "VT WA TO DR RA RR BW MD KG KD KR FD CH TM1 TM2 TS CX FX MX RB BQ HW CF TI RG RF");
        const QString family1 = QStringLiteral(
            "ET BM IT VI TR KF VF IF VB KM FR RA RR KC IC RC DR CA CH FJ BQ KG KA KB KD VT RG GP GI GD GC KS KR RF TM TB TI TS");
        // EF comes a second time here, after the one that follows RC in the family-1 positioner
        // rows.
        const QString family1Positioner = QStringLiteral("DR CA CH FJ BQ KG KA KB KC KD VT RG KR RF TI EF MD");

        QTest::newRow("WY1-a") << "WY1-a" << pass(kNewerFamily2Identity, newer2 + " VT " + newer2Tail);
        // An application drive skips the first "VT".
        QTest::newRow("WY1-k") << "WY1-k" << pass(kNewerFamily2Identity, newer2 + " " + newer2Tail);
        // Shared by WY1-pm and WY1-dn. They decode to variants 5 and 7, yet in this family both
        // read AX FS PY as well as SE PI P1 P2.
        const QString wy1Positioner = kAppSet + " RC RX EF AX FS PY SE PI P1 P2 " + kFamily2Loop + " KA KB KC " + type8Tail;
        QTest::newRow("WY1-pm") << "WY1-pm" << pass(kNewerFamily2Identity, wy1Positioner);
        QTest::newRow("WY1-dn") << "WY1-dn" << pass(kNewerFamily2Identity, wy1Positioner);
        QTest::newRow("JN1-a") << "JN1-a" << pass(kIdentity, "RC ET BM IT VI TR KF VF IF VB KM IC");
        // ME, ET and BM are read again at the end. The second ME goes to a cell of its own, which
        // busGroupMEHasItsOwnCell checks.
        QTest::newRow("JN1-h") << "JN1-h"
                               << pass(kIdentity, "RC ET BM IT VI IF VB KM IC FR KS TS TB KR PX PY ME SP ET BM");
        QTest::newRow("JN1-m") << "JN1-m" << pass(kIdentity, kAppSet + " RC IC GC");
        QTest::newRow("JN1-p") << "JN1-p" << pass(kIdentity, kAppSet + " RC AX FS PY SE PI P1 P2 IC GC");
        // SP TS ET come before KM on this type, so ET is read twice with other words in between.
        QTest::newRow("JN1-k") << "JN1-k" << pass(kIdentity, "RC ET BM IT VI TR KF VF IF VB SP TS ET KM IC FR");
        QTest::newRow("JN2-a") << "JN2-a" << pass(kIdentity, family1);
        QTest::newRow("JN2-m") << "JN2-m" << pass(kIdentity, kAppSet + " RC EF IC GC " + family1Positioner);
        QTest::newRow("JN2-k") << "JN2-k" << pass(kIdentity, family1 + " SP ET");
        QTest::newRow("JN2-p") << "JN2-p"
                               << pass(kIdentity, kAppSet + " RC EF AX FS PY SE PI P1 P2 IC GC " + family1Positioner);
    }
    void everyDriveTypeReadsItsPass()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, expected);
        const DriveProfile p = profile(type);
        // A named profile answers "?" to words its type lacks, so this test catches a wrong read
        // in two ways: by the command list and by the box that ends the pass.
        useDrive(p);
        ReadAllDriveParameters();
        QCOMPARE(sim()->commands(), expected);
        // Comparing the texts instead of testing for an empty list makes a failure print the box,
        // which names the refused command.
        QCOMPARE(boxes()->texts(), QStringList());
        QVERIFY(drive().DriveConnected);
        QVERIFY(drive().LastReadOk);
        QCOMPARE(drive().ParamFA, qint32(p.family));
        QCOMPARE(drive().ParamVE, qint32(p.values.value(QStringLiteral("VE"))));
    }

    // The low hex digit of VE is the type code and the digits above it the firmware number: 0x0281
    // is type 1 with firmware 0x28, which is 40. Rows come in pairs on either side of a limit,
    // such as 66 and 67 for FR.
    void family0ReadsByFirmwareAndType_data()
    {
        QTest::addColumn<qint64>("version");
        QTest::addColumn<QString>("tail");
        // 0x01F1 gives firmware 0x1F, which is 31, and type 1. Below 32 the pass ends with RC.
        QTest::newRow("31: nothing after RC") << qint64(0x01F1) << "RC";
        QTest::newRow("32") << qint64(0x0201) << "RC ET BM IT VI TR IF VB";
        QTest::newRow("35: KM") << qint64(0x0231) << "RC ET BM IT VI TR IF VB KM";
        QTest::newRow("36: KF") << qint64(0x0241) << "RC ET BM IT VI TR KF IF VB KM";
        QTest::newRow("37: IC") << qint64(0x0251) << "RC ET BM IT VI TR KF IF VB KM IC";
        QTest::newRow("66: no FR") << qint64(0x0421) << "RC ET BM IT VI TR KF VF IF VB KM IC";
        QTest::newRow("67: FR") << qint64(0x0431) << "RC ET BM IT VI TR KF VF IF VB KM IC FR";
        QTest::newRow("79: FR") << qint64(0x04F1) << "RC ET BM IT VI TR KF VF IF VB KM IC FR";
        // FR is read from 67 to 79 and again from 87, so the rows 79, 80, 86 and 87 pin down both
        // edges of the gap.
        QTest::newRow("80: no FR") << qint64(0x0501) << "RC ET BM IT VI TR KF VF IF VB KM IC";
        QTest::newRow("86: no FR") << qint64(0x0561) << "RC ET BM IT VI TR KF VF IF VB KM IC";
        QTest::newRow("87: FR") << qint64(0x0571) << "RC ET BM IT VI TR KF VF IF VB KM IC FR";
        QTest::newRow("type 2, 40: group without PX") << qint64(0x0282) << "RC ET BM IT VI IF VB KM IC KS TS TB KR";
        QTest::newRow("type 2, 41: PX") << qint64(0x0292) << "RC ET BM IT VI IF VB KM IC KS TS TB KR PX";
        QTest::newRow("type 2, 96: FT FL")
            << qint64(0x0602) << "RC ET BM IT VI IF VB KM IC FR KS TS TB KR PX PY ME SP ET BM FT FL";
        // Same firmware as the first type 2 row, 40, but the low digit 3 selects the order of the
        // application drive, with SP TS ET before KM.
        QTest::newRow("type 3, 40") << qint64(0x0283) << "RC ET BM IT VI TR KF VF IF VB SP TS ET KM IC";
        // Layout B, type 12 with option 10: option number 19.
        QTest::newRow("option number 19: PX") << qint64(0x000A050C) << "RC ET BM IT VI TR KF VF IF VB KM IC PX";
    }
    void family0ReadsByFirmwareAndType()
    {
        QFETCH(qint64, version);
        QFETCH(QString, tail);
        // anyDrive is used because these versions belong to no named profile, and because a drive
        // that refuses nothing lets the pass run to its end whatever it reads.
        useDrive(anyDrive(0, version));
        ReadAllDriveParameters();
        QCOMPARE(sim()->commands(), pass(kIdentity, tail));
        QVERIFY(boxes()->boxes.isEmpty());
    }

    void otherKindsByIdentity_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<qint64>("version");
        QTest::addColumn<QStringList>("expected");
        // Leaves out RA and RR, since the oldest application drive goes from FR straight to KC.
        // The other rows add them.
        const QString row1 = QStringLiteral("ET BM IT VI TR KF VF IF VB KM FR");
        QTest::newRow("family 3 ends after KC") << 3 << qint64(0x0281) << pass(kIdentity, row1 + " RA RR KC");
        QTest::newRow("older family 2 type 12 ends after DR")
            << 2 << qint64(0x0FFC) << pass(kIdentity, row1 + " RA RR KC " + kFamily2Loop + " VT IC WA TO DR");
        // Differs from the next row only in the upper word of VE, 1 against 0, and that alone
        // decides whether RA and RR are read.
        QTest::newRow("older family 2 application drive")
            << 2 << qint64(0x00010FF3)
            << pass(kIdentity, row1 + " RA RR KC " + kFamily2Loop + " IC WA TO DR SP TS HW KA KB TM1 TM2");
        QTest::newRow("oldest family 2 application drive: no RA RR")
            << 2 << qint64(0x0FF3)
            << pass(kIdentity, row1 + " KC " + kFamily2Loop + " IC WA TO DR SP TS HW KA KB TM1 TM2");
        // Everything newer type 12 drives have in common, up to FX. The rows below differ only
        // after this point, in MX and RF, and in the identity words.
        const QString newerHead = row1 + " RA RR KC " + kFamily2Loop
            + " VT IC WA TO DR RC RX BW MD VT KA KB KC KG KD KR FD CH TM1 TM2 SP TS AX CX FX";
        // 0x11AC and the 0x11BC of the next row are one firmware step apart, 0x11A and 0x11B, with
        // the same type digit C. They test the limit for RF from both sides.
        QTest::newRow("type 12 below 0x11B0: no MX, no RF")
            << 2 << qint64(0x11AC) << pass(kNewerFamily2Identity, newerHead + " RB BQ HW EF CF TI PX PY RG");
        QTest::newRow("type 12 from 0x11B0: RF")
            << 2 << qint64(0x11BC) << pass(kNewerFamily2Identity, newerHead + " RB BQ HW EF CF TI PX PY RG RF");
        QTest::newRow("type 12 from 0x1200: MX")
            << 2 << qint64(0x120C) << pass(kNewerFamily2Identity, newerHead + " MX RB BQ HW EF CF TI PX PY RG RF");
        // "VH" only from (VE And 0xFF0) 0x70 on.
        QTest::newRow("type 12 0x106C: no VH")
            << 2 << qint64(0x106C) << pass(QStringLiteral("FA VE HW SN PO"), newerHead + " RB BQ HW EF CF TI PX PY RG");
        QTest::newRow("older family 2 positioner: common block and application set only")
            << 2 << qint64(0x0FF8) << pass(kIdentity, kAppSet + " RC SE PI P1 P2 " + kFamily2Loop + " KA KB KC");
        // The upper word 7 marks the variant. In family 0 it adds only AX FS PY, whereas variant
        // 5, as in JN1-p, also reads SE PI P1 P2.
        QTest::newRow("family 0 positioner of variant 7")
            << 0 << qint64(0x00070458) << pass(kIdentity, kAppSet + " RC AX FS PY IC GC");
        // No variant in the upper word, so AX FS PY are missing, but SE PI P1 P2 are read all the
        // same.
        QTest::newRow("newer family 2 positioner below 0x2988: no MX")
            << 2 << qint64(0x2978)
            << pass(kNewerFamily2Identity,
                    kAppSet + " RC RX EF SE PI P1 P2 " + kFamily2Loop
                        + " KA KB KC VT WA TO DR RA RR BW MD KG KD KR FD CH TM1 TM2 TS CX FX RB BQ HW CF TI RG RF");
    }
    void otherKindsByIdentity()
    {
        QFETCH(int, family);
        QFETCH(qint64, version);
        QFETCH(QStringList, expected);
        useDrive(anyDrive(family, version));
        ReadAllDriveParameters();
        QCOMPARE(sim()->commands(), expected);
        QVERIFY(boxes()->boxes.isEmpty());
    }

    void modelGwy18AlsoReadsIR()
    {
        DriveProfile p = profile(QStringLiteral("WY1-pm"));
        p.values[QStringLiteral("VE")] = 0x00102988;
        p.values[QStringLiteral("IR")] = 0x1234;
        // The WY1-pm profile refuses IR, so the word has to be added to the answered set or the
        // pass would end with a box.
        p.answers.insert(QStringLiteral("IR"));
        useDrive(p);
        // A start value other than the reply, so the check below can only succeed if the read has
        // stored something.
        drive().ParamIR = 77;
        ReadAllDriveParameters();
        QCOMPARE(drive().DriveModelText, QStringLiteral("GWY1-8"));
        const QStringList cmds = sim()->commands();
        QCOMPARE(cmds.count(QStringLiteral("IR")), 1);
        // IR comes inside the common block, directly after IM, not at the end of the pass.
        QCOMPARE(cmds.indexOf(QStringLiteral("IR")), cmds.indexOf(QStringLiteral("IM")) + 1);
        QCOMPARE(drive().ParamIR, qint16(0x1234));
        QVERIFY(boxes()->boxes.isEmpty());

        // Any other model leaves the cell alone.
        useDrive(profile(QStringLiteral("WY1-pm")));
        ReadAllDriveParameters();
        QVERIFY(!sim()->commands().contains(QStringLiteral("IR")));
        // Still the value of the first pass: no IR was sent this time and useDrive leaves the
        // image alone.
        QCOMPARE(drive().ParamIR, qint16(0x1234));
    }

    void applicationSetReadAlone()
    {
        useDrive(profile(QStringLiteral("JN2-p")));
        // The application set is chosen by the decoded identity, so that has to be read first. Its
        // commands are then cleared from the record to leave only the application reads.
        ReadDriveIdentity();
        sim()->clearReceived();
        ReadApplicationParameters();
        QCOMPARE(sim()->commands(), words(kAppSet + " RC EF AX FS PY SE PI P1 P2 IC GC"));
        QVERIFY(boxes()->boxes.isEmpty());
    }

    // --- conversions into the image ---------------------------------------------------------
    void storesRepliesByConversion_data()
    {
        // Three conversions are covered. Unmarked reads keep the low 16 bits without sign, so
        // 0x12345 gives 0x2345. Reads marked (S) keep all 32 bits as a signed number. 16-bit reads
        // extend the sign, so 0xF000 gives 61440 - 65536 = -4096.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mnemonic");
        QTest::addColumn<int>("width");
        QTest::addColumn<qint64>("driveValue");
        QTest::addColumn<qint64>("cell");
        QTest::newRow("unmarked FFFFFFFF gives 65535") << "JN2-m" << "DY" << 32 << qint64(0xFFFFFFFF) << qint64(65535);
        QTest::newRow("unmarked FFFF gives 65535") << "JN2-m" << "DY" << 16 << qint64(0xFFFF) << qint64(65535);
        QTest::newRow("unmarked keeps the low 16 bits") << "JN2-m" << "DY" << 32 << qint64(0x12345) << qint64(0x2345);
        QTest::newRow("(S) FFFFFFFF gives -1") << "JN2-m" << "SP" << 32 << qint64(0xFFFFFFFF) << qint64(-1);
        QTest::newRow("(S) keeps all 32 bits") << "JN2-m" << "UN" << 32 << qint64(0x12345678) << qint64(0x12345678);
        QTest::newRow("16-bit FFFF gives -1") << "JN2-m" << "TS" << 16 << qint64(0xFFFF) << qint64(-1);
        QTest::newRow("16-bit 8000 gives -32768") << "JN2-m" << "TS" << 16 << qint64(0x8000) << qint64(-32768);
        // The conversion belongs to the read, not to the word: the same ET reply of FFFFFFFF
        // becomes -1 or 65535 depending on family and drive kind, as this row and the following
        // ones show.
        QTest::newRow("family-1 positioner: ET (S)") << "JN2-m" << "ET" << 32 << qint64(0xFFFFFFFF) << qint64(-1);
        QTest::newRow("family-0 positioner: ET unmarked") << "JN1-m" << "ET" << 32 << qint64(0xFFFFFFFF) << qint64(65535);
        QTest::newRow("family-2 positioner: ET unmarked") << "WY1-pm" << "ET" << 32 << qint64(0xFFFFFFFF) << qint64(65535);
        QTest::newRow("newer family-2 drive: ET (S)") << "WY1-a" << "ET" << 32 << qint64(0xFFFFFFFF) << qint64(-1);
        QTest::newRow("family-1 drive: ET unmarked") << "JN2-a" << "ET" << 32 << qint64(0xFFFFFFFF) << qint64(65535);
        // This drive reads ET near the start of its tail and again as the last command. The cell
        // shows the later read, which is signed.
        QTest::newRow("family-1 application drive: ET last read (S)")
            << "JN2-k" << "ET" << 32 << qint64(0xFFFFFFFF) << qint64(-1);
        QTest::newRow("family-0 application drive: SP unmarked")
            << "JN1-k" << "SP" << 32 << qint64(0xFFFFFFFF) << qint64(65535);
        QTest::newRow("common block: PM unmarked") << "JN1-a" << "PM" << 16 << qint64(0xAAAA) << qint64(43690);
        QTest::newRow("common block: VL 16-bit") << "JN1-a" << "VL" << 16 << qint64(0xF000) << qint64(-4096);
        QTest::newRow("status word SS unmarked") << "JN1-a" << "SS" << 32 << qint64(0x00010448) << qint64(0x448);
        QTest::newRow("family-2 HW (S)") << "WY1-a" << "HW" << 32 << qint64(0x80000001) << qint64(qint32(0x80000001));
        QTest::newRow("bus group TB 16-bit") << "JN1-h" << "TB" << 16 << qint64(0xFFFE) << qint64(-2);
    }
    void storesRepliesByConversion()
    {
        QFETCH(QString, type);
        QFETCH(QString, mnemonic);
        QFETCH(int, width);
        QFETCH(qint64, driveValue);
        QFETCH(qint64, cell);
        useDrive(profile(type));
        // Replaces the profile's own word with the width and value of the row, so this has to come
        // after the profile is chosen.
        sim()->defineWord(DriveWordSpec{mnemonic, width, false, driveValue});
        ReadAllDriveParameters();
        QVERIFY(boxes()->boxes.isEmpty());
        QCOMPARE(cellValue(mnemonic), cell);
    }

    void routesRCAndRX_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("rc");
        QTest::addColumn<qint64>("rx");
        // The simulator holds 0x111 in RC and 0x222 in RX. Where only RC is read, its reply lands
        // in ParamRX and ParamRC keeps the 0x7777 it was given beforehand; 0x222 must then appear
        // nowhere.
        QTest::newRow("newer family-2 positioner") << "WY1-pm" << qint64(0x111) << qint64(0x222);
        QTest::newRow("newer family-2 drive") << "WY1-a" << qint64(0x111) << qint64(0x222);
        QTest::newRow("family-0 positioner: RC into RX") << "JN1-m" << qint64(0x7777) << qint64(0x111);
        QTest::newRow("family-1 positioner: RC into RX") << "JN2-m" << qint64(0x7777) << qint64(0x111);
        QTest::newRow("family-0 drive: RC into RX") << "JN1-a" << qint64(0x7777) << qint64(0x111);
        QTest::newRow("family-1 drive: RC into RX") << "JN2-a" << qint64(0x7777) << qint64(0x111);
    }
    void routesRCAndRX()
    {
        QFETCH(QString, type);
        QFETCH(qint64, rc);
        QFETCH(qint64, rx);
        useDrive(profile(type));
        sim()->setValue(QStringLiteral("RC"), 0x111);
        sim()->setValue(QStringLiteral("RX"), 0x222);
        // Both cells start with a value the drive never sends, so a cell that was not written can
        // be told from one that was.
        drive().ParamRC = 0x7777;
        drive().ParamRX = 0x7777;
        ReadAllDriveParameters();
        QCOMPARE(qint64(drive().ParamRC), rc);
        QCOMPARE(qint64(drive().ParamRX), rx);
    }

    void busGroupMEHasItsOwnCell()
    {
        useDrive(profile(QStringLiteral("JN1-h")));
        int reads = 0;
        // The reply is a running count, so the value in a cell tells which of the reads filled it:
        // 1 for the common block, 2 for the bus group.
        sim()->addCommand(QStringLiteral("ME"), [&reads](const QString &) {
            return DriveSimulator::valueText(++reads, 32);
        });
        ReadAllDriveParameters();
        QCOMPARE(reads, 2);
        QCOMPARE(drive().ParamME, 1);
        QCOMPARE(drive().AppGroupME, 2);

        // Drives without the bus group leave it alone.
        useDrive(profile(QStringLiteral("JN1-a")));
        drive().AppGroupME = 55;
        ReadAllDriveParameters();
        // The counting answer stays in place after the change of drive, so the single ME of this
        // pass returns 3.
        QCOMPARE(drive().ParamME, 3);
        QCOMPARE(drive().AppGroupME, 55);
    }

    // --- no drive, offline, failures -----------------------------------------------------------
    void offlineSendsNothingAndKeepsTheImage()
    {
        useDrive(profile(QStringLiteral("WY1-pm")));
        // A simulated drive is still attached, so the empty record below shows that offline mode
        // itself holds back the commands.
        drive().OfflineMode = true;
        drive().ParamFA = 2;
        // Upper word 5 gives variant 5 and the low digit 8 the positioner type; with family 2 this
        // leads to the three flags checked at the end.
        drive().ParamVE = 0x00052998;
        drive().ParamKP = 1234;
        drive().ParamTS = -5;
        drive().ParamRC = 0x400;
        // Taken after the cells are filled, so the comparison covers these values as well as the
        // rest of the image.
        const QList<qint64> before = imageValues();
        ReadAllDriveParameters();
        QCOMPARE(sim()->received(), QByteArray());
        QCOMPARE(imageValues(), before);
        QCOMPARE(drive().ParamVE, 0x00052998);
        // The identity comes again from the loaded words.
        QVERIFY(drive().DriveIsPositioner);
        QVERIFY(drive().Family2Type8);
        QVERIFY(drive().VersionVariant5);
        QVERIFY(boxes()->boxes.isEmpty());
    }

    void withoutADriveSendsNothingAndClearsOnlyVE()
    {
        useDrive(profile(QStringLiteral("JN1-a")));
        drive().DriveConnected = false;
        drive().ParamVE = 0x0281;
        drive().ParamKP = 1234;
        // Set to true beforehand so that the false at the end must come from the pass.
        drive().LastReadOk = true;
        ReadAllDriveParameters();
        QCOMPARE(sim()->received(), QByteArray());
        // Without a connection the identity is not kept: VE becomes 0 and the firmware number
        // decoded from it follows, while parameter cells such as KP stay.
        QCOMPARE(drive().ParamVE, 0);
        QCOMPARE(drive().FirmwareVersion, 0);
        QCOMPARE(drive().ParamKP, 1234);
        QVERIFY(!drive().LastReadOk);
        QVERIFY(boxes()->boxes.isEmpty());
    }

    void rejectedReadEndsTheConnectionAfterOneBox()
    {
        useDrive(profile(QStringLiteral("JN1-a")));
        sim()->faults().rejected.insert(QStringLiteral("KP"));
        drive().ParamKP = 1234;
        ReadAllDriveParameters();
        // KP is the last command on the wire. The reads after it in the pass send nothing once the
        // connection has been given up, which is also why there is only one box.
        QCOMPARE(sim()->commands(), words(QStringLiteral("FA VE HW ID ME SS NP PM CL AF FC BP KP")));
        QCOMPARE(boxes()->texts(), QStringList{QStringLiteral("Communication error...\ncode: KP")});
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 1);
        QVERIFY(!drive().DriveConnected);
        QCOMPARE(drive().ParamKP, 1234);
        // The pass left the box mode as it found it.
        QVERIFY(drive().ErrorBoxOn);
    }

    void rejectedReadWithTheBoxOffOnlyKeepsItsCell()
    {
        useDrive(profile(QStringLiteral("JN1-a")));
        sim()->faults().rejected.insert(QStringLiteral("KP"));
        // With the box off, a refused read neither disconnects nor stops the pass: all 37 commands
        // are sent, and only the refused cell keeps its old value.
        CommErrorsQuiet();
        drive().ParamKP = 1234;
        ReadAllDriveParameters();
        QCOMPARE(sim()->commands().size(), 37);
        QCOMPARE(sim()->commands().last(), QStringLiteral("IC"));
        QVERIFY(boxes()->boxes.isEmpty());
        QVERIFY(drive().DriveConnected);
        QCOMPARE(drive().ParamKP, 1234);
        // VL is read after KP, so this shows that later replies are still stored.
        QCOMPARE(drive().ParamVL, qint16(0x7AE));
        // The pass must not switch the box back on for a caller that had turned it off.
        QVERIFY(!drive().ErrorBoxOn);
    }

    // --- the simulated drive types -------------------------------------------------------------
    void driveTypesAreTheOfflineList()
    {
        QStringList captions;
        for (const OfflineParameterSet &set : offlineParameterSets())
            captions << QLatin1String(set.caption);
        // Compares names and order, so a type added to one list has to be added at the same place
        // in the other.
        QCOMPARE(DriveProfile::driveTypeNames(), captions);
        QVERIFY(!DriveProfile::named(QStringLiteral("JN3-a")));
    }

    // Online and offline work on the same identity for each drive type: the offline set of
    // data/, read as the offline mode reads it, has the family and version of the profile.
    void driveTypesHaveTheIdentityOfTheirOfflineSets()
    {
        for (const OfflineParameterSet &set : offlineParameterSets()) {
            const DriveProfile p = profile(QLatin1String(set.caption));
            const QString file = QFINDTESTDATA(QStringLiteral("../../data/") + QLatin1String(set.fileName));
            QVERIFY2(!file.isEmpty(), set.fileName);
            QStringList lines;
            QVERIFY(ReadParameterFileLines(file, &lines));
            // Clears what the previous set left behind; otherwise a file without FA or VE could
            // match through old values.
            ResetDriveState();
            // The lines are applied in offline mode and the mode is ended before the checks, so
            // that it does not carry over into the next turn of the loop.
            drive().OfflineMode = true;
            ApplyParameterLines(lines);
            drive().OfflineMode = false;
            QCOMPARE(p.values.value(QStringLiteral("FA")), qint64(p.family));
            QCOMPARE(qint64(drive().ParamFA), qint64(p.family));
            QCOMPARE(qint64(drive().ParamVE), p.values.value(QStringLiteral("VE")));
        }
    }

    void driveTypesDecodeAsTheirNamesSay_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<QStringList>("flags");
        // The flags have to be listed in the order in which the test collects them, since the two
        // lists are compared element by element.
        QTest::newRow("WY1-a") << "WY1-a" << 12 << QStringList{"Family2Type12"};
        QTest::newRow("WY1-k") << "WY1-k" << 3 << QStringList{"DriveTypeIs3", "Family2Type3"};
        QTest::newRow("WY1-pm") << "WY1-pm" << 8 << QStringList{"DriveIsPositioner", "VersionVariant5", "Family2Type8"};
        QTest::newRow("WY1-dn") << "WY1-dn" << 8 << QStringList{"DriveIsPositioner", "VersionVariant7", "Family2Type8"};
        QTest::newRow("JN1-a") << "JN1-a" << 1 << QStringList{};
        QTest::newRow("JN1-h") << "JN1-h" << 2 << QStringList{};
        QTest::newRow("JN1-m") << "JN1-m" << 8 << QStringList{"DriveIsPositioner"};
        QTest::newRow("JN1-p") << "JN1-p" << 8 << QStringList{"DriveIsPositioner", "VersionVariant5"};
        QTest::newRow("JN1-k") << "JN1-k" << 3 << QStringList{"DriveTypeIs3"};
        QTest::newRow("JN2-a") << "JN2-a" << 1 << QStringList{};
        QTest::newRow("JN2-m") << "JN2-m" << 8 << QStringList{"DriveIsPositioner"};
        QTest::newRow("JN2-k") << "JN2-k" << 3 << QStringList{"DriveTypeIs3"};
        QTest::newRow("JN2-p") << "JN2-p" << 8 << QStringList{"DriveIsPositioner", "VersionVariant5"};
    }
    void driveTypesDecodeAsTheirNamesSay()
    {
        QFETCH(QString, type);
        QFETCH(int, typeCode);
        QFETCH(QStringList, flags);
        useDrive(profile(type));
        ReadDriveIdentity();
        const DriveState &s = drive();
        // Gathers every flag that is set, so a row fails on a flag too many as well as on a
        // missing one. Family2Type3Old is in no row and must therefore stay clear for all these
        // types.
        QStringList set;
        if (s.DriveIsPositioner) set << "DriveIsPositioner";
        if (s.DriveTypeIs3) set << "DriveTypeIs3";
        if (s.VersionVariant5) set << "VersionVariant5";
        if (s.VersionVariant7) set << "VersionVariant7";
        if (s.Family2Type12) set << "Family2Type12";
        if (s.Family2Type3) set << "Family2Type3";
        if (s.Family2Type8) set << "Family2Type8";
        if (s.Family2Type3Old) set << "Family2Type3Old";
        QCOMPARE(s.DriveTypeCode, typeCode);
        QCOMPARE(set, flags);
        QCOMPARE(s.DriveModelText, QString());
        // The family follows from the name: JN1 is 0, JN2 is 1 and the rest, WY1, is 2.
        QCOMPARE(s.ParamFA, qint32(type.startsWith(QLatin1String("JN1")) ? 0 : type.startsWith(QLatin1String("JN2")) ? 1 : 2));
        QVERIFY(boxes()->boxes.isEmpty());
    }

    // A read that a drive type lacks is answered "?", so a read gated wrongly shows up.
    void driveTypesRejectWordsTheyLack_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mnemonic");
        QTest::newRow("MD on family 0") << "JN1-a" << "MD";
        QTest::newRow("serial number on family 0") << "JN1-a" << "SN";
        QTest::newRow("TR on type code 2") << "JN1-h" << "TR";
        QTest::newRow("current loop on family 1") << "JN2-a" << "IZ";
        QTest::newRow("GC on family 2") << "WY1-a" << "GC";
        QTest::newRow("positioner words on an application drive") << "WY1-k" << "UN";
        QTest::newRow("IR outside GWY1-8") << "WY1-pm" << "IR";
        // The comma marks this row as a write. The test splits it after three characters, into the
        // command TM1 and the argument ",1".
        QTest::newRow("write refused too") << "JN2-m" << "TM1,1";
    }
    void driveTypesRejectWordsTheyLack()
    {
        QFETCH(QString, type);
        QFETCH(QString, mnemonic);
        useDrive(profile(type));
        if (mnemonic.contains(QLatin1Char(','))) {
            QVERIFY(!SendDriveCommand(mnemonic.left(3), mnemonic.mid(3)));
        } else {
            // 99 stands for an untouched cell: a refused read must leave its target as it was.
            qint32 cell = 99;
            ReadDriveValue(mnemonic, cell);
            QCOMPARE(cell, 99);
        }
        QCOMPARE(boxes()->boxes.size(), 1);
        QVERIFY(boxes()->boxes.first().text.startsWith(QStringLiteral("Communication error...")));
    }

    void driveTypesAnswerTheirIdentityWords_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("mnemonics");
        // Words that each named type has to answer; the WY1 types have five more. The test also
        // wants an explicit value for each in the profile.
        const QStringList all = {"FA", "VE", "HW", "CA", "FB"};
        const QStringList newer2 = all + QStringList{"MT", "IZ", "SN", "PO", "VH"};
        for (const QString &t : DriveProfile::driveTypeNames())
            QTest::newRow(qPrintable(t)) << t << (t.startsWith(QLatin1String("WY1")) ? newer2 : all);
    }
    void driveTypesAnswerTheirIdentityWords()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, mnemonics);
        const DriveProfile p = profile(type);
        useDrive(p);
        for (const QString &m : mnemonics) {
            QVERIFY2(p.values.contains(m), qPrintable(m));
            // The third argument follows the width of the word. A 16-bit word is expected as its
            // low 16 bits without sign, a 32-bit one as a signed number, matching the qint32 cell.
            const bool narrow = sim()->wordSpec(m).width == 16;
            qint32 cell = 0;
            ReadDriveValue(m, cell, narrow ? 0xFFFF : 0xFFFFFFFF);
            QVERIFY2(drive().LastReadOk, qPrintable(m));
            QCOMPARE(qint64(cell), narrow ? (sim()->value(m) & 0xFFFF) : qint64(qint32(sim()->value(m))));
        }
        QVERIFY(boxes()->boxes.isEmpty());
    }

    void drivesimRunsANamedDriveType()
    {
        {
            // Runs the separate simulator program behind a pseudo terminal, so the same reads go
            // through a real serial port object instead of SimPort. The inner block ends both
            // before the second process is started.
            test::DrivesimOnPty pty({QStringLiteral("--profile"), QStringLiteral("JN2-k")});
            QVERIFY2(pty.started(), qPrintable(pty.error()));
            QtCommPort real;
            real.setCommPort(1);
            real.setSettings(QStringLiteral("19200,N,8,1"));
            QVERIFY(real.open());
            drive().Port = &real;
            CheckCommPortOpen();
            ReadDriveIdentity();
            QCOMPARE(drive().ParamFA, 1);
            // 0x0463 has type digit 3, hence the application drive flag, and firmware 0x46, which
            // is 70.
            QCOMPARE(drive().ParamVE, 0x0463);
            QVERIFY(drive().DriveTypeIs3);
            // The refused read of UN below is intended, so the box is turned off first; LastReadOk
            // then reports the refusal.
            CommErrorsQuiet();
            qint32 cell = 99;
            ReadDriveValue(QStringLiteral("UN"), cell);
            QVERIFY(!drive().LastReadOk);
            QCOMPARE(cell, 99);
            // real is a local object, so the shared state must let go of it before the block ends
            // and destroys it.
            drive().Port = nullptr;
            QVERIFY(pty.stop());
        }

        QProcess bad;
        // The program must end by itself with exit code 2 for an unknown profile name; waiting up
        // to ten seconds keeps a hanging process from blocking the test run.
        bad.start(QStringLiteral(DRIVESIM_PATH), {QStringLiteral("--profile"), QStringLiteral("JN3-a")});
        QVERIFY(bad.waitForFinished(10000));
        QCOMPARE(bad.exitCode(), 2);
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc include after it
// is required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TstReadParameters)
#include "tst_readparameters.moc"
