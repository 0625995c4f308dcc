// The current limit page against the simulated drives: the limits checked in amperes and in
// percent, the order of the writes that keeps the drive's rated current at or below its
// maximum, the boxes, the drive range chosen in the two lists, the "GWY1-8" model with a
// maximum per direction, and Ok on the page.
#include "SetupTestSupport.h"

#include <QLineEdit>
#include <QStandardPaths>

using namespace quorra;
using namespace quorra::test;

using Texts = QHash<QString, QString>;

namespace {

// pageBoxes() compares each box with this title, so a box from another page cannot pass as one of
// this page's.
const QString kTitle = QStringLiteral("Velastro  -  Current Limitation");
// Follows the refusal of an entry that is not a number, such as "2,5" or an empty field. An entry
// that is a number but out of range is refused without it.
const QString kHint = QStringLiteral("\r\nThe value must contain \".\" as decimal symbol but no digit discrimination.");

// Drive values of a current at a rating (32767 = Imax).
qint64 at8A(double amps) { return qint64(std::lround(amps * 32767.0 / 8.0)); }

} // namespace

// Most tests put values into the simulated drive, type limits into the page and call
// ApplyCurrentLimits(), then compare three things: its result, the writes in their order and the
// boxes. The others go through the range lists or the Ok button.
class TstCurrentLimit : public SetupFixture {
    Q_OBJECT

    void setTexts(ParSetupFrmOpt &w, const Texts &texts)
    {
        // The keys are the object names of the fields. A QHash has no fixed order, so the tests
        // must not depend on which field is filled first.
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            auto *e = w.findChild<QLineEdit *>(it.key());
            // A wrong name ends only this helper and leaves the remaining fields as they were; the
            // test itself runs on with the failure recorded.
            QVERIFY2(e, qPrintable(it.key()));
            e->setText(it.value());
        }
    }

    // Every box shown had the page's title, the critical icon and OK; their texts in order.
    QStringList pageBoxes()
    {
        QStringList texts;
        for (const MsgBoxRecord &r : boxes->boxes) {
            // A box that differs adds an extra line with its title and icon. The list then no
            // longer equals the expected texts, and the failure message shows what was different.
            if (r.title != kTitle || r.icon != MsgIcon::Critical || r.buttons != MsgButtons::Ok)
                texts << QStringLiteral("<%1 / %2>").arg(r.title).arg(int(r.icon));
            texts << r.text;
        }
        return texts;
    }

    // The page as the refresh leaves it on a family-0 drive whose range the user has chosen
    // as 230 V / 8 A.
    ParSetupFrmOpt &openRated8A(const Words &words)
    {
        useDrive(QStringLiteral("JN1-a"), words);
        ParSetupFrmOpt &w = open();
        // Rating and voltage are set directly, because choosing them in the lists makes the page
        // send the limits back, which would change the drive values the row starts from.
        drive().URating = 1;
        w.state().IRating = 8.0f;
        sim->clearReceived();
        return w;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each data row gets a fresh run, so limits written by one row do not become the starting
    // point of the next.
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // The check and the writes in amperes on a drive rated 8 A (lo 1.6 A, the maximum up to
    // 8 A, the rated current up to 4 A): each kind of entry against the drive's present
    // limits.
    void amperesFollowTheSendingTable_data()
    {
        // The first two columns are what the drive holds, in its own units, and the next two are
        // what the user types in amperes. The order of the writes depends on how the two pairs
        // compare.
        QTest::addColumn<qint64>("driveIM");
        QTest::addColumn<qint64>("driveIN");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("rated");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("result");

        const QString x4 = QStringLiteral("Maximum current value is not valid (");
        const QString x5 = QStringLiteral("Rated current value is not valid (");
        const QString x1 = QStringLiteral("Rated current value is out of the valid rated current range (");
        const QString x2 = QStringLiteral("Maximum current value is out of the valid maximum current range (");

        // The new maximum of 6 A is above the drive's rated 2 A, so it can go first, and 3 A then
        // fits below it. In drive units 6 / 8 * 32767 is 24575, or 5FFF, and 3 A is 12288, or
        // 3000.
        QTest::newRow("raising the maximum sends IM first")
            << at8A(4) << at8A(2) << "6" << "3" << QStringList{"IP1", "IM5FFF", "IN3000"} << QStringList{} << true;
        // Sending 4 A first would put the maximum below the rated 6 A still in the drive. The
        // rated current is therefore lowered to 2 A before the maximum follows.
        QTest::newRow("a maximum below the drive's rated current sends IN first")
            << at8A(8) << at8A(6) << "4" << "2" << QStringList{"IP1", "IN2000", "IM4000"} << QStringList{} << true;
        // The typed 3 A is above the drive's rated 2 A and is sent. The rated 3.5 A is then
        // measured against this new maximum, which is why its range ends at 3 and not at 4.
        QTest::newRow("rated above maximum, drive's rated fits: IM only")
            << at8A(8) << at8A(2) << "3" << "3.5" << QStringList{"IP1", "IM3000"} << QStringList{x1 + "1.6-3A)."}
            << false;
        // The maximum of 2 A would fall below the drive's rated 4 A, but the rated 3 A fits under
        // the drive's 8 A and goes alone. The range in the box starts at this accepted 3 A.
        QTest::newRow("rated above maximum, drive's maximum fits: IN only")
            << at8A(8) << at8A(4) << "2" << "3" << QStringList{"IP1", "IN3000"} << QStringList{x2 + "3-8A)."} << false;
        // With 3 A for both in the drive, 2 A is too low for a maximum and 3.5 A too high for a
        // rated current. Neither can be sent, so one box about the pair replaces the two range
        // messages.
        QTest::newRow("rated above maximum, nothing fits")
            << at8A(3) << at8A(3) << "2" << "3.5" << QStringList{"IP1"}
            << QStringList{"Maximum current value must be higher than rated current value."} << false;
        // A comma makes "2,5" no number at all. The upper end of the range is 4 A, half the rating
        // of 8 A, because the accepted maximum of 6 A is higher than that.
        QTest::newRow("rated not a number, maximum above drive's rated")
            << at8A(8) << at8A(4) << "6" << "2,5" << QStringList{"IP1", "IM5FFF"} << QStringList{x5 + "1.6-4A)." + kHint}
            << false;
        // 4.5 A lies below the new maximum of 6 A but above half the rating, so the 4 A bound is
        // the one that refuses it.
        QTest::newRow("rated refused, maximum above drive's rated")
            << at8A(8) << at8A(4) << "6" << "4.5" << QStringList{"IP1", "IM5FFF"} << QStringList{x1 + "1.6-4A)."}
            << false;
        // The maximum of 5 A has to stay above the drive's rated 6 A, since no valid rated current
        // replaces it. Limits that come from the drive are shown with a decimal, as in "6.0" and
        // "8.0"; typed ones appear as typed.
        QTest::newRow("rated not a number, maximum below drive's rated")
            << at8A(8) << at8A(6) << "5" << "x" << QStringList{"IP1"}
            << QStringList{x2 + "6.0-8A).", x5 + "1.6-8.0A)." + kHint} << false;
        // An unusable maximum does not hold back the rated current: 3 A fits under the drive's 8 A
        // and is sent, and it then becomes the lower end of the range shown for the maximum.
        QTest::newRow("maximum not a number, rated within drive's maximum")
            << at8A(8) << at8A(4) << "" << "3" << QStringList{"IP1", "IN3000"} << QStringList{x4 + "3-8A)." + kHint}
            << false;
        // Here the range starts at 1.6 A, which is 20 % of 8 A, although 3 A was accepted. A
        // number out of range is answered with the plain limits.
        QTest::newRow("maximum refused, rated within drive's maximum")
            << at8A(8) << at8A(4) << "9" << "3" << QStringList{"IP1", "IN3000"} << QStringList{x2 + "1.6-8A)."}
            << false;
        // Without a valid maximum the rated current is held to the drive's 2 A, so 3 A is refused
        // too and both boxes appear, the maximum's first.
        QTest::newRow("maximum not a number, rated above drive's maximum")
            << at8A(2) << at8A(1.6) << "12,5" << "3" << QStringList{"IP1"}
            << QStringList{x4 + "1.6-8A)." + kHint, x1 + "1.6-2.0A)."} << false;
        QTest::newRow("neither a number")
            << at8A(2) << at8A(1.6) << "a" << "b" << QStringList{"IP1"}
            << QStringList{x4 + "1.6-8A)." + kHint, x5 + "1.6-2.0A)." + kHint} << false;
    }

    void amperesFollowTheSendingTable()
    {
        QFETCH(qint64, driveIM);
        QFETCH(qint64, driveIN);
        QFETCH(QString, maximum);
        QFETCH(QString, rated);
        QFETCH(QStringList, writes);
        QFETCH(QStringList, texts);
        QFETCH(bool, result);

        ParSetupFrmOpt &w = openRated8A({{"IM", driveIM}, {"IN", driveIN}});
        setTexts(w, {{"CLimMaxCTxt", maximum}, {"CLimRatdCTxt", rated}});
        // Cleared beforehand, so that the check further down proves that this call set it.
        drive().ParametersModified = false;

        // False as soon as one of the two currents is refused, even when the other one was sent.
        QCOMPARE(w.ApplyCurrentLimits(), result);
        QCOMPARE(writesOf(sim->commands()), writes);
        QCOMPARE(pageBoxes(), texts);
        // Changed in every case, even when only "IP" went.
        QVERIFY(drive().ParametersModified);
        QCOMPARE(ui->eeprom, QList<bool>{false});
        // The drive's limits were read into locals: the image keeps its values.
        QCOMPARE(readsOf(sim->commands()).mid(0, 2), (QStringList{"IM", "IN"}));
    }

    // In percent of Imax (no rating chosen): the maximum 20-100 %, the rated current 20-50 %.
    void percentBounds_data()
    {
        QTest::addColumn<qint64>("driveIN");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("rated");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("texts");

        const QString p1 = QStringLiteral("Maximum current is out of the valid maximum current range (20-100%).");
        const QString p2 = QStringLiteral("Rated current is out of the valid rated current range (20-50%).");
        // Percent values are cut off and not rounded: 50 % of 32767 is 16383.5 and goes out as
        // 3FFF. In amperes the same half, 4 A of 8 A, is rounded up to 4000.
        QTest::newRow("100 and 50") << qint64(16383) << "100" << "50" << QStringList{"IP1", "IM7FFF", "IN3FFF"}
                                    << QStringList{};
        // 20 % is 6553, or 1999, and lies below the drive's 16383, so the rated current has to
        // come down first.
        QTest::newRow("20 and 20") << qint64(16383) << "20" << "20" << QStringList{"IP1", "IN1999", "IM1999"}
                                   << QStringList{};
        // Just below and just above the bounds: 19.99 and 100.01 are refused, while the rated
        // current of 20 % still goes out because it fits under the drive's maximum.
        QTest::newRow("19.99") << qint64(16383) << "19.99" << "20" << QStringList{"IP1", "IN1999"} << QStringList{p1};
        QTest::newRow("100.01") << qint64(16383) << "100.01" << "20" << QStringList{"IP1", "IN1999"}
                                << QStringList{p1};
        // The rated bound is 50 %, even with the maximum at 100 %. The maximum itself is valid and
        // is sent.
        QTest::newRow("50.01") << qint64(16383) << "100" << "50.01" << QStringList{"IP1", "IM7FFF"} << QStringList{p2};
        // The accepted maximum of 45 % is tighter than the usual 50 %, so the range shown for the
        // rated current ends there.
        QTest::newRow("rated not a number: 20 to the maximum")
            << qint64(6553) << "45" << "" << QStringList{"IP1", "IM3999"}
            << QStringList{"Rated current value is not valid (20-45%)." + kHint};
    }

    void percentBounds()
    {
        QFETCH(qint64, driveIN);
        QFETCH(QString, maximum);
        QFETCH(QString, rated);
        QFETCH(QStringList, writes);
        QFETCH(QStringList, texts);

        useDrive(QStringLiteral("JN1-a"), {{"IN", driveIN}});
        ParSetupFrmOpt &w = open();
        // Makes sure the page really works in percent, since the rows would mean something else if
        // a rating were known.
        QCOMPARE(w.CLimMaxCLab->text(), QStringLiteral("Maximum current (% IMax)"));
        setTexts(w, {{"CLimMaxCTxt", maximum}, {"CLimRatdCTxt", rated}});
        sim->clearReceived();

        // A row without expected boxes is also a row that must succeed, so one column serves both
        // checks.
        QCOMPARE(w.ApplyCurrentLimits(), texts.isEmpty());
        QCOMPARE(writesOf(sim->commands()), writes);
        QCOMPARE(pageBoxes(), texts);
    }

    // The lowest current is 5 % of Imax on the newer family-2 drives, else 20 %; a selected
    // motor bounds the currents by its own maximum and stall current.
    void boundsByDriveAndMotor_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<float>("rating");   // 0: the drive's own ("IZ")
        QTest::addColumn<bool>("motor");      // peak 6 A, stall 3 A
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("rated");
        QTest::addColumn<QStringList>("texts");

        // 5 % of 7.2 A is 0.36 A, so 0.35 is just too low, and the next row shows that the bound
        // itself is accepted.
        QTest::newRow("lo 0.36 A on a 7.2 A application drive")
            << "WY1-k" << 0.0f << false << "0.35" << "1" << QStringList{"Maximum current value is out of the valid "
                                                                         "maximum current range (0.36-7.2A)."};
        QTest::newRow("0.36 A accepted") << "WY1-k" << 0.0f << false << "0.36" << "0.36" << QStringList{};
        // 20 % of 8 A is 1.6 A, so 1.59 is just too low on this drive.
        QTest::newRow("lo 1.6 A at 8 A") << "JN1-a" << 8.0f << false << "1.59" << "2"
                                         << QStringList{"Maximum current value is out of the valid maximum current "
                                                        "range (1.6-8A)."};
        // 7 A would suit the 8 A drive but not the 6 A motor. The motor's message comes alone,
        // without the range message of the drive.
        QTest::newRow("above the motor's maximum: A1, not A2")
            << "JN1-a" << 8.0f << true << "7" << "2"
            << QStringList{"Maximum current value exceeds selected motor max. current (6A)."};
        // 3 A equals the motor's stall current, so the bound itself is still allowed.
        QTest::newRow("below the motor's maximum") << "JN1-a" << 8.0f << true << "5.5" << "3" << QStringList{};
        // 3.5 A is below the drive's own bound of 4 A, half of 8 A; only the motor's stall current
        // of 3 A refuses it.
        QTest::newRow("rated above the motor's stall current")
            << "JN1-a" << 8.0f << true << "5.5" << "3.5"
            << QStringList{"Rated current value exceeds selected motor stall current (3A)."};
        // The drive ends at 4 A, below the motor's 6 A, so the tighter limit is the drive's and
        // its range is named: 20 % of 4 A is 0.8 A.
        QTest::newRow("motor above the drive: the drive's range")
            << "JN1-a" << 4.0f << true << "4.5" << "1"
            << QStringList{"Maximum current value is out of the valid maximum current range (0.8-4A)."};
    }

    void boundsByDriveAndMotor()
    {
        QFETCH(QString, kind);
        QFETCH(float, rating);
        QFETCH(bool, motor);
        QFETCH(QString, maximum);
        QFETCH(QString, rated);
        QFETCH(QStringList, texts);

        // A low rated current in the drive, below each accepted maximum, keeps the question of
        // which value goes first out of these rows.
        useDrive(kind, {{"IN", 1000}});
        ParSetupFrmOpt &w = open();
        ParSetupFrmOpt::State &st = w.state();
        // Rows with rating 0 keep what the page found when it opened; the check that follows makes
        // sure this is a real rating and not percent.
        if (rating > 0)
            st.IRating = rating;
        QVERIFY(st.IRating > 0);
        if (motor) {
            // Selecting a motor and filling in its record has to be done together: the selection
            // makes the limits count, and the record supplies them.
            st.SMSelectedMotor = 0;
            st.CurrentMotorRecord.PeakCurrent = 6.0f;
            st.CurrentMotorRecord.StallCurrent = 3.0f;
        }
        setTexts(w, {{"CLimMaxCTxt", maximum}, {"CLimRatdCTxt", rated}});
        sim->clearReceived();

        QCOMPARE(w.ApplyCurrentLimits(), texts.isEmpty());
        QCOMPARE(pageBoxes(), texts);
    }

    // The analog current limit reversal is bit 4 of "HW", written on type-12 drives only
    // when both currents were accepted.
    void currentLimitReversalChangesOnlyItsBit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("reversal");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QStringList>("hw");

        // The expected values differ only in 0x10, which is bit 4. The other bits of 0x10001 must
        // come back unchanged, because the whole word is written.
        QTest::newRow("on") << "WY1-a" << true << "5" << QStringList{"HW10011"};
        QTest::newRow("off") << "WY1-a" << false << "5" << QStringList{"HW10001"};
        // 50 A is far above the drive's maximum, so the entry is refused and the word must stay
        // unwritten, although the box for the reversal is ticked.
        QTest::newRow("maximum refused") << "WY1-a" << true << "50" << QStringList{};
        QTest::newRow("not a type-12 drive") << "WY1-k" << true << "5" << QStringList{};
    }

    void currentLimitReversalChangesOnlyItsBit()
    {
        QFETCH(QString, kind);
        QFETCH(bool, reversal);
        QFETCH(QString, maximum);
        QFETCH(QStringList, hw);

        useDrive(kind, {{"HW", 0x10011}});
        ParSetupFrmOpt &w = open();
        // The drive is given the opposite of the wanted bit after the page has opened, so the
        // expected value can only be reached by a write.
        sim->setValue(QStringLiteral("HW"), reversal ? 0x10001 : 0x10011);
        w.CLimACLReversalChk->setChecked(reversal);
        setTexts(w, {{"CLimMaxCTxt", maximum}, {"CLimRatdCTxt", "1"}});
        sim->clearReceived();

        w.ApplyCurrentLimits();
        // The current limits are written as well; the filter leaves only the commands for this
        // word.
        QCOMPARE(writesOf(sim->commands()).filter(QRegularExpression("^HW")), hw);
        // Confirms that the refusal really took place, so that the missing write is not there for
        // some other reason.
        if (maximum == QLatin1String("50"))
            QCOMPARE(boxes->boxes.size(), 1);
    }

    // Choosing the drive's range sends the drive's own limits back in the new unit.
    void choosingTheRangeSendsTheLimitsBack()
    {
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        // The voltage alone sends nothing of interest here, so the list is cleared afterwards and
        // the checks cover the choice of the current.
        w.CLimURatdCmb->setCurrentIndex(1);   // "230"
        sim->clearReceived();
        w.CLimIMaxCmb->setCurrentIndex(2);    // "8"

        // The limits are the drive's own, turned into amperes and back: 8.0 A gives 7FFF, and 4.0
        // A gives 16383.5, rounded to 4000.
        QCOMPARE(writesOf(sim->commands()), (QStringList{"IP1", "IM7FFF", "IN4000"}));
        QCOMPARE(w.state().IRating, 8.0f);
        QCOMPARE(w.state().ILIndex, qint16(2));
        QCOMPARE(w.CLimMaxCTxt->text(), QStringLiteral("8.0"));
        QCOMPARE(w.CLimRatdCTxt->text(), QStringLiteral("4.0"));
        QCOMPARE(w.SMCLARatingTLab->text(), QStringLiteral("230 V - 2.7 A"));
        // The chosen range becomes part of the drive's name in the status window, which shows the
        // bare model name again when the rating is unknown.
        QCOMPARE(ui->driveId, w.state().DriveModelName + QStringLiteral("-230/8"));
        QCOMPARE(ui->maxCurrent, QStringLiteral("8.0 A"));
        QVERIFY(!w.state().RangeComboBusy);
    }

    // A drive whose limits do not fit the range chosen: one box, and the page goes back to
    // an unknown rating in percent without checking or sending anything more.
    void refusedRangeReturnsToUnknownRating()
    {
        // 3277 is 10 % of 32767 and 1638 is 5 %. On a 100 A range that would be 10 A and 5 A,
        // below the lowest permitted 20 A.
        useDrive(QStringLiteral("JN1-a"), {{"IM", 3277}, {"IN", 1638}});
        ParSetupFrmOpt &w = open();
        w.CLimURatdCmb->setCurrentIndex(1);
        sim->clearReceived();
        w.CLimIMaxCmb->setCurrentIndex(12);   // "100"

        QCOMPARE(pageBoxes(),
                 QStringList{"Maximum current value is out of the valid maximum current range (20-100A)."});
        // Only the first command goes out and neither limit, so the drive keeps the 10 % and 5 %
        // that the page shows again below.
        QCOMPARE(writesOf(sim->commands()), QStringList{"IP1"});
        ParSetupFrmOpt::State &st = w.state();
        // A rating of -1 stands for unknown and switches the page to percent. The list index goes
        // to -1 with it, so that the list no longer shows the refused range.
        QCOMPARE(st.IRating, -1.0f);
        QCOMPARE(st.ILIndex, qint16(-1));
        QCOMPARE(w.CLimIMaxCmb->currentIndex(), -1);
        QVERIFY(!st.RangeComboBusy);
        QCOMPARE(w.SMCLARatingTLab->text(), QStringLiteral("Unknown Rating"));
        QCOMPARE(ui->driveId, st.DriveModelName);
        QCOMPARE(w.CLimMaxCLab->text(), QStringLiteral("Maximum current (% IMax)"));
        QCOMPARE(w.GICLRatdLab->text(), QStringLiteral("Rated current (%IMax) :"));
        QCOMPARE(w.CLimMaxCTxt->text(), QStringLiteral("10.0"));
        QCOMPARE(w.CLimRatdCTxt->text(), QStringLiteral("5.0"));
        QCOMPARE(ui->maxCurrent, QStringLiteral("10.0 %Imax"));
        // Set although no limit was changed, just as in the ampere rows where only "IP1" is sent.
        QVERIFY(drive().ParametersModified);
    }

    // "GWY1-8": a maximum per direction of rotation, each "IM" followed by "IR".
    void twoMaximaGoTogether_data()
    {
        QTest::addColumn<bool>("amperes");
        QTest::addColumn<qint64>("driveIN");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("boxTexts");

        // 8192 is 1.8 A of 7.2 A, so both maxima lie above the drive's rated current and go first.
        // 3 A is 3 / 7.2 * 32767 = 13653, or 3555.
        QTest::newRow("raising both") << true << qint64(8192)
                                      << Texts{{"CLimMaxCTxt", "7.2"}, {"CLimMaxC2Txt", "7.2"}, {"CLimRatdCTxt", "3"}}
                                      << QStringList{"IP1", "IM7FFF", "IR7FFF", "IN3555"} << QStringList{};
        // 16384 is 3.6 A, and the typed 3 A and 3.5 A are both lower. The rated current goes down
        // to 2 A, or 238E, before either maximum is written.
        QTest::newRow("one below the drive's rated current")
            << true << qint64(16384) << Texts{{"CLimMaxCTxt", "3"}, {"CLimMaxC2Txt", "3.5"}, {"CLimRatdCTxt", "2"}}
            << QStringList{"IP1", "IN238E", "IM3555", "IR3E38"} << QStringList{};
        // The positive direction has a valid 5 A, but the maxima are sent as a pair or not at all.
        // The rated 2 A still goes out and opens the range in the message.
        QTest::newRow("negative direction not a number")
            << true << qint64(8192) << Texts{{"CLimMaxCTxt", "5"}, {"CLimMaxC2Txt", ""}, {"CLimRatdCTxt", "2"}}
            << QStringList{"IP1", "IN238E"}
            << QStringList{"Maximum current value (negative direction) is not valid (2-7.2A)." + kHint};
        // The lower bound of 0.36 A is 5 % of 7.2 A; 8 A is above the upper one.
        QTest::newRow("negative direction out of range")
            << true << qint64(8192) << Texts{{"CLimMaxCTxt", "5"}, {"CLimMaxC2Txt", "8"}, {"CLimRatdCTxt", "2"}}
            << QStringList{"IP1", "IN238E"}
            << QStringList{"Maximum current value (negative direction) is out of the valid maximum current range "
                           "(0.36-7.2A)."};
        // 8192 is 25 % of the maximum, so 50 % and 60 % may go first. They are cut off to 3FFF and
        // 4CCC.
        QTest::newRow("percent: both checked and sent")
            << false << qint64(8192) << Texts{{"CLimMaxCTxt", "50"}, {"CLimMaxC2Txt", "60"}, {"CLimRatdCTxt", "20"}}
            << QStringList{"IP1", "IM3FFF", "IR4CCC", "IN1999"} << QStringList{};
        // In percent the lower bound is 20, while the ampere rows of the same drive start at 0.36
        // A, which is 5 %.
        QTest::newRow("percent: negative direction refused")
            << false << qint64(8192) << Texts{{"CLimMaxCTxt", "50"}, {"CLimMaxC2Txt", "101"}, {"CLimRatdCTxt", "20"}}
            << QStringList{"IP1", "IN1999"}
            << QStringList{"Maximum current (negative direction) is out of the valid maximum current range (20-100%)."};
    }

    void twoMaximaGoTogether()
    {
        QFETCH(bool, amperes);
        QFETCH(qint64, driveIN);
        QFETCH(Texts, texts);
        QFETCH(QStringList, writes);
        QFETCH(QStringList, boxTexts);

        // Both maxima start at 3.6 A, so the rated currents of 2 A and 3 A fit below them in all
        // rows, and `driveIN` alone decides the order.
        useDrive(QStringLiteral("GWY1-8"), {{"IM", 16384}, {"IR", 16384}, {"IN", driveIN}});
        QCOMPARE(drive().DriveModelText, QStringLiteral("GWY1-8"));
        ParSetupFrmOpt &w = open();
        QVERIFY(!w.CLimMaxC2Txt->isHidden());
        // This drive has a rating of its own, so the percent rows have to take it away after the
        // page has opened.
        if (!amperes)
            w.state().IRating = -1.0f;
        QCOMPARE(w.state().IRating > 0, amperes);
        setTexts(w, texts);
        sim->clearReceived();

        QCOMPARE(w.ApplyCurrentLimits(), boxTexts.isEmpty());
        QCOMPARE(writesOf(sim->commands()), writes);
        QCOMPARE(pageBoxes(), boxTexts);
        // Both maxima and the rated current are read before anything is decided, in this order.
        QCOMPARE(readsOf(sim->commands()).mid(0, 3), (QStringList{"IM", "IR", "IN"}));
    }

    // The percent captions of "GWY1-8" name the directions; both maxima reach the status
    // window.
    void unknownRatingOnTwoMaximaShowsBothDirections()
    {
        useDrive(QStringLiteral("GWY1-8"), {{"IM", 16384}, {"IR", 8192}, {"IN", 6553}});
        ParSetupFrmOpt &w = open();
        // The flag is raised only around the call. The page then has to come out with an unknown
        // rating and percent captions, although the drive has a rating of its own.
        w.state().RangeComboBusy = true;
        w.ShowCurrentLimitLabels();
        w.state().RangeComboBusy = false;

        QCOMPARE(w.CLimMaxCLab->text(), QStringLiteral("Maximum current (% IMax) Rotation in positive direction"));
        QCOMPARE(w.CLimMaxC2Lab->text(), QStringLiteral("Maximum current (% IMax) Rotation in negative direction"));
        QCOMPARE(w.CLimMaxC2Txt->text(), QStringLiteral("25.0"));
        QCOMPARE(w.GICLMaxCT2Lab->text(), QStringLiteral("25.0"));
        // The two directions are joined by a slash: 16384 is 50.0 % and 8192 is 25.0 % of 32767.
        // Different values make a mix-up of the directions visible.
        QCOMPARE(ui->maxCurrent, QStringLiteral("50.0/25.0 %Imax"));
        QCOMPARE(ui->ratedCurrent, QStringLiteral("20.0 %Imax"));
        QCOMPARE(w.SMCLARatingTLab->text(), QStringLiteral("Unknown Rating"));
    }

    // Ok on the page re-reads it from the drive whatever the result; only a success returns
    // to the first tab.
    void okReReadsThePageAndStaysOnARefusal_data()
    {
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<int>("tabAfter");
        // 19 is just below the lowest permitted 20 %, and 60 is well inside. Tab 2 is where the
        // test starts, tab 0 where a success leads.
        QTest::newRow("refused") << "19" << 2;
        QTest::newRow("accepted") << "60" << 0;
    }

    void okReReadsThePageAndStaysOnARefusal()
    {
        QFETCH(QString, maximum);
        QFETCH(int, tabAfter);

        // 6553 is 20 % of 32767, the same as the rated current typed below, so only the maximum
        // decides between success and refusal.
        useDrive(QStringLiteral("JN1-a"), {{"IN", 6553}});
        ParSetupFrmOpt &w = open();
        w.ParSetupSSTab->setCurrentIndex(2);
        setTexts(w, {{"CLimMaxCTxt", maximum}, {"CLimRatdCTxt", "20"}});
        sim->clearReceived();
        // Qt ignores click() on a disabled button, so it is enabled here to make sure the handler
        // runs.
        w.ParSetApplyCmd->setEnabled(true);
        w.ParSetApplyCmd->click();

        QCOMPARE(w.ParSetupSSTab->currentIndex(), tabAfter);
        // The page's own reads, then the refresh of the page.
        const QStringList reads = readsOf(sim->commands());
        // The check reads "IM" and "IN" first and the refresh reads them again, so there are at
        // least four reads and the last two belong to the refresh.
        QCOMPARE(reads.mid(reads.size() - 2), (QStringList{"IM", "IN"}));
        QVERIFY(reads.size() >= 4);
        // The field shows what the drive holds now.
        QCOMPARE(w.CLimMaxCTxt->text(), tabAfter == 0 ? QStringLiteral("60.0") : QStringLiteral("100.0"));
        if (tabAfter == 2)
            QCOMPARE(pageBoxes(),
                     QStringList{"Maximum current is out of the valid maximum current range (20-100%)."});
    }
};

// The object is created without a parent, so whoever calls this has to delete it.
QObject *makeCurrentLimitTests() { return new TstCurrentLimit; }

#include "tst_currentlimit.moc"
