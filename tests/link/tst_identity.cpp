// Drive identity: decoding of "FA" and "VE", the hardware-option labels, the positioner
// name and the one-shot refresh of identity and status, against the simulated drive.
#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/Clock.h"
#include "support/RecordingLinkUi.h"
#include "support/MsgBoxRecorder.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"
#include "support/SimLinkFixture.h"

#include <QtTest>

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;

namespace {

// What the identity code asks of the windows.
// Stands in for the whole-image read: one marker command on the wire shows where it ran.
void markImageRead() { SendDriveCommand(QStringLiteral("ID")); }

using Flags = QStringList;

// The names of the identity flags that are set.
Flags setFlags(const DriveState &s)
{
    // The names come out in the order of these tests, and QStringList compares in order, so an
    // expected list in a data row must follow the same order: "DriveTypeIs3" before
    // "Family2Type3". A flag that is set but not listed fails the comparison as surely as a
    // missing one. A new identity flag needs a line here and a preset in decodesTheVersionWord(),
    // or a wrong value goes unnoticed.
    Flags f;
    if (s.DriveIsPositioner) f << "DriveIsPositioner";
    if (s.DriveTypeIs3) f << "DriveTypeIs3";
    if (s.VersionVariant5) f << "VersionVariant5";
    if (s.VersionVariant7) f << "VersionVariant7";
    if (s.Family2Type12) f << "Family2Type12";
    if (s.Family2Type3) f << "Family2Type3";
    if (s.Family2Type8) f << "Family2Type8";
    if (s.Family2Type3Old) f << "Family2Type3Old";
    return f;
}

} // namespace

// Each test loads parameter values into the simulated drive, calls the identity or refresh code,
// then compares three things: the fields of drive(), the commands seen on the wire, and the
// captions and calls recorded by ui. QtTest pairs a slot with its "_data" slot by name and runs
// init() and cleanup() around every data row, so rows do not share a recorder. QObject has to stay
// the first base class for moc.
class TstIdentity : public QObject, public test::SimLinkFixture {
    Q_OBJECT

    test::RecordingLinkUi *ui = nullptr;

    // The defaults sn = -1 and po = 0 are the values for which the serial and code labels stay
    // hidden. Callers cast the 32-bit words through qint32, so a word with bit 31 set arrives as a
    // negative number, as the signed fields hold it. The received log is cleared last, so that
    // wire() afterwards holds just what the code under test sent.
    void useDrive(qint64 fa, qint64 ve, qint64 hw = 0, qint64 sn = -1, qint64 po = 0)
    {
        sim()->setValue(QStringLiteral("FA"), fa);
        sim()->setValue(QStringLiteral("VE"), ve);
        sim()->setValue(QStringLiteral("HW"), hw);
        sim()->setValue(QStringLiteral("SN"), sn);
        sim()->setValue(QStringLiteral("PO"), po);
        sim()->clearReceived();
    }

private slots:
    void init()
    {
        // A fresh recorder for each row. It is cleared again at the end of init(), after setUp()
        // has used it, so calls made while the link is being set up cannot count towards what a
        // test expects.
        ui = new test::RecordingLinkUi;
        setUp(ui);
        SetParameterImageReader(markImageRead);
        ui->clear();
    }

    void cleanup()
    {
        // Takes back the marker reader registered in init() before the link is torn down, so it is
        // not left installed after the test.
        SetParameterImageReader(nullptr);
        tearDown();
    }

    // --- decoding -------------------------------------------------------------------------
    void decodesTheVersionWord_data()
    {
        QTest::addColumn<int>("fa");
        // The values streamed into a row must have exactly the column's type, hence the u suffix
        // on every version word. Leaving it off would pass an int where quint32 is declared, which
        // QtTest rejects at run time.
        QTest::addColumn<quint32>("ve");
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("optionNumber");
        QTest::addColumn<Flags>("flags");
        QTest::addColumn<QString>("model");

        // Layout A, traced on 0x1234: the type is the low nibble (4), the firmware is bits 4-15
        // (0x123) and the option is bits 12-15 (1).
        QTest::newRow("0x1234 layout A") << 0 << 0x1234u << 4 << 0x123 << 1 << 0 << Flags{} << "";
        // Bits 8-11 select the layout, and this row and the next sit on either side of the
        // boundary. The words differ in that nibble alone: with 4 the option is bits 12-15 (0xA),
        // with 5 it is bits 16-23 (0x03). Type and firmware are cut from the same bits in both.
        QTest::newRow("selector 4 is layout A") << 0 << 0x0003A408u << 8 << 0xA40 << 0xA << 0 << Flags{"DriveIsPositioner"} << "";
        QTest::newRow("selector 5 is layout B") << 0 << 0x0003A508u << 8 << 0xA50 << 0x03 << 0 << Flags{"DriveIsPositioner"} << "";
        // In layout B a low nibble of 10 is an escape: the type then comes from the top byte, read
        // as signed, so 0x8C gives -116. The next row has the same word with selector 4, where 10
        // is itself the type and the top byte is ignored.
        QTest::newRow("layout B, N 10, signed type byte") << 0 << 0x8C12350Au << -116 << 0x350 << 0x12 << 0 << Flags{} << "";
        QTest::newRow("layout A, N 10 stays 10") << 0 << 0x8C12340Au << 10 << 0x340 << 0x3 << 0 << Flags{} << "";
        // Type 12 with option 10 yields option number 19, whichever layout delivered the two
        // values. Option 11 on the same type yields 0.
        QTest::newRow("layout B type 12 option 10") << 0 << 0x0C0A050Au << 12 << 0x050 << 0x0A << 19 << Flags{} << "";
        QTest::newRow("layout A type 12 option 10") << 0 << 0xA10Cu << 12 << 0xA10 << 0xA << 19 << Flags{} << "";
        QTest::newRow("type 12 option 11") << 0 << 0xB10Cu << 12 << 0xB10 << 0xB << 0 << Flags{} << "";
        // The variant is the 5 at bits 16-19. The selector here is 2, so layout A applies and the
        // option stays 0 instead of picking up that 5.
        QTest::newRow("variant 5") << 0 << 0x00050241u << 1 << 0x024 << 0 << 0 << Flags{"VersionVariant5"} << "";
        QTest::newRow("variant 7") << 0 << 0x00070241u << 1 << 0x024 << 0 << 0 << Flags{"VersionVariant7"} << "";
        QTest::newRow("application drive family 1") << 1 << 0x1203u << 3 << 0x120 << 1 << 0 << Flags{"DriveTypeIs3"} << "";
        // For family 2 the firmware value 0x100 divides new from old. Here 0x120 counts as new; in
        // the rows below 0x0FF is old, and Family2Type3Old is then set for variants 0 and 2 but
        // not for 1. Family 1 with the same word gets DriveTypeIs3 alone.
        QTest::newRow("family 2 type 3 new") << 2 << 0x1203u << 3 << 0x120 << 1 << 0 << Flags{"DriveTypeIs3", "Family2Type3"} << "";
        QTest::newRow("family 2 type 3 old, variant 2") << 2 << 0x00020FF3u << 3 << 0x0FF << 0x02 << 0 << Flags{"DriveTypeIs3", "Family2Type3Old"} << "";
        QTest::newRow("family 2 type 3 old, variant 0") << 2 << 0x0FF3u << 3 << 0x0FF << 0 << 0 << Flags{"DriveTypeIs3", "Family2Type3Old"} << "";
        QTest::newRow("family 2 type 3 old, variant 1") << 2 << 0x00010FF3u << 3 << 0x0FF << 0x01 << 0 << Flags{"DriveTypeIs3"} << "";
        // The exact boundary: firmware 0x100 sets Family2Type12, while 0x0FF in the next row does
        // not.
        QTest::newRow("family 2 type 12 new") << 2 << 0x100Cu << 12 << 0x100 << 1 << 0 << Flags{"Family2Type12"} << "";
        QTest::newRow("family 2 type 12 old") << 2 << 0x0FFCu << 12 << 0x0FF << 0 << 0 << Flags{} << "";
        QTest::newRow("family 1 type 12 new") << 1 << 0x100Cu << 12 << 0x100 << 1 << 0 << Flags{} << "";
        QTest::newRow("family 2 positioner new") << 2 << 0x2988u << 8 << 0x298 << 0 << 0 << Flags{"DriveIsPositioner", "Family2Type8"} << "";
        // The model text needs family 2, type 8, a 1 at bits 20-23 and at least 9 in bits 8-15.
        // The rows below change one condition at a time: 0x09 still qualifies, 0x08 does not, a 2
        // at bits 20-23 does not, and family 1 does not. The model does not depend on
        // Family2Type8, which is clear in the 0x09 row.
        QTest::newRow("GWY1-8") << 2 << 0x00102988u << 8 << 0x298 << 0x10 << 0 << Flags{"DriveIsPositioner", "Family2Type8"} << "GWY1-8";
        QTest::newRow("GWY1-8 at bits 8-15 = 9") << 2 << 0x00100908u << 8 << 0x090 << 0x10 << 0 << Flags{"DriveIsPositioner"} << "GWY1-8";
        QTest::newRow("not GWY1-8 at bits 8-15 = 8") << 2 << 0x00100808u << 8 << 0x080 << 0x10 << 0 << Flags{"DriveIsPositioner"} << "";
        QTest::newRow("not GWY1-8 at bits 20-23 = 2") << 2 << 0x00202988u << 8 << 0x298 << 0x20 << 0 << Flags{"DriveIsPositioner", "Family2Type8"} << "";
        QTest::newRow("not GWY1-8 on family 1") << 1 << 0x00102988u << 8 << 0x298 << 0x10 << 0 << Flags{"DriveIsPositioner"} << "";
    }
    void decodesTheVersionWord()
    {
        QFETCH(int, fa);
        QFETCH(quint32, ve);
        QFETCH(int, typeCode);
        QFETCH(int, firmware);
        QFETCH(int, option);
        QFETCH(int, optionNumber);
        QFETCH(Flags, flags);
        QFETCH(QString, model);

        // Flags of an earlier drive must not survive.
        DriveState &s = drive();
        // Presetting every flag and the model text makes a decoder that merely sets flags, without
        // clearing them, fail on nearly every row.
        s.DriveIsPositioner = s.DriveTypeIs3 = s.VersionVariant5 = s.VersionVariant7 = true;
        s.Family2Type12 = s.Family2Type3 = s.Family2Type8 = s.Family2Type3Old = true;
        s.DriveModelText = QStringLiteral("GWY1-8");
        useDrive(fa, qint32(ve));

        ReadDriveIdentity();
        QCOMPARE(s.ParamFA, fa);
        QCOMPARE(s.ParamVE, qint32(ve));
        QCOMPARE(s.DriveTypeCode, typeCode);
        QCOMPARE(s.FirmwareVersion, firmware);
        QCOMPARE(s.PositionerOption, option);
        // The cast is there because QCOMPARE wants both sides to have the same type.
        QCOMPARE(int(s.PositionerOptionNumber), optionNumber);
        QCOMPARE(setFlags(s), flags);
        QCOMPARE(s.DriveModelText, model);
        QVERIFY(boxes()->boxes.isEmpty());
    }

    // The text is the word divided by 256 in hex, a point, then the low byte as two hex digits.
    // For 0x8C12350A the signed value is -0x73EDCAF6; dividing by 256 gives -0x73EDCA, shown as
    // FF8C1236. An arithmetic shift would round down instead and show FF8C1235.
    void showsTheSoftwareVersion_data()
    {
        QTest::addColumn<quint32>("ve");
        QTest::addColumn<QString>("text");
        QTest::newRow("0x1234") << 0x1234u << "12.34";
        QTest::newRow("0x0241") << 0x0241u << "2.41";
        QTest::newRow("letters") << 0x2ABCu << "2A.BC";
        QTest::newRow("layout B bits above 15 before the point") << 0x00052988u << "529.88";
        // Division truncating toward zero, then the 32-bit complement.
        QTest::newRow("negative word") << 0x8C12350Au << "FF8C1236.0A";
    }
    void showsTheSoftwareVersion()
    {
        QFETCH(quint32, ve);
        QFETCH(QString, text);
        useDrive(0, qint32(ve));
        ReadDriveIdentity();
        QCOMPARE(ui->captions.value(QStringLiteral("SoftVersionTLab")), text);
    }

    // --- reads and hardware-option labels ---------------------------------------------------
    void fillsTheHardwareOptionWindow_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<quint32>("ve");
        QTest::addColumn<quint32>("hw");
        QTest::addColumn<int>("sn");
        QTest::addColumn<int>("po");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QString>("options");
        // label=caption for the value labels written, label:1/0 for visibility.
        QTest::addColumn<QStringList>("labels");

        const QStringList base{"FA", "VE", "HW"};
        // Bit 0 of HW stands for memory, bit 31 for the YO4 memory and bit 2 for the ADC, which
        // shows on family 1 but not on family 0. The memory text ends in a newline and the ADC
        // text does not, so the combined row reads as two lines.
        QTest::newRow("family 0, no option") << 0 << 0x0241u << 0u << -1 << 0 << base << "" << QStringList{};
        QTest::newRow("family 0 memory") << 0 << 0x0241u << 1u << -1 << 0 << base << "YO-NAQ Memory\n" << QStringList{};
        QTest::newRow("family 1 memory and ADC") << 1 << 0x0241u << 5u << -1 << 0 << base << "YO-JN2 Memory\n16 Bit Resolution ADC" << QStringList{};
        QTest::newRow("family 1 ADC alone") << 1 << 0x0241u << 4u << -1 << 0 << base << "16 Bit Resolution ADC" << QStringList{};
        QTest::newRow("family 0 ADC bit shows nothing") << 0 << 0x0241u << 4u << -1 << 0 << base << "" << QStringList{};
        QTest::newRow("positioner memory not shown") << 0 << 0x0248u << 1u << -1 << 0 << base << "" << QStringList{};
        QTest::newRow("bit 31 memory, also on a positioner") << 0 << 0x0248u << 0x80000001u << -1 << 0 << base << "YO4-JN2 Memory\n" << QStringList{};
        // The simulator holds a serial of 77 and a code of 5, yet neither is asked for: firmware
        // 0x0FF is below 0x100, so the reads stop after HW and no serial or code label is touched.
        QTest::newRow("old family 2: nothing more read") << 2 << 0x0FF3u << 1u << 77 << 5 << base << "YO-NAQ Memory\n" << QStringList{};
        // The code is shown in decimal, 0x42 as 66. A serial of -1, or a code of 0 or 0xFFFF,
        // hides the label pair and writes no caption, as the rows below show.
        QTest::newRow("newer family 2 with serial and code")
            << 2 << 0x2988u << 1u << 123456 << 0x42 << (base + QStringList{"SN", "PO", "VH"}) << "YO-WY1 Memory\n"
            << QStringList{"DriveSNTLab=123456", "DriveSNLab:1", "DriveSNTLab:1", "DrivePersoTLab=66", "DrivePersoLab:1", "DrivePersoTLab:1"};
        // With bits 0 and 31 both set, a newer family 2 drive shows YO-WY1 and drops the YO4 text.
        // Families 0 and 1 do not get this name: the family 0 row with the same HW value shows
        // YO4-JN2.
        QTest::newRow("newer family 2, bit 31 replaced by YO-WY1")
            << 2 << 0x100Cu << 0x80000001u << -1 << 0 << (base + QStringList{"SN", "PO"}) << "YO-WY1 Memory\n"
            << QStringList{"DriveSNLab:0", "DriveSNTLab:0", "DrivePersoLab:0", "DrivePersoTLab:0"};
        QTest::newRow("newer family 2, bit 31 alone keeps YO4")
            << 2 << 0x100Cu << 0x80000000u << -1 << 0xFFFF << (base + QStringList{"SN", "PO"}) << "YO4-JN2 Memory\n"
            << QStringList{"DriveSNLab:0", "DriveSNTLab:0", "DrivePersoLab:0", "DrivePersoTLab:0"};
        // VH is read from 7 upwards in bits 4-7: 0x1078 asks for it, and 0x1068 in the next row
        // does not.
        QTest::newRow("variant word read at 0x70")
            << 2 << 0x1078u << 0u << -1 << 0 << (base + QStringList{"SN", "PO", "VH"}) << ""
            << QStringList{"DriveSNLab:0", "DriveSNTLab:0", "DrivePersoLab:0", "DrivePersoTLab:0"};
        QTest::newRow("variant word not read at 0x60")
            << 2 << 0x1068u << 0u << -1 << 0 << (base + QStringList{"SN", "PO"}) << ""
            << QStringList{"DriveSNLab:0", "DriveSNTLab:0", "DrivePersoLab:0", "DrivePersoTLab:0"};
        // The analog labels depend on bit 1 of HW, on type 3 and on the same 0x70 limit as VH.
        // Below that limit they are neither shown nor hidden, so the last row lists no analog
        // entry at all.
        QTest::newRow("application drive with analog input")
            << 2 << 0x1273u << 2u << -1 << 0 << (base + QStringList{"SN", "PO", "VH"}) << ""
            << QStringList{"DriveSNLab:0", "DriveSNTLab:0", "DrivePersoLab:0", "DrivePersoTLab:0",
                           "AnalogInputTLab=Enabled", "AnalogInputLab:1", "AnalogInputTLab:1"};
        QTest::newRow("application drive without analog input")
            << 2 << 0x1273u << 0u << -1 << 0 << (base + QStringList{"SN", "PO", "VH"}) << ""
            << QStringList{"DriveSNLab:0", "DriveSNTLab:0", "DrivePersoLab:0", "DrivePersoTLab:0",
                           "AnalogInputLab:0", "AnalogInputTLab:0"};
        QTest::newRow("application drive below 0x70 leaves the analog labels")
            << 2 << 0x1063u << 2u << -1 << 0 << (base + QStringList{"SN", "PO"}) << ""
            << QStringList{"DriveSNLab:0", "DriveSNTLab:0", "DrivePersoLab:0", "DrivePersoTLab:0"};
    }
    void fillsTheHardwareOptionWindow()
    {
        QFETCH(int, fa);
        QFETCH(quint32, ve);
        QFETCH(quint32, hw);
        QFETCH(int, sn);
        QFETCH(int, po);
        QFETCH(QStringList, reads);
        QFETCH(QString, options);
        QFETCH(QStringList, labels);
        useDrive(fa, qint32(ve), qint32(hw), sn, po);

        ReadDriveIdentity();
        QCOMPARE(wire(), reads);
        // The "<unset>" default separates a caption that was never written from one written as
        // empty. Rows expecting "" therefore demand that the label is actually cleared.
        QCOMPARE(ui->captions.value(QStringLiteral("HardOptionTLab"), QStringLiteral("<unset>")), options);
        // Collects labels only if the code wrote them, so an unexpected write shows up as an extra
        // entry and a skipped one as a gap. Both lists are sorted before comparing because the
        // order of the label updates is not part of the contract.
        QStringList got;
        for (const char *name : {"DriveSNTLab", "DrivePersoTLab", "AnalogInputTLab"})
            if (ui->captions.contains(QLatin1String(name)))
                got << QStringLiteral("%1=%2").arg(QLatin1String(name), ui->captions.value(QLatin1String(name)));
        for (const char *name : {"DriveSNLab", "DriveSNTLab", "DrivePersoLab", "DrivePersoTLab", "AnalogInputLab", "AnalogInputTLab"})
            if (ui->visible.contains(QLatin1String(name)))
                got << QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(ui->visible.value(QLatin1String(name)) ? 1 : 0);
        QStringList want = labels;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        QCOMPARE(got, want);
        // The fields are checked just for rows that read them; otherwise they keep whatever they
        // held before.
        if (reads.contains(QStringLiteral("SN")))
            QCOMPARE(drive().ParamSN, sn);
        if (reads.contains(QStringLiteral("PO")))
            QCOMPARE(drive().ParamPO, po);
    }

    void offlineDecodesTheHeldWordsAndSendsNothing()
    {
        // The words are placed straight into the state, not into the simulator, so the flags and
        // captions can come from nowhere else.
        DriveState &s = drive();
        s.OfflineMode = true;
        s.ParamFA = 2;
        s.ParamVE = 0x2988;
        s.ParamHW = 1;
        s.ParamSN = 42;
        s.ParamPO = 0;
        ReadDriveIdentity();
        QVERIFY(wire().isEmpty());
        QVERIFY(s.Family2Type8);
        QVERIFY(s.DriveIsPositioner);
        QCOMPARE(ui->captions.value(QStringLiteral("DriveSNTLab")), QStringLiteral("42"));
        QCOMPARE(ui->captions.value(QStringLiteral("HardOptionTLab")), QStringLiteral("YO-WY1 Memory\n"));
    }

    void failedReadDecodesThePreviousWord()
    {
        // The simulator would answer 0x0248, a positioner, but VE is rejected and the held 0x1203
        // is decoded. FA is still read, and its new 0 replaces the held 2; with 2 the flags would
        // also contain Family2Type3.
        CommErrorsQuiet();
        useDrive(0, 0x0248);
        drive().ParamVE = 0x1203;
        drive().ParamFA = 2;
        sim()->faults().rejected = {QStringLiteral("VE")};
        ReadDriveIdentity();
        QCOMPARE(drive().ParamFA, 0);
        QCOMPARE(drive().ParamVE, 0x1203);
        QCOMPARE(setFlags(drive()), Flags{"DriveTypeIs3"});
        QVERIFY(boxes()->boxes.isEmpty());
    }

    // --- positioner name --------------------------------------------------------------------
    void namesThePositioner_data()
    {
        QTest::addColumn<quint32>("ve");
        QTest::addColumn<QString>("name");
        // Option 0 leaves the caller's string untouched. A nonzero option number is used as a
        // decimal suffix, so type 12 with option 10 gives QH1-19; without one the option appears
        // in hex within parentheses.
        QTest::newRow("no option keeps the text") << 0x0248u << "kept";
        QTest::newRow("type 12 option 10") << 0x0C0A050Au << "QH1-19";
        QTest::newRow("option 0x1A on type 8") << 0x001A0508u << "QH1 (1A)";
        QTest::newRow("option 10 on type 8") << 0xA008u << "QH1 (A)";
    }
    void namesThePositioner()
    {
        QFETCH(quint32, ve);
        QFETCH(QString, name);
        useDrive(0, qint32(ve));
        ReadDriveIdentity();
        QString text = QStringLiteral("kept");
        GetPositionerName(text);
        QCOMPARE(text, name);
    }

    // --- status refresh ---------------------------------------------------------------------
    void refreshReadsInOrder_data()
    {
        QTest::addColumn<quint32>("ve");
        QTest::addColumn<int>("ss");
        QTest::addColumn<QStringList>("tail");
        // MA and MS1 follow when bit 0x40 of SS is clear, as in 0x408, and the drive is not a
        // positioner. With 0x448 the bit is set and nothing is added.
        QTest::newRow("PC control off: power stage and PC control asked for") << 0x0241u << 0x408 << QStringList{"MA", "MS1"};
        QTest::newRow("PC control on") << 0x0241u << 0x448 << QStringList{};
        QTest::newRow("positioner") << 0x0248u << 0x408 << QStringList{};
    }
    void refreshReadsInOrder()
    {
        QFETCH(quint32, ve);
        QFETCH(int, ss);
        QFETCH(QStringList, tail);
        useDrive(0, qint32(ve));
        sim()->setValue(QStringLiteral("SS"), ss);
        sim()->setValue(QStringLiteral("AD"), 0);
        drive().ParametersModified = true;

        RefreshDriveStatus(false);
        // ID is the marker sent by markImageRead(), so this list pins the image read after the
        // identity reads FA, VE, HW and before HW, AD, SS and MS.
        QCOMPARE(wire(), QStringList({"VE", "FA", "VE", "HW", "ID", "HW", "AD", "SS", "MS"}) + tail);
        QCOMPARE(ui->calls(QStringLiteral("setPollTimerEnabled")), QStringList{"setPollTimerEnabled false"});
        QCOMPARE(drive().ParamSS, ss);
        QVERIFY(!drive().ParametersModified);
        // The speed scale follows the image: 1966 speed units are 3600 rpm.
        QCOMPARE(drive().SpeedScale, 5.0 * 720 / 32768);
        QVERIFY(boxes()->boxes.isEmpty());
        QVERIFY(drive().DriveConnected);
    }

    // The expected result is bit 0x2 of SS, or else the earlier flag if keep is true. So 0x44A
    // sets the flag whatever keep says, and 0x448 clears it unless keep is true.
    void refreshTakesSoftwareControlFromTheDrive_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("ss");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("cleared") << false << 0x448 << true << false;
        QTest::newRow("kept when asked") << true << 0x448 << true << true;
        QTest::newRow("kept off when asked") << true << 0x448 << false << false;
        QTest::newRow("set by the drive") << false << 0x44A << false << true;
        QTest::newRow("set by the drive, flag true") << true << 0x44A << false << true;
    }
    void refreshTakesSoftwareControlFromTheDrive()
    {
        QFETCH(bool, keep);
        QFETCH(int, ss);
        QFETCH(bool, before);
        QFETCH(bool, after);
        useDrive(0, 0x0241);
        sim()->setValue(QStringLiteral("SS"), ss);
        drive().SoftwareControl = before;

        RefreshDriveStatus(keep);
        QCOMPARE(drive().SoftwareControl, after);
        // The window is told about software control just when the drive reports it. Clearing the
        // flag, as in the first row, makes no setSoftCtrlChecked call.
        const bool fromDrive = ss & 0x2;
        QCOMPARE(HasStatusBit(0x2), fromDrive);
        QCOMPARE(ui->calls(QStringLiteral("setSoftCtrlChecked")), fromDrive ? QStringList{"setSoftCtrlChecked true"} : QStringList{});
        QCOMPARE(ui->count(QStringLiteral("InfoMvtCtrlVSpeed")), fromDrive ? 1 : 0);
    }

    void refreshWithoutDriveClearsOnlyTheRunningBit()
    {
        // Without a connection the held words are still decoded and the speed scale is still
        // computed, but nothing goes out, not even the image marker. The running bit is 0x80:
        // 0x4C8 becomes 0x448. Since bit 0x2 is clear there, SoftwareControl survives because the
        // call passes true.
        DriveState &s = drive();
        s.DriveConnected = false;
        s.ParamFA = 1;
        s.ParamVE = 0x1203;
        s.ParamSS = 0x4C8;
        s.ParametersModified = true;
        s.SoftwareControl = true;

        RefreshDriveStatus(true);
        QVERIFY(sim()->received().isEmpty());
        QCOMPARE(s.ParamSS, 0x448);
        QVERIFY(s.DriveTypeIs3);
        QCOMPARE(s.SpeedScale, 5.0 * 720 / 32768);
        QVERIFY(s.SoftwareControl);
        QVERIFY(!s.ParametersModified);
        QCOMPARE(ui->calls(QStringLiteral("setPollTimerEnabled")), QStringList{"setPollTimerEnabled false"});
    }
};

QTEST_GUILESS_MAIN(TstIdentity)
#include "tst_identity.moc"
