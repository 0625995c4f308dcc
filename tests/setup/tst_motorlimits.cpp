// The motor/amplifier checks against the simulated drive: what they ask, what they refuse,
// the limits they send, and the check of the user motor the drive already holds.
#include "SetupTestSupport.h"

#include "motors/UserMotorFile.h"
#include "setup/MotorAmplifierLimits.h"

#include <QStandardPaths>

using namespace quorra;
using namespace quorra::test;

namespace {

// Tail that the selection check adds to its questions, line break included. Box texts are compared
// whole, so the expected texts in the selection tests need it too.
const QString kErase = QStringLiteral("\r\nBy selecting Cancel, the selected motor will be erased");

// A box as "<title> <buttons> <icon>: <text>", the two titles of the checks shortened.
QString describe(const MsgBoxRecord &b)
{
    // A title other than the two known ones stays as it is, so an unexpected box shows its full
    // title in the failed comparison.
    QString title = b.title;
    if (title == kSpeedLimitationTitle)
        title = QStringLiteral("speed");
    else if (title == kMotorAmplifierTitle)
        title = QStringLiteral("motor");
    // Other button sets and icons fall to "other" and "none". No expected text contains these, so
    // such a box fails its row.
    const QString buttons = b.buttons == MsgButtons::Ok ? QStringLiteral("Ok")
                            : b.buttons == MsgButtons::OkCancel ? QStringLiteral("OkCancel")
                                                                : QStringLiteral("other");
    const QString icon = b.icon == MsgIcon::Critical      ? QStringLiteral("Critical")
                         : b.icon == MsgIcon::Exclamation ? QStringLiteral("Exclamation")
                         : b.icon == MsgIcon::Information ? QStringLiteral("Information")
                                                          : QStringLiteral("none");
    return title + u' ' + buttons + u' ' + icon + QStringLiteral(": ") + b.text;
}

// Keeps the order in which the boxes came up, so comparing the lists also checks the order of the
// questions.
QStringList described(const QList<MsgBoxRecord> &boxes)
{
    QStringList out;
    for (const MsgBoxRecord &b : boxes)
        out << describe(b);
    return out;
}

// Motor with just the four values that the check is tested on: rpm, two currents in amperes,
// inductance in mH. The other fields keep their defaults.
MotorRecord motor(qint32 maxSpeed, float peak, float stall, float inductance)
{
    MotorRecord m;
    m.MaxSpeed = maxSpeed;
    m.PeakCurrent = peak;
    m.StallCurrent = stall;
    m.Inductance = inductance;
    return m;
}

// User motor 5, the one the drive holds as "ID" 1536 + 5 in the selection tests. Its inductance is
// fixed at 5.0, a value that raises no question in the other check.
UserMotorRecord userMotor(qint32 maxSpeed, float peak, float stall)
{
    UserMotorRecord u;
    u.Identifier = UserMotorRecord::IdentifierBase + 5;
    u.MaxSpeed = maxSpeed;
    u.PeakCurrent = peak;
    u.StallCurrent = stall;
    u.Inductance = 5.0f;
    return u;
}

// Lays a row's words over the default drive. A word in both takes the row's value: {"VL", 1638}
// with {"VL", 1639} over it gives 1639, while words absent from the row keep their default.
Words merged(Words base, const Words &over)
{
    for (auto it = over.cbegin(); it != over.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace

// Drives the two checks through prepared drive words and queued box answers, then compares the
// boxes shown and the commands the simulated drive received. The plain check runs without the
// setup window; the selection check runs with it open, and opening the window can itself trigger
// that check.
class TstMotorLimits : public SetupFixture {
    Q_OBJECT

private slots:
    // Runs once before the tests, so that files located through QStandardPaths go to the test
    // folders and not among the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // Values are streamed by position, so each row must follow this column order with matching
    // types; a new column needs a value in each row.
    void motorIsComparedWithTheDrive_data()
    {
        QTest::addColumn<int>("choice");       // IdMotorfromVar
        QTest::addColumn<float>("rating");     // IRating
        // 1 in the 230 V rows, 2 in the 400 V row.
        QTest::addColumn<int>("voltage");      // URating
        QTest::addColumn<bool>("online");
        QTest::addColumn<Words>("words");
        QTest::addColumn<float>("peak");
        QTest::addColumn<float>("stall");
        QTest::addColumn<float>("inductance");
        // Answers to the boxes in turn. With an empty list the boxes are answered OK, which is why
        // the OK rows pass none.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("boxTexts");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("speedLabel");   // the status window's maximum speed

        const QString speed = "speed OkCancel Exclamation: Amplifier maximum speed is higher than maximum motor speed (3000).";
        const QString tooHigh = "Amplifier/Motor incompatibility.\r\nAmplifier current rating is too high.";
        const QString inductance = "motor OkCancel Exclamation: Amplifier/Motor incompatibility.\r\nMotor inductance is too low.";
        // The reads of a check that runs to its end without a speed question, in order. A shorter
        // list in a row shows where the check stopped or what it skipped.
        const QStringList all = {"VL", "IM", "IN", "ID"};
        const QList<int> none;
        const QList<int> cancel = {MsgCancel};
        // The motor: 3000 rpm; the drive by default 1638 (2999.3 rpm), 5.0 A maximum, 2.5 A
        // rated of a 10 A rating, no motor in "ID".
        auto row = [&](const char *name, Words words) -> QTestData & {
            // Fills the first five columns; the caller streams the other nine, from "peak" on. The
            // return type is spelled out because QTestData cannot be copied and the chain must go
            // on with the same row.
            return QTest::newRow(name) << 2 << 10.0f << 1 << true << words;
        };
        // 2999.3 rpm, 5.0 A and 2.5 A lie below the motor's 3000 rpm, 8.0 A and 3.0 A, so nothing
        // is asked or written.
        row("motor within the drive", {}) << 8.0f << 3.0f << 5.0f << none << true << QStringList{} << all
                                          << QStringList{} << "";
        // 1639 is 3001.1 rpm, just above the motor. "MS" is read only when this question comes up,
        // and OK sets the speed label without writing "VL".
        row("speed limit above the motor, OK", {{"VL", 1639}})
            << 8.0f << 3.0f << 5.0f << none << true << QStringList{speed} << QStringList{"VL", "MS", "IM", "IN", "ID"}
            << QStringList{} << "3000 rpm";
        row("speed limit above the motor, Cancel", {{"VL", 1639}})
            << 8.0f << 3.0f << 5.0f << cancel << false << QStringList{speed} << QStringList{"VL", "MS"} << QStringList{}
            << "";
        // This question compares the motor with the drive's rating, not with its set current, so
        // Cancel ends the check before "IM" is read.
        row("rating too high for the peak current, Cancel", {})
            << 3.9f << 3.0f << 5.0f << cancel << false << QStringList{"motor OkCancel Exclamation: " + tooHigh}
            << QStringList{"VL"} << QStringList{} << "";
        // After OK the set maximum is still compared: 16384 is 5.0 A, above 3.9 A. The limit goes
        // out in hex: 3.9 / 10 of 32767 is 12779, or 31EB.
        row("rating too high for the peak current, OK", {})
            << 3.9f << 3.0f << 5.0f << none << true
            << QStringList{"motor OkCancel Exclamation: " + tooHigh,
                           "motor Ok Exclamation: Amplifier/Motor incompatibility.\r\n"
                           "Amplifier maximum current must be limited at 3.9."}
            << all << QStringList{"IM31EB"} << "";
        // The box offers Ok alone and the motor is refused whatever the answer; the user cannot
        // override this one.
        row("rating too high for the stall current", {})
            << 8.0f << 1.9f << 5.0f << none << false << QStringList{"motor Ok Critical: " + tooHigh}
            << QStringList{"VL"} << QStringList{} << "";
        // 6.0 A is above 5.0 A, half of the 10 A rating.
        row("stall current above half the rating, Cancel", {})
            << 8.0f << 6.0f << 5.0f << cancel << false
            << QStringList{"motor OkCancel Information: Motor current rating is higher than amplifier current rating"}
            << QStringList{"VL"} << QStringList{} << "";
        // 32767 is the full 10 A. Limiting to 8.0 A sends 0.8 of full scale, 26214, or 6666 in
        // hex.
        row("maximum current limited", {{"IM", 32767}})
            << 8.0f << 3.0f << 5.0f << none << true
            << QStringList{"motor Ok Exclamation: Amplifier/Motor incompatibility.\r\n"
                           "Amplifier maximum current must be limited at 8.0."}
            << all << QStringList{"IM6666"} << "";
        // 16384 is 5.0 A rated against the motor's 3.0 A. 0.3 of 32767 is 9830, or 2666 in hex;
        // "IM" stays unwritten since 5.0 A is below 8.0 A.
        row("rated current limited", {{"IN", 16384}})
            << 8.0f << 3.0f << 5.0f << none << true
            << QStringList{"motor Ok Exclamation: Amplifier/Motor incompatibility\r\n"
                           "Amplifier rated current must be limited at 3.0."}
            << all << QStringList{"IN2666"} << "";
        // Words scale to amperes only through the rating, so at zero the current checks are
        // skipped: "IM" and "IN" at full scale are not even read. A negative rating in the next
        // row acts the same.
        QTest::newRow("no drive rating") << 2 << 0.0f << 1 << true << Words{{"IM", 32767}, {"IN", 32767}} << 8.0f
                                         << 1.0f << 5.0f << none << true << QStringList{} << QStringList{"VL", "ID"}
                                         << QStringList{} << "";
        QTest::newRow("rating not chosen") << 2 << -1.0f << 1 << true << Words{{"IM", 32767}} << 8.0f << 1.0f << 5.0f
                                           << none << true << QStringList{} << QStringList{"VL", "ID"}
                                           << QStringList{} << "";
        // Choice 1 skips the speed and current checks, though "VL" and "IM" are both above the
        // motor here. Only "ID" is still read, for the inductance check.
        QTest::newRow("motor set by the program") << 1 << 10.0f << 1 << true << Words{{"VL", 1639}, {"IM", 32767}}
                                                  << 8.0f << 1.0f << 5.0f << none << true << QStringList{}
                                                  << QStringList{"ID"} << QStringList{} << "";
        // The inductance question depends on the voltage: 0.5 mH is too low at 230 V, while 1.5 mH
        // is too low at 400 V but accepted at 230 V, as the next two rows show.
        QTest::newRow("inductance too low at 230 V, Cancel")
            << 2 << 10.0f << 1 << true << Words{{"ID", 1537}} << 8.0f << 3.0f << 0.5f << cancel << false
            << QStringList{inductance} << all << QStringList{} << "";
        QTest::newRow("inductance too low at 400 V, OK")
            << 2 << 10.0f << 2 << true << Words{{"ID", 1540}} << 8.0f << 3.0f << 1.5f << none << true
            << QStringList{inductance} << all << QStringList{} << "";
        QTest::newRow("inductance of 1.5 mH at 230 V") << 2 << 10.0f << 1 << true << Words{{"ID", 1540}} << 8.0f
                                                       << 3.0f << 1.5f << none << true << QStringList{} << all
                                                       << QStringList{} << "";
        // The same 0.5 mH that is questioned when "ID" is 1537 passes here: 257 is below the user
        // motor numbers, which start at 1536.
        QTest::newRow("inductance low, the drive holds a catalogue motor")
            << 2 << 10.0f << 1 << true << Words{{"ID", 257}} << 8.0f << 3.0f << 0.5f << none << true << QStringList{}
            << all << QStringList{} << "";
        // Off line "ID" is not read, so the inductance question cannot come up, although the speed
        // and current words are still read.
        QTest::newRow("inductance low, no drive on line")
            << 2 << 10.0f << 1 << false << Words{{"ID", 1537}} << 8.0f << 3.0f << 0.5f << none << true
            << QStringList{} << QStringList{"VL", "IM", "IN"} << QStringList{} << "";
    }

    void motorIsComparedWithTheDrive()
    {
        QFETCH(int, choice);
        QFETCH(float, rating);
        QFETCH(int, voltage);
        QFETCH(bool, online);
        QFETCH(Words, words);
        QFETCH(float, peak);
        QFETCH(float, stall);
        QFETCH(float, inductance);
        QFETCH(QList<int>, answers);
        QFETCH(bool, accepted);
        QFETCH(QStringList, boxTexts);
        QFETCH(QStringList, reads);
        QFETCH(QStringList, writes);
        QFETCH(QString, speedLabel);
        useDrive(QStringLiteral("JN1-a"),
                 merged({{"VL", 1638}, {"IM", 16384}, {"IN", 8192}, {"ID", 0}}, words));
        drive().DriveOnline = online;
        ParSetupFrmOpt::State &st = ParSetupFrmOpt::state();
        st.IdMotorfromVar = quint8(choice);
        st.IRating = rating;
        drive().URating = qint16(voltage);
        boxes->answers = answers;

        QCOMPARE(CheckMotorAmplifierLimits(motor(3000, peak, stall, inductance)), accepted);
        QCOMPARE(described(boxes->boxes), boxTexts);
        // Compared as ordered lists: a check that reads the same words in another order fails.
        QCOMPARE(readsOf(sim->commands()), reads);
        QCOMPARE(writesOf(sim->commands()), writes);
        QCOMPARE(ui->maxSpeed, speedLabel);
        if (!speedLabel.isEmpty())
            QCOMPARE(drive().MaxSpeedRpm, 3000);
        // The check works on the shared state alone: the setup window is not loaded.
        QVERIFY(!ParSetupFrmOpt::isLoaded());
    }

    // On this model the maximum current is held in two words, "IM" and "IR". Each is limited and
    // reported on its own, so the same text appears twice.
    void twoMaximaModelLimitsBothMaxima()
    {
        useDrive(QStringLiteral("WY1-a"));
        drive().DriveModelText = QStringLiteral("GWY1-8");
        // A copy of the profile is changed and handed back, so that the simulated drive also
        // answers "IR".
        DriveProfile p = sim->profile();
        p.answers.insert(QStringLiteral("IR"));
        sim->setProfile(p);
        for (const char *w : {"IM", "IR"})
            sim->setValue(QLatin1String(w), 32767);
        sim->setValue(QStringLiteral("IN"), 8192);
        sim->setValue(QStringLiteral("VL"), 1000);
        sim->setValue(QStringLiteral("ID"), 0);
        ParSetupFrmOpt::state().IRating = 10.0f;
        sim->clearReceived();
        QVERIFY(CheckMotorAmplifierLimits(motor(3000, 8.0f, 3.0f, 5.0f)));
        QCOMPARE(writesOf(sim->commands()), (QStringList{"IM6666", "IR6666"}));
        // The count must be checked first: QCOMPARE leaves the test when it fails, so the index 1
        // below is reached only with two boxes.
        QCOMPARE(boxes->boxes.size(), 2);
        QCOMPARE(boxes->boxes[1].text, boxes->boxes[0].text);

        ParSetupFrmOpt &w = open();
        Q_UNUSED(w);
        ParSetupFrmOpt::state().IRating = 10.0f;
        // The first check lowered both words to 8.0 A, which would pass unasked. Back at full
        // scale they have to be limited again.
        for (const char *m : {"IM", "IR"})
            sim->setValue(QLatin1String(m), 32767);
        sim->clearReceived();
        boxes->clear();
        QVERIFY(CheckMotorAmplifierLimitsOnSelect(userMotor(3000, 8.0f, 3.0f)));
        QCOMPARE(writesOf(sim->commands()), (QStringList{"IM6666", "IR6666"}));
        QCOMPARE(boxes->texts(),
                 (QStringList{"Amplifier maximum current must be limited at 8.0." + kErase,
                              "Amplifier maximum current must be limited at 8.0." + kErase}));
    }

    void userMotorOfTheDriveIsCheckedOnSelection_data()
    {
        QTest::addColumn<float>("rating");
        QTest::addColumn<Words>("words");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("boxTexts");
        QTest::addColumn<QStringList>("writes");
        // Whether "IM" was read at all. False where Cancel on the speed question ends the check
        // early, and where there is no rating.
        QTest::addColumn<bool>("currentsRead");
        const QString speed = "speed OkCancel Exclamation: Amplifier maximum speed is higher than maximum motor speed (3000)."
                              + kErase;
        // Unlike the plain check, which only announces a limit with Ok, this one offers Cancel,
        // and Cancel erases the motor.
        const QString maximum = "motor OkCancel Exclamation: Amplifier maximum current must be limited at 8.0." + kErase;
        const QList<int> none;
        const QList<int> cancel = {MsgCancel};
        // 1638 is 2999.3 rpm, 1639 3001.1 rpm: less 1 rpm, only the second is above 3000.
        QTest::newRow("motor within the drive") << 10.0f << Words{} << none << true << QStringList{} << QStringList{}
                                                << true;
        QTest::newRow("speed limit above the motor, OK") << 10.0f << Words{{"VL", 1639}} << none << true
                                                         << QStringList{speed} << QStringList{} << true;
        // Cancel writes "ID" before the currents are looked at, so no current limit is sent.
        QTest::newRow("speed limit above the motor, Cancel") << 10.0f << Words{{"VL", 1639}} << cancel << false
                                                             << QStringList{speed} << QStringList{"ID4000"} << false;
        QTest::newRow("maximum current, OK") << 10.0f << Words{{"IM", 32767}} << none << true << QStringList{maximum}
                                             << QStringList{"IM6666"} << true;
        // "IM" has been read by then but is not written: Cancel sends the erased "ID" in place of
        // the limit.
        QTest::newRow("maximum current, Cancel") << 10.0f << Words{{"IM", 32767}} << cancel << false
                                                 << QStringList{maximum} << QStringList{"ID4000"} << true;
        QTest::newRow("rated current, OK")
            << 10.0f << Words{{"IN", 16384}} << none << true
            << QStringList{"motor OkCancel Exclamation: Amplifier rated current must be limited at 3.0." + kErase}
            << QStringList{"IN2666"} << true;
        // Without a rating no limit can be formed: nothing is read, asked or refused.
        QTest::newRow("no drive rating") << 0.0f << Words{{"IM", 32767}, {"IN", 32767}} << none << true
                                         << QStringList{} << QStringList{} << false;
    }

    void userMotorOfTheDriveIsCheckedOnSelection()
    {
        QFETCH(float, rating);
        QFETCH(Words, words);
        QFETCH(QList<int>, answers);
        QFETCH(bool, accepted);
        QFETCH(QStringList, boxTexts);
        QFETCH(QStringList, writes);
        QFETCH(bool, currentsRead);
        // "ID" carries the bit 0x4000 besides the motor number: 0x4000 | 1541 is 0x4605. Erasing
        // clears the number and keeps the bit, hence "ID4000" in the rows.
        useDrive(QStringLiteral("JN1-a"),
                 merged({{"VL", 1638}, {"IM", 16384}, {"IN", 8192}, {"ID", 0x4000 | (1536 + 5)}}, words));
        ParSetupFrmOpt &w = open();
        ParSetupFrmOpt::state().IRating = rating;
        // Opening the window talks to the drive and may show boxes. Both records are emptied and
        // the answers queued only now, so that the results belong to the call below alone.
        sim->clearReceived();
        boxes->clear();
        boxes->answers = answers;

        QCOMPARE(CheckMotorAmplifierLimitsOnSelect(userMotor(3000, 8.0f, 3.0f)), accepted);
        QCOMPARE(described(boxes->boxes), boxTexts);
        QCOMPARE(writesOf(sim->commands()), writes);
        const QStringList reads = readsOf(sim->commands());
        // "VL" is read first in each row, even without a rating.
        QCOMPARE(reads.first(), QStringLiteral("VL"));
        QCOMPARE(reads.contains(QStringLiteral("IM")), currentsRead);
        if (!accepted) {
            // Cancel erased the drive's motor.
            QCOMPARE(sim->value(QStringLiteral("ID")), qint64(0x4000));
            QCOMPARE(w.SMSelectedMotor, qint16(-1));
            QCOMPARE(w.GISMMotorIdLab->text(), QStringLiteral("Brushless Motor"));
        }
    }

    void userMotorOfTheDriveIsSelectedOnlyWhenTheLimitsAgree_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(MsgOk);
        QTest::newRow("Cancel") << int(MsgCancel);
    }

    void userMotorOfTheDriveIsSelectedOnlyWhenTheLimitsAgree()
    {
        QFETCH(int, answer);
        // The drive holds user motor 5 with its pole pairs, phase order and offset; its
        // speed limit (3600 rpm) is above the motor's 3000 rpm.
        UserMotorRecord u = userMotor(3000, 8.0f, 3.0f);
        // From here the record is given the values the drive reports below: pole pairs 4 as "NP",
        // phase order 21845 as "PM", offset 0 as "CL".
        u.Maker = QStringLiteral("UAcme");
        u.Model = QStringLiteral("M-5");
        u.PolePairs = 4;
        u.PhaseOrder = 21845;
        u.SensorOffset = 0.0f;
        u.SensorCode = -1;
        QVERIFY(writeUserMotor(1, u));
        useDrive(QStringLiteral("JN1-a"),
                 {{"ID", 1536 + 5}, {"NP", 4}, {"PM", 21845}, {"CL", 0}, {"VL", 1966}});
        // Queued before the window opens, because opening it is what asks the question; the test
        // never calls the check itself.
        boxes->answers = {answer};
        ParSetupFrmOpt &w = open();
        QCOMPARE(boxes->texts(),
                 QStringList{"Amplifier maximum speed is higher than maximum motor speed (3000)." + kErase});
        if (answer == MsgOk) {
            QCOMPARE(w.SMMListCmbL->currentText(), QStringLiteral("UAcme M-5"));
            QCOMPARE(w.GISMMotorIdLab->text(), QStringLiteral("UAcme M-5"));
            QCOMPARE(sim->value(QStringLiteral("ID")), qint64(1536 + 5));
        } else {
            QCOMPARE(w.SMMListCmbL->currentIndex(), -1);
            QCOMPARE(w.GISMMotorIdLab->text(), QStringLiteral("Brushless Motor"));
            // Here "ID" was plain 1541 without the bit 0x4000, so erasing leaves 0 and sends
            // "ID0", not "ID4000".
            QCOMPARE(sim->value(QStringLiteral("ID")), qint64(0));
            QVERIFY(writesOf(sim->commands()).contains(QStringLiteral("ID0")));
        }
    }
};

// Lets the test program create the tests without seeing the class. The caller owns the object;
// main() deletes it through a QScopedPointer after its run.
QObject *makeMotorLimitsTests() { return new TstMotorLimits; }

#include "tst_motorlimits.moc"
