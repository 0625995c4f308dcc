// The entry of a user motor and the motor page's advanced functions against the simulated
// drives: the field checks, the uniqueness check, the record built from the window, the
// appending of a new motor, the views of the list and the auto-phasing procedure.
#include "SetupTestSupport.h"

#include "motors/MotorFiles.h"
#include "motors/UserMotorFile.h"

#include <QFile>
#include <QStandardPaths>
#include <QTableWidget>

using namespace quorra;
using namespace quorra::test;

namespace {

const QString kBr = QStringLiteral("\r\n");
const QString kMotorSetup = QStringLiteral("Velastro  -  Motor Setup");
const QString kAutophasing = QStringLiteral("Velastro  -  Auto-phasing Procedure");
const QString kRun = QStringLiteral("Run Auto-phasing procedure ?");
const QString kSafety = QStringLiteral("Check that the motor is decoupled from the load.\r\n"
                                       "Check for free motor shaft.\r\n"
                                       "Check that motor movement is not dangerous for the operator.");
const QString kSuccess = QStringLiteral("Procedure successfully executed.");
// Starts with its own line break because tests append it straight to a duplicate message. It is
// expected when the user-motor list is closed; with the list open the message stands without it.
const QString kSeeList = QStringLiteral("\r\nDo you want to see the user motors list ?");

// Builds a record as it lies in the file. The identifier is the base plus the number, so with the
// base of 1536 that later tests expect, number 5 is stored as 1541. Makers are passed with the
// leading "U" that the program puts before a typed maker: "Acme" typed in the window is compared
// with, and stored as, "UAcme". Fields not set here keep the defaults of UserMotorRecord.
UserMotorRecord stored(int number, const QString &maker, const QString &model)
{
    UserMotorRecord u;
    u.Identifier = UserMotorRecord::IdentifierBase + number;
    u.Maker = fixedWidthText(maker, UserMotorRecord::MakerWidth);
    u.Model = fixedWidthText(model, UserMotorRecord::ModelWidth);
    u.PolePairs = 4;
    u.PhaseOrder = 21845;
    u.SensorCode = -1;
    u.MaxSpeed = 3000;
    return u;
}

// Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so exclusivity is
// lifted for the moment of the change. It is put back afterwards so that a later setChecked(true)
// on one button clears the other again.
void uncheckBoth(QRadioButton *a, QRadioButton *b)
{
    for (QRadioButton *r : {a, b}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

} // namespace

// Each test prepares the motor file and the drive's words first, opens the window through one of
// the helpers, and then acts on it. The order matters: the window takes its list and values when
// it opens, and the helpers then empty the recorded boxes, so what a test compares comes from its
// own action. Answers to questions are queued in boxes->answers before the action that asks them.
// Results are read from the window, from the commands the simulator received, and from the motor
// file.
class TstNewMotor : public SetupFixture {
    Q_OBJECT

    void choose(ParSetupFrmOpt &w, const QString &key)
    {
        // Entries are found by key rather than by position, since the list's content depends on
        // the drive and on the view that is open.
        const int index = keysOf(w.SMAdvFctImgC).indexOf(key);
        // A failed check returns from this helper but not from the test that called it; the
        // message therefore names the missing key and lists those present.
        QVERIFY2(index >= 0, qPrintable(key + u' ' + keysOf(w.SMAdvFctImgC).join(u',')));
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user. The
        // signal is emitted by hand so that the program reacts as it would to a click.
        w.SMAdvFctImgC->setCurrentIndex(index);
        emit w.SMAdvFctImgC->activated(index);
    }

    // Fields of a motor that passes every check; the identifier field shown.
    void typeMotor(ParSetupFrmOpt &w, const QString &identifier, const QString &maker, const QString &model)
    {
        // Fields 0 to 6 in order: maximum speed, rated speed, peak current, stall current, torque
        // constant, inertia, inductance. The values also satisfy the checks between fields: 800 is
        // not above 20000 and 5.0 is not above 10.0. A test that lowers a maximum must therefore
        // look at its partner too.
        const QStringList values = {"20000", "800", "10.0", "5.0", "0.5", "0.2", "2.5"};
        for (int i = 0; i < values.size(); ++i)
            w.MListTxt[i]->setText(values[i]);
        w.MListTxt[7]->setVisible(true);
        w.MListTxt[7]->setText(identifier);
        w.MListTxt[8]->setText(maker);
        w.MListTxt[9]->setText(model);
    }

    ParSetupFrmOpt &openOnline(const QString &kind, const Words &words = {})
    {
        // The drive is chosen and its words are set before the window opens, so that the window's
        // first reading already finds them.
        useDrive(kind, words);
        ParSetupFrmOpt &w = open();
        w.ParSetupSSTab->setCurrentIndex(1);
        // Opening the window and changing the page may cause traffic and messages of their own.
        // Both records are emptied here, so tests can compare complete lists of commands and
        // boxes.
        sim->clearReceived();
        boxes->clear();
        return w;
    }

    ParSetupFrmOpt &openEditor(const QList<UserMotorRecord> &motors)
    {
        // Record numbers start at 1, so the motor at list index 0 goes into record 1. The file has
        // to be written before the window opens, or the motor list would lack these entries.
        for (int i = 0; i < motors.size(); ++i)
            writeUserMotor(i + 1, motors[i]);
        // Both flags are dropped before opening, so that the window starts in its mode without a
        // drive.
        drive().DriveConnected = false;
        drive().DriveOnline = false;
        ParSetupFrmOpt &w = open();
        w.ParSetupSSTab->setCurrentIndex(1);
        boxes->clear();
        return w;
    }

    // Software control, power stage off, ENABLE active, procedures that end at once.
    ParSetupFrmOpt &openForAutophasing(const QString &kind, const Words &words = {})
    {
        ParSetupFrmOpt &w = openOnline(kind, words);
        sim->setEnableInput(true);
        // With no duration the simulated procedure is finished at once, and the test need not wait
        // for it.
        sim->procedures().setAllDurationsMs(0);
        // Bit 6 of "SS" is set and bit 7 cleared while the other bits stay as the simulator has
        // them: 0x80 becomes 0x40, and 0x81 becomes 0x41. Left set, bit 7 would make the program
        // ask to take over control, and the box lists expected by the tests would no longer match.
        sim->setValue(QStringLiteral("SS"), (sim->value(QStringLiteral("SS")) | 0x40) & ~0x80);
        return w;
    }

private slots:
    // Switches Qt's standard locations to their test folders before the first test, so that motor
    // files written there do not mix with the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // ---- the identification fields ---------------------------------------------------

    void fieldsAreChecked_data()
    {
        // Each edit replaces one of the valid values from typeMotor; the number before the equals
        // sign is the index in MListTxt.
        QTest::addColumn<QStringList>("edits");   // "field=text"
        QTest::addColumn<QString>("message");     // "" accepted
        const QString decimal = QStringLiteral(
            "The value must contain \".\" as decimal symbol but no digit discrimination.");
        QTest::newRow("all valid") << QStringList{} << "";
        QTest::newRow("identifier empty") << QStringList{"7="} << "Please enter motor identifier (0-511).";
        QTest::newRow("identifier 512") << QStringList{"7=512"}
                                        << "Motor identifier is not valid.\r\nThe value must be an Integer within 0 - 511.";
        QTest::newRow("maximum speed 0") << QStringList{"0=0"} << "Please enter motor maximum speed (> 100 rpm).";
        // The rated speed is lowered together with the maximum, so the row differs from a valid
        // motor by the lower limit alone and not also by a rated speed of 800 above a maximum of
        // 99.
        QTest::newRow("maximum speed 99")
            << QStringList{"0=99", "1=99"}
            << "Motor maximum speed is not valid.\r\nThe value must be an Integer higher than 100 rpm.";
        // The boundary case: 100 is accepted where 99 is refused, and a rated speed equal to the
        // maximum is accepted as well.
        QTest::newRow("speeds 100") << QStringList{"0=100", "1=100"} << "";
        QTest::newRow("rated 0") << QStringList{"1=0"} << "Please enter motor rated speed (> 100 rpm).";
        QTest::newRow("rated above maximum") << QStringList{"1=20001"}
                                             << "Motor rated speed must be lower than motor maximum speed.";
        // A zero counts as a value not yet entered, whichever way it is written, and gets the
        // "Please enter" text. A negative number, as in the row with -3, gets the text about an
        // invalid value.
        QTest::newRow("peak 0.0") << QStringList{"2=0.0"} << "Please enter motor max. current.";
        QTest::newRow("peak 0") << QStringList{"2=0"} << "Please enter motor max. current.";
        QTest::newRow("peak negative") << QStringList{"2=-3"}
                                       << "Motor max. current is not valid (> 0).\r\n" + decimal + "\r\n(Ex: 31.78).";
        QTest::newRow("stall 0.0") << QStringList{"3=0.0"} << "Please enter motor stall current.";
        QTest::newRow("stall 0") << QStringList{"3=0"} << "Please enter motor stall current.";
        QTest::newRow("stall above peak") << QStringList{"3=10.5"}
                                          << "Motor stall current must be lower than motor max. current.";
        QTest::newRow("stall equal to peak") << QStringList{"3=10.0"} << "";
        QTest::newRow("torque 0.00") << QStringList{"4=0.00"} << "Please enter motor torque constant.";
        // The trailing letter makes the whole text invalid; the readable 0.5 before it is not
        // taken.
        QTest::newRow("torque 0.5x") << QStringList{"4=0.5x"}
                                    << "Motor torque constant is not valid (> 0).\r\n" + decimal + "\r\n(Ex: 0.78).";
        QTest::newRow("inertia 0") << QStringList{"5=0"} << "Please enter motor inertia.";
        QTest::newRow("inductance 0.00") << QStringList{"6=0.00"} << "Please enter motor inductance.";
        QTest::newRow("model empty") << QStringList{"9="} << "Please enter motor type.";
    }

    void fieldsAreChecked()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, message);
        ParSetupFrmOpt &w = openOnline("JN1-a");
        typeMotor(w, "5", "Acme", "R-90");
        // Everything after the first equals sign is the new text, so "7=" empties field 7 and
        // "2=-3" puts -3 into field 2.
        for (const QString &e : edits)
            w.MListTxt[e.section(u'=', 0, 0).toInt()]->setText(e.section(u'=', 1));
        bool alsoPage = false;
        QCOMPARE(w.ValidateNewMotorFields(alsoPage), message.isEmpty());
        // Exactly one box is expected even where an edit upsets two checks. With a maximum speed
        // of 0 the rated speed of 800 is also too high, but the check stops at the first fault it
        // meets.
        QCOMPARE(boxes->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(boxes->boxes[0].icon, MsgIcon::Exclamation);
            QCOMPARE(boxes->boxes[0].title, QStringLiteral("Tormeda"));
        }
        // Checking the fields must not cause any traffic with the drive.
        QCOMPARE(sim->commands(), QStringList{});
    }

    void familyTwoMotorNeedsItsTemperatureSensorType()
    {
        ParSetupFrmOpt &w = openOnline("WY1-a");
        typeMotor(w, "5", "Acme", "R-90");
        // Item 7 is the state in which the identification of a new motor is open, the same one
        // that choosing "AddNewMotor" leads to.
        w.state().SMSelectedItem = 7;
        // One of the two buttons may be checked after opening, and then the question about the
        // sensor type would not come up.
        uncheckBoth(w.SMCTNBtn, w.SMCTPBtn);
        bool alsoPage = false;
        QVERIFY(!w.ValidateNewMotorFields(alsoPage));
        QCOMPARE(boxes->texts(), QStringList{"Please select motor T° sensor type."});
        w.SMCTPBtn->setChecked(true);
        sim->clearReceived();
        QVERIFY(w.ValidateNewMotorFields(alsoPage));
    }

    // ---- uniqueness --------------------------------------------------------------------

    void duplicatesAreFound_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("modifying");
        QTest::addColumn<QString>("message");
        // One match is enough: identifier 5 is taken, though maker and model differ from the
        // stored motor.
        QTest::newRow("same identifier") << "5" << "Other" << "X-1" << false
                                         << "Motor Identifier is already used, change it before continuing.";
        QTest::newRow("same maker and model")
            << "6" << "Acme" << "R-90" << false
            << "Acme R-90\" motor reference is already used. Please, change it before continuing.";
        // Maker and model are compared with regard to letter case, so "acme r-90" passes beside
        // "UAcme R-90".
        QTest::newRow("another letter case") << "6" << "acme" << "r-90" << false << "";
        // A motor being modified must not collide with its own record, although identifier, maker
        // and model are all the same.
        QTest::newRow("the motor modified") << "5" << "Acme" << "R-90" << true << "";
    }

    void duplicatesAreFound()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, maker);
        QFETCH(QString, model);
        QFETCH(bool, modifying);
        QFETCH(QString, message);
        // The motor that matters is the second record, so the search has to go past the first one,
        // and a modified motor has to be told apart by the selection rather than by being first.
        ParSetupFrmOpt &w = openEditor({stored(2, "UBeta", "B-2"), stored(5, "UAcme", "R-90")});
        w.SMMListCmbL->setCurrentIndex(w.SMMListCmbL->findText("UAcme R-90"));
        boxes->clear();
        // Item 5 together with isNew false stands for modifying the motor selected above; item 4
        // with isNew true stands for adding one.
        w.state().SMSelectedItem = modifying ? 5 : 4;
        typeMotor(w, identifier, maker, model);
        // "No" declines the offer to show the user-motor list, so the test ends without opening
        // another window.
        boxes->answers << MsgNo;
        bool isNew = !modifying;
        QCOMPARE(w.CheckUserMotorUnique(isNew), message.isEmpty());
        if (message.isEmpty()) {
            // No question is expected for an accepted motor, so the queued answer is taken back
            // rather than left over.
            boxes->answers.clear();
            QCOMPARE(boxes->boxes.size(), 0);
            return;
        }
        QCOMPARE(boxes->texts(), QStringList{message + kSeeList});
        QCOMPARE(boxes->boxes[0].title, kMotorSetup);
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Critical);
        QCOMPARE(boxes->boxes[0].buttons, MsgButtons::YesNo);
    }

    // With the user-motor list open the box only says so and brings the list forward.
    void duplicateWithTheListOpenAsksNothing()
    {
        ParSetupFrmOpt &w = openEditor({stored(5, "UAcme", "R-90")});
        // The list must be loaded and visible before the check runs, since its visibility decides
        // between a question and a plain message. No answer is queued here because the box has
        // just an OK button.
        UMListShow::instance().UMListShowInit();
        UMListShow::instance().show();
        w.state().SMSelectedItem = 4;
        typeMotor(w, "5", "Other", "X-1");
        bool isNew = true;
        QVERIFY(!w.CheckUserMotorUnique(isNew));
        QCOMPARE(boxes->texts(), QStringList{"Motor Identifier is already used, change it before continuing."});
        QCOMPARE(boxes->boxes[0].buttons, MsgButtons::Ok);
    }

    // ---- the record and its file -------------------------------------------------------

    // The next record number comes from the file's length: a cut last record is written over.
    void newRecordFollowsTheFileLength_data()
    {
        QTest::addColumn<int>("bytes");   // -1 no file
        QTest::addColumn<int>("record");
        QTest::newRow("no file") << -1 << 1;
        // Two whole records take 222 bytes, so 8 stray bytes follow them. 230 holds two complete
        // records of 111 bytes, and the new one becomes record 3. It starts at byte 222, covers
        // the 8 bytes and ends at 333; appended at the very end it would have made 341 and been
        // unreadable as a record.
        QTest::newRow("230 bytes") << 230 << 3;
    }

    void newRecordFollowsTheFileLength()
    {
        QFETCH(int, bytes);
        QFETCH(int, record);
        if (bytes >= 0) {
            writeUserMotor(1, stored(1, "UAlpha", "A-1"));
            writeUserMotor(2, stored(2, "UBeta", "B-2"));
            // The file object lives in this block, so it is closed and its bytes are on disk
            // before the window reads the file.
            QFile f(userMotorFilePath());
            QVERIFY(f.open(QIODevice::Append));
            f.write(QByteArray(bytes - 222, 'x'));
        }
        // 0x4000 is bit 14, just above the 14 bits that hold the identifier: the drive starts with
        // no motor, but with a bit that must survive the write.
        ParSetupFrmOpt &w = openOnline("JN2-a", {{"ID", 0x4000}});
        typeMotor(w, "9", "Acme", "R-90");
        QVERIFY2(w.AddUserMotor(), qPrintable(boxes->texts().join(u'|')));
        QCOMPARE(boxes->texts(), QStringList{"UAcme R-90 motor successfully added to the motor list."});
        QCOMPARE(QFileInfo(userMotorFilePath()).size(), qint64(record * UserMotorRecord::RecordSize));
        UserMotorRecord written;
        QCOMPARE(readUserMotor(record, &written), MotorFileStatus::Ok);
        QCOMPARE(written.Identifier, 1536 + 9);
        QCOMPARE(w.SMMListCmbL->currentText(), QStringLiteral("UAcme R-90"));
        // Each entry of the motor list carries its record number as item data, so the new entry
        // has to point to the record just written.
        QCOMPARE(w.SMMListCmbL->currentData().toInt(), record);
    }

    // The new motor becomes the drive's: its identifier in the low 14 bits of "ID".
    void addedMotorIsTheDrivesMotor_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<qint32>("stored");
        QTest::addColumn<QString>("write");
        // 1541 is hexadecimal 605, and joined with the kept bit 0x4000 it gives 4605. The next two
        // rows are the ends of the range: 0 gives 1536, or 600, and 511 gives 2047, or 7FF.
        QTest::newRow("5") << "5" << 1541 << "ID4605";
        QTest::newRow("0") << "0" << 1536 << "ID4600";
        QTest::newRow("511") << "511" << 2047 << "ID47FF";
    }

    void addedMotorIsTheDrivesMotor()
    {
        QFETCH(QString, identifier);
        // This local variable hides the helper function of the same name, so stored(...) cannot be
        // called inside this test.
        QFETCH(qint32, stored);
        QFETCH(QString, write);
        ParSetupFrmOpt &w = openOnline("JN2-a", {{"ID", 0x4000}});
        typeMotor(w, identifier, "Acme", "R-90");
        w.MParamGPoleTxt->setText("3");
        w.MParamGFOrder1Opt->setChecked(true);
        // The recorded calls and the modified flag are cleared just before the motor is added, so
        // that what is checked below can come from AddUserMotor alone.
        ui->eeprom.clear();
        drive().ParametersModified = false;
        QVERIFY(w.AddUserMotor());

        // The identifier is the single value written to the drive; the other typed values go to
        // the file.
        QCOMPARE(writesOf(sim->commands()), QStringList{write});
        // The identifier is placed in the low bits and bit 14 is still set afterwards.
        QCOMPARE(sim->value(QStringLiteral("ID")), 0x4000 | stored);
        UserMotorRecord r;
        QCOMPARE(readUserMotor(1, &r), MotorFileStatus::Ok);
        QCOMPARE(r.Identifier, stored);
        // Text fields have a fixed width in the record, so the expected maker is brought to 10
        // characters before it is compared.
        QCOMPARE(r.Maker, fixedWidthText("UAcme", 10));
        QCOMPARE(r.PolePairs, 3);
        // 43690 is hexadecimal AAAA and belongs to the first phase-order option, shown as 120° in
        // the summary. The helper's 21845, hexadecimal 5555, is its bitwise counterpart.
        QCOMPARE(r.PhaseOrder, 43690);
        QCOMPARE(r.MaxSpeed, 20000);
        QCOMPARE(r.RatedSpeed, 800);
        QCOMPARE(r.PeakCurrent, 10.0f);
        QCOMPARE(r.StallCurrent, 5.0f);
        QCOMPARE(r.Inductance, 2.5f);
        // Family 1: no current-loop factors.
        QCOMPARE((QList<float>{r.KZ1Factor, r.KZ2Factor, r.KY1Factor, r.KY2Factor}), (QList<float>{0, 0, 0, 0}));
        QCOMPARE(w.GISMMotorIdLab->text(), QStringLiteral("UAcme R-90"));
        QCOMPARE(w.GISMFOrderTLab->text(), QStringLiteral("120°"));
        QCOMPARE(w.state().SMSelectedMotor, qint16(w.SMMListCmbL->currentIndex()));
        QCOMPARE(w.state().IdMotorfromVar, quint8(2));
        QVERIFY(drive().ParametersModified);
        QCOMPARE(ui->eeprom, QList<bool>{false});
        QCOMPARE(boxes->texts(), QStringList{"UAcme R-90 motor successfully added to the motor list."});
        QCOMPARE(boxes->boxes[0].title, kMotorSetup);
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Information);
    }

    // A refusal has to leave all three places untouched: no write to the drive, a file that still
    // holds one record, and a motor list of the same length.
    void duplicateIsNotAdded()
    {
        writeUserMotor(1, stored(9, "UOther", "X-1"));
        ParSetupFrmOpt &w = openOnline("JN2-a", {{"ID", 0x4000}});
        const int entries = w.SMMListCmbL->count();
        typeMotor(w, "9", "Acme", "R-90");
        boxes->answers << MsgNo;
        QVERIFY(!w.AddUserMotor());
        QCOMPARE(boxes->texts(), QStringList{"Motor Identifier is already used, change it before continuing." + kSeeList});
        QCOMPARE(writesOf(sim->commands()), QStringList{});
        QCOMPARE(QFileInfo(userMotorFilePath()).size(), qint64(UserMotorRecord::RecordSize));
        QCOMPARE(w.SMMListCmbL->count(), entries);
    }

    // Family 2: the gains typed over inductance × rating; the standard factors without a rating.
    void familyTwoFactors_data()
    {
        QTest::addColumn<float>("rating");
        QTest::addColumn<QString>("proportional");
        QTest::addColumn<QString>("integral");
        QTest::addColumn<QList<float>>("factors");
        // The proportional gain 475 over 2.5 × 10 gives 19 and the integral gain 900 over 25 gives
        // 36. These equal the standard factors, so this row alone could not show that the typed
        // gains are used; the next one does, with 250 / 25 = 10 and 500 / 25 = 20.
        QTest::newRow("10 A") << 10.0f << "475" << "900" << QList<float>{19, 19, 36, 36};
        QTest::newRow("10 A, other gains") << 10.0f << "250" << "500" << QList<float>{10, 10, 20, 20};
        // With a rating of 0 the divisor would be 0, so the standard factors are expected whatever
        // gains are typed.
        QTest::newRow("no rating") << 0.0f << "250" << "500" << QList<float>{19, 19, 36, 36};
    }

    void familyTwoFactors()
    {
        QFETCH(float, rating);
        QFETCH(QString, proportional);
        QFETCH(QString, integral);
        QFETCH(QList<float>, factors);
        ParSetupFrmOpt &w = openOnline("WY1-a");
        w.state().IRating = rating;
        drive().URating = 1;
        typeMotor(w, "5", "Acme", "R-90");
        // The gains of both axes are set alike, because the first and second factor of each pair
        // are expected to be equal.
        w.MPCLoopIDPTxt->setText(proportional);
        w.MPCLoopIQPTxt->setText(proportional);
        w.MPCLoopIDITxt->setText(integral);
        w.MPCLoopIQITxt->setText(integral);
        UserMotorRecord r;
        w.BuildUserMotorRecord(r);
        QCOMPARE((QList<float>{r.KZ1Factor, r.KZ2Factor, r.KY1Factor, r.KY2Factor}), factors);
        QCOMPARE(r.Identifier, 1541);
        // Building the record reads the window alone; even with a drive connected it sends
        // nothing.
        QCOMPARE(sim->commands(), QStringList{});
    }

    // Without a drive: a resolver keeps its offset in degrees; an encoder word above the
    // signed 16-bit range keeps its low 16 bits.
    void recordWithoutADrive_data()
    {
        QTest::addColumn<qint32>("ca");
        QTest::addColumn<qint16>("code");
        QTest::addColumn<float>("offset");
        QTest::newRow("resolver") << -1 << qint16(-1) << 90.0f;
        // 0x8010 is 32784. Kept as a signed 16-bit number it becomes 32784 - 65536 = -32752. The
        // offset is 0 although 90 is typed below, since the offset in degrees is stored for a
        // resolver.
        QTest::newRow("stepper emulation") << 0x8010 << qint16(-32752) << 0.0f;
    }

    void recordWithoutADrive()
    {
        QFETCH(qint32, ca);
        QFETCH(qint16, code);
        QFETCH(float, offset);
        ParSetupFrmOpt &w = openEditor({});
        // The sensor code comes from this stored parameter because there is no drive to ask.
        drive().ParamCA = ca;
        typeMotor(w, "5", "Acme", "R-90");
        w.MPFBResOffsTxt->setText("90");
        w.MPFBResolTxt->setText(ca == -1 ? "0" : "2048");
        w.SMMPCTPBtn->setChecked(true);
        UserMotorRecord r;
        w.BuildUserMotorRecord(r);
        QCOMPARE(r.SensorCode, code);
        QCOMPARE(r.SensorOffset, offset);
        QCOMPARE(r.Resolution, ca == -1 ? 0 : 2048);
        QCOMPARE(r.ThermalSensor, qint16(4096));
        // Without a drive the record gets the standard factors too.
        QCOMPARE((QList<float>{r.KZ1Factor, r.KZ2Factor, r.KY1Factor, r.KY2Factor}), (QList<float>{19, 19, 36, 36}));
    }

    // The motor the wizard set up leaves the list's entries once it is stored.
    void storedNewMotorLeavesTheAdvancedFunctions()
    {
        ParSetupFrmOpt &w = openOnline("JN2-a", {{"ID", 0x4000}});
        // The entry is inserted by hand in place of a full wizard run. The count of 4 set below
        // includes it, which is why both the list and the count must come down to 3.
        w.SMAdvFctImgC->insertItem(0, "Add new motor in user motors list", "AddNewMotor");
        w.state().SMAdvFctBaseCount = 4;
        w.state().MoteurNonSauve = true;
        typeMotor(w, "9", "Acme", "R-90");
        QVERIFY(w.AddUserMotor());
        boxes->clear();
        QVERIFY(!keysOf(w.SMAdvFctImgC).contains(QStringLiteral("AddNewMotor")));
        QCOMPARE(w.SMAdvFctImgC->count(), 3);
        QCOMPARE(w.state().SMAdvFctBaseCount, quint8(3));
        QVERIFY(!w.state().MoteurNonSauve);
        QCOMPARE(w.SMAdvFctImgC->placeholderText(), QStringLiteral("Advanced functions"));
    }

    // ---- the advanced functions --------------------------------------------------------

    void calculationViewAddsReturnOnce()
    {
        ParSetupFrmOpt &w = openOnline("WY1-a");
        const int base = w.SMAdvFctImgC->count();
        // The same view is chosen twice in a row: the second choice must find the "Return" entry
        // already there and not insert another.
        choose(w, "CLoopAdj");
        choose(w, "CLoopAdj");
        QCOMPARE(keysOf(w.SMAdvFctImgC).count(QStringLiteral("Return")), 1);
        QCOMPARE(w.SMAdvFctImgC->count(), base + 1);
        // The list still names the chosen view although a further entry has been put into it,
        // which shifts the positions.
        QCOMPARE(w.SMAdvFctImgC->currentText(), QStringLiteral("Current loop adjustment"));
        QVERIFY(!w.CurrntLoopFrm->isHidden());
        QVERIFY(w.MParamFrm->isHidden());
        QCOMPARE(w.state().SMSelectedItem, quint8(1));
        // A calculation view has nothing to apply, so OK stays disabled while it is open.
        QVERIFY(!w.ParSetApplyCmd->isEnabled());

        choose(w, "Return");
        QCOMPARE(w.SMAdvFctImgC->count(), base);
        QCOMPARE(w.state().SMSelectedItem, quint8(3));
        QVERIFY(w.CurrntLoopFrm->isHidden());
        QVERIFY(!w.MParamFrm->isHidden());
        // No entry remains selected after the return, and the list shows its placeholder text
        // again.
        QCOMPARE(w.SMAdvFctImgC->currentIndex(), -1);
        QCOMPARE(sim->commands(), QStringList{});
    }

    void userMotorListWithAViewOpenKeepsTheView()
    {
        writeUserMotor(1, stored(5, "UAcme", "R-90"));
        ParSetupFrmOpt &w = openOnline("JN1-a");
        // Opening a view first is the point of the test: showing the motor list must neither close
        // the phase-lead frame nor change the selected item, and the function list goes back to
        // its "Return" entry.
        choose(w, "CFLeadC");
        choose(w, "MUListShow");
        QCOMPARE(w.SMAdvFctImgC->currentText(), QStringLiteral("Back to advanced functions"));
        QCOMPARE(w.state().SMSelectedItem, quint8(2));
        QVERIFY(!w.CFLeadFrm->isHidden());
        QVERIFY(UMListShow::ifLoaded() && UMListShow::ifLoaded()->isVisible());
        QCOMPARE(UMListShow::instance().findChild<QTableWidget *>()->rowCount(), 1);
    }

    void autophasingOnFamilyTwoNeedsEqualGains()
    {
        ParSetupFrmOpt &w = openForAutophasing("WY1-a");
        // The proportional gains differ, 100 against 120, while the integral gains agree: one
        // unequal pair is enough to stop the procedure.
        w.MPCLoopIDPTxt->setText("100");
        w.MPCLoopIQPTxt->setText("120");
        w.MPCLoopIDITxt->setText("200");
        w.MPCLoopIQITxt->setText("200");
        // One answer suffices, since the first box is a question and the second just reports the
        // error.
        boxes->answers << MsgOk;
        choose(w, "Autophasing");
        QCOMPARE(boxes->texts(), (QStringList{kRun, "IQ and ID gain values must be equal for the Auto-phasing procedure"}));
        QCOMPARE(boxes->boxes[1].icon, MsgIcon::Critical);
        // The gains are compared before anything is sent, so the drive keeps its values and no
        // procedure starts.
        QCOMPARE(writesOf(sim->commands()), QStringList{});
        QVERIFY(sim->procedures().started().isEmpty());
    }

    void autophasingStopsOnABadResolution()
    {
        ParSetupFrmOpt &w = openForAutophasing("WY1-k");
        // Equal gains for both axes let the procedure pass the check on gains and get as far as
        // the encoder values.
        for (QLineEdit *e : {w.MPCLoopIDPTxt, w.MPCLoopIQPTxt})
            e->setText("300");
        for (QLineEdit *e : {w.MPCLoopIDITxt, w.MPCLoopIQITxt})
            e->setText("600");
        w.MPFBZeroMarkPTxt->setText("4");
        // 10 is below the lower limit of 16, while the number entered for the zero mark is
        // accepted.
        w.MPFBResolTxt->setText("10");
        boxes->answers << MsgOk;
        choose(w, "Autophasing");
        QCOMPARE(boxes->texts(), (QStringList{kRun, "Resolution value is not valid.\r\n"
                                                    "The value must be an Integer within 16 - 1000000."}));
        // The resolution is checked after the gains and the zero-mark value have been sent, so
        // these writes remain in the drive although the procedure never starts. The gains travel
        // in hexadecimal: 300 is 12C and 600 is 258.
        QCOMPARE(writesOf(sim->commands()),
                 (QStringList{"KZ1,12C", "KZ2,12C", "KY1,258", "KY2,258", "IC0", "ZN4"}));
        QVERIFY(sim->procedures().started().isEmpty());
    }

    void autophasingFindsTheMotor_data()
    {
        QTest::addColumn<qint64>("polePairs");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("4 pole pairs") << qint64(4) << QStringList{kSuccess};
        // The drive reports success and yet returns no pole pairs. The program recognises this
        // from the value it reads back and adds an error box after the success message.
        QTest::newRow("0 pole pairs") << qint64(0) << QStringList{kSuccess, "Auto-phasing procedure error."};
    }

    void autophasingFindsTheMotor()
    {
        QFETCH(qint64, polePairs);
        QFETCH(QStringList, after);
        // The low 14 bits hold 0x105, so a motor is set at the start and its removal can be seen
        // as "ID4000".
        ParSetupFrmOpt &w = openForAutophasing("JN1-a", {{"ID", 0x4105}});
        sim->faults().autophasingPolePairs = polePairs;
        ui->eeprom.clear();
        // The first answer accepts the run, the second the safety notice. The boxes that follow
        // are messages.
        boxes->answers << MsgOk << MsgOk;
        choose(w, "Autophasing");

        QCOMPARE(boxes->texts(), QStringList({kRun, kSafety}) + after);
        QCOMPARE(boxes->boxes[1].title, QStringLiteral("Velastro  -  Software Security"));
        // The fourth box exists just in this case; with valid pole pairs the list ends at the
        // third.
        if (polePairs == 0)
            QCOMPARE(boxes->boxes[3].title, kAutophasing);
        const QStringList commands = sim->commands();
        QCOMPARE(sim->procedures().started(), QStringList{"AP"});
        // "PS0" has to reach the drive before the procedure is started with "AP".
        QVERIFY(commands.indexOf("PS0") < commands.indexOf("AP"));
        // The drive forgets its motor, then the results are read back.
        QCOMPARE(writesOf(commands).filter(QRegularExpression("^ID")), (QStringList{"ID4000", "ID4000"}));
        // The identifier is cleared twice, so the search runs from the end to get behind the
        // second write. What follows must be exactly the four reads of the results, in this order.
        const QStringList tail = commands.mid(commands.lastIndexOf("ID4000") + 1);
        QCOMPARE(tail, (QStringList{"NP", "PM", "CL", "AF"}));
        // The value read back is kept even when it is 0.
        QCOMPARE(drive().ParamNP, qint32(polePairs));
        QCOMPARE(drive().ParamPM, 0x5555);
        // The identified motor no longer corresponds to an entry of the motor list, so the summary
        // shows a general name and the list has no selection.
        QCOMPARE(w.GISMMotorIdLab->text(), QStringLiteral("Brushless Motor"));
        QCOMPARE(w.SMMListCmbL->currentIndex(), -1);
        QVERIFY(drive().ParametersModified);
        QVERIFY(ui->eeprom.contains(false));
        QVERIFY(w.ParSetApplyCmd->isEnabled());
        QVERIFY(w.SMAPhaseProcMsg->isHidden());
        QCOMPARE(w.SMAdvFctImgC->currentIndex(), -1);
    }

    void addingTheNewMotorOpensItsIdentification()
    {
        ParSetupFrmOpt &w = openOnline("JN2-a");
        w.SMAdvFctImgC->insertItem(0, "Add new motor in user motors list", "AddNewMotor");
        ui->connectEnabled.clear();
        // "Yes" to the question is what opens the identification fields; nothing is stored in the
        // motor file at this point.
        boxes->answers << MsgYes;
        choose(w, "AddNewMotor");
        QCOMPARE(boxes->texts(), QStringList{"Add the new motor to the user motors list ?"});
        QCOMPARE(boxes->boxes[0].title, kMotorSetup);
        QCOMPARE(w.SMAdvFctImgC->currentIndex(), -1);
        QCOMPARE(w.SMAdvFctImgC->placeholderText(), QStringLiteral("Advanced functions"));
        QCOMPARE(w.state().SMSelectedItem, quint8(7));
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Quit"));
        QVERIFY(!w.MotorListFrm[1]->isHidden());
        // The identifier field is shown and the speed field accepts input: the user still has to
        // complete the motor before it can be added.
        QVERIFY(!w.MListTxt[7]->isHidden());
        QVERIFY(!w.MListTxt[0]->isReadOnly());
        QVERIFY(!w.SMAdvFctImgC->isEnabled());
        // Connecting is disabled while the entry is in progress, as is the list of advanced
        // functions.
        QCOMPARE(ui->connectEnabled, QList<bool>{false});
    }
};

// The test class is local to this source file, so the runner obtains it through this function. The
// object has no parent, so the caller has to delete it.
QObject *makeNewMotorTests() { return new TstNewMotor; }

#include "tst_newmotor.moc"
