// The servo-motor page against the simulated drives: the motor list filtered by the drive's
// feedback, the user-motor list window, the feedback-sensor layout by sensor kind, locking,
// clearing the motor and the entry of a new motor.
#include "SetupTestSupport.h"

#include "motors/MotorCatalogue.h"
#include "motors/MotorFiles.h"
#include "motors/UserMotorFile.h"
#include "setup/UMListShow.h"
#include "support/UserMotorSample.h"

#include <QFile>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTableWidget>

using namespace quorra;
using namespace quorra::test;

namespace {

// The user motors of the filter tests: one of each sensor kind and a deleted record.
void writeMixedUserMotors()
{
    // The last argument is the sensor kind that the filter compares with the drive's feedback. The
    // stored -32488 has the 16-bit pattern 0x8118, which is 280 (0x118) with bit 15 set, so it
    // must not be confused with UEndat. Identifier -1 marks the deleted record; its sensor kind is
    // that of a resolver, so it would turn up in the resolver rows if the listing failed to skip
    // it.
    const QList<UserMotorRecord> motors = {
        userMotor(1, "UResolv", "R-1", -1),      userMotor(2, "UTracks", "T-2", -2),
        userMotor(3, "UTtl", "E-0", 0),          userMotor(4, "UTtlHes", "E-1", 1),
        userMotor(5, "UEndat", "E-280", 280),    userMotor(6, "UTop", "E-neg", qint16(-32488)),
        userMotor(-1, "UGone", "X", -1),
    };
    // Record numbers in the file start at 1, hence i + 1. A failing QVERIFY marks the test as
    // failed but returns from this helper alone, so the calling test still runs on.
    for (int i = 0; i < motors.size(); ++i)
        QVERIFY(writeUserMotor(i + 1, motors[i]));
}

// Gives the entries that follow the catalogue motors. The combo box holds the catalogue motors
// first, so the count kept in the page state is the index of the first user motor; a wrong count
// would make this list too long or too short.
QStringList userEntries(const ParSetupFrmOpt &w)
{
    QStringList texts;
    for (int i = w.state().CatalogueListCount; i < w.SMMListCmbL->count(); ++i)
        texts << w.SMMListCmbL->itemText(i);
    return texts;
}

// A cell without an item gives an empty string, so the result has one entry per grid row and a
// missing cell shows up in the comparison instead of shifting the rows after it.
QStringList column(const QTableWidget *grid, int c)
{
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r)
        cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return cells;
}

} // namespace

// Most tests follow one pattern: prepare the files and the simulated drive, open the page, drop
// the traffic caused by opening, act, then compare widgets, drive() state and the commands the
// simulator received. Files and drive words have to be in place before open(), because the checks
// right after it rely on what the page loaded.
class TstMotorPage : public SetupFixture {
    Q_OBJECT

    // No drive linked: the user-motor editor.
    ParSetupFrmOpt &openWithoutDrive()
    {
        // Both flags are cleared before the page opens. The simulator's log is emptied before
        // open() and not after it, so a later check that nothing was received covers the opening
        // of the page as well.
        drive().DriveConnected = false;
        drive().DriveOnline = false;
        sim->clearReceived();
        return open();
    }

private slots:
    // In test mode QStandardPaths points to separate test locations, so files resolved through it
    // do not touch the real settings and data of the person running the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls init() and cleanup() around each data row, not just around each test function,
    // so the rows of a table do not build on one another.
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // ---- the motor list by feedback -------------------------------------------------------

    void motorListShowsTheMotorsOfTheDrivesFeedback_data()
    {
        // The words are laid over the chosen drive kind before the page opens. The expected lists
        // are complete, so a row also fails when a motor of another sensor kind slips in.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<int>("catalogueMotors");
        QTest::addColumn<QStringList>("userMotors");
        QTest::newRow("resolver drive") << "JN1-a" << Words{} << 72 << QStringList{"UResolv R-1"};
        QTest::newRow("family 1, TTL with 60° HES") << "JN2-a" << Words{{"CA", 1}} << 0 << QStringList{"UTtlHes E-1"};
        QTest::newRow("family 1, EnDat") << "JN2-a" << Words{{"CA", 0x118}} << 0 << QStringList{"UEndat E-280"};
        // The same 16 bits as the stored -32488, but "CA" reads as a positive number.
        QTest::newRow("family 1, CA 8118 hex") << "JN2-a" << Words{{"CA", 0x8118}} << 0 << QStringList{};
        QTest::newRow("newer family 2, resolver") << "WY1-a" << Words{} << 72 << QStringList{"UResolv R-1"};
        // On this drive the user motor is not chosen by "CA" alone: "MT" 1 leads to the motor
        // stored with kind -2, while the next row needs "FB" 1 together with "CA" 0 to reach the
        // motor stored with kind 0.
        QTest::newRow("newer family 2, SinCos tracks") << "WY1-a" << Words{{"MT", 1}} << 0 << QStringList{"UTracks T-2"};
        QTest::newRow("newer family 2, encoder") << "WY1-a" << Words{{"FB", 1}, {"CA", 0}} << 0
                                                 << QStringList{"UTtl E-0"};
    }

    void motorListShowsTheMotorsOfTheDrivesFeedback()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(int, catalogueMotors);
        QFETCH(QStringList, userMotors);
        // The records are written before open(), since the list is compared straight after the
        // page has opened.
        writeMixedUserMotors();
        useDrive(kind, words);
        ParSetupFrmOpt &w = open();
        // The count is checked before the entries because userEntries() starts reading at it; a
        // failure here explains a failure in the next line.
        QCOMPARE(int(w.state().CatalogueListCount), catalogueMotors);
        QCOMPARE(userEntries(w), userMotors);
        for (int i = 0; i < catalogueMotors; ++i)
            QVERIFY(w.SMMListCmbL->itemText(i).startsWith(QStringLiteral("Trevana ")));
        // The drive holds no motor: nothing is selected and nothing is said.
        QCOMPARE(w.SMMListCmbL->currentIndex(), -1);
        QCOMPARE(w.GISMMotorIdLab->text(), QStringLiteral("Brushless Motor"));
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(u'|')));
    }

    void choosingAUserMotorShowsItsRecord()
    {
        writeMixedUserMotors();
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        // Opening the page talks to the drive. Emptying the log here leaves just the traffic
        // caused by the choice, so the last check shows that choosing a motor displays it without
        // writing to the drive.
        sim->clearReceived();
        w.SMMListCmbL->setCurrentIndex(w.SMMListCmbL->findText(QStringLiteral("UResolv R-1")));
        // The boxes are addressed by index: 0 to 7 hold the motor's data, 8 the maker and 9 the
        // model. The expected figures come from the sample record that userMotor() builds.
        QCOMPARE(w.MListTxt[0]->text(), QStringLiteral("4000"));
        QCOMPARE(w.MListTxt[2]->text(), QStringLiteral("9.5"));
        QCOMPARE(w.MListTxt[3]->text(), QStringLiteral("3.25"));
        QCOMPARE(w.MListTxt[5]->text(), QStringLiteral("0.125"));
        QCOMPARE(w.MListTxt[7]->text(), QStringLiteral("1"));
        // A user motor's maker is shown without the "U" it is stored with.
        QCOMPARE(w.MListTxt[8]->text(), QStringLiteral("Resolv"));
        QCOMPARE(w.MListTxt[9]->text(), QStringLiteral("R-1"));
        QVERIFY(writesOf(sim->commands()).isEmpty());
    }

    void emptyCatalogueLeavesNoStaleCatalogueCount()
    {
        // An earlier listing counted 72 catalogue motors; this catalogue lists none, so the
        // user motor that now heads the list is read from the user-motor file.
        MotorRecord header = catalogueHeaderRecord();
        // The file consists of this one record with identifier -1, so a listing finds no motor in
        // it. The file itself exists and can be read, which keeps the error boxes away.
        header.Identifier = -1;
        QFile f(motorCatalogueFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(header.toBytes());
        // Closing flushes the buffered bytes; without it the page could read an incomplete
        // catalogue.
        f.close();
        writeMixedUserMotors();
        // The state is reached through the class and outlives a page, so the stale count can be
        // planted before open(). If the 72 survived, userEntries() would start far behind the
        // single entry and return nothing, and entry 0 would be taken for a catalogue motor.
        ParSetupFrmOpt::state().CatalogueListCount = 72;
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.state().CatalogueListCount, qint16(0));
        QCOMPARE(userEntries(w), QStringList{"UResolv R-1"});
        // With a count of 0 the first entry is already a user motor, so its data must come from
        // the first matching user record.
        w.SMMListCmbL->setCurrentIndex(0);
        QCOMPARE(w.MListTxt[0]->text(), QStringLiteral("4000"));
        QCOMPARE(w.MListTxt[8]->text(), QStringLiteral("Resolv"));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void catalogueThatCannotBeWrittenIsReported()
    {
        // QFile does not create missing folders, so a path inside this folder can be neither
        // written nor read.
        drive().DataFolder = data->filePath(QStringLiteral("no such folder"));
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.SMMListCmbL->count(), 0);
        // The whole list is compared, so the order counts, the failed write being reported before
        // the missing file, and a further box would fail the test too.
        QCOMPARE(boxes->texts(), (QStringList{"Error # 57 : File access failed.", "Error # 53 : Data File not found"}));
    }

    void reversedWiringOfAnAbsoluteEncoderMotorIsShown_data()
    {
        QTest::addColumn<float>("offset");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("direct") << 90.0f << false << "90";
        // The wiring direction travels in bit 15 of the offset: 0x8000 + 90 is 32858, which must
        // be split into a ticked box and the angle 90. A float holds whole numbers of this size
        // exactly, so the bit is not lost.
        QTest::newRow("reversed, bit 15") << float(0x8000 + 90) << true << "90";
        // The same bit with the sign extended: -32768 + 90 is -32678, whose lower 16 bits are
        // 0x805A, again bit 15 plus 90. The page must not show a negative angle.
        QTest::newRow("reversed, stored negative") << float(qint32(0xFFFF8000u) + 90) << true << "90";
    }

    void reversedWiringOfAnAbsoluteEncoderMotorIsShown()
    {
        QFETCH(float, offset);
        QFETCH(bool, reversed);
        QFETCH(QString, shown);
        UserMotorRecord u = userMotor(7, "UAbs", "A-20", 20);
        u.SensorOffset = offset;
        u.Resolution = 2048;
        QVERIFY(writeUserMotor(1, u));
        // "CA" has to equal the record's sensor kind 20, otherwise the filter drops the motor and
        // there is no entry to choose.
        useDrive(QStringLiteral("JN2-a"), {{"CA", 20}});
        ParSetupFrmOpt &w = open();
        QCOMPARE(userEntries(w), QStringList{"UAbs A-20"});
        w.SMMListCmbL->setCurrentIndex(0);
        QCOMPARE(w.MPFBROWiringChk->isChecked(), reversed);
        QCOMPARE(w.MPFBResOffsTxt->text(), shown);
        QCOMPARE(w.MPFBResolTxt->text(), QStringLiteral("2048"));
    }

    // ---- the user-motor list window -------------------------------------------------------

    void userMotorListShowsTheFileByIdentifier()
    {
        // The order in the file is 12, 100, deleted, 3. Sorting as text would give 100, 12, 3, so
        // just a numeric sort yields the expected 3, 12, 100.
        QVERIFY(writeUserMotor(1, userMotor(12, "UZeta", "Z-12", -1)));
        QVERIFY(writeUserMotor(2, userMotor(100, "UAlpha", "A-100", 280)));
        QVERIFY(writeUserMotor(3, userMotor(-1, "UGone", "X", -1)));
        QVERIFY(writeUserMotor(4, userMotor(3, "UMid", "M-3", -2)));
        // The window is a single shared instance. Its grid and captions can be examined before the
        // first showing, while UMListShowInit() fills the rows.
        UMListShow &list = UMListShow::instance();
        QTableWidget *grid = list.findChild<QTableWidget *>(QStringLiteral("UMListMSFGrid"));
        QVERIFY(grid);
        QCOMPARE(list.windowTitle(), QStringLiteral("User Motors List - Velastro"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Identifier"));
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Motor Reference"));
        QVERIFY(grid->horizontalHeaderItem(1)->font().bold());
        // Sizes are given in twips and converted at 15 twips to the pixel, so 3000 becomes 200
        // pixels.
        QCOMPARE(grid->columnWidth(2), 3000 / 15);

        list.UMListShowInit();
        QVERIFY(list.isVisible());
        QVERIFY(boxes->boxes.isEmpty());
        // Sorted by number, not by text; a deleted record is no motor.
        QCOMPARE(column(grid, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(grid, 1), (QStringList{"3", "12", "100"}));
        QCOMPARE(column(grid, 2), (QStringList{"UMid M-3", "UZeta Z-12", "UAlpha A-100"}));
        // Column 0 is the running number of the row and is set in bold like the header; the
        // identifier beside it is plain and centred.
        QVERIFY(grid->item(0, 0)->font().bold());
        QVERIFY(!grid->item(0, 1)->font().bold());
        QCOMPARE(grid->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(grid->height(), UMListShow::gridHeightTwips(3) / 15);

        // The window follows the file: a motor removed there is gone at the next showing.
        QCOMPARE(deleteUserMotor(1), UserMotorDeleteResult::Deleted);
        list.UMListShowInit();
        // deleteUserMotor() was given a record number, not an identifier: record 1 held identifier
        // 12, so 3 and 100 remain and the running numbers close up to 1 and 2.
        QCOMPARE(column(grid, 1), (QStringList{"3", "100"}));
        QCOMPARE(column(grid, 0), (QStringList{"1", "2"}));
    }

    void userMotorListHeightFollowsTheMotors_data()
    {
        QTest::addColumn<int>("motors");
        QTest::addColumn<int>("gridTwips");
        QTest::addColumn<int>("windowTwips");
        // In both rows the window is 400 twips taller than the grid: 1534 + 400 = 1934 and 2729 +
        // 400 = 3129. Four times the motors do not give four times the height, because the grid
        // stops growing at a limit.
        QTest::newRow("5 motors") << 5 << 1534 << 1934;
        QTest::newRow("20 motors, cut") << 20 << 2729 << 3129;
    }

    void userMotorListHeightFollowsTheMotors()
    {
        QFETCH(int, motors);
        QFETCH(int, gridTwips);
        QFETCH(int, windowTwips);
        // Identifiers start at 0 here, so the row count below also shows that 0 is a valid
        // identifier and is not treated like the -1 of a deleted record.
        for (int i = 0; i < motors; ++i)
            QVERIFY(writeUserMotor(i + 1, userMotor(i, "UM", QString::number(i), -1)));
        QCOMPARE(UMListShow::gridHeightTwips(motors), gridTwips);
        UMListShow &list = UMListShow::instance();
        list.UMListShowInit();
        // The limit affects the height alone; all 20 motors still have their row.
        QCOMPARE(list.UMListMSFGrid->rowCount(), motors);
        // Integer division drops the fraction: 1534 / 15 gives 102 pixels and 2729 / 15 gives 181.
        // The window height is rounded down separately, so it must not be computed from the grid's
        // pixels.
        QCOMPARE(list.UMListMSFGrid->height(), gridTwips / 15);
        QCOMPARE(list.height(), windowTwips / 15);
    }

    void emptyUserMotorListIsSaidAndNotShown_data()
    {
        QTest::addColumn<QByteArray>("file");   // "-" no file
        QTest::newRow("no file") << QByteArray("-");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("deleted records only")
            << userMotor(-1, "UGone", "X", -1).toBytes() + userMotor(-1, "UGone", "Y", -1).toBytes();
    }

    void emptyUserMotorListIsSaidAndNotShown()
    {
        QFETCH(QByteArray, file);
        if (file != "-") {
            // The file object lives in this block, so its destructor closes and flushes the file
            // before the list is read.
            QFile f(userMotorFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        UMListShow &list = UMListShow::instance();
        list.UMListShowInit();
        QVERIFY(!list.isVisible());
        // This check comes before boxes[0] is used: QCOMPARE leaves the test on failure, so the
        // list is never indexed while empty.
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes[0].text, QStringLiteral("User motor list is empty !"));
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("Tormeda"));
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Exclamation);
    }

    // ---- feedback-sensor layout by sensor kind --------------------------------------------

    void feedbackFieldsFollowTheSensorKind_data()
    {
        // "fa" is the value expected in ParamFA: 2 for the resolver and the SinCos tracks, 1 for
        // the encoders. The encoders are also the rows with a resolution caption.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("offsetCaption");   // empty: no offset row
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("resolutionCaption"); // empty: no resolution row
        QTest::addColumn<int>("fa");
        // The lower limit depends on the signal: the TTL rows start at 64 pulses, the Sin/Cos and
        // absolute rows at 16.
        const QString r16 = "Resolution (ppr) 16-1000000";
        const QString r64 = "Resolution (ppr) 64-1000000";
        const QString hes = "HES offset (°electric)";
        const QString enc = "Encoder offset (°electric)";
        QTest::newRow("resolver") << -1 << "Single turn absolute resolver" << "Resolver offset (0-360°)" << "90"
                                  << "" << 2;
        QTest::newRow("SinCos tracks") << -2 << "SinCos tracks" << "Position offset (0-360°)" << "90" << "" << 2;
        // An incremental encoder without Hall sensors has no offset to enter, so this is the one
        // row without an offset caption.
        QTest::newRow("TTL") << 0 << "TTL incremental encoder" << "" << "" << r64 << 1;
        QTest::newRow("TTL 60° HES") << 1 << "TTL incremental encoder\r\n60° HES type" << hes << "90" << r64 << 1;
        QTest::newRow("SinCos 120° HES") << 18 << "Sin/Cos incremental encoder\r\n120° HES type" << hes << "90"
                                         << r16 << 1;
        // 0x8000 | 17 is 32785. Bit 15 must not disturb the layout, which is that of plain kind
        // 17, yet it has to survive in ParamCA.
        QTest::newRow("stepper emulation, SinCos 60° HES")
            << (0x8000 | 17) << "Sin/Cos incremental encoder\r\n60° HES type" << hes << "90" << r16 << 1;
        QTest::newRow("absolute single turn") << 20 << "Absolute single turn Sin/Cos encoder" << enc << "180" << r16 << 1;
        QTest::newRow("EnDat") << 280 << "Endat encoder" << enc << "180" << r16 << 1;
        QTest::newRow("Hiperface") << 536 << "Hiperface encoder" << enc << "180" << r16 << 1;
    }

    void feedbackFieldsFollowTheSensorKind()
    {
        QFETCH(int, code);
        QFETCH(QString, info);
        QFETCH(QString, offsetCaption);
        QFETCH(QString, offset);
        QFETCH(QString, resolutionCaption);
        QFETCH(int, fa);
        ParSetupFrmOpt &w = openWithoutDrive();
        DriveState &s = drive();
        s.ParamNP = 1;
        // One raw value serves two scales: 16384 of 65536 is a quarter turn, 90°, for the
        // resolver, and 16384 of 32768 is half a turn, 180°, for an absolute encoder. The Hall
        // value 8192 of 32768 gives 90°. As the 180° differs from the 90° of the Hall sensors,
        // reading the wrong parameter for an encoder shows up.
        s.ParamCL = 16384;   // 90° of a resolver turn, 180° of an absolute encoder
        s.ParamCH = 8192;    // 90° (Hall sensors)
        s.ParamRX = 2048;
        s.ParamZN = 3;
        // The caption starts with another range on purpose, so that finding 1-32 afterwards proves
        // that FeedBackSensorInit() rewrote it.
        w.MParamGPoleLab->setText(QStringLiteral("Pole pairs (1-12)"));
        qint16 sensor = qint16(code);
        w.FeedBackSensorInit(sensor);

        QCOMPARE(w.MPFBInfoLab->text(), info);
        QCOMPARE(w.SMFBInfoLab->text(), info);
        QCOMPARE(s.ParamFA, fa);
        // ParamCA holds the signed 16-bit reading of the kind: 32785 becomes 32785 - 65536 =
        // -32751, while the other codes fit and stay as they are.
        QCOMPARE(s.ParamCA, code > 0x7FFF ? code - 0x10000 : code);
        QCOMPARE(w.state().MaxPolePairs, 32);
        QCOMPARE(w.MParamGPoleLab->text(), QStringLiteral("Pole pairs (1-32)"));
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // when its tab is not in front, so it could not tell the layouts apart.
        QCOMPARE(!w.MPFBResOffsTxt->isHidden(), !offsetCaption.isEmpty());
        if (!offsetCaption.isEmpty()) {
            QCOMPARE(w.MPFBResOffsLab->text(), offsetCaption);
            QCOMPARE(w.MPFBResOffsTxt->text(), offset);
        }
        // Only encoders carry the wiring, the resolution and the zero mark.
        QCOMPARE(!w.MPFBROWiringChk->isHidden(), fa == 1 && !offsetCaption.isEmpty());
        QCOMPARE(!w.MPFBResolTxt->isHidden(), !resolutionCaption.isEmpty());
        QCOMPARE(!w.MPFBZeroMarkPTxt->isHidden(), !resolutionCaption.isEmpty());
        if (!resolutionCaption.isEmpty())
            QCOMPARE(w.MPFBResolLab->text(), resolutionCaption);
        // The texts are filled in even where the row is hidden, and on both sets of fields, so no
        // condition on the sensor kind is needed here.
        QCOMPARE(w.MPFBResolTxt->text(), QStringLiteral("2048"));
        QCOMPARE(w.SMFBResolTxt->text(), QStringLiteral("2048"));
        QCOMPARE(w.SMFBZeroMarkPTxt->text(), QStringLiteral("3"));
        QVERIFY(sim->received().isEmpty());
    }

    void unknownSensorKindsKeepTheirCaptions()
    {
        ParSetupFrmOpt &w = openWithoutDrive();
        // Kind 536 comes first to leave known captions behind. 536 is 2 × 256 + 24, and the next
        // kind, 24, has the same low byte without the upper part; it must get the encoder layout
        // but not a new info text.
        qint16 sensor = 536;
        w.FeedBackSensorInit(sensor);
        // A serial encoder of another protocol: laid out as one, the caption kept.
        sensor = 24;
        w.FeedBackSensorInit(sensor);
        QCOMPARE(w.MPFBInfoLab->text(), QStringLiteral("Hiperface encoder"));
        QCOMPARE(w.MPFBResOffsLab->text(), QStringLiteral("Encoder offset (°electric)"));
        QVERIFY(!w.MPFBResOffsTxt->isHidden());
        // A kind of no row of the table.
        sensor = 99;
        // 99 falls back to the encoder layout with the lower limit of 16, but unlike 24 it does
        // replace the info text.
        w.FeedBackSensorInit(sensor);
        QCOMPARE(w.MPFBInfoLab->text(), QStringLiteral("Unknown type"));
        QCOMPARE(w.MPFBResolLab->text(), QStringLiteral("Resolution (ppr) 16-1000000"));
        QCOMPARE(drive().ParamFA, 1);
    }

    void pickingASensorTypeLaysTheFieldsOut_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("fa");
        QTest::addColumn<QString>("info");
        QTest::newRow("resolver") << "Resolver" << -1 << 2 << "Single turn absolute resolver";
        QTest::newRow("TTL 120° HES") << "TTL incremental encoder with 120° HES" << 2 << 1
                                      << "TTL incremental encoder\r\n120° HES type";
        QTest::newRow("EnDat") << "Endat encoder" << 280 << 1 << "Endat encoder";
        QTest::newRow("SinCos tracks") << "SinCos tracks" << -2 << 2 << "SinCos tracks";
    }

    void pickingASensorTypeLaysTheFieldsOut()
    {
        QFETCH(QString, entry);
        QFETCH(int, code);
        QFETCH(int, fa);
        QFETCH(QString, info);
        ParSetupFrmOpt &w = openWithoutDrive();
        QComboBox *types = w.findChild<QComboBox *>(QStringLiteral("SMMTypeImgC"));
        // The page has to react to the change of the combo box by itself; FeedBackSensorInit() is
        // not called here. The entry is found by its text, so the names in the table must match
        // the list exactly.
        types->setCurrentIndex(types->findText(entry));
        QCOMPARE(drive().ParamCA, code);
        QCOMPARE(drive().ParamFA, fa);
        QCOMPARE(w.MPFBInfoLab->text(), info);
        QCOMPARE(w.SMFBInfoLab->text(), info);
        // The kinds with ParamFA 2, resolver and SinCos tracks, have no resolution to enter.
        QCOMPARE(w.MPFBResolTxt->isHidden(), fa == 2);
        QVERIFY(sim->received().isEmpty());
    }

    // ---- locking ------------------------------------------------------------------------

    void lockingKeepsTheTemperatureAndLoopControlsUsable()
    {
        useDrive(QStringLiteral("WY1-a"));
        ParSetupFrmOpt &w = open();
        // These controls must stay usable while the motor parameters are locked. MParamEnable()
        // further down is the stronger switch and turns them off as well.
        QList<QWidget *> always = {w.SMMPCTNBtn, w.SMMPCTPBtn, w.MPCLoopIDPTxt, w.MPCLoopIDITxt, w.MPCLoopIQPTxt,
                                   w.MPCLoopIQITxt};
        // Locking comes first and unlocking second, so the second pass proves that the lock is
        // really undone. The text fields are made read-only and not disabled, whereas the
        // filter-order frame and the wiring box are disabled.
        for (bool lock : {true, false}) {
            w.MParamLock(lock);
            for (QLineEdit *e : {w.MParamGPoleTxt, w.MPFBResOffsTxt, w.MPFBResolTxt, w.MPFBZeroMarkPTxt})
                QCOMPARE(e->isReadOnly(), lock);
            QCOMPARE(w.MParamGFOrderFrm->isEnabled(), !lock);
            QCOMPARE(w.MPFBROWiringChk->isEnabled(), !lock);
            for (QWidget *c : always)
                QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
        }
        bool enable = false;
        w.MParamEnable(enable);
        for (QWidget *c : always + QList<QWidget *>{w.MParamGPoleTxt, w.MParamGFOrder1Opt, w.MParamGFOrder2Opt,
                                                    w.MPFBResOffsTxt, w.MPFBROWiringChk, w.MPFBResolTxt})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        enable = true;
        w.MParamEnable(enable);
        for (QWidget *c : always)
            QVERIFY(c->isEnabled());
    }

    void motorListFieldsLockAndUnlock()
    {
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        // Both directions are checked, ending locked. A locked field is read-only and also leaves
        // the Tab order, so the keyboard does not stop at boxes that cannot be edited.
        for (bool lock : {false, true}) {
            w.LockMotorListFields(lock);
            for (int i = 0; i <= 7; ++i) {
                QCOMPARE(w.MListTxt[i]->isReadOnly(), lock);
                QCOMPARE(bool(w.MListTxt[i]->focusPolicy() & Qt::TabFocus), !lock);
            }
            // Maker and model are not touched.
            QVERIFY(!w.MListTxt[8]->isReadOnly());
            QVERIFY(w.MListTxt[9]->focusPolicy() & Qt::TabFocus);
        }
    }

    // ---- clearing the motor -------------------------------------------------------------

    void clearingTheMotor_data()
    {
        // The table separates what is sent from what is shown: "writes" lists the commands that
        // change the drive, "selectedMotor" and "caption" describe the page afterwards.
        QTest::addColumn<bool>("erase");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<int>("selectedMotor");
        QTest::addColumn<QString>("caption");
        // The drive's bits above the identifier stay.
        QTest::newRow("erased") << true << 0x4101 << QStringList{"ID4000"} << -1 << "Brushless Motor";
        // Without erasing, the drive keeps 0x4101, whose part below 0x4000 is the identifier
        // 0x101, so the page reports a motor with -2. In the next row 0x4000 leaves identifier 0,
        // meaning no motor, and the result is -1 as after erasing.
        QTest::newRow("kept, motor in the drive") << false << 0x4101 << QStringList{} << -2 << "User Motor";
        QTest::newRow("kept, no motor") << false << 0x4000 << QStringList{} << -1 << "Brushless Motor";
    }

    void clearingTheMotor()
    {
        QFETCH(bool, erase);
        QFETCH(int, id);
        QFETCH(QStringList, writes);
        QFETCH(int, selectedMotor);
        QFETCH(QString, caption);
        useDrive(QStringLiteral("JN1-a"), {{"ID", id}});
        ParSetupFrmOpt &w = open();
        // Flag, EEPROM notices and command log are reset after opening, so the checks below see
        // the effect of MotorReset() alone.
        drive().ParametersModified = false;
        ui->eeprom.clear();
        sim->clearReceived();
        w.MotorReset(erase);
        QCOMPARE(writesOf(sim->commands()), writes);
        // The motor page is read again first.
        QVERIFY(readsOf(sim->commands()).contains(QStringLiteral("ID")));
        QCOMPARE(int(w.SMSelectedMotor), selectedMotor);
        QCOMPARE(w.GISMMotorIdLab->text(), caption);
        QCOMPARE(w.SMMListCmbL->currentIndex(), -1);
        QCOMPARE(w.MListTxt[0]->text(), QStringLiteral("0"));
        QCOMPARE(w.MListTxt[1]->text(), QStringLiteral("0"));
        for (int i = 2; i <= 6; ++i)
            QCOMPARE(w.MListTxt[i]->text(), QStringLiteral("0.0"));
        for (int i = 7; i <= 9; ++i)
            QVERIFY(w.MListTxt[i]->text().isEmpty());
        QVERIFY(w.MListTxt[7]->isHidden());
        QVERIFY(w.MListLab[7]->isHidden());
        QCOMPARE(drive().ParametersModified, erase);
        // Erasing must give exactly one notice, with the value false; keeping the motor must give
        // none.
        QCOMPARE(ui->eeprom, erase ? QList<bool>{false} : QList<bool>{});
        if (erase)
            QCOMPARE(sim->value(QStringLiteral("ID")), qint64(0x4000));
    }

    void clearingThePageOnlySendsNothing()
    {
        useDrive(QStringLiteral("JN1-a"), {{"ID", 0x4101}});
        ParSetupFrmOpt &w = open();
        // The test needs a motor selected at the start, otherwise the -1 found after clearing
        // would prove nothing.
        QVERIFY(w.SMMListCmbL->currentIndex() >= 0);
        sim->clearReceived();
        // In contrast to MotorReset(), this neither reads nor writes the drive; it empties the
        // fields and also hides the parameter frame.
        w.MotorResetHC();
        QVERIFY(sim->received().isEmpty());
        QCOMPARE(w.SMSelectedMotor, qint16(-1));
        QCOMPARE(w.SMMListCmbL->currentIndex(), -1);
        QCOMPARE(w.MListTxt[2]->text(), QStringLiteral("0.0"));
        QVERIFY(w.MListTxt[8]->text().isEmpty());
        QVERIFY(w.MParamFrm->isHidden());
    }

    // ---- new motor ----------------------------------------------------------------------

    void newMotorEntryStartsByDriveKind_data()
    {
        // The drive kind decides where the entry begins: "step" is the expected WizardStep, "tab"
        // the page brought to the front, and "framesShown" names those of the three frames checked
        // below that are visible; the others must be hidden.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("framesShown");
        QTest::addColumn<bool>("thresholds");   // the temperature thresholds can be entered
        QTest::newRow("family 0") << "JN1-a" << Words{} << 2 << 2 << QStringList{} << false;
        QTest::newRow("family 1") << "JN2-a" << Words{} << 1 << 1 << QStringList{"SMFeedBSFrm"} << false;
        QTest::newRow("family 2, resolver") << "WY1-a" << Words{} << 1 << 1
                                            << QStringList{"SMTSensorFrm", "CurrntLoopFrm"} << true;
        // The same drive kind with a lower "VE" word gets the same frames, but its threshold
        // fields stay disabled.
        QTest::newRow("older family 2, resolver") << "WY1-a" << Words{{"VE", 0x0FFC}} << 1 << 1
                                                  << QStringList{"SMTSensorFrm", "CurrntLoopFrm"} << false;
        QTest::newRow("family 2, encoder") << "WY1-k" << Words{} << 11 << 1 << QStringList{"SMFeedBSFrm"} << false;
    }

    void newMotorEntryStartsByDriveKind()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(int, step);
        QFETCH(int, tab);
        QFETCH(QStringList, framesShown);
        QFETCH(bool, thresholds);
        // The row's words are copied and given a motor, 0x4101, so that there is something for the
        // drive to forget.
        Words all = words;
        all.insert(QStringLiteral("ID"), 0x4101);
        useDrive(kind, all);
        ParSetupFrmOpt &w = open();
        // Starting from tab 1 makes the move to tab 2 in the family 0 row a real change.
        w.ParSetupSSTab->setCurrentIndex(1);
        sim->clearReceived();
        ui->connectEnabled.clear();
        // A real click also tests that the button is connected; the later tests call the handler
        // directly.
        QTest::mouseClick(w.SMNewMotorCmd, Qt::LeftButton);

        // The drive forgets its motor, the PC takes control, the power stage goes off.
        QCOMPARE(writesOf(sim->commands()), (QStringList{"ID4000", "MS1"}));
        QVERIFY(sim->commands().endsWith(QStringLiteral("AR")));
        QCOMPARE(link->speedPanelRefreshes, 1);
        QCOMPARE(ui->driveControlEnabled.last(), false);
        QCOMPARE(ui->connectEnabled, QList<bool>{false});
        QVERIFY(w.NewMotorActivated);
        QCOMPARE(int(w.state().WizardStep), step);
        QCOMPARE(w.ParSetupSSTab->currentIndex(), tab);
        // During the entry the user moves on with the Next button, so no tab may be chosen by
        // hand, not even the current one.
        for (int i = 0; i < w.ParSetupSSTab->count(); ++i)
            QVERIFY(!w.ParSetupSSTab->isTabEnabled(i));
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Quit"));
        QVERIFY(w.StartWzrdcmd->isHidden());
        QVERIFY(!w.ParSetNextCmd->isHidden());
        QVERIFY(w.ParSetApplyCmd->isHidden());
        QVERIFY(!w.SMNewMotorCmd->isEnabled());
        QVERIFY(!w.SMMListCmbL->isEnabled());
        QVERIFY(!w.SMAdvFctImgC->isEnabled());
        QVERIFY(w.MotorListFrm[0]->isHidden());
        QVERIFY(w.MParamFrm->isHidden());
        QVERIFY(w.MParamFrm->isEnabledTo(w.Setup[2]));   // its page is disabled with the tabs
        QVERIFY(!w.SMSelectedFrame);
        QCOMPARE(w.SMSelectedItem, quint8(0));
        for (const char *name : {"SMFeedBSFrm", "SMTSensorFrm", "CurrntLoopFrm"}) {
            QWidget *f = w.findChild<QWidget *>(QLatin1String(name));
            QCOMPARE(!f->isHidden(), framesShown.contains(QLatin1String(name)));
        }
        if (framesShown.contains(QStringLiteral("SMTSensorFrm"))) {
            // Disabling a tab disables its page and all that lies on it, so isEnabled() would be
            // false in each row. isEnabledTo() looks only below the page and shows the state given
            // to the fields themselves.
            for (QWidget *c : {static_cast<QWidget *>(w.SMWarTxt), static_cast<QWidget *>(w.SMErrTxt),
                               static_cast<QWidget *>(w.SMWarLab), static_cast<QWidget *>(w.SMErrLab)})
                QCOMPARE(c->isEnabledTo(w.Setup[2]), thresholds);
        }
        QVERIFY(boxes->boxes.isEmpty());

        // Leaving the entry gives the window back.
        w.LeaveWizardMode();
        // Leaving must undo each restriction set at the start: tabs, buttons, lists and the
        // controls outside this window.
        QVERIFY(!w.NewMotorActivated);
        QCOMPARE(int(w.state().WizardStep), 0);
        for (int i = 0; i < w.ParSetupSSTab->count(); ++i)
            QVERIFY(w.ParSetupSSTab->isTabEnabled(i));
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
        QVERIFY(!w.StartWzrdcmd->isHidden());
        QVERIFY(w.ParSetNextCmd->isHidden());
        QVERIFY(!w.ParSetApplyCmd->isHidden());
        QVERIFY(w.SMNewMotorCmd->isEnabled() && w.SMMListCmbL->isEnabled() && w.SMAdvFctImgC->isEnabled());
        QVERIFY(!w.MParamFrm->isHidden());
        // Item number and frame belong together: 3 goes with the motor parameters, while during
        // the entry 0 went with no frame at all.
        QCOMPARE(w.SMSelectedItem, quint8(3));
        QCOMPARE(w.SMSelectedFrame.data(), static_cast<QWidget *>(w.MParamFrm));
        QVERIFY(w.SMTSensorFrm->isHidden());
        QVERIFY(w.MListTxt[0]->isReadOnly());
        QCOMPARE(ui->connectEnabled.last(), true);
        QCOMPARE(ui->driveControlEnabled.last(), true);
    }

    void newMotorClosesTheFunctionShown()
    {
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        // The phase-lead function is open, with its "Return" entry on top of the list.
        const QStringList before = keysOf(w.SMAdvFctImgC);
        // The open function is built by hand. List entry, item number, frame and visibility are
        // set together because the page treats them as one state, and the keys were saved before
        // "Return" was added so that they can be compared afterwards.
        w.SMAdvFctImgC->insertItem(0, QStringLiteral("Return"), QStringLiteral("Return"));
        w.SMAdvFctImgC->setCurrentIndex(0);
        w.SMSelectedItem = 2;
        w.SMSelectedFrame = w.CFLeadFrm;
        w.CFLeadFrm->setVisible(true);
        w.SMNewMotorCmd_Click();
        QVERIFY(w.CFLeadFrm->isHidden());
        QVERIFY(!w.SMSelectedFrame);
        QCOMPARE(w.SMSelectedItem, quint8(0));
        QCOMPARE(keysOf(w.SMAdvFctImgC), before);
        // With no entry selected the combo box displays its placeholder, which is why the title of
        // the list is expected there.
        QCOMPARE(w.SMAdvFctImgC->currentIndex(), -1);
        QCOMPARE(w.SMAdvFctImgC->placeholderText(), QStringLiteral("Advanced Functions"));
        QVERIFY(w.NewMotorActivated);
    }

    void newMotorIsRefused_data()
    {
        QTest::addColumn<bool>("faulty");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("faulty drive")
            << true << "The commissioning of a new motor cannot be performed because the drive is faulty."
            << "Tormeda";
        QTest::newRow("running drive") << false << "Drive must first be stopped." << "Velastro";
    }

    void newMotorIsRefused()
    {
        QFETCH(bool, faulty);
        QFETCH(QString, text);
        QFETCH(QString, title);
        useDrive(QStringLiteral("JN1-a"), {{"ID", 0x4101}});
        ParSetupFrmOpt &w = open();
        if (faulty) {
            // The fault is set in the PC's copy of the drive state. The running state is set in
            // the simulator after the page has opened, so it can be noticed only by reading the
            // drive again.
            drive().DriveFaulty = 1;
        } else {
            sim->setValue(QStringLiteral("MS"), 0x100);
            sim->setValue(QStringLiteral("SS"), 0x80);
        }
        sim->clearReceived();
        w.SMNewMotorCmd_Click();
        QCOMPARE(boxes->texts(), QStringList{text});
        QCOMPARE(boxes->boxes[0].title, title);
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Critical);
        // The refusal must come before the first write: the drive keeps its motor and the window
        // does not enter the entry mode.
        QVERIFY(writesOf(sim->commands()).isEmpty());
        QVERIFY(!w.NewMotorActivated);
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
        QVERIFY(w.ParSetupSSTab->isTabEnabled(1));
        QCOMPARE(sim->value(QStringLiteral("ID")), qint64(0x4101));
    }

    // ---- temperature thresholds ---------------------------------------------------------

    void temperatureThresholdsFollowTheirTwins_data()
    {
        // "twin" is the text expected in the other field. A 7 stands for "not copied", as that is
        // the text planted there before typing.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("twin");
        QTest::newRow("decimal") << "1.5" << "1.5";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("negative") << "-1" << "7";
        QTest::newRow("text") << "abc" << "7";
        QTest::newRow("comma") << "1,5" << "7";
    }

    void temperatureThresholdsFollowTheirTwins()
    {
        QFETCH(QString, typed);
        QFETCH(QString, twin);
        useDrive(QStringLiteral("WY1-a"));
        ParSetupFrmOpt &w = open();
        // One pair is tested in each direction: the warning threshold from the SM field to the
        // SMMP field, the error threshold from the SMMP field to the SM field.
        for (auto [from, to] : {std::pair{w.SMWarTxt, w.SMMPWarTxt}, std::pair{w.SMMPErrTxt, w.SMErrTxt}}) {
            // The 7 has to be set before the typed text; afterwards it would overwrite the copied
            // value. setText() emits textChanged but not textEdited, so the copying must hang on
            // the former to work here.
            to->setText(QStringLiteral("7"));
            from->setText(typed);
            QCOMPARE(to->text(), twin);
        }
    }
};

// The class is defined in this source file alone, so the test runner creates it through this
// function. The object has no parent and belongs to the caller.
QObject *makeMotorPageTests() { return new TstMotorPage; }

#include "tst_motorpage.moc"
