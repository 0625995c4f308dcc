// The speed limit and encoder output pages against the simulated drives: what each kind of
// drive receives for the values typed, the boxes for bad fields (and that nothing goes then),
// the rated-speed question, the encoder programming procedure and its failure, and Ok.
#include "SetupTestSupport.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>

using namespace quorra;
using namespace quorra::test;

using Texts = QHash<QString, QString>;

namespace {

// These strings are compared whole with what the boxes record, so the two spaces on each side of
// the dash count. Change them only together with the text the pages show.
const QString kSpeedTitle = QStringLiteral("Velastro  -  Speed Limitation");
const QString kEncoderTitle = QStringLiteral("Velastro  -  Encoder Resolution");
const QString kSuccess = QStringLiteral("Procedure successfully executed.");
const QString kValidity = QStringLiteral("Velastro  -  Parameter validity");

// The title and first line of each box.
QStringList boxHeads(const MsgBoxRecorder &boxes)
{
    // Joins each recorded box into "title|first line", in the order the boxes came. section() cuts
    // at the first CRLF and gives the whole text when there is none, so one-line and several-line
    // boxes compare alike. The further lines are left to the tests that check a full text.
    QStringList out;
    for (const MsgBoxRecord &r : boxes.boxes)
        out << r.title + u'|' + r.text.section(QStringLiteral("\r\n"), 0, 0);
    return out;
}

} // namespace

// The tests share one path: useDrive() picks the simulated drive, open() brings up the page, the
// fields are filled in, and an Apply method or the Ok button is run. The results are then read
// from the words the simulator received, the boxes recorded, and the drive's ParametersModified
// flag. Reading and filling the page can cause traffic of its own, so most tests call
// clearReceived() just before the step under test.
class TstSpeedEncoder : public SetupFixture {
    Q_OBJECT

    void setTexts(ParSetupFrmOpt &w, const Texts &texts)
    {
        // QHash gives its entries in no fixed order, so the fields are filled in an arbitrary
        // sequence. A row must not rely on one field being typed before another.
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            auto *e = w.findChild<QLineEdit *>(it.key());
            // QVERIFY2 returns from the function it stands in, here only this helper. The test is
            // marked failed and the message names the missing field, but the caller goes on with
            // its next statement.
            QVERIFY2(e, qPrintable(it.key()));
            e->setText(it.value());
        }
    }

    void choose(ParSetupFrmOpt &w, const QString &button)
    {
        // The button is looked up by object name so that a data row can name it as plain text. The
        // buttons of a group exclude each other, so checking one releases the one the page had
        // chosen.
        auto *b = w.findChild<QRadioButton *>(button);
        QVERIFY2(b, qPrintable(button));
        b->setChecked(true);
    }

    // The page's own writes, without the reads.
    QStringList writes() { return writesOf(sim->commands()); }

private slots:
    // In test mode QStandardPaths hands out separate test locations, so the run does not touch the
    // settings and data of the user who starts it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        setUpRun();
        // Simulated procedures finish without a wait. This follows setUpRun(), and a test that
        // needs another behaviour, such as a failing "FE", sets it afterwards for itself.
        sim->procedures().setAllDurationsMs(0);
    }
    void cleanup() { tearDownRun(); }

    // ---- speed limit ------------------------------------------------------------------------

    void speedLimitsAreSentInTheDrivesUnits_data()
    {
        QTest::addColumn<QString>("kind");
        // QTest checks the type of each value against its column, so the rows wrap plain numbers
        // in qint64(). The types in QFETCH must match as well.
        QTest::addColumn<qint64>("driveID");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QStringList>("sent");

        // The ramp goes out as "TL" with 2000 units per second: 0.5 s gives 1000, sent as 3E8, and
        // the 32 s of a later row gives 64000, sent as FA00.
        const Texts ramp{{"SpLimAccTxt", "0.5"}};
        // Takes the base set by value and returns a changed copy, so the shared ramp stays as it
        // is for the next rows. A key already present is replaced.
        auto with = [](Texts t, const Texts &more) {
            for (auto it = more.cbegin(); it != more.cend(); ++it)
                t.insert(it.key(), it.value());
            return t;
        };
        // "VL" is the speed at 10 V times 65536 / 120000, rounded: 3000 rpm gives 1638.4, so 1638,
        // sent as 666. For a lower voltage the typed speed is first scaled up to 10 V: 2400 rpm at
        // 8 V and 2700 rpm at 9 V are both 3000 rpm, hence the same 666 in the next two rows.
        QTest::newRow("3000 rpm at 10 V") << "JN1-a" << qint64(0) << "SpLim10VoltBtn"
                                          << with(ramp, {{"SpLimRatdSpTxt", "3000"}})
                                          << QStringList{"TL3E8", "IV0", "ID0", "VL666"};
        // The voltage choice sits in the top two bits of the 16-bit "ID" word: 0 for 10 V, 4000
        // for 8 V, 8000 for 9 V. The low bits, here 5, belong to the motor and must come through
        // unchanged.
        QTest::newRow("8 V with motor 5") << "JN1-a" << qint64(0x4005) << "SpLim8VoltBtn"
                                          << with(ramp, {{"SpLimRatdSpTxt", "2400"}})
                                          << QStringList{"TL3E8", "IV0", "ID4005", "VL666"};
        // With bit 15 set the word is negative as a 16-bit number, so it is written with eight
        // digits: 8005 becomes FFFF8005.
        QTest::newRow("9 V with motor 5 sign-extends the voltage bit")
            << "JN1-a" << qint64(5) << "SpLim9VoltBtn" << with(ramp, {{"SpLimRatdSpTxt", "2700"}})
            << QStringList{"TL3E8", "IV0", "IDFFFF8005", "VL666"};
        // The only row with the reverse movement box checked, hence "IV1". 100 rpm gives 54.6
        // units and is rounded up to 55, sent as 37.
        QTest::newRow("32 s, reverse movement")
            << "JN1-a" << qint64(0) << "SpLim10VoltBtn" << Texts{{"SpLimAccTxt", "32"}, {"SpLimRatdSpTxt", "100"}}
            << QStringList{"TLFA00", "IV1", "ID0", "VL37"};
        // 20000 rpm rounds to 10923 units, one above the highest speed: 10922 goes.
        QTest::newRow("20000 rpm and the following error threshold")
            << "WY1-a-old" << qint64(0) << "SpLim10VoltBtn"
            << with(ramp, {{"SpLimRatdSpTxt", "20000"}, {"SpLimFolowETxt", "25000"}})
            << QStringList{"TL3E8", "IV0", "ID0", "VL2AAA", "VT3555"};
        // The drive starts with both voltage bits set (C007) and the 8 V button is chosen, yet 7
        // is sent: for this kind the bits are cleared and the choice has no effect.
        QTest::newRow("a positioner has no reference voltage")
            << "JN1-m" << qint64(0xC007) << "SpLim8VoltBtn" << with(ramp, {{"SpLimRatdSpTxt", "3000"}})
            << QStringList{"TL3E8", "IV0", "ID7", "VL666"};
        // "VT" uses the same scale as "VL" but accepts a decimal value: 1000 rpm gives 546.1, sent
        // as 222, and 1001.5 rpm gives 546.95, rounded to 547 and sent as 223.
        QTest::newRow("newer application drive: threshold too")
            << "WY1-k" << qint64(0) << "SpLim10VoltBtn"
            << with(ramp, {{"SpLimRatdSpTxt", "1000"}, {"SpLimFolowETxt", "1001.5"}})
            << QStringList{"TL3E8", "IV0", "ID0", "VL222", "VT223"};
    }

    void speedLimitsAreSentInTheDrivesUnits()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, driveID);
        QFETCH(QString, voltage);
        QFETCH(Texts, texts);
        QFETCH(QStringList, sent);

        useDrive(kind);
        ParSetupFrmOpt &w = open();
        // Set after open(), so the page cannot know this value from its first reading.
        // ApplySpeedLimits() has to read "ID" again to keep the motor bits, and the check on the
        // reads below expects exactly that one.
        sim->setValue(QStringLiteral("ID"), driveID);
        // With no maximum speed in the motor list there is nothing to compare the rated speed
        // with, so high values such as 20000 rpm go out without a question.
        w.MListTxt[0]->clear();
        choose(w, voltage);
        // The ramp text doubles as the mark of the reverse movement row, so a new row with "32"
        // also gets "IV1".
        w.SpLimRevMChk->setChecked(texts.value("SpLimAccTxt") == QLatin1String("32"));
        setTexts(w, texts);
        sim->clearReceived();
        // Put to false first, so that the true checked below can only come from
        // ApplySpeedLimits().
        drive().ParametersModified = false;

        QVERIFY(w.ApplySpeedLimits());
        QCOMPARE(writes(), sent);
        QCOMPARE(readsOf(sim->commands()), QStringList{"ID"});
        QVERIFY(drive().ParametersModified);
        QCOMPARE(ui->eeprom, QList<bool>{false});
        // The drive took the "ID" sent (eight digits at 9 V) and kept its low word.
        const QString id = sent.filter(QRegularExpression("^ID")).value(0);
        // toUInt is needed here: FFFF8005 does not fit a signed 32-bit int, and toInt would give
        // 0. The mask then leaves 8005, the word the drive is expected to hold.
        QCOMPARE(sim->value(QStringLiteral("ID")), qint64(id.mid(2).toUInt(nullptr, 16) & 0xFFFF));
    }

    // The rated speed against the motor's maximum speed (3000 rpm): the bound is checked at
    // 10 V and named in the unit typed.
    void ratedSpeedAboveTheMotorAsksFirst_data()
    {
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("rated");
        QTest::addColumn<int>("answer");   // 0: no question
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("sent");

        // The question starts above 3001, not above the 3000 of the motor: 3001 goes out unasked,
        // 3002 brings the box, and the box names 3001.
        QTest::newRow("3001 at 10 V") << "SpLim10VoltBtn" << "3001" << 0 << "" << QStringList{"TL3E8", "IV0", "ID0", "VL667"};
        QTest::newRow("3002 at 10 V, OK") << "SpLim10VoltBtn" << "3002" << int(MsgOk) << "3001"
                                          << QStringList{"TL3E8", "IV0", "ID0", "VL667"};
        QTest::newRow("2400 at 8 V") << "SpLim8VoltBtn" << "2400" << 0 << "" << QStringList{"TL3E8", "IV0", "ID4000", "VL666"};
        // 2402 rpm at 8 V stands for 3002.5 rpm at 10 V and is therefore asked about, while the
        // 2400 of the row before stands for 3000 and is not. The box names the bound as 2400, on
        // the 8 V scale the user typed in.
        QTest::newRow("2402 at 8 V, Cancel sends nothing")
            << "SpLim8VoltBtn" << "2402" << int(MsgCancel) << "2400" << QStringList{};
        QTest::newRow("2402 at 8 V, OK") << "SpLim8VoltBtn" << "2402" << int(MsgOk) << "2400"
                                         << QStringList{"TL3E8", "IV0", "ID4000", "VL667"};
    }

    void ratedSpeedAboveTheMotorAsksFirst()
    {
        QFETCH(QString, voltage);
        QFETCH(QString, rated);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QStringList, sent);

        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        // Replaces whatever the page read for the motor, so the bound is the same on every run. It
        // has to come after open().
        w.MListTxt[0]->setText(QStringLiteral("3000"));
        choose(w, voltage);
        w.SpLimRevMChk->setChecked(false);
        setTexts(w, {{"SpLimAccTxt", "0.5"}, {"SpLimRatdSpTxt", rated}});
        sim->clearReceived();
        // The answer is queued before the call because the box is answered inside
        // ApplySpeedLimits(). Rows with 0 queue nothing.
        if (answer)
            boxes->answers << answer;

        // Only Cancel makes the result false. With OK the value goes out as typed and is not cut
        // down to the motor's bound.
        QCOMPARE(w.ApplySpeedLimits(), answer != int(MsgCancel));
        QCOMPARE(writes(), sent);
        if (answer) {
            QCOMPARE(boxes->boxes.size(), 1);
            const MsgBoxRecord &box = boxes->boxes.first();
            QCOMPARE(box.text, QStringLiteral("Drive rated speed is higher than motor speed range (%1 rpm).\r\n"
                                              "Do you confirm this value ?")
                                   .arg(question));
            QCOMPARE(box.title, kSpeedTitle);
            QCOMPARE(box.icon, MsgIcon::Exclamation);
            QCOMPARE(box.buttons, MsgButtons::OkCancel);
        }
    }

    // Every bad field shows its box, in page order; then nothing is written.
    void badFieldsEachShowTheirBoxAndNothingGoes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<QString>("lastText");

        const QString a1 = kSpeedTitle + "|Motor acceleration is not valid (0-32s).";
        const QString r1 = kSpeedTitle + "|Rated speed is not valid.";
        // Left open after "100-" because the upper bound depends on the row, which adds the rest
        // of the line.
        const QString r3 = kSpeedTitle + "|Rated speed is out of motor speed range (100-";
        const QString f1 = kValidity + "|Speed following error limit is not valid (0-25000 Rpm).";
        // Each value fails in its own way: 32.01 is just above the ramp's range, 12.5 is not an
        // integer, and 25001 is one above the threshold's bound. One bad field does not stop the
        // checks of the next.
        QTest::newRow("all three bad, in page order")
            << "JN2-a" << "SpLim10VoltBtn"
            << Texts{{"SpLimAccTxt", "32.01"}, {"SpLimRatdSpTxt", "12.5"}, {"SpLimFolowETxt", "25001"}}
            << QStringList{a1, r1, f1}
            << "Speed following error limit is not valid (0-25000 Rpm).\r\nThe value must contain \".\" as decimal "
               "symbol but no digit discrimination.\r\n(Ex: 1234.78).";
        QTest::newRow("ramp with a comma") << "JN1-a" << "SpLim10VoltBtn"
                                           << Texts{{"SpLimAccTxt", "12,5"}, {"SpLimRatdSpTxt", "3000"}}
                                           << QStringList{a1}
                                           << "Motor acceleration is not valid (0-32s).\r\nThe value must contain \".\" "
                                              "as decimal symbol.\r\n(Ex: 12.78)";
        // The motor speed field is empty in this row, and the upper bound named is then 14000 rpm.
        // At 9 V it is nine tenths of that, the 12600 rpm of the next row.
        QTest::newRow("rated speed 99") << "JN1-a" << "SpLim10VoltBtn"
                                        << Texts{{"SpLimAccTxt", "1"}, {"SpLimRatdSpTxt", "99"}} << QStringList{r3 + "14000 rpm)."}
                                        << "Rated speed is out of motor speed range (100-14000 rpm).";
        QTest::newRow("rated speed not an integer, bound at 9 V")
            << "JN1-a" << "SpLim9VoltBtn" << Texts{{"SpLimAccTxt", "1"}, {"SpLimRatdSpTxt", "1.5"}} << QStringList{r1}
            << "Rated speed is not valid.\r\nThe value must be an Integer within 100 - 12600 rpm.";
        QTest::newRow("only the threshold bad") << "JN2-a" << "SpLim10VoltBtn"
                                                << Texts{{"SpLimAccTxt", "1"}, {"SpLimRatdSpTxt", "3000"},
                                                         {"SpLimFolowETxt", "1,5"}}
                                                << QStringList{f1}
                                                << "Speed following error limit is not valid (0-25000 Rpm).\r\nThe "
                                                   "value must contain \".\" as decimal symbol but no digit "
                                                   "discrimination.\r\n(Ex: 1234.78).";
        // Beyond what "VL" holds: it would reach the drive as a negative speed limit.
        QTest::newRow("60000 rpm at 10 V") << "JN1-a" << "SpLim10VoltBtn"
                                           << Texts{{"SpLimAccTxt", "1"}, {"SpLimRatdSpTxt", "60000"}}
                                           << QStringList{kSpeedTitle + "|Rated speed is out of drive speed range (100-59999 rpm)."}
                                           << "Rated speed is out of drive speed range (100-59999 rpm).";
        // The limit follows the voltage. 48000 rpm at 8 V and 54000 rpm at 9 V both stand for
        // 60000 rpm at 10 V, which gives 32768 units, one more than a signed 16-bit word holds. At
        // 10 V, 59999 rpm still rounds to 32767.
        QTest::newRow("48000 rpm at 8 V") << "JN1-a" << "SpLim8VoltBtn"
                                          << Texts{{"SpLimAccTxt", "1"}, {"SpLimRatdSpTxt", "48000"}}
                                          << QStringList{kSpeedTitle + "|Rated speed is out of drive speed range (100-47999 rpm)."}
                                          << "Rated speed is out of drive speed range (100-47999 rpm).";
        QTest::newRow("54000 rpm at 9 V") << "JN1-a" << "SpLim9VoltBtn"
                                          << Texts{{"SpLimAccTxt", "1"}, {"SpLimRatdSpTxt", "54000"}}
                                          << QStringList{kSpeedTitle + "|Rated speed is out of drive speed range (100-53999 rpm)."}
                                          << "Rated speed is out of drive speed range (100-53999 rpm).";
    }

    void badFieldsEachShowTheirBoxAndNothingGoes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, voltage);
        QFETCH(Texts, texts);
        QFETCH(QStringList, heads);
        QFETCH(QString, lastText);

        useDrive(kind);
        ParSetupFrmOpt &w = open();
        // A motor as fast as the drive: the rated speed question does not come.
        w.MListTxt[0]->setText(texts.value("SpLimRatdSpTxt").toInt() >= 48000 ? QStringLiteral("70000") : QString());
        choose(w, voltage);
        setTexts(w, texts);
        sim->clearReceived();
        drive().ParametersModified = false;

        // The result, the empty list of writes and the unchanged flag belong together: on a
        // refusal the caller must see false and the drive must be left as it was, including the
        // fields that were good.
        QVERIFY(!w.ApplySpeedLimits());
        QCOMPARE(writes(), QStringList{});
        QCOMPARE(boxHeads(*boxes), heads);
        QCOMPARE(boxes->boxes.last().text, lastText);
        QVERIFY(!drive().ParametersModified);
    }

    // ---- encoder output ---------------------------------------------------------------------

    // By drive kind: what is written, in which order, and whether the drive programs its
    // output ("FE").
    void encoderOutputByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("programs");

        // The same full set is typed for each kind, so a row also shows which fields that kind
        // ignores. The words are hexadecimal: 1024 goes as 400, 100 as 64 and 4095 as FFF.
        const Texts all{{"ResCodJN1Txt", "1024"}, {"ResCodZPulsTxt", "2"}, {"ResCodZPWidthTxt", "100"},
                        {"ResCodZPOrgTxt", "5"},  {"ResCodDeadBandTxt", "4095"}};
        QTest::newRow("family 0") << "JN1-a" << all << "" << QStringList{"RC400", "ZN2", "ZW64", "ZP5"} << true;
        QTest::newRow("family 1") << "JN2-a" << all << "ResCodRatio3Btn" << QStringList{"DR3"} << false;
        QTest::newRow("newer family 2") << "WY1-a" << all << "ResCodRatio1Btn"
                                        << QStringList{"RC400", "DR1", "BWFFF", "ZP5"} << true;
        QTest::newRow("newer application drive") << "WY1-k" << all << "ResCodRatio0Btn"
                                                 << QStringList{"RC400", "DR0", "BWFFF", "ZP5"} << true;
        // The order is part of the check: the positioner and the GWY1-8 get "ZP" first, while the
        // newer family 2 and application drives get it last.
        QTest::newRow("newer positioner") << "WY1-pm" << all << "ResCodRatio2Btn"
                                          << QStringList{"ZP5", "RC400", "DR2", "BWFFF"} << true;
        QTest::newRow("GWY1-8") << "GWY1-8" << all << "ResCodRatio2Btn" << QStringList{"ZP5", "RC400", "DR2", "BWFFF"}
                                << true;
        QTest::newRow("older plain drive") << "WY1-a-old" << all << "ResCodRatio2Btn" << QStringList{"DR2"} << false;
        QTest::newRow("older positioner") << "WY1-p-old" << all << "" << QStringList{"ZN2", "ZP5"} << false;
        QTest::newRow("older application drive") << "WY1-k-old" << all << "" << QStringList{} << false;
    }

    void encoderOutputByKind()
    {
        QFETCH(QString, kind);
        QFETCH(Texts, texts);
        QFETCH(QString, ratio);
        QFETCH(QStringList, sent);
        QFETCH(bool, programs);

        useDrive(kind);
        ParSetupFrmOpt &w = open();
        setTexts(w, texts);
        // An empty name leaves the ratio buttons as the page set them. The rows that use it expect
        // no "DR" among the words.
        if (!ratio.isEmpty())
            choose(w, ratio);
        sim->clearReceived();
        drive().ParametersModified = false;

        QVERIFY(w.ApplyEncoderOutput());
        const QStringList started = sim->procedures().started();
        QStringList written = writes();
        if (programs) {
            QCOMPARE(started, QStringList{"FE"});
            QCOMPARE(boxes->texts(), QStringList{kSuccess});
            // The procedure runner's own words follow the page's.
            written = written.mid(0, sent.size());
        } else {
            QVERIFY(started.isEmpty());
        }
        QCOMPARE(written, sent);
        // isHidden() asks whether the label itself was hidden, so it works although this test does
        // not show the window. isVisible() would be false here in any case.
        QVERIFY(w.EOMsg1lab->isHidden());
        QVERIFY(drive().ParametersModified);
        QCOMPARE(ui->eeprom, QList<bool>{false});
    }

    // The page's fields at their bounds; one bad field and nothing is written.
    void encoderFieldsAtTheirBounds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("speedLimit");   // "VL" of the drive; 0: as it is
        QTest::addColumn<Texts>("texts");
        // The boxes expected, in order; an empty list means the page accepts the values. The
        // underscore keeps the name apart from "texts", since QFETCH declares a variable with the
        // name of its column.
        QTest::addColumn<QStringList>("texts_");

        const QString e1 = QStringLiteral("Encoder resolution is not valid.\r\nThe value must be an Integer within 0 - 4096.");
        // The highest width depends on the number of pulses and equals 32767 divided by it,
        // rounded down: 10922 for 3 pulses, and 16383 for the 2 pulses of a later row.
        const QString e4 = QStringLiteral("Zero pulse width is not valid.\r\nThe value must be an Integer within 8 - 10922.");
        const Texts f0{{"ResCodJN1Txt", "4096"}, {"ResCodZPulsTxt", "3"}, {"ResCodZPWidthTxt", "10922"},
                       {"ResCodZPOrgTxt", "32767"}};
        auto f0With = [&](const QString &field, const QString &value) {
            Texts t = f0;
            t.insert(field, value);
            return t;
        };
        QTest::newRow("family 0 at its bounds") << "JN1-a" << qint64(0) << f0 << QStringList{};
        QTest::newRow("resolution 4097") << "JN1-a" << qint64(0) << f0With("ResCodJN1Txt", "4097") << QStringList{e1};
        QTest::newRow("resolution -1") << "JN1-a" << qint64(0) << f0With("ResCodJN1Txt", "-1") << QStringList{e1};
        QTest::newRow("resolution empty") << "JN1-a" << qint64(0) << f0With("ResCodJN1Txt", "") << QStringList{e1};
        // 4294967296 is 2 to the power of 32. Cut to 32 bits it would be 0, which lies within 0 -
        // 4096, so the row makes sure that the overflow is refused.
        QTest::newRow("resolution beyond 32 bits") << "JN1-a" << qint64(0) << f0With("ResCodJN1Txt", "4294967296")
                                                   << QStringList{e1};
        QTest::newRow("width 10923 with 3 pulses") << "JN1-a" << qint64(0) << f0With("ResCodZPWidthTxt", "10923")
                                                   << QStringList{e4};
        // The width bound cannot be worked out from a bad number of pulses, so only the box for
        // the pulses is expected, and the width of 10922 is not judged.
        QTest::newRow("5 zero pulses: no width check")
            << "JN1-a" << qint64(0) << f0With("ResCodZPulsTxt", "5")
            << QStringList{"Number of zero pulses is not valid.\r\nThe value must be an Integer within 1 - 4."};
        QTest::newRow("origin shift 32768")
            << "JN1-a" << qint64(0) << f0With("ResCodZPOrgTxt", "32768")
            << QStringList{"Zero pulse origin shift is not valid.\r\nThe value must be an Integer within 0 - 32767."};
        // The 2 pulses are valid here on purpose: without them the width of 7 would not be checked
        // and its box would be missing from the list.
        QTest::newRow("every field bad, in order")
            << "JN1-a" << qint64(0)
            << Texts{{"ResCodJN1Txt", "x"}, {"ResCodZPulsTxt", "2"}, {"ResCodZPWidthTxt", "7"}, {"ResCodZPOrgTxt", "-1"}}
            << QStringList{e1,
                           "Zero pulse width is not valid.\r\nThe value must be an Integer within 8 - 16383.",
                           "Zero pulse origin shift is not valid.\r\nThe value must be an Integer within 0 - 32767."};

        const Texts f2{{"ResCodJN1Txt", "1024"}, {"ResCodZPOrgTxt", "0"}, {"ResCodDeadBandTxt", "4095"}};
        auto f2With = [&](const QString &field, const QString &value) {
            Texts t = f2;
            t.insert(field, value);
            return t;
        };
        const QString e2 = QStringLiteral("Encoder resolution is not valid.\r\nThe value must be an Integer within 512-1024.");
        // On the newer drives the highest resolution depends on the speed limit "VL" and goes in
        // powers of two. At 7000 units it is 1024, so 1024 passes and 1025 does not.
        QTest::newRow("newer family 2 at 7000: 1024") << "WY1-a" << qint64(7000) << f2 << QStringList{};
        QTest::newRow("newer family 2 at 7000: 1025") << "WY1-a" << qint64(7000) << f2With("ResCodJN1Txt", "1025")
                                                      << QStringList{e2};
        QTest::newRow("newer family 2 at 7000: 511") << "WY1-a" << qint64(7000) << f2With("ResCodJN1Txt", "511")
                                                     << QStringList{e2};
        QTest::newRow("deadband 4096")
            << "WY1-a" << qint64(7000) << f2With("ResCodDeadBandTxt", "4096")
            << QStringList{"Output encoder deadband is not valid.\r\nThe value must be an Integer within 0 - 4095."};
        // 874 and 875 are the two sides of one step: up to 16384 is accepted at 874, but at 875
        // the bound falls to 8192 and 8193 is refused.
        QTest::newRow("newer positioner at 874: 16384") << "WY1-pm" << qint64(874) << f2With("ResCodJN1Txt", "16384")
                                                        << QStringList{};
        QTest::newRow("newer positioner at 874: 16385")
            << "WY1-pm" << qint64(874) << f2With("ResCodJN1Txt", "16385")
            << QStringList{"Encoder resolution is not valid.\r\nThe value must be an Integer within 512-16384."};
        QTest::newRow("newer positioner at 875: 8193")
            << "WY1-pm" << qint64(875) << f2With("ResCodJN1Txt", "8193")
            << QStringList{"Encoder resolution is not valid.\r\nThe value must be an Integer within 512-8192."};
    }

    void encoderFieldsAtTheirBounds()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, speedLimit);
        QFETCH(Texts, texts);
        QFETCH(QStringList, texts_);

        useDrive(kind);
        // Set before open(), so that the page finds this speed limit from its first reading on.
        // The setValue result is checked because a refused value would leave the row testing the
        // wrong bound.
        if (speedLimit)
            QVERIFY(sim->setValue(QStringLiteral("VL"), speedLimit));
        ParSetupFrmOpt &w = open();
        setTexts(w, texts);
        w.ResCodRatio0Btn->setChecked(true);
        sim->clearReceived();

        const bool ok = w.ApplyEncoderOutput();
        QCOMPARE(ok, texts_.isEmpty());
        QStringList shown = boxes->texts();
        if (ok) {
            QCOMPARE(shown, QStringList{kSuccess});
        } else {
            QCOMPARE(shown, texts_);
            QCOMPARE(writes(), QStringList{});
            for (const MsgBoxRecord &r : boxes->boxes) {
                QCOMPARE(r.title, kEncoderTitle);
                QCOMPARE(r.icon, MsgIcon::Critical);
            }
        }
        // The label of the width field names the same bound as the box, so it has to follow the
        // number of pulses typed: 3 pulses give 10922.
        if (kind == QLatin1String("JN1-a") && texts.value("ResCodZPulsTxt") == QLatin1String("3"))
            QCOMPARE(w.ResCodZPWidthLab->text(), QStringLiteral("Zero pulse width (8-10922)"));
    }

    // A failed programming: the words are in the drive, the result is false, the
    // parameters count as changed.
    void failedProgrammingKeepsTheWritesAndFails()
    {
        useDrive(QStringLiteral("WY1-a"));
        ParSetupFrmOpt &w = open();
        setTexts(w, {{"ResCodJN1Txt", "2048"}, {"ResCodZPOrgTxt", "3"}, {"ResCodDeadBandTxt", "10"}});
        w.ResCodRatio1Btn->setChecked(true);
        sim::ProcedureBehaviour failing;
        failing.durationMs = 0;
        failing.failed = true;
        // Replaces the zero duration set in init() for "FE" only, so the duration is given again
        // in the behaviour.
        sim->procedures().setBehaviour(QStringLiteral("FE"), failing);
        sim->clearReceived();
        drive().ParametersModified = false;

        QVERIFY(!w.ApplyEncoderOutput());
        // The parentheses keep the commas inside the braces from being taken as further arguments
        // of the QCOMPARE macro. Only the first four words are compared, as the procedure may add
        // its own after them. 2048 goes as 800 and 10 as A.
        QCOMPARE(writes().mid(0, 4), (QStringList{"RC800", "DR1", "BWA", "ZP3"}));
        QCOMPARE(sim->value(QStringLiteral("RC")), 2048);
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().text, QStringLiteral("Encoder programmation error."));
        QCOMPARE(boxes->boxes.first().title, QStringLiteral("Velastro  -  Procedure Execution"));
        QVERIFY(drive().ParametersModified);
        QVERIFY(w.EOMsg1lab->isHidden());
    }

    // The message in red shows while the drive programs its output.
    void programmingMessageShowsWhileTheProcedureRuns()
    {
        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        // isVisible() is true only if the parents are shown too, so the encoder tab (index 4) must
        // be the current one and the window open before the label can be checked.
        w.ParSetupSSTab->setCurrentIndex(4);
        w.show();
        setTexts(w, {{"ResCodJN1Txt", "1024"}, {"ResCodZPulsTxt", "1"}, {"ResCodZPWidthTxt", "8"}, {"ResCodZPOrgTxt", "0"}});
        bool shownDuringRun = false;
        // The procedure takes no time here, so the success box is the moment at which the test can
        // look: the message must still be there while that box is open, and gone once
        // ApplyEncoderOutput() returns. The lambda refers to local variables and must not be
        // called after this test ends.
        boxes->whileOpen = [&](const MsgBoxRecord &) { shownDuringRun = w.EOMsg1lab->isVisible(); };

        QVERIFY(w.ApplyEncoderOutput());
        QCOMPARE(boxes->texts(), QStringList{kSuccess});
        QVERIFY(shownDuringRun);
        QVERIFY(w.EOMsg1lab->isHidden());
    }

    // No ratio button chosen: "DR" is left as the drive holds it.
    void noRatioChosenWritesNoRatio()
    {
        useDrive(QStringLiteral("JN2-a"));
        ParSetupFrmOpt &w = open();
        for (QRadioButton *b : {w.ResCodRatio0Btn, w.ResCodRatio1Btn, w.ResCodRatio2Btn, w.ResCodRatio3Btn}) {
            // Qt does not let the checked button of an exclusive group be unchecked, so the
            // exclusion is lifted for the change and put back after it.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        sim->clearReceived();
        QVERIFY(w.ApplyEncoderOutput());
        QCOMPARE(writes(), QStringList{});
        QVERIFY(drive().ParametersModified);
    }

    // ---- Ok ---------------------------------------------------------------------------------

    // Ok on the two pages: a success re-reads the page and returns to the first tab; a
    // refusal stays without re-reading.
    void okOnTheSpeedAndEncoderPages_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<int>("tabAfter");
        QTest::addColumn<QStringList>("boxTexts");

        QTest::newRow("speed limit sent") << 3 << Texts{{"SpLimAccTxt", "1"}, {"SpLimRatdSpTxt", "3000"}} << 0
                                          << QStringList{};
        // The full text is compared: a number out of range, such as 40, gives this one line,
        // without the hint on the decimal symbol that "12,5" gets.
        QTest::newRow("speed limit refused") << 3 << Texts{{"SpLimAccTxt", "40"}, {"SpLimRatdSpTxt", "3000"}} << 3
                                             << QStringList{"Motor acceleration is not valid (0-32s)."};
        // Only the resolution is typed. The other encoder fields keep what the page read from the
        // simulated drive, and these values must be valid for the row to pass.
        QTest::newRow("encoder output programmed") << 4 << Texts{{"ResCodJN1Txt", "2048"}} << 0 << QStringList{kSuccess};
        QTest::newRow("encoder output refused")
            << 4 << Texts{{"ResCodJN1Txt", "8192"}} << 4
            << QStringList{"Encoder resolution is not valid.\r\nThe value must be an Integer within 0 - 4096."};
    }

    void okOnTheSpeedAndEncoderPages()
    {
        QFETCH(int, tab);
        QFETCH(Texts, texts);
        QFETCH(int, tabAfter);
        QFETCH(QStringList, boxTexts);

        useDrive(QStringLiteral("JN1-a"));
        ParSetupFrmOpt &w = open();
        w.ParSetupSSTab->setCurrentIndex(tab);
        w.SpLim10VoltBtn->setChecked(true);
        setTexts(w, texts);
        sim->clearReceived();
        // click() does nothing on a disabled button, so Ok is enabled by hand and the test does
        // not depend on when the page does so itself.
        w.ParSetApplyCmd->setEnabled(true);
        w.ParSetApplyCmd->click();

        QCOMPARE(w.ParSetupSSTab->currentIndex(), tabAfter);
        QCOMPARE(boxes->texts(), boxTexts);
        const QStringList reads = readsOf(sim->commands());
        // One word stands for the reading of each page. "ID" would not do for the speed page,
        // since ApplySpeedLimits() reads it even when the page is not read again.
        const QString pageRead = tab == 3 ? QStringLiteral("TL") : QStringLiteral("ZW");
        QCOMPARE(reads.contains(pageRead), tabAfter == 0);
        // 3000 rpm is sent as 1638 units, which is 2999.3 rpm. After the page is read again the
        // field must still show the 3000 that was typed.
        if (tabAfter == 0 && tab == 3)
            QCOMPARE(w.SpLimRatdSpTxt->text(), QStringLiteral("3000"));
    }
};

// The class is local to this source, so the test runner gets it through this function as a plain
// QObject. It has no parent, and the caller has to delete it.
QObject *makeSpeedEncoderTests() { return new TstSpeedEncoder; }

#include "tst_speedencoder.moc"
